// The electric designer as a whole: construction and closing, the settings it reads, designer-level
// queries, images, DXF, PDF and printing.
#include "core/x/designer/designerelectric.h"

#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemestyler.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/selectionmanager.h"
#include "core/x/xcore/xqtcore.h"
#include "io/exportmetadata.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typedouble.h"
#include "system/settings/types/typeint.h"
#include "system/userinfo.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// ---- downcasts

// The type code alone does not prove the class: a designer may carry the electric code without being
// a DesignerElectric (a stand-in that only lists a scheme), so the cast is checked and such a designer
// gets the same "Wrong designer type" as any other; callers that only need "shows a scheme" ask
// checkDesignerKind(KIND_ELECTRIC) instead.
DesignerElectric* Designer::asDesignerElectric()
{
    checkDesignerKind(KIND_ELECTRIC);
    auto* electric = dynamic_cast<DesignerElectric*>(this);
    if (!electric)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_WRONG_KIND, int(KIND_ELECTRIC),
                  QStringLiteral("Wrong designer type"));
    return electric;
}

// ---- construction and closing

namespace {

void registerElectricTypes()
{
    // The initialiser of a function-local static runs once, so both constructors may call this
    // freely and only the first call registers the type. Registration by name is what lets
    // ElectricWirePtr travel through queued signal connections.
    static const bool registered = [] {
        qRegisterMetaType<ElectricWirePtr>("ElectricWirePtr");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

DesignerElectric::DesignerElectric(ProjectPtr project, std::shared_ptr<ElectricScheme> scheme, QWidget* parent)
    : Designer(std::move(project), parent, true)
{
    registerElectricTypes();
    // The view comes first because the scheme is given its scene below. setSettingsValues closes
    // the constructor because it reads the view's scale and writes to both view and scheme.
    createView(2.0f, QRectF(-100.0, -100.0, 200.0, 200.0));
    designerType = DESIGNER_ELECTRIC;
    electricScheme = std::move(scheme);
    if (electricScheme) {
        // The parameter project was moved into the base class and is empty by now, so the member
        // has to be named through this->.
        if (this->project)
            this->project->addElectricScheme(electricScheme);
        electricScheme->setScene(xqtCore->getScene());
        ElectricSchemeStyler::registerScheme(electricScheme);
        if (electricScheme->getElectricShemeName().isEmpty())
            electricScheme->setElectricSchemeName(tr("Electric scheme"));
    }
    resetSnappingFields();
    Designer::setSnapCursorToGrid(true);
    setSettingsValues();
}

// Meant for a derived designer such as DesignerComplex: type, view and scheme are not set here, so
// the derived constructor must set them itself before it calls setSettingsValues.
DesignerElectric::DesignerElectric(ProjectPtr project, QWidget* parent) : Designer(std::move(project), parent, true)
{
    registerElectricTypes();
    resetSnappingFields();
}

DesignerElectric::~DesignerElectric()
{
    if (xqtCore) {
        // The view reaches the designer while it goes; it must not find a half-destroyed one later.
        xcore = nullptr;
        delete xqtCore;
        xqtCore = nullptr;
    }
    // A view that goes only detaches: the scheme stays in the project and the sheets keep their
    // publication. Taking a scheme out is the close command's work, which can be undone.
    if (!closed) {
        // Set before the signal, so that a closeDesigner called in answer returns at once; after
        // an earlier closeDesigner the signal is not sent a second time.
        closed = true;
        emit designerClosed();
    }
    if (electricScheme && designerType != DESIGNER_COMPLEX)
        ElectricSchemeStyler::unregisterScheme(electricScheme);
    snapSegments.clear();
    draggedNodes.clear();
    staticNodes.clear();
    snapLines.clear();
    snapPoints.clear();
}

// xqtCore and xcore point to the same object: the first gives access to the electric view's own
// methods, the second serves the base class. Both must change together, as they do in the
// destructor.
void DesignerElectric::createView(float scale, QRectF sceneRect)
{
    xqtCore = new XQTCore(this, scale, 60.0f, sceneRect);
    xcore = xqtCore;
    if (layout())
        layout()->addWidget(xqtCore);
}

// Puts the snapping state back to free with no target. It touches neither view nor scheme, so a
// constructor may call it before createView.
void DesignerElectric::resetSnappingFields()
{
    snapState = SNAP_FREE;
    snapped = false;
    snapSegment.reset();
    currentSnapLine = SnapLine();
    staticSnapNode.reset();
    draggedSnapNode.reset();
    snapPull = Vec2f(0.0f, 0.0f);
    previousSnapPoint = gp_Pnt(0.0, 0.0, 0.0);
    currentSnapPoint = gp_Pnt(0.0, 0.0, 0.0);
    cursorSnappingMode = SNAP_TO_OBJECTS;
    lastSnapPoint = Vec2f(0.0f, 0.0f);
    hasLastSnapPoint = false;
    currentBlock.reset();
    currentBlockEdgeIndex = -1;
    draggedBlock.reset();
}

// Counterpart of closeDesigner: clears the flag so that closing works again and puts the scheme
// back into the project. It does not itself publish the sheets again.
void DesignerElectric::reopenDesigner()
{
    closed = false;
    if (project && electricScheme)
        project->addElectricScheme(electricScheme);
}

void DesignerElectric::closeDesigner()
{
    // The project tab closes the designer and then destroys it: the second call does nothing.
    if (closed)
        return;
    closed = true;
    if (project) {
        for (const auto& sheet : *project->getSheets()) {
            if (sheet)
                sheet->setPublished(false, QString());
        }
        // The changed flag is held off around the removal, so that taking the scheme out on
        // closing does not count as an edit of the project. It must be switched on again
        // afterwards, or later edits would go unnoticed.
        project->setEnableChangedFlag(false);
        project->removeElectricScheme(electricScheme);
        project->setEnableChangedFlag(true);
    }
    emit designerClosed();
}

// ---- settings

namespace {

QColor colourSetting(Settings* settings, const QString& key)
{
    const QVariant value = settings->getValue(key);
    if (value.canConvert<QColor>())
        return value.value<QColor>();
    return QColor();
}

} // namespace

void DesignerElectric::setSettingsValues()
{
    Settings* settings = Settings::getInstance();
    snapNodesToNodesAndWires =
        settings->getValue(QStringLiteral("Electric scheme/Snap electric nodes to nodes and wires")).toBool();
    // These two and segmentSnapRadius below are static: they apply to all schemes in the program,
    // not just this designer's.
    ElectricScheme::drawBoundings = settings->getValue(QStringLiteral("Electric scheme/Show bounding rects")).toBool();
    ElectricScheme::drawElectricId = settings->getValue(QStringLiteral("Electric scheme/Draw electric ID")).toBool();

    const float radius =
        settings->getValue(QStringLiteral("Electric scheme/Snapping radius for nodes")).value<TypeDouble>().getValue();
    // The setting is divided by the view's scale to get scene units, so that the snapping distance
    // on screen matches the setting at this scale: a radius of 10 gives 5 at scale 2 and 20 at
    // scale 0.5. Without a view the scale is taken as 1, and a scale of zero or less leaves the
    // radius undivided.
    const float scale = xqtCore ? xqtCore->getScale() : 1.0f;
    const float scaled = scale > 0.0f ? radius / scale : radius;
    if (electricScheme) {
        electricScheme->cursorSnappingRadius = scaled;
        electricScheme->nodeSnappingRadius = scaled;
    }
    ElectricScheme::segmentSnapRadius = scaled;
    if (xqtCore)
        xqtCore->setFromSettings(radius, radius, radius);

    // Only the user-defined style (0) reads the single colours; 1 and 2 bring a predefined style,
    // and another index leaves the current style in place.
    const int style =
        settings->getValue(QStringLiteral("Electric scheme.Predefined style")).value<SelectionList>().getCurrent();
    if (style == 1) {
        ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::LIGHT);
    } else if (style == 2) {
        ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::DARK);
    } else if (style == 0) {
        using Type = ElectricComponent::ElectricComponentType;
        ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::USER_DEFINED);
        ElectricSchemeStyler::setBackgroundColor(
            colourSetting(settings, QStringLiteral("Electric scheme.Background color")));
        ElectricSchemeStyler::setGridColor(colourSetting(settings, QStringLiteral("Electric scheme.Grid color")));
        ElectricSchemeStyler::setNormalColor(ElectricComponent::ELECTRIC_ELEMENT_TYPE,
                                             colourSetting(settings, QStringLiteral("Electric scheme.Elements color")));
        ElectricSchemeStyler::setNormalColor(ElectricComponent::ELECTRIC_WIRE_TYPE,
                                             colourSetting(settings, QStringLiteral("Electric scheme.Wires color")));
        ElectricSchemeStyler::setNormalColor(ElectricComponent::ELECTRIC_LABEL_TYPE,
                                             colourSetting(settings, QStringLiteral("Electric scheme.Text color")));
        ElectricSchemeStyler::setNormalColor(ElectricComponent::ELECTRIC_NODE_TYPE,
                                             colourSetting(settings, QStringLiteral("Electric scheme.Nodes color")));
        ElectricSchemeStyler::setNormalColor(ElectricComponent::ELECTRIC_BLOCK_TYPE,
                                             colourSetting(settings, QStringLiteral("Electric scheme.Blocks color")));
        const QColor hilight = colourSetting(settings, QStringLiteral("Electric scheme.Hilight color"));
        const QColor selected = colourSetting(settings, QStringLiteral("Electric scheme.SelectionColor"));
        for (Type type : {ElectricComponent::ELECTRIC_ELEMENT_TYPE, ElectricComponent::ELECTRIC_WIRE_TYPE,
                          ElectricComponent::ELECTRIC_LABEL_TYPE, ElectricComponent::ELECTRIC_NODE_TYPE,
                          ElectricComponent::ELECTRIC_BLOCK_TYPE})
            ElectricSchemeStyler::setHilightedColor(type, hilight);
        for (Type type : {ElectricComponent::ELECTRIC_ELEMENT_TYPE, ElectricComponent::ELECTRIC_WIRE_TYPE,
                          ElectricComponent::ELECTRIC_LABEL_TYPE, ElectricComponent::ELECTRIC_NODE_TYPE,
                          ElectricComponent::ELECTRIC_BLOCK_TYPE})
            ElectricSchemeStyler::setSelectedColor(type, selected);
    }

    // Runs after the style is chosen, because brush and pen take their colours from the styler. A
    // pen of width 0 is cosmetic in Qt: grid lines stay one pixel wide whatever the zoom.
    if (xqtCore) {
        xqtCore->getScene()->setBackgroundBrush(QBrush(ElectricSchemeStyler::getBackgroundColor()));
        xqtCore->getElectricGrid()->gridPen = QPen(ElectricSchemeStyler::getGridColor(), 0);
        const int level = settings->getValue(QStringLiteral("Electric scheme/Grid level")).value<TypeInt>().getValue();
        xqtCore->getElectricGrid()->step = ElectricGrid::stepForLevel(level);
        xqtCore->refresh();
    }
}

// ---- queries

std::shared_ptr<ElectricScheme> DesignerElectric::getElectricScheme()
{
    return electricScheme;
}

QString DesignerElectric::getDesignerName()
{
    return electricScheme ? electricScheme->getElectricShemeName() : QString();
}

void DesignerElectric::setDesignerName(QString name)
{
    if (electricScheme)
        electricScheme->setElectricSchemeName(name);
}

float DesignerElectric::getZoom()
{
    return xqtCore ? xqtCore->getScale() : 0.0f;
}

void DesignerElectric::setZoom(float, bool)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Not implmeneted"));
}

void DesignerElectric::wheelEvent(QWheelEvent* event)
{
    Designer::wheelEvent(event);
    emit signalZoomChanged(getZoom());
}

bool DesignerElectric::isGridVisible()
{
    return xqtCore && xqtCore->getElectricGrid()->visible;
}

void DesignerElectric::setGridVisibility(bool visible)
{
    if (xqtCore)
        xqtCore->getElectricGrid()->visible = visible;
}

void DesignerElectric::setSnapCursorToGrid(bool value)
{
    Designer::setSnapCursorToGrid(value);
}

void DesignerElectric::fitViewToScene()
{
    if (electricScheme && xqtCore && !electricScheme->isEmpty())
        xqtCore->fit(true);
}

void DesignerElectric::centerView()
{
    if (!electricScheme || !xqtCore || electricScheme->isEmpty())
        return;
    // Moving the view while the left button is down would shift the scene under a drag in
    // progress.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
        return;
    xqtCore->setCenter(electricScheme->getBoundingRect().center());
}

void DesignerElectric::showEvent(QShowEvent* event)
{
    Designer::showEvent(event);
    // The view is fitted once, on the first show with something in the scheme; later shows keep
    // the user's zoom and position. An empty scheme leaves the flag unset, so the fit still
    // happens on a later show.
    if (electricScheme && !electricScheme->isEmpty() && !getDisplayedNotEmpty()) {
        fitViewToScene();
        setDisplayedNotEmpty(true);
    }
}

void DesignerElectric::getCurrentCursorPositionMM(float& x, float& y, float& z)
{
    x = cursor.x();
    y = cursor.y();
    z = 0.0f;
}

// Ignores the pixel arguments and returns the tracked cursor, the same point that
// getCurrentCursorPositionMM reports; z is 0 because the scheme is flat.
gp_Pnt DesignerElectric::cursorToScenePosition(int, int)
{
    return gp_Pnt(cursor.x(), cursor.y(), 0.0);
}

// mapFrom takes off the viewport's offset within this widget: with the viewport at (2, 2), a click
// at (102, 52) becomes (100, 50). The view must lie inside this widget for that, which adding it
// to the layout in createView sees to. Without a view the origin is returned.
gp_Pnt DesignerElectric::getLastLeftClicked_point()
{
    if (!xqtCore)
        return gp_Pnt();
    // The click was taken in this widget's coordinates.
    const QPoint at = xqtCore->viewport()->mapFrom(this, lastLeftClickPos);
    return xqtCore->screenToScenePosition(at.x(), at.y());
}

// ---- outputs

QImage DesignerElectric::generateImage(int width, int height)
{
    if (!electricScheme)
        return QImage();
    // The styler's current style is shared by all schemes, so it is only borrowed for the drawing
    // and put back on both ways out. Without the catch, an exception would leave the open
    // designers in the export style.
    const ElectricSchemeStyler::Style remembered = ElectricSchemeStyler::getCurrentStyle();
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::EXPORT);
    QImage image;
    try {
        // The size has a floor: a request for 100 x 500 gives 320 x 500.
        image = electricScheme->generateImage(std::max(width, 320), std::max(height, 240), false);
    } catch (...) {
        ElectricSchemeStyler::setCurrentStyle(remembered);
        throw;
    }
    ElectricSchemeStyler::setCurrentStyle(remembered);
    return image;
}

void DesignerElectric::exportToDxf()
{
    Settings* settings = Settings::getInstance();
    const QString filter = tr("DXF files (*.dxf)");
    const QString caption = tr("Export to DXF");
    const QString proposed = settings->getValue(QStringLiteral("_SETTING_EXPORT_TABLE_DIR")).toString() +
                             QDir::separator() + (project ? project->getProjectName() : QString());
    const QString file = QFileDialog::getSaveFileName(this, caption, proposed, filter);
    // An empty name means the dialog was cancelled; the remembered folder then stays as it was and
    // nothing is exported.
    if (file.isEmpty())
        return;
    // Stored before the export runs, so the folder is remembered even if writing fails. The table
    // designers' CSV export uses the same key and therefore shares it.
    settings->setValue(QStringLiteral("_SETTING_EXPORT_TABLE_DIR"), QFileInfo(file).absoluteDir().path());
    if (electricScheme) {
        ExportMetadata metadata;
        if (!electricScheme->exportToDxf(file, metadata)) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Eksport schematu do DXF nieudany: %1").arg(file));
            if (UserInfo* messages = UserInfo::getInstance())
                messages->showMessageError(tr("The scheme could not be exported to %1").arg(file), QString(), caption);
        }
    }
}

bool DesignerElectric::exportSchemeToDxf(QString path, ExportMetadata& metadata)
{
    // False stands both for a missing scheme and for a failed export, so the caller cannot tell
    // them apart. In the first case metadata is left untouched.
    return electricScheme && electricScheme->exportToDxf(path, metadata);
}

bool DesignerElectric::exportSchemeToImage(QString path, ExportMetadata& metadata)
{
    return electricScheme && electricScheme->exportToImage(path, metadata);
}

bool DesignerElectric::exportSchemeToPDF(QString path, int colorMode, PaperSheet::PaperFormat format, int orientation,
                                         ExportMetadata& metadata)
{
    // The selection is dropped before drawing and is not restored here afterwards. This happens
    // even when there is no scheme and the method then returns false.
    if (project && project->selector())
        project->selector()->unselectAllElectricComponents();
    return electricScheme && electricScheme->exportToPDF(path, colorMode, format, orientation, metadata);
}

void DesignerElectric::printElectricScheme(QPrinter* printer)
{
    // Without a scheme the printer is left untouched.
    if (electricScheme)
        electricScheme->print(printer);
}
