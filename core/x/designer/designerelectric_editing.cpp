// Pasting, selection, the set a move translates, grid alignment, scheme checks and the input handlers
// of the electric designer.
#include "core/x/designer/designerelectric.h"

#include "core/model/projects/electricElements/electricscheme.h"
#include "core/x/xcore/xqtcore.h"

#include <QMouseEvent>

void DesignerElectric::setPastedComponents(QList<std::shared_ptr<ElectricComponent>>) {}

QList<std::shared_ptr<ElectricComponent>> DesignerElectric::getPastedComponents()
{
    return xqtCore ? xqtCore->getPastedComponents() : QList<std::shared_ptr<ElectricComponent>>();
}

bool DesignerElectric::isPasteEnable()
{
    return xqtCore && !xqtCore->getPastedComponents().isEmpty();
}

void DesignerElectric::finishAction()
{
    if (xqtCore)
        xqtCore->clearPastedComponents();
}

void DesignerElectric::pastedComponentsCleared()
{
    emit signalPastedComponentsCleared(this);
}

void DesignerElectric::selectElectricComponents(QList<std::shared_ptr<ElectricComponent>>, XCore::SelectionMode) {}

void DesignerElectric::setSelectionMode(SelectionMode mode)
{
    selectionMode = mode;
}

QSet<std::shared_ptr<ElectricComponent>> DesignerElectric::getSelectedToTranslation()
{
    return {};
}

void DesignerElectric::rotateSelectedElectricComponents(float) {}

void DesignerElectric::correctPositionsToGrid() {}

void DesignerElectric::parseElectricScheme() {}

void DesignerElectric::parseElectricWires() {}

QRectF DesignerElectric::showComponent(std::shared_ptr<ElectricComponent>)
{
    return QRectF();
}

std::shared_ptr<ElectricElement> DesignerElectric::getElectricElementByComposition(std::shared_ptr<Composition> composition)
{
    return electricScheme ? electricScheme->getElectricElement(composition) : nullptr;
}

void DesignerElectric::mouseRelease(QPoint pos, Qt::MouseButton button)
{
    Designer::mouseRelese(pos, button);
}

void DesignerElectric::mousePressEvent(QMouseEvent* event)
{
    Designer::mousePressEvent(event);
}

void DesignerElectric::mouseReleaseEvent(QMouseEvent* event)
{
    mouseRelease(event->pos(), event->button());
}

void DesignerElectric::mouseDoubleClickEvent(QMouseEvent* event)
{
    Designer::mouseDoubleClickEvent(event);
}

void DesignerElectric::mouseMoveEvent(QMouseEvent* event)
{
    Designer::mouseMoveEvent(event);
}

void DesignerElectric::keyPressEvent(QKeyEvent* event)
{
    Designer::keyPressEvent(event);
}

void DesignerElectric::keyReleaseEvent(QKeyEvent* event)
{
    Designer::keyReleaseEvent(event);
}

void DesignerElectric::dragMoveEvent(QDragMoveEvent* event)
{
    Designer::dragMoveEvent(event);
}

void DesignerElectric::dropEvent(QDropEvent* event)
{
    Designer::dropEvent(event);
}
