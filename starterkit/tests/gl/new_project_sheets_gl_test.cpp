// Sheets of a new project made in the main window from the templates the build installs, in each interface
// language: the title block of every sheet, as its PDF reads, shows the project's name, its designer, the
// day the sheet was made and its own number among the project's sheets, and its captions in the language;
// and a wide parts table dropped on such a sheet lies inside the frame, clear of the title block, as the
// PDF's words stand against the frame's lines of its raster.

#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetpage.h"
#include "core/model/projects/sheetElements/tablesheet.h"
#include "core/model/projects/sheetElements/titleblock.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/newproject.h"
#include "gui/frames/projectgui.h"
#include "io/exportmetadata.h"
#include "io/files/zokfile.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "system/userinfo.h"
#include "testsupport/interfacelanguage.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"
#include "tools/sheet/sheettemplates.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTransform>
#include <QVector2D>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

const QString PROGRAM_DIR = QStringLiteral(ZOK2_PROGRAM_DIR);

/// Runs a program to its end; its standard output, or the reason it did not run.
QString runProgram(const QString& program, const QStringList& arguments, bool* ok)
{
    QProcess process;
    process.start(program, arguments);
    *ok = process.waitForStarted(30000) && process.waitForFinished(120000) &&
          process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    return *ok ? output
               : QStringLiteral("%1 failed: %2 %3")
                     .arg(program, process.errorString(), QString::fromUtf8(process.readAllStandardError()));
}

struct Word
{
    QString text;
    QRectF box; ///< points from the page's top left corner
};

/// The words of the PDF's first page as pdftotext reads them, with their boxes.
QList<Word> wordsOf(const QString& pdf, QString* failure)
{
    bool ok = false;
    const QString html =
        runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, &ok);
    QList<Word> words;
    if (!ok) {
        *failure = html;
        return words;
    }
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

QStringList textsOf(const QList<Word>& words)
{
    QStringList texts;
    for (const Word& w : words)
        texts << w.text;
    return texts;
}

/// The words of every caption of the title block, as the installed translation gives them.
QSet<QString> captionWords()
{
    QSet<QString> words;
    for (int c = TitleBlock::CaptionTitle; c <= TitleBlock::CaptionDate; ++c)
        for (const QString& word : TitleBlock::caption(TitleBlock::Caption(c)).split(QLatin1Char(' ')))
            words.insert(word);
    return words;
}

struct SheetLanguage
{
    QLocale::Language language;
    const char* interface; ///< the program's translation in its "lang" folder; null for English
};

class NewProjectSheetsGl : public ::testing::TestWithParam<SheetLanguage>
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X display of the test command";
        for (const char* tool : {"pdftotext", "pdftoppm"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is missing (package poppler-utils)";
        if (!UserInfo::isInitialized())
            UserInfo::initInstance(nullptr);
        // English captions as the program's own texts, before any translation is installed.
        englishCaptions = captionWords();
        language = std::make_unique<zoktest::InterfaceLanguage>(
            GetParam().language, GetParam().interface ? PROGRAM_DIR + QStringLiteral("/lang/") +
                                                            QString::fromLatin1(GetParam().interface) +
                                                            QStringLiteral(".qm")
                                                      : QString());
        ASSERT_EQ(language->isTranslated(), GetParam().interface != nullptr);
        const QString db = PROGRAM_DIR + QStringLiteral("/db");
        settings->set(QStringLiteral("Library/Data base dir"), db);
        settings->set(QStringLiteral("Library/Bonds type file path"), db + QStringLiteral("/bonds.ycb"));
        settings->set(QStringLiteral("Library/Price list file"), db + QStringLiteral("/prices.csv"));
        settings->set(QStringLiteral("System/Memory/Use memory system"), false);
        settings->set(QStringLiteral("Project/Work with 3D view"), false);
        settings->set(QStringLiteral("LAST OPENED PROJECTS"), QStringList());
        settings->set(QStringLiteral("Sheet.Default template directory"), PROGRAM_DIR + QStringLiteral("/template"));
        window = std::make_unique<MainFrame>(nullptr, nullptr, false, false);
        window->setProjectManager(&manager, false);
        window->resize(1600, 1000);
        ASSERT_TRUE(zoktest::activateWindow(window.get()));
        ASSERT_TRUE(scratch.isValid());
    }
    void TearDown() override
    {
        window.reset();
        settings.reset();
        language.reset();
    }

    /// A new switchboard project as the new-project form makes it: its name and the designer typed in.
    ProjectPtr newProject(const QString& name, const QString& designer)
    {
        window->newProject();
        auto* form = qobject_cast<NewProject*>(window->getNewProjectForm());
        if (!form)
            return nullptr;
        form->findChild<QLineEdit*>(QStringLiteral("projectName"))->setText(name);
        form->findChild<QRadioButton*>(QStringLiteral("radioButtonSwitchgear"))->setChecked(true);
        auto* table = form->findChild<QTableWidget*>(QStringLiteral("parameters"));
        // The table's rows are the attributes, in order.
        const auto attributes = form->getAttributes();
        for (int row = 0; row < attributes.size() && row < table->rowCount(); ++row)
            if (attributes.at(row)->getKey() == QString::fromLatin1(TitleBlock::DESIGNER) && table->item(row, 1))
                table->item(row, 1)->setText(designer);
        const int before = manager.getAllProjects().size();
        form->createNewProject();
        return manager.getAllProjects().size() == before + 1 ? manager.getAllProjects().last() : nullptr;
    }

    /// A sheet from the template file, as "Add new sheet" makes one once the file is read; its designer
    /// once the commands before it have run.
    DesignerSheet* addSheet(const ProjectPtr& project, const QString& templatePath)
    {
        const int before = project->getSheets()->size();
        auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
        file->read(templatePath, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
        window->_slotFinishedReadTemplate(file);
        auto* tab = qobject_cast<ProjectGUI*>(project->getGUI());
        if (!tab || !zoktest::waitUntil([&] { return project->getSheets()->size() > before; }))
            return nullptr;
        const std::shared_ptr<Sheet> added = project->getSheets()->last();
        DesignerSheet* shown = nullptr;
        zoktest::waitUntil([&] {
            for (Designer* designer : tab->getDesigners())
                if (auto* sheetDesigner = dynamic_cast<DesignerSheet*>(designer))
                    if (sheetDesigner->getSheet() == added)
                        shown = sheetDesigner;
            return shown != nullptr;
        });
        return shown;
    }

    QString exportPdf(const std::shared_ptr<Sheet>& sheet, const QString& name)
    {
        const QString pdf = scratch.filePath(name);
        ExportMetadata metadata;
        return sheet->exportToPDF(pdf, 1, metadata) ? pdf : QString();
    }

    std::unique_ptr<zoktest::SettingsScope> settings = std::make_unique<zoktest::SettingsScope>();
    zoktest::ModalAnswerer answerer{[this](QMessageBox* box) {
        boxes << box->text();
        zoktest::ModalAnswerer::clickButton(QMessageBox::Yes)(box);
    }};
    QStringList boxes;
    std::unique_ptr<zoktest::InterfaceLanguage> language;
    QSet<QString> englishCaptions;
    QTemporaryDir scratch;
    ProjectManager manager;
    std::unique_ptr<MainFrame> window;
};

TEST_P(NewProjectSheetsGl, everySheetsTitleBlockShowsTheProjectTheDesignerTheDayAndItsOwnNumber)
{
    const QList<QFileInfo> templates = SheetTemplates().getSystemTemplates(true);
    ASSERT_EQ(templates.size(), 2) << "the A4 and the A3 template of the language";
    const QSet<QString> captions = captionWords();
    for (const QFileInfo& file : templates) {
        SCOPED_TRACE(file.fileName().toStdString());
        const ProjectPtr project = newProject(QStringLiteral("Rozdzielnica RM-1"), QStringLiteral("Jan Kowalski"));
        ASSERT_TRUE(project);
        QList<std::shared_ptr<Sheet>> sheets;
        for (int i = 0; i < 2; ++i) {
            DesignerSheet* designer = addSheet(project, file.absoluteFilePath());
            ASSERT_TRUE(designer) << boxes.join(QStringLiteral(" / ")).toStdString();
            sheets << designer->getSheet();
        }
        ASSERT_EQ(*project->getSheets(), sheets);
        for (int i = 0; i < sheets.size(); ++i) {
            SCOPED_TRACE(i);
            const QDate made = sheets[i]->getMadeDate();
            ASSERT_TRUE(made.isValid()) << "a new sheet keeps the day it was made";
            const QString pdf = exportPdf(sheets[i], QStringLiteral("sheet%1.pdf").arg(i));
            ASSERT_FALSE(pdf.isEmpty());
            QString failure;
            const QStringList words = textsOf(wordsOf(pdf, &failure));
            ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
            const std::string joined = words.join(QLatin1Char(' ')).toStdString();
            for (const char* expected : {"Rozdzielnica", "RM-1", "Jan", "Kowalski"})
                EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected << " in " << joined;
            const QString day = System::getInstance()->getLocale().toString(made, QLocale::ShortFormat);
            EXPECT_TRUE(words.contains(day)) << day.toStdString() << " in " << joined;
            EXPECT_TRUE(words.contains(QStringLiteral("%1/2").arg(i + 1))) << joined;
            EXPECT_FALSE(words.contains(QStringLiteral("%1/2").arg(2 - i))) << "the other sheet's number";
            for (const QString& caption : captions)
                EXPECT_TRUE(words.contains(caption)) << caption.toStdString() << " in " << joined;
            for (const QString& word : words)
                EXPECT_FALSE(!captions.contains(word) && englishCaptions.contains(word))
                    << "English on the sheet: " << word.toStdString();
            for (const QString& word : words)
                EXPECT_FALSE(word.contains(QLatin1Char('$'))) << "an unfilled token: " << word.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, NewProjectSheetsGl,
                         ::testing::Values(SheetLanguage{QLocale::Polish, "pl_PL"},
                                           SheetLanguage{QLocale::German, "de_DE"},
                                           SheetLanguage{QLocale::Russian, "ru_RU"},
                                           SheetLanguage{QLocale::English, nullptr}),
                         [](const ::testing::TestParamInfo<SheetLanguage>& info) {
                             return QLocale::languageToString(info.param.language).toStdString();
                         });

/// The frame and the title block of a page as its raster shows them, in points.
struct FoundFrame
{
    QRectF frame; ///< the frame's lines
    QRectF block; ///< the title block, to the frame's lower right corner
    bool found = false;
};

/// The raster's pixels per point.
constexpr double RASTER_SCALE = 2.0;

bool dark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

FoundFrame findFrame(const QImage& image)
{
    FoundFrame found;
    const int w = image.width();
    const int h = image.height();
    // The frame: the outermost rows and columns that are dark over most of the page.
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = 0; y < h; ++y) {
        int n = 0;
        for (int x = 0; x < w; ++x)
            n += dark(image, x, y);
        if (n > w * 6 / 10) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    for (int x = 0; x < w; ++x) {
        int n = 0;
        for (int y = 0; y < h; ++y)
            n += dark(image, x, y);
        if (n > h * 6 / 10) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    if (top < 0 || left < 0 || bottom <= top || right <= left)
        return found;
    // The title block: its top line is the highest line that leaves the frame's right line for more than
    // 100 mm within 45 mm of the frame's bottom (whatever else stands in the frame keeps clear of its lines).
    const double mm = 72.0 / 25.4 * RASTER_SCALE;
    for (int y = std::max(top + 1, int(bottom - 45 * mm)); y < bottom - 3 && !found.found; ++y) {
        int x = right;
        while (x > left && dark(image, x, y))
            --x;
        if (right - x > 100 * mm) {
            found.block = QRectF(QPointF(x + 1, y), QPointF(right, bottom));
            found.found = true;
        }
    }
    const QTransform points = QTransform::fromScale(1.0 / RASTER_SCALE, 1.0 / RASTER_SCALE);
    found.frame = points.mapRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    found.block = points.mapRect(found.block);
    return found;
}

/// A parts list of 20 columns, as the Table designer gives one with every column shown.
QList<QList<QString>> twentyColumns()
{
    QList<QList<QString>> rows;
    for (int r = 0; r < 6; ++r) {
        QList<QString> row;
        for (int c = 0; c < 20; ++c)
            row.append(r == 0 ? QStringLiteral("Kolumna%1").arg(c + 1) : QStringLiteral("w%1x%2").arg(r).arg(c));
        rows.append(row);
    }
    return rows;
}

using TableOnTemplateGl = NewProjectSheetsGl;

TEST_P(TableOnTemplateGl, aWideTableDroppedOnATemplateSheetLiesInsideTheFrameAndOffTheTitleBlock)
{
    const QList<QFileInfo> templates = SheetTemplates().getSystemTemplates(true);
    ASSERT_EQ(templates.size(), 2);
    const ProjectPtr project = newProject(QStringLiteral("Table"), QStringLiteral("Jan Kowalski"));
    ASSERT_TRUE(project);
    const double mm = 72.0 / 25.4;
    for (const QFileInfo& file : templates) {
        DesignerSheet* designer = addSheet(project, file.absoluteFilePath());
        ASSERT_TRUE(designer);
        const std::shared_ptr<Sheet> sheet = designer->getSheet();
        const QRectF page = sheet->getSiteNo(0).getPaperSheet()->getPaperRect();
        // Dropped on the right half of the page, a little above the title block, as a drag leaves it.
        for (const QPointF& at : {QPointF(0.7, 0.5), QPointF(0.8, 0.85)}) {
            SCOPED_TRACE(file.fileName().toStdString() + " at " + std::to_string(at.x()) + ", " +
                         std::to_string(at.y()));
            auto table = std::make_shared<TableSheet>(QFont(QStringLiteral("Arial"), 10), twentyColumns());
            sheet->addComponent(table);
            table->translate(QVector2D(page.topLeft() + QPointF(page.width() * at.x(), page.height() * at.y()) -
                                       table->getCenterOfGravity()),
                             false);
            sheet->fitIntoPage(table);

            const QString pdf = exportPdf(sheet, QStringLiteral("table.pdf"));
            ASSERT_FALSE(pdf.isEmpty());
            bool ok = false;
            const QString base = scratch.filePath(QStringLiteral("table"));
            const QString rendered = runProgram(QStringLiteral("pdftoppm"),
                                                {QStringLiteral("-r"), QString::number(72 * RASTER_SCALE),
                                                 QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base},
                                                &ok);
            ASSERT_TRUE(ok) << rendered.toStdString();
            const QImage raster(base + QStringLiteral(".png"));
            ASSERT_FALSE(raster.isNull());
            const FoundFrame found = findFrame(raster);
            ASSERT_TRUE(found.found) << "no frame and title block in the raster";
            // Where the template draws them: 20 mm from the left edge, 10 mm from the others, the block
            // 180 x 30 mm.
            const double width = page.width() / double(Sheet::calibrationMultiplier) * mm;
            const double height = page.height() / double(Sheet::calibrationMultiplier) * mm;
            EXPECT_NEAR(found.frame.left(), 20 * mm, 2.0);
            EXPECT_NEAR(found.frame.top(), 10 * mm, 2.0);
            EXPECT_NEAR(found.frame.right(), width - 10 * mm, 2.0);
            EXPECT_NEAR(found.frame.bottom(), height - 10 * mm, 2.0);
            EXPECT_NEAR(found.block.left(), width - 190 * mm, 2.0);
            EXPECT_NEAR(found.block.top(), height - 40 * mm, 2.0);

            QString failure;
            const QList<Word> words = wordsOf(pdf, &failure);
            ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
            int tableWords = 0;
            for (const Word& word : words) {
                if (!word.text.startsWith(QStringLiteral("Kolumna")) &&
                    !QRegularExpression(QStringLiteral("^w\\d+x\\d+$")).match(word.text).hasMatch())
                    continue;
                ++tableWords;
                EXPECT_TRUE(found.frame.adjusted(1, 1, -1, -1).contains(word.box))
                    << word.text.toStdString() << " crosses the frame";
                EXPECT_FALSE(found.block.adjusted(-1, -1, 1, 1).intersects(word.box))
                    << word.text.toStdString() << " lies on the title block";
            }
            EXPECT_EQ(tableWords, 20 * 6) << "every cell of the table is on the page";
            sheet->removeComponent(table);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(English, TableOnTemplateGl, ::testing::Values(SheetLanguage{QLocale::English, nullptr}),
                         [](const ::testing::TestParamInfo<SheetLanguage>&) { return std::string("English"); });

} // namespace
