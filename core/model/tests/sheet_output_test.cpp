// A sheet leaving the program: PDF files read back by poppler, print-outs to a file, page images and
// image files, and the publication state with the QR codes that other programs decode.

#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "core/model/tests/sheettestsupport.h"
#include "io/exportmetadata.h"
#include "system/exceptions/baseexception.h"

#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace sheettest;

namespace {

/// Runs a program to its end; its standard output, or a null string when it failed.
QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to two minutes and treats a failed start, a crash and a non-zero exit code alike.
    // The exit code has no meaning after a crash, so the exit status is asked first.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // Keeps silent success apart from failure: pageImage() tests isNull() although pdftoppm prints
    // nothing when it succeeds.
    return out.isNull() ? QStringLiteral("") : out;
}

bool haveTool(const char* name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

/// The value of one "Key: value" line of pdfinfo.
QString pdfInfo(const QString& path, const QString& key)
{
    const QString text = runTool(QStringLiteral("pdfinfo"), {path});
    // The colon belongs to the searched prefix, so the key must match in full. For "Pages" the
    // line "Pages:    3" gives "3" once trimmed. A missing key gives a null string, as does a
    // failed run.
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return QString();
}

// Pages count from 1. The same number is the first and the last page, and the final dash sends the
// text to standard output.
QString pageText(const QString& pdf, int page)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                 QString::number(page), pdf, QStringLiteral("-")});
}

/// Page of the PDF rasterised at dpi; null when pdftoppm failed.
QImage pageImage(const QString& pdf, int page, int dpi, const QString& stem)
{
    // The picture stays on disk as stem.png after the call. The QR test relies on this when it
    // hands that file to the decoder.
    if (runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                             QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                             QString::number(page), QStringLiteral("-singlefile"), pdf, stem})
            .isNull())
        return QImage();
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

/// Pixels whose colour satisfies the test.
template <typename Test> int countPixels(const QImage& image, const QRect& area, Test test)
{
    int n = 0;
    // Clipping keeps pixel() inside the image. bottom() and right() of a QRect are inclusive,
    // hence the <= in the loops; an area wholly outside becomes empty and counts 0.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(QColor(image.pixel(x, y))) ? 1 : 0;
    return n;
}

// Green must lead both other channels by more than 60, so greys and pale tints do not count: (0,
// 128, 0) passes and (200, 220, 200) does not.
bool greenish(const QColor& c)
{
    return c.green() > c.red() + 60 && c.green() > c.blue() + 60;
}

// Recognises the colour of the selection frame. Blue needs a smaller lead over green than over
// red, so (0, 120, 215) passes.
bool bluish(const QColor& c)
{
    return c.blue() > c.red() + 40 && c.blue() > c.green() + 20;
}

// Lightness runs from 0 to 255 and is the mean of the largest and smallest channel, so a grey of
// 127 is dark and one of 128 is not.
bool dark(const QColor& c)
{
    return c.lightness() < 128;
}

/// A text component whose words are at the position.
std::shared_ptr<TextSheet> addText(Sheet& sheet, const QString& text, const QPointF& at)
{
    auto component = std::make_shared<TextSheet>(text, QFont(QStringLiteral("Arial"), 24), QColor(Qt::black));
    component->setPosition(float(at.x()), float(at.y()));
    sheet.addComponent(component);
    return component;
}

/// A page-relative point of page index (from 0).
QPointF onPage(const Sheet& sheet, int index, double x, double y)
{
    // The pages lie side by side or apart in one scene, so a page-relative point is shifted by the
    // position of its page. Index 1 is the second page, which exports and generateImage() call
    // page 2.
    return sheet.getSiteNo(index).getPosition() + QPointF(x, y);
}

/// Paints records the output switch it saw while painting.
class ModeProbe : public QGraphicsRectItem
{
public:
    // Without a pen, and with the default empty brush, the probe leaves no pixels and cannot
    // disturb the colour counts.
    explicit ModeProbe(const QRectF& rect) : QGraphicsRectItem(rect) { setPen(Qt::NoPen); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        // Sheet::drawingMode is shared by all sheets. It is true for the screen and false while an
        // export renders, so it has to be sampled during the paint call; afterwards it is back to
        // true.
        seen.append(Sheet::drawingMode);
        QGraphicsRectItem::paint(painter, option, widget);
    }
    // One entry for each paint call, in order. An empty list means that the probe was not painted.
    QList<bool> seen;
};

ExportMetadata metadataOf(const QString& title)
{
    ExportMetadata metadata;
    metadata.title = title;
    metadata.creator = QStringLiteral("Korvan Panel Studio 2");
    // The PDF test exports with this producer and expects success, so the producer text must not
    // be needed as the name of a printer.
    metadata.producer = QStringLiteral("A printer name that no printer has");
    metadata.author = QStringLiteral("Jan Kowalski");
    return metadata;
}

/// A calibrated sheet shown in a scene, with its own folder for files.
class SheetOutput : public Calibrated
{
protected:
    void SetUp() override
    {
        Calibrated::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        // The sheet goes first, while the settings of the base fixture still hold and the scene it
        // is shown in still exists.
        sheet.reset();
        Calibrated::TearDown();
    }

    /// A sheet of the format and orientation with the pages, shown in the scene.
    Sheet& makeSheet(qint32 format, qint32 orientation, int pageCount, Project* project = nullptr)
    {
        // Replaces the sheet of an earlier call and destroys it. References and expectations from
        // that call must not be used afterwards, as in a loop that makes a new sheet each round.
        sheet = std::make_unique<Sheet>(project, format);
        sheet->setPaperOrientation(orientation);
        // Adds pages until the count is reached, without assuming how many a new sheet starts
        // with.
        while (sheet->getPagesCount() < pageCount)
            sheet->addNewPage(false);
        sheet->setScene(&scene);
        sheet->updateComponents(true);
        return *sheet;
    }

    QString file(const QString& name) const { return dir.filePath(name); }
    // Hidden files are listed too, so that a temporary file with a leading dot is noticed. Folders
    // are left out.
    QStringList filesInFolder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    QGraphicsScene scene;
    // Declared after the scene and therefore destroyed before it, should TearDown() not have
    // released it already.
    std::unique_ptr<Sheet> sheet;
};

} // namespace

// ---- PDF

TEST_F(SheetOutput, pdfHasEveryPageOfTheFormatWithoutScreenMarks)
{
    if (!haveTool("pdfinfo") || !haveTool("pdftotext") || !haveTool("pdftoppm"))
        GTEST_SKIP() << "poppler-utils is not installed";
    SwitchboardProject project(true);
    Sheet& s = makeSheet(PaperSheet::A3, PaperSheet::LANDSCAPE, 3, &project);
    addText(s, QStringLiteral("Pierwsza"), onPage(s, 0, 300, 300));
    addText(s, QStringLiteral("Rozdzielnica"), onPage(s, 1, 300, 300));
    addText(s, QStringLiteral("Trzecia"), onPage(s, 2, 300, 300));
    auto box = placed(s, 0, 0);
    box->setPosition(QVector2D(onPage(s, 0, 600, 500)));
    box->updateSheetComponent();
    // The box is selected on purpose. Unless the frame exists before the export, finding no blue
    // in the PDF would prove nothing.
    project.selector()->selectSheetComponent(box, SelectionManager::SelectionMode(0));
    ASSERT_NE(box->getGraphicsSelectionRect(), nullptr) << "the selection frame is on the screen";
    // The scene owns the probe, which can be read as long as the scene lives. Its place, (1000,
    // 800), is inside the A3 page of 1587 x 1122 units, so rendering the page paints it.
    auto* probe = new ModeProbe(QRectF(onPage(s, 0, 1000, 800), QSizeF(10, 10)));
    scene.addItem(probe);

    ExportMetadata metadata = metadataOf(QStringLiteral("Rozdzielnica RG-1"));
    const QString pdf = file("sheet.pdf");
    ASSERT_TRUE(s.exportToPDF(pdf, 1, metadata));
    // The export must put the screen mode back, because the switch is static and would affect
    // later painting of other sheets.
    EXPECT_TRUE(Sheet::drawingMode);
    ASSERT_FALSE(probe->seen.isEmpty());
    EXPECT_FALSE(probe->seen.contains(true)) << "rendered for output";

    EXPECT_EQ(pdfInfo(pdf, "Pages"), "3");
    // A3 landscape, 1190.55 x 841.89 points, which the PDF states in whole points.
    const QStringList size = pdfInfo(pdf, "Page size").split(QLatin1Char(' '));
    // The value reads like "1191 x 842 pts", so the split gives the width at index 0, the "x" at 1
    // and the height at 2.
    ASSERT_GE(size.size(), 3);
    EXPECT_NEAR(size[0].toDouble(), 1190.55, 1.0);
    EXPECT_NEAR(size[2].toDouble(), 841.89, 1.0);
    EXPECT_EQ(pdfInfo(pdf, "Title"), "Rozdzielnica RG-1");
    EXPECT_EQ(pdfInfo(pdf, "Creator"), "Korvan Panel Studio 2");
    EXPECT_TRUE(pageText(pdf, 1).contains("Pierwsza"));
    EXPECT_TRUE(pageText(pdf, 2).contains("Rozdzielnica"));
    // Shows that a page holds its own texts alone and not those of its neighbour.
    EXPECT_FALSE(pageText(pdf, 2).contains("Pierwsza"));
    EXPECT_TRUE(pageText(pdf, 3).contains("Trzecia"));

    // 72 dpi: one point a pixel. The page edges (no margins, no paper frame) stay white, the green box
    // shows, its selection frame does not.
    const QImage page = pageImage(pdf, 1, 72, file("page1"));
    ASSERT_FALSE(page.isNull());
    // At 72 dpi the 1190.55 x 841.89 points become whole pixels, rounded up.
    EXPECT_EQ(page.size(), QSize(1191, 842));
    EXPECT_EQ(countPixels(page, QRect(0, 0, page.width(), 3), dark), 0);
    EXPECT_EQ(countPixels(page, QRect(0, 0, 3, page.height()), dark), 0);
    EXPECT_EQ(countPixels(page, QRect(page.width() - 3, 0, 3, page.height()), dark), 0);
    // The green box has to be there, or the blank edges and the missing blue would also fit an
    // empty page.
    EXPECT_GT(countPixels(page, page.rect(), greenish), 100);
    EXPECT_EQ(countPixels(page, page.rect(), bluish), 0);
    EXPECT_FALSE(box->isSelected()) << "the export unselects through the project";
}

TEST_F(SheetOutput, greyPdfHasNoColour)
{
    if (!haveTool("pdftoppm"))
        GTEST_SKIP() << "poppler-utils is not installed";
    Sheet& s = makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 1);
    auto box = placed(s, 200, 300);
    ExportMetadata metadata;
    const QString pdf = file("grey.pdf");
    // The second argument 0 asks for greys; the other exports pass 1.
    ASSERT_TRUE(s.exportToPDF(pdf, 0, metadata));
    const QImage page = pageImage(pdf, 1, 72, file("grey"));
    ASSERT_FALSE(page.isNull());
    // Neighbouring channels may differ by up to 3, so that rounding in the colour conversion is
    // not taken for colour: (120, 122, 121) still counts as grey.
    const int coloured = countPixels(page, page.rect(), [](const QColor& c) {
        return std::abs(c.red() - c.green()) > 3 || std::abs(c.green() - c.blue()) > 3;
    });
    EXPECT_EQ(coloured, 0);
    // An empty page has no colour either, so the box must be visible.
    EXPECT_GT(countPixels(page, page.rect(), dark), 50) << "the box is drawn in grey";
}

TEST_F(SheetOutput, pdfFailuresGiveFalseAndLeaveNoFile)
{
    LogRecords log;
    Sheet& s = makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 1);
    ExportMetadata metadata;
    EXPECT_FALSE(s.exportToPDF(file("missing/folder/x.pdf"), 1, metadata));
    // The log collector may be absent, in which case the return value alone is tested.
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::ERR, "Error while exporting PDF file. QPainter::begin retun false"), 1);
    }
    // The screen mode must be back after a failed export as well.
    EXPECT_TRUE(Sheet::drawingMode);

    // A folder in the way: nothing is written over it and no partial file stays beside it.
    QDir(dir.path()).mkdir("taken.pdf");
    EXPECT_FALSE(s.exportToPDF(file("taken.pdf"), 1, metadata));
    // The folder taken.pdf is not listed, since the helper names files only. Anything found here
    // would be a leftover of the export.
    EXPECT_TRUE(filesInFolder().isEmpty()) << filesInFolder().join(", ").toStdString();

    // An earlier file stays as it was when a later export fails.
    ASSERT_TRUE(s.exportToPDF(file("ok.pdf"), 1, metadata));
    EXPECT_EQ(filesInFolder(), QStringList{"ok.pdf"});

    // This sheet was not given a scene, so there is nothing to render and the export reports
    // failure.
    Sheet unshown(PaperSheet::A4);
    EXPECT_FALSE(unshown.exportToPDF(file("unshown.pdf"), 1, metadata));
    EXPECT_FALSE(QFile::exists(file("unshown.pdf")));
}

TEST_F(SheetOutput, aPdfGetsTheModeOfTheUsersFilesOrKeepsTheOneOfTheFileItReplaces)
{
    // The PDF takes shape in a private file beside the target: what the user finds must be an ordinary
    // file of theirs, as the CSV and DXF exports are.
    Sheet& s = makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 1);
    ExportMetadata metadata;
    struct Case
    {
        const char* what;
        // The umask in force during the export, not when the earlier file is made.
        mode_t mask;
        QFile::Permissions existing; // none: no file before
        QFile::Permissions expected;
    };
    const QFile::Permissions rw = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions group = QFile::ReadGroup;
    const QFile::Permissions others = QFile::ReadOther;
    // A new file gets 0666 without the bits of the mask: 022 gives 0644, 027 gives 0640 and 077
    // gives 0600. The last case starts from 0660 and must keep it, although the mask 022 would
    // give a new file 0644.
    const Case cases[] = {
        {"new file, mask 022", 022, {}, rw | group | others},
        {"new file, mask 027", 027, {}, rw | group},
        {"new file, mask 077", 077, {}, rw},
        {"replaced file keeps its mode", 022, rw | QFile::WriteGroup | group, rw | QFile::WriteGroup | group},
    };
    // The umask belongs to the whole process. The value before the test is kept for restoring, and
    // each case applies its own mask just around the export.
    const mode_t before = ::umask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString pdf = file(QStringLiteral("mode.pdf"));
        // The cases share one name, so the file of the previous case has to go first. Otherwise a
        // "new file" case would test replacement.
        QFile::remove(pdf);
        if (c.existing) {
            QFile old(pdf);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.close();
            // The mode is set after creation because the umask applies when a file is created: 022
            // would strip the group's write bit from 0660.
            ASSERT_TRUE(QFile::setPermissions(pdf, c.existing));
        }
        ::umask(c.mask);
        const bool written = s.exportToPDF(pdf, 1, metadata);
        ::umask(022);
        ASSERT_TRUE(written);
        // Only the bits a mode holds (the owner/user pair of Qt's flags is the same on this system).
        const QFile::Permissions modeBits = rw | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // Qt also reports the rights of the current user, which are not part of the file's mode,
        // so they are masked out before comparing.
        EXPECT_EQ(QFile::permissions(pdf) & modeBits, c.expected);
        EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("mode.pdf")}) << "no private file left beside it";
    }
    ::umask(before);
}

// ---- print-outs

namespace {

/// A printer writing into a file while the print system is unreachable.
class FilePrinter
{
public:
    // The variable is set before the printer is constructed, so it is already in place for
    // anything the printer looks up at that moment.
    explicit FilePrinter(const QString& path)
    {
        // No print server listens on this socket: the printer can only write its file.
        qputenv("CUPS_SERVER", QFile::encodeName(QDir::temp().filePath("no-print-server.sock")));
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFileName(path);
    }
    // Both accessors lend the printer; this class keeps it and destroys it.
    QPrinter* operator->() { return printer.get(); }
    QPrinter* get() { return printer.get(); }

private:
    std::unique_ptr<QPrinter> printer;
};

} // namespace

TEST_F(SheetOutput, printOutsFollowThePageRange)
{
    if (!haveTool("pdfinfo") || !haveTool("pdftotext"))
        GTEST_SKIP() << "poppler-utils is not installed";
    Sheet& s = makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 4);
    const QStringList words = {"Alfa", "Bravo", "Charlie", "Delta"};
    // Each page has a word of its own, so the text of a printed page tells which sheet page it
    // came from.
    for (int i = 0; i < 4; ++i)
        addText(s, words[i], onPage(s, i, 100, 100));

    struct Case
    {
        QPrinter::PrintRange range;
        // Page numbers count from 1 and include both ends. They are not used for AllPages.
        int from, to;
        QStringList expected;
    };
    // The range 1 to 9 on four pages must end at page 4 without an error or blank pages, and 4 to
    // 4 prints a single page.
    const QList<Case> cases = {
        {QPrinter::PageRange, 2, 3, {"Bravo", "Charlie"}},
        {QPrinter::PageRange, 1, 9, words},
        {QPrinter::PageRange, 4, 4, {"Delta"}},
        {QPrinter::AllPages, 0, 0, words},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new name for each case, so that no check can read the PDF of an earlier one.
        const QString pdf = file(QStringLiteral("print%1.pdf").arg(n++));
        FilePrinter printer(pdf);
        printer->setPrintRange(c.range);
        if (c.range == QPrinter::PageRange)
            printer->setFromTo(c.from, c.to);
        // print() reports failure by an exception, where the exports return false.
        ASSERT_NO_THROW(s.print(printer.get()));
        ASSERT_TRUE(QFile::exists(pdf));
        ASSERT_EQ(pdfInfo(pdf, "Pages").toInt(), c.expected.size()) << c.from << "-" << c.to;
        // The print-out numbers its own pages from 1: for the range 2 to 3, its page 1 holds
        // "Bravo" from page 2 of the sheet.
        for (int page = 0; page < c.expected.size(); ++page)
            EXPECT_TRUE(pageText(pdf, page + 1).contains(c.expected[page]))
                << c.from << "-" << c.to << " page " << page + 1;
    }
    EXPECT_TRUE(Sheet::drawingMode);
}

TEST_F(SheetOutput, printingThatCannotStartThrows)
{
    Sheet& s = makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 1);
    FilePrinter printer(file("missing/folder/print.pdf"));
    // Caught by hand and not with EXPECT_THROW, because the message and the code are examined too.
    try {
        s.print(printer.get());
        FAIL() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), "Error while printing");
        // The expected value is 0x87000000. Its top bit is set, so both sides are compared as
        // unsigned.
        EXPECT_EQ(unsigned(e.getCode()), 0x80000000u | 0x07000000u);
    }
    Sheet unshown(PaperSheet::A4);
    FilePrinter other(file("unshown.pdf"));
    // A sheet without a scene and a null printer are both refused with an exception.
    EXPECT_THROW(unshown.print(other.get()), BaseException);
    EXPECT_THROW(s.print(nullptr), BaseException);
}

// ---- page images

TEST_F(SheetOutput, pageImagesClampThePageAndKeepTheScreenSize)
{
    Sheet& s = makeSheet(PaperSheet::A3, PaperSheet::LANDSCAPE, 2);
    auto box = placed(s, 0, 0);
    // Page index 1 here is page 2 for generateImage(), which counts from 1. The box stands on that
    // page alone, so green tells which page was drawn.
    box->setPosition(QVector2D(onPage(s, 1, 500, 500)));
    box->updateSheetComponent();
    struct Case
    {
        int page;
        bool green;
    };
    // Numbers below the range give the first page and numbers above it the last: 0 and -5 show
    // page 1 without the box, 7 shows page 2 with it.
    for (const Case& c : {Case{0, false}, Case{-5, false}, Case{1, false}, Case{2, true}, Case{7, true}}) {
        const QImage image = s.generateImage(c.page);
        // A3 landscape is 420 x 297 mm. At 96 per inch this is 1587.4 x 1122.5, with the fractions
        // cut off.
        ASSERT_EQ(image.size(), QSize(1587, 1122)) << c.page;
        EXPECT_EQ(countPixels(image, image.rect(), greenish) > 100, c.green) << "page " << c.page;
        EXPECT_EQ(countPixels(image, QRect(0, 0, image.width(), 2), dark), 0) << "no paper frame";
    }
    EXPECT_TRUE(Sheet::drawingMode);

    // The multiplier is static and changes the size of every image made after it, so this check
    // comes last in the test.
    Sheet::calibrationMultiplier = 1.0f;
    EXPECT_EQ(s.generateImage(1).size(), QSize(420, 297)) << "uncalibrated: one unit a millimetre";
}

TEST_F(SheetOutput, supersamplingStaysWithinTheBound)
{
    struct Case
    {
        int w, h, factor;
    };
    // A4 and A3 at four times; A0 (3178 x 4493) at two, 57 Mpx instead of 228 Mpx; a page larger than
    // the bound itself at its own size.
    for (const Case& c : {Case{793, 1122, 4}, Case{1587, 1122, 4}, Case{3178, 4493, 2}, Case{9000, 9000, 1}})
        EXPECT_EQ(Sheet::supersampling(c.w, c.h), c.factor) << c.w << " x " << c.h;

    Sheet& s = makeSheet(PaperSheet::A0, PaperSheet::PORTRAIT, 1);
    placed(s, 1000, 1000);
    const QImage image = s.generateImage(1);
    // The final size must not depend on the factor: A0 is rendered at twice its size and reduced
    // to the same 96 per inch as the smaller formats.
    EXPECT_EQ(image.size(), QSize(3178, 4493));
    // Looks just where the box was placed, so a reduction that moved the drawing would fail too.
    EXPECT_GT(countPixels(image, QRect(1000, 1000, 40, 50), greenish), 100);
}

TEST_F(SheetOutput, imageFilesCarryTheirTextsAndFailuresLeaveNoFile)
{
    Sheet& s = makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 1);
    placed(s, 100, 100);
    // The Polish letters show that texts outside ASCII survive being written to the file and read
    // back.
    ExportMetadata metadata = metadataOf(QString::fromUtf8("Rozdzielnica łączników"));
    const QString png = file("page.png");
    ASSERT_TRUE(s.exportToImage(png, metadata));
    QImageReader reader(png);
    EXPECT_EQ(reader.text("Title"), QString::fromUtf8("Rozdzielnica łączników"));
    EXPECT_EQ(reader.text("Creator"), metadata.creator);
    EXPECT_EQ(reader.text("Producer"), metadata.producer);
    EXPECT_EQ(reader.text("Author"), metadata.author);
    // A4 is 793.7 x 1122.5 pixels at 96 per inch, with the fractions cut off.
    EXPECT_EQ(reader.read().size(), QSize(793, 1122));

    EXPECT_FALSE(s.exportToImage(file("missing/folder/page.png"), metadata));
    EXPECT_FALSE(s.exportToImage(file("page.unknownformat"), metadata)) << "no writer for the suffix";
    Sheet unshown(PaperSheet::A4);
    EXPECT_FALSE(unshown.exportToImage(file("unshown.png"), metadata));
    EXPECT_TRUE(unshown.generateImage(1).isNull());
    // The three failed exports must leave nothing behind, not even a hidden file, and the first
    // picture stays.
    EXPECT_EQ(filesInFolder(), QStringList{"page.png"});
}

// ---- publication

namespace {

/// The service address of the tests: https on service.example.com.
class ServiceEnvironment
{
public:
    // The old value is read in the initialiser, before the body overwrites it. The destructor puts
    // it back even when an ASSERT ends the test early.
    ServiceEnvironment() : previous(qgetenv("ZOK2_SERVICE_URL"))
    {
        qputenv("ZOK2_SERVICE_URL", "https://service.example.com");
    }
    ~ServiceEnvironment()
    {
        // Null means that the variable was not set at all. It is then removed, since setting it to
        // an empty value would be a different state.
        if (previous.isNull())
            qunsetenv("ZOK2_SERVICE_URL");
        else
            qputenv("ZOK2_SERVICE_URL", previous);
    }

private:
    QByteArray previous;
};

// Lies on the host that ServiceEnvironment sets. An address on another host would not be encoded,
// and the pictures would show the placeholder.
const QString ADDRESS = QStringLiteral("https://service.example.com/solutions/4711/rozdzielnica-rg-1");

std::shared_ptr<ImageSheet> addQrImage(Sheet& sheet, const QPointF& at)
{
    auto image = std::make_shared<ImageSheet>();
    // This flag makes the picture a QR code that publishing renews; an ImageSheet without it is
    // passed over.
    image->setQRCodeType(true);
    image->setPosition(float(at.x()), float(at.y()));
    sheet.addComponent(image);
    return image;
}

QImage placeholder()
{
    return QImage(Sheet::QR_PLACEHOLDER).convertToFormat(QImage::Format_RGB32);
}

bool showsPlaceholder(const ImageSheet& image)
{
    // Both sides are brought to the same format so that the comparison is about pixels. A rendered
    // code is 250 x 250 and the placeholder 256 x 256, so the two differ in size already.
    return image.getPixmap().toImage().convertToFormat(QImage::Format_RGB32) == placeholder();
}

/// What zbarimg reads from the picture, or a null string.
QString decoded(const QString& picture)
{
    // With --raw the content is printed without the name of the code type in front, and trimming
    // removes the line break at the end. The result can then be compared directly with the
    // address.
    return runTool(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), picture}).trimmed();
}

} // namespace

TEST_F(SheetOutput, thePlaceholderIsATwoColourPictureOfItsOwnSize)
{
    const QImage picture = placeholder();
    ASSERT_FALSE(picture.isNull()) << "the resource is compiled in";
    EXPECT_EQ(picture.size(), QSize(256, 256));
    // Collects the distinct pixel values. Smoothed edges would add greys and raise the count above
    // 2.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    EXPECT_EQ(colours.size(), 2);
}

TEST_F(SheetOutput, publishingRenewsTheQrCodesOnlyWhenTheAddressChanges)
{
    ServiceEnvironment service;
    Sheet& s = makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 1);
    auto qr = addQrImage(s, QPointF(100, 100));
    // Created after the image is added, so the counts below come from publishing.
    LogRecords log;
    if (!log.available())
        GTEST_SKIP() << "no log collector";
    s.setPublished(true, ADDRESS);
    // The repeated address must not renew the code, so both counts below stay at 1. The changed
    // address further down raises the first to 2.
    s.setPublished(true, ADDRESS);
    EXPECT_EQ(log.count(EMessage::INFO, "Aktualizacja kodu QR z adresem opublikowanego projektu"), 1);
    EXPECT_EQ(log.count(EMessage::INFO, "Aktualizacja obrazu kodu QR"), 1);
    EXPECT_TRUE(s.isPublished());
    EXPECT_EQ(s.getPublicationAddress(), ADDRESS);
    EXPECT_EQ(qr->getPixmap().size(), QSize(250, 250));
    EXPECT_FALSE(showsPlaceholder(*qr));
    s.setPublished(true, ADDRESS + "-v2");
    EXPECT_EQ(log.count(EMessage::INFO, "Aktualizacja kodu QR z adresem opublikowanego projektu"), 2);
    EXPECT_EQ(log.count(EMessage::WARN, ""), 0);
}

TEST_F(SheetOutput, publishedQrCodesDecodeToTheAddressInImagesAndPdfs)
{
    if (!haveTool("zbarimg"))
        GTEST_SKIP() << "zbar-tools is not installed";
    ServiceEnvironment service;
    Sheet& s = makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 2);
    // One code on each page: every decoded picture then holds a single code, and the PDF loop
    // covers both pages.
    addQrImage(s, onPage(s, 0, 200, 200));
    addQrImage(s, onPage(s, 1, 200, 200));
    s.setPublished(true, ADDRESS);
    ExportMetadata metadata;
    // The address is decoded from the exported page itself, so the code must stay readable after
    // scaling and not just be present.
    ASSERT_TRUE(s.exportToImage(file("published.png"), metadata));
    EXPECT_EQ(decoded(file("published.png")), ADDRESS);
    if (haveTool("pdftoppm")) {
        ASSERT_TRUE(s.exportToPDF(file("published.pdf"), 1, metadata));
        for (int page = 1; page <= 2; ++page) {
            const QString stem = file(QStringLiteral("published-%1").arg(page));
            // Writes stem.png as a side effect, which the next line decodes.
            ASSERT_FALSE(pageImage(file("published.pdf"), page, 150, stem).isNull());
            EXPECT_EQ(decoded(stem + ".png"), ADDRESS) << "page " << page;
        }
    }
}

TEST_F(SheetOutput, addressesThatMayNotBePrintedShowThePlaceholder)
{
    ServiceEnvironment service;
    // Each entry breaks one condition: a scheme other than https, a foreign host, a host that
    // merely begins with the service's name, a scheme that is no web address, a user name before
    // the host, and a length beyond what is accepted.
    const QList<QString> refused = {
        QStringLiteral("http://service.example.com/solutions/1"),
        QStringLiteral("https://elsewhere.example.org/solutions/1"),
        QStringLiteral("https://service.example.com.evil.org/x"),
        QStringLiteral("javascript:alert(1)"),
        QStringLiteral("https://user@service.example.com/x"),
        QStringLiteral("https://service.example.com/") + QString(10000, QLatin1Char('a')),
    };
    for (const QString& address : refused) {
        // A new sheet for each address, so that the pictures and the publication state do not
        // carry over from the previous round.
        Sheet& s = makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 1);
        auto first = addQrImage(s, QPointF(100, 100));
        auto second = addQrImage(s, QPointF(400, 100));
        LogRecords log;
        s.setPublished(true, address);
        // Refusal concerns the QR code alone. The sheet still stores the address exactly as given.
        EXPECT_EQ(s.getPublicationAddress(), address) << "the stored address is kept";
        EXPECT_TRUE(showsPlaceholder(*first)) << address.left(60).toStdString();
        EXPECT_TRUE(showsPlaceholder(*second));
        if (log.available()) {
            // Two pictures but one warning: the address is judged once for each update, not once
            // for each picture.
            EXPECT_EQ(log.count(EMessage::WARN, "QR"), 1) << address.left(60).toStdString();
        }
    }
    // Host names do not depend on case, so the capitals are accepted. A null address is not.
    EXPECT_TRUE(Sheet::isEncodableAddress(QStringLiteral("https://SERVICE.example.com/solutions/1")));
    EXPECT_FALSE(Sheet::isEncodableAddress(QString()));
}

TEST_F(SheetOutput, editionModeUnpublishesAndSavesTheAddressFirst)
{
    ServiceEnvironment service;
    Sheet& s = makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 1);
    auto qr = addQrImage(s, QPointF(100, 100));
    s.setPublishCatalogNumber(QStringLiteral("KP-0042"));
    s.setPublished(true, ADDRESS);
    ASSERT_FALSE(showsPlaceholder(*qr));

    // Entering the mode must copy the address and the catalogue number before it clears the
    // publication, or the saved data below would be empty.
    s.setEditionPublicationMode(true);
    EXPECT_TRUE(s.isEditionPublicationMode());
    EXPECT_FALSE(s.isPublished());
    EXPECT_TRUE(s.getPublicationAddress().isEmpty());
    EXPECT_EQ(s.getSavedPublicationData().address, ADDRESS);
    EXPECT_EQ(s.getSavedPublicationData().catalogNumber, QStringLiteral("KP-0042"));
    // Without an address the picture falls back to the placeholder.
    EXPECT_TRUE(showsPlaceholder(*qr));

    // Leaving it without a new publication forgets the saved data only.
    s.setEditionPublicationMode(false);
    EXPECT_FALSE(s.isEditionPublicationMode());
    EXPECT_TRUE(s.getSavedPublicationData().address.isEmpty());
    EXPECT_TRUE(s.getSavedPublicationData().catalogNumber.isEmpty());
    // The saved address is dropped and not restored, so the sheet stays unpublished after the mode
    // is left.
    EXPECT_FALSE(s.isPublished());

    // A successful update of the publication ends the mode.
    s.setEditionPublicationMode(true);
    // Publishing ends the mode by itself, with no call to setEditionPublicationMode(false), and
    // clears the saved address.
    s.setPublished(true, ADDRESS + "-v2");
    EXPECT_FALSE(s.isEditionPublicationMode());
    EXPECT_TRUE(s.getSavedPublicationData().address.isEmpty());
    EXPECT_FALSE(showsPlaceholder(*qr));

    // Withdrawing leaves the mode as it was.
    s.setEditionPublicationMode(true);
    s.setPublished(false, QString());
    // Only publishing with true ends the mode; a call with false must not touch it.
    EXPECT_TRUE(s.isEditionPublicationMode());
}

TEST_F(SheetOutput, theCatalogueNumberIsOneLabelShownInTexts)
{
    Sheet& s = makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 1);
    auto text = addText(s, QStringLiteral("Nr $sheetNumber$"), QPointF(100, 100));
    // Set as an expression, so that the part between the dollar signs is replaced by the value of
    // the parameter with that key.
    text->setExpression(QStringLiteral("Nr $sheetNumber$"), false);
    s.setPublishCatalogNumber(QStringLiteral("KP-1"));
    s.setPublishCatalogNumber(QStringLiteral("KP-2"));
    // The number was set twice. The second call must change the existing label and not add
    // another, and the text must follow to "Nr KP-2".
    int labels = 0;
    for (const auto& parameter : s.getParameters())
        labels += parameter->getKey() == "sheetNumber" ? 1 : 0;
    EXPECT_EQ(labels, 1);
    EXPECT_EQ(s.getCatalogNumber(), QStringLiteral("KP-2"));
    EXPECT_EQ(text->getText(), QStringLiteral("Nr KP-2"));

    // A parameter of that key that is no label is left alone, with one warning.
    Sheet other(PaperSheet::A4);
    // The key is taken by a Boolean parameter. The number must neither replace it nor be added
    // beside it, so the parameter count stays at 1.
    other.addParameter(std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerAll, false, "sheetNumber", true));
    LogRecords log;
    other.setPublishCatalogNumber(QStringLiteral("KP-3"));
    EXPECT_EQ(other.getParameters().size(), 1);
    EXPECT_NE(other.getCatalogNumber(), QStringLiteral("KP-3"));
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::WARN, "sheetNumber"), 1);
    }
}

TEST_F(SheetOutput, aSheetWithoutQrImagesLogsOnlyTheFirstRecord)
{
    ServiceEnvironment service;
    Sheet& s = makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 1);
    placed(s, 10, 10);
    auto picture = std::make_shared<ImageSheet>();
    s.addComponent(picture); // an image, but not a QR code
    // Created after the components, so the records of adding them are not counted.
    LogRecords log;
    if (!log.available())
        GTEST_SKIP() << "no log collector";
    s.updateQRcode();
    EXPECT_EQ(log.count(EMessage::INFO, "Aktualizacja kodu QR z adresem opublikowanego projektu"), 1);
    // This record is written for each QR picture. The sheet has a box and a plain image, so there
    // must be none, while the general record above still appears once.
    EXPECT_EQ(log.count(EMessage::INFO, "Aktualizacja obrazu kodu QR"), 0);
    EXPECT_EQ(log.count(EMessage::WARN, ""), 0);
}
