// The setting key and shortcut editor: the group tree and its filter, the typed editors of a group,
// shortcut conflicts, what Apply, Cancel and Restore default leave in the store and in the dialog's
// result, and the stored splitter state, also when it is damaged.
#include "gui/frames/settingsframe.h"

#include "gui/widgets/qtoverload/lineeditshortcut.h"
#include "system/logger/emessage.h"
#include "system/logger/errorraportlog.h"
#include "system/logger/logger.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typeint.h"
#include "system/system.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The key has no slash, which is why the tree must not show it as a group.
const QString stateKey = QStringLiteral("SettingsFrame.state");

using LogRecords = zoktest::LogRecords;

/// The main window's actions as the editor sees them: named ones with shortcuts, one whose text
/// holds a "/", one disabled, one in a menu and one without an object name.
class SettingsFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings is one shared instance, so the defaults are put back before the actions and the
        // dialog are made.
        Settings::getInstance()->restore();
        open = addAction("actionOpen", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O));
        save = addAction("actionSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
        exportDxf = addAction("actionExportDxf", "Export/DXF", QKeySequence());
        close = addAction("actionClose", "Close project", QKeySequence(Qt::CTRL | Qt::Key_W));
        // The one action that starts disabled; it shows later that unblocking gives back the
        // former state and doesn't simply enable everything.
        close->setEnabled(false);
        // Kept only in the list, as the tests just need it to be absent from the shortcut editors.
        addAction("", "Nameless", QKeySequence(Qt::Key_F9));
        menu.setTitle(QStringLiteral("Recent files"));
        recent = addAction("actionRecent", "Recent", QKeySequence());
        recent->setMenu(&menu);
    }

    void TearDown() override
    {
        // The dialog usually deletes itself. The pointer is then null and the delete does nothing;
        // otherwise the dialog goes here, before the actions it was given.
        delete frame.data();
        Settings::getInstance()->restore();
    }

    QAction* addAction(const char* name, const char* text, const QKeySequence& shortcut)
    {
        // The action belongs to "owner"; the list and the named fields only point to it.
        auto* action = new QAction(QString::fromUtf8(text), &owner);
        action->setObjectName(QString::fromUtf8(name));
        action->setShortcut(shortcut);
        actions.append(action);
        return action;
    }

    // Shows the dialog without a nested event loop, so the test body goes on while it is open.
    // Tests that need the result code use execWith() instead.
    SettingsFrame* makeFrame()
    {
        frame = new SettingsFrame(actions);
        frame->resize(700, 500);
        frame->show();
        return frame;
    }

    QTreeWidget* tree() const { return frame->findChild<QTreeWidget*>(QStringLiteral("treeWidget")); }

    /// The group item of a path such as "System/Error handle", or null.
    QTreeWidgetItem* group(const QString& path) const
    {
        // The first part is looked up among the top-level items and each further part among the
        // children of the item found so far. For "System/Error handle" that is System, then its
        // child. A part that isn't found leaves the item null, which ends the search.
        const QStringList parts = path.split(QLatin1Char('/'));
        QTreeWidgetItem* item = nullptr;
        for (int i = 0; i < tree()->topLevelItemCount() && !item; ++i)
            if (tree()->topLevelItem(i)->text(0) == parts.first())
                item = tree()->topLevelItem(i);
        for (int p = 1; p < parts.size() && item; ++p) {
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; i < item->childCount() && !next; ++i)
                if (item->child(i)->text(0) == parts.at(p))
                    next = item->child(i);
            item = next;
        }
        return item;
    }

    QStringList topLevelTexts() const
    {
        QStringList texts;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            texts << tree()->topLevelItem(i)->text(0);
        return texts;
    }

    /// Clicks the group item as the user does.
    void clickGroup(const QString& path)
    {
        QTreeWidgetItem* item = group(path);
        // A fatal failure leaves only this helper, not the test that called it.
        ASSERT_NE(item, nullptr) << path.toStdString();
        // Scrolling also opens collapsed parents. An item below a collapsed parent has an empty
        // rectangle, and the click would miss it.
        tree()->scrollToItem(item);
        const QRect rect = tree()->visualItemRect(item);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    /// The editors now in the editor column, top to bottom.
    QList<QWidget*> shownEditors() const
    {
        // Follows the order of the layout, which is the order on screen. Layout items without a
        // widget, such as spacers, are passed over.
        QList<QWidget*> widgets;
        auto* column = frame->findChild<QWidget*>(QStringLiteral("widget_2"));
        for (int i = 0; i < column->layout()->count(); ++i)
            if (QWidget* w = column->layout()->itemAt(i)->widget())
                widgets << w;
        return widgets;
    }

    /// The label of each shown editor (a check box carries its own text).
    QStringList shownLabels() const
    {
        QStringList labels;
        // An editor is either a check box itself or a container with a label inside. One that is
        // neither gives no entry, so the list can be shorter than shownEditors().
        for (QWidget* w : shownEditors()) {
            if (auto* check = qobject_cast<QCheckBox*>(w))
                labels << check->text();
            else if (auto* label = w->findChild<QLabel*>())
                labels << label->text();
        }
        return labels;
    }

    // Returns the first editor with that label in the group shown now, or null. An editor of
    // another group is not found until that group is clicked.
    QWidget* shownEditor(const QString& label) const
    {
        for (QWidget* w : shownEditors()) {
            auto* check = qobject_cast<QCheckBox*>(w);
            auto* text = w->findChild<QLabel*>();
            if ((check && check->text() == label) || (text && text->text() == label))
                return w;
        }
        return nullptr;
    }

    // Null both when no editor has the label and when the editor holds no shortcut field.
    LineEditShortcut* shortcutField(const QString& label) const
    {
        QWidget* editor = shownEditor(label);
        return editor ? editor->findChild<LineEditShortcut*>() : nullptr;
    }

    void clickButton(const char* name)
    {
        auto* button = frame->findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        // click() has no effect on a disabled button, so the button must be enabled for the step
        // to count.
        button->click();
    }

    /// Runs the dialog modally, doing the steps from inside its event loop.
    int execWith(const std::function<void()>& steps)
    {
        frame = new SettingsFrame(actions);
        // The timer can't fire before exec() runs its event loop, so the steps find the dialog
        // already open. They must end by closing it, or exec() doesn't return. Afterwards "frame"
        // may be null, so anything needed from the widgets has to be copied inside the steps.
        QTimer::singleShot(0, frame.data(), steps);
        return frame->exec();
    }

    // Reads through a separate QSettings and so bypasses Settings and its defaults. A key that was
    // not written gives an invalid QVariant, which differs from a stored empty string.
    static QVariant stored(const QString& key)
    {
        QSettings native;
        return native.value(key);
    }

    // Declared first and so destroyed last: the actions it owns outlive the menu and the list that
    // refer to them.
    QObject owner;
    QMenu menu;
    QList<QAction*> actions;
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* exportDxf = nullptr;
    QAction* close = nullptr;
    QAction* recent = nullptr;
    // A QPointer, because the dialog can delete itself while a test still holds this field.
    QPointer<SettingsFrame> frame;
};

} // namespace

// ---- the group tree and the editors of a group

TEST_F(SettingsFrameTest, keysWithoutSlashAreNotGroupsAndSubgroupsNestUnderTheirParent)
{
    makeFrame();
    const QStringList top = topLevelTexts();
    EXPECT_FALSE(top.contains(QStringLiteral("SettingsFrame.state")));
    EXPECT_FALSE(top.contains(QStringLiteral("Library.Number of threads loading")));
    for (const QString& text : top)
        EXPECT_FALSE(text.contains(QLatin1Char('.'))) << text.toStdString();
    ASSERT_NE(group(QStringLiteral("System/Error handle")), nullptr);
    // std::sort compares QStrings by character code, so the tree is expected in case-sensitive
    // order.
    QStringList sorted = top;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(top, sorted);

    // Only a click shows a group: the current item moved by the keyboard does not.
    tree()->setFocus();
    tree()->setCurrentItem(group(QStringLiteral("Sessions")));
    // The key press really changes the current item, yet the editor column has to stay empty.
    QTest::keyClick(tree(), Qt::Key_Down);
    EXPECT_TRUE(shownEditors().isEmpty());

    // A parent group lists its own keys only; "Sending raports" belongs to the sub-group and
    // appears after that is clicked.
    clickGroup(QStringLiteral("System"));
    EXPECT_FALSE(shownLabels().contains(QStringLiteral("Sending raports")));
    clickGroup(QStringLiteral("System/Error handle"));
    EXPECT_TRUE(shownLabels().contains(QStringLiteral("Sending raports")));
    EXPECT_TRUE(shownLabels().contains(QStringLiteral("Turn off")));
}

TEST_F(SettingsFrameTest, groupListsItsOwnKeysInKeyOrderWithTheirTypedEditors)
{
    makeFrame();
    clickGroup(QStringLiteral("Sessions"));
    EXPECT_EQ(shownLabels(), (QStringList{QStringLiteral("Auto save delay"), QStringLiteral("Use session system")}));
    auto* spin = shownEditor(QStringLiteral("Auto save delay"))->findChild<QSpinBox*>();
    ASSERT_NE(spin, nullptr);
    // The limits and the step travel with the stored value, so the spin box takes them from the
    // setting: 0 to 1000 in steps of 1, with 30 as the default.
    EXPECT_EQ(spin->minimum(), 0);
    EXPECT_EQ(spin->maximum(), 1000);
    EXPECT_EQ(spin->singleStep(), 1);
    EXPECT_EQ(spin->value(), 30);
    EXPECT_NE(qobject_cast<QCheckBox*>(shownEditor(QStringLiteral("Use session system"))), nullptr);

    // One editor kind per kind of value; a group is shown again with the same editor objects.
    struct Case
    {
        const char* group;
        const char* label;
        const char* control;
    };
    const Case cases[] = {
        {"General", "Designer menu opacity", "QDoubleSpinBox"}, {"Project", "Units of length", "QComboBox"},
        {"Project", "Default new project type", "QComboBox"},   {"Project", "Default font", "QComboBox"},
        {"Project", "Work with 3D view", "QCheckBox"},          {"System/Error handle", "Raporting level", "QComboBox"},
    };
    for (const Case& c : cases) {
        clickGroup(QString::fromUtf8(c.group));
        QWidget* editor = shownEditor(QString::fromUtf8(c.label));
        ASSERT_NE(editor, nullptr) << c.label;
        // The control may be the editor itself, as with a check box, or one of its children, so
        // both are looked at. inherits() compares class names and accepts subclasses too.
        bool hasControl = editor->inherits(c.control);
        for (QWidget* child : editor->findChildren<QWidget*>())
            hasControl = hasControl || child->inherits(c.control);
        EXPECT_TRUE(hasControl) << c.label << " has no " << c.control;
    }
    clickGroup(QStringLiteral("System/Error handle"));
    // Comparing pointers shows that coming back to a group reuses the editor and doesn't build a
    // new one.
    QWidget* first = shownEditor(QStringLiteral("Raporting level"));
    clickGroup(QStringLiteral("Sessions"));
    clickGroup(QStringLiteral("System/Error handle"));
    EXPECT_EQ(shownEditor(QStringLiteral("Raporting level")), first);
    EXPECT_EQ(shownEditor(QStringLiteral("Auto save delay")), nullptr);
}

TEST_F(SettingsFrameTest, choiceEntriesAreSortedByText)
{
    makeFrame();
    clickGroup(QStringLiteral("System/Error handle"));
    auto* combo = shownEditor(QStringLiteral("Raporting level"))->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    // The order is alphabetical, and the sorting must not move the selection: ERROR stays current
    // although CRITICAL comes first.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("CRITICAL"), QStringLiteral("ERROR"), QStringLiteral("WARNING")}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("ERROR"));
}

TEST_F(SettingsFrameTest, filterKeepsMatchingGroupsExpandsTheirAncestorsAndNarrowsTheGroup)
{
    makeFrame();
    auto* filter = frame->findChild<QLineEdit*>(QStringLiteral("lineEditFilter"));
    // A group is opened first so that the column has editors to lose when the filter changes.
    clickGroup(QStringLiteral("Sessions"));
    // Typed in lower case on purpose: the key is "Turn off", so the match has to ignore case.
    QTest::keyClicks(filter, QStringLiteral("turn off"));
    EXPECT_TRUE(shownEditors().isEmpty()) << "the column empties when the filter changes";

    EXPECT_EQ(topLevelTexts(), QStringList{QStringLiteral("System")});
    QTreeWidgetItem* system = group(QStringLiteral("System"));
    ASSERT_EQ(system->childCount(), 1);
    EXPECT_EQ(system->child(0)->text(0), QStringLiteral("Error handle"));
    // The ancestor opens to make the match visible, while the matching group itself stays closed.
    EXPECT_TRUE(system->isExpanded());
    EXPECT_FALSE(system->child(0)->isExpanded());

    clickGroup(QStringLiteral("System/Error handle"));
    // The filter applies to the keys inside the group as well, so "Sending raports" from the same
    // group is left out.
    EXPECT_EQ(shownLabels(), QStringList{QStringLiteral("Turn off")});

    filter->clear();
    // An empty filter brings the other groups back.
    EXPECT_GT(tree()->topLevelItemCount(), 5);
}

// ---- shortcuts

TEST_F(SettingsFrameTest, shortcutGroupListsNamedActionsByTextWithMenuTitleAsTip)
{
    makeFrame();
    ASSERT_NE(group(QStringLiteral("Shortcuts/Export")), nullptr) << "an action text with '/' adds a sub-group";
    clickGroup(QStringLiteral("Shortcuts"));
    // The text "Export/DXF" gives the label "DXF", yet the editor is listed under Shortcuts. The
    // "&" marks of Open and Save are not shown, and the action without an object name is missing.
    EXPECT_EQ(shownLabels(), (QStringList{QStringLiteral("Close project"), QStringLiteral("DXF"),
                                          QStringLiteral("Open"), QStringLiteral("Recent"), QStringLiteral("Save")}));
    EXPECT_EQ(shortcutField(QStringLiteral("Open"))->text(),
              QKeySequence(Qt::CTRL | Qt::Key_O).toString(QKeySequence::NativeText));
    // The tip is the title of the menu the action carries (a menu's title follows the action's text).
    EXPECT_EQ(shownEditor(QStringLiteral("Recent"))->findChild<QLabel*>()->toolTip(), recent->menu()->title());
    // Keeps the comparison above from passing merely because both texts are empty.
    EXPECT_FALSE(recent->menu()->title().isEmpty());
    EXPECT_EQ(shownEditor(QStringLiteral("Open"))->findChild<QLabel*>()->toolTip(), QString());

    // The sub-group exists only through the slash in the action's text, so it has no editors of
    // its own.
    clickGroup(QStringLiteral("Shortcuts/Export"));
    EXPECT_TRUE(shownEditors().isEmpty());
}

TEST_F(SettingsFrameTest, shortcutKeyWhoseActionIsGoneGetsNoEditorAndAWarning)
{
    LogRecords records;
    makeFrame();
    // Renamed after the dialog has been built: the tree still holds the key with the old name, and
    // the lookup by object name fails when the group is clicked.
    save->setObjectName(QStringLiteral("actionSaveRenamed"));
    clickGroup(QStringLiteral("Shortcuts"));
    EXPECT_FALSE(shownLabels().contains(QStringLiteral("Save")));
    EXPECT_TRUE(shownLabels().contains(QStringLiteral("Open")));
    EXPECT_EQ(records.count(EMessage::WARN, QStringLiteral("Nie znaleziono akcji dla skrótu (Shortcuts/actionSave)")),
              1);
}

TEST_F(SettingsFrameTest, conflictWithAnotherActionsShortcut)
{
    // The fields and the store hold shortcuts as native text, which differs between platforms, so
    // the expected strings are produced the same way.
    const QString ctrlO = QKeySequence(Qt::CTRL | Qt::Key_O).toString(QKeySequence::NativeText);
    const QString ctrlS = QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText);
    struct Case
    {
        QMessageBox::StandardButton answer;
        QString saveFieldAfter;
        QString openFieldAfter;
        // An invalid QVariant means the key was not written. After Yes, actionOpen expects an
        // empty string instead: the loss of its shortcut is itself a stored change.
        QVariant storedSave;
        QVariant storedOpen;
        QKeySequence saveShortcut;
        QKeySequence openShortcut;
    };
    const Case cases[] = {
        // Refused: the edited field gets its previous text back and nothing is recorded.
        {QMessageBox::Cancel, ctrlS, ctrlO, QVariant(), QVariant(), QKeySequence(Qt::CTRL | Qt::Key_S),
         QKeySequence(Qt::CTRL | Qt::Key_O)},
        {QMessageBox::Yes, ctrlO, QString(), ctrlO, QString(), QKeySequence(Qt::CTRL | Qt::Key_O), QKeySequence()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == QMessageBox::Yes ? "Yes" : "Cancel");
        Settings::getInstance()->restore();
        // Restoring the settings doesn't touch the QAction objects, so the shortcuts applied in
        // the previous round are set back by hand.
        open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
        save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        // Has to exist before the key press, because the question opens modally inside it and
        // would otherwise wait for an answer.
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(c.answer));
        QString saveAfter;
        QString openAfter;
        const int result = execWith([&] {
            clickGroup(QStringLiteral("Shortcuts"));
            QTest::keyClick(shortcutField(QStringLiteral("Save")), Qt::Key_O, Qt::ControlModifier);
            // Read within the steps, since the fields are gone after the dialog closes. The
            // question has been answered by now, as keyClick() returns only after it.
            saveAfter = shortcutField(QStringLiteral("Save"))->text();
            openAfter = shortcutField(QStringLiteral("Open"))->text();
            clickButton("toolButtonApply");
        });
        // Apply accepts the dialog in both cases, even when the refused change left nothing to
        // store.
        EXPECT_EQ(result, QDialog::Accepted);
        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Settings"));
        EXPECT_EQ(answerer.seen.first().text,
                  QStringLiteral("This shortcut is already used by Open. Do you want to assign it despite a new "
                                 "shortcut? (This will remove the previous assignment)"));
        EXPECT_EQ(answerer.seen.first().buttons, QMessageBox::Yes | QMessageBox::Cancel);
        // Enter on the question must not take the shortcut away from the other action.
        EXPECT_EQ(answerer.seen.first().defaultButton, QMessageBox::Cancel);
        EXPECT_EQ(saveAfter, c.saveFieldAfter);
        EXPECT_EQ(openAfter, c.openFieldAfter);
        EXPECT_EQ(stored(QStringLiteral("Shortcuts_v2/actionSave")), c.storedSave);
        EXPECT_EQ(stored(QStringLiteral("Shortcuts_v2/actionOpen")), c.storedOpen);
        EXPECT_EQ(save->shortcut(), c.saveShortcut);
        EXPECT_EQ(open->shortcut(), c.openShortcut);
    }
}

TEST_F(SettingsFrameTest, conflictWithAPendingShortcutAsksByThatActionsText)
{
    // No action owns Ctrl+K, so the clash can only come from the value typed for DXF and not
    // applied yet.
    const QString ctrlK = QKeySequence(Qt::CTRL | Qt::Key_K).toString(QKeySequence::NativeText);
    const QMessageBox::StandardButton answers[] = {QMessageBox::Cancel, QMessageBox::Yes};
    for (QMessageBox::StandardButton answer : answers) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "Cancel");
        Settings::getInstance()->restore();
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(answer));
        QString dxfAfter;
        QString recentAfter;
        execWith([&] {
            clickGroup(QStringLiteral("Shortcuts"));
            QTest::keyClick(shortcutField(QStringLiteral("DXF")), Qt::Key_K, Qt::ControlModifier);
            QTest::keyClick(shortcutField(QStringLiteral("Recent")), Qt::Key_K, Qt::ControlModifier);
            dxfAfter = shortcutField(QStringLiteral("DXF"))->text();
            recentAfter = shortcutField(QStringLiteral("Recent"))->text();
            clickButton("toolButtonApply");
        });
        ASSERT_EQ(answerer.seen.size(), 1);
        // The question names the action by its whole text, "Export/DXF", although its editor is
        // labelled "DXF".
        EXPECT_EQ(answerer.seen.first().text,
                  QStringLiteral("This shortcut is already set to Export/DXF. Do you want to assign it despite a new "
                                 "shortcut? (This will remove the previous assignment)"));
        if (answer == QMessageBox::Yes) {
            EXPECT_EQ(dxfAfter, QString());
            EXPECT_EQ(recentAfter, ctrlK);
            // DXF had no shortcut before the dialog opened, but its pending value was replaced by
            // an empty one, and that is written at Apply.
            EXPECT_EQ(stored(QStringLiteral("Shortcuts_v2/actionExportDxf")), QVariant(QString()));
            EXPECT_EQ(stored(QStringLiteral("Shortcuts_v2/actionRecent")), QVariant(ctrlK));
            EXPECT_EQ(recent->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
            EXPECT_TRUE(exportDxf->shortcut().isEmpty());
        } else {
            EXPECT_EQ(dxfAfter, ctrlK);
            // Recent goes back to its own previous text, which was empty, and DXF keeps the
            // shortcut it was given first.
            EXPECT_EQ(recentAfter, QString());
            EXPECT_EQ(stored(QStringLiteral("Shortcuts_v2/actionExportDxf")), QVariant(ctrlK));
            EXPECT_FALSE(stored(QStringLiteral("Shortcuts_v2/actionRecent")).isValid());
            EXPECT_EQ(exportDxf->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        }
        // The actions outlive the dialog, so Ctrl+K is removed from both before the next answer is
        // tried.
        exportDxf->setShortcut(QKeySequence());
        recent->setShortcut(QKeySequence());
    }
}

TEST_F(SettingsFrameTest, deleteThenApplyStoresAnEmptyShortcutWithoutSettingsChange)
{
    int changes = 0;
    const int result = execWith([&] {
        // The dialog is created inside execWith(), so the signal can't be connected before the
        // steps run.
        QObject::connect(frame.data(), &SettingsFrame::settingsChange, [&] { ++changes; });
        clickGroup(QStringLiteral("Shortcuts"));
        QTest::keyClick(shortcutField(QStringLiteral("Open")), Qt::Key_Delete);
        clickButton("toolButtonApply");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // Shortcuts take effect on the actions directly; settingsChange is not emitted when nothing
    // else was changed.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(open->shortcut().isEmpty());
    QSettings native;
    // An absent key would read as an empty string too, so its presence is checked first.
    ASSERT_TRUE(native.contains(QStringLiteral("Shortcuts_v2/actionOpen")));
    EXPECT_EQ(native.value(QStringLiteral("Shortcuts_v2/actionOpen")).toString(), QString());
    EXPECT_TRUE(frame.isNull()) << "the dialog deletes itself";
}

TEST_F(SettingsFrameTest, unparsableShortcutTextsGiveNoShortcut)
{
    // The last text starts with a valid Ctrl+O. One bad part has to void the whole sequence
    // instead of leaving the valid half.
    const char* texts[] = {"Ctrl+Bogus", "+++", "Ctrl+", "\xC5\xBC\xC3\xB3\xC5\x82w", "Ctrl+O, Hyper+Q"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Given again in each round, so that an empty shortcut afterwards is the effect of this
        // text and not of the one before.
        open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
        execWith([&] {
            // The slot is called directly, which passes the text on without the shortcut field.
            // The key names the action by its object name.
            frame->slotShortcutChange(QStringLiteral("Shortcuts/actionOpen"), QString::fromUtf8(text));
            clickButton("toolButtonApply");
        });
        EXPECT_TRUE(open->shortcut().isEmpty()) << open->shortcut().toString().toStdString();
    }
}

TEST_F(SettingsFrameTest, typingAShortcutBlocksActionsAndGivesEachItsFormerState)
{
    makeFrame();
    clickGroup(QStringLiteral("Shortcuts"));
    frame->slotblockAction();
    // Blocking reaches the action without a name as well, so its F9 can't fire while a shortcut is
    // being typed.
    for (QAction* action : actions)
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    // Must follow slotblockAction(), which is where the former states come from. Close was
    // disabled in SetUp() and has to remain so.
    frame->slotunblockAction();
    EXPECT_TRUE(open->isEnabled());
    EXPECT_TRUE(save->isEnabled());
    EXPECT_FALSE(close->isEnabled()) << "an action disabled before stays disabled";
}

// ---- Apply, Cancel, Restore default

TEST_F(SettingsFrameTest, resultAndStoreForEachWayOfClosing)
{
    struct Case
    {
        const char* name;
        std::function<void(SettingsFrame*)> close;
        int result;
        bool written;
        int changes;
    };
    // Apply is the one way that writes, signals and returns 1. The other three return 0 and leave
    // the edited value unsaved.
    const Case cases[] = {
        {"Apply", [](SettingsFrame* f) { f->findChild<QToolButton*>(QStringLiteral("toolButtonApply"))->click(); }, 1,
         true, 1},
        {"Cancel", [](SettingsFrame* f) { f->findChild<QToolButton*>(QStringLiteral("toolButtonCancel"))->click(); }, 0,
         false, 0},
        {"window close", [](SettingsFrame* f) { f->close(); }, 0, false, 0},
        {"Escape", [](SettingsFrame* f) { QTest::keyClick(f, Qt::Key_Escape); }, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::getInstance()->restore();
        int changes = 0;
        const int result = execWith([&] {
            QObject::connect(frame.data(), &SettingsFrame::settingsChange, [&] { ++changes; });
            clickGroup(QStringLiteral("Sessions"));
            // Differs from the default of 30, so the value read back tells whether the edit was
            // written: 45 after Apply, 30 otherwise.
            shownEditor(QStringLiteral("Auto save delay"))->findChild<QSpinBox*>()->setValue(45);
            c.close(frame);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(changes, c.changes);
        // Asks Settings and not the native store, because Settings also answers with the default
        // when nothing has been stored.
        const int delay =
            Settings::getInstance()->getValue(QStringLiteral("Sessions/Auto save delay")).value<TypeInt>().getValue();
        EXPECT_EQ(delay, c.written ? 45 : 30);
        EXPECT_TRUE(frame.isNull());
    }
}

TEST_F(SettingsFrameTest, appliedChoiceKeepsItsItemsAndTakesTheNewCurrent)
{
    execWith([&] {
        clickGroup(QStringLiteral("System/Error handle"));
        auto* combo = shownEditor(QStringLiteral("Raporting level"))->findChild<QComboBox*>();
        // The entry is found by its text, as the sorting of the entries makes a fixed index
        // unreliable.
        combo->setCurrentIndex(combo->findText(QStringLiteral("CRITICAL")));
        clickButton("toolButtonApply");
    });
    const auto list =
        Settings::getInstance()->getValue(QStringLiteral("System/Error handle/Raporting level")).value<SelectionList>();
    // The current choice is the number attached to the entry, not its place in the list: with
    // three entries an index could be 2 at most.
    EXPECT_EQ(list.getCurrent(), 16);
    EXPECT_EQ(list.getSelectionList().size(), 3);
}

TEST_F(SettingsFrameTest, refusedValueAtApplyIsShownAndTheDialogStaysOpen)
{
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    // Shown without exec(), so the test can look at the dialog after an Apply that didn't close
    // it.
    makeFrame();
    QSignalSpy finished(frame.data(), &QDialog::finished);
    // The slot takes an unknown key without complaint; the refusal comes only when Apply tries to
    // store it.
    frame->slotValueChange(QStringLiteral("No such group/No such key"), 5);
    clickButton("toolButtonApply");
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_TRUE(answerer.seen.first().text.contains(QStringLiteral("No such group/No such key")));
    // Delivers deletions that are already queued. If the failed Apply had asked for one, the
    // dialog would be gone at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(finished.count(), 0);

    // The refused value stays pending: a second Apply refuses it again.
    clickButton("toolButtonApply");
    // The count covers both clicks: one message from the first Apply and one from the second.
    EXPECT_EQ(answerer.seen.size(), 2);
    clickButton("toolButtonCancel");
    // Cancel closes the dialog although a value is still pending. The deletion may come later
    // through the event loop, so it is waited for.
    ZOK_TRY_VERIFY(frame.isNull(), 30000);
}

TEST_F(SettingsFrameTest, restoreDefaultEmptiesTheStoreAcceptsAndStaysFlagged)
{
    // A stored value other than the default is needed, or the return to 30 below would prove
    // nothing.
    Settings::getInstance()->setValue(QStringLiteral("Sessions/Auto save delay"),
                                      QVariant::fromValue(TypeInt(99, 0, 1000, 1)));
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    int changes = 0;
    const int result = execWith([&] {
        QObject::connect(frame.data(), &SettingsFrame::settingsChange, [&] { ++changes; });
        clickButton("toolButtonRestoreDefaultSetting");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // Restoring counts as one change of the settings, although no editor was touched.
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Restore default settings"));
    EXPECT_EQ(answerer.seen.first().text, QStringLiteral("Changes will be applied after program restart"));
    EXPECT_EQ(answerer.seen.first().buttons, QMessageBox::Ok);
    EXPECT_EQ(Settings::getInstance()->getValue(QStringLiteral("Sessions/Auto save delay")).value<TypeInt>().getValue(),
              30);
    EXPECT_TRUE(SettingsFrame::isRestoreDefault());

    // The flag belongs to the class and not to one dialog, so a later dialog that is cancelled
    // must leave it set.
    const int later = execWith([&] { clickButton("toolButtonCancel"); });
    EXPECT_EQ(later, QDialog::Rejected);
    EXPECT_TRUE(SettingsFrame::isRestoreDefault());
}

// ---- the splitter state

TEST_F(SettingsFrameTest, splitterStateSurvivesClosingAndReopening)
{
    makeFrame();
    auto* splitter = frame->findChild<QSplitter*>(QStringLiteral("splitter"));
    // The panes have no size until the layout has run, and sizes set before that would not be the
    // ones on screen.
    ZOK_TRY_VERIFY(splitter->sizes().value(0) > 0, 30000);
    splitter->setSizes({150, 400});
    // Read back and not assumed: the splitter spreads the requested 150 and 400 over the width it
    // really has.
    const QList<int> chosen = splitter->sizes();
    // Deleted without Apply or Cancel, so the state has to be stored on this path too.
    delete frame.data();

    makeFrame();
    splitter = frame->findChild<QSplitter*>(QStringLiteral("splitter"));
    // makeFrame() gives the new dialog the same 700 x 500 size, so the pane sizes can be compared
    // directly once the layout has settled.
    ZOK_TRY_VERIFY(splitter->sizes() == chosen, 30000);
}

TEST_F(SettingsFrameTest, damagedSplitterStateGivesTheDefaultSplitter)
{
    // Puts a value in the store, opens a dialog on it and returns the state its splitter ended up
    // with. The dialog is not shown, so no layout on screen alters the sizes. The key is written
    // at the start of each call, so what an earlier dialog left there doesn't matter.
    auto splitterState = [&](const QVariant& stored) {
        Settings::getInstance()->setValue(stateKey, stored);
        auto* f = new SettingsFrame(actions);
        const QByteArray state = f->findChild<QSplitter*>(QStringLiteral("splitter"))->saveState();
        delete f;
        return state;
    };
    // With an empty stored state the dialog keeps its own splitter setup, which becomes the
    // reference for the rejected states below.
    const QByteArray defaultState = splitterState(QByteArray());

    // A saved state also holds orientation, handle width, resize mode and collapsibility. The
    // model has to match the form in these and in its two panes, or its state would not be usable
    // there.
    QSplitter model(Qt::Horizontal);
    model.setOpaqueResize(true);
    model.setHandleWidth(5);
    model.setChildrenCollapsible(false);
    model.addWidget(new QWidget);
    model.addWidget(new QWidget);
    model.setSizes({150, 400});
    const QByteArray good = model.saveState();
    // Fatal, because the damaged variants below are derived from this state and mean nothing if it
    // is refused itself.
    ASSERT_TRUE(SettingsFrame::isUsableSplitterState(good));
    EXPECT_EQ(splitterState(good), good);

    // Runs through the proper prefixes, from no bytes at all up to one byte short.
    for (int length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(SettingsFrame::isUsableSplitterState(good.left(length))) << length;
        EXPECT_EQ(splitterState(good.left(length)), defaultState) << "truncated to " << length;
    }
    EXPECT_EQ(splitterState(good + QByteArray(1, '\0')), defaultState) << "a trailing byte";

    // Every byte flipped in a few ways: a state the form's splitter could not have written gives the
    // default; one it could have written (another pane size) is taken as it is.
    const char masks[] = {char(0x01), char(0x80), char(0xff)};
    for (int position = 0; position < good.size(); ++position) {
        for (char mask : masks) {
            QByteArray mutated = good;
            // The exclusive or is computed as int, hence the cast back to char.
            mutated[position] = char(mutated[position] ^ mask);
            const QByteArray result = splitterState(mutated);
            // The check decides which outcome is expected, so this also proves that the dialog
            // follows isUsableSplitterState() when it loads a state.
            if (SettingsFrame::isUsableSplitterState(mutated))
                EXPECT_NE(result, defaultState) << position; // taken (a pane may be held to its limits)
            else
                EXPECT_EQ(result, defaultState) << position << " " << int(uchar(mask));
        }
    }
    // The structural head (marker and version) never passes when damaged.
    for (int position = 0; position < 8; ++position) {
        // Starts again from the good state, so exactly one byte is damaged at a time. The mask
        // 0x40 flips a single bit, and a different one from the single-bit masks above.
        QByteArray mutated = good;
        mutated[position] = char(mutated[position] ^ 0x40);
        EXPECT_FALSE(SettingsFrame::isUsableSplitterState(mutated)) << position;
    }
    // Not a byte array at all.
    EXPECT_EQ(splitterState(QStringLiteral("@@@")), defaultState);
    // A QVariant can convert a number or a string to bytes, so such values may reach the check as
    // a short byte array and must be refused there as well.
    EXPECT_EQ(splitterState(42), defaultState);
}
