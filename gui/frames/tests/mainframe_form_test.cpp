// The main window's form as the form compiler builds it, set up on a plain main window: its actions,
// menus, docks, tool bars and central tab area start as the main window expects them, its icons load,
// and a translation reaches its texts and shortcuts but not the window title.
#include "ui_mainframe.h"

#include "core/x/designer/lineedit.h"
#include "gui/frames/libraries/explorer/librariesexplorer.h"
#include "gui/widgets/fileexplorer/fileexplorer.h"
#include "gui/widgets/qtoverload/statusdockwidget.h"
#include "gui/widgets/qtoverload/toolbox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QKeySequence>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failure messages for the names and texts compared below.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Stands at global scope because GoogleTest finds PrintTo through argument-dependent lookup, which
// would not look into the unnamed namespace below. The entries are joined without quotes, so {"a",
// "b"} prints as {a, b}, and an empty list prints the same as a list holding one empty string.
static void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace {

/// A plain main window with the form set up on it and the one slot the form connects by name.
class FormWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The members are initialised before this body runs, so setupUi fills a ready struct. It
    // creates each object as a child or descendant of this window, sets the texts through whatever
    // translator is installed at that moment, and last connects slots by name.
    FormWindow() { ui.setupUi(this); }

    // Holds plain pointers to objects that the window owns through Qt's parent links, so they are
    // valid only as long as the window lives.
    Ui::MainFrame ui;
    int settingsTriggered = 0;

public slots:
    // Found at run time from its name, on_ + object name + _ + signal name, through the
    // meta-object that Q_OBJECT provides. Renaming the slot or the action still compiles but drops
    // the connection.
    void on_actionSettings_triggered() { ++settingsTriggered; }
};

/// What walking the menu bar down through every submenu finds.
struct MenuTree
{
    // Menus in walking order, each one before its own submenus. The menu bar is not a QMenu and is
    // not listed.
    QList<QMenu*> menus;
    QList<QAction*> actions; // plain entries, in walking order
    int separators = 0;
    // Maps a plain entry to the menu that shows it. An entry standing directly in the menu bar
    // would be stored with a null menu, so contains() tells "in no menu" apart from that case and
    // value() does not.
    QHash<QAction*, QMenu*> menuOf;
    // Faults are gathered as text instead of being asserted during the walk, so one run reports
    // all of them and the caller decides how to fail.
    QStringList problems;
};

// Goes depth first through the entries of one menu or menu bar and calls itself for each submenu,
// adding to the same tree. shownBy is the widget whose entries these are; it serves as the
// expected parent of its submenus and as the recorded place of its plain entries.
void walkMenu(QWidget* shownBy, const QList<QAction*>& entries, MenuTree& tree)
{
    for (QAction* entry : entries) {
        if (entry->isSeparator()) {
            ++tree.separators;
        } else if (QMenu* menu = entry->menu()) {
            // A menu met before is reported and not entered again. Besides keeping the counts
            // right, this ends the recursion should a menu ever contain itself.
            if (tree.menus.contains(menu)) {
                tree.problems << QStringLiteral("menu %1 stands twice").arg(menu->objectName());
                continue;
            }
            // A wrong parent is only noted: the menu is still recorded and walked, so its entries
            // stay in the counts.
            if (menu->parentWidget() != shownBy) {
                tree.problems
                    << QStringLiteral("menu %1 is not a child of %2").arg(menu->objectName(), shownBy->objectName());
            }
            // Must come before the recursive call, because the check for repeated menus relies on
            // the current menu being in the list already.
            tree.menus << menu;
            walkMenu(menu, menu->actions(), tree);
        } else {
            // An action found a second time is still recorded below. The later menu then replaces
            // the earlier one in menuOf, while actions gets the action twice, so its size counts
            // places and equals the number of distinct actions only when problems is empty.
            if (tree.menuOf.contains(entry)) {
                tree.problems << QStringLiteral("action %1 stands in two menus").arg(entry->objectName());
            }
            // The cast gives null when shownBy is the menu bar.
            tree.menuOf.insert(entry, qobject_cast<QMenu*>(shownBy));
            tree.actions << entry;
        }
    }
}

MenuTree walkMenuBar(QMainWindow& window)
{
    // QMainWindow::menuBar() creates an empty bar if the window has none, so a form without one
    // would give an empty tree here, not a null pointer.
    MenuTree tree;
    walkMenu(window.menuBar(), window.menuBar()->actions(), tree);
    return tree;
}

/// The actions the form parents to the main window (the menus' own actions and separators belong to
/// their menus, the docks' and tool bars' toggle actions to them).
QList<QAction*> formActions(QMainWindow& window)
{
    // A null name matches children of every name. The search must not descend, or the actions
    // owned by menus, docks and tool bars would be counted too.
    return window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
}

QStringList namesOf(const QList<QAction*>& actions)
{
    QStringList names;
    for (QAction* action : actions) {
        names << action->objectName();
    }
    names.sort();
    return names;
}

// Takes its argument by value, so a braced list of names can be passed directly and the caller's
// own list is left unsorted. Tests use it to compare sets of names without depending on creation
// order.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

/// The icon path the form gives each action and menu (empty for none), read from the form itself.
QMap<QString, QString> iconPathsInForm(QStringList* problems)
{
    // Gets one entry per action and menu whether or not it has an icon, so its size can be checked
    // against the number of objects in the window.
    QMap<QString, QString> icons;
    QFile file(QStringLiteral(ZOK_MAINFRAME_FORM));
    // Returns an empty map on failure. Callers have to look at problems before trusting the size
    // or content of the result.
    if (!file.open(QIODevice::ReadOnly)) {
        *problems << QStringLiteral("cannot read the form");
        return icons;
    }
    QXmlStreamReader xml(&file);
    // Works as a stack whose top is the innermost open action or widget. Inside menuFile the top
    // is "menuFile"; inside a tool button nested in a dock it is empty, so that button's icon is
    // not credited to anything.
    QStringList owners; // the action or menu each open element belongs to, "" for others
    // atEnd() also becomes true after a parse error, so a malformed form ends the loop and is
    // reported after it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString tag = xml.name().toString();
            const QString cls = xml.attributes().value(QStringLiteral("class")).toString();
            const QString name = xml.attributes().value(QStringLiteral("name")).toString();
            // Only definitions match. The entries of a menu are listed in the form with the
            // separate tag addaction, so an action placed in a menu is not counted again.
            if (tag == QLatin1String("action") || (tag == QLatin1String("widget") && cls == QLatin1String("QMenu"))) {
                owners << name;
                // Entered with an empty path at once; an object without an icon simply keeps it.
                icons.insert(name, QString());
            } else if (tag == QLatin1String("widget")) {
                // Other widgets push an empty owner because an end tag carries no class: every
                // closing widget tag pops one entry, so every opening one has to push one. Without
                // this the stack would lose the wrong owner.
                owners << QString();
            } else if (tag == QLatin1String("normaloff") && !owners.isEmpty() && !owners.last().isEmpty()) {
                // readElementText() consumes everything up to the closing normaloff tag. That tag
                // never touches the stack, so pushes and pops stay balanced.
                icons[owners.last()] = xml.readElementText();
            }
        } else if (xml.isEndElement()) {
            const QString tag = xml.name().toString();
            if (tag == QLatin1String("action") || tag == QLatin1String("widget")) {
                owners.removeLast();
            }
        }
    }
    // After an error the map holds only what was read before it, which is why the message is
    // passed on with the result.
    if (xml.hasError()) {
        *problems << xml.errorString();
    }
    return icons;
}

class MainFrameFormTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so a test may show, trigger or change actions
    // without affecting the next one.
    FormWindow window;
    // Bound to the window's own struct, so it has to be declared after window: members are
    // initialised in declaration order.
    Ui::MainFrame& ui = window.ui;
};

TEST_F(MainFrameFormTest, declaresEveryActionMenuAndSeparatorOnce)
{
    // The counts below mean distinct objects only if this walk met nothing twice, so its problems
    // are checked first.
    const MenuTree tree = walkMenuBar(window);
    EXPECT_TRUE(tree.problems.isEmpty()) << tree.problems.join(QLatin1Char('\n')).toStdString();

    const QList<QAction*> actions = formActions(window);
    // The numbers fit together: 222 actions stand in menus and 38 in none, which makes 260. Adding
    // an action to the form changes the total and one of the two parts; moving one out of its menu
    // changes both parts but not the total.
    EXPECT_EQ(actions.size(), 260);
    // Submenus at every depth count, the menu bar does not.
    EXPECT_EQ(tree.menus.size(), 48);
    EXPECT_EQ(tree.separators, 29);
    EXPECT_EQ(tree.actions.size(), 222);

    // Every entry of a menu is one of the window's own actions; the rest stand in no menu.
    int outside = 0;
    for (QAction* action : actions) {
        // Separators belong to the menu that shows them, so none may turn up among the window's
        // direct children.
        EXPECT_FALSE(action->isSeparator()) << action->objectName().toStdString();
        if (!tree.menuOf.contains(action)) {
            ++outside;
        }
    }
    // The reverse check: nothing shown in a menu may be owned by anything but the window.
    for (QAction* action : tree.actions) {
        EXPECT_EQ(action->parent(), &window) << action->objectName().toStdString();
    }
    EXPECT_EQ(outside, 38);
    EXPECT_FALSE(tree.menuOf.contains(ui.actionSheetPrintExport));
    EXPECT_TRUE(tree.menuOf.contains(ui.actionAbout)) << "Help › About";
    EXPECT_FALSE(tree.menuOf.contains(ui.actionRenameCompositionGroup));
}

TEST_F(MainFrameFormTest, objectNamesAreUniqueAndNameTheFormsObjects)
{
    // The window refers to its actions and menus by name and stores shortcuts under those names.
    QSet<QString> seen;
    const MenuTree tree = walkMenuBar(window);
    // Actions and menus go into one list because they share one set of names; an action and a menu
    // with the same name count as a clash as well.
    QList<QObject*> named;
    for (QAction* action : formActions(window)) {
        named << action;
    }
    for (QMenu* menu : tree.menus) {
        named << menu;
    }
    for (QObject* object : named) {
        const QString name = object->objectName();
        EXPECT_FALSE(name.isEmpty());
        // Tested before the insert, since afterwards every name would be found.
        EXPECT_FALSE(seen.contains(name)) << "twice: " << name.toStdString();
        seen.insert(name);
    }

    // Every name of the form is unique there and resolves to an object of the set-up window.
    QFile file(QStringLiteral(ZOK_MAINFRAME_FORM));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QSet<QString> formNames;
    while (!xml.atEnd()) {
        xml.readNext();
        const QString tag = xml.name().toString();
        // Restricting this to start elements makes each object count once, as the end tag has the
        // same element name. Unlike the first half, this also covers docks, tool bars, layouts and
        // other widgets.
        if (xml.isStartElement() &&
            (tag == QLatin1String("widget") || tag == QLatin1String("action") || tag == QLatin1String("layout"))) {
            const QString name = xml.attributes().value(QStringLiteral("name")).toString();
            EXPECT_FALSE(formNames.contains(name)) << "twice in the form: " << name.toStdString();
            formNames.insert(name);
            // setupUi gives the root's name to the window itself, and findChild() searches only
            // below the object it is called on, so the root is checked separately at the end.
            if (name != QLatin1String("MainFrame")) {
                EXPECT_NE(window.findChild<QObject*>(name), nullptr) << name.toStdString();
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(window.objectName(), QStringLiteral("MainFrame"));
}

TEST_F(MainFrameFormTest, startingStatesAreThoseOfTheForm)
{
    QStringList hidden;
    QStringList checked;
    QStringList quitRole;
    // Records the starting states before anything is changed; the second loop shows every action
    // and so wipes out what hidden is built from.
    for (QAction* action : formActions(window)) {
        if (!action->isVisible())
            hidden << action->objectName();
        if (action->isChecked())
            checked << action->objectName();
        // Quit is the one action with an explicit role. All others must report TextHeuristicRole,
        // Qt's default, under which the platform may judge an action by its text.
        if (action->menuRole() == QAction::QuitRole)
            quitRole << action->objectName();
        else
            EXPECT_EQ(action->menuRole(), QAction::TextHeuristicRole) << action->objectName().toStdString();
    }
    hidden.sort();
    checked.sort();
    EXPECT_EQ(hidden, sorted({"actionImport", "actionSheetPublish", "actionCreate_Recipe",
                              "actionProject_Add_new_valuation", "actionSheetUpdatePublication",
                              "actionSheetEditPublication", "actionReset_and_block_transformations",
                              "actionApply_current_transformations_permanently", "actionElectricScheme_Align_to_grid",
                              "actionElectricSchemeArrangement", "actionProjectComplex_project_updating"}));
    EXPECT_EQ(checked, sorted({"actionSheetDimensioing3D", "actionWork_with_modelview_3D"}));
    EXPECT_EQ(quitRole, QStringList({"actionQuit"}));

    // A hidden action also reads as disabled; once shown, only the one the form disables stays so.
    QStringList disabled;
    for (QAction* action : formActions(window)) {
        // Takes away the disabling that comes from being hidden, so that what isEnabled() still
        // denies was set by the form. Of the eleven hidden actions ten become enabled, and
        // actionProject_Add_new_valuation stays disabled.
        action->setVisible(true);
        if (!action->isEnabled())
            disabled << action->objectName();
    }
    EXPECT_EQ(disabled, QStringList({"actionProject_Add_new_valuation"}));

    // The four dimensioning modes can all be checked; only "3D" starts so.
    for (QAction* mode : {ui.actionSheetDimensioing3D, ui.actionSheetDimensioing2D_Auto, ui.actionSheetDimensioing2D_X,
                          ui.actionSheetDimensioing2D_Y}) {
        EXPECT_TRUE(mode->isCheckable()) << mode->objectName().toStdString();
    }
    EXPECT_FALSE(ui.actionOpen->isCheckable());
    EXPECT_TRUE(ui.actionShow_toolbox->isCheckable());

    // Hidden actions keep their places in their menus.
    EXPECT_TRUE(ui.menuFile->actions().contains(ui.actionImport));
    EXPECT_TRUE(ui.menuSheet->actions().contains(ui.actionSheetEditPublication));
}

TEST_F(MainFrameFormTest, textsShortcutsAndToolTips)
{
    struct Row
    {
        QAction* action;
        QString text;
        QKeySequence shortcut;
        // When empty, the test expects the action's iconText(), which is the text without mnemonic
        // marks and dots: "Save as..." offers the tool tip "Save as", so comparing with text would
        // fail.
        QString toolTip; // empty: none of its own
    };
    // A sample of the actions, compared exactly, including spacing inside a text. An empty
    // QKeySequence means no shortcut. The shortcut for the previous tab names Backtab and not Tab
    // because Qt reports Shift+Tab as Key_Backtab.
    const Row rows[] = {
        {ui.actionNew_project, "New project", QKeySequence(Qt::CTRL | Qt::Key_N), {}},
        {ui.actionSave_as, "Save as...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), {}},
        {ui.actionRedo, "Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), {}},
        {ui.actionView_Zoom_in, "Zoom in", QKeySequence(Qt::CTRL | Qt::Key_Plus), {}},
        {ui.actionView_Zoom_out, "Zoom out", QKeySequence(Qt::CTRL | Qt::Key_Minus), {}},
        {ui.actionView_Fit_view, "Fit view", QKeySequence(Qt::CTRL | Qt::Key_0), {}},
        {ui.actionViewNext_project, "Next project tab", QKeySequence(Qt::CTRL | Qt::Key_Tab), {}},
        {ui.actionViewPrevious_project,
         "Previous project tab",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
         {}},
        {ui.actionRename, "Rename", QKeySequence(Qt::Key_F2), {}},
        {ui.actionProject_Refresh, "Refresh", QKeySequence(Qt::Key_F5), {}},
        {ui.actionCompositionPull_out_from_the_library,
         "Pull out from the library",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y),
         {}},
        {ui.actionSceneDimensioning, "Dimensioning", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), {}},
        {ui.actionRemove, "Remove", QKeySequence(), {}},
        {ui.actionEditOperation, "Operation  edit", QKeySequence(), {}},
        {ui.actionSheetImage, "Image...", QKeySequence(), "Insert image from file"},
        {ui.actionSheetAdd_project_QR_code, "Add project QR code", QKeySequence(), "Adding project site qr code"},
        {ui.actionArrange_vertical, "Arrange vertically - center", QKeySequence(),
         "Arrange selected elements on vertical axis"},
        {ui.actionElectricElementAssign_the_symbol_from_the_library, "Assign the symbol from the library",
         QKeySequence(), "Assign the symbol from the library"},
    };
    for (const Row& row : rows) {
        // Adds the action's name to any failure in this pass of the loop, since all rows share the
        // same assertions.
        SCOPED_TRACE(row.action->objectName().toStdString());
        EXPECT_EQ(row.action->text(), row.text);
        EXPECT_EQ(row.action->shortcut(), row.shortcut);
        // Without a tool tip of its own an action offers its shown text.
        EXPECT_EQ(row.action->toolTip(), row.toolTip.isEmpty() ? row.action->iconText() : row.toolTip);
    }

    // A doubled ampersand is one literal ampersand, not a mnemonic.
    EXPECT_EQ(ui.actionSheetPrintExport->text(), QStringLiteral("Print && Export"));
    // iconText() drops a single ampersand and reduces a doubled one to one, so it gives the text
    // as the user reads it.
    EXPECT_EQ(ui.actionSheetPrintExport->iconText(), QStringLiteral("Print & Export"));
    EXPECT_EQ(ui.menuComplexProjectAdd_scheme_from_project->toolTip(),
              QStringLiteral("Open electric scheme from project file"));
}

TEST_F(MainFrameFormTest, twentyFourTextsNameTwoActionsEach)
{
    // The legacy shortcut key is made from an action's text, so these texts cannot identify one action.
    QMap<QString, QStringList> byText;
    for (QAction* action : formActions(window)) {
        // operator[] creates an empty list the first time a text is met, so each object name lands
        // in the list of its text.
        byText[action->text()] << action->objectName();
    }
    QStringList shared;
    // QMap iterates in ascending key order, the same order sorted() produces, so shared needs no
    // sorting of its own.
    for (auto it = byText.cbegin(); it != byText.cend(); ++it) {
        if (it.value().size() > 1) {
            // Exactly two per text: 24 texts cover 48 of the 260 actions, and a third action with
            // one of these texts fails here although the list of texts stays the same.
            EXPECT_EQ(it.value().size(), 2) << it.key().toStdString();
            shared << it.key();
        }
    }
    EXPECT_EQ(shared, sorted({"Add label",
                              "Add new",
                              "Add to private library",
                              "Add to project",
                              "Add to project...",
                              "Back",
                              "Bottom",
                              "Dimensioning",
                              "Dimetric",
                              "Dimetric mirror",
                              "Edit",
                              "Front",
                              "Hide",
                              "Isometric",
                              "Isometric mirror",
                              "Left",
                              "Open switchgear project",
                              "Pull out from the library",
                              "Rename",
                              "Right",
                              "Settings",
                              "Top",
                              "Transparent",
                              "Update to latest version"}));
    // Only these two share "Settings", so actionSettings must have a different text. The names are
    // sorted because byText keeps them in the order of the window's children.
    EXPECT_EQ(sorted(byText.value(QStringLiteral("Settings"))), sorted({"actionBasicSettings", "actionSheetSettings"}));
}

TEST_F(MainFrameFormTest, menusHoldTheirEntriesInOrder)
{
    // Turns an entry into a comparable name. Separators all become the same word, and a submenu is
    // named by its menu, because the action that stands for it in the parent is not an object the
    // form names.
    const auto entryName = [](QAction* entry) {
        if (entry->isSeparator())
            return QStringLiteral("separator");
        return entry->menu() ? entry->menu()->objectName() : entry->objectName();
    };
    const auto entries = [&](QWidget* owner) {
        QStringList names;
        for (QAction* entry : owner->actions())
            names << entryName(entry);
        return names;
    };

    struct Row
    {
        // Typed as QWidget so that the menu bar can stand in the same table as the menus; both
        // give their entries through actions().
        QWidget* menu;
        // Left empty for the menu bar, where it is not compared.
        QString title;
        QStringList entries;
    };
    // The lists include entries that start hidden, such as actionImport, because actions() returns
    // them whatever their visibility. Order matters here: two swapped entries fail.
    const Row rows[] = {
        {ui.menuBar,
         {},
         {"menuFile", "menuEdit", "menuView", "menuLibrary", "menuProject", "menuOperations", "menuTools", "menuHelp"}},
        {ui.menuFile,
         "File",
         {"actionNew_project", "menuNew_project", "actionOpen", "last_opened_menu", "actionSave", "actionSave_as",
          "actionSave_all", "separator", "actionPrint", "separator", "actionImport", "actionExport", "separator",
          "actionClose_project", "actionQuit"}},
        {ui.menuViewToolboxes,
         "Panels",
         {"actionShow_files", "actionShow_libraries", "actionShow_project_tree", "actionShow_information",
          "actionShow_toolbox"}},
        {ui.menuComplexProjectAdd_scheme_from_project,
         "Add scheme from project",
         {"actionComplexProjectOpen_project", "separator"}},
        {ui.menuComposition,
         "Composition",
         {"menuCreate", "menuCompositionOperations", "menuCompositionExchange", "menuCompositionAdvanced", "separator",
          "actionCompositionPaste_into_composition", "separator", "actionCompositionShow_composition",
          "menuCompositionFind_in_electric_scheme"}},
        {ui.menuModel, "Model", {"menuDraw", "menuOperation", "actionModelApply_operations", "actionModelProperties"}},
        {ui.menuSheetPages,
         "Pages",
         {"actionSheetPagesAddNew", "actionSheetPagesRemoveCurrent", "separator", "actionSheetPagesNext",
          "actionSheetPagesPrevious", "actionSheetPagesLast", "actionSheetPagesFirst"}},
        {ui.menuHelp, "Help", {"actionHelp", "actionWelcome_screen", "separator", "actionAbout"}},
        // Filled at run time; empty when the set-up ends.
        {ui.last_opened_menu, "Last opened ...", {}},
        {ui.menuAdd_electrical_symbol, "Add electrical symbol", {}},
        {ui.menuCompositionExchange, "Parameters", {}},
        {ui.menuCompositionFind_in_electric_scheme, "Find in electric scheme", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.menu->objectName().toStdString());
        EXPECT_EQ(entries(row.menu), row.entries);
        // The cast gives null for the menu bar, which has no title to compare.
        if (auto* menu = qobject_cast<QMenu*>(row.menu)) {
            EXPECT_EQ(menu->title(), row.title);
        }
    }

    // The menu that the window extends keeps its trailing separator visible.
    EXPECT_FALSE(ui.menuComplexProjectAdd_scheme_from_project->separatorsCollapsible());
    // Qt's default, checked on an ordinary menu to show that the setting above is particular to
    // one menu.
    EXPECT_TRUE(ui.menuFile->separatorsCollapsible());
    EXPECT_EQ(ui.menuBar, window.menuBar());

    const MenuTree tree = walkMenuBar(window);
    EXPECT_EQ(tree.menuOf.value(ui.actionSettings), ui.menuTools);
    // An action found in no menu yields the default passed here, a null pointer.
    EXPECT_EQ(tree.menuOf.value(ui.actionSheetDimensioing3D, nullptr), nullptr);
    EXPECT_EQ(tree.menuOf.value(ui.actionAlign_to_back_element), ui.menuAlign_to_element);
}

TEST_F(MainFrameFormTest, everyIconTheFormNamesLoads)
{
    QStringList problems;
    const QMap<QString, QString> icons = iconPathsInForm(&problems);
    // Stops the test at once, because going through a partly read map would only bury the real
    // cause under further failures.
    ASSERT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    // One entry for each of the 260 actions and 48 menus, 308 in all. Names are the keys, so two
    // objects with one name would make the map smaller.
    ASSERT_EQ(icons.size(), 260 + 48);

    for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QString& path = it.value();
        QIcon icon;
        // Since names are unique across actions and menus, the order of the two lookups does not
        // affect the result. If neither finds the name, the failure is recorded and the loop goes
        // on with a null icon.
        if (auto* action = window.findChild<QAction*>(it.key()))
            icon = action->icon();
        else if (auto* menu = window.findChild<QMenu*>(it.key()))
            icon = menu->icon();
        else
            ADD_FAILURE() << "not in the window";
        // Works in the other direction too: an object without an icon in the form must not have
        // one in the window.
        if (path.isEmpty()) {
            EXPECT_TRUE(icon.isNull());
            continue;
        }
        EXPECT_TRUE(path.startsWith(QLatin1String(":/icons/img/ico/"))) << path.toStdString();
        // A QIcon made from a file name is not null even if that file cannot be read, so the image
        // is loaded directly from its resource path as well.
        const QImage image(path);
        EXPECT_FALSE(image.isNull()) << path.toStdString() << " does not load";
        EXPECT_FALSE(icon.pixmap(16, 16).isNull()) << path.toStdString();
    }
    // Spot checks on the reader itself: a path with a space in its file name and one in a
    // subfolder must come through unchanged.
    EXPECT_EQ(icons.value(QStringLiteral("actionSave_all")), QStringLiteral(":/icons/img/ico/save all.png"));
    EXPECT_EQ(icons.value(QStringLiteral("actionNew_complex_scheme_project")),
              QStringLiteral(":/icons/img/ico/project/complex_project.png"));
    EXPECT_FALSE(QImage(QStringLiteral(":/icons/ico/128/zok2.png")).isNull());
    EXPECT_FALSE(window.windowIcon().isNull());
}

TEST_F(MainFrameFormTest, windowAndCentralTabArea)
{
    // The window is never shown, so no window manager has had a chance to alter the size set by
    // the form.
    EXPECT_EQ(window.size(), QSize(1128, 630));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ZOK 2"));
    EXPECT_TRUE(window.acceptDrops());
    EXPECT_TRUE(window.hasMouseTracking());
    EXPECT_EQ(window.centralWidget(), ui.centralwidget);
    EXPECT_EQ(window.statusBar(), ui.statusBar);
    EXPECT_TRUE(ui.statusBar->isSizeGripEnabled());

    EXPECT_EQ(ui.horizontalLayout_3->spacing(), 3);
    EXPECT_EQ(ui.horizontalLayout_3->contentsMargins().left(), 0);
    EXPECT_EQ(ui.horizontalLayout_3->contentsMargins().right(), 0);
    // Has to stop the test on a wrong count, because itemAt() returns null past the end and the
    // next lines call widget() on its result.
    ASSERT_EQ(ui.horizontalLayout_3->count(), 3);
    // line_2 comes first and line last, so their names do not follow their positions.
    EXPECT_EQ(ui.horizontalLayout_3->itemAt(0)->widget(), ui.line_2);
    EXPECT_EQ(ui.horizontalLayout_3->itemAt(1)->widget(), ui.mainTabs);
    EXPECT_EQ(ui.horizontalLayout_3->itemAt(2)->widget(), ui.line);
    for (QFrame* line : {ui.line, ui.line_2}) {
        EXPECT_EQ(line->frameShape(), QFrame::VLine);
        EXPECT_EQ(line->frameShadow(), QFrame::Raised);
        EXPECT_EQ(line->lineWidth(), 3);
    }

    QTabWidget* tabs = ui.mainTabs;
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::East);
    EXPECT_TRUE(tabs->tabsClosable());
    EXPECT_TRUE(tabs->isMovable());
    EXPECT_EQ(tabs->elideMode(), Qt::ElideNone);
    EXPECT_EQ(tabs->count(), 0);
    // QTabWidget reports -1 as the current index while it has no tabs.
    EXPECT_EQ(tabs->currentIndex(), -1);
    EXPECT_EQ(tabs->minimumSize(), QSize(10, 10));
}

TEST_F(MainFrameFormTest, docksAreWhereTheFormPutsThemAndNoneCloses)
{
    const Qt::DockWidgetAreas sides = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea;
    struct Row
    {
        QDockWidget* dock;
        QString title;
        // Where the dock stands after set-up, as opposed to the areas it may be moved to, given by
        // the next field.
        Qt::DockWidgetArea area;
        Qt::DockWidgetAreas allowed;
        // {0, 0} is the value of a widget that has no minimum size set.
        QSize minimum;
        Qt::ContextMenuPolicy menuPolicy;
    };
    const Row rows[] = {
        {ui.librariesPanel, "Libraries", Qt::LeftDockWidgetArea, sides, {200, 114}, Qt::CustomContextMenu},
        {ui.filesPanel, "Files", Qt::LeftDockWidgetArea, sides, {0, 0}, Qt::DefaultContextMenu},
        {ui.toolboxPanel, "Toolbox", Qt::RightDockWidgetArea, sides, {200, 44}, Qt::DefaultContextMenu},
        {ui.projectPanel, "Project", Qt::LeftDockWidgetArea, sides, {176, 150}, Qt::CustomContextMenu},
        {ui.informationPanel,
         "Information",
         Qt::BottomDockWidgetArea,
         Qt::BottomDockWidgetArea,
         {80, 44},
         Qt::DefaultContextMenu},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dock->objectName().toStdString());
        EXPECT_EQ(row.dock->windowTitle(), row.title);
        EXPECT_EQ(window.dockWidgetArea(row.dock), row.area);
        EXPECT_EQ(row.dock->allowedAreas(), row.allowed);
        EXPECT_EQ(row.dock->minimumSize(), row.minimum);
        EXPECT_EQ(row.dock->contextMenuPolicy(), row.menuPolicy);
        // Compared as a whole set, so the absence of DockWidgetClosable is checked too: the docks
        // can be moved and floated but offer no close button.
        EXPECT_EQ(row.dock->features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        EXPECT_EQ(row.dock->parent(), &window);
    }
    EXPECT_FALSE(ui.informationPanel->isAreaAllowed(Qt::TopDockWidgetArea));
    EXPECT_FALSE(ui.informationPanel->isAreaAllowed(Qt::LeftDockWidgetArea));
    // Asks the run-time type, confirming that the object was created as the project's own class
    // and not as a plain QDockWidget.
    EXPECT_NE(qobject_cast<StatusDockWidget*>(ui.informationPanel), nullptr);
    EXPECT_EQ(ui.informationPanel->widget(), ui.dockWidgetLayout);
    // Despite its name this is a widget, and it starts without a layout.
    EXPECT_EQ(ui.dockWidgetLayout->layout(), nullptr);
    EXPECT_EQ(ui.informationPanel->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);

    // The containers the window fills later are empty.
    EXPECT_EQ(ui.verticalLayout_TB->count(), 0);
    EXPECT_EQ(ui.verticalLayout_3->count(), 0);
    EXPECT_EQ(ui.verticalLayout_10->count(), 0);
    EXPECT_EQ(ui.verticalLayout_3->contentsMargins(), QMargins(2, 2, 2, 2));
    EXPECT_NE(qobject_cast<FileExplorer*>(ui.widgetFileExplorer), nullptr);
}

TEST_F(MainFrameFormTest, libraryDockHoldsTheWidgetsOfTheLibraries)
{
    for (ToolBox* box : {ui.toolBoxLibraryElectric, ui.toolBoxLibraryModel}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->parentWidget(), ui.widget_librar_toolBox);
        // A wrong page count ends the test here, so the checks on page 0 run only when that page
        // exists.
        ASSERT_EQ(box->count(), 1);
        EXPECT_EQ(box->tabText(0), QStringLiteral("Page 1"));
        EXPECT_EQ(box->currentIndex(), 0);
    }
    EXPECT_EQ(ui.toolBoxLibraryElectric->widget(0), ui.page_2);
    EXPECT_EQ(ui.toolBoxLibraryModel->widget(0), ui.page_4);
    EXPECT_NE(qobject_cast<LibrariesExplorer*>(ui.widgetLibrariesExplorer), nullptr);
    EXPECT_EQ(ui.widgetLibrariesExplorer->parentWidget(), ui.widget_library);

    // The search field is created with focus signals and all three search modes.
    LineEditClear* search = ui.lineEditLibSearch;
    // Compares the exact class name; a qobject_cast would accept a derived class as well.
    EXPECT_STREQ(search->metaObject()->className(), "LineEditClear");
    EXPECT_EQ(search->parentWidget(), ui.widget);
    EXPECT_TRUE(search->hasFocusSignals());
    for (int mode : {LineEditClear::SearchName, LineEditClear::SearchKeyWords, LineEditClear::SearchCatalogNumber})
        EXPECT_NE(search->getModeAction(mode), nullptr) << mode;
    EXPECT_EQ(search->placeholderText(), QStringLiteral("Search..."));

    EXPECT_EQ(ui.splitterLibrary->orientation(), Qt::Vertical);
    EXPECT_FALSE(ui.splitterLibrary->childrenCollapsible());
    EXPECT_TRUE(ui.splitterLibrary->opaqueResize());
    ASSERT_EQ(ui.splitterLibrary->count(), 2);
    // In a vertical splitter index 0 is the upper part, so the library lies above the miniature.
    EXPECT_EQ(ui.splitterLibrary->widget(0), ui.widget_library);
    EXPECT_EQ(ui.splitterLibrary->widget(1), ui.widgetLibMiniature);

    QToolButton* preview = ui.toolButtonShowHideLibraryMiniature;
    EXPECT_EQ(preview->toolTip(), QStringLiteral("Hide composition preview"));
    // The button shows an arrow only. It has no text, so the tool tip is what tells its purpose.
    EXPECT_TRUE(preview->text().isEmpty());
    EXPECT_EQ(preview->arrowType(), Qt::DownArrow);
    EXPECT_TRUE(preview->autoRaise());
    EXPECT_EQ(preview->popupMode(), QToolButton::DelayedPopup);
}

TEST_F(MainFrameFormTest, toolBarsStartEmptyWithSmallIcons)
{
    struct Row
    {
        QToolBar* bar;
        QString title;
        Qt::ToolBarArea area;
    };
    const Row rows[] = {
        {ui.toolBarFile, "File", Qt::TopToolBarArea},
        {ui.toolBarEdit, "Edit", Qt::TopToolBarArea},
        {ui.toolBarProject, "Project", Qt::TopToolBarArea},
        {ui.toolBarModelAddOperation, "Model operations", Qt::TopToolBarArea},
        {ui.toolBarElectricScheme, "Electric scheme", Qt::TopToolBarArea},
        {ui.toolBarElectricElement, "Electric element", Qt::TopToolBarArea},
        {ui.toolBarView, "View", Qt::LeftToolBarArea},
        {ui.toolBarBond, "Bonds", Qt::TopToolBarArea},
        {ui.toolBarCompositionOperations, "Operations", Qt::TopToolBarArea},
        {ui.toolBarSceneMode, "Scene mode", Qt::TopToolBarArea},
        {ui.toolBarObjectDecomposition, "Objects position", Qt::TopToolBarArea},
        {ui.toolBarDraw, "Drawing", Qt::TopToolBarArea},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bar->objectName().toStdString());
        EXPECT_EQ(row.bar->windowTitle(), row.title);
        EXPECT_EQ(window.toolBarArea(row.bar), row.area);
        // Empty covers separators as well, since a separator is also an action of the bar.
        EXPECT_TRUE(row.bar->actions().isEmpty());
        EXPECT_EQ(row.bar->iconSize(), QSize(16, 16));
        EXPECT_EQ(row.bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
        // No bar starts a new row or column in its area.
        EXPECT_FALSE(window.toolBarBreak(row.bar));
        // The File bar is the one bar that the Tab key can reach.
        EXPECT_EQ(row.bar->focusPolicy(), row.bar == ui.toolBarFile ? Qt::TabFocus : Qt::NoFocus);
    }
}

TEST_F(MainFrameFormTest, settingsSlotIsConnectedByName)
{
    // Two actions with similar names are triggered first: the count has to stay at 0, which shows
    // that the slot is tied to the full object name.
    ui.actionBasicSettings->trigger();
    ui.actionSheetSettings->trigger();
    EXPECT_EQ(window.settingsTriggered, 0);
    // trigger() emits the signal at once and the slot runs within the call, so the count can be
    // read on the next line without an event loop.
    ui.actionSettings->trigger();
    EXPECT_EQ(window.settingsTriggered, 1);
}

// Under a Polish translator the texts and even the shortcuts come from the translation, which has an
// entry for the title as well: the title still reads "ZOK 2".
TEST(MainFrameFormTranslation, polishTranslatorChangesTextsButNotTitleOrSize)
{
    // This test does not use the fixture, whose window would be built before the translator could
    // be installed.
    QTranslator polish;
    ASSERT_TRUE(polish.load(QStringLiteral("mainframe-pl"), QStringLiteral(ZOK_MAINFRAME_TRANSLATION_DIR)));
    // Must come before the window is created, because setupUi looks up each translation while it
    // sets the texts.
    ASSERT_TRUE(QCoreApplication::installTranslator(&polish));
    auto window = std::make_unique<FormWindow>();
    // Removed right after construction, so that a failing check cannot leave Polish texts to later
    // tests. The window keeps its texts: they are already stored in the objects, and FormWindow
    // does not react to a language change.
    QCoreApplication::removeTranslator(&polish);
    const Ui::MainFrame& ui = window->ui;

    EXPECT_EQ(window->windowTitle(), QStringLiteral("ZOK 2"));
    EXPECT_EQ(window->size(), QSize(1128, 630));
    EXPECT_EQ(ui.menuFile->title(), QStringLiteral("Plik"));
    EXPECT_EQ(ui.actionOpen->text(), QString::fromUtf8("Otwórz"));
    // The shortcut is looked up like any other text, so the key itself may differ between
    // languages.
    EXPECT_EQ(ui.actionQuit->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q));
    // The doubled ampersand has to survive in the translated text too, or iconText() would lose
    // it.
    EXPECT_EQ(ui.actionSheetPrintExport->iconText(), QStringLiteral("Drukuj & eksportuj"));
    EXPECT_EQ(ui.librariesPanel->windowTitle(), QStringLiteral("Biblioteki"));
    EXPECT_EQ(ui.toolBarObjectDecomposition->windowTitle(), QString::fromUtf8("Położenie obiektów"));
    EXPECT_EQ(ui.toolBoxLibraryElectric->tabText(0), QStringLiteral("Strona 1"));
    EXPECT_EQ(ui.lineEditLibSearch->placeholderText(), QStringLiteral("Szukaj..."));
    // Texts without a translation stay as they are.
    EXPECT_EQ(ui.actionSave->text(), QStringLiteral("Save"));
    // For a text the translator does not know, Qt returns the source text, so the key sequence is
    // still built from the form's own string.
    EXPECT_EQ(ui.actionSave->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(ui.mainTabs->currentIndex(), -1);
}

} // namespace

#include "mainframe_form_test.moc"
