/*
 * Builds a complex project's designer on top of the electric one and leaves event and settings
 * handling to it. The constructor makes the view, gives its scene to the scheme and hands the
 * scheme to the project; the same scheme is held twice, as electricScheme for the inherited code
 * and as complexScheme for this class. addSwitchBoardProject then has the project make an element
 * for a point of the view.
 */
#include "core/x/designer/designercomplex.h"

#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/x/xcore/xqtcore.h"
#include "system/exceptions/baseexception.h"

#include <QPointF>

DesignerComplex* Designer::asDesignerComplex()
{
    checkDesignerKind(KIND_COMPLEX);
    auto* complex = dynamic_cast<DesignerComplex*>(this); // checked as in asDesignerElectric
    if (!complex)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_WRONG_KIND, int(KIND_COMPLEX),
                  QStringLiteral("Wrong designer type"));
    return complex;
}

DesignerComplex::DesignerComplex(std::shared_ptr<ComplexProject> project, std::shared_ptr<ComplexScheme> scheme,
                                 QWidget* parent)
    : DesignerElectric(project, parent), complexProject(project)
{
    // The two-argument base constructor sets no type and makes no view. Both come first here: the
    // scheme needs the view's scene, and setSettingsValues at the end works on view and scheme.
    designerType = DESIGNER_COMPLEX;
    createView(0.5f, QRectF(-1000.0, -1000.0, 2000.0, 2000.0));
    electricScheme = scheme;
    if (electricScheme) {
        electricScheme->setScene(xqtCore->getScene());
        if (electricScheme->getElectricShemeName().isEmpty())
            setDesignerName(tr("Complex scheme"));
    }
    complexScheme = scheme;
    if (complexProject)
        complexProject->setComplexScheme(complexScheme);
    resetSnappingFields();
    setSnapCursorToGrid(true);
    setSettingsValues();
}

DesignerComplex::~DesignerComplex()
{
    complexScheme.reset();
}

std::shared_ptr<ComplexElement> DesignerComplex::addSwitchBoardProject(ProjectPtr switchboard, int schemeIndex,
                                                                       QPoint position)
{
    // Without project, switchboard or view nothing is made and the result is null, which the
    // caller must test before adding it. Otherwise a scene point (12, 30) becomes the scheme
    // position (12, -30).
    if (!complexProject || !switchboard || !xqtCore)
        return nullptr;
    const QPointF q = xqtCore->mapToScene(position);
    return complexProject->addComplexElement(switchboard, schemeIndex, switchboard->getProjectName(),
                                             QPointF(q.x(), -q.y()));
}

void DesignerComplex::setSettingsValues()
{
    DesignerElectric::setSettingsValues();
}

void DesignerComplex::mousePressEvent(QMouseEvent* event)
{
    DesignerElectric::mousePressEvent(event);
}

void DesignerComplex::mouseReleaseEvent(QMouseEvent* event)
{
    DesignerElectric::mouseReleaseEvent(event);
}

void DesignerComplex::mouseDoubleClickEvent(QMouseEvent* event)
{
    DesignerElectric::mouseDoubleClickEvent(event);
}

void DesignerComplex::mouseMoveEvent(QMouseEvent* event)
{
    DesignerElectric::mouseMoveEvent(event);
}

void DesignerComplex::wheelEvent(QWheelEvent* event)
{
    DesignerElectric::wheelEvent(event);
}

void DesignerComplex::keyPressEvent(QKeyEvent* event)
{
    DesignerElectric::keyPressEvent(event);
}

void DesignerComplex::keyReleaseEvent(QKeyEvent* event)
{
    DesignerElectric::keyReleaseEvent(event);
}

void DesignerComplex::showEvent(QShowEvent* event)
{
    DesignerElectric::showEvent(event);
}
