// The catalogue-card run on a real main window over a fixture library "Zestawy": one PDF card and one
// project per shown, current "OS" entry, named by its serial number (else its name); hidden, removed
// and other entries give nothing; a second run skips the cards already written.

#include "librarydocksupport.h"

#include "core/model/projects/projectmanager.h"
#include "gui/frames/mainframe/catalogueexport.h"
#include "gui/frames/mainframe/mainframe.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int ZESTAWY_KEY = 7711;

docktest::EntryDef entry(const char* name, const char* path, const char* serial)
{
    docktest::EntryDef e;
    e.name = QString::fromUtf8(name);
    e.path = QStringList{QString::fromUtf8(path)};
    e.serial = serial ? QString::fromUtf8(serial) : QString();
    return e;
}

class CatalogueExportGl : public ::testing::Test
{
protected:
    CatalogueExportGl() : answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok))
    {
        scope.set(QStringLiteral("Project/Work with 3D view"), true);
        scope.set(QStringLiteral("LAST OPENED PROJECTS"), QStringList());
        docktest::LibraryDef def;
        def.key = ZESTAWY_KEY;
        def.name = QStringLiteral("Zestawy");
        def.entries << entry("Set with serial", "OS sets", "OS/01 A") << entry("Set without serial", "OS sets", nullptr)
                    << entry("Lower case path", "os sets", "LC1") << entry("Other path", "Boxes", "BX1");
        docktest::EntryDef hidden = entry("Hidden set", "OS sets", "H1");
        hidden.hide = true;
        docktest::EntryDef removed = entry("Removed set", "OS sets", "R1");
        removed.removed = true;
        def.entries << hidden << removed;
        EXPECT_TRUE(docktest::LibraryWriter::write(QDir(libraryFolder.path()), def, &cuids));
        window = std::make_unique<MainFrame>(nullptr, nullptr, false, false);
        window->setProjectManager(&manager, false);
    }
    ~CatalogueExportGl() override { window.reset(); }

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

    EXPECT_EQ(exportCompositionsToPdf(window.get(), &manager, out.path(), QStringLiteral("Tester"), QString(), 60000),
              0);

    // "OS/01 A" is made safe for a file name.
    const QStringList expected{QStringLiteral("OS_01 A.pdf"), QStringLiteral("OS_01 A.ykp"),
                               QStringLiteral("Set without serial.pdf"), QStringLiteral("Set without serial.ykp")};
    EXPECT_EQ(written(), expected);
    for (const QString& name : expected)
        EXPECT_GT(QFileInfo(QDir(out.path()).filePath(name)).size(), 0) << name.toStdString();
    QFile pdf(QDir(out.path()).filePath(QStringLiteral("OS_01 A.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    pdf.close();
    EXPECT_TRUE(manager.getAllProjects().isEmpty()) << "every card's project is closed";

    const qint64 before =
        QFileInfo(QDir(out.path()).filePath(QStringLiteral("OS_01 A.ykp"))).lastModified().toMSecsSinceEpoch();
    QFile::remove(QDir(out.path()).filePath(QStringLiteral("Set without serial.ykp")));
    EXPECT_EQ(exportCompositionsToPdf(window.get(), &manager, out.path(), QStringLiteral("Tester"), QString(), 60000),
              0);
    EXPECT_EQ(written(), (QStringList{QStringLiteral("OS_01 A.pdf"), QStringLiteral("OS_01 A.ykp"),
                                      QStringLiteral("Set without serial.pdf")}))
        << "an entry whose card exists is skipped whole";
    EXPECT_EQ(QFileInfo(QDir(out.path()).filePath(QStringLiteral("OS_01 A.ykp"))).lastModified().toMSecsSinceEpoch(),
              before);
}

TEST_F(CatalogueExportGl, withoutAWindowOrAManagerNothingIsWritten)
{
    EXPECT_EQ(exportCompositionsToPdf(nullptr, &manager, out.path(), QString()), 0);
    EXPECT_EQ(exportCompositionsToPdf(window.get(), nullptr, out.path(), QString()), 0);
    EXPECT_TRUE(written().isEmpty());
}

} // namespace
