/*
 * Collects the settings for cutting holes into one composition and turns them into a single cut
 * command when the panel closes without being cancelled. Scene clicks copy the designer's
 * selection into the new holes list, while the existing holes list starts with one row per hole of
 * the target. Until the close, only these lists and the highlighting of holes change. Closing
 * reads both lists, works out which holes stay, and hands the result to the command manager before
 * the base class finishes the close.
 */
#include "gui/toolbox/composition/operation/compositioncuthole.h"

#include "command/cmd/composition/cutholes.h"
#include "command/commandmanager.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "gui/toolbox/component/clength.h"
#include "gui/toolbox/component/clisteditors.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "gui/toolbox/composition/operation/ccompositionlist.h"

#include <QLabel>
#include <QLayout>
#include <QSet>

#include <algorithm>

CompositionCutHole::CompositionCutHole(QList<QAction*> actions, Designer* designer, CompositionPtr composition,
                                       CommandManager* commandManager, QWidget* parent)
    : CompositionOperation(actions, designer, composition, commandManager, parent, true), target(composition)
{
    if (target)
        keptHoles = *target->getCompositionHoles();

    titleLabel->setText(tr("Cut a hole in the %1")
                            .arg(QStringLiteral("\"%1\"").arg(target ? target->getCompositionName() : QString())));
    titleLabel->setWordWrap(true);

    auto* page = new CToolList(tr("Hole settings"), toolBox, QVariant(0));
    toolBox->addCToolList(page);

    marginEditor = new CLength(page, tr("Margin"), QString());
    marginEditor->setValue(1);
    page->addTool(marginEditor);

    holeTypeList = new CComboList(tr("Hole type"), page);
    holeTypeList->addItem(tr("Box"), QVariant(int(CompositionHole::Box)));
    holeTypeList->addItem(tr("Cylinder"), QVariant(int(CompositionHole::Cylinder)));
    holeTypeList->setCurrentData(QVariant(int(CompositionHole::Box)));
    page->addTool(holeTypeList);

    orientationList = new CComboList(tr("Cylinder orientation"), page);
    orientationList->addItem(tr("Height of the cylinder parallel to the X"), QVariant(int(CompositionHole::AlongX)));
    orientationList->addItem(tr("Height of the cylinder parallel to the Y"), QVariant(int(CompositionHole::AlongY)));
    orientationList->addItem(tr("Height of the cylinder parallel to the Z"), QVariant(int(CompositionHole::AlongZ)));
    orientationList->addItem(tr("Undefined"), QVariant(int(CompositionHole::Automatic)));
    orientationList->setCurrentData(QVariant(int(CompositionHole::Automatic)));
    page->addTool(orientationList);
    // The box type was set before holeTypeChange is connected, so that slot has not run and the
    // list has to be hidden here.
    orientationList->hide();

    hintLabel = new QLabel(tr("Hole will be add after selecting the composition"), page);
    hintLabel->setAlignment(Qt::AlignCenter);
    hintLabel->setWordWrap(true);
    page->addWidget(hintLabel);

    newHolesList = new CCompositionList(designer, tr("New holes"), page);
    page->addTool(newHolesList);

    existingHolesList = new CList(tr("Existing holes"), page);
    // Each row shows a one-based number but carries the zero-based index into the target's holes:
    // "#3" holds 2. Selection and cutting use the carried index, so neither the row's position nor
    // its text matters to them.
    for (int i = 0; i < keptHoles.size(); ++i)
        existingHolesList->addItem(QStringLiteral("#%1").arg(i + 1), QVariant(i));
    page->addTool(existingHolesList);

    connect(newHolesList, &CCompositionList::signalRemoveComposition, this, [this]() { update(); });
    connect(existingHolesList, &CList::signalSelectionChange, this,
            &CompositionCutHole::slotCurrentChangedOnListExistingHoles);
    connect(existingHolesList, qOverload<QList<QVariant>>(&CList::signalRemoveItems), this,
            &CompositionCutHole::slotRemoveItemsOnListExistingHoles);
    connect(holeTypeList, &CComboList::signalCurrentDataChanged, this, &CompositionCutHole::holeTypeChange);
}

CompositionCutHole::~CompositionCutHole() = default;

void CompositionCutHole::designerClickRelease(gp_Pnt point)
{
    // The clicked point is not needed, because the pick is read from the project's selection.
    Q_UNUSED(point)
    if (!hasDesigner() || !designer->getProject())
        return;
    std::shared_ptr<SelectionManager> selection = designer->getProject()->selector();
    if (!selection)
        return;
    const QSet<CompositionPtr> selected = selection->getSelectedCompositions();
    if (selected.isEmpty())
        return;
    // The selection is a set: the project's order makes the list's order repeatable.
    QList<CompositionPtr> ordered;
    for (const CompositionPtr& composition : designer->getProject()->getAllCompositions())
        if (selected.contains(composition))
            ordered << composition;
    // Selected compositions that the project's list does not contain go last, so no pick is
    // dropped.
    for (const CompositionPtr& composition : selected)
        if (!ordered.contains(composition))
            ordered << composition;
    for (const CompositionPtr& composition : ordered) {
        // The target cannot cut itself. The selection may still hold compositions from earlier
        // clicks, so those already listed are skipped to keep each one in the list once.
        if (!composition || composition == target || newHolesList->getCompositions().contains(composition))
            continue;
        newHolesList->addComposition(composition);
    }
    hintLabel->hide();
    update();
}

void CompositionCutHole::holeTypeChange(QVariant data)
{
    // Only visibility changes: the orientation chosen earlier survives a switch to the box type
    // and back.
    orientationList->setVisible(data.toInt() == int(CompositionHole::Cylinder));
}

void CompositionCutHole::slotCurrentChangedOnListExistingHoles()
{
    if (!target)
        return;
    // Clearing first removes the highlight of the previous selection, so an empty selection leaves
    // nothing highlighted.
    target->hideHolesVisualisation(false);
    const QList<QVariant> selected = existingHolesList->getSelectedDatas();
    if (selected.isEmpty())
        return;
    const QList<CompositionHole>* holes = target->getCompositionHoles();
    QList<CompositionHole> shown;
    for (const QVariant& data : selected) {
        const int index = data.toInt();
        if (index >= 0 && index < holes->size())
            shown << holes->at(index);
    }
    target->showHolesVisualisation(shown, true);
}

void CompositionCutHole::slotRemoveItemsOnListExistingHoles(QList<QVariant> items)
{
    // The list has dropped the entries already; OK keeps only the entries still listed.
    Q_UNUSED(items)
}

// Rebuilds the kept holes from the rows still listed and runs the cut if anything changed. With
// ten holes and row "#2" removed, the sorted indexes are 0, 2, 3 up to 9, so nine holes are kept
// and the command runs.
void CompositionCutHole::slotCutting()
{
    if (!target)
        return;
    const QList<CompositionHole> holes = *target->getCompositionHoles();
    // The list sorts its entries by text ("#10" before "#2"): the kept holes keep the target's order.
    QList<int> indexes;
    for (const QVariant& data : existingHolesList->getAllDatas()) {
        const int index = data.toInt();
        if (index >= 0 && index < holes.size() && !indexes.contains(index))
            indexes << index;
    }
    std::sort(indexes.begin(), indexes.end());
    keptHoles.clear();
    for (int index : indexes)
        keptHoles << holes.at(index);
    // The indexes are unique and in range, so equal sizes mean that no hole was removed. Without
    // new shapes either, there is nothing to do and no command is made.
    if (newHolesList->getCompositions().isEmpty() && keptHoles.size() == holes.size())
        return;
    // The orientation is passed for a box too, with whatever value the hidden list holds.
    auto command = std::make_shared<cmd::CutHoles>(target, newHolesList->getCompositions(), keptHoles,
                                                   CompositionHole::HoleType(holeTypeList->getCurrentData().toInt()),
                                                   CompositionHole::HoleDir(orientationList->getCurrentData().toInt()),
                                                   float(marginEditor->getValue()), designer);
    // From here on the panel refers to the command's new composition, no longer to the one it was
    // opened for.
    target = command->getNewCompositionPointer();
    lastCommand = command;
    // The command runs on its own thread; the panel does not wait for it.
    if (commandManager)
        commandManager->execute(command);
    newHolesList->removeAll();
    update();
}

void CompositionCutHole::slotClose(bool force)
{
    // This must come before the cut, because slotCutting can replace target and the highlight
    // belongs to the composition held now.
    if (target)
        target->hideHolesVisualisation(false);
    refresh();
    if (!cancelled)
        slotCutting();
    CompositionOperation::slotClose(force);
}

void CompositionCutHole::callCancel()
{
    if (newHolesList->hasKeyboardFocus())
        return;
    ToolBoxButtonManager::callCancel();
}
