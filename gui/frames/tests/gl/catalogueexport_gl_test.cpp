// The catalogue-card run on a real main window over a fixture library "Zestawy": one PDF card and one
// project per shown, current "OS" entry, named by its serial number (else its name); hidden, removed
// and other entries give nothing; a second run skips the cards already written.

#include "librarydocksupport.h"

#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "gui/frames/mainframe/catalogueexport.h"
#include "gui/frames/mainframe/mainframe.h"
#include "io/files/zokfile.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QTemporaryDir>

namespace {

// The key goes into the library definition and nowhere else; the tests look the library up by its
// name "Zestawy".
constexpr int ZESTAWY_KEY = 7711;

// Builds a library entry with a single path element. A null serial is allowed and leaves the entry
// to be named by its name; the hide and removed flags keep their defaults, so a caller that wants
// them sets them on the returned value.
docktest::EntryDef entry(const char* name, const char* path, const char* serial)
{
    docktest::EntryDef e;
    e.name = QString::fromUtf8(name);
    e.path = QStringList{QString::fromUtf8(path)};
    e.serial = serial ? QString::fromUtf8(serial) : QString();
    return e;
}

// Builds a settings scope, a library on disk and a real window, in that order, and gives the tests
// an empty output folder. Members are constructed in declaration order, so the answerer already
// exists when the constructor body creates the window, and a message box raised there is answered
// with Ok.
class CatalogueExportGl : public ::testing::Test
{
protected:
    CatalogueExportGl() : answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok))
    {
        // The settings and the library are in place before the window is created, so whatever it
        // reads while starting comes from the fixture.
        scope.set(QStringLiteral("Project/Work with 3D view"), true);
        scope.set(QStringLiteral("LAST OPENED PROJECTS"), QStringList());
        docktest::LibraryDef def;
        def.key = ZESTAWY_KEY;
        def.name = QStringLiteral("Zestawy");
        // Two of these four give a card: "OS/01 A" by its serial and "Set without serial" by its
        // name. "os sets" differs from "OS sets" only in case and is still left out, so the match
        // on the path is case-sensitive.
        def.entries << entry("Set with serial", "OS sets", "OS/01 A") << entry("Set without serial", "OS sets", nullptr)
                    << entry("Lower case path", "os sets", "LC1") << entry("Other path", "Boxes", "BX1");
        // The hidden and the removed entry both have the path "OS sets" and a serial, so nothing
        // but their flag can keep them out of the result.
        docktest::EntryDef hidden = entry("Hidden set", "OS sets", "H1");
        hidden.hide = true;
        docktest::EntryDef removed = entry("Removed set", "OS sets", "R1");
        removed.removed = true;
        def.entries << hidden << removed;
        // EXPECT is used because ASSERT returns from the function, which a constructor does not
        // permit. A failed write therefore shows up again in the first test, where the library is
        // looked up.
        EXPECT_TRUE(docktest::LibraryWriter::write(QDir(libraryFolder.path()), def, &cuids));
        window = std::make_unique<MainFrame>(nullptr, nullptr, false, false);
        window->setProjectManager(&manager, false);
    }
    // The window goes first, while the manager it points to, the output folder and the answerer
    // still exist. Left to the reverse member order, the answerer and the folder would be
    // destroyed before it.
    ~CatalogueExportGl() override { window.reset(); }

    // Sorted by name so that the result can be compared with a fixed list; subfolders are not
    // listed.
    QStringList written() const { return QDir(out.path()).entryList(QDir::Files, QDir::Name); }

    zoktest::SettingsScope scope;
    docktest::LibraryFolder libraryFolder;
    QHash<QString, CUID> cuids;
    ProjectManager manager;
    std::unique_ptr<MainFrame> window;
    QTemporaryDir out;
    zoktest::ModalAnswerer answerer;
};

TEST_F(CatalogueExportGl, eachShownOsEntryGivesOnePdfAndOneProjectAndASecondRunSkipsThem)
{
    ASSERT_TRUE(window->getLibraryManager());
    ASSERT_TRUE(window->getLibraryManager()->getLibraryByName(QStringLiteral("Zestawy")));

    // The first run starts with an empty folder, so what is found there afterwards comes from this
    // call.
    EXPECT_EQ(exportCompositionsToPdf(window.get(), &manager, out.path(), QStringLiteral("Tester"), QString(), 60000),
              0);

    // "OS/01 A" is made safe for a file name.
    const QStringList expected{QStringLiteral("OS_01 A.pdf"), QStringLiteral("OS_01 A.ykp"),
                               QStringLiteral("Set without serial.pdf"), QStringLiteral("Set without serial.ykp")};
    // Comparing the whole list also proves that the four other entries left no file behind.
    EXPECT_EQ(written(), expected);
    // A file that was created but not filled would pass the comparison of names, so the sizes are
    // checked too.
    for (const QString& name : expected)
        EXPECT_GT(QFileInfo(QDir(out.path()).filePath(name)).size(), 0) << name.toStdString();
    QFile pdf(QDir(out.path()).filePath(QStringLiteral("OS_01 A.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    pdf.close();
    EXPECT_TRUE(manager.getAllProjects().isEmpty()) << "every card's project is closed";

    // The time is taken between the two runs; an equal value after the second one shows that the
    // existing project was not written again.
    const qint64 before =
        QFileInfo(QDir(out.path()).filePath(QStringLiteral("OS_01 A.ykp"))).lastModified().toMSecsSinceEpoch();
    // Only the project file of the second card is removed and its PDF stays. The second run leaves
    // three files, so the PDF alone is enough to count the card as written, and the missing
    // project is not made again.
    QFile::remove(QDir(out.path()).filePath(QStringLiteral("Set without serial.ykp")));
    EXPECT_EQ(exportCompositionsToPdf(window.get(), &manager, out.path(), QStringLiteral("Tester"), QString(), 60000),
              0);
    EXPECT_EQ(written(), (QStringList{QStringLiteral("OS_01 A.pdf"), QStringLiteral("OS_01 A.ykp"),
                                      QStringLiteral("Set without serial.pdf")}))
        << "an entry whose card exists is skipped whole";
    EXPECT_EQ(QFileInfo(QDir(out.path()).filePath(QStringLiteral("OS_01 A.ykp"))).lastModified().toMSecsSinceEpoch(),
              before);
}

// Both calls return 0, the same value as a successful run, so the empty folder is what shows that
// nothing was exported.
TEST_F(CatalogueExportGl, withoutAWindowOrAManagerNothingIsWritten)
{
    EXPECT_EQ(exportCompositionsToPdf(nullptr, &manager, out.path(), QString()), 0);
    EXPECT_EQ(exportCompositionsToPdf(window.get(), nullptr, out.path(), QString()), 0);
    EXPECT_TRUE(written().isEmpty());
}

// Writes a template, exports with it, then reads the saved project back and inspects its sheet,
// since the PDF would not reveal the texts and depths of single components.
TEST_F(CatalogueExportGl, theCardTemplatesPlaceholderGetsTheEntrysNameAndEachProjectionAPictureBehindIt)
{
    // A card template: the placeholder text, another text and a front view of the whole project.
    const QString templatePath = QDir(out.path()).filePath(QStringLiteral("card.ytm"));
    {
        // The sheet gets a raw pointer to the project, so the project is declared first and
        // outlives it. The block ends before the export starts.
        auto project = std::make_shared<SwitchboardProject>();
        Sheet card(project.get(), 4);
        card.setType(1);
        // The placeholder has to match the text the export replaces, Polish letters included. The
        // second text is a control that must come through unchanged.
        card.addComponent(
            std::make_shared<TextSheet>(QString::fromUtf8("Kliknij, by wprowadzić..."), QFont(), QColor(Qt::black)));
        card.addComponent(std::make_shared<TextSheet>(QStringLiteral("Catalogue"), QFont(), QColor(Qt::black)));
        card.addComponent(std::make_shared<ModelviewProjection>());
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // The stream version fixes how Qt types such as QString and QFont are laid out, so it has
        // to agree with the one used when the template is read.
        stream.setVersion(QDataStream::Qt_4_6);
        card.serialize(stream);
        auto writer = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
        ASSERT_EQ(writer->write(templatePath, bytes, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
    }
    // Nothing here creates this folder; finding the files in it later shows that the export makes
    // it.
    const QString cards = QDir(out.path()).filePath(QStringLiteral("cards"));

    exportCompositionsToPdf(window.get(), &manager, cards, QStringLiteral("Tester"), templatePath, 60000);

    const QString saved = QDir(cards).filePath(QStringLiteral("OS_01 A.ykp"));
    ASSERT_TRUE(QFileInfo::exists(saved));
    ASSERT_TRUE(QFileInfo::exists(QDir(cards).filePath(QStringLiteral("OS_01 A.pdf"))));
    auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
    ASSERT_EQ(file->read(saved, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
    auto project = std::make_shared<SwitchboardProject>();
    // The project is read into a fresh object, so the checks below see what the file holds and not
    // what the exporter had in memory.
    std::unique_ptr<QDataStream> in(file->getDataStreamToRead());
    // The format version comes from the file just read, so the read has to come before this call.
    project->deserialize(*in, file->getFileFormatVersion());
    // A status other than Ok would mean the reader ran past the end or met corrupt data, and the
    // counts below would say nothing.
    ASSERT_EQ(in->status(), QDataStream::Ok);
    ASSERT_EQ(project->getSheets()->size(), 1);
    QStringList texts;
    int projections = 0;
    int pictures = 0;
    for (const SheetComponentPtr& component : *project->getSheets()->first()->getComponents()) {
        if (auto text = std::dynamic_pointer_cast<TextSheet>(component))
            texts << text->getText();
        if (component->getType() == SheetComponent::SCT_IMAGE_SHEET_TYPE) {
            ++pictures;
            // Exact comparison is fine here: 9999 and -10000 are whole numbers that a float holds
            // without rounding.
            EXPECT_EQ(component->getDepth(), 9999.0f);
        }
        if (component->getType() == SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE) {
            ++projections;
            EXPECT_EQ(component->getDepth(), -10000.0f) << "the projection lies under its picture";
        }
    }
    // The placeholder becomes the entry's name, "Set with serial", although the file is named
    // after the serial, "OS_01 A". The list follows the order in which the template's components
    // were added.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Set with serial"), QStringLiteral("Catalogue")}));
    EXPECT_EQ(projections, 1);
    EXPECT_EQ(pictures, 1) << "the 3D view's picture of the projection";
}

} // namespace
