/*
 * Runs the panel that keeps a numbered list of compositions on a sheet and points at them with
 * arrows. The editor and its items tree report changes by signal; the slots here copy a
 * component's attributes, alter the copy and pass it on in a temporary command. Clicks on
 * compositions arrive from the designer and may leave an arrow in currentArrow, which mouse moves
 * then drag until the next left click lets it go. The inherited components list holds what is
 * being edited and is rebuilt when another description becomes current. Closing returns the
 * designer to plain sheet selection, whichever way the panel ends.
 */
#include "gui/toolbox/sheet/sheettechnicaldescription.h"

#include "command/cmd/base.h"
#include "command/cmd/descriptionitemcommands.h"
#include "command/cmd/editsheetcomponent.h"
#include "command/commandmanager.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designersheet.h"
#include "gui/toolbox/component/csheettechnicaldescitems.h"
#include "system/logger/emessage.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
/// Width of a new description in scene units.
constexpr int newDescriptionWidth = 200;
} // namespace

SheetTechnicalDescription::SheetTechnicalDescription(DesignerSheet* designer, CommandManager* commandManager,
                                                     QWidget* parent)
    : BaseSheetEdit(designer, commandManager, parent)
{
    labelTitle->setText(tr("Technical description"));
    initialize();
    createActionButtons();
    // By now initialize() has picked a description of the sheet or, with a visible designer, added
    // one. Without a designer, or with a hidden one over a sheet that has no description, there
    // may be none to take.
    if (auto description = descriptionEditor->getDescItemsManager()->getTechcnicalDescSheet()) {
        takeDescriptionComponents(description);
        refresh();
    }
}

// initialize() first sets the panel up as for the action, so the given description has to be
// loaded afterwards to replace whatever was made current there.
SheetTechnicalDescription::SheetTechnicalDescription(const SheetComponentPtr& edited, DesignerSheet* designer,
                                                     CommandManager* commandManager, QWidget* parent)
    : BaseSheetEdit(edited, designer, commandManager, parent)
{
    labelTitle->setText(tr("Edit technical description"));
    initialize();
    createActionButtons();
    // A component of another class or type leaves the panel built but editedDescription null, and
    // slotClose() then has no names to restore.
    auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(edited);
    if (!description || edited->getType() != SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE)
        return;
    editedDescription = description;
    updateToolTechnicalDescSettings(description);
    // Taken before the user can rename anything, because slotClose() writes this very table back
    // on cancel.
    savedNames = description->getNames();
    takeDescriptionComponents(description);
    refresh();
}

SheetTechnicalDescription::~SheetTechnicalDescription() = default;

// Builds the editor and connects it before the items tree is filled, so that signals sent during
// the filling already reach the slots. Without a designer it stops after the connections, and the
// panel has no sheet to work on.
void SheetTechnicalDescription::initialize()
{
    descriptionEditor = new CTechnicalDescripton(sheetDesigner, this);
    mainLayout->addWidget(descriptionEditor);
    CSheetTechnicalDescItems* items = descriptionEditor->getDescItemsManager();

    connect(descriptionEditor, &CTechnicalDescripton::signalActionButtonClicked, this,
            &SheetTechnicalDescription::technicalDescToolButtonClicked);
    if (sheetDesigner)
        connect(sheetDesigner, &DesignerSheet::signalNewDescriptionItem, this,
                &SheetTechnicalDescription::newDescriptionItem);
    connect(items, &CSheetTechnicalDescItems::signalChangeCurrentDescriptionSheet, this,
            &SheetTechnicalDescription::changeCurrentDescriptionSheetEdit);
    connect(descriptionEditor, &CTechnicalDescripton::signalChange, this,
            &SheetTechnicalDescription::technicalDescriptionChange);
    connect(items, &CSheetTechnicalDescItems::signalSelectDescriptionItem, this,
            &SheetTechnicalDescription::slotSelectDescriptionItems);
    // The item itself is not needed: technicalDescriptionChange() reads the look from the editor
    // and applies it to the whole current description.
    connect(items, &CSheetTechnicalDescItems::signalUpdatePropertiesDescriptionItem, this,
            [this](std::shared_ptr<DescriptionItem>) { technicalDescriptionChange(); });
    connect(descriptionEditor, &CTechnicalDescripton::signalChangeNameType, this,
            &SheetTechnicalDescription::technicalDescriptionNameParameterKey);
    connect(descriptionEditor, &CTechnicalDescripton::signalExecuteCommand, this,
            &SheetTechnicalDescription::executeCommand);
    connect(items, &CSheetTechnicalDescItems::signalExecuteCommand, this, &SheetTechnicalDescription::executeCommand);

    if (!sheetDesigner)
        return;
    std::shared_ptr<Sheet> sheet = sheetDesigner->getSheet();
    if (sheet)
        sheet->setCompareParameters(descriptionEditor->compareParameters());
    applySelectionMode();
    if (sheet)
        items->updateTechnicalList(sheet->getComponents());
    descriptionEditor->hideAddNewTechnicalDescButton(false);

    // An existing description is selected and shown. A new one is added only while the designer is
    // visible, so building the panel over a hidden designer adds nothing to the sheet.
    if (items->getTechnicalDescriptionCount() > 0) {
        selectOnly(items->getTechcnicalDescSheet());
        sheetDesigner->refreshEditMode();
        refresh();
    } else if (sheetDesigner->isVisible()) {
        addNewTechnicalDescription();
    }
}

void SheetTechnicalDescription::createActionButtons() {}

// Maps the two editor switches to one of four modes. The pair is tested first, since the single
// tests below would otherwise catch it: with both on, the anonymous branch would win and virtual
// compositions would be left out.
void SheetTechnicalDescription::applySelectionMode()
{
    if (!sheetDesigner)
        return;
    const bool anonymous = descriptionEditor->useAnonimComposition();
    const bool virtualOnes = descriptionEditor->useVirtualCompositions();
    DesignerSheet::SheetSelectionMode mode = DesignerSheet::DESCRIPTION_SELECTION;
    if (anonymous && virtualOnes)
        mode = DesignerSheet::DESCRIPTION_ANONYMOUS_VIRTUAL_SELECTION;
    else if (anonymous)
        mode = DesignerSheet::DESCRIPTION_ANONYMOUS_SELECTION;
    else if (virtualOnes)
        mode = DesignerSheet::DESCRIPTION_VIRTUAL_SELECTION;
    sheetDesigner->setSelectionMode(Designer::SelectionMode(mode));
}

// Walks the items and collects their arrows behind the description. Starting from an empty list, a
// description with two items of one and two arrows gives four entries; a second call adds none,
// because entries already present are skipped. Both constructors and
// changeCurrentDescriptionSheetEdit() rely on that.
void SheetTechnicalDescription::takeDescriptionComponents(const std::shared_ptr<TechnicalDescriptionSheet>& description)
{
    if (!description)
        return;
    if (!components.contains(description))
        components.append(description);
    for (const auto& item : *description->getItems()) {
        if (!item)
            continue;
        for (const auto& arrow : item->arrows)
            if (arrow && !components.contains(arrow))
                components.append(arrow);
    }
}

// The checks come before unselectAll(), so a null component or a missing project leaves the
// present selection as it was.
void SheetTechnicalDescription::selectOnly(const SheetComponentPtr& component)
{
    ProjectPtr project = sheetDesigner ? sheetDesigner->getProject() : nullptr;
    if (!project || !component)
        return;
    project->selector()->unselectAll();
    project->selector()->selectSheetComponent(component, SelectionManager::SelectionMode(0));
}

void SheetTechnicalDescription::addNewTechnicalDescription()
{
    // Only the panel's list is emptied; a description edited before stays on the sheet. From here
    // on the panel edits the new one.
    components.clear();
    auto description = std::make_shared<TechnicalDescriptionSheet>(descriptionEditor->getFont(), newDescriptionWidth,
                                                                   tr("Technical description:"));
    // The constructor takes a font but no colour, so the colour is set separately, before the
    // description is handed to addComponent().
    description->setColor(descriptionEditor->getColor());
    addComponent(description, true);
    descriptionEditor->getDescItemsManager()->setTechnicalDescriptionSheet(description);
}

void SheetTechnicalDescription::technicalDescToolButtonClicked(CTechnicalDescripton::ActionButtonType buttonType)
{
    if (!sheetDesigner || !sheetDesigner->isVisible())
        return;
    switch (buttonType) {
    case CTechnicalDescripton::AddNew:
        addNewTechnicalDescription();
        break;
    case CTechnicalDescripton::AutoGenerate:
        // attachAll() is to fill the current description, so one is added first when there is
        // none.
        if (!descriptionEditor->getDescItemsManager()->getTechcnicalDescSheet())
            addNewTechnicalDescription();
        descriptionEditor->getDescItemsManager()->attachAll();
        break;
    }
}

// Turns a click into an item in four stages: choose one composition, ask the description whether
// it takes an arrow, create the arrow if drawing is on, and add the item. Leaving at any of the
// first two stages creates neither item nor arrow.
void SheetTechnicalDescription::newDescriptionItem(QPointF point, QList<std::shared_ptr<Composition>> comps,
                                                   std::shared_ptr<ModelviewProjection> projection)
{
    CSheetTechnicalDescItems* items = descriptionEditor->getDescItemsManager();
    const std::shared_ptr<TechnicalDescriptionSheet> description = items->getTechcnicalDescSheet();
    if (comps.isEmpty() || !description)
        return;

    CompositionPtr composition;
    // A single composition is taken without asking. When several lie under the click, a menu at
    // the mouse cursor offers them by name.
    if (comps.size() == 1) {
        composition = comps.first();
    } else {
        QMenu menu(this);
        QList<QAction*> entries;
        // A null candidate still gets an entry, with an empty name, so that entry numbers match
        // positions in comps: choosing the second of three entries gives 1 and takes comps.at(1).
        for (const CompositionPtr& candidate : qAsConst(comps))
            entries.append(menu.addAction(candidate ? candidate->getCompositionName() : QString()));
        QAction* chosen = nullptr;
        // Taken from the signal: a menu closed before its action is triggered returns no action.
        connect(&menu, &QMenu::triggered, &menu, [&chosen](QAction* action) { chosen = action; });
        menu.exec(QCursor::pos());
        const int at = entries.indexOf(chosen);
        // A dismissed menu leaves chosen null, which is not among the entries, so indexOf()
        // returns -1 and the click has no effect.
        if (at < 0)
            return;
        composition = comps.at(at);
    }
    if (!composition)
        return;

    const CompositionPath path = composition->buildInternalPath();
    items->addingArrow(path, projection);
    if (!description->canAddArrow(projection, path)) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("Nie można dodać strzałki do kompozycji: %1").arg(composition->getCompositionName()));
        return;
    }

    // Kept for designerMoveTo(), which passes it as the fixed point while the other one follows
    // the mouse.
    arrowAnchor = point;
    const QString index = items->getCompositionIndex(path);
    if (descriptionEditor->drawArrow()) {
        // The click point is passed twice, so the arrow starts with no length: a click at (40, 25)
        // runs it from (40, 25) to (40, 25) until the mouse moves.
        currentArrow = std::make_shared<DescriptionArrowSheet>(
            projection, path, index, point, point, descriptionEditor->getFont(), descriptionEditor->getArrowStyle());
        currentArrow->setColor(descriptionEditor->getColor());
        currentArrow->show();
    }
    // The item decides about the arrow: if addItem() returns false, the pointer is dropped below
    // and later mouse moves find nothing to drag.
    const bool added = items->addItem(path, currentArrow);
    if (descriptionEditor->drawArrow() && added && currentArrow) {
        // Both points already stand on the click: the arrow is added there, not at the view's centre.
        addComponent(currentArrow, false);
    } else {
        currentArrow.reset();
    }
}

// Drags the arrow that newDescriptionItem() left pending. The arrow is changed directly, without a
// command for each move, and keeps its text.
void SheetTechnicalDescription::designerMoveTo(gp_Pnt point)
{
    if (!currentArrow)
        return;
    currentArrow->updateDescriptionArrow(currentArrow->getDescription(), QPointF(point.X(), point.Y()), arrowAnchor);
}

void SheetTechnicalDescription::designerLeftClick(gp_Pnt)
{
    // Only the panel's pointer is released, which ends the dragging. The arrow stays where the
    // last move put it, as it was already added to the sheet.
    currentArrow.reset();
}

void SheetTechnicalDescription::slotSelectDescriptionItems(std::shared_ptr<DescriptionItem> descItem)
{
    if (!descItem)
        return;
    ProjectPtr project = sheetDesigner ? sheetDesigner->getProject() : nullptr;
    if (project) {
        // The selection is cleared once, before the loop, so that all arrows of the item end up
        // selected together. An item without arrows just clears it.
        project->selector()->unselectAll();
        for (const auto& arrow : descItem->arrows)
            if (arrow)
                project->selector()->selectSheetComponent(arrow, SelectionManager::SelectionMode(1));
    }
    refresh();
}

void SheetTechnicalDescription::changeCurrentDescriptionSheetEdit(
    std::shared_ptr<TechnicalDescriptionSheet> description)
{
    if (!description)
        return;
    selectOnly(description);
    updateToolTechnicalDescSettings(description);
    // The former description and its arrows must leave the list first, otherwise
    // takeDescriptionComponents() would append to them and the panel would count two descriptions
    // as edited.
    components.clear();
    takeDescriptionComponents(description);
    refresh();
}

void SheetTechnicalDescription::updateToolTechnicalDescSettings(std::shared_ptr<TechnicalDescriptionSheet> description)
{
    if (!description)
        return;
    // Keeps the setters below from reporting signalChange, which would turn mere loading into edit
    // commands. It covers the editor alone, until this method returns; the items manager is an
    // object of its own and still sends its signals.
    const QSignalBlocker blocker(descriptionEditor);
    descriptionEditor->getDescItemsManager()->setTechnicalDescriptionSheet(description);
    descriptionEditor->setFontValue(description->getFont());
    descriptionEditor->setColor(description->getColor());
    descriptionEditor->setNamePattern(description->getNamePattern());
    descriptionEditor->setUnitText(description->getUnit());
    const auto* descriptionItems = description->getItems();
    // The first arrow of the first item stands for all of them. Without such an arrow the editor
    // keeps the style it shows.
    if (!descriptionItems->isEmpty() && descriptionItems->first() && !descriptionItems->first()->arrows.isEmpty() &&
        descriptionItems->first()->arrows.first())
        descriptionEditor->setArrowStyle(descriptionItems->first()->arrows.first()->getArrowStyle());
}

// Pushes the editor's whole look, not just the value that changed, so one signal serves font,
// colour, style and switches alike. The description gets one command and each arrow another.
void SheetTechnicalDescription::technicalDescriptionChange()
{
    if (!sheetDesigner)
        return;
    if (std::shared_ptr<Sheet> sheet = sheetDesigner->getSheet())
        sheet->setCompareParameters(descriptionEditor->compareParameters());
    // Compare parameters and selection mode belong to the sheet and the designer, so they are
    // applied even when no description is current.
    applySelectionMode();

    const std::shared_ptr<TechnicalDescriptionSheet> description =
        descriptionEditor->getDescItemsManager()->getTechcnicalDescSheet();
    if (!description)
        return;
    if (auto copy = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(description->getAttributes())) {
        copy->setFont(descriptionEditor->getFont());
        copy->setColor(descriptionEditor->getColor());
        // The copy shares the description's items: the command renames them, not the copy.
        copy->setNamePattern(descriptionEditor->getNamePattern(), nullptr);
        executeTemporary(std::make_shared<cmd::EditSheetComponent>(description, copy, sheetDesigner, false));
    }
    // A copy of the list, as is the arrow list below: a command that alters the description's own
    // lists while it runs cannot upset these loops.
    const QList<std::shared_ptr<DescriptionItem>> descriptionItems = *description->getItems();
    for (const auto& item : descriptionItems) {
        if (!item)
            continue;
        const auto arrows = item->arrows;
        for (const auto& arrow : arrows) {
            if (!arrow)
                continue;
            auto copy = std::dynamic_pointer_cast<DescriptionArrowSheet>(arrow->getAttributes());
            if (!copy)
                continue;
            copy->setArrowStyle(descriptionEditor->getArrowStyle());
            copy->setFont(descriptionEditor->getFont());
            copy->setColor(descriptionEditor->getColor());
            executeTemporary(std::make_shared<cmd::EditSheetComponent>(arrow, copy, sheetDesigner, false));
        }
    }
}

// Renames in three places: the items tree, the description's pattern, and each item by a command
// of its own.
void SheetTechnicalDescription::technicalDescriptionNameParameterKey()
{
    CSheetTechnicalDescItems* items = descriptionEditor->getDescItemsManager();
    const QString pattern = descriptionEditor->getNamePattern();
    items->updateItemsName(pattern);
    const std::shared_ptr<TechnicalDescriptionSheet> description = items->getTechcnicalDescSheet();
    if (!description || !sheetDesigner)
        return;
    if (auto copy = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(description->getAttributes())) {
        copy->setNamePattern(pattern, nullptr);
        executeTemporary(std::make_shared<cmd::EditSheetComponent>(description, copy, sheetDesigner, false));
    }
    // Each item takes the name of its composition by the new pattern through its own command, so that
    // Cancel and undo give the items their names back (the description's own renaming is not undone).
    ProjectPtr project = sheetDesigner->getProject();
    // Without a project the paths cannot be resolved to compositions, so the items keep their
    // names although the pattern has been changed.
    if (!project)
        return;
    const QList<std::shared_ptr<DescriptionItem>> descriptionItems = *description->getItems();
    for (const auto& item : descriptionItems) {
        if (!item)
            continue;
        // The first path that still leads to a composition names the item, and the break ends the
        // search. If the first of three paths leads nowhere, the second gives the name and the
        // third is not looked at.
        for (const CompositionPath& path : qAsConst(item->paths)) {
            const CompositionPtr composition = project->getCompositionByCompositionPath(path);
            if (!composition)
                continue;
            const QString name = TechnicalDescriptionSheet::getCompositionName(composition, pattern);
            // An item whose name already fits gets no command, so the undo step holds only real
            // renamings.
            if (name != item->name) {
                const std::shared_ptr<DescriptionItem> renamed = item->getAttributes();
                renamed->name = name;
                executeTemporary(std::make_shared<cmd::EditDescriptionItem>(description, item, renamed, sheetDesigner));
            }
            break;
        }
    }
    // Called once after the loop, when all items have their final names, rather than after every
    // renaming.
    description->updateSheetComponent();
}

void SheetTechnicalDescription::executeCommand(std::shared_ptr<cmd::Base> command)
{
    if (command)
        executeTemporary(command);
}

void SheetTechnicalDescription::slotSettingsChange()
{
    descriptionEditor->getDescItemsManager()->updateItems();
}

void SheetTechnicalDescription::slotClose(bool force)
{
    // The name table as it was: the panel's rejected commands put it back as well, this covers names
    // changed outside them. The kept table itself goes back, not one built anew from its entries,
    // whose order (which the file stores) would follow the new building.
    if (canceled && editedDescription)
        editedDescription->setNames(savedNames);
    currentArrow.reset();
    // Takes back the mode set by applySelectionMode(), after OK as well as after Cancel; otherwise
    // clicks on the sheet would go on picking compositions.
    if (sheetDesigner)
        sheetDesigner->setSelectionMode(Designer::SelectionMode(DesignerSheet::SHEET_SELECTION));
    closeAllowed = true;
    BaseSheetEdit::slotClose(force);
}
