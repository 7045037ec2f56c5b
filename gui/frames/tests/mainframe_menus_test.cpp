// The main window's menus, shortcuts, tool bars and docks on a real window: access letters, stored
// user shortcuts (also values that are no key sequence, and texts that name two actions), the tool bars
// filled from the menus and their first-start rows, the tool-button style, what the BRUX edition
// hides, the menus' second places, menu enabling, menu buttons, scene modes and docks.

#include "mainframetestsupport.h"

#include "gui/frames/mainframe/mainframe.h"

#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/model/projects/complexproject.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/permanent/modelpermanent.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/librarymanager.h"
#include "support/commandtestsupport.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "testsupport/logrecords.h"
#include "testsupport/testenv.h"

#include <QDockWidget>
#include <QHash>
#include <QMenu>
#include <QRandomGenerator>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

// Both settings are changed by tests through setChoice() and put back by TearDown(). A test that
// alters another setting has to restore it as well, or the value stays for the tests that follow.
const QString toolbarsStyleKey = QStringLiteral("Window/Toolbars style");
const QString nameModeKey = QStringLiteral("Library/Display name of the composition according to");

// Tests plant shortcuts here before a window is built. The function-local static is made at the
// first call and not at program load, and later calls get the same object, so a sync() after a
// write covers all that was stored through it.
QSettings& store()
{
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KORVAN"),
                              QStringLiteral("ZOK2"));
    return settings;
}

/// Entries of a menu or a tool bar by object name: "|" for a separator, a sub-menu by its menu's name.
QStringList entryNames(const QList<QAction*>& entries)
{
    QStringList names;
    for (QAction* entry : entries) {
        // Separators are tested first, so they come out as "|" whatever object name they carry.
        // The result says nothing about visibility: a hidden entry is listed like a shown one.
        if (entry->isSeparator())
            names << QStringLiteral("|");
        else if (entry->menu())
            names << entry->menu()->objectName();
        else
            names << entry->objectName();
    }
    return names;
}

// The texts keep their ampersands, so a comparison checks which letter was chosen and not only the
// wording.
QStringList texts(const QList<QAction*>& entries)
{
    QStringList result;
    for (QAction* entry : entries)
        result << entry->text();
    return result;
}

/// Stores a choice setting's number the way the settings editor does.
void setChoice(const QString& key, int current)
{
    // The stored value is a whole SelectionList, so it is read, given a new current number and
    // written back as the same type. The number is passed on unchecked, because tests also hand in
    // values outside the list, such as -1 and 1000.
    SelectionList list = Settings::getInstance()->getValue(key).value<SelectionList>();
    list.setCurrent(current);
    Settings::getInstance()->setValue(key, QVariant::fromValue(list));
}

// Holds at most one window at a time. A test calls build() before using the lookup helpers, and
// may call destroy() and build() again to see how a new window reads changed settings.
class MainFrameMenus : public ::testing::Test
{
protected:
    // The window goes first, so none is alive while the stored shortcuts are removed and the
    // settings restored. Both shortcut groups are removed whole, whatever keys a test wrote into
    // them.
    void TearDown() override
    {
        destroy();
        store().remove(QStringLiteral("Shortcuts"));
        store().remove(QStringLiteral("Shortcuts_v2"));
        store().sync();
        Settings::getInstance()->restoreValue(toolbarsStyleKey);
        Settings::getInstance()->restoreValue(nameModeKey);
    }

    /// A real window without libraries, or over the fixture library (its symbol entry included).
    /// beforeConstruction runs once the fixture's folders are made, just before the constructor.
    MainFrame& build(bool loadLibraries = false, const std::function<void()>& beforeConstruction = {})
    {
        // An earlier window is dropped before the next fixture is made, so a test may call build()
        // repeatedly without two windows existing together.
        destroy();
        mainframetest::Options options;
        options.skipLibraries = !loadLibraries;
        // With this flag off, the main window is made by the explicit fixture->build() below and
        // not along with the fixture. That leaves the gap in which beforeConstruction runs.
        options.build = false;
        fixture = std::make_unique<mainframetest::Window>(options);
        if (beforeConstruction)
            beforeConstruction();
        window = fixture->build();
        return *window;
    }
    // Clears the borrowed pointer before its owner goes. After this the lookup helpers must not be
    // used until the next build(), because child() goes through the window pointer.
    void destroy()
    {
        window = nullptr;
        fixture.reset();
    }

    // The search is recursive and matches both type and object name. A missing object fails the
    // test with its name but does not end it, since a fatal assertion cannot stand in a function
    // that returns a value; the caller then gets null.
    template <typename T> T* child(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QMenu* menu(const char* name) const { return child<QMenu>(name); }
    QAction* action(const char* name) const { return child<QAction>(name); }
    QToolBar* toolBar(const char* name) const { return child<QToolBar>(name); }
    QDockWidget* dock(const char* name) const { return child<QDockWidget>(name); }

    // Owns the environment and the window built in it; resetting it ends both.
    std::unique_ptr<mainframetest::Window> fixture;
    // Borrowed from the fixture, and null while no window is built.
    MainFrame* window = nullptr;
};

// ---- access letters

TEST_F(MainFrameMenus, everyMenuTitleAndActionTextGetsTheFirstFreeLetterOfItsLevel)
{
    // Letters are given in menu order, and a taken one is passed. In the toolbox menu the first
    // entry takes S, the second h, the third o and the fourth w; for "Show toolbox" all four are
    // gone and the space is no letter, so it gets t.
    build();
    EXPECT_EQ(
        texts(menu("menuViewToolboxes")->actions()),
        (QStringList{"&Show files", "S&how libraries", "Sh&ow project tree", "Sho&w information", "Show &toolbox"}));
    QStringList barTitles;
    for (const char* name :
         {"menuFile", "menuEdit", "menuView", "menuOperations", "menuTools", "menuHelp", "menuProject", "menuLibrary"})
        barTitles << menu(name)->title();
    EXPECT_EQ(barTitles,
              (QStringList{"&File", "&Edit", "&View", "&Operations", "&Tools", "&Help", "&Project", "&Library"}));
    // Sub-menus take their letters first, then the actions of the same level.
    EXPECT_EQ(texts(menu("menuFile")->actions()).mid(0, 4),
              (QStringList{"N&ew project", "&New project...", "&Open", "&Last opened ..."}));
    // A text that already holds an ampersand keeps it.
    EXPECT_EQ(action("actionSheetPrintExport")->text(), QStringLiteral("Print && Export"));
}

TEST_F(MainFrameMenus, accessLetterCases)
{
    build();
    struct Case
    {
        // Printed when a check fails, as the cases share the same assertions.
        const char* what;
        QStringList menus;
        QStringList actions;
        QStringList expectedMenus;
        QStringList expectedActions;
    };
    // Each row is one level with its own set of used letters. In the second alphabet-free row "3D
    // view" takes D and "3 dots" still gets d, because the two differ in case. In the row "ab",
    // "ba", "ab" the third text finds both a and b used and stays as it was.
    const std::vector<Case> cases{
        {"a title holding & keeps it and its letter stays free",
         {"Fi&le", "File", "Find"},
         {},
         {"Fi&le", "&File", "F&ind"},
         {}},
        {"letters compare case-sensitively", {"save", "Save"}, {}, {"&save", "&Save"}, {}},
        {"characters that are no letter are passed",
         {"3D view", "3 dots", "-x"},
         {},
         {"3&D view", "3 &dots", "-&x"},
         {}},
        {"letters of any alphabet",
         {QStringLiteral("Żółw"), QStringLiteral("Żaba")},
         {},
         {QStringLiteral("&Żółw"), QStringLiteral("Ż&aba")},
         {}},
        {"no free letter leaves the text", {"ab", "ba", "ab", "12"}, {}, {"&ab", "&ba", "ab", "12"}, {}},
        {"menus take letters before the actions of their level",
         {"Alpha"},
         {"Apple", "Print && Export"},
         {"&Alpha"},
         {"A&pple", "Print && Export"}},
    };
    for (const Case& c : cases) {
        QList<QMenu*> menus;
        for (const QString& title : c.menus)
            menus << new QMenu(title, window);
        QList<QAction*> actions;
        for (const QString& text : c.actions)
            actions << new QAction(text, window);
        // The first list is served completely before the second. With the menu "Alpha" and the
        // action "Apple", A is gone when the action's turn comes, so it becomes "A&pple".
        window->setAltShortcuts(menus, actions);
        QStringList titles;
        for (QMenu* m : menus)
            titles << m->title();
        EXPECT_EQ(titles, c.expectedMenus) << c.what;
        EXPECT_EQ(texts(actions), c.expectedActions) << c.what;
        // The window is the parent of these objects and would keep them until its own end.
        // Deleting them here also takes them off the window's list of children.
        qDeleteAll(menus);
        qDeleteAll(actions);
    }

    // Each menu's entries start with fresh letters.
    auto* outer = new QMenu(QStringLiteral("Edit"), window);
    // This action is added before the sub-menu "Extra", yet the sub-menu gets E and the action has
    // to move on to d. The outer title also has E, but on another level, so that does not count
    // here.
    auto* inner = outer->addAction(QStringLiteral("Edit"));
    auto* nested = outer->addMenu(QStringLiteral("Extra"));
    auto* deep = nested->addAction(QStringLiteral("Extra"));
    window->setAltShortcuts({outer}, {});
    EXPECT_EQ(outer->title(), QStringLiteral("&Edit"));
    EXPECT_EQ(nested->title(), QStringLiteral("&Extra"));
    EXPECT_EQ(inner->text(), QStringLiteral("E&dit"));
    EXPECT_EQ(deep->text(), QStringLiteral("&Extra"));
    // The nested menu and the actions were created through their menus and are owned by them, so
    // this one delete removes the whole tree.
    delete outer;
}

// ---- user shortcuts

TEST_F(MainFrameMenus, storedShortcutsOfBothFormsAndValuesThatAreNoKeySequence)
{
    // The expected result whenever neither stored form yields a usable key sequence.
    const QKeySequence formShortcut(QStringLiteral("Ctrl+O"));
    struct Case
    {
        // The older form is keyed by the action's text including its access letter, the newer one
        // by object name. An invalid variant in either field means that no value is stored under
        // that key.
        const char* what;
        QVariant legacy;  // "Shortcuts/&Open"
        QVariant current; // "Shortcuts_v2/actionOpen"
        QKeySequence expected;
        bool warns;
    };
    // The rows follow one order of precedence: a usable newer value, then a usable older one, then
    // the form's shortcut. With F3 in the older form and "+++,,," in the newer one, the newer
    // value is refused with a warning and F3 applies. A value of the wrong type is refused in the
    // same way as an unreadable text.
    const std::vector<Case> cases{
        {"nothing stored keeps the form's shortcut", {}, {}, formShortcut, false},
        {"the older form alone", QStringLiteral("F3"), {}, QKeySequence(Qt::Key_F3), false},
        {"the newer form wins", QStringLiteral("F3"), QStringLiteral("Ctrl+Alt+O"),
         QKeySequence(QStringLiteral("Ctrl+Alt+O")), false},
        {"an empty newer value clears", QStringLiteral("F3"), QStringLiteral(""), QKeySequence(), false},
        {"an empty older value clears", QStringLiteral(""), {}, QKeySequence(), false},
        {"a two-key sequence",
         {},
         QStringLiteral("Ctrl+K, Ctrl+O"),
         QKeySequence(QStringLiteral("Ctrl+K, Ctrl+O")),
         false},
        {"an unknown key name is no shortcut", {}, QStringLiteral("Ctrl+Bogus"), formShortcut, true},
        {"a modifier without key is no shortcut", {}, QStringLiteral("Ctrl+"), formShortcut, true},
        {"a broken newer value keeps the older one", QStringLiteral("F3"), QStringLiteral("+++,,,"),
         QKeySequence(Qt::Key_F3), true},
        {"a list is no text", {}, QStringList{QStringLiteral("Ctrl+A"), QStringLiteral("Ctrl+B")}, formShortcut, true},
        {"bytes are no text", {}, QByteArray("\xff\x00\x01", 3), formShortcut, true},
        {"a broken older value", QStringLiteral("\x01\x02"), {}, formShortcut, true},
    };
    for (const Case& c : cases) {
        // Values of the previous row would otherwise take part in this one: a leftover newer
        // value, for example, would win over the older value under test.
        store().remove(QStringLiteral("Shortcuts"));
        store().remove(QStringLiteral("Shortcuts_v2"));
        if (c.legacy.isValid())
            store().setValue(QStringLiteral("Shortcuts/&Open"), c.legacy);
        if (c.current.isValid())
            store().setValue(QStringLiteral("Shortcuts_v2/actionOpen"), c.current);
        store().sync();
        // Set up before the window, because the warnings to be counted come while it is being
        // built.
        zoktest::LogRecords log;
        build();
        // The older key contains this exact text. If the access letter moved to another place, the
        // stored value would match no action and the rows for the older form would check nothing,
        // so the test stops here.
        ASSERT_EQ(action("actionOpen")->text(), QStringLiteral("&Open"));
        EXPECT_EQ(action("actionOpen")->shortcut(), c.expected) << c.what;
        // A warning may name the action by either of its two keys, so the counts are added and
        // only "some or none" is compared. The rows with false thereby also prove that accepted
        // values cause no warning.
        EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("actionOpen")) +
                          log.count(EMessage::WARN, QStringLiteral("&Open")) >
                      0,
                  c.warns)
            << c.what;
        // Actions without stored values keep the form's shortcuts.
        EXPECT_EQ(action("actionSave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S"))) << c.what;
        destroy();
    }
}

TEST_F(MainFrameMenus, theOlderFormIsNotAppliedToATextThatNamesTwoActions)
{
    // "Edit" names the wire and the node action; both menus give it the letter E.
    store().setValue(QStringLiteral("Shortcuts/&Edit"), QStringLiteral("F9"));
    // A text with a single owner, stored beside the ambiguous one. It shows that the older form is
    // still read and that only the doubled text is passed over.
    store().setValue(QStringLiteral("Shortcuts/&Open"), QStringLiteral("F3"));
    store().sync();
    build();
    // Both actions must really carry the same text with the same letter, otherwise there is no
    // ambiguity and the checks below prove nothing.
    ASSERT_EQ(action("actionElectricWireEdit")->text(), QStringLiteral("&Edit"));
    ASSERT_EQ(action("actionElectricElementNodeEdit")->text(), QStringLiteral("&Edit"));
    EXPECT_TRUE(action("actionElectricWireEdit")->shortcut().isEmpty());
    EXPECT_TRUE(action("actionElectricElementNodeEdit")->shortcut().isEmpty());
    EXPECT_EQ(action("actionOpen")->shortcut(), QKeySequence(Qt::Key_F3));
    destroy();

    // The newer form names one action and still applies.
    store().setValue(QStringLiteral("Shortcuts_v2/actionElectricWireEdit"), QStringLiteral("F9"));
    // The ambiguous older value is still stored when the second window is built. The wire action
    // now gets F9 through its own name, while the node action must stay without a shortcut.
    store().sync();
    build();
    EXPECT_EQ(action("actionElectricWireEdit")->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_TRUE(action("actionElectricElementNodeEdit")->shortcut().isEmpty());
}

TEST_F(MainFrameMenus, seededJunkUnderTheShortcutKeysNeverGivesAKeyNoPressCanMatch)
{
    build();
    // Taken from a window built before any junk is stored, as the reference for the actions that
    // are left alone later.
    QHash<QString, QKeySequence> formShortcuts;
    QStringList names;
    for (QAction* action : window->getActions(false, false)) {
        formShortcuts.insert(action->objectName(), action->shortcut());
        names << action->objectName();
    }
    destroy();

    // A fixed seed gives the same junk on each run, so a failure can be repeated.
    QRandomGenerator random(6103);
    // Fragments of key names and separators. Joined at random they give valid sequences as well as
    // near misses, which reach further into the parsing than plain noise would.
    const QStringList pieces{"Ctrl", "Alt", "Shift", "Meta", "+", ",", " ", "F13", "F99",
                             "Num",  "Tab", "Del",   "\\",   "/", "&", "%", "x",   "\xc5\xbc"};
    QSet<QString> touched;
    // Steps over every second action. Those in between get no stored value and serve as the
    // control group.
    for (int i = 0; i < names.size(); i += 2) {
        QVariant junk;
        // The draw gives 0 to 3, one for each kind of junk: joined fragments, raw bytes, a list of
        // texts and a plain number.
        switch (random.bounded(4)) {
        case 0: {
            QString text;
            // The upper bound is exclusive, so one to five fragments are joined.
            for (int n = random.bounded(1, 6); n > 0; --n)
                text += pieces.at(random.bounded(pieces.size()));
            junk = text;
            break;
        }
        case 1: {
            // One to eleven bytes. The array starts uninitialized, which is fine only because the
            // loop below writes each byte.
            QByteArray bytes(random.bounded(1, 12), Qt::Uninitialized);
            for (char& byte : bytes)
                byte = char(random.bounded(256));
            junk = bytes;
            break;
        }
        case 2:
            junk = QStringList{QStringLiteral("Ctrl+A"), QString::number(random.bounded(100))};
            break;
        default:
            junk = random.bounded(1000);
            break;
        }
        store().setValue(QStringLiteral("Shortcuts_v2/") + names.at(i), junk);
        touched.insert(names.at(i));
    }
    store().sync();

    build();
    for (QAction* action : window->getActions(false, false)) {
        // Junk may by chance form a valid shortcut, so an action that got some is not expected to
        // keep its form shortcut. It must only not end up with a key that cannot be pressed.
        const QKeySequence shortcut = action->shortcut();
        for (int k = 0; k < shortcut.count(); ++k) {
            // Each element of a sequence holds a key code combined with modifier bits. Masking the
            // modifiers leaves the key itself: Ctrl+O leaves the code of O, while a modifier alone
            // would leave 0.
            const int key = shortcut[k] & ~int(Qt::KeyboardModifierMask);
            EXPECT_TRUE(key != 0 && key != Qt::Key_unknown) << action->objectName().toStdString();
        }
        if (!touched.contains(action->objectName())) {
            EXPECT_EQ(shortcut, formShortcuts.value(action->objectName())) << action->objectName().toStdString();
        }
    }
}

TEST_F(MainFrameMenus, actionsMadeAfterTheShortcutsGetNoneOfThem)
{
    // The electric-symbol actions are made after the letters and the stored shortcuts.
    build(true);
    const QList<QAction*> symbols = menu("menuAdd_electrical_symbol")->actions();
    // The menu must hold something, or the loop would pass without checking a single action.
    ASSERT_FALSE(symbols.isEmpty());
    for (QAction* symbol : symbols) {
        EXPECT_FALSE(symbol->text().contains(QLatin1Char('&'))) << symbol->text().toStdString();
        EXPECT_TRUE(symbol->shortcut().isEmpty());
    }
}

// ---- tool bars

TEST_F(MainFrameMenus, toolBarsAreFilledFromTheirMenus)
{
    build();
    // Entries in the order in which the bar shows them, in the notation of entryNames(). The lists
    // are compared whole, so an entry that is added, dropped or moved in a menu feeding one of
    // these bars has to be changed here too.
    const std::map<std::string, QStringList> expected{
        {"toolBarFile",
         {"actionNew_project", "actionOpen", "actionSave", "actionSave_as", "actionSave_all", "|", "actionPrint", "|",
          "actionImport", "actionExport", "|", "actionClose_project", "actionQuit"}},
        {"toolBarEdit",
         {"actionUndo", "actionRedo", "|", "actionCut", "actionCopy", "actionPaste", "actionDuplicate", "actionRemove",
          "|", "actionSelect_all", "actionFind"}},
        // Filled before the menu got menuDraw, the exchange menu and the composition actions.
        {"toolBarElectricElement",
         {"actionElectricElement_Rotate_right", "actionElectricElement_Rotate_left", "|",
          "actionElectricElement_Apply_rotation_permanent", "actionElectricElementGroup_electric_elements",
          "actionElectricElementHide_electric_element", "actionElectricElementUse_in_new_electrical_designer",
          "actionElectricElement_Add_node", "actionElectricElement_Add_label",
          "actionElectricElement_Remove_electric_representation", "actionElectricElementPull_symbol_from_library",
          "actionElectricElementAssign_the_symbol_from_the_library", "actionElectricElementFind_in_3D_view",
          "actionElectricElementMirror", "actionElectricElementSet_custom_font"}},
        {"toolBarElectricScheme",
         {"actionProject_new_electric_element", "actionElectricScheme_Add_wire", "menuAdd_electrical_symbol",
          "actionElectricScheme_Add_block", "actionElectricScheme_Add_label", "actionElectricScheme_Merge_nodes",
          "actionElectricScheme_Unmerge_nodes", "actionDisconnect", "actionElectricScheme_Align_to_grid",
          "actionElectricSchemeArrangement"}},
        {"toolBarCompositionOperations",
         {"actionCompositionRotate", "actionCompositionResizing", "actionCompositionHoleCut", "|",
          "actionCompositionPaste_into_composition", "|", "actionCompositionShow_composition"}},
        {"toolBarView",
         {"menuViewToolboxes", "menuProjection", "|", "actionView_Zoom_in", "actionView_Zoom_out",
          "actionView_Fit_view", "|", "actionView_Show_grid", "actionViewSnap_to_grid", "|",
          "actionProjectShow_all_compositions", "actionProjectHide_fronts", "|", "actionViewNext_project",
          "actionViewPrevious_project", "|", "actionViewNext_designer", "actionViewPrevious_designer"}},
        {"toolBarObjectDecomposition",
         {"menuAlign", "menuAlign_to_element", "menuArrange", "actionArrangeBring_to_front",
          "actionArrangeSend_to_back", "|", "actionArrangeGroup", "actionArrangeUngroup", "|", "actionCompositionHide",
          "actionCompositionTransparency", "|", "actionArrangeLock", "actionArrangeUnlock"}},
        {"toolBarSceneMode",
         {"actionSceneObjectTranslate", "actionSceneRotation", "actionSceneTranslate", "|", "actionSceneBlockX",
          "actionSceneBlockY", "actionSceneBlockZ", "|", "actionSceneDimensioning",
          "actionSceneDisable_bonds_snapping"}},
        {"toolBarDraw",
         {"actionRectangle", "actionCircle", "actionSegment", "actionArc", "actionBlock", "actionCylinder"}},
        {"toolBarBond", {"actionBondDistance", "actionBondPerpendicular", "actionBondParallel", "actionBondFix"}},
        {"toolBarModelAddOperation",
         {"actionTranslation", "actionRotation", "actionUnion", "actionSubtract", "actionIntersect", "actionExtrude"}},
    };
    for (const auto& [bar, names] : expected)
        EXPECT_EQ(entryNames(toolBar(bar.c_str())->actions()), names) << bar;

    // Sub-menu entries show as buttons with a drop-down menu; the symbol menu's button and the
    // align-to-element button stay hidden.
    QToolBar* view = toolBar("toolBarView");
    // For an action that carries a menu the tool bar makes its own button, which is found through
    // the menu's action. The pointer checks come before each use, so a missing button ends the
    // test and does not crash it.
    auto* panels = qobject_cast<QToolButton*>(view->widgetForAction(menu("menuViewToolboxes")->menuAction()));
    ASSERT_NE(panels, nullptr);
    ASSERT_NE(panels->defaultAction(), nullptr);
    EXPECT_EQ(panels->defaultAction()->menu(), menu("menuViewToolboxes"));
    // These two menus do appear in the expected lists above, because entryNames() ignores
    // visibility. Being in the bar and being offered to the user are separate matters.
    EXPECT_FALSE(menu("menuAdd_electrical_symbol")->menuAction()->isVisible());
    EXPECT_FALSE(menu("menuAlign_to_element")->menuAction()->isVisible());
}

TEST_F(MainFrameMenus, firstStartPutsTheToolBarsInTwoRows)
{
    // The rows below belong to a start without a saved window state. A state left behind by
    // something else would make the result meaningless, hence the fatal check.
    ASSERT_TRUE(Settings::getInstance()->getValue(QStringLiteral("MainFrame.state")).toByteArray().isEmpty());
    build();
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    // Tool bars get their real positions only when the window is shown and laid out, and this can
    // finish after show() has returned, so the test waits for up to ten seconds.
    window->show();
    ZOK_TRY_VERIFY(window->isVisible() && toolBar("toolBarFile")->isVisible(), 10000);

    EXPECT_TRUE(toolBar("toolBarBond")->isHidden());
    EXPECT_TRUE(toolBar("toolBarModelAddOperation")->isHidden());
    EXPECT_EQ(window->toolBarArea(toolBar("toolBarView")), Qt::LeftToolBarArea);
    // True means that a break stands before this bar, so it opens the second row.
    EXPECT_TRUE(window->toolBarBreak(toolBar("toolBarDraw")));

    // Rows by their top edge, each read left to right.
    std::map<int, std::map<int, QString>> rows;
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        // Hidden bars have no place in a row, and the view bar at the left edge would add a row of
        // its own.
        if (bar->isHidden() || window->toolBarArea(bar) != Qt::TopToolBarArea)
            continue;
        // Both maps are sorted by key, the outer one by top edge and the inner one by left edge.
        // Reading them in order gives the rows from top to bottom and the bars from left to right,
        // whatever order findChildren() returns. Bars count as one row only if their top edges are
        // equal.
        rows[bar->y()][bar->x()] = bar->objectName();
    }
    QList<QStringList> read;
    for (const auto& row : rows) {
        QStringList names;
        for (const auto& entry : row.second)
            names << entry.second;
        read << names;
    }
    EXPECT_EQ(read,
              (QList<QStringList>{
                  {"toolBarFile", "toolBarEdit", "toolBarSceneMode", "toolBarProject", "toolBarCompositionOperations"},
                  {"toolBarDraw", "toolBarElectricScheme", "toolBarElectricElement", "toolBarObjectDecomposition"}}));
}

TEST_F(MainFrameMenus, toolButtonStyleReachesEveryToolBarAlsoInDocks)
{
    struct Case
    {
        int stored;
        Qt::ToolButtonStyle expected;
    };
    // The numbers 0 to 3 choose the four styles. The values 4, -1 and 1000 lie outside the list
    // and must come out as icons only.
    const std::vector<Case> cases{{0, Qt::ToolButtonIconOnly},       {1, Qt::ToolButtonTextOnly},
                                  {2, Qt::ToolButtonTextBesideIcon}, {3, Qt::ToolButtonTextUnderIcon},
                                  {4, Qt::ToolButtonIconOnly},       {-1, Qt::ToolButtonIconOnly},
                                  {1000, Qt::ToolButtonIconOnly}};
    // Stored before the window is built, so the first loop checks that construction itself applies
    // the style.
    setChoice(toolbarsStyleKey, 2);
    build();
    // A tool bar that a panel of a dock holds.
    auto* inDock = new QToolBar(dock("toolboxPanel")->widget());
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        // This bar was created after construction and has not been given the style yet. It is
        // covered by the cases below, which apply the style anew.
        if (bar != inDock) {
            EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << bar->objectName().toStdString();
        }
    }

    for (const Case& c : cases) {
        setChoice(toolbarsStyleKey, c.stored);
        // The call applies the stored choice to the existing bars; changing the setting alone is
        // not what the test relies on.
        window->setToolBarsButtonStyle();
        const QList<QToolBar*> bars = window->findChildren<QToolBar*>();
        // Makes sure that the recursive search reaches the bar inside the dock, since a bar
        // missing from the list would silently go unchecked.
        ASSERT_TRUE(bars.contains(inDock));
        for (QToolBar* bar : bars)
            EXPECT_EQ(bar->toolButtonStyle(), c.expected) << c.stored << " " << bar->objectName().toStdString();
    }
}

// ---- edition

TEST_F(MainFrameMenus, theBruxEditionHidesWhatItDoesNotOffer)
{
    const QStringList hiddenForBrux{"actionCabinet_selection_wizard", "actionProjectExportToCsv", "actionSettings",
                                    "actionSample_solutions"};
    // Reads the window pointer at each call and must not keep the buttons, because each pass of
    // the loop builds a new window.
    auto buttons = [this] {
        ModelPermanent* panel = window->getDialogManager()->getModelPermanent();
        return QList<QToolButton*>{panel->getTBCabinetSelectionWizard(), panel->getTBAddTable(),
                                   panel->getTBSampleSolutions()};
    };
    for (const bool brux : {false, true}) {
        // Declared outside the callback so that the edition stays in force during construction and
        // all checks of the pass. destroy() at the end of the pass removes the window before this
        // scope ends.
        std::unique_ptr<docktest::ProviderScope> provider;
        build(false, [&] {
            if (brux)
                provider = std::make_unique<docktest::ProviderScope>(QStringLiteral("BRUX"));
        });
        for (const QString& name : hiddenForBrux)
            EXPECT_EQ(window->findChild<QAction*>(name)->isVisible(), !brux) << name.toStdString();
        // isHidden() tells whether the button itself was hidden. The window is not shown in this
        // test, so isVisible() would be false for the offered buttons too.
        for (QToolButton* button : buttons())
            EXPECT_EQ(button->isHidden(), brux) << button->objectName().toStdString();
        // The form hides the valuation action in every edition; the align-to-element menu is never offered.
        EXPECT_FALSE(action("actionProject_Add_new_valuation")->isVisible());
        EXPECT_TRUE(window->getDialogManager()->getModelPermanent()->getTBAddValuation()->isHidden());
        EXPECT_FALSE(menu("menuAlign_to_element")->menuAction()->isVisible());
        destroy();
    }
}

// ---- the menus' second places

TEST_F(MainFrameMenus, menusAndActionsGetTheirSecondPlaces)
{
    build();
    // One action may sit in several menus: the rotate actions, for example, are expected in both
    // the group and the switchgear menu. The lists are compared whole and in order.
    const std::map<std::string, QStringList> expected{
        {"menuElectricElement",
         {"menuDraw", "menuElectricElementOperations", "menuCompositionExchange",
          "actionElectricElementGroup_electric_elements", "actionElectricElementHide_electric_element",
          "actionElectricElementUse_in_new_electrical_designer", "menuElectricElementAdvanced",
          "actionElectricElementFind_in_3D_view", "actionElectricElementMirror",
          "actionElectricElementSet_custom_font"}},
        {"menuElectricElementAdvanced",
         {"actionCompositionPull_out_from_the_library", "actionCompositionUpdate_to_latest_version", "|",
          "actionComposition_Save_composition", "actionRename", "actionElectricElement_Add_node",
          "actionElectricElement_Add_label", "actionElectricElement_Remove_electric_representation",
          "actionElectricElementPull_symbol_from_library", "actionElectricElementAssign_the_symbol_from_the_library",
          "actionCompositionSet_properties"}},
        {"menuCompositionGroup",
         {"actionCompositionGroupPull_out_from_library", "actionCompositionGroupAdd_to_private_library", "|",
          "actionRename"}},
        {"menuElectric_group",
         {"actionElectricGroupUngroup_electric_elements", "actionEditLabel", "|", "actionElectricElement_Rotate_right",
          "actionElectricElement_Rotate_left"}},
        {"menuSwitchgearScheme",
         {"actionOpen_switchgear_project", "actionElectricElement_Rotate_right", "actionElectricElement_Rotate_left"}},
        // The first places stay.
        {"menuModel", {"menuDraw", "menuOperation", "actionModelApply_operations", "actionModelProperties"}},
    };
    for (const auto& [name, entries] : expected)
        EXPECT_EQ(entryNames(menu(name.c_str())->actions()), entries) << name;
    // For these two menus only the presence of the shared entry is checked, so their other entries
    // may change freely.
    EXPECT_TRUE(entryNames(menu("menuComposition")->actions()).contains("menuCompositionExchange"));
    EXPECT_TRUE(entryNames(menu("menuCompositionAdvanced")->actions()).contains("actionRename"));
    // An action with a second place keeps the letter of its first menu.
    EXPECT_EQ(action("actionRename")->text(), QStringLiteral("&Rename"));
}

TEST_F(MainFrameMenus, electricSymbolsOfTheLibrariesFillTheirMenu)
{
    build(true);
    const QList<std::shared_ptr<CompositionData>> entries =
        window->getLibraryManager()->getElectricSymbolCompositionDataList();
    ASSERT_FALSE(entries.isEmpty());
    const QList<QAction*> actions = menu("menuAdd_electrical_symbol")->actions();
    // The loop below pairs both lists by index, so different sizes must stop the test first.
    ASSERT_EQ(actions.size(), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(actions.at(i)->text(), entries.at(i)->getTranslateName());
        // Comparing shared pointers compares the objects they point to by address. The action must
        // carry the very entry that the library manager lists at that position, not an equal copy.
        EXPECT_EQ(actions.at(i)->data().value<std::shared_ptr<CompositionData>>(), entries.at(i));
        EXPECT_FALSE(actions.at(i)->icon().isNull()) << actions.at(i)->text().toStdString();
    }
    // Filling the menu does not make it visible; its entry stays hidden even with symbols to
    // offer.
    EXPECT_FALSE(menu("menuAdd_electrical_symbol")->menuAction()->isVisible());
}

TEST_F(MainFrameMenus, theLibraryNameModeChecksOneActionOrNone)
{
    struct Case
    {
        // The stored number and the expected check marks of the two actions; 2 and -1 stand for no
        // mode and leave both unchecked.
        int stored;
        bool name;
        bool catalog;
    };
    for (const Case& c : std::vector<Case>{{0, true, false}, {1, false, true}, {2, false, false}, {-1, false, false}}) {
        setChoice(nameModeKey, c.stored);
        // The window is built after the setting is changed, so the check marks show what a new
        // window makes of the stored number.
        build();
        EXPECT_EQ(action("actionLibrariesShowCompositionName")->isChecked(), c.name) << c.stored;
        EXPECT_EQ(action("actionLibrariesShowCompositionCatalog_number")->isChecked(), c.catalog) << c.stored;
        destroy();
    }
    setChoice(nameModeKey, 0);
    build();
    // trigger() acts like a click by the user. Starting from mode 0, it has to take the check mark
    // off the name action.
    action("actionLibrariesShowCompositionCatalog_number")->trigger();
    EXPECT_FALSE(action("actionLibrariesShowCompositionName")->isChecked());
    // The action's data is the number of its mode, the same 1 that checks this action in the table
    // above.
    EXPECT_EQ(action("actionLibrariesShowCompositionCatalog_number")->data(), QVariant(1));
}

// ---- menu enabling

TEST_F(MainFrameMenus, enablingMenuSubtreesAndTheirParents)
{
    build();
    // Without a project the operations are off; start from everything on.
    window->setMenuChildrenEnable(menu("menuOperations"), true);
    // A menu's own sub-menus are switched with it; a menu inserted from elsewhere only by its entry.
    window->setMenuChildrenEnable(menu("menuElectricElement"), false);
    EXPECT_FALSE(menu("menuElectricElement")->isEnabled());
    EXPECT_FALSE(menu("menuElectricElementOperations")->isEnabled());
    EXPECT_FALSE(action("actionElectricElement_Rotate_right")->isEnabled());
    // menuDraw has its first place in menuModel. Under menuElectricElement only its entry goes
    // off, so the drawing actions inside remain usable from their other place.
    EXPECT_FALSE(menu("menuDraw")->menuAction()->isEnabled());
    EXPECT_TRUE(action("actionRectangle")->isEnabled());

    // Parents follow: enabled while one entry is.
    window->setMenuEnable(menu("menuSheetPages"), false);
    EXPECT_FALSE(action("actionSheetPagesNext")->isEnabled());
    // The page menu is off, but its parent stays on because other entries of it are still enabled.
    EXPECT_TRUE(menu("menuSheet")->isEnabled());
    // Everything goes off first, so the parent can come back only through the one menu enabled
    // next. menuSheet, which lies beside that menu, must stay off.
    window->setMenuChildrenEnable(menu("menuOperations"), false);
    window->setMenuEnable(menu("menuScene"), true);
    EXPECT_TRUE(menu("menuOperations")->isEnabled());
    EXPECT_TRUE(action("actionSceneBlockX")->isEnabled());
    EXPECT_FALSE(menu("menuSheet")->isEnabled());

    // Separators are nothing to choose: a parent left with only separators enabled is disabled.
    auto* parent = new QMenu(QStringLiteral("Parent"), window);
    // A separator is an action too and is enabled by default. If separators were counted, the two
    // around the sub-menu would keep the parent enabled after its only real entry is off.
    parent->addSeparator();
    auto* sub = new QMenu(QStringLiteral("Sub"), parent);
    sub->setObjectName(QStringLiteral("sub"));
    sub->addAction(QStringLiteral("Only"));
    parent->addMenu(sub);
    parent->addSeparator();
    window->setMenuEnable(sub, false);
    EXPECT_FALSE(parent->isEnabled());
    window->setMenuEnable(sub, true);
    EXPECT_TRUE(parent->isEnabled());
}

// ---- menu buttons

TEST_F(MainFrameMenus, aMenuButtonRepeatsTheActionLastChosen)
{
    build();
    QMenu* align = menu("menuAlign");
    // The entry that stands for the menu in its parent and on the tool bar. Triggering it must run
    // the action chosen last.
    QAction* entry = align->menuAction();
    QSignalSpy top(action("actionAlign_top"), &QAction::triggered);
    QSignalSpy left(action("actionAlign_left"), &QAction::triggered);
    QSignalSpy parentMenu(menu("menuOperations"), &QMenu::triggered);

    // An arbitrary number set only so that it can be recognised after it has been carried over to
    // the menu's entry.
    action("actionAlign_top")->setData(7);
    window->setActionForMenu(align, action("actionAlign_top"));
    EXPECT_EQ(align->title(), action("actionAlign_top")->text());
    // Copies of an icon share their cache key, so equal keys show that the entry took over this
    // action's icon.
    EXPECT_EQ(align->icon().cacheKey(), action("actionAlign_top")->icon().cacheKey());
    EXPECT_EQ(entry->data(), QVariant(7));
    entry->trigger();
    EXPECT_EQ(top.size(), 1);

    window->setActionForMenu(align, action("actionAlign_left"));
    entry->trigger();
    // Still 1: choosing another action has to cut the link to the one before. With the old link in
    // place, the second trigger would raise this to 2.
    EXPECT_EQ(top.size(), 1);
    EXPECT_EQ(left.size(), 1);
    // The menu that holds the entry still hears of it.
    int heard = 0;
    // The spy keeps the arguments of each signal, here the triggered action. Signals for other
    // actions are left out; the entry was triggered twice, so two must remain.
    for (const QList<QVariant>& arguments : parentMenu)
        if (arguments.value(0).value<QAction*>() == entry)
            ++heard;
    EXPECT_EQ(heard, 2);
}

TEST_F(MainFrameMenus, theViewMenuButtonUnchecksTheViewShownBefore)
{
    build();
    QAction* front = action("actionView_Front");
    QAction* top = action("actionView_Top");
    // Both views are checked at this point, which is the state in which the earlier one has to be
    // cleared.
    front->setChecked(true);
    top->setChecked(true);
    window->setActionForMenuView(menu("menuProjection"), top);
    EXPECT_FALSE(front->isChecked());
    EXPECT_TRUE(top->isChecked());
    EXPECT_TRUE(menu("menuProjection")->menuAction()->data() == top->data());
    // Choosing the same view again makes it both the old and the new one. It must not be unchecked
    // as the view shown before.
    window->setActionForMenuView(menu("menuProjection"), top);
    EXPECT_TRUE(top->isChecked());
}

// ---- scene modes

TEST_F(MainFrameMenus, sceneModesCheckTheirActions)
{
    build();
    struct Case
    {
        Designer::LeftBtnMouseState mode;
        const char* checked;
    };
    // The first loop checks only that a mode checks its own action; it makes no statement about
    // the other two.
    for (const Case& c : std::vector<Case>{{Designer::LBMS_SELECT_AND_MOVE, "actionSceneObjectTranslate"},
                                           {Designer::LBMS_PAN, "actionSceneTranslate"},
                                           {Designer::LBMS_ROTATE_SCENE, "actionSceneRotation"}}) {
        window->setActiveOperationSceneMode(c.mode);
        EXPECT_TRUE(action(c.checked)->isChecked()) << c.checked;
    }
    for (const char* name : {"actionSceneObjectTranslate", "actionSceneTranslate", "actionSceneRotation"})
        action(name)->setChecked(false);
    // A known starting state with just this action checked, against which the two calls below are
    // measured.
    action("actionSceneTranslate")->setChecked(true);

    zoktest::LogRecords log;
    // This mode is answered with a warning that it has been withdrawn, and the check marks must
    // stay as they are.
    window->setActiveOperationSceneMode(Designer::LBMS_ROTATE_SELECTION);
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Tryb obracania obiektów wycofany")), 1);
    // A number cast to the enumeration to reach the handling of unknown modes. It is logged as
    // information, not as a warning, and changes no check mark either.
    window->setActiveOperationSceneMode(Designer::LeftBtnMouseState(9));
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Brak obsługi typu operacji na scenie!")), 1);
    EXPECT_TRUE(action("actionSceneTranslate")->isChecked());
    EXPECT_FALSE(action("actionSceneObjectTranslate")->isChecked());
    EXPECT_FALSE(action("actionSceneRotation")->isChecked());
}

// ---- undo and redo

TEST_F(MainFrameMenus, undoAndRedoFollowTheCurrentHistory)
{
    build();
    QAction* undo = action("actionUndo");
    QAction* redo = action("actionRedo");
    // A marker text. As long as there is no current history, updateHistory() disables both actions
    // but must leave the tool tip alone, which shows in the marker surviving.
    undo->setToolTip(QStringLiteral("before"));
    window->updateHistory();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(undo->toolTip(), QStringLiteral("before"));

    auto project = std::make_shared<ComplexProject>();
    window->getHistoryManager()->createProjectHistory(project);
    auto ledger = std::make_shared<cmdtest::Ledger>();
    window->getCommandManager()->execute(cmdtest::stub(ledger, 1));
    // Commands are worked off by the manager after execute() has been called, so the queue must be
    // empty before the history is read.
    ASSERT_TRUE(cmdtest::waitDrained(*window->getCommandManager()));
    window->updateHistory();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    // The tool tip is taken from the command that would be undone, here the stub with number 1.
    EXPECT_EQ(undo->toolTip(), QStringLiteral("stub 1"));

    window->getHistoryManager()->getCurrentProjectHistory()->undo();
    // Undoing passes through the command manager as well and needs the same wait.
    ASSERT_TRUE(cmdtest::waitDrained(*window->getCommandManager()));
    window->updateHistory();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    // The command has moved to the redo side, and the tool tip follows the text of the command
    // held there, which reads "stub -1" and not "stub 1".
    EXPECT_EQ(redo->toolTip(), QStringLiteral("stub -1"));
}

// ---- docks

TEST_F(MainFrameMenus, dockActionsFollowTheDocks)
{
    build();
    const std::vector<std::pair<const char*, const char*>> docks{{"filesPanel", "actionShow_files"},
                                                                 {"informationPanel", "actionShow_information"},
                                                                 {"librariesPanel", "actionShow_libraries"},
                                                                 {"projectPanel", "actionShow_project_tree"},
                                                                 {"toolboxPanel", "actionShow_toolbox"}};
    for (const auto& hidden : docks) {
        // Each pass hides exactly one dock, so with five docks there are five passes of five
        // checks. The names are compared as pointers, which works because both loops read the same
        // vector.
        for (const auto& d : docks)
            dock(d.first)->setVisible(d.first != hidden.first);
        // The check marks are brought up to date by this call, so it has to come after the docks
        // are switched.
        window->updateMenuView();
        for (const auto& d : docks)
            EXPECT_EQ(action(d.second)->isChecked(), d.first != hidden.first) << hidden.first << " " << d.second;
    }
    EXPECT_EQ(window->getToolBoxPanel(), dock("toolboxPanel"));
}

TEST_F(MainFrameMenus, docksAreShownHiddenAndBroughtToTheFront)
{
    build();
    // Tab bars of docks exist and have a current tab only in a window that is laid out, so this
    // test shows its window.
    window->show();
    ZOK_TRY_VERIFY(window->isVisible(), 10000);
    QDockWidget* files = dock("filesPanel");
    QDockWidget* libraries = dock("librariesPanel");
    QDockWidget* project = dock("projectPanel");
    window->tabifyDockWidget(files, project);
    // The list leaves out the dock that is asked about. Two others mean that files and libraries
    // already share the group which project has joined.
    ZOK_TRY_VERIFY(window->tabifiedDockWidgets(project).size() == 2, 10000);
    window->setCurrentDockWidget(files);
    // Hidden and not in front: the next call for this dock has to do both, show it and raise it.
    project->hide();

    // The dock in front of a tab group is the current tab of the group's tab bar.
    auto frontOf = [this](QDockWidget* member) {
        // Looks only at tab bars directly under the main window, so those inside panels are passed
        // over. A group is recognised by a tab with the member's window title; if no visible bar
        // has one, the result is a null string and the waiting condition is not met.
        for (QTabBar* bar : window->findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isVisible() && bar->tabText(i) == member->windowTitle())
                    return bar->tabText(bar->currentIndex());
        return QString();
    };
    window->setCurrentDockWidget(project);
    EXPECT_FALSE(project->isHidden());
    ZOK_TRY_VERIFY(frontOf(project) == project->windowTitle(), 10000);
    window->setCurrentDockWidget(libraries);
    // Asks for the front of the group that holds the project dock, which must now be its
    // neighbour.
    ZOK_TRY_VERIFY(frontOf(project) == libraries->windowTitle(), 10000);

    // Kept for comparison, because hiding and showing through the action must leave the dock's
    // features as they were.
    const QDockWidget::DockWidgetFeatures features = files->features();
    window->setVisibleDockWidgetForAction(files, action("actionShow_files"), false);
    EXPECT_TRUE(files->isHidden());
    EXPECT_EQ(files->features(), features);
    EXPECT_EQ(menu("menuViewToolboxes")->title(), action("actionShow_files")->text());
    window->setVisibleDockWidgetForAction(files, action("actionShow_files"), true);
    EXPECT_FALSE(files->isHidden());
    EXPECT_EQ(files->features(), features);
}

// ---- action and menu lists

TEST_F(MainFrameMenus, actionListsWalkTheMenusInCreationOrder)
{
    build();
    const QList<QAction*> plain = window->getActions(false, false);
    // Entries of a sub-menu come at the place where the sub-menu stands: after "actionNew_project"
    // follow the two entries of menuNew_project and then "actionOpen".
    EXPECT_EQ(entryNames(plain.mid(0, 4)), (QStringList{"actionNew_project", "actionNew_switchboard_project",
                                                        "actionNew_complex_scheme_project", "actionOpen"}));
    // With the first flag set, the sub-menu's own entry is listed too, just before the entries
    // inside it.
    EXPECT_EQ(entryNames(window->getActions(true, false).mid(0, 3)),
              (QStringList{"actionNew_project", "menuNew_project", "actionNew_switchboard_project"}));
    // The library menu is not walked.
    EXPECT_FALSE(plain.contains(action("actionLibraryEdit_private_library")));
    EXPECT_TRUE(plain.contains(action("actionWork_with_modelview_3D")));

    const QList<QMenu*> menus = window->getMenuList();
    QStringList names;
    for (QMenu* m : menus)
        names << m->objectName();
    // A menu is followed by its own sub-menus before the next menu comes, as menuModel is by
    // menuDraw and menuOperation. Only the start and the end of the list are fixed here.
    EXPECT_EQ(names.mid(0, 9),
              (QStringList{"menuNew_project", "last_opened_menu", "menuViewToolboxes", "menuProjection", "menuModel",
                           "menuDraw", "menuOperation", "menuComposition", "menuCreate"}));
    EXPECT_EQ(names.mid(names.size() - 2), (QStringList{"menuComposition_name", "menuLibraryComposition"}));

    zoktest::LogRecords log;
    window->getActions(true, true);
    // The same action object in several menus, such as "actionRename", is no duplicate and must
    // not be reported.
    EXPECT_EQ(log.count(EMessage::ERR), 0);
    // A second, different action under a name already taken. Object names have to be unique
    // because the newer shortcut form finds an action by its name.
    auto* twin = new QAction(QStringLiteral("Twin"), window);
    twin->setObjectName(QStringLiteral("actionOpen"));
    menu("menuHelp")->addAction(twin);
    window->getActions(true, true);
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Akcja już istnieje! text: Twin, object name: actionOpen")), 1);
}

} // namespace
