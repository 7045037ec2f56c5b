/*
 * Previews size changes of one composition while the panel is open and turns the result into a
 * command when it closes. Values flow two ways: an editor change goes through its slot and
 * previewAxis() into the composition, while on a drag designerDrag() copies the composition's
 * dimensions back into the editors. slotCancel() restores nothing itself; slotClose() reads the
 * editors and the cancelled flag and runs the resize in one direction or the other. The order
 * inside the constructor matters, since later steps use the saved state, the shape kind and the
 * start values.
 */
#include "gui/toolbox/composition/operation/compositionresizing.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/composition/resizecomposition.h"
#include "command/cmd/rename.h"
#include "command/commandmanager.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbox.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designer3d.h"
#include "gui/toolbox/component/clength.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

/// The smallest gap kept between the inner and the outer radius of a cylinder.
constexpr double radiusGap = 0.1;

} // namespace

CompositionResizing::CompositionResizing(QList<QAction*> actions, Designer* designer, CompositionPtr composition,
                                         CommandManager* commandManager, QWidget* parent)
    : CompositionOperation(actions, designer, composition, commandManager, parent, true), composition(composition)
{
    if (this->composition) {
        // Captured before the reset on the next line, which can change the dimensions; both
        // commands in slotClose() receive this state.
        opening = cmd::ResizeOpeningState::capture(*this->composition);
        this->composition->resetDimensionsToOriginal(false);
    }

    // The kind must be settled before makeAxisEditor() runs, which uses it to decide on an upper
    // limit. If the cast fails, the composition counts as a box.
    if (this->composition && this->composition->getType() == Composition::CT_BOX) {
        auto box = std::dynamic_pointer_cast<CompositionBox>(this->composition);
        shapeKind = box && box->getBoxType() == CompositionBox::Cylinder ? CylinderShape : BoxShape;
    }
    titleLabel->setText(tr("Composition resizing"));

    if (shapeKind != OrdinaryShape) {
        // The kind differs from ordinary only when a composition exists, so the pointer needs no
        // check. Index 1 puts the name between the title and the tool box.
        nameEditor = new CLabel(tr("Composition name"), this, this->composition->getCompositionName());
        layout->insertWidget(1, nameEditor);
    }

    auto* page = new CToolList(tr("Dimensions"), this, QVariant(0));
    toolBox->addCToolList(page);

    if (this->composition) {
        // Taken after the reset, so these are the sizes that Cancel returns to and that OK records
        // as the old ones.
        startX = this->composition->getXdimension();
        startY = this->composition->getYdimension();
        startZ = this->composition->getZdimension();
    }

    const bool cylinder = shapeKind == CylinderShape;
    xEditor = makeAxisEditor(0, cylinder ? tr("Length") : tr("X"), SLOT(slotXchange()));
    yEditor = makeAxisEditor(1, cylinder ? tr("Outer radius") : tr("Y"), SLOT(slotYchange()));
    zEditor = makeAxisEditor(2, cylinder ? tr("Inner radius") : tr("Z"), SLOT(slotZchange()));
    for (CLength* editor : {xEditor, yEditor, zEditor})
        if (editor)
            page->addTool(editor);

    // The two radii limit each other: with an outer radius of 50 and an inner one of 20, the inner
    // may go up to 49.9 and the outer down to 20.1. slotYchange() and slotZchange() move these
    // limits along with each edit.
    if (cylinder && yEditor && zEditor) {
        zEditor->setMaxValue(yEditor->getValue() - radiusGap);
        yEditor->setMinValue(zEditor->getValue() + radiusGap);
    }

    stepEditor = new CLength(this, tr("Step"));
    stepEditor->setValue(10.0);
    page->addTool(stepEditor);
    connect(stepEditor, &CLength::signalChange, this, &CompositionResizing::slotStepChange);
    // The value was set before the signal was connected, so this call hands the first step of 10
    // to the axis editors and the designer.
    slotStepChange();

    if (hasDesigner() && this->composition)
        this->designer->asDesigner3D()->setMutableCompositionModeOn(this->composition);
}

CompositionResizing::~CompositionResizing() = default;

CLength* CompositionResizing::makeAxisEditor(int axis, const QString& title, const char* changeSlot)
{
    if (!composition)
        return nullptr;
    const bool mutableAxis = axis == 0   ? composition->isXmutable()
                             : axis == 1 ? composition->isYmutable()
                                         : composition->isZmutable();
    if (!mutableAxis)
        return nullptr;
    auto* editor = new CLength(this, title);
    // An ordinary composition can only be shortened, so its original size is the maximum; boxes
    // and cylinders get no upper limit here.
    if (shapeKind == OrdinaryShape) {
        const float original = axis == 0   ? composition->getOriginalXdimension()
                               : axis == 1 ? composition->getOriginalYdimension()
                                           : composition->getOriginalZdimension();
        editor->setMaxValue(original);
    }
    editor->setValue(axis == 0   ? composition->getXdimension()
                     : axis == 1 ? composition->getYdimension()
                                 : composition->getZdimension());
    // Connected after the value is set, so filling the editor does not start a preview.
    connect(editor, SIGNAL(signalChange()), this, changeSlot);
    return editor;
}

void CompositionResizing::previewAxis(int axis, CLength* editor)
{
    if (!editor || !composition)
        return;
    const float value = float(editor->getValue());
    if (axis == 0)
        composition->setXdimension(value, true);
    else if (axis == 1)
        composition->setYdimension(value, true);
    else
        composition->setZdimension(value, true);
    composition->updateMutableDimensions();
    refresh();
}

void CompositionResizing::slotXchange()
{
    previewAxis(0, xEditor);
}

void CompositionResizing::slotYchange()
{
    // The inner radius gets its new limit before the preview: an outer radius changed to 30 lowers
    // the inner maximum to 29.9.
    if (shapeKind == CylinderShape && yEditor && zEditor)
        zEditor->setMaxValue(yEditor->getValue() - radiusGap);
    previewAxis(1, yEditor);
}

void CompositionResizing::slotZchange()
{
    if (shapeKind == CylinderShape && yEditor && zEditor)
        yEditor->setMinValue(zEditor->getValue() + radiusGap);
    previewAxis(2, zEditor);
}

void CompositionResizing::slotStepChange()
{
    if (!stepEditor)
        return;
    // The axis editors take the step as the number shown in the field, while the designer takes
    // the value from getValue().
    const double shownStep = stepEditor->getDisplayValue();
    if (xEditor && composition && composition->isXmutable())
        xEditor->setStep(shownStep);
    if (yEditor && composition && composition->isYmutable())
        yEditor->setStep(shownStep);
    if (zEditor && composition && composition->isZmutable())
        zEditor->setStep(shownStep);
    if (hasDesigner())
        designer->setResizingStep(float(stepEditor->getValue()));
}

void CompositionResizing::designerDrag(gp_Pnt point)
{
    Q_UNUSED(point);
    if (!composition)
        return;
    if (xEditor && composition->isXmutable())
        xEditor->setValue(composition->getXdimension());
    if (yEditor && composition->isYmutable())
        yEditor->setValue(composition->getYdimension());
    if (zEditor && composition->isZmutable())
        zEditor->setValue(composition->getZdimension());
}

void CompositionResizing::slotCancel(bool force)
{
    CompositionOperation::slotCancel(force);
}

void CompositionResizing::slotClose(bool force)
{
    if (hasDesigner())
        designer->asDesigner3D()->setMutableCompositionModeOff();

    // An axis without an editor goes into the command as 0.
    const float newX = xEditor ? float(xEditor->getValue()) : 0.0f;
    const float newY = yEditor ? float(yEditor->getValue()) : 0.0f;
    const float newZ = zEditor ? float(zEditor->getValue()) : 0.0f;

    // A designer already gone takes no part in the command.
    Designer* view = hasDesigner() ? designer : nullptr;
    if (composition && commandManager) {
        // With a start length of 600 and 450 in the editor, OK runs a resize from 600 to 450 and
        // Cancel one from 450 to 600.
        if (!cancelled) {
            auto resize =
                std::make_shared<cmd::ResizeComposition>(composition, startX, startY, startZ, newX, newY, newZ, view);
            resize->setOpeningState(opening, false);
            const QString newName = newCompositionName();
            if (newName.isNull()) {
                commandManager->execute(resize);
            } else {
                // The new name belongs to the same step, so that undo gives back the name as well.
                auto rename = std::make_shared<cmd::Rename>(composition, composition->getCompositionName(), newName,
                                                            view, nullptr);
                auto step = std::make_shared<cmd::CommandContainer>(QList<std::shared_ptr<cmd::Base>>{resize, rename},
                                                                    view, true);
                // The container takes over the resize's name, so the step is called the same with
                // or without a rename.
                step->setName(resize->getName());
                commandManager->execute(step);
            }
        } else {
            auto restore =
                std::make_shared<cmd::ResizeComposition>(composition, newX, newY, newZ, startX, startY, startZ, view);
            restore->setOpeningState(opening, true);
            restore->setUndoable(false);
            commandManager->execute(restore);
        }
    }

    CompositionOperation::slotClose(force);
}

QString CompositionResizing::newCompositionName() const
{
    if (!nameEditor || !composition)
        return QString();
    const QString text = nameEditor->getText();
    if (text == composition->getCompositionName())
        return QString();
    // For the private library, or with no project to check against, the text is used as typed. An
    // emptied field must then become a non-null string, because slotClose() takes null to mean
    // that the name stays.
    if (composition->isFromPrivateLib() || !hasDesigner() || !designer->getProject())
        return text.isNull() ? QStringLiteral("") : text;
    return designer->getProject()->fixedCompositionName(text, QStringList());
}
