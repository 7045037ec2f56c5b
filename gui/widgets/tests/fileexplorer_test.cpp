// The file explorer panel on real folders and container files written by the program's writer: the
// folder it opens, opening projects and compositions, thumbnails, icon sizes, the context menu, and
// damaged container files among the icons.
#include "explorertestsupport.h"
#include "testsupport/testenv.h"
#include "widgettestsupport.h"

#include "gui/widgets/fileexplorer/fileexplorer.h"
#include "gui/widgets/fileexplorer/fileiconprovider.h"

#include "ui_fileexplorer.h"

#include "system/settings/settings.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <sys/resource.h>

#include <gtest/gtest.h>

using explorertest::writeContainer;

namespace {

// The settings these tests override. TearDown restores these three keys, so a test that overrides
// another one has to add it there as well.
const QString PROJECT_DIR_KEY = QStringLiteral("SETTING_PROJECT_DIR");
const QString COMPOSITION_DIR_KEY = QStringLiteral("SETTING_COMPOSITION_DIR");
const QString ICON_SIZE_KEY = QStringLiteral("File explorer.Icon size");

// Fixture with a temporary tree of project and composition folders, a desktop folder that is sure
// to exist, and helpers for settings, paths, menus and icon colours.
class Explorer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = QDir(dir.path());
        root.mkpath(QStringLiteral("projects/inner"));
        root.mkpath(QStringLiteral("compositions"));
        // The desktop location comes from the platform and need not exist yet. It is created
        // because the explorer is expected to open there when no projects folder is stored.
        desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        QDir().mkpath(desktop);
    }
    void TearDown() override
    {
        // The settings instance is shared between tests, and a folder left in it would point into
        // a temporary tree that is removed with the fixture.
        for (const QString& key : {PROJECT_DIR_KEY, COMPOSITION_DIR_KEY, ICON_SIZE_KEY})
            Settings::getInstance()->restoreValue(key);
    }

    static void set(const QString& key, const QVariant& value) { Settings::getInstance()->setValue(key, value); }
    static QString get(const QString& key) { return Settings::getInstance()->getValue(key).toString(); }
    QString path(const QString& name) const { return root.absoluteFilePath(name); }

    /// The explorer shown on the folder, with its listing loaded.
    void waitListed(FileExplorer& explorer, const QString& folder)
    {
        // QFileSystemModel reads folders in the background, so the spy is connected before the
        // folder is shown and cannot miss the signal.
        QSignalSpy loaded(explorer.getModel(), &QFileSystemModel::directoryLoaded);
        explorer.showFolder(folder);
        const QModelIndex index = explorer.getModel()->index(folder);
        // Either condition is enough: rows are present when the folder had already been read,
        // while the signal also covers a folder without entries, whose row count stays 0.
        ZOK_TRY_VERIFY(explorer.getModel()->rowCount(index) > 0 || !loaded.isEmpty(), 10000);
        ZOK_TRY_VERIFY(!explorer.getModel()->canFetchMore(index), 10000);
    }

    static QStringList texts(QMenu* menu)
    {
        // A separator is written as "|", so the expected lists in the tests also fix where the
        // separators stand.
        QStringList list;
        for (QAction* action : menu->actions())
            list << (action->isSeparator() ? QStringLiteral("|") : action->text());
        return list;
    }

    // The thumbnails written by the tests are 8 by 8 pixels of one colour, so the pixel at (4, 4)
    // gives that colour without any influence of the edges.
    static QColor centre(const QIcon& icon) { return icon.pixmap(8, 8).toImage().pixelColor(4, 4); }

    QTemporaryDir dir;
    QDir root;
    QString desktop;
};

} // namespace

TEST_F(Explorer, OpensTheDesktopWithoutAProjectsFolderAndTheStoredFolderOtherwise)
{
    {
        // The first explorer lives in its own scope, while no projects folder is stored yet. The
        // second is built after the setting is made, so it has to open the stored folder.
        FileExplorer explorer;
        EXPECT_EQ(explorer.currentFolder(), QDir(desktop).absolutePath());
        EXPECT_EQ(explorer.getUi()->lineEditPath->text(), QDir(desktop).absolutePath());
    }
    set(PROJECT_DIR_KEY, path(QStringLiteral("projects")));
    FileExplorer explorer;
    EXPECT_EQ(explorer.currentFolder(), path(QStringLiteral("projects")));
    // Each button is driven by emitting its signal. The steps build on one another: the parent of
    // "projects" is the temporary root, and the last button returns to the stored folder.
    explorer.getUi()->toolButtonToParentDir->released();
    EXPECT_EQ(explorer.currentFolder(), root.absolutePath());
    explorer.getUi()->toolButtonToMyComputer->released();
    EXPECT_EQ(explorer.currentFolder(), QStringLiteral("/"));
    explorer.getUi()->toolButtonToDesktop->released();
    EXPECT_EQ(explorer.currentFolder(), QDir(desktop).absolutePath());
    explorer.getUi()->toolButtonToProjects->released();
    EXPECT_EQ(explorer.currentFolder(), path(QStringLiteral("projects")));
}

/// What a user sees of an explorer: its folder, the path line, the view's icon size, sorting and first
/// column, and the three buttons whose icons come from the style.
QStringList seen(FileExplorer& explorer)
{
    Ui::FileExplorer* ui = explorer.getUi();
    QHeaderView* header = ui->treeView->header();
    QStringList rows{
        explorer.currentFolder(), ui->lineEditPath->text(),
        QStringLiteral("icons %1").arg(ui->treeView->iconSize().width()),
        QStringLiteral("sorted %1 %2").arg(header->sortIndicatorSection()).arg(header->sortIndicatorOrder()),
        QStringLiteral("first column %1").arg(ui->treeView->columnWidth(0))};
    for (QToolButton* button : {ui->toolButtonToParentDir, ui->toolButtonToMyComputer, ui->toolButtonToDesktop}) {
        // Icons have no equality operator, so each is drawn at 16 by 16 and its pixels are hashed.
        // Two explorers with the same pictures then give equal lines.
        const QImage picture = button->icon().pixmap(16, 16).toImage();
        rows << QStringLiteral("%1 %2 %3")
                    .arg(button->objectName())
                    .arg(button->icon().isNull())
                    .arg(qHashBits(picture.constBits(), size_t(picture.sizeInBytes())));
    }
    return rows;
}

// A panel behind another tab makes no model and reads no folder (the window's start does not wait for the
// icon theme); brought to the front, or used before it is ever shown, it is what an explorer set up at once
// would be.
TEST_F(Explorer, BehindAnotherTabItReadsNoFolderUntilShownAndThenIsAsOneSetUpAtOnce)
{
    set(PROJECT_DIR_KEY, path(QStringLiteral("projects")));
    set(ICON_SIZE_KEY, 32);
    const QString folder = path(QStringLiteral("projects"));

    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("Libraries"));
    // Held as a plain pointer because the tab widget takes ownership of its pages; the same goes
    // for the docks and their widgets further down.
    auto* behind = new FileExplorer;
    tabs.addTab(behind, QStringLiteral("Files"));
    tabs.resize(400, 300);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    // The model is looked for as a child object. Calling getModel() here would itself set the
    // explorer up and spoil the check.
    EXPECT_EQ(behind->findChild<QFileSystemModel*>(), nullptr);
    {
        // Not yet set up, it asks its dock for the room a set-up one asks for.
        FileExplorer notYet;
        FileExplorer setUp;
        // This call sets up the second explorer for comparison. The first one is only asked for
        // its size hints, and the check below makes sure that asking did not create a model.
        setUp.getModel();
        EXPECT_EQ(notYet.minimumSizeHint(), setUp.minimumSizeHint());
        EXPECT_EQ(notYet.sizeHint(), setUp.sizeHint());
        EXPECT_EQ(notYet.findChild<QFileSystemModel*>(), nullptr);
    }

    // Changing the tab shows the page at once, so the model must exist right after the call,
    // without waiting.
    tabs.setCurrentIndex(1);
    ASSERT_NE(behind->findChild<QFileSystemModel*>(), nullptr);

    // In a window's dock behind another dock's tab, as the main window keeps it: shown, but outside the
    // window's area until its tab is chosen.
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    auto* files = new QDockWidget(QStringLiteral("Files"));
    files->setObjectName(QStringLiteral("files"));
    auto* docked = new FileExplorer;
    files->setWidget(docked);
    auto* libraries = new QDockWidget(QStringLiteral("Libraries"));
    libraries->setObjectName(QStringLiteral("libraries"));
    libraries->setWidget(new QWidget);
    window.addDockWidget(Qt::LeftDockWidgetArea, files);
    window.addDockWidget(Qt::LeftDockWidgetArea, libraries);
    // Both docks share one area as tabs and the other one is raised, so the explorer lies behind
    // it when the window first appears.
    window.tabifyDockWidget(files, libraries);
    libraries->raise();
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Being visible is not enough to tell that the panel can be seen: a dock behind another tab
    // counts as shown. This line fixes that premise, and the next one checks that no folder was
    // read all the same.
    EXPECT_TRUE(docked->isVisible());
    EXPECT_EQ(docked->findChild<QFileSystemModel*>(), nullptr);
    files->raise();
    // Raising a dock takes effect through later layout events, so the model is waited for here,
    // unlike with the tab widget above.
    ZOK_TRY_VERIFY(docked->findChild<QFileSystemModel*>() != nullptr, 10000);

    FileExplorer usedFirst; // never shown: asked first
    EXPECT_EQ(usedFirst.currentFolder(), folder);
    const QStringList expected = seen(usedFirst);
    // The reference itself is checked against the known folder first, so that the comparisons
    // below cannot pass with all explorers being equally wrong.
    EXPECT_EQ(expected.mid(0, 2), QStringList({folder, folder}));
    EXPECT_EQ(seen(*behind), expected);
    EXPECT_EQ(seen(*docked), expected);

    // Asked for its folders from outside before it is ever shown, as the main window may.
    FileExplorer toldFirst;
    set(COMPOSITION_DIR_KEY, path(QStringLiteral("compositions")));
    // Each of these calls has to work on an explorer that was not set up yet or shown. After going
    // to the compositions and back to the projects, it must look the same as the reference.
    toldFirst.setCurrentCompositionsDir();
    EXPECT_EQ(toldFirst.currentFolder(), path(QStringLiteral("compositions")));
    toldFirst.setCurrentProjectDir();
    EXPECT_EQ(seen(toldFirst), expected);
}

TEST_F(Explorer, ActivationOpensProjectsAndCompositionsWhateverTheCaseOfTheSuffixAndEntersFolders)
{
    ASSERT_TRUE(writeContainer(ZOKFile::ProjectFile, path("projects/a.ykp"), Qt::red));
    ASSERT_TRUE(writeContainer(ZOKFile::ProjectFile, path("projects/upper.ykp"), Qt::red));
    // The container is written under its lower-case name and then renamed, so it differs from
    // a.ykp only in the name.
    ASSERT_TRUE(QFile::rename(path("projects/upper.ykp"), path("projects/UPPER.YKP")));
    ASSERT_TRUE(writeContainer(ZOKFile::CompositionFile, path("projects/b.ycf"), Qt::blue));
    ASSERT_TRUE(QFile::rename(path("projects/b.ycf"), path("projects/B.YCF")));
    ASSERT_TRUE(writeContainer(ZOKFile::ComplexProjectFile, path("projects/c.ydp"), Qt::green));
    for (const char* name : {"projects/Relay.STEP", "projects/led.stp", "projects/holder.iges", "projects/h.IGS"}) {
        QFile model(path(name));
        ASSERT_TRUE(model.open(QIODevice::WriteOnly));
        // One line of text is enough as content, because the test checks only that the path is
        // handed over and does not import the model.
        model.write("ISO-10303-21;");
    }
    set(PROJECT_DIR_KEY, path(QStringLiteral("projects")));
    FileExplorer explorer;
    QSignalSpy projects(&explorer, &FileExplorer::sigOpenProjects);
    QSignalSpy compositions(&explorer, &FileExplorer::sigOpenCompositions);
    QSignalSpy imports(&explorer, &FileExplorer::sigImportFiles);
    QTreeView* view = explorer.getUi()->treeView;
    QFileSystemModel* model = explorer.getModel();

    // A file and how often each of the two open signals is expected when it is activated.
    struct Case
    {
        const char* name;
        int projects;
        int compositions;
    };
    const Case cases[] = {
        {"projects/a.ykp", 1, 0}, {"projects/UPPER.YKP", 1, 0}, {"projects/B.YCF", 0, 1}, {"projects/c.ydp", 0, 0}};
    for (const Case& c : cases) {
        // The spies collect over the whole test, so they are emptied before each case to count
        // only its own signals.
        projects.clear();
        compositions.clear();
        // Emits what the view sends on a double click or Enter, with the model index found from
        // the file's path.
        emit view->activated(model->index(path(QString::fromLatin1(c.name))));
        EXPECT_EQ(projects.count(), c.projects) << c.name;
        EXPECT_EQ(compositions.count(), c.compositions) << c.name;
        // The signals carry a list of paths, here with the activated file as its only entry.
        const QStringList expected{path(QString::fromLatin1(c.name))};
        if (c.projects) {
            EXPECT_EQ(projects.first().first().toStringList(), expected);
        }
        if (c.compositions) {
            EXPECT_EQ(compositions.first().first().toStringList(), expected);
        }
    }
    EXPECT_EQ(imports.count(), 0);
    // STEP and IGES models are handed over for import.
    for (const char* name : {"projects/Relay.STEP", "projects/led.stp", "projects/holder.iges", "projects/h.IGS"}) {
        SCOPED_TRACE(name);
        imports.clear();
        emit view->activated(model->index(path(QString::fromLatin1(name))));
        ASSERT_EQ(imports.count(), 1);
        EXPECT_EQ(imports.first().first().toStringList(), QStringList{path(QString::fromLatin1(name))});
        // These two spies are not cleared in this loop. The last container case expected no signal
        // from either, so a sum of 0 shows that the model files opened nothing as a project or
        // composition.
        EXPECT_EQ(projects.count() + compositions.count(), 0);
    }
    // The complex project opens nothing but shows its thumbnail.
    EXPECT_EQ(centre(FileIconProvider().icon(QFileInfo(path("projects/c.ydp")))), QColor(Qt::green));

    emit view->activated(model->index(path("projects/inner")));
    EXPECT_EQ(explorer.currentFolder(), path(QStringLiteral("projects/inner")));
    EXPECT_EQ(explorer.getUi()->lineEditPath->text(), path(QStringLiteral("projects/inner")));
}

TEST_F(Explorer, ThumbnailsComeFromTheHeadersAndUnreadableHeadersGiveTheToolkitsIcon)
{
    ASSERT_TRUE(writeContainer(ZOKFile::ProjectFile, path("red.ykp"), Qt::red));
    ASSERT_TRUE(writeContainer(ZOKFile::ProjectFile, path("upper.ykp"), Qt::red));
    ASSERT_TRUE(QFile::rename(path("upper.ykp"), path("UPPER.YKP")));
    ASSERT_TRUE(writeContainer(ZOKFile::CompositionFile, path("blue.ycf"), Qt::blue));
    // An invalid colour makes the helper write a readable header without a thumbnail. This is a
    // different case from the broken file below, which has no readable header at all.
    ASSERT_TRUE(writeContainer(ZOKFile::ProjectFile, path("bare.ykp"), QColor()));
    QFile broken(path("broken.ykp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a container at all");
    broken.close();

    FileIconProvider provider;
    EXPECT_EQ(centre(provider.icon(QFileInfo(path("red.ykp")))), QColor(Qt::red));
    EXPECT_EQ(centre(provider.icon(QFileInfo(path("UPPER.YKP")))), QColor(Qt::red)); // suffix case ignored
    EXPECT_EQ(centre(provider.icon(QFileInfo(path("blue.ycf")))), QColor(Qt::blue));
    // A header that was read but has no thumbnail gives a null icon; only an unreadable header
    // falls back to the toolkit's icon.
    EXPECT_TRUE(provider.icon(QFileInfo(path("bare.ykp"))).isNull());

    const QIcon generic = QFileIconProvider().icon(QFileInfo(path("broken.ykp")));
    const QIcon shown = provider.icon(QFileInfo(path("broken.ykp")));
    // The fallback is compared by its drawn pixels with the icon the toolkit's own provider gives
    // for the same file.
    EXPECT_EQ(shown.pixmap(16, 16).toImage(), generic.pixmap(16, 16).toImage());
    EXPECT_FALSE(shown.isNull());
}

TEST_F(Explorer, IconSizesStepBetweenSixteenAndSixtyFourAndAreStored)
{
    set(ICON_SIZE_KEY, 0);
    FileExplorer explorer;
    QTreeView* view = explorer.getUi()->treeView;
    // The stored size of 0 lies below the range, so the explorer starts with the smallest size,
    // 16.
    EXPECT_EQ(view->iconSize(), QSize(16, 16));
    QList<int> widths;
    QList<int> stored;
    for (int i = 0; i < 3; ++i) {
        explorer.getUi()->toolButtonIncreaseIconSize->released();
        widths << view->iconSize().width();
        stored << Settings::getInstance()->getValue(ICON_SIZE_KEY).toInt();
    }
    // The size doubles with each step and stops at the upper end: 16 to 32, 32 to 64, and 64 stays
    // 64. The setting is read after each click, so storing has to happen at every step.
    EXPECT_EQ(widths, QList<int>({32, 64, 64}));
    EXPECT_EQ(stored, QList<int>({32, 64, 64}));
    widths.clear();
    for (int i = 0; i < 3; ++i) {
        explorer.getUi()->toolButtonDecreaseIconSize->released();
        widths << view->iconSize().width();
    }
    // The way back halves the size: 64 to 32, 32 to 16, and 16 stays 16.
    EXPECT_EQ(widths, QList<int>({32, 16, 16}));
    EXPECT_EQ(Settings::getInstance()->getValue(ICON_SIZE_KEY).toInt(), 16);
}

TEST_F(Explorer, TheContextMenuOffersWhatTheEntryAllowsAndStoresTheClickedFolderAsDefault)
{
    ASSERT_TRUE(writeContainer(ZOKFile::ProjectFile, path("projects/a.ykp"), Qt::red));
    ASSERT_TRUE(writeContainer(ZOKFile::CompositionFile, path("projects/b.ycf"), Qt::blue));
    FileExplorer explorer;
    explorer.resize(500, 400);
    ASSERT_TRUE(widgettest::showActive(&explorer));
    waitListed(explorer, path(QStringLiteral("projects")));
    QTreeView* view = explorer.getUi()->treeView;
    QFileSystemModel* model = explorer.getModel();
    // The menu is chosen by position, so the rows must be laid out first; before that visualRect()
    // gives no usable rectangle.
    ZOK_TRY_VERIFY(view->visualRect(model->index(path("projects/inner"))).isValid(), 10000);

    // Empty space: only the submenu and the size actions, without a leading separator.
    std::unique_ptr<QMenu> empty(explorer.createContextMenu(QPoint(5, view->viewport()->height() - 3)));
    // The point lies 3 pixels above the lower edge, well below the three rows of this folder, so
    // it hits no entry. The returned menu is owned by the caller, hence the unique_ptr.
    EXPECT_EQ(texts(empty.get()), QStringList({"Open", "Increase icon size", "Decrease icon size"}));
    QMenu* submenu = empty->actions().first()->menu();
    ASSERT_TRUE(submenu);
    EXPECT_EQ(texts(submenu),
              QStringList({"Parent dir", "My computer", "Desktop", "Projects folder", "Compositions folder"}));

    auto at = [&](const char* name) {
        return view->visualRect(model->index(path(QString::fromLatin1(name)))).center();
    };
    std::unique_ptr<QMenu> project(explorer.createContextMenu(at("projects/a.ykp")));
    EXPECT_EQ(texts(project.get()),
              QStringList({"Open project", "|", "Open", "Increase icon size", "Decrease icon size"}));
    std::unique_ptr<QMenu> composition(explorer.createContextMenu(at("projects/b.ycf")));
    EXPECT_EQ(texts(composition.get()).first(), QStringLiteral("Open composition"));

    std::unique_ptr<QMenu> folder(explorer.createContextMenu(at("projects/inner")));
    // Only the first four entries are compared; they are the ones that depend on the clicked
    // folder, together with the separator that closes them.
    EXPECT_EQ(texts(folder.get()).mid(0, 4),
              QStringList({"Open", "Set as default projects folder", "Set as default compositions folder", "|"}));
    // Actions 1 and 2 are the two "Set as default" entries in the list checked above. Both act on
    // the folder that was clicked, not on the one being shown.
    folder->actions().at(1)->trigger();
    folder->actions().at(2)->trigger();
    EXPECT_EQ(get(PROJECT_DIR_KEY), path(QStringLiteral("projects/inner")));
    EXPECT_EQ(get(COMPOSITION_DIR_KEY), path(QStringLiteral("projects/inner")));
    explorer.getUi()->toolButtonToProjects->released();
    EXPECT_EQ(explorer.currentFolder(), path(QStringLiteral("projects/inner")));

    // "Open project" acts as an activation.
    QSignalSpy projects(&explorer, &FileExplorer::sigOpenProjects);
    // This menu was built while "projects" was listed, and the explorer has since moved to
    // "inner". Its action still has to open the file that was clicked.
    project->actions().first()->trigger();
    EXPECT_EQ(projects.count(), 1);
}

// Damaged container files among the icons: truncated and mutated project, complex-project and
// composition files, one stating a header of 1 GB. Every one gets the toolkit's icon or a thumbnail,
// nothing crashes, and no read allocates far beyond the file sizes.
TEST_F(Explorer, DamagedContainerFilesGiveGenericIconsWithoutCrashOrHugeAllocation)
{
    const QString sources[] = {path("good.ykp"), path("good.ydp"), path("good.ycf")};
    ASSERT_TRUE(writeContainer(ZOKFile::ProjectFile, sources[0], Qt::red));
    ASSERT_TRUE(writeContainer(ZOKFile::ComplexProjectFile, sources[1], Qt::green));
    ASSERT_TRUE(writeContainer(ZOKFile::CompositionFile, sources[2], Qt::blue));
    root.mkpath(QStringLiteral("damaged"));

    // The fixed seed gives the same damaged files on every run, so a failure can be repeated.
    QRandomGenerator random(54);
    int made = 0;
    for (const QString& source : sources) {
        QFile in(source);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray good = in.readAll();
        const QString suffix = QFileInfo(source).suffix();
        // Writes one damaged copy under a running number, keeping the suffix of its source, since
        // the suffix decides how the file is read. The counter also gives the total for the check
        // at the end.
        auto put = [&](const QByteArray& bytes) {
            QFile out(path(QStringLiteral("damaged/%1.%2").arg(made++).arg(suffix)));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        };
        // Truncates the file at every third length, starting with 0, so an empty file is among the
        // samples.
        for (int cut = 0; cut < good.size(); cut += 3)
            put(good.left(cut));
        for (int i = 0; i < 200; ++i) {
            QByteArray bytes = good;
            // Changes 1 to 4 bytes. A changed byte may get its old value or lie outside the
            // thumbnail, so some of these files can still give a picture, which the checks below
            // allow.
            for (int flips = 1 + int(random.bounded(4)); flips > 0; --flips)
                bytes[int(random.bounded(bytes.size()))] = char(random.bounded(256));
            put(bytes);
        }
        // The header record's length field, right after magic, versions and tag, states 1 GB.
        QByteArray huge = good;
        // The offset is 5 + 4 + 4 + 4 = 17, so bytes 17 to 20 are replaced. Read with the highest
        // byte first, 0x40000000 is 1,073,741,824 bytes, far more than the file holds.
        const int at = 5 + 4 + 4 + 4;
        huge[at] = 0x40;
        huge[at + 1] = 0;
        huge[at + 2] = 0;
        huge[at + 3] = 0;
        put(huge);
    }

    rusage before{};
    // ru_maxrss is the highest resident size so far and does not fall again, so the difference
    // also shows memory that was taken and released while the icons were read.
    getrusage(RUSAGE_SELF, &before);
    FileIconProvider provider;
    int thumbnails = 0;
    for (const QFileInfo& info : QDir(path("damaged")).entryInfoList(QDir::Files)) {
        bool read = false;
        // Called separately from icon() to learn whether the header could be read, which the icon
        // alone does not tell.
        FileIconProvider::headerThumbnail(info, &read);
        const QIcon icon = provider.icon(info);
        // A null icon is allowed only for a header that was read and has no thumbnail. If the
        // header was not read, the toolkit's icon must be there.
        EXPECT_FALSE(icon.isNull() && !read) << info.fileName().toStdString();
        thumbnails += read ? 1 : 0;
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // Linux reports ru_maxrss in kilobytes, so 200 * 1024 stands for 200 MB, well below the 1 GB
    // stated by the manipulated headers.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, zoktest::residentAllowanceKiB(200 * 1024)) << "kilobytes";
    // At least one file must have been refused, else the damage would not have reached any header
    // and the loop would have tested nothing.
    EXPECT_LT(thumbnails, made);

    // The explorer lists the folder and draws the icons.
    FileExplorer explorer;
    explorer.resize(400, 600);
    ASSERT_TRUE(widgettest::showActive(&explorer));
    waitListed(explorer, path(QStringLiteral("damaged")));
    QTest::qWait(0);
    // Rendering the panel into a pixmap makes the view paint its visible rows, including their
    // icons. The picture itself is not checked; the test only has to get through it.
    explorer.grab();
}
