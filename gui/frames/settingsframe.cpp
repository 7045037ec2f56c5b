/*
 * Shows stored settings and the shortcuts of the given actions as a tree of groups with one editor
 * per key, and gathers edits until the user applies them. The tree and the filter work on visible
 * keys, while editors, pending maps and stores use the real ones. Choosing a group leads from
 * showSettings to showWidgetsSettings, which makes editors on first need and keeps them until the
 * dialog is destroyed. Editor signals only fill pendingValues and pendingShortcuts; applying
 * writes the first to Settings and the second to QSettings and the live actions.
 */
#include "gui/frames/settingsframe.h"

#include "ui_settingsframe.h"

#include "gui/widgets/boolwidget.h"
#include "gui/widgets/comboboxwidget.h"
#include "gui/widgets/floatwidget.h"
#include "gui/widgets/intwidget.h"
#include "gui/widgets/shortcutwidget.h"
#include "gui/widgets/stringwidget.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typedouble.h"
#include "system/settings/types/typeint.h"
#include "system/settings/types/unit.h"
#include "system/settings/types/variantselectionlist.h"

#include <QAction>
#include <QDataStream>
#include <QDebug>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString stateKey = QStringLiteral("SettingsFrame.state");
const QString shortcutGroup = QStringLiteral("Shortcuts");
// Must stay shortcutGroup plus "/": keys are built with this prefix, while
// getNewVersionShortcutKey and showWidgetsSettings recognise them by the group name.
const QString shortcutPrefix = QStringLiteral("Shortcuts/");
constexpr int rightPaneWidth = 200;

QString withoutMnemonics(QString text)
{
    return text.remove(QLatin1Char('&'));
}

/// The shortcut a text names in native form; a text that names no key (or an unknown one) gives
/// no shortcut rather than a sequence that no key press can match.
QKeySequence parseShortcut(const QString& text)
{
    if (text.trimmed().isEmpty())
        return QKeySequence();
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::NativeText);
    if (sequence.isEmpty())
        return QKeySequence();
    // Each combination of the sequence is checked without its modifier bits: Ctrl+S is 0x04000053,
    // which leaves 0x53 and passes, while a modifier alone leaves 0. One bad combination rejects
    // the whole sequence.
    for (int i = 0; i < sequence.count(); ++i) {
        const int key = sequence[i] & ~int(Qt::KeyboardModifierMask);
        if (key == 0 || key == Qt::Key_unknown)
            return QKeySequence();
    }
    return sequence;
}

} // namespace

// Shared by all dialogs of the program run. Restoring the defaults sets it, and nothing here sets
// it back.
bool SettingsFrame::restoreFlag = false;

SettingsFrame::SettingsFrame(QList<QAction*> actions, QWidget* parent)
    : QDialog(parent), form(new Ui::SettingsFrame), actionList(std::move(actions))
{
    // setupUi also connects slots named on_object_signal by their names, so renaming a form widget
    // or such a slot breaks the connection without a compile error.
    form->setupUi(this);
    // The dialog deletes itself once it is closed, also through accept and reject, so it has to be
    // created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(form->treeWidget, &QTreeWidget::itemClicked, this, &SettingsFrame::showSettings);

    setDefaultSplitter();
    QByteArray state;
    // If the store throws, state stays empty; an empty state fails the check below and the default
    // sizes are used.
    try {
        state = Settings::getInstance()->getValue(stateKey).toByteArray();
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
    }
    if (!isUsableSplitterState(state) || !form->splitter->restoreState(state))
        setDefaultSplitter();

    // The order matters: both lists start with the stored keys, addLstShortcuts appends the
    // shortcut entries to each, and only then can createTree show the complete set of groups.
    keyList = Settings::getInstance()->getKeys();
    visibleKeyList = keyList;
    addLstShortcuts();
    createTree(QString());
}

SettingsFrame::~SettingsFrame()
{
    // A destructor must not throw: a store that refuses the state only loses the splitter layout.
    try {
        Settings::getInstance()->setValue(stateKey, form->splitter->saveState());
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
    }
    // The form has to outlive this call, which takes the shown editors out of the form's layout.
    // The editors go next and the form last; deleting an editor also removes it from its parent's
    // children, so the dialog doesn't delete it a second time.
    clearMainWidget();
    qDeleteAll(editors);
    editors.clear();
    delete form;
}

bool SettingsFrame::isRestoreDefault()
{
    return restoreFlag;
}

bool SettingsFrame::isUsableSplitterState(const QByteArray& state)
{
    // The head is read first: the splitter's own reader trusts the pane count and reserves room for
    // it, so a damaged count would ask for gigabytes.
    QDataStream head(state);
    head.setVersion(QDataStream::Qt_5_0);
    qint32 marker = 0;
    qint32 version = -1;
    quint32 panes = 0;
    head >> marker >> version >> panes;
    // An empty or truncated state ends here, because reading past the end changes the stream's
    // status. The two panes required are the two widgets that the probe gets below.
    if (head.status() != QDataStream::Ok || marker != 0xff || version < 0 || version > 1 || panes != 2)
        return false;
    // A scratch splitter configured as the form's: the state must restore into it, leave its fixed
    // properties as the form sets them, and be written back byte for byte, so that nothing in it
    // was ignored or clamped.
    QSplitter probe(Qt::Horizontal);
    probe.setOpaqueResize(true);
    probe.setHandleWidth(5);
    probe.setChildrenCollapsible(false);
    // The splitter becomes the parent of both widgets and deletes them when the probe goes out of
    // scope.
    probe.addWidget(new QWidget);
    probe.addWidget(new QWidget);
    if (!probe.restoreState(state))
        return false;
    if (probe.orientation() != Qt::Horizontal || probe.handleWidth() != 5 || !probe.opaqueResize() ||
        probe.childrenCollapsible())
        return false;
    return probe.saveState() == state;
}

void SettingsFrame::setDefaultSplitter()
{
    QSplitter* splitter = form->splitter;
    // Gives the right pane 200 and the left one the rest: a width of 805 with a handle of 5 makes
    // 600 and 200. The lower bound of 400 keeps the left size from turning negative while the
    // splitter is still narrow; a width of 100 makes 200 and 200.
    const int total = qMax(splitter->width() - splitter->handleWidth(), 2 * rightPaneWidth);
    splitter->setSizes({total - rightPaneWidth, rightPaneWidth});
}

void SettingsFrame::addLstShortcuts()
{
    for (QAction* action : qAsConst(actionList)) {
        // The object name is what identifies an action in its key, so an action without one gets
        // no entry. An action named actionOpen with the text "&Open" is added as
        // "Shortcuts/actionOpen" to keyList and as "Shortcuts/Open" to visibleKeyList.
        if (!action || action->objectName().isEmpty())
            continue;
        const QString key = shortcutPrefix + action->objectName();
        keyList.append(key);
        visibleKeyList.append(shortcutPrefix + withoutMnemonics(action->text()));
        shortcutNames.insert(key, action->text());
    }
}

// Translates a real key to the form shown in the tree: a shortcut key becomes the action's text
// below the group, and a key that isn't in shortcutNames is returned unchanged.
QString SettingsFrame::getUserVisibleKey(const QString& key) const
{
    const auto found = shortcutNames.constFind(key);
    if (found != shortcutNames.constEnd())
        return shortcutPrefix + withoutMnemonics(found.value());
    return key;
}

// Looks the action up by the part after the last "/"; a key without "/" is taken whole. If two
// actions share an object name, the first in the list wins. Null when none matches, which callers
// have to check.
QAction* SettingsFrame::getAction(const QString& key) const
{
    const QString name = key.mid(key.lastIndexOf(QLatin1Char('/')) + 1);
    for (QAction* action : actionList)
        if (action && action->objectName() == name)
            return action;
    return nullptr;
}

// Gives the key under which a shortcut is written: "Shortcuts/actionOpen" becomes
// "Shortcuts_v2/actionOpen". Only a first part equal to the whole group name is replaced. Empty
// parts are dropped on the way, so a leading or doubled "/" disappears.
QString SettingsFrame::getNewVersionShortcutKey(const QString& key)
{
    if (key.isEmpty())
        return key;
    QStringList parts = key.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first() == shortcutGroup)
        parts.first() = QStringLiteral("Shortcuts_v2");
    return parts.join(QLatin1Char('/'));
}

// Rebuilds the tree from the visible keys that contain the filter in any letter case; an empty
// filter takes them all. Only groups become items: "A/B/c" gives A with the child B, and c appears
// later as an editor.
void SettingsFrame::createTree(const QString& filter)
{
    QTreeWidget* tree = form->treeWidget;
    tree->clear();
    for (const QString& entry : qAsConst(visibleKeyList)) {
        if (!filter.isEmpty() && !entry.contains(filter, Qt::CaseInsensitive))
            continue;
        // Empty parts are kept so that the path showSettings joins from the item texts is again
        // the exact beginning of the key.
        QStringList parts = entry.split(QLatin1Char('/'), Qt::KeepEmptyParts);
        parts.removeLast();
        // A key without "/" belongs to no group and therefore has no place in the tree.
        if (parts.isEmpty())
            continue;

        // Items are reused by their text, so keys with a common beginning share one branch instead
        // of repeating it.
        QTreeWidgetItem* item = nullptr;
        for (int i = 0; i < tree->topLevelItemCount() && !item; ++i)
            if (tree->topLevelItem(i)->text(0) == parts.first())
                item = tree->topLevelItem(i);
        if (!item) {
            item = new QTreeWidgetItem(QStringList(parts.first()));
            tree->insertTopLevelItem(0, item);
        }
        for (int p = 1; p < parts.size(); ++p) {
            if (!filter.isEmpty())
                item->setExpanded(true);
            QTreeWidgetItem* child = nullptr;
            for (int i = 0; i < item->childCount() && !child; ++i)
                if (item->child(i)->text(0) == parts.at(p))
                    child = item->child(i);
            if (!child)
                child = new QTreeWidgetItem(item, QStringList(parts.at(p)));
            item = child;
        }
    }
    tree->sortItems(0, Qt::AscendingOrder);
}

void SettingsFrame::showSettings(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    if (!item)
        return;
    // Walks up to the root and puts each parent's text in front: item B below A gives "A/B", the
    // same path that createTree split.
    QString path = item->text(0);
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        path = parent->text(0) + QLatin1Char('/') + path;
    showWidgetsSettings(path);
}

// Returns real keys but matches their visible form. The prefix has to match at the start with
// exact case, the text may stand anywhere in either case, and an empty text lets every key with
// the prefix through.
QStringList SettingsFrame::filterKeys(const QString& prefix, const QString& text) const
{
    QStringList keys;
    for (const QString& key : keyList) {
        const QString visible = getUserVisibleKey(key);
        if (visible.startsWith(prefix, Qt::CaseSensitive) && visible.contains(text, Qt::CaseInsensitive))
            keys.append(key);
    }
    return keys;
}

void SettingsFrame::showWidgetsSettings(const QString& path)
{
    // The group's own keys begin with its path and a "/": a sibling group whose name merely starts
    // with the same letters ("Library" and "Library tree") stays out.
    const QStringList keys = filterKeys(path + QLatin1Char('/'), form->lineEditFilter->text());
    clearMainWidget();

    const int depth = path.count(QLatin1Char('/'));
    const bool shortcuts = path.startsWith(shortcutGroup);
    for (const QString& key : keys) {
        // Only the group's direct keys are shown. For the path "A/B" the depth is 1, so "A/B/c"
        // with two slashes passes and "A/B/C/d" with three is left to its own subgroup.
        if (key.count(QLatin1Char('/')) != depth + 1)
            continue;
        // An editor made earlier is used again, so a value typed but not yet applied is still
        // there when the user returns to the group.
        TypeWidget* editor = editors.value(key);
        if (!editor) {
            editor = shortcuts ? createShortcutEditor(key) : createValueEditor(key);
            // A key whose editor can't be made is left out and not remembered, so it is tried
            // again the next time the group is shown.
            if (!editor)
                continue;
            editors.insert(key, editor);
        }
        QString order = key;
        if (auto* shortcut = qobject_cast<ShortcutWidget*>(editor))
            // Ordered by action text; the key keeps two actions of the same text apart.
            order = shortcut->getName() + QChar(0) + key;
        shownEditors.insert(order, editor->getWidget());
    }

    auto* column = qobject_cast<QVBoxLayout*>(form->verticalLayout_3);
    int position = 0;
    for (QWidget* widget : qAsConst(shownEditors)) {
        // Counting from 0 puts the editors in order ahead of whatever else the layout holds.
        column->insertWidget(position++, widget);
        widget->show();
    }
}

// Chooses the editor by the type of the stored value and connects it to the slot that turns its
// edits back into that type. Null when the value can't be read or its type has no editor.
TypeWidget* SettingsFrame::createValueEditor(const QString& key)
{
    QVariant value;
    try {
        value = Settings::getInstance()->getValue(key);
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
        return nullptr;
    }
    // The program's own types are told apart by their registered names, since QVariant::type()
    // gives no separate constant for each of them.
    const QByteArray type = value.typeName();
    TypeWidget* editor = nullptr;
    if (type == "TypeDouble") {
        auto* w = new FloatWidget(key, value.value<TypeDouble>());
        connect(w, &FloatWidget::signalValueChange, this, &SettingsFrame::slotValueChange);
        editor = w;
    } else if (type == "TypeInt") {
        auto* w = new IntWidget(key, value.value<TypeInt>());
        connect(w, &IntWidget::signalValueChange, this, &SettingsFrame::slotValueChange);
        // Text that is exactly "true" or "false" counts as a switch, so this test has to come
        // before the one for plain strings, which would otherwise take it.
        editor = w;
    } else if (value.type() == QVariant::Bool ||
               (value.type() == QVariant::String &&
                (value.toString() == QLatin1String("true") || value.toString() == QLatin1String("false")))) {
        auto* w = new BoolWidget(key, value.toBool());
        connect(w, &BoolWidget::signalValueChange, this, &SettingsFrame::slotValueChange);
        editor = w;
    } else if (value.type() == QVariant::String) {
        auto* w = new StringWidget(key, value.toString(), false);
        connect(w, &StringWidget::signalValueChange, this, &SettingsFrame::slotValueChange);
        editor = w;
    } else if (type == "Unit") {
        // The unit's number is passed as the current choice, and slotUnitChange turns the number
        // coming back into a Unit again.
        auto* w = new ComboBoxWidget(key, Unit::getTypes(), int(value.value<Unit>().getType()));
        connect(w, QOverload<QString, QVariant>::of(&ComboBoxWidget::signalValueChange), this,
                &SettingsFrame::slotUnitChange);
        editor = w;
    } else if (type == "SelectionList") {
        const SelectionList list = value.value<SelectionList>();
        auto* w = new ComboBoxWidget(key, list.getSelectionList(), list.getCurrent());
        connect(w, QOverload<QString, QVariant>::of(&ComboBoxWidget::signalValueChange), this,
                &SettingsFrame::slotSelectionListChange);
        editor = w;
    } else if (type == "VariantSelectionList") {
        const VariantSelectionList list = value.value<VariantSelectionList>();
        auto* w = new ComboBoxWidget(key, list.getSelectionList(), list.getCurrent());
        connect(w, QOverload<QString, QVariant>::of(&ComboBoxWidget::signalValueChange), this,
                &SettingsFrame::slotVariantSelectionListChange);
        editor = w;
    } else {
        qDebug() << "Typ niezdefiniowany!!! " << value.userType();
        return nullptr;
    }
    editor->setParent(this);
    return editor;
}

TypeWidget* SettingsFrame::createShortcutEditor(const QString& key)
{
    QAction* action = getAction(key);
    if (!action) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie znaleziono akcji dla skrótu (%1)").arg(key));
        return nullptr;
    }
    const QString group = action->menu() ? action->menu()->title() : QString();
    QSettings native;
    const QVariant stored = native.value(key);
    // A stored text wins even when it is empty, because an empty one means that the shortcut was
    // removed; the action's own shortcut is used only when nothing is stored.
    const QString initial =
        stored.isValid() ? stored.toString() : action->shortcut().toString(QKeySequence::NativeText);

    auto* editor = new ShortcutWidget(key, action->text(), initial, group);
    editor->setParent(this);
    // Remembers the text to go back to if the user refuses to take a shortcut over from another
    // action.
    acceptedShortcuts.insert(key, initial);
    connect(editor, &ShortcutWidget::signalEditFinished, this, &SettingsFrame::slotShortcutChange);
    connect(editor, &ShortcutWidget::signalIn, this, &SettingsFrame::slotblockAction);
    connect(editor, &ShortcutWidget::signalOut, this, &SettingsFrame::slotunblockAction);
    return editor;
}

// Only takes the editors out of the layout and hides them. They still belong to the editors map
// and keep their contents for the next time.
void SettingsFrame::clearMainWidget()
{
    for (QWidget* widget : qAsConst(shownEditors)) {
        if (!widget)
            continue;
        form->verticalLayout_3->removeWidget(widget);
        widget->hide();
    }
    shownEditors.clear();
}

bool SettingsFrame::confirmTakeOver(const QString& text)
{
    QMessageBox box(QMessageBox::Question, tr("Settings"), text, QMessageBox::Yes | QMessageBox::Cancel, this);
    // Cancel is the default, so pressing Enter without choosing leaves the other action's shortcut
    // alone.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

// Puts the last accepted text back after a refused take-over. The flag makes slotShortcutChange
// ignore the signal that setEdit causes; without it the old text would go through the conflict
// checks and be recorded as a change.
void SettingsFrame::restoreShortcutEditor(const QString& key)
{
    TypeWidget* editor = editors.value(key);
    if (!editor)
        return;
    restoringShortcut = true;
    editor->setEdit(acceptedShortcuts.value(key));
    restoringShortcut = false;
}

void SettingsFrame::clearOtherShortcut(const QString& key)
{
    if (TypeWidget* editor = editors.value(key))
        editor->setEdit(QString()); // records the empty shortcut through slotShortcutChange
    // Recorded here as well because the other shortcut may have no editor yet if its group was
    // never shown. An empty text skips the conflict checks, so the nested call asks no further
    // question.
    pendingShortcuts.insert(key, QString());
    acceptedShortcuts.insert(key, QString());
}

// Records an edited shortcut after looking for conflicts twice: first against the shortcuts the
// actions have now, then against edits not yet applied. Refusing a question restores the previous
// text and records nothing for this key. An empty text removes the shortcut and needs no check.
void SettingsFrame::slotShortcutChange(QString key, QVariant value)
{
    if (restoringShortcut)
        return;
    const QString text = value.toString();
    if (!text.isEmpty()) {
        QAction* own = getAction(key);
        for (QAction* action : qAsConst(actionList)) {
            if (!action || action == own)
                continue;
            if (action->shortcut().toString(QKeySequence::PortableText) != text)
                continue;
            const QString question = tr("This shortcut is already used by %1. Do you want to assign it despite a new "
                                        "shortcut? (This will remove the previous assignment)")
                                         .arg(withoutMnemonics(action->text()));
            if (!confirmTakeOver(question)) {
                restoreShortcutEditor(key);
                return;
            }
            if (!action->objectName().isEmpty())
                clearOtherShortcut(shortcutPrefix + action->objectName());
        }

        // The keys are copied first because clearOtherShortcut inserts into pendingShortcuts
        // during the loop. Say "Ctrl+K" was just given to one action and is now typed for a
        // second: no action has it yet, so only this loop finds it. After Yes the first holds an
        // empty text and the second "Ctrl+K". An action cleared by the loop above is already empty
        // here and isn't asked about again.
        const QStringList pendingKeys = pendingShortcuts.keys();
        for (const QString& other : pendingKeys) {
            if (other == key || pendingShortcuts.value(other) != text)
                continue;
            const QString question = tr("This shortcut is already set to %1. Do you want to assign it despite a new "
                                        "shortcut? (This will remove the previous assignment)")
                                         .arg(withoutMnemonics(shortcutNames.value(other)));
            if (!confirmTakeOver(question)) {
                restoreShortcutEditor(key);
                return;
            }
            clearOtherShortcut(other);
        }
    }
    pendingShortcuts.insert(key, text);
    acceptedShortcuts.insert(key, text);
}

void SettingsFrame::slotValueChange(QString key, QVariant value)
{
    // Later edits of the same key replace earlier ones, so only the last value is written on
    // applying.
    pendingValues.insert(key, value);
}

void SettingsFrame::slotUnitChange(QString key, QVariant value)
{
    // The number is wrapped in a Unit again, because createValueEditor picks the editor by the
    // stored type; a bare int would no longer be recognised as a unit.
    pendingValues.insert(key, QVariant::fromValue(Unit(Unit::UnitType(value.toInt()))));
}

void SettingsFrame::slotSelectionListChange(QString key, QVariant value)
{
    try {
        // The whole list is stored, not just the choice, so the stored one is read and only its
        // current entry changed. If reading fails, nothing becomes pending.
        SelectionList list = Settings::getInstance()->getValue(key).value<SelectionList>();
        list.setCurrent(value.toInt());
        pendingValues.insert(key, QVariant::fromValue(list));
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
    }
}

void SettingsFrame::slotVariantSelectionListChange(QString key, QVariant value)
{
    try {
        VariantSelectionList list = Settings::getInstance()->getValue(key).value<VariantSelectionList>();
        // Unlike in slotSelectionListChange the value is passed on as it is, since this list's
        // current entry is a variant and not a number.
        list.setCurrent(value);
        pendingValues.insert(key, QVariant::fromValue(list));
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
    }
}

void SettingsFrame::on_lineEditFilter_textChanged(QString text)
{
    // Editors on show may no longer match the new filter, so the pane is emptied until a group is
    // chosen again. Pending edits are not affected.
    clearMainWidget();
    createTree(text);
}

// Writes the pending values first and the shortcuts only when all values were accepted, then
// closes the dialog. settingsChange is emitted when at least one value was written; a change of
// shortcuts alone doesn't emit it.
void SettingsFrame::on_toolButtonApply_clicked()
{
    bool written = false;
    for (auto it = pendingValues.begin(); it != pendingValues.end();) {
        try {
            Settings::getInstance()->setValue(it.key(), it.value());
        } catch (const BaseException& e) {
            // The values written so far stay written and are announced; the refused one and those
            // after it stay pending, and the dialog stays open so the user can change or drop them.
            zokLog(EMessage(&e));
            if (written)
                emit settingsChange();
            QMessageBox::warning(this, tr("Settings"),
                                 tr("The setting \"%1\" could not be saved.").arg(getUserVisibleKey(it.key())));
            return;
        }
        written = true;
        // Each written value leaves the map at once, so applying again after a refusal starts with
        // the one that was refused.
        it = pendingValues.erase(it);
    }

    QSettings native;
    for (auto it = pendingShortcuts.constBegin(); it != pendingShortcuts.constEnd(); ++it) {
        native.setValue(getNewVersionShortcutKey(it.key()), it.value());
        // The action takes the new shortcut immediately, without a restart. An empty or unusable
        // text becomes an empty sequence, which removes the shortcut.
        if (QAction* action = getAction(it.key()))
            action->setShortcut(parseShortcut(it.value()));
    }
    native.sync();
    pendingShortcuts.clear();

    if (written)
        emit settingsChange();
    accept();
}

void SettingsFrame::on_toolButtonCancel_clicked()
{
    // The pending edits vanish with the dialog, but the destructor still saves the splitter
    // layout.
    reject();
}

// Disables the actions between an editor's signalIn and signalOut. A disabled action doesn't react
// to its shortcut, so the keys typed for a new one don't set it off.
void SettingsFrame::slotblockAction()
{
    // A second signalIn must not record again: it would note every action as disabled, and
    // slotunblockAction would then leave them all that way.
    if (actionsBlocked)
        return;
    actionsBlocked = true;
    blockedActions.clear();
    for (QAction* action : qAsConst(actionList)) {
        if (!action)
            continue;
        // Held through QPointer, which turns null if the action is deleted in the meantime, so
        // that unblocking can skip it.
        blockedActions.append({QPointer<QAction>(action), action->isEnabled()});
        action->setEnabled(false);
    }
}

void SettingsFrame::slotunblockAction()
{
    if (!actionsBlocked)
        return;
    actionsBlocked = false;
    // Each action gets back the state it had: one that was disabled before stays disabled.
    for (const auto& entry : qAsConst(blockedActions))
        if (entry.first)
            entry.first->setEnabled(entry.second);
    blockedActions.clear();
}

void SettingsFrame::on_toolButtonRestoreDefaultSetting_clicked()
{
    restoreFlag = true;
    try {
        Settings::getInstance()->restore();
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
    }
    // Pending edits were made against the old values, so they are dropped before listeners hear of
    // the change.
    pendingValues.clear();
    pendingShortcuts.clear();
    emit settingsChange();
    QMessageBox::information(this, tr("Restore default settings"), tr("Changes will be applied after program restart"),
                             QMessageBox::Ok);
    accept();
}
