// The project tab with real designers (a 3D designer needs an X display and OpenGL), the real command
// manager and history, message boxes and menus answered by the test, and QTest clicks on the real tab bar.

#include "core/x/tests/gl/glsupport.h"

#include "support/commandtestsupport.h"
#include "support/fixtures.h"

#include "command/cmd/rename.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/figuretestutil.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/designer/designerexport.h"
#include "core/x/designer/designerprice.h"
#include "core/x/designer/designersheet.h"
#include "core/x/designer/lineedit.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/sheet/designersheettool.h"
#include "system/settings/types/typeint.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using cmdtest::sameSnapshot;
using cmdtest::snapshot;
using cmdtest::waitDrained;

// Settings key shared by the fixture and the tests. SetUp turns it on; a test turns it off when a
// close request has to go through without a question box.
const QString closeConfirmation = QStringLiteral("Confirmation messages showing/Designer close");

// The name is set before the scheme reaches a project or a designer, so a designer built on it
// starts out with that name.
std::shared_ptr<ElectricScheme> namedScheme(const QString& name)
{
    auto scheme = std::make_shared<ElectricScheme>();
    scheme->setElectricSchemeName(name);
    return scheme;
}

/// A switchboard project with the 3D view shown and the schemes named.
std::shared_ptr<SwitchboardProject> projectWithSchemes(const QStringList& names)
{
    auto project = std::make_shared<SwitchboardProject>(true);
    for (const QString& name : names)
        project->addElectricScheme(namedScheme(name));
    return project;
}

/// Closes, with the given key, every visible rename editor of the tab while it exists, after typing
/// the text; records whether one was seen.
class RenameTyper
{
public:
    // Polling starts here, so the object has to exist before the double click that opens the
    // editor. The timer fires whenever events are processed, whether that happens inside the click
    // or in a later waitDrained.
    RenameTyper(QWidget* tab, QString text) : tab(tab), text(std::move(text))
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
    }
    // Read when an editor is answered, not at construction, so a test can still set it after
    // creating the typer.
    Qt::Key key = Qt::Key_Escape;
    // Counts editors, not ticks: an editor that stays open over several polls adds one.
    int seen = 0;

private:
    void poll()
    {
        // The tab may be destroyed while the timer is still running; the QPointer is null by then.
        if (!tab)
            return;
        // Only direct children of the tab are searched, so a LineEdit nested deeper, for example
        // inside a designer, is not typed into.
        for (LineEdit* editor : tab->findChildren<LineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!editor->isVisible() || answered == editor)
                continue;
            // Recorded before the first key is sent, so a tick that arrives while the keys are
            // processed, or before the editor has gone, does not type the text a second time.
            answered = editor;
            ++seen;
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, key);
            // Leaves the loop at once because the key may have destroyed editors whose raw
            // pointers are still in the list. Another open editor is picked up on the next tick.
            return;
        }
    }

    QPointer<QWidget> tab;
    QString text;
    // A QPointer rather than a raw pointer: it turns null when the editor dies, so a later editor
    // allocated at the same address is not taken for the answered one.
    QPointer<LineEdit> answered;
    // Declared last and so destroyed first, which ends the polling before the members that poll()
    // reads are gone.
    QTimer timer;
};

// Fixture that joins a real command manager, its history, one project and the tab showing it. A
// test builds a project, passes it to OPEN_OR_SKIP, acts on the tab, and calls waitDrained before
// it looks at the effect of a command. Tests that loop over cases call closeTab first, so each
// case gets a new tab on a new project, while the manager and the history manager stay the same.
class ProjectTab : public ::testing::Test
{
public:
    void SetUp() override
    {
        compositiontest::silenceKernel();
        settings.set(QStringLiteral("General/Enable animations"), false);
        settings.set(closeConfirmation, true);
        settings.set(QStringLiteral("General/History length"), QVariant::fromValue(TypeInt(100, 0, 100, 1)));
        // A skip in SetUp keeps the test body from running, but GoogleTest still calls TearDown,
        // so closeTab has to cope with a tab that was not created.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        // The link goes both ways: the history was constructed with the manager, and the manager
        // learns of the history here. Without this call the histories that the tests undo from
        // would have no commands reported by the manager.
        manager.setHistoryManager(&history);
    }

    // The tab goes first and the queue is drained afterwards, so the manager is idle before the
    // fixture's members are destroyed.
    void TearDown() override
    {
        closeTab();
        waitDrained(manager);
    }

    /// Builds and shows the tab of the project; false when no 3D view can be made here.
    bool open(const ProjectPtr& opened)
    {
        // Stored before anything else because projectHistory() looks the history up by this
        // pointer.
        project = opened;
        history.createProjectHistory(project);
        try {
            // When the constructor throws, the assignment does not happen and tab stays empty
            // after a closeTab. Only the Open CASCADE failure becomes a skip reason; another
            // exception passes through and fails the test.
            tab = std::make_unique<ProjectGUI>(nullptr, project, &manager);
        } catch (const Standard_Failure& e) {
            reason = QString::fromLatin1(e.GetMessageString());
            return false;
        }
        // A fixed size makes the tab bar geometry usable: the rename and menu tests aim at points
        // to the right of the last tab.
        tab->resize(900, 600);
        tab->show();
        // On a timeout the tab stays set although open() returns false; TearDown closes it.
        if (!QTest::qWaitForWindowExposed(tab.get(), gltest::exposeTimeoutMs)) {
            reason = QStringLiteral("The window was never exposed");
            return false;
        }
        return true;
    }

    // Can be called repeatedly, and does nothing without a tab. The designers are deactivated
    // while they still exist, then the tab is destroyed. The project and its history are left
    // alone, so projectHistory() still works afterwards.
    void closeTab()
    {
        if (!tab)
            return;
        tab->deactivateAllDesigners();
        tab.reset();
    }

    // Follows the order of the designer list, not of the tabs, so a hidden 3D designer is
    // included.
    QList<int> types() const
    {
        QList<int> list;
        for (Designer* designer : tab->getDesigners())
            list << designer->getDesignerType();
        return list;
    }

    // Gives -1 for a designer without a tab, such as a hidden 3D view or a removed designer. List
    // positions and tab indexes can differ, so tests convert with this instead of reusing a list
    // index.
    int tabOf(Designer* designer) const { return tab->getTabWidget()->indexOf(designer); }

    /// The close button of the designer's tab, on whichever side the style puts it; null when none.
    QAbstractButton* closeButton(Designer* designer) const
    {
        // For a designer without a tab the index is -1, for which QTabBar returns no button, so
        // the result is null in that case too.
        QTabBar* bar = tab->getTabWidget()->tabBar();
        for (QTabBar::ButtonPosition side : {QTabBar::LeftSide, QTabBar::RightSide})
            if (auto* button = qobject_cast<QAbstractButton*>(bar->tabButton(tabOf(designer), side)))
                return button;
        return nullptr;
    }

    CommandsHistory* projectHistory() { return history.getProjectHistory(project); }

    // Waits until the manager has finished, so a caller can compare states right after the call. A
    // failed ASSERT inside this helper returns from the helper only; the test itself continues and
    // is marked as failed.
    void undo()
    {
        projectHistory()->undo();
        ASSERT_TRUE(waitDrained(manager));
    }
    void redo()
    {
        projectHistory()->redo();
        ASSERT_TRUE(waitDrained(manager));
    }

    // The declaration order matters because members are destroyed in reverse: the tab goes first,
    // then the project and the history, and the manager that both the tab and the history point to
    // outlives them.
    viewtest::SettingsScope settings;
    CommandManager manager;
    HistoryManager history{&manager};
    ProjectPtr project;
    // Set only when open() returns false, and read only by OPEN_OR_SKIP in that case.
    QString reason;
    std::unique_ptr<ProjectGUI> tab;
};

// A macro and not a function because GTEST_SKIP returns from the function it stands in, which has
// to be the test body. Inside a loop over cases it therefore ends the whole test, not just the
// current case.
#define OPEN_OR_SKIP(p)                                                                                                \
    do {                                                                                                               \
        if (!open(p))                                                                                                  \
            GTEST_SKIP() << reason.toStdString();                                                                      \
    } while (0)

// ---------------------------------------------------------------------------------------- building

TEST_F(ProjectTab, ANewSwitchboardProjectShows3DAndOneNewScheme)
{
    // The project goes in without a scheme, so the scheme counted after opening was put into the
    // project itself by building the tab, not just shown in a designer.
    auto opened = std::make_shared<SwitchboardProject>(true);
    ASSERT_TRUE(opened->getElectricSchemes()->isEmpty());
    OPEN_OR_SKIP(opened);

    EXPECT_EQ(opened->getElectricSchemes()->size(), 1);
    EXPECT_EQ(types(), (QList<int>{Designer::DESIGNER_3D, Designer::DESIGNER_ELECTRIC}));
    EXPECT_EQ(tab->getTabWidget()->count(), 2);
    // getCurrentTab() answers with the type of the current designer, not with a tab index.
    EXPECT_EQ(tab->getCurrentTab(), int(Designer::DESIGNER_3D));
    EXPECT_EQ(tab->getCurrentDesigner(), tab->getDesigner(0));
    // Two designers occupy positions 0 and 1; a position past the end gives null.
    EXPECT_EQ(tab->getDesigner(2), nullptr);
    EXPECT_EQ(tab->getLastAddedDesigner(), nullptr) << "the constructor records no added designer";
    EXPECT_TRUE(manager.isActive(tab->getDesigner(0)));
    EXPECT_TRUE(ProjectGUI::getProjectGuiList().contains(tab.get()));
    EXPECT_EQ(tab->getTabWidget()->tabPosition(), QTabWidget::South);

    // Kept only for comparison with the list; it is not dereferenced after closeTab has destroyed
    // the object.
    ProjectGUI* gone = tab.get();
    closeTab();
    EXPECT_FALSE(ProjectGUI::getProjectGuiList().contains(gone));
}

TEST_F(ProjectTab, AHidden3DViewKeepsItsDesignerFirstWithoutATab)
{
    auto opened = projectWithSchemes({QStringLiteral("Main"), QStringLiteral("Aux")});
    // Has to be set before the tab is built, since the constructor decides then whether the 3D
    // designer gets a tab.
    opened->setModelview3dVisible(false);
    opened->addSheet(std::make_shared<Sheet>(opened.get(), 4));
    OPEN_OR_SKIP(opened);

    Designer* designer3D = tab->getDesigner(0);
    ASSERT_NE(designer3D, nullptr);
    EXPECT_EQ(designer3D->getDesignerType(), Designer::DESIGNER_3D);
    // Four designers but three tabs: the first scheme is at list position 1 and at tab index 0.
    // Code that mixes the two numberings would pick the wrong designer here.
    EXPECT_EQ(types(), (QList<int>{Designer::DESIGNER_3D, Designer::DESIGNER_ELECTRIC, Designer::DESIGNER_ELECTRIC,
                                   Designer::DESIGNER_SHEET}));
    EXPECT_EQ(tabOf(designer3D), -1);
    EXPECT_EQ(tab->getTabWidget()->count(), 3);
    EXPECT_FALSE(manager.isActive(designer3D)) << "a hidden 3D designer is not made active";
    auto* sheetDesigner = dynamic_cast<DesignerSheet*>(tab->getDesigner(3));
    ASSERT_NE(sheetDesigner, nullptr);
    // The sheet designer is linked to the 3D designer even though that one has no tab.
    EXPECT_EQ(sheetDesigner->getDesigner3D(), designer3D);

    QSignalSpy changes(tab.get(), &ProjectGUI::signalCurrentTabChange);
    tab->setDesigner3DVisible(true);
    // With three tabs present the new one gets index 3, while the designer keeps position 0 in the
    // designer list.
    EXPECT_EQ(tabOf(designer3D), 3) << "appended last";
    EXPECT_EQ(closeButton(designer3D), nullptr) << "placed again, still without a close button";
    EXPECT_EQ(closeButton(tab->getDesigner(1)), nullptr) << "the first scheme may not be closed";
    EXPECT_NE(closeButton(tab->getDesigner(2)), nullptr);
    EXPECT_NE(closeButton(tab->getDesigner(3)), nullptr);
    EXPECT_EQ(tab->getCurrentDesigner(), designer3D);
    EXPECT_TRUE(manager.isActive(designer3D));
    ASSERT_FALSE(changes.isEmpty());
    // The second argument of the signal is the designer that is now current; the first is the one
    // before it.
    EXPECT_EQ(changes.last().at(1).value<Designer*>(), designer3D);

    tab->setDesigner3DVisible(false);
    EXPECT_EQ(tabOf(designer3D), -1);
    EXPECT_EQ(tab->getDesigner(0), designer3D);
    EXPECT_TRUE(manager.isActive(designer3D)) << "hiding keeps it active";
}

// A free name is kept as it is; a taken one gets the first free suffix starting at _1. With
// Scheme, Scheme_1 and Scheme_2 present, a new Scheme becomes Scheme_3. The suffix goes after the
// whole name and an existing number is not counted up, so a second Scheme_1 becomes Scheme_1_1,
// not Scheme_2.
TEST_F(ProjectTab, APlacedDesignerGetsAUniqueNameFromItsOwn)
{
    struct Case
    {
        QString own;
        QStringList present;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("Scheme"),
         {QStringLiteral("Scheme"), QStringLiteral("Scheme_1"), QStringLiteral("Scheme_2")},
         QStringLiteral("Scheme_3")},
        {QStringLiteral("Scheme_1"), {QStringLiteral("Scheme_1")}, QStringLiteral("Scheme_1_1")},
        {QStringLiteral("Sheet"), {QStringLiteral("Sheet_1")}, QStringLiteral("Sheet")},
        {QStringLiteral("Sheet"), {QStringLiteral("Sheet"), QStringLiteral("Sheet_1")}, QStringLiteral("Sheet_2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own.toStdString() + " among " + c.present.join(QLatin1Char(',')).toStdString());
        closeTab();
        OPEN_OR_SKIP(projectWithSchemes(c.present));
        // Handed straight to addDesigner without a command, so the results can be read at once and
        // no waitDrained is needed.
        auto* added = new DesignerElectric(project, namedScheme(c.own), tab->getTabWidget());
        tab->addDesigner(added);
        EXPECT_EQ(added->getDesignerName(), c.expected);
        EXPECT_EQ(tab->getLastAddedDesigner(), added);
        EXPECT_EQ(tab->getDesigners().last(), added);
        EXPECT_EQ(tab->getCurrentDesigner(), added);
        EXPECT_EQ(tab->getTabWidget()->tabText(tabOf(added)), c.expected);
        EXPECT_TRUE(manager.isActive(added));
    }
}

// ---------------------------------------------------------------------------------- close requests

TEST_F(ProjectTab, CloseRequestsFollowTheDesignerTypeAndTheConfirmation)
{
    // The values index the targets array below, so both have to keep the same order.
    enum Target { Electric1, Electric2, SheetTab, TableTab, ValuationTab, Tab3D };
    struct Case
    {
        const char* name;
        Target target;
        bool confirmation;
        QMessageBox::StandardButton answer;
        QString boxTitle; // empty: no box
        bool removed;
        QString statement;
        // Text expected in the log, checked only when the log could be captured.
        QString logged;
    };
    // Also serves as the marker of a refused case: the test compares the statement with it to
    // choose between the missing close button and a real click.
    const QString refused = QStringLiteral("This designer cannot be removed");
    // The cases that close without a box use No as the prepared answer. If a box did appear, the
    // designer would stay and the case would fail twice, on the box and on the missing removal.
    const Case cases[] = {
        {"electric at 1", Electric1, true, QMessageBox::Yes, QString(), false, refused,
         QStringLiteral("designer generowany automatycznie - nie można go usunąć")},
        {"electric at 2, yes", Electric2, true, QMessageBox::Yes, QStringLiteral("Closing electric designer..."), true,
         QString(), QString()},
        {"electric at 2, no", Electric2, true, QMessageBox::No, QStringLiteral("Closing electric designer..."), false,
         QString(), QString()},
        {"sheet, off", SheetTab, false, QMessageBox::No, QString(), true, QString(), QString()},
        {"sheet, on, yes", SheetTab, true, QMessageBox::Yes, QStringLiteral("Closing sheet designer..."), true,
         QString(), QString()},
        {"table", TableTab, true, QMessageBox::No, QString(), true, QString(), QString()},
        {"valuation", ValuationTab, true, QMessageBox::No, QString(), true, QString(), QString()},
        {"3D", Tab3D, true, QMessageBox::Yes, QString(), false, refused,
         QStringLiteral("Brak obsługi usunięcia typu designera")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeTab();
        auto opened = projectWithSchemes({QStringLiteral("one"), QStringLiteral("two")});
        opened->addSheet(std::make_shared<Sheet>(opened.get(), 4));
        OPEN_OR_SKIP(opened);
        // The opened project already fills positions 0 to 3 with 3D, one, two and the sheet; the
        // table and the valuation are added after them, which makes six designers.
        Designer* table = tab->addExportDesigner();
        Designer* valuation = tab->addPriceDesigner();
        ASSERT_NE(table, nullptr);
        ASSERT_NE(valuation, nullptr);
        // Changed with the tab already open, so the cases hold only if the setting is read when
        // the close is requested.
        settings.set(closeConfirmation, c.confirmation);
        Designer* targets[] = {tab->getDesigner(1), tab->getDesigner(2), tab->getDesigner(3), table,
                               valuation,           tab->getDesigner(0)};
        Designer* target = targets[c.target];
        // Held as a shared pointer from before the request, so it can still be looked for in the
        // project after its designer was removed. It is null for a designer that has no scheme,
        // and the check below is then left out.
        const auto scheme = target->getElectricScheme();
        const int before = tab->getDesigners().size();

        // Created after the two adds, so only signals caused by the close request are counted.
        QSignalSpy toRemove(tab.get(), &ProjectGUI::signalDesignerToRemove);
        QSignalSpy statement(tab.get(), &ProjectGUI::signalStatement);
        figuretest::LogCapture log;
        // Has to exist before the click: the question box is modal, and the click does not return
        // until something answers it.
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(c.answer));
        // A tab that may not be closed shows no close button; the request can still come (from the
        // tab menu) and is refused.
        QAbstractButton* close = closeButton(target);
        if (c.statement == refused) {
            EXPECT_EQ(close, nullptr) << "a close button that only refuses";
            emit tab->getTabWidget()->tabCloseRequested(tabOf(target));
        } else {
            ASSERT_NE(close, nullptr);
            close->click();
        }
        ASSERT_TRUE(waitDrained(manager));

        if (c.boxTitle.isEmpty()) {
            EXPECT_TRUE(answerer.seen.isEmpty());
        } else {
            ASSERT_EQ(answerer.seen.size(), 1);
            EXPECT_EQ(answerer.seen[0].title, c.boxTitle);
            EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Do you want to close now?"));
            // With No as the default button, pressing Enter in the box does not close the
            // designer.
            EXPECT_EQ(answerer.seen[0].defaultButton, QMessageBox::No);
            EXPECT_EQ(answerer.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Question);
        }
        EXPECT_EQ(tab->hasDesigner(target), !c.removed);
        EXPECT_EQ(tabOf(target) >= 0, !c.removed);
        EXPECT_EQ(tab->getDesigners().size(), before - (c.removed ? 1 : 0));
        EXPECT_EQ(toRemove.size(), c.removed ? 1 : 0);
        if (c.removed) {
            // The removed designer object is still alive, held for undo; here its pointer is only
            // compared.
            EXPECT_EQ(tab->getLastRemovedDesigner(), target);
            EXPECT_FALSE(manager.isActive(target));
            EXPECT_TRUE(projectHistory()->isUndo());
        }
        if (scheme) {
            EXPECT_EQ(project->getElectricSchemes()->contains(scheme), !c.removed);
        }
        if (c.target == ValuationTab) {
            // The project holds a single valuation, the one added above, so an empty list means
            // that exactly this one was removed.
            EXPECT_EQ(project->getValuations().isEmpty(), c.removed) << "the valuation goes with its designer";
        }
        if (c.statement.isEmpty()) {
            EXPECT_TRUE(statement.isEmpty());
        } else {
            ASSERT_EQ(statement.size(), 1);
            EXPECT_EQ(statement[0][0].toString(), c.statement);
        }
        if (!c.logged.isEmpty() && log.available()) {
            EXPECT_FALSE(log.messages().filter(c.logged).isEmpty());
        }
        EXPECT_EQ(tab->getCurrentDesigner(), dynamic_cast<Designer*>(tab->getTabWidget()->currentWidget()));
    }
}

// ------------------------------------------------------------------------------------- undo and redo

TEST_F(ProjectTab, DesignerCommandsGiveTheProjectBytesBackOnUndoAndRedo)
{
    struct Case
    {
        const char* name;
        // Gets the fixture by reference. This compiles because the members of ProjectTab are
        // public; a test class derived from it could not reach protected members through a
        // reference to the base.
        std::function<void(ProjectTab&)> run;
    };
    const Case cases[] = {{"add sheet", [](ProjectTab& t) { ASSERT_NE(t.tab->addSheetDesigner(nullptr), nullptr); }},
                          {"add valuation", [](ProjectTab& t) { ASSERT_NE(t.tab->addPriceDesigner(), nullptr); }},
                          {"remove second electric",
                           [](ProjectTab& t) {
                               // With the question box turned off, the emitted request removes the
                               // designer without waiting for an answer.
                               t.settings.set(closeConfirmation, false);
                               emit t.tab->getTabWidget()->tabCloseRequested(t.tabOf(t.tab->getDesigner(2)));
                           }},
                          {"rename", [](ProjectTab& t) {
                               Designer* d = t.tab->getDesigner(1);
                               t.manager.execute(std::make_shared<cmd::Rename>(d, d->getDesignerName(),
                                                                               QStringLiteral("Renamed"), t.tab.get()));
                           }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeTab();
        OPEN_OR_SKIP(projectWithSchemes({QStringLiteral("one"), QStringLiteral("two")}));
        // Both states are taken after opening, so changes made by building the tab do not count as
        // changes made by the command.
        const QList<Designer*> designersBefore = tab->getDesigners();
        const auto before = snapshot(*project);
        c.run(*this);
        ASSERT_TRUE(waitDrained(manager));
        const auto after = snapshot(*project);
        const QList<Designer*> designersAfter = tab->getDesigners();
        // Guards the comparisons below: a command that changed nothing would pass the undo check
        // without proving anything.
        EXPECT_NE(before, after);
        ASSERT_TRUE(projectHistory()->isUndo());
        undo();
        EXPECT_TRUE(sameSnapshot(before, snapshot(*project))) << "after undo";
        EXPECT_EQ(tab->getDesigners(), designersBefore) << "undo places the same designer objects";
        redo();
        EXPECT_TRUE(sameSnapshot(after, snapshot(*project))) << "after redo";
        // Compares pointers, so redo has to end with the same designer objects as the first run,
        // not with new ones of the same type.
        EXPECT_EQ(tab->getDesigners(), designersAfter);
        // The tab text is a copy of the designer name, so both have to agree after undo and redo.
        // Designers without a tab are skipped.
        for (Designer* designer : tab->getDesigners())
            if (tabOf(designer) >= 0) {
                EXPECT_EQ(tab->getTabWidget()->tabText(tabOf(designer)), designer->getDesignerName());
            }
    }
}

/// The undo of a new designer shows again the designer it was opened over, not the neighbour the tabs
/// would pick: that one's first show would refresh what it stores (an out-of-date table its rows).
TEST_F(ProjectTab, UndoingANewDesignerShowsTheOneItWasOpenedOver)
{
    // Lives through all cases and accepts each message box, because a table shown on a changed
    // project asks whether to refresh, and the unanswered box would block the test.
    zoktest::WidgetAnswerer answerer([](QWidget* widget) {
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            box->accept();
    });
    struct Case
    {
        const char* name;
        std::function<Designer*(ProjectGUI&)> add;
    };
    const Case cases[] = {{"table", [](ProjectGUI& t) -> Designer* { return t.addExportDesigner(); }},
                          {"valuation", [](ProjectGUI& t) -> Designer* { return t.addPriceDesigner(); }},
                          {"sheet", [](ProjectGUI& t) -> Designer* { return t.addSheetDesigner(nullptr); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeTab();
        OPEN_OR_SKIP(projectWithSchemes({QStringLiteral("one")}));
        // It ends up as the last tab, and the designer under test is appended right after it. When
        // that one is removed again, this table is the neighbour a plain tab widget would select.
        auto* older = dynamic_cast<DesignerExport*>(tab->addExportDesigner());
        ASSERT_TRUE(older);
        Designer* shown = tab->getDesigner(0);
        // Makes the 3D view current before the add, so it is the designer that the new one is
        // opened over.
        tab->setCurrentTab(shown);
        // The flag works as a probe: showing the table would refresh its rows and clear it, so
        // finding it still set at the end means that the table was not shown in between.
        older->getBaseExport()->setProjectAsChange(true); // shown next, it refreshes its rows
        ASSERT_TRUE(c.add(*tab));
        ASSERT_TRUE(waitDrained(manager));
        undo();
        EXPECT_EQ(tab->getCurrentDesigner(), shown);
        EXPECT_TRUE(older->getBaseExport()->projectIsChange()) << "the older table was shown by the undo";
    }
}

// ------------------------------------------------------------------------------ renaming and menus

TEST_F(ProjectTab, ADoubleClickOnAnEditableTabRenamesItThroughACommand)
{
    OPEN_OR_SKIP(projectWithSchemes({QStringLiteral("one"), QStringLiteral("two")}));
    ASSERT_TRUE(zoktest::activateWindow(tab.get()));
    QTabBar* bar = tab->getTabWidget()->tabBar();
    Designer* electric = tab->getDesigner(1);
    // 40 pixels right of the last tab, at tab height. The assertion below checks that no tab lies
    // there, since tabAt gives -1 for empty bar space.
    const QPoint beyond(bar->tabRect(bar->count() - 1).right() + 40, bar->tabRect(0).center().y());
    ASSERT_LT(bar->tabAt(beyond), 0) << "the bar must reach past its last tab";

    struct Case
    {
        const char* name;
        QPoint point;
        Qt::Key key;
        // Stands for two expectations: whether an editor opens, and whether one rename is
        // signalled.
        bool editor;
    };
    // Escape commits the typed text just as Return does: the third case ends with Escape, still
    // counts one rename, and leaves the first scheme named Main feed.
    const Case cases[] = {
        {"3D tab", bar->tabRect(tabOf(tab->getDesigner(0))).center(), Qt::Key_Escape, false},
        {"empty bar", beyond, Qt::Key_Escape, false},
        {"electric tab, Escape", bar->tabRect(tabOf(electric)).center(), Qt::Key_Escape, true},
        {"second electric tab, Return", bar->tabRect(tabOf(tab->getDesigner(2))).center(), Qt::Key_Return, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy renamed(tab.get(), &ProjectGUI::sigDesignerRename);
        RenameTyper typer(tab.get(), QStringLiteral("Main feed"));
        typer.key = c.key;
        QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, c.point);
        ASSERT_TRUE(waitDrained(manager));
        EXPECT_EQ(typer.seen, c.editor ? 1 : 0);
        EXPECT_EQ(renamed.size(), c.editor ? 1 : 0);
    }
    EXPECT_EQ(electric->getDesignerName(), QStringLiteral("Main feed"));
    // Both designers now carry the same name. Renaming does not make names unique, unlike placing
    // a designer with addDesigner.
    EXPECT_EQ(tab->getDesigner(2)->getDesignerName(), QStringLiteral("Main feed"));
    EXPECT_EQ(bar->tabText(tabOf(electric)), QStringLiteral("Main feed"));
    // The rename reaches the scheme in the project, not only the designer and its tab text.
    EXPECT_EQ(project->getElectricSchemes()->at(0)->getElectricShemeName(), QStringLiteral("Main feed"));
    EXPECT_TRUE(tab->findChildren<LineEdit*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
        << "the editor is destroyed";
    ASSERT_TRUE(projectHistory()->isUndo());
    // The two renames are separate history entries and come back in reverse order: the first undo
    // restores two and leaves the other tab as Main feed, the second restores one.
    undo();
    EXPECT_EQ(tab->getDesigner(2)->getDesignerName(), QStringLiteral("two"));
    EXPECT_EQ(electric->getDesignerName(), QStringLiteral("Main feed"));
    undo();
    EXPECT_EQ(electric->getDesignerName(), QStringLiteral("one"));
    EXPECT_EQ(bar->tabText(tabOf(electric)), QStringLiteral("one"));
}

TEST_F(ProjectTab, TheTabMenuOffersWhatTheListPositionAllows)
{
    OPEN_OR_SKIP(projectWithSchemes({QStringLiteral("one"), QStringLiteral("two")}));
    // Needed for the last part of the test, where the menu removes a designer and no question box
    // is answered.
    settings.set(closeConfirmation, false);
    struct Case
    {
        // Position in the designer list, turned into a tab index with tabOf before it is used on
        // the bar.
        int position;
        QStringList actions; // empty: no menu
    };
    const Case cases[] = {
        {0, {}},
        {1, {QStringLiteral("Designer rename")}},
        {2, {QStringLiteral("Designer rename"), QStringLiteral("Designer remove")}},
    };
    auto* bar = tab->getTabWidget()->getTabBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        QStringList shown;
        int menus = 0;
        // Collects the action texts and then closes the menu, all while the emit below is still
        // running; the counters are read right after it without a wait.
        zoktest::WidgetAnswerer answerer([&](QWidget* widget) {
            if (auto* menu = qobject_cast<QMenu*>(widget)) {
                ++menus;
                for (QAction* action : menu->actions())
                    shown << action->text();
                menu->close();
            }
        });
        QSignalSpy requests(bar, &PGTabBar::signalTabIndexContextMenuRequest);
        const int index = tabOf(tab->getDesigner(c.position));
        emit bar->customContextMenuRequested(bar->tabRect(index).center());
        // One request is signalled for the 3D tab too, although no menu follows. The bar only
        // reports the tab index, and the receiver decides whether there is anything to offer.
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests[0][0].toInt(), index);
        EXPECT_EQ(menus, c.actions.isEmpty() ? 0 : 1);
        EXPECT_EQ(shown, c.actions);
    }

    // A request beside every tab emits nothing; "Designer remove" closes the tab.
    QSignalSpy requests(bar, &PGTabBar::signalTabIndexContextMenuRequest);
    emit bar->customContextMenuRequested(QPoint(bar->tabRect(bar->count() - 1).right() + 40, bar->height() / 2));
    EXPECT_TRUE(requests.isEmpty());
    Designer* second = tab->getDesigner(2);
    {
        zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::triggerMenuAction(QStringLiteral("Designer remove")));
        emit bar->customContextMenuRequested(bar->tabRect(tabOf(second)).center());
    }
    ASSERT_TRUE(waitDrained(manager));
    EXPECT_FALSE(tab->hasDesigner(second));
}

// --------------------------------------------------------------------------------- declined adds

TEST_F(ProjectTab, AnAddDeclinedOnAPublishedProjectReturnsNullAndChangesNothing)
{
    struct Case
    {
        const char* name;
        std::function<Designer*(ProjectGUI&)> add;
    };
    const Case cases[] = {
        {"electric", [](ProjectGUI& t) -> Designer* { return t.addElectricDesigner(false); }},
        {"sheet", [](ProjectGUI& t) -> Designer* { return t.addSheetDesigner(nullptr); }},
        {"table", [](ProjectGUI& t) -> Designer* { return t.addExportDesigner(); }},
        {"valuation", [](ProjectGUI& t) -> Designer* { return t.addPriceDesigner(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeTab();
        auto opened = projectWithSchemes({QStringLiteral("one")});
        auto sheet = std::make_shared<Sheet>(opened.get(), 4);
        opened->addSheet(sheet);
        // One published sheet is enough for the whole project to count as published, which brings
        // up the question that this test answers with No.
        sheet->setPublished(true, QStringLiteral("https://example.invalid/sheet"));
        opened->addComposition(cmdtest::boxComposition(QStringLiteral("relay"), 10.0), false);
        // Gives the project a symbol, so the electric case has something to place if the add were
        // to go through.
        opened->getCompositions(true).first()->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
        OPEN_OR_SKIP(opened);
        const QList<Designer*> designers = tab->getDesigners();
        const int tabs = tab->getTabWidget()->count();
        // Counts all designer objects under the tab widget, including those without a tab. A
        // designer left over from the declined add would raise this number even though the list
        // and the tabs look unchanged.
        const int designerObjects = tab->getTabWidget()->findChildren<Designer*>().size();
        const auto before = snapshot(*project);

        figuretest::LogCapture log;
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
        Designer* added = c.add(*tab);
        ASSERT_TRUE(waitDrained(manager));

        EXPECT_EQ(added, nullptr);
        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_EQ(answerer.seen[0].title, QStringLiteral("Project is published"));
        if (log.available()) {
            EXPECT_FALSE(log.messages()
                             .filter(QStringLiteral("Błąd podczas wykonywania polecenia dodawania projektanta!!!"))
                             .isEmpty());
        }
        EXPECT_EQ(tab->getDesigners(), designers);
        EXPECT_EQ(tab->getTabWidget()->count(), tabs);
        EXPECT_TRUE(sheet->isPublished());
        EXPECT_TRUE(sameSnapshot(before, snapshot(*project)));
        // A declined command leaves nothing to undo.
        EXPECT_FALSE(projectHistory()->isUndo());
        EXPECT_EQ(tab->getTabWidget()->findChildren<Designer*>().size(), designerObjects)
            << "the designer built for the declined command is gone";
    }
}

TEST_F(ProjectTab, AnAddQueuedBehindARunningCommandPlacesItsDesignerWhenItRuns)
{
    struct Case
    {
        const char* name;
        std::function<Designer*(ProjectGUI&)> add;
        int type;
    };
    const Case cases[] = {
        {"table", [](ProjectGUI& t) -> Designer* { return t.addExportDesigner(); }, Designer::DESIGNER_TABLE},
        {"valuation", [](ProjectGUI& t) -> Designer* { return t.addPriceDesigner(); }, Designer::DESIGNER_PRICE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeTab();
        OPEN_OR_SKIP(projectWithSchemes({QStringLiteral("one")}));
        const int before = tab->getDesigners().size();
        // A command of the designer tabs' group holds the queue on its own thread.
        auto ledger = std::make_shared<cmdtest::Ledger>();
        // Runs on its own thread, so this thread stays free to request the add while the command
        // is held at its gate.
        auto running = cmdtest::stub(ledger, 1, tab->getDesigner(0), cmd::EXEC_OWN_THREAD, 0x08);
        running->bits = 0; // it only holds the queue; the project stays as opened
        running->gate = std::make_shared<cmdtest::Gate>();
        // A new table asks to refresh itself when it is first shown on a changed project.
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
        manager.execute(running);
        // Waits until the command is really running; only then is the add the one waiting command
        // that is counted below.
        ZOK_TRY_VERIFY(running->gate->reached.load(), 30000);

        // Null here does not mean refused as it does for a declined add: the command is queued,
        // and the designer appears later. Callers have to handle null in both situations.
        EXPECT_EQ(c.add(*tab), nullptr) << "nothing is placed while the add waits";
        EXPECT_EQ(manager.waitingCount(), 1);
        // Must come before waitDrained, because the queue cannot empty while the held command
        // blocks it.
        running->gate->open();
        ASSERT_TRUE(waitDrained(manager));

        ASSERT_EQ(tab->getDesigners().size(), before + 1) << "the queued add placed the designer it was built with";
        Designer* placed = tab->getDesigners().last();
        EXPECT_EQ(placed->getDesignerType(), c.type);
        EXPECT_GE(tabOf(placed), 0);
    }
}

// ------------------------------------------------------------------------------------ electric adds

TEST_F(ProjectTab, ANewElectricDesignerShowsTheProjectsSymbols)
{
    // Two compositions carry a symbol with two terminals and the third has none. The new scheme
    // therefore gets 2 elements and 2 x 2 = 4 nodes, and the composition named plain adds nothing.
    auto opened = projectWithSchemes({QStringLiteral("one")});
    for (const char* name : {"relay", "terminal"}) {
        auto composition = cmdtest::boxComposition(QString::fromLatin1(name), 10.0);
        composition->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
        opened->addComposition(composition, false);
    }
    opened->addComposition(cmdtest::boxComposition(QStringLiteral("plain"), 10.0), false);
    OPEN_OR_SKIP(opened);

    struct Case
    {
        bool onlySelected;
        int visibleElements;
    };
    // Both cases run on the same tab, so the second adds a further scheme with its own elements.
    // Asking for selected ones only still creates both elements; it changes how many are visible,
    // from 2 to 0.
    for (const Case& c : {Case{false, 2}, Case{true, 0}}) {
        SCOPED_TRACE(c.onlySelected);
        QSignalSpy added(tab.get(), &ProjectGUI::sigAddElectricScheme);
        DesignerElectric* designer = tab->addElectricDesigner(c.onlySelected);
        ASSERT_TRUE(waitDrained(manager));
        ASSERT_NE(designer, nullptr);
        EXPECT_EQ(added.size(), 1);
        EXPECT_EQ(tab->getDesigners().last(), designer);
        EXPECT_EQ(tab->getCurrentDesigner(), designer);
        const auto scheme = designer->getElectricScheme();
        ASSERT_NE(scheme, nullptr);
        EXPECT_TRUE(project->getElectricSchemes()->contains(scheme));
        EXPECT_EQ(scheme->getElectricElements().size(), 2);
        EXPECT_EQ(scheme->getElectricNodes().size(), 4);
        int visible = 0;
        for (const auto& element : scheme->getElectricElements())
            visible += element->isVisible() ? 1 : 0;
        EXPECT_EQ(visible, c.visibleElements);
    }
}

// ---------------------------------------------------------------------------- sheet tools and pages

TEST_F(ProjectTab, ASheetToolLivesAsLongAsItsDesignerObject)
{
    OPEN_OR_SKIP(projectWithSchemes({QStringLiteral("one")}));
    settings.set(closeConfirmation, false);
    DesignerSheet* sheetDesigner = tab->addSheetDesigner(nullptr);
    ASSERT_NE(sheetDesigner, nullptr);
    // Observes the tool without owning it and turns null when the tool is destroyed, which is how
    // its lifetime is checked below.
    QPointer<DesignerSheetTool> tool = tab->getDesignerSheetTool(sheetDesigner);
    ASSERT_FALSE(tool.isNull());
    // Later counts are compared with this value, so the test does not depend on how many tools
    // exist in total.
    const int tools = tab->designerSheetToolCount();

    // Removal keeps the designer for undo, and so its tool; undo places the same one again.
    emit tab->getTabWidget()->tabCloseRequested(tabOf(sheetDesigner));
    ASSERT_TRUE(waitDrained(manager));
    ASSERT_FALSE(tab->hasDesigner(sheetDesigner));
    // The tool is found by the designer pointer even while the designer is in neither the list nor
    // the tabs.
    EXPECT_EQ(tab->getDesignerSheetTool(sheetDesigner), tool.data());
    undo();
    EXPECT_TRUE(tab->hasDesigner(sheetDesigner));
    EXPECT_EQ(tab->getDesignerSheetTool(sheetDesigner), tool.data());
    EXPECT_EQ(tab->designerSheetToolCount(), tools);

    // Destroying the object directly has to clear the tab's records of it: the list, the tool and
    // the last added designer. From here on the pointer serves only as a value to look up and is
    // not dereferenced.
    delete sheetDesigner;
    EXPECT_TRUE(tool.isNull()) << "the tool goes with its designer";
    EXPECT_EQ(tab->designerSheetToolCount(), tools - 1);
    EXPECT_FALSE(tab->hasDesigner(sheetDesigner));
    // This sheet designer was the last one added, so the record has to become null instead of
    // pointing at a destroyed object.
    EXPECT_EQ(tab->getLastAddedDesigner(), nullptr);
}

TEST_F(ProjectTab, NextAndPreviousTabsWrapAround)
{
    OPEN_OR_SKIP(projectWithSchemes({QStringLiteral("one"), QStringLiteral("two")}));
    QTabWidget* tabs = tab->getTabWidget();
    QSignalSpy changes(tab.get(), &ProjectGUI::signalCurrentTabChange);
    // With three tabs this selects index 2. The next tab is then 0, and going back from 0 leads to
    // 2 again.
    tabs->setCurrentIndex(tabs->count() - 1);
    Designer* last = tab->getCurrentDesigner();
    tab->showNextTab();
    EXPECT_EQ(tabs->currentIndex(), 0);
    ASSERT_FALSE(changes.isEmpty());
    // Only the last emission is examined, since selecting the final tab may have emitted the
    // signal as well. The first argument is the designer that was left, the second the one that
    // was entered.
    EXPECT_EQ(changes.last().at(0).value<Designer*>(), last);
    EXPECT_EQ(changes.last().at(1).value<Designer*>(), tab->getDesigner(0));
    tab->showPrevTab();
    EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1);
    tab->setCurrentTab(1);
    EXPECT_EQ(tab->getCurrentDesigner(), tab->getDesigner(1));
    // The index 1 went in, but the type of the designer comes back: here that is the electric type
    // of the first scheme.
    EXPECT_EQ(tab->getCurrentTab(), int(Designer::DESIGNER_ELECTRIC));
}

// -------------------------------------------------------------------------------------- robustness

TEST_F(ProjectTab, ClosingTheTabWhileAThreadedCommandRunsLeavesNothingBehind)
{
    OPEN_OR_SKIP(projectWithSchemes({QStringLiteral("one"), QStringLiteral("two")}));
    auto ledger = std::make_shared<cmdtest::Ledger>();
    // The command belongs to the second electric designer, which is destroyed together with the
    // tab while the command is still running.
    auto command = cmdtest::stub(ledger, 1, tab->getDesigner(2), cmd::EXEC_OWN_THREAD);
    command->gate = std::make_shared<cmdtest::Gate>();
    command->viaSynchronize = true;
    manager.execute(command);
    // Without this wait the tab could be closed before the command has started, and the overlap
    // under test would not take place.
    ZOK_TRY_VERIFY(command->gate->reached.load(), 30000);

    // Has to return although the command is still held at its gate; if closing waited for the
    // command, the test would hang, because the gate is opened only on the next line.
    closeTab();
    command->gate->open();
    ASSERT_TRUE(waitDrained(manager));
    // The status is a set of bits, so the finished flag is tested with a mask and others may be
    // set beside it.
    EXPECT_TRUE(command->getStatus() & cmd::STATUS_FINISHED);
    EXPECT_FALSE(projectHistory()->isUndo()) << "the command of a closed designer is not recorded";
    EXPECT_TRUE(manager.queueEmpty());
}

} // namespace
