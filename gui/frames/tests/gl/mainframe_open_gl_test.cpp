// Creating and opening switchboard projects in a real main window: their tabs hold a 3D designer.

#include "mainframeopensupport.h"
#include "mainframeprojectsupport.h"

#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/projects/valuation.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/damagedprojectsupport.h"
#include "core/x/designer/designer3d.h"
#include "core/x/xcore/designer3dview.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/projectgui.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <AIS_InteractiveContext.hxx>
#include <AIS_ListOfInteractive.hxx>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

namespace {

const QString workWith3d = QStringLiteral("Project/Work with 3D view");

/// The types of the designers that have a tab in the project tab, in tab order.
QList<int> shownDesignerTypes(ProjectGUI* tab)
{
    QList<int> types;
    for (int i = 0; i < tab->getTabWidget()->count(); ++i)
        if (auto* designer = qobject_cast<Designer*>(tab->getTabWidget()->widget(i)))
            types << designer->getDesignerType();
    return types;
}

class MainFrameOpenGl : public ::testing::Test
{
protected:
    MainFrameOpenGl()
        : answerer([this](QMessageBox* box) {
              if (answerWith)
                  answerWith(box);
              else
                  zoktest::ModalAnswerer::clickButton(answer)(box);
          }),
          recorder(window.get())
    {
        settings.set(QStringLiteral("LAST OPENED PROJECTS"), QStringList());
    }

    void TearDown() override { ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000); }

    QTabWidget* tabs() const { return window.mainTabs(); }

    /// A big switchboard project file, opened with the 3D view on (see bigProjectFile).
    QString big3dProjectFile(const QString& name);

    /// A project closed while its tab was out of sight, and that tab.
    struct Dropped
    {
        QPointer<ProjectGUI> tab;
        std::weak_ptr<Project> project;
        bool closed = false;
    };

    /// Closes the project of a tab that has not shown yet.
    void closeUnshown(ProjectGUI* tab, Dropped& dropped)
    {
        dropped.tab = tab;
        dropped.project = tab->getProject();
        window.manager.close(tab->getProject());
        dropped.closed = true;
    }

    /// A project closed before its tab showed goes with the tab, and nothing of it stays in the window.
    void expectDroppedWithItsTab(const Dropped& dropped)
    {
        ASSERT_TRUE(dropped.closed);
        ZOK_TRY_VERIFY(!dropped.tab, 30000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(recorder.ready.isEmpty());
        EXPECT_TRUE(window.manager.getAllProjects().isEmpty());
        for (int i = 0; i < tabs()->count(); ++i)
            EXPECT_FALSE(qobject_cast<ProjectGUI*>(tabs()->widget(i)));
        recorder.readed.clear();
        EXPECT_TRUE(dropped.project.expired()) << "nothing keeps the dropped project";
    }

    zoktest::SettingsScope settings;
    projecttest::ProjectWindow window;
    opentest::Files files;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    /// When set, answers the boxes in place of answer.
    zoktest::ModalAnswerer::Answer answerWith;
    zoktest::ModalAnswerer answerer;
    opentest::OpenRecorder recorder;
};

/// Clicks the box's button of that text.
zoktest::ModalAnswerer::Answer clickButtonText(const QString& text)
{
    return [text](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
        box->done(-1);
    };
}

TEST_F(MainFrameOpenGl, NewSwitchboardProjectHasA3DAndAnElectricDesignerUnlessThe3DViewIsOff)
{
    struct Case
    {
        bool view3d;
        QList<int> shown;
    };
    for (const Case& c : {Case{true, {Designer::DESIGNER_3D, Designer::DESIGNER_ELECTRIC}},
                          Case{false, {Designer::DESIGNER_ELECTRIC}}}) {
        SCOPED_TRACE(c.view3d);
        settings.set(workWith3d, c.view3d);
        const int before = window.manager.getAllProjects().size();
        window->newSwitchboardProject();
        window->newSwitchboardProject();

        const QList<ProjectPtr> projects = window.manager.getAllProjects().mid(before);
        ASSERT_EQ(projects.size(), 2);
        for (const ProjectPtr& project : projects) {
            EXPECT_EQ(project->getProjectName(), QStringLiteral("New project"));
            auto* tab = qobject_cast<ProjectGUI*>(project->getGUI());
            ASSERT_TRUE(tab);
            EXPECT_GE(tabs()->indexOf(tab), 0);
            EXPECT_EQ(shownDesignerTypes(tab), c.shown);
            ASSERT_TRUE(tab->getDesigner(0));
            EXPECT_EQ(tab->getDesigner(0)->getDesignerType(), Designer::DESIGNER_3D)
                << "the 3D designer exists also while its tab is hidden";
            EXPECT_FALSE(project->isChangedAny());
        }
    }
}

TEST_F(MainFrameOpenGl, SavedSwitchboardProjectOpensFromTheCommandLineIntoItsTab)
{
    settings.set(workWith3d, true);
    const auto made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Panel"));
    const QString path = files.write(QStringLiteral("Panel.ykp"), ZOKFile::ProjectFile, opentest::body(made));
    ASSERT_FALSE(path.isEmpty());

    window->openProjects({path});
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);

    const ProjectPtr project = recorder.ready.first();
    ASSERT_EQ(recorder.readed, QList<ProjectPtr>{project});
    EXPECT_EQ(project->getProjectName(), QStringLiteral("Panel"));
    EXPECT_EQ(project->getFilePath(), path);
    EXPECT_EQ(window.manager.getCurrent(), project);
    auto* tab = qobject_cast<ProjectGUI*>(project->getGUI());
    ASSERT_TRUE(tab);
    EXPECT_EQ(tabs()->currentWidget(), tab);
    EXPECT_EQ(tabs()->tabText(tabs()->currentIndex()), project->getFileName());
    EXPECT_TRUE(shownDesignerTypes(tab).contains(Designer::DESIGNER_3D));
    EXPECT_FALSE(project->isChangedAny()) << "opening is no change";
    EXPECT_TRUE(answerer.seen.isEmpty());
}

/// The valuation a user makes is saved with the project and its tab comes back when the file is opened.
TEST_F(MainFrameOpenGl, AValuationMadeInTheWindowIsSavedAndReopensAsItsTab)
{
    settings.set(workWith3d, true);
    window->newSwitchboardProject();
    const ProjectPtr made = window.manager.getCurrent();
    ASSERT_TRUE(made);
    window->slotProjectAddNewValuation();
    auto* tab = qobject_cast<ProjectGUI*>(made->getGUI());
    ASSERT_TRUE(tab);
    const QList<Designer*> valuations = tab->getDesignersType(Designer::DESIGNER_PRICE);
    ASSERT_EQ(valuations.size(), 1);
    EXPECT_TRUE(made->isChangedAny()) << "a new valuation is work to save";
    ASSERT_EQ(made->getValuations().size(), 1);
    const QString name = valuations.first()->getDesignerName();
    EXPECT_EQ(made->getValuations().first()->getName(), name);

    const QString path = files.path(QStringLiteral("Priced.ykp"));
    made->setFilePath(path);
    ASSERT_TRUE(window->saveProjectAndWaitForFinished(made));
    window->closeProject(true);
    ASSERT_TRUE(window.manager.getAllProjects().isEmpty());

    window->openProjects({path});
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);
    auto* reopened = qobject_cast<ProjectGUI*>(recorder.ready.first()->getGUI());
    ASSERT_TRUE(reopened);
    const QList<Designer*> back = reopened->getDesignersType(Designer::DESIGNER_PRICE);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.first()->getDesignerName(), name);
    EXPECT_TRUE(shownDesignerTypes(reopened).contains(Designer::DESIGNER_PRICE)) << "the Valuation tab is shown";
    EXPECT_FALSE(recorder.ready.first()->isChangedAny());
}

/// Saved and opened again in the window, a project names its sheet items as before (what the project tree
/// lists) and shows its designers of each kind in their stored order. The file keeps one list per kind
/// and no camera: the 3D view starts fitted, as at every opening.
TEST_F(MainFrameOpenGl, AReopenedProjectNamesItsSheetItemsAndOrdersItsDesignersAsSaved)
{
    settings.set(workWith3d, true);
    const auto made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Kept"));
    for (const char* title : {"Front", "Details"}) {
        auto sheet = std::make_shared<Sheet>(made.get(), 4);
        sheet->setSheetName(QString::fromLatin1(title));
        for (int i = 0; i < 3; ++i)
            sheet->addComponent(std::make_shared<TextSheet>(QStringLiteral("Text %1").arg(i), QFont(), QColor()));
        made->addSheet(sheet);
    }
    auto second = std::make_shared<ElectricScheme>();
    second->setElectricSchemeName(QStringLiteral("Control"));
    made->addElectricScheme(second);
    auto valuation = std::make_shared<Valuation>();
    valuation->setName(QStringLiteral("Offer"));
    made->addValuation(valuation);
    const QString path = files.write(QStringLiteral("Kept.ykp"), ZOKFile::ProjectFile, opentest::body(made));
    ASSERT_FALSE(path.isEmpty());

    auto shown = [](const ProjectPtr& project) {
        QStringList texts;
        auto* tab = qobject_cast<ProjectGUI*>(project->getGUI());
        for (Designer* designer : tab ? tab->getDesigners() : QList<Designer*>())
            texts << QStringLiteral("%1 %2").arg(designer->getDesignerType()).arg(designer->getDesignerName());
        for (const auto& sheet : *project->getSheets())
            for (const auto& component : *sheet->getComponents())
                texts << sheet->getSheetName() + QLatin1Char('/') + component->buildName();
        return texts;
    };
    window->openProjects({path});
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);
    const ProjectPtr first = recorder.ready.first();
    const QStringList before = shown(first);
    EXPECT_TRUE(before.contains(QStringLiteral("Details/Text_3"))) << before.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(window->saveProjectAndWaitForFinished(first));
    window->closeProject(true);
    ASSERT_TRUE(window.manager.getAllProjects().isEmpty());

    // Components made and dropped meanwhile leave the process's ids in another order.
    for (int i = 0; i < 5; ++i)
        TextSheet(QString(), QFont(), QColor());
    window->openProjects({path});
    ZOK_TRY_VERIFY(recorder.ready.size() == 2, 30000);
    EXPECT_EQ(shown(recorder.ready.last()), before);
}

TEST_F(MainFrameOpenGl, StoredMutableWidthIsBroughtBackOnlyBeyondTheToleranceAndRecordsNoUndo)
{
    // The box is 300 wide: its library width. The stored width differs by 0.03 (kept as stored) or by
    // 0.2 (the resize from the library width to the stored one runs before the tab shows), in a small
    // project and in one whose scene is filled in parts.
    struct Case
    {
        float stored;
        bool resized;
        bool big;
    };
    for (const Case& c : {Case{300.03f, false, false}, Case{300.2f, true, false}, Case{300.03f, false, true},
                          Case{300.2f, true, true}}) {
        SCOPED_TRACE(c.stored);
        SCOPED_TRACE(c.big);
        if (c.big)
            settings.set(workWith3d, true);
        auto made = std::static_pointer_cast<SwitchboardProject>(
            opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Resize")));
        auto box = compositiontest::ShapedComposition::withBox(gp_Pnt(0, 0, 0), 300.0, 100.0, 100.0);
        box->setMutable(true, false, false);
        ASSERT_FLOAT_EQ(box->getOriginalXdimension(), 300.0f);
        box->forceDimensions(c.stored, 100.0f, 100.0f);
        made->addComposition(box, false);
        for (int i = 0; c.big && i < Designer3D::SCENE_OBJECTS_UPFRONT + 40; ++i) {
            auto other = compositiontest::boxComposition(QStringLiteral("Box %1").arg(i), 10);
            other->translate(gp_Vec(400.0 + 20.0 * (i % 20), 20.0 * (i / 20), 0), false);
            made->addComposition(other, false);
        }
        const QString path = files.write(QStringLiteral("Resize%1%2.ykp").arg(int(c.resized)).arg(int(c.big)),
                                         ZOKFile::ProjectFile, opentest::body(made));
        ASSERT_FALSE(path.isEmpty());
        const int ready = recorder.ready.size();
        float widthWhenReady = -1.0f;
        QMetaObject::Connection seen = QObject::connect(window.get(), &MainFrame::signalProjectIsReady, window.get(),
                                                        [&widthWhenReady](ProjectPtr project) {
                                                            const auto compositions = project->getCompositions(true);
                                                            if (!compositions.isEmpty())
                                                                widthWhenReady = compositions.first()->getXdimension();
                                                        });

        window->openProjects({path});
        ZOK_TRY_VERIFY(recorder.ready.size() == ready + 1, 30000);
        QObject::disconnect(seen);

        const ProjectPtr project = recorder.ready.last();
        ASSERT_EQ(project->getCompositions(true).size(), c.big ? Designer3D::SCENE_OBJECTS_UPFRONT + 41 : 1);
        if (c.resized)
            EXPECT_FLOAT_EQ(widthWhenReady, 300.0f) << "the resize ran (the width is held to the library width)";
        else
            EXPECT_FLOAT_EQ(widthWhenReady, c.stored) << "within the tolerance nothing runs";
        CommandsHistory* history = window->getHistoryManager()->getProjectHistory(project);
        ASSERT_TRUE(history);
        EXPECT_EQ(history->getCommandsCount(), 0) << "opening records no undo step";
        EXPECT_FALSE(project->isChangedAny());
    }
}

TEST_F(MainFrameOpenGl, OpenedProjectShowsItsSheetInASheetTab)
{
    const auto made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Drawn"));
    auto sheet = std::make_shared<Sheet>(made.get(), 4);
    sheet->addComponent(std::make_shared<TextSheet>(QStringLiteral("Title"), QFont(), QColor(Qt::black)));
    made->addSheet(sheet);
    const QString path = files.write(QStringLiteral("Drawn.ykp"), ZOKFile::ProjectFile, opentest::body(made));
    ASSERT_FALSE(path.isEmpty());
    window->resize(1000, 800);
    window->show();

    window->openProjects({path});
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);

    auto* tab = qobject_cast<ProjectGUI*>(recorder.ready.first()->getGUI());
    ASSERT_TRUE(tab);
    const QList<Designer*> sheets = tab->getDesignersType(Designer::DESIGNER_SHEET);
    ASSERT_EQ(sheets.size(), 1);
    tab->setCurrentTab(sheets.first());
    ZOK_TRY_VERIFY(sheets.first()->isVisible(), 10000);
    QImage grabbed;
    // Not blank: the paper and its text give more than one colour once the sheet has been painted.
    ZOK_TRY_VERIFY(
        [&] {
            grabbed = sheets.first()->grab().toImage();
            if (grabbed.isNull())
                return false;
            const QRgb first = grabbed.pixel(0, 0);
            for (int y = 0; y < grabbed.height(); y += 3)
                for (int x = 0; x < grabbed.width(); x += 3)
                    if (grabbed.pixel(x, y) != first)
                        return true;
            return false;
        }(),
        10000);
}

TEST_F(MainFrameOpenGl, ClosingTheProjectDuringItsLoadsEndsCleanly)
{
    const auto made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Short lived"));
    const QString path = files.write(QStringLiteral("Short.ykp"), ZOKFile::ProjectFile, opentest::body(made));
    ASSERT_FALSE(path.isEmpty());
    int answers = 0;
    QObject::connect(window->getCompositionLoadingManager(),
                     &CompositionLoadingManager::signalfinishedProjectCompositionLoad, window.get(),
                     [&answers](QList<CompositionPtr>, ProjectPtr, bool) { ++answers; });
    // The project leaves the open list as soon as its read has ended, while its loads are on their way.
    std::weak_ptr<Project> watched;
    QObject::connect(window.get(), &MainFrame::projectReaded, window.get(), [this, &watched](ProjectPtr project) {
        if (project) {
            watched = project;
            window.manager.close(project);
        }
    });

    window->openProjects({path});
    ZOK_TRY_VERIFY(answers == 1, 30000);
    QCoreApplication::processEvents();

    EXPECT_TRUE(recorder.ready.isEmpty());
    EXPECT_EQ(recorder.readed.size(), 1);
    EXPECT_TRUE(window.manager.getAllProjects().isEmpty());
    for (int i = 0; i < tabs()->count(); ++i)
        EXPECT_FALSE(qobject_cast<ProjectGUI*>(tabs()->widget(i)));
    recorder.readed.clear();
    EXPECT_TRUE(watched.expired()) << "nothing keeps the dropped project";
}

/// A switchboard project file of more box compositions than a 3D designer shows upfront.
QString bigProjectFile(opentest::Files& files, const QString& name)
{
    const auto made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, name);
    for (int i = 0; i < Designer3D::SCENE_OBJECTS_UPFRONT + 40; ++i) {
        auto composition = compositiontest::boxComposition(QStringLiteral("Box %1").arg(i), 10);
        composition->translate(gp_Vec(20.0 * (i % 20), 20.0 * (i / 20), 0), false);
        made->addComposition(composition, false);
    }
    return files.write(name + QStringLiteral(".ykp"), ZOKFile::ProjectFile, opentest::body(made));
}

QString MainFrameOpenGl::big3dProjectFile(const QString& name)
{
    settings.set(workWith3d, true);
    return bigProjectFile(files, name);
}

/// The presentations a context shows.
int displayedCount(const Handle(AIS_InteractiveContext) & context)
{
    AIS_ListOfInteractive displayed;
    context->DisplayedObjects(displayed);
    return displayed.Extent();
}

/// The tab of the project that is filling its scene, or nullptr.
ProjectGUI* fillingTab()
{
    for (ProjectGUI* tab : ProjectGUI::getProjectGuiList())
        if (tab->isFillingScene())
            return tab;
    return nullptr;
}

TEST_F(MainFrameOpenGl, ABigProjectsTabShowsOnceItsWholeSceneIsFilledAndTheWindowAnswersMeanwhile)
{
    const QString path = big3dProjectFile(QStringLiteral("Big"));
    ASSERT_FALSE(path.isEmpty());
    // The window's answer to the loads returns with the scene still filling and the tab out of sight.
    QPointer<ProjectGUI> filling;
    QObject::connect(window->getCompositionLoadingManager(),
                     &CompositionLoadingManager::signalfinishedProjectCompositionLoad, window.get(),
                     [&](QList<CompositionPtr>, ProjectPtr, bool) {
                         filling = fillingTab();
                         if (filling) {
                             EXPECT_LT(tabs()->indexOf(filling), 0);
                             EXPECT_FALSE(filling->getProject()->getGUI());
                         }
                         EXPECT_TRUE(recorder.ready.isEmpty());
                     });

    window->openProjects({path});
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 60000);

    const ProjectPtr project = recorder.ready.first();
    auto* tab = qobject_cast<ProjectGUI*>(project->getGUI());
    ASSERT_TRUE(tab);
    EXPECT_EQ(filling.data(), tab);
    EXPECT_FALSE(tab->isFillingScene());
    EXPECT_GE(tabs()->indexOf(tab), 0);
    EXPECT_EQ(project->getCompositions(true).size(), Designer3D::SCENE_OBJECTS_UPFRONT + 40);
    EXPECT_EQ(displayedCount(project->getContext()), Designer3D::SCENE_OBJECTS_UPFRONT + 40);
    EXPECT_FALSE(project->isChangedAny()) << "opening is no change";
}

TEST_F(MainFrameOpenGl, ClosingABigProjectWhileItsSceneFillsTakesItsTabAlong)
{
    const QString path = big3dProjectFile(QStringLiteral("Closed"));
    ASSERT_FALSE(path.isEmpty());
    Dropped dropped;
    bool answered = false;
    // The project closes as soon as the window has answered its loads, while its scene fills.
    QObject::connect(window->getCompositionLoadingManager(),
                     &CompositionLoadingManager::signalfinishedProjectCompositionLoad, window.get(),
                     [&](QList<CompositionPtr>, ProjectPtr, bool) {
                         if (answered)
                             return; // the open afterwards goes its way
                         answered = true;
                         if (ProjectGUI* filling = fillingTab())
                             closeUnshown(filling, dropped);
                     });

    window->openProjects({path});
    ZOK_TRY_VERIFY(answered, 60000);
    // The tab may have gone already: the next part of its scene comes on a timer.
    expectDroppedWithItsTab(dropped);

    // The file is as it was: it opens whole afterwards.
    window->openProjects({path});
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 60000);
    EXPECT_EQ(displayedCount(recorder.ready.first()->getContext()), Designer3D::SCENE_OBJECTS_UPFRONT + 40);
}

/// A project file of `boxes` box compositions, two electric schemes, a sheet and a valuation.
QString projectWithDesignersFile(opentest::Files& files, const QString& name, int boxes)
{
    const auto made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, name);
    for (int i = 0; i < boxes; ++i) {
        auto composition = compositiontest::boxComposition(QStringLiteral("Box %1").arg(i), 10);
        composition->translate(gp_Vec(20.0 * (i % 20), 20.0 * (i / 20), 0), false);
        made->addComposition(composition, false);
    }
    for (const char* title : {"Power", "Control"}) {
        auto scheme = std::make_shared<ElectricScheme>();
        scheme->setElectricSchemeName(QString::fromLatin1(title));
        made->addElectricScheme(scheme);
    }
    auto sheet = std::make_shared<Sheet>(made.get(), 4);
    sheet->setSheetName(QStringLiteral("Front"));
    made->addSheet(sheet);
    auto valuation = std::make_shared<Valuation>();
    valuation->setName(QStringLiteral("Offer"));
    made->addValuation(valuation);
    return files.write(name + QStringLiteral(".ykp"), ZOKFile::ProjectFile, opentest::body(made));
}

/// The designers of a tab in list order, and which of them has a tab and which is current.
QStringList designersOf(ProjectGUI* tab)
{
    QStringList texts;
    for (Designer* designer : tab->getDesigners())
        texts << QStringLiteral("%1 %2 tab %3 current %4")
                     .arg(designer->getDesignerType())
                     .arg(designer->getDesignerName())
                     .arg(tab->getTabWidget()->indexOf(designer))
                     .arg(tab->getCurrentDesigner() == designer);
    return texts;
}

TEST_F(MainFrameOpenGl, ABigProjectsTabBuildsItsOtherDesignersAfterItsConstructionAsASmallOnesTabHasThem)
{
    settings.set(workWith3d, true);
    const QString smallPath = projectWithDesignersFile(files, QStringLiteral("Small"), 1);
    const QString bigPath =
        projectWithDesignersFile(files, QStringLiteral("Large"), Designer3D::SCENE_OBJECTS_UPFRONT + 40);
    ASSERT_FALSE(smallPath.isEmpty());
    ASSERT_FALSE(bigPath.isEmpty());
    window->openProjects({smallPath});
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 60000);
    const QStringList expected = designersOf(qobject_cast<ProjectGUI*>(recorder.ready.first()->getGUI()));
    ASSERT_EQ(expected.size(), 5) << expected.join(QLatin1Char('\n')).toStdString();

    // At the window's answer to the loads the big project's tab holds its 3D designer alone.
    QStringList atConstruction;
    QObject::connect(window->getCompositionLoadingManager(),
                     &CompositionLoadingManager::signalfinishedProjectCompositionLoad, window.get(),
                     [&](QList<CompositionPtr>, ProjectPtr, bool) {
                         if (ProjectGUI* filling = fillingTab()) {
                             EXPECT_TRUE(filling->hasPendingDesigners());
                             atConstruction = designersOf(filling);
                         }
                     });
    window->openProjects({bigPath});
    ZOK_TRY_VERIFY(recorder.ready.size() == 2, 60000);

    EXPECT_EQ(atConstruction, expected.mid(0, 1));
    auto* tab = qobject_cast<ProjectGUI*>(recorder.ready.last()->getGUI());
    ASSERT_TRUE(tab);
    EXPECT_FALSE(tab->hasPendingDesigners());
    EXPECT_EQ(designersOf(tab), expected);
    const QList<Designer*> sheets = tab->getDesignersType(Designer::DESIGNER_SHEET);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(displayedCount(recorder.ready.last()->getContext()), Designer3D::SCENE_OBJECTS_UPFRONT + 40);
    EXPECT_FALSE(recorder.ready.last()->isChangedAny()) << "opening is no change";
}

/// The whole draws of the view of a tab's 3D designer so far, or -1 without a view.
int wholeDrawsOf(ProjectGUI* tab)
{
    auto* designer = qobject_cast<Designer3D*>(tab->getDesigner(0));
    const Handle(V3d_View) view = designer ? designer->getView() : Handle(V3d_View)();
    const Handle(Designer3DView) drawn =
        view.IsNull() ? Handle(Designer3DView)() : Handle(Designer3DView)::DownCast(view->View());
    return drawn.IsNull() ? -1 : drawn->wholeDraws();
}

TEST_F(MainFrameOpenGl, AnOpenedProjectsViewIsFirstDrawnOnATurnAfterItsTabsConstructionSmallOrBig)
{
    // The 3D view's window and its first draw cost more than the rest of the tab's construction: the
    // turn that answers the loads makes the tab with its 3D designer alone and draws nothing (a big
    // scene has no view yet), a small scene whole all the same; the view and the other designers stand
    // when the project is ready.
    settings.set(workWith3d, true);
    for (int boxes : {1, Designer3D::SCENE_OBJECTS_UPFRONT + 40}) {
        SCOPED_TRACE(boxes);
        const bool small = boxes <= Designer3D::SCENE_OBJECTS_UPFRONT;
        const QString path = projectWithDesignersFile(files, QStringLiteral("View%1").arg(boxes), boxes);
        ASSERT_FALSE(path.isEmpty());
        bool answered = false;
        QMetaObject::Connection loads = QObject::connect(
            window->getCompositionLoadingManager(), &CompositionLoadingManager::signalfinishedProjectCompositionLoad,
            window.get(), [&](QList<CompositionPtr>, ProjectPtr project, bool) {
                ProjectGUI* filling = fillingTab();
                ASSERT_TRUE(filling);
                answered = true;
                EXPECT_EQ(wholeDrawsOf(filling), small ? 0 : -1) << "no draw in the construction";
                EXPECT_TRUE(filling->hasPendingDesigners());
                EXPECT_EQ(filling->getDesigners().size(), 1);
                EXPECT_EQ(displayedCount(project->getContext()), small ? boxes : 0);
            });
        const int ready = recorder.ready.size();
        window->openProjects({path});
        ZOK_TRY_VERIFY(recorder.ready.size() == ready + 1, 60000);
        QObject::disconnect(loads);
        EXPECT_TRUE(answered);

        const ProjectPtr project = recorder.ready.last();
        auto* tab = qobject_cast<ProjectGUI*>(project->getGUI());
        ASSERT_TRUE(tab);
        EXPECT_FALSE(tab->isFillingScene());
        EXPECT_FALSE(tab->hasPendingDesigners());
        EXPECT_EQ(tab->getDesigners().size(), 5);
        auto* designer = qobject_cast<Designer3D*>(tab->getDesigner(0));
        ASSERT_TRUE(designer);
        EXPECT_GT(wholeDrawsOf(tab), 0);
        EXPECT_EQ(project->getView(), designer->getView());
        EXPECT_FALSE(designer->isSettingUpView());
        EXPECT_EQ(displayedCount(project->getContext()), boxes);
    }
}

TEST_F(MainFrameOpenGl, ClosingABigProjectBeforeOrAfterItsTabsOtherDesignersCameTakesTheTabAlong)
{
    settings.set(workWith3d, true);
    const QString path =
        projectWithDesignersFile(files, QStringLiteral("Designers"), Designer3D::SCENE_OBJECTS_UPFRONT + 40);
    ASSERT_FALSE(path.isEmpty());
    // Closed at the window's answer to the loads, while the other designers wait; from a timer once the
    // first of them or all but the last stand (they come a turn each), the rest still waiting; or once they
    // all stand and the scene still fills.
    struct Case
    {
        const char* when;
        int standing; // the designers the tab holds at least when it is closed; 1 closes at the loads' answer
        bool othersWait;
    };
    for (const Case& c : {Case{"at the loads' answer", 1, true}, Case{"after the first other", 2, true},
                          Case{"before the last", 4, true}, Case{"once all stand", 5, false}}) {
        SCOPED_TRACE(c.when);
        const bool designersBuilt = c.standing > 1;
        Dropped dropped;
        bool answered = false;
        QMetaObject::Connection loads = QObject::connect(
            window->getCompositionLoadingManager(), &CompositionLoadingManager::signalfinishedProjectCompositionLoad,
            window.get(), [&](QList<CompositionPtr>, ProjectPtr, bool) {
                answered = true;
                ProjectGUI* filling = fillingTab();
                if (!designersBuilt && filling && !dropped.closed) {
                    EXPECT_TRUE(filling->hasPendingDesigners());
                    closeUnshown(filling, dropped);
                }
            });
        QTimer watch;
        watch.setTimerType(Qt::PreciseTimer);
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, window.get(), [&] {
            ProjectGUI* filling = fillingTab();
            if (designersBuilt && !dropped.closed && filling && filling->hasPendingDesigners() == c.othersWait &&
                filling->getDesigners().size() >= c.standing && tabs()->indexOf(filling) < 0)
                closeUnshown(filling, dropped);
        });
        watch.start();

        window->openProjects({path});
        ZOK_TRY_VERIFY(dropped.closed || !recorder.ready.isEmpty(), 60000);
        watch.stop();
        QObject::disconnect(loads);
        ASSERT_TRUE(answered);
        expectDroppedWithItsTab(dropped);
    }

    // The file is as it was: it opens whole afterwards, with every designer.
    window->openProjects({path});
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 60000);
    auto* tab = qobject_cast<ProjectGUI*>(recorder.ready.first()->getGUI());
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->getDesigners().size(), 5);
    EXPECT_EQ(displayedCount(recorder.ready.first()->getContext()), Designer3D::SCENE_OBJECTS_UPFRONT + 40);
}

TEST_F(MainFrameOpenGl, ClosingABigProjectOnceItsSceneIsWholeButItsTabNotYetShownTakesTheTabAlong)
{
    const QString path = big3dProjectFile(QStringLiteral("Filled"));
    ASSERT_FALSE(path.isEmpty());
    Dropped dropped;
    // A timer looks for a tab whose scene is whole while it is still out of sight; it comes before the
    // turn that shows the tab, which is started after it, at the end of the last part.
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, window.get(), [&] {
        for (ProjectGUI* tab : ProjectGUI::getProjectGuiList()) {
            if (!dropped.closed && !tab->isFillingScene() && tabs()->indexOf(tab) < 0 && !tab->getProject()->getGUI())
                closeUnshown(tab, dropped);
        }
    });
    watch.start();

    window->openProjects({path});
    ZOK_TRY_VERIFY(dropped.closed || !recorder.ready.isEmpty(), 60000);
    watch.stop();
    ASSERT_TRUE(dropped.closed) << "the tab showed on the turn of its last part";
    expectDroppedWithItsTab(dropped);
}

TEST_F(MainFrameOpenGl, MutatedSwitchboardBodiesGiveAMessageOrAWholeProject)
{
    const QByteArray whole =
        opentest::body(opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Mutated")));
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const QString path =
            files.write(QStringLiteral("seed%1.ykp").arg(seed), ZOKFile::ProjectFile, opentest::mutated(whole, seed));
        ASSERT_FALSE(path.isEmpty());
        const int boxes = answerer.seen.size();
        const int readed = recorder.readed.size();
        const int ready = recorder.ready.size();
        const int projects = window.manager.getAllProjects().size();
        answer = QMessageBox::Yes; // a newer-version question goes on; every other box only has Ok

        window->openProjects({path});
        // Over when the project stands in its tab, the read failed, or a box ended the open before any
        // project was read (a question answered Yes goes on to the loads).
        ZOK_TRY_VERIFY(recorder.ready.size() > ready || (recorder.readed.size() > readed && !recorder.readed.last()) ||
                           (answerer.seen.size() > boxes && recorder.readed.size() == readed &&
                            BaseFile::getFilesToReadInWorking().isEmpty()),
                       30000);

        if (recorder.ready.size() > ready) {
            EXPECT_EQ(window.manager.getAllProjects().size(), projects + 1);
        } else {
            EXPECT_EQ(window.manager.getAllProjects().size(), projects);
        }
        for (const ProjectPtr& project : window.manager.getAllProjects())
            EXPECT_GE(tabs()->indexOf(project->getGUI()), 0) << "nothing half-added";
    }
}

TEST_F(MainFrameOpenGl, DroppedDamagedCompositionFileAddsNothingToItsNewProject)
{
    const QString sound = files.write(QStringLiteral("part.ycf"), ZOKFile::CompositionFile, QByteArray(3000, 'c'));
    const QByteArray container = opentest::Files::read(sound);
    const QString path = files.writeRaw(QStringLiteral("cut.ycf"), container.left(container.size() / 2));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    opentest::deliverDrop(window.get(), &drop);

    ZOK_TRY_VERIFY(window.manager.getAllProjects().size() == 1, 30000);
    ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000);
    QCoreApplication::processEvents();
    const ProjectPtr project = window.manager.getAllProjects().first();
    EXPECT_GE(tabs()->indexOf(project->getGUI()), 0);
    EXPECT_TRUE(project->getCompositions(true).isEmpty()) << "nothing of the damaged file was added";
}

} // namespace

// A damaged project at the real window: one box names what was left out and why, the rest shows in the
// tab, the project counts as changed, and a save over the damaged file asks first; saved as another
// file, the damaged file keeps its bytes.
TEST_F(MainFrameOpenGl, ADamagedFileNamesWhatItLostShowsTheRestAndASaveOverItAsksFirst)
{
    using namespace damagedprojects;
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    settings.set(workWith3d, true);
    const auto made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Damaged"));
    for (const char* name : {"front", "rail", "back"})
        made->addComposition(coded(QString::fromLatin1(name)), false);
    // A model whose stored shape would run the kernel away, in a composition of its own.
    auto enclosure = coded(QStringLiteral("enclosure"));
    enclosure->addModel(modelHolding(setOf(doublingCompound(60))));
    made->addComposition(enclosure, false);
    QByteArray body = opentest::body(made);
    damage(body, membersOf(body).at(1), QStringLiteral("rail"), Damage::ParameterStringLength);
    const QString path = files.write(QStringLiteral("Damaged.ykp"), ZOKFile::ProjectFile, body);
    ASSERT_FALSE(path.isEmpty());
    const QByteArray original = opentest::Files::read(path);

    window->openProjects({path});
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);

    ASSERT_EQ(answerer.seen.size(), 1) << "one box for all of the damage";
    const zoktest::SeenMessageBox told = answerer.seen.first();
    EXPECT_EQ(told.title, QStringLiteral("Open project %1").arg(path));
    EXPECT_TRUE(told.text.startsWith(QStringLiteral("The file is damaged.\n"))) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(QStringLiteral("\nrail: "))) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(QStringLiteral("\nenclosure: "))) << told.text.toStdString();
    EXPECT_FALSE(told.text.contains(QStringLiteral("update"))) << told.text.toStdString();
    const ProjectPtr project = recorder.ready.first();
    QStringList names;
    for (const CompositionPtr& composition : project->getCompositions(false))
        names << composition->getCompositionName();
    EXPECT_EQ(names, (QStringList{"front", "back", "enclosure"}));
    auto* tab = qobject_cast<ProjectGUI*>(project->getGUI());
    ASSERT_TRUE(tab);
    EXPECT_GE(tabs()->indexOf(tab), 0);
    EXPECT_TRUE(project->isChangedAny()) << "the project differs from its damaged file";

    // Save asks; cancelled, nothing is written.
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(window->saveProject(project, false));
    ASSERT_EQ(answerer.seen.size(), 2);
    EXPECT_EQ(answerer.seen.last().title, QStringLiteral("Save project"));
    EXPECT_TRUE(answerer.seen.last().text.contains(path)) << answerer.seen.last().text.toStdString();
    EXPECT_EQ(opentest::Files::read(path), original);

    // Saved as another file from the question: the damaged file keeps its bytes.
    ASSERT_TRUE(QDir().mkpath(files.path(QStringLiteral("copy"))));
    const QString copy = files.path(QStringLiteral("copy/Damaged.ykp"));
    answerWith = clickButtonText(QStringLiteral("Save as..."));
    zoktest::FileDialogAnswerer dialog(copy);
    EXPECT_TRUE(window->saveProjectAndWaitForFinished(project));
    EXPECT_EQ(dialog.seen, 1);
    EXPECT_EQ(opentest::Files::read(path), original);
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(project->getFilePath(), copy);
    EXPECT_FALSE(project->isChangedAny());

    // The copy is no damaged file: a further save asks nothing.
    const int boxes = answerer.seen.size();
    EXPECT_TRUE(window->saveProjectAndWaitForFinished(project));
    EXPECT_EQ(answerer.seen.size(), boxes);
    EXPECT_EQ(opentest::Files::read(path), original);
}
