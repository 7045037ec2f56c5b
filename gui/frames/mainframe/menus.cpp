// The main window's menus, shortcuts, tool bars and docks: the second places some menus and actions
// get, the electric-symbol menu, access letters, user shortcuts, the tool bars filled from the menus,
// the first-start tool-bar layout, what the edition hides, and the helpers the action slots use to
// enable menu subtrees, to let a menu button stand for an action and to bring docks to the front.

#include "gui/frames/mainframe/choicesetting.h"
#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/permanent/modelpermanent.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/librarymanager.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"

#include <QActionGroup>
#include <QDockWidget>
#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString legacyShortcutPrefix = QStringLiteral("Shortcuts/");
const QString shortcutPrefix = QStringLiteral("Shortcuts_v2/");
const QString toolbarsStyleKey = QStringLiteral("Window/Toolbars style");
const QString nameModeKey = QStringLiteral("Library/Display name of the composition according to");
/// Object name of the helper object through which a menu's own entry repeats the action it stands for.
const QString menuButtonRelayName = QStringLiteral("menuButtonRelay");

/// The text as the user reads it: access marks dropped, a doubled ampersand kept as one.
QString withoutAccessLetters(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                plain += text.at(++i);
            continue;
        }
        plain += text.at(i);
    }
    return plain;
}

/// The text with "&" before its first letter that is not yet among the used letters (which then
/// holds it); a text that already holds "&" or has no free letter comes back unchanged.
QString withAccessLetter(const QString& text, QString* used)
{
    if (text.contains(QLatin1Char('&')))
        return text;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isLetter() || used->contains(c, Qt::CaseSensitive))
            continue;
        used->append(c);
        QString marked = text;
        marked.insert(i, QLatin1Char('&'));
        return marked;
    }
    return text;
}

enum class StoredShortcut {
    Absent,  ///< nothing stored under the key
    Invalid, ///< something is stored, but no key sequence
    Valid,   ///< a key sequence, or an empty text (no shortcut)
};

/// Reads a user shortcut from the store: a text in the native form; an empty text means no shortcut.
/// A value of another kind, or a text that names no key, is no shortcut the user could have chosen.
StoredShortcut readShortcut(const QSettings& store, const QString& key, QKeySequence* sequence)
{
    if (!store.contains(key))
        return StoredShortcut::Absent;
    const QVariant value = store.value(key);
    if (value.userType() != QMetaType::QString)
        return StoredShortcut::Invalid;
    const QString text = value.toString();
    if (text.trimmed().isEmpty()) {
        *sequence = QKeySequence();
        return StoredShortcut::Valid;
    }
    const QKeySequence parsed = QKeySequence::fromString(text, QKeySequence::NativeText);
    if (parsed.isEmpty())
        return StoredShortcut::Invalid;
    for (int i = 0; i < parsed.count(); ++i) {
        const int key = parsed[i] & ~int(Qt::KeyboardModifierMask);
        if (key == 0 || key == Qt::Key_unknown)
            return StoredShortcut::Invalid;
    }
    *sequence = parsed;
    return StoredShortcut::Valid;
}

/// Applies the value stored under the key to the action; a value that is no key sequence is logged
/// and leaves the action's shortcut as it is.
void applyStoredShortcut(const QSettings& store, const QString& key, QAction* action)
{
    QKeySequence sequence;
    switch (readShortcut(store, key, &sequence)) {
    case StoredShortcut::Absent:
        return;
    case StoredShortcut::Invalid:
        ZOK_LOG(EMessage::WARN, QStringLiteral("Niepoprawny skrót klawiszowy w ustawieniach: %1 = %2")
                                    .arg(key, store.value(key).toString()));
        return;
    case StoredShortcut::Valid:
        action->setShortcut(sequence);
        return;
    }
}

} // namespace

void MainFrame::showMenu(QToolBar* bar, QMenu* menu, bool skipSubmenus, bool flattenSubmenus)
{
    if (!bar || !menu)
        return;
    const QList<QAction*> entries = menu->actions();
    for (QAction* entry : entries) {
        QMenu* subMenu = entry->menu();
        if (!subMenu) {
            bar->addAction(entry);
            continue;
        }
        if (skipSubmenus)
            continue;
        if (flattenSubmenus)
            showMenu(bar, subMenu, true, true);
        else
            bar->addAction(entry);
    }
}

void MainFrame::fillElectricElementToolBar()
{
    showMenu(ui->toolBarElectricElement, ui->menuElectricElement, false, true);
}

void MainFrame::fillToolBars()
{
    showMenu(ui->toolBarFile, ui->menuFile, true, true);
    showMenu(ui->toolBarEdit, ui->menuEdit, true, true);
    showMenu(ui->toolBarProject, ui->menuProject, true, true);
    addToolBarBreak(Qt::TopToolBarArea);
    showMenu(ui->toolBarDraw, ui->menuDraw, true, true);
    showMenu(ui->toolBarBond, ui->menuBond, true, true);
    showMenu(ui->toolBarModelAddOperation, ui->menuOperation, true, true);
    showMenu(ui->toolBarElectricScheme, ui->menuElectric_scheme, false, false);
    showMenu(ui->toolBarCompositionOperations, ui->menuCompositionOperations, true, true);
    showMenu(ui->toolBarView, ui->menuView, false, false);
    showMenu(ui->toolBarCompositionOperations, ui->menuComposition, true, true);
    showMenu(ui->toolBarSceneMode, ui->menuScene, true, true);

    QToolBar* decomposition = ui->toolBarObjectDecomposition;
    decomposition->addAction(ui->menuAlign->menuAction());
    decomposition->addAction(ui->menuAlign_to_element->menuAction());
    decomposition->addAction(ui->menuArrange->menuAction());
    showMenu(decomposition, ui->menuScene_element, true, true);
}

void MainFrame::mainMenuModified()
{
    // Second places of whole menus.
    QMenu* electricElement = ui->menuElectricElement;
    electricElement->insertMenu(electricElement->actions().value(0), ui->menuDraw);
    electricElement->insertMenu(electricElement->actions().value(2), ui->menuCompositionExchange);

    // Composition actions that also serve an electric element.
    QMenu* advanced = ui->menuElectricElementAdvanced;
    advanced->insertActions(ui->actionElectricElement_Add_node,
                            {ui->actionCompositionPull_out_from_the_library,
                             ui->actionCompositionUpdate_to_latest_version, ui->actionComposition_Save_composition,
                             ui->actionRename});
    advanced->addAction(ui->actionCompositionSet_properties);
    advanced->insertSeparator(ui->actionComposition_Save_composition);

    ui->menuCompositionGroup->addSeparator();
    ui->menuCompositionGroup->addAction(ui->actionRename);
    ui->menuElectric_group->addAction(ui->actionEditLabel);
    ui->menuElectric_group->addSeparator();
    ui->menuElectric_group->addAction(ui->actionElectricElement_Rotate_right);
    ui->menuElectric_group->addAction(ui->actionElectricElement_Rotate_left);
    ui->menuSwitchgearScheme->addAction(ui->actionElectricElement_Rotate_right);
    ui->menuSwitchgearScheme->addAction(ui->actionElectricElement_Rotate_left);

    fillElectricSymbolMenu();

    // Which name the library trees show.
    auto* nameMode = new QActionGroup(this);
    nameMode->setExclusive(true);
    ui->actionLibrariesShowCompositionName->setData(0);
    ui->actionLibrariesShowCompositionCatalog_number->setData(1);
    nameMode->addAction(ui->actionLibrariesShowCompositionName);
    nameMode->addAction(ui->actionLibrariesShowCompositionCatalog_number);
    const int mode = currentChoice(nameModeKey);
    for (QAction* action : nameMode->actions())
        if (action->data().toInt() == mode)
            action->setChecked(true);
}

void MainFrame::fillElectricSymbolMenu()
{
    QMenu* menu = ui->menuAdd_electrical_symbol;
    if (libraryManager) {
        const QList<std::shared_ptr<CompositionData>> entries = libraryManager->getElectricSymbolCompositionDataList();
        QList<QAction*> actions;
        actions.reserve(entries.size());
        for (const std::shared_ptr<CompositionData>& entry : entries) {
            if (!entry)
                continue;
            const QImage thumbnail = libraryManager->getElectricThumbnailFromLibrary(entry);
            auto* action = new QAction(thumbnail.isNull() ? QIcon() : QIcon(QPixmap::fromImage(thumbnail)),
                                       entry->getTranslateName(), menu);
            action->setData(QVariant::fromValue(entry));
            connect(action, &QAction::triggered, this, &MainFrame::addElectricSymbol);
            actions.append(action);
        }
        menu->addActions(actions);
    }
    // The symbols are reached only where the menu is shown elsewhere (the electric-scheme panel).
    menu->menuAction()->setVisible(false);
}

void MainFrame::setAltShortcutsForAllMenu()
{
    setAltShortcuts(menuBarMenus(), QList<QAction*>());
}

void MainFrame::setAltShortcuts(QList<QMenu*> menus, QList<QAction*> actions)
{
    QString used;
    for (QMenu* menu : qAsConst(menus)) {
        const QString title = menu->title();
        const QString marked = withAccessLetter(title, &used);
        if (marked != title)
            menu->setTitle(marked);
    }
    for (QAction* action : qAsConst(actions)) {
        const QString text = action->text();
        const QString marked = withAccessLetter(text, &used);
        if (marked != text)
            action->setText(marked);
    }
    for (QMenu* menu : qAsConst(menus))
        setAltShortcuts(menu->actions());
}

void MainFrame::setAltShortcuts(QList<QAction*> entries)
{
    QList<QMenu*> subMenus;
    QList<QAction*> plain;
    for (QAction* entry : qAsConst(entries)) {
        if (QMenu* subMenu = entry->menu())
            subMenus.append(subMenu);
        else if (!entry->isSeparator())
            plain.append(entry);
    }
    setAltShortcuts(subMenus, plain);
}

void MainFrame::loadShortcuts()
{
    // The settings editor writes these keys straight into the store; they are outside the defaults table.
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KORVAN"),
                          QStringLiteral("ZOK2"));
    const QList<QAction*> actions = getActions(true, false);

    // An older form keyed a shortcut by the action's text. Texts are not unique (several actions share
    // one), and a value applied to all of them would fire none: the older form is applied only to an
    // action whose text no other action of the window carries.
    QHash<QString, QSet<QAction*>> byText;
    QList<QAction*> all = findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    all += actions;
    for (QAction* action : qAsConst(all))
        if (!action->isSeparator() && !action->text().isEmpty())
            byText[withoutAccessLetters(action->text())].insert(action);

    for (QAction* action : actions) {
        const QString text = action->text();
        if (text.isEmpty() || byText.value(withoutAccessLetters(text)).size() != 1)
            continue;
        applyStoredShortcut(store, legacyShortcutPrefix + text, action);
    }
    for (QAction* action : actions) {
        if (action->objectName().isEmpty())
            continue;
        applyStoredShortcut(store, shortcutPrefix + action->objectName(), action);
    }
}

void MainFrame::setToolBarsButtonStyle()
{
    int style = currentChoice(toolbarsStyleKey);
    if (style < Qt::ToolButtonIconOnly || style > Qt::ToolButtonTextUnderIcon) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nieznany styl pasków narzędziowych: %1").arg(style));
        style = Qt::ToolButtonIconOnly;
    }
    const QList<QToolBar*> bars = findChildren<QToolBar*>();
    for (QToolBar* bar : bars)
        bar->setToolButtonStyle(Qt::ToolButtonStyle(style));
}

void MainFrame::setDefaultWidgetsSettings()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    insertToolBar(ui->toolBarObjectDecomposition, ui->toolBarElectricElement);
    insertToolBar(ui->toolBarElectricElement, ui->toolBarElectricScheme);
    insertToolBar(ui->toolBarElectricScheme, ui->toolBarDraw);
    insertToolBar(ui->toolBarDraw, ui->toolBarCompositionOperations);
    insertToolBar(ui->toolBarCompositionOperations, ui->toolBarProject);
    insertToolBar(ui->toolBarProject, ui->toolBarSceneMode);
    insertToolBar(ui->toolBarSceneMode, ui->toolBarEdit);
    insertToolBar(ui->toolBarEdit, ui->toolBarFile);
    insertToolBarBreak(ui->toolBarDraw);
    ui->toolBarBond->hide();
    ui->toolBarModelAddOperation->hide();
}

void MainFrame::updateActionsVisible()
{
    ui->menuAlign_to_element->menuAction()->setVisible(false);
    if (!System::isBruxProvider())
        return;
    for (QAction* action : {ui->actionCabinet_selection_wizard, ui->actionProject_Add_new_valuation,
                            ui->actionProjectExportToCsv, ui->actionSettings, ui->actionSample_solutions})
        action->setVisible(false);
    if (ModelPermanent* panel = dialogManager ? dialogManager->getModelPermanent() : nullptr) {
        for (QToolButton* button : {panel->getTBAddValuation(), panel->getTBCabinetSelectionWizard(),
                                    panel->getTBAddTable(), panel->getTBSampleSolutions()})
            if (button)
                button->hide();
    }
}

void MainFrame::updateHistory()
{
    CommandsHistory* history = historyManager ? historyManager->getCurrentProjectHistory() : nullptr;
    if (!history) {
        ui->actionRedo->setEnabled(false);
        ui->actionUndo->setEnabled(false);
        return;
    }
    ui->actionRedo->setEnabled(history->isRedo());
    ui->actionRedo->setToolTip(history->redoName());
    ui->actionUndo->setEnabled(history->isUndo());
    ui->actionUndo->setToolTip(history->undoName());
}

void MainFrame::updateMenuView()
{
    ui->actionShow_files->setChecked(!ui->filesPanel->isHidden());
    ui->actionShow_information->setChecked(!ui->informationPanel->isHidden());
    ui->actionShow_libraries->setChecked(!ui->librariesPanel->isHidden());
    ui->actionShow_project_tree->setChecked(!ui->projectPanel->isHidden());
    ui->actionShow_toolbox->setChecked(!ui->toolboxPanel->isHidden());
}

void MainFrame::setMenuEnable(QMenu* menu, bool enable)
{
    setMenuChildrenEnable(menu, enable);
    setMenuParentEnable(menu);
}

void MainFrame::setMenuChildrenEnable(QMenu* menu, bool enable)
{
    if (!menu)
        return;
    menuStates.setEnabled(menu, enable);
    const QList<QAction*> entries = menu->actions();
    for (QAction* entry : entries)
        menuStates.setEnabled(entry, enable);
    // Only the menu's own sub-menus: a menu inserted from elsewhere has just its entry switched here.
    const QList<QMenu*> children = menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    for (QMenu* child : children)
        if (!child->objectName().isEmpty())
            setMenuChildrenEnable(child, enable);
}

void MainFrame::setMenuParentEnable(QMenu* menu)
{
    if (!menu)
        return;
    for (QMenu* parent = qobject_cast<QMenu*>(menu->parent()); parent;
         parent = qobject_cast<QMenu*>(parent->parent())) {
        // A separator is nothing to choose: a menu of disabled items and separators is disabled.
        bool any = false;
        const QList<QAction*> entries = parent->actions();
        for (QAction* entry : entries)
            if (!entry->isSeparator() && menuStates.isEnabled(entry)) {
                any = true;
                break;
            }
        menuStates.setEnabled(parent, any);
    }
}

void MainFrame::setActionForMenu(QMenu* menu, QAction* action)
{
    if (!menu || !action)
        return;
    QAction* entry = menu->menuAction();
    // The entry repeats one action at a time: the relay of the action chosen before goes with its
    // connection, and so does the window's own (the pop-up of the menu). The connections the toolkit's
    // menus keep to the entry stay.
    disconnect(entry, nullptr, this, nullptr);
    delete entry->findChild<QObject*>(menuButtonRelayName, Qt::FindDirectChildrenOnly);
    auto* relay = new QObject(entry);
    relay->setObjectName(menuButtonRelayName);
    const QPointer<QAction> target(action);
    connect(entry, &QAction::triggered, relay, [target] {
        if (target)
            target->trigger();
    });

    menu->setTitle(action->text());
    menu->setIcon(action->icon());
    entry->setData(action->data());
    entry->setChecked(action->isChecked());
}

void MainFrame::setActionForMenuView(QMenu* menu, QAction* action)
{
    setActionForMenu(menu, action);
    if (currentViewAction && action != currentViewAction)
        currentViewAction->setChecked(false);
    currentViewAction = action;
}

void MainFrame::setActiveOperationSceneMode(Designer::LeftBtnMouseState mode)
{
    switch (mode) {
    case Designer::LBMS_SELECT_AND_MOVE:
        ui->actionSceneObjectTranslate->setChecked(true);
        slotSceneObjectTranslate(true);
        break;
    case Designer::LBMS_PAN:
        ui->actionSceneTranslate->setChecked(true);
        slotSceneTranslate(true);
        break;
    case Designer::LBMS_ROTATE_SCENE:
        ui->actionSceneRotation->setChecked(true);
        slotSceneRotation(true);
        break;
    case Designer::LBMS_ROTATE_SELECTION:
        ZOK_LOG(EMessage::WARN, QStringLiteral("Tryb obracania obiektów wycofany"));
        break;
    default:
        ZOK_LOG(EMessage::INFO, QStringLiteral("Brak obsługi typu operacji na scenie!"));
        break;
    }
}

void MainFrame::setCurrentDockWidget(QDockWidget* dock)
{
    if (!dock)
        return;
    if (!dock->isVisible())
        dock->show();
    const QList<QDockWidget*> tabbed = tabifiedDockWidgets(dock);
    if (!tabbed.isEmpty())
        tabifyDockWidget(tabbed.first(), dock);
}

void MainFrame::setVisibleDockWidgetForAction(QDockWidget* dock, QAction* action, bool visible)
{
    if (!dock)
        return;
    // The dock's own show/hide action works only while the dock may be closed.
    const QDockWidget::DockWidgetFeatures features = dock->features();
    dock->setFeatures(QDockWidget::DockWidgetClosable);
    QAction* toggle = dock->toggleViewAction();
    if (visible != toggle->isChecked())
        toggle->trigger();
    dock->raise();
    dock->setFeatures(features);
    setActionForMenu(ui->menuViewToolboxes, action);
}

QDockWidget* MainFrame::getToolBoxPanel() const
{
    return ui->toolboxPanel;
}

bool MainFrame::isTBWidgetContain(TBWidget::EditWidgetType type)
{
    TBWidget* frame = dialogManager ? dialogManager->getTBWidget(type) : nullptr;
    if (!frame)
        return false;
    dialogManager->setCurrent(frame);
    ui->toolboxPanel->raise();
    return true;
}

QList<QAction*> MainFrame::getActions(bool includeMenus, bool checkDuplicates)
{
    QList<QAction*> result;
    for (QMenu* menu :
         {ui->menuFile, ui->menuEdit, ui->menuView, ui->menuOperations, ui->menuTools, ui->menuHelp, ui->menuProject})
        result += getActions(menu->actions(), includeMenus);
    if (checkDuplicates) {
        QHash<QString, QAction*> byName;
        for (QAction* action : qAsConst(result)) {
            const QString name = action->objectName();
            if (name.isEmpty())
                continue;
            QAction* seen = byName.value(name);
            if (seen && seen != action)
                ZOK_LOG(EMessage::ERR, QStringLiteral("Akcja już istnieje! text: ") + action->text() +
                                           QStringLiteral(", object name: ") + name);
            else if (!seen)
                byName.insert(name, action);
        }
    }
    return result;
}

QList<QAction*> MainFrame::getActions(QList<QAction*> entries, bool includeMenus)
{
    QList<QAction*> result;
    for (QAction* entry : qAsConst(entries)) {
        if (entry->isSeparator())
            continue;
        if (QMenu* subMenu = entry->menu()) {
            if (includeMenus)
                result.append(entry);
            result += getActions(subMenu->actions(), includeMenus);
            continue;
        }
        result.append(entry);
    }
    return result;
}

QList<QMenu*> MainFrame::getMenuList()
{
    QList<QMenu*> result;
    for (QMenu* menu : menuBarMenus())
        result += getMenuLst(menu->actions());
    return result;
}

QList<QMenu*> MainFrame::getMenuLst(QList<QAction*> entries)
{
    QList<QMenu*> result;
    for (QAction* entry : qAsConst(entries)) {
        if (QMenu* subMenu = entry->menu()) {
            result.append(subMenu);
            result += getMenuLst(subMenu->actions());
        }
    }
    return result;
}

QList<QMenu*> MainFrame::menuBarMenus() const
{
    // The order in which the form creates them, not the order the menu bar shows.
    return {ui->menuFile,  ui->menuEdit, ui->menuView,    ui->menuOperations,
            ui->menuTools, ui->menuHelp, ui->menuProject, ui->menuLibrary};
}
