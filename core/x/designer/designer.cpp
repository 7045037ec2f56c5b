/*
 * Holds the behaviour shared by the designers: snapping switches, a busy overlay, an animated tool
 * menu, values read from the settings and default versions of the operations. A default that has
 * nothing to work on mostly logs a message and returns a neutral value such as false, null or an
 * empty object, so callers must be ready for these results. The overlay is governed by a count of
 * requests, which means that each show needs its own hide. Settings are not read by the
 * constructors; they take effect when setSettingsValues runs, directly or through
 * slotSettingsChanged. Code that depends on the kind of designer tests designerType, and
 * checkDesignerKind throws when the kind does not fit.
 */
#include "core/x/designer/designer.h"

#include "core/model/grid.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designermenu.h"
#include "core/x/designer/waitwidget.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/typedouble.h"
#include "system/settings/types/typeint.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopWidget>
#include <QScreen>
#include <QVBoxLayout>

#include <atomic>
#include <cmath>

namespace {

// Counts constructions, not living designers: the destructor does not lower it, and the
// constructor without arguments does not raise it.
std::atomic<int> constructedDesigners{0};

const QString notForType = QStringLiteral("Not implemented for this type");
const QString functionNotForType = QStringLiteral("Function not implemented for this type");
const QString functionNotForDesignerType = QStringLiteral("Function not implemented for this designer type");
const QString methodNotForDesignerType = QStringLiteral("Method not implemented for this designer type");
const QString notForDesigner = QStringLiteral("Not implemented for this designer");

} // namespace

// The parameter hides the member of the same name and has been moved from once the body starts, so
// code added to the body must use this->project to reach the project.
Designer::Designer(ProjectPtr project, QWidget* parent, bool layout)
    : MainWidget(parent), project(std::move(project)), summaryTranslation(0.0, 0.0, 0.0)
{
    registerMetaTypes();
    mainWidgetType = DESIGNER_TYPE;
    if (layout) {
        // The layout installs itself on the designer; with no margins or spacing its content
        // reaches the edges.
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
    }
    // With tracking on, move events arrive even while no mouse button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(true);
    ++constructedDesigners;
    waitWidget = new WaitWidget(this, QString());
    designerMenu = new DesignerMenu(this);
}

// Creates neither the overlay nor the tool menu; the methods that use them test the pointers
// first.
Designer::Designer() : MainWidget(nullptr), summaryTranslation(0.0, 0.0, 0.0)
{
    registerMetaTypes();
}

Designer::~Designer()
{
    // showWaitWidgetInParet may have moved the overlay under the parent widget, where it is no
    // longer a child of this designer and could stay on view after it.
    if (waitWidget)
        waitWidget->close();
}

void Designer::registerMetaTypes()
{
    // The static's initializer runs once per process, however many designers are built, and C++
    // makes that first run thread-safe. Qt needs the registered names to carry these types as
    // arguments of queued signals.
    static const bool registered = [] {
        qRegisterMetaType<gp_Pnt>("gp_Pnt");
        qRegisterMetaType<gp_Vec>("gp_Vec");
        qRegisterMetaType<gp_Quaternion>("gp_Quaternion");
        qRegisterMetaType<TopoDS_Face>("TopoDS_Face");
        qRegisterMetaType<CUID>("CUID");
        qRegisterMetaType<Designer::TranslationBlockade>("Designer::TranslationBlockade");
        qRegisterMetaType<ModelviewProjection::ProjectionType>("ModelviewProjection::ProjectionType");
        qRegisterMetaType<Qt::MouseButtons>("Qt::MouseButtons");
        qRegisterMetaType<REAL>("REAL");
        return true;
    }();
    Q_UNUSED(registered);
}

int Designer::getConstructedCount()
{
    return constructedDesigners.load();
}

// ---- downcasts

void Designer::checkDesignerKind(DesignerKind kind) const
{
    // The match is not one to one: DESIGNER_COMPLEX passes as KIND_ELECTRIC and as KIND_COMPLEX,
    // while DESIGNER_ELECTRIC passes only as KIND_ELECTRIC. A kind without a case leaves matches
    // false and so ends in the exception.
    bool matches = false;
    switch (kind) {
    case KIND_3D:
        matches = designerType == DESIGNER_3D;
        break;
    case KIND_ELECTRIC:
        matches = designerType == DESIGNER_ELECTRIC || designerType == DESIGNER_COMPLEX;
        break;
    case KIND_SHEET:
        matches = designerType == DESIGNER_SHEET;
        break;
    case KIND_TABLE:
        matches = designerType == DESIGNER_TABLE;
        break;
    case KIND_PRICE:
        matches = designerType == DESIGNER_PRICE;
        break;
    case KIND_COMPLEX:
        matches = designerType == DESIGNER_COMPLEX;
        break;
    }
    if (!matches)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_WRONG_KIND, int(kind),
                  QStringLiteral("Wrong designer type"));
}

// ---- modes and switches

void Designer::setTranslationBlockade(TranslationBlockade value)
{
    // The value is stored for every designer type, but only a 3D designer ties snapping to it:
    // BLOCKADE_NONE turns snapping on, any other blockade turns it off.
    translationBlockade = value;
    if (designerType != DESIGNER_3D)
        return;
    if (value == BLOCKADE_NONE)
        startBondSnapping();
    else
        stopBondSnapping();
}

void Designer::startBondSnapping()
{
    // The flag goes on even without a project; only the filling of the lists depends on one.
    snappingEnabled = true;
    if (project)
        project->initializeSnappingLists();
}

void Designer::stopBondSnapping()
{
    snappingEnabled = false;
    if (project)
        project->clearSnappingLists();
    // The bond state is set through the class, not through this project's bonds, so it is reset
    // even when no project is bound.
    CompositionBond::setBondState(CompositionBond::Free);
}

// In contrast to startBondSnapping, this tests the type itself: other designers get just the flag,
// and the project's snapping lists are filled for 3D alone.
void Designer::enableSnapping()
{
    snappingEnabled = true;
    if (designerType == DESIGNER_3D && project)
        project->initializeSnappingLists();
}

// Mirrors enableSnapping; outside 3D the lists and the class-wide bond state stay untouched, since
// another designer may be relying on them.
void Designer::disableSnapping()
{
    snappingEnabled = false;
    if (designerType == DESIGNER_3D) {
        if (project)
            project->clearSnappingLists();
        CompositionBond::setBondState(CompositionBond::Free);
    }
}

// Answers true once per drag: the call that sees the flag also clears it, so a second call gets
// false. Asking is therefore not free of side effects.
bool Designer::finishedActiveDragging()
{
    if (!activeDragging)
        return false;
    activeDragging = false;
    return true;
}

int Designer::rightMBMoveToleranceFor(int w, int h)
{
    // The tolerance grows with the desktop's area and is rounded to the nearest whole number, an
    // exact half going down. For 1920 by 1080, t is about 3.94, the fraction 0.94 exceeds 0.5 and
    // the result is 4; for 1280 by 1024, t is about 2.49 and the result is 2.
    const float t = float(h) * (float(w) * 1.9e-6f);
    const float whole = std::trunc(t);
    int result = int(whole);
    if (t - whole > 0.5f)
        ++result;
    return result;
}

int Designer::getRightMBMoveTolerance() const
{
    // This geometry spans all screens of a virtual desktop, so two 1920 by 1080 screens side by
    // side count as 3840 by 1080 and give 8 instead of 4.
    const QRect desktop = QApplication::desktop()->geometry();
    return rightMBMoveToleranceFor(desktop.width(), desktop.height());
}

int Designer::countCompositionSelectedShapes(QList<opencascade::handle<AIS_InteractiveObject>>& shapes,
                                             QList<opencascade::handle<AIS_InteractiveObject>>& selected)
{
    // Handles compare by the object they point to, so an equal but separate shape does not count.
    // A shape listed twice in shapes counts twice. Each lookup walks the selected list.
    int count = 0;
    for (const auto& shape : shapes)
        if (selected.contains(shape))
            ++count;
    return count;
}

// ---- busy overlay

void Designer::showWaitWidget(WaitWidget::WaitWidgetState state, const QString& text)
{
    if (!waitWidget)
        return;
    // Two shows followed by one hide leave the count at 1 and the overlay on; the second hide
    // brings it to 0 and ends it. The newest request decides the text and state.
    ++waitWidgetRequests;
    waitWidget->setInfoString(text);
    waitWidget->setState(state);
}

void Designer::showWaitWidgetInParet(WaitWidget::WaitWidgetState state, const QString& text)
{
    if (!waitWidget)
        return;
    // Without a parent widget, or with the overlay already under it, the plain path at the end is
    // enough.
    if (parentWidget() && waitWidget->parentWidget() != parentWidget()) {
        // Re-parenting hides a shown overlay; it comes back over the new parent below.
        const bool wasShown = waitWidget->getState() != WaitWidget::HIDDEN;
        // Passing the present flags keeps them; setParent with the parent alone would reset the
        // window flags.
        waitWidget->setParent(parentWidget(), waitWidget->windowFlags());
        // The request is counted in this call, and the return below keeps the last line from
        // counting it again.
        showWaitWidget(state, text);
        // The state is tested again because the request just made may itself have asked for
        // HIDDEN.
        if (wasShown && waitWidget->getState() != WaitWidget::HIDDEN && parentWidget()->isVisible()) {
            waitWidget->show();
            waitWidget->updateGeometry();
        }
        return;
    }
    showWaitWidget(state, text);
}

void Designer::hideWaitWidget()
{
    if (!waitWidget)
        return;
    // An unmatched hide must not leave the count below zero: the next request would end early.
    waitWidgetRequests = std::max(0, waitWidgetRequests - 1);
    // Another request is still running, so the overlay keeps its state, text and parent.
    if (waitWidgetRequests > 0)
        return;
    // The overlay is hidden before it moves back under this designer, where the next
    // showWaitWidget expects to cover it.
    waitWidget->setState(WaitWidget::HIDDEN);
    if (waitWidget->parentWidget() != this)
        waitWidget->setParent(this, waitWidget->windowFlags());
}

bool Designer::isWaitWidgetVisible() const
{
    // Goes by the overlay's own state rather than QWidget::isVisible, which would also be false
    // while a parent is hidden.
    return waitWidget && waitWidget->getState() != WaitWidget::HIDDEN;
}

// ---- tool menu

void Designer::showDesignerMenu(QList<QToolButton*> buttons)
{
    // An empty list opens nothing, but it does not close a menu that is already open.
    if (!designerMenu || !designerMenuEnabled || buttons.isEmpty())
        return;
    designerMenu->connectButtons(buttons);
    designerMenu->showAnimated();
}

void Designer::hideDesignerMenu()
{
    if (designerMenu && designerMenuEnabled)
        designerMenu->hideAnimated();
}

void Designer::addSnapLine(SnapLine&)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented"));
}

// ---- virtual operations

void Designer::setSettingsValues()
{
    Settings* settings = Settings::getInstance();
    // The overlay and the menu receive their values directly, the rest is kept in members; calling
    // this again overwrites them all.
    if (waitWidget)
        waitWidget->setDontShowInfoWidget(
            settings->getValue(QStringLiteral("Window/Don't show waiting widget")).toBool());
    animationsEnabled = settings->getValue(QStringLiteral("General/Enable animations")).toBool();
    framesPerAnimation = settings->getValue(QStringLiteral("General/Frames per animation")).value<TypeInt>().getValue();
    framesPerSecond = settings->getValue(QStringLiteral("General/Frames per second")).value<TypeInt>().getValue();
    // The space after the slash is part of the key being looked up.
    designerMenuEnabled = settings->getValue(QStringLiteral("General/ Show designer menu")).toBool();
    if (designerMenu)
        designerMenu->setMenuOpacity(
            settings->getValue(QStringLiteral("General/Designer menu opacity")).value<TypeDouble>().getValue());
}

void Designer::initialize() {}

QImage Designer::generateImage(int, int)
{
    // The image returned is null, so callers can recognise it with QImage::isNull.
    ZOK_LOG(EMessage::INFO, functionNotForType);
    return QImage();
}

void Designer::setActive(bool value)
{
    active = value;
    qDebug() << "ACTIVE" << value;
}

void Designer::select(QList<std::shared_ptr<Selectable>>&, XCore::SelectionMode, XCore::ButtonState)
{
    ZOK_LOG(EMessage::INFO, notForType);
}

void Designer::select(XCore::SelectionMode, XCore::ButtonState, int, int, int, int)
{
    ZOK_LOG(EMessage::INFO, notForType);
}

void Designer::selectCompositions(XCore::SelectionMode, XCore::ButtonState)
{
    ZOK_LOG(EMessage::INFO, notForType);
}

void Designer::selectElectricComponents(QList<std::shared_ptr<ElectricComponent>>, XCore::SelectionMode)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented"));
}

bool Designer::translateSelectedCompositions(gp_Vec)
{
    // False tells the caller that nothing was moved.
    ZOK_LOG(EMessage::INFO, notForType);
    return false;
}

bool Designer::rotateSelectedCompositions(gp_Quaternion)
{
    ZOK_LOG(EMessage::INFO, notForType);
    return false;
}

void Designer::translateSelectedFigures(Vec3f)
{
    ZOK_LOG(EMessage::INFO, notForType);
}

void Designer::translateSelectedElectricComponents(Vec2f, bool)
{
    ZOK_LOG(EMessage::INFO, functionNotForType);
}

void Designer::rotateSelectedElectricComponents(float)
{
    ZOK_LOG(EMessage::INFO, functionNotForType);
}

void Designer::translateSelectedSheetComponents(Vec2f)
{
    ZOK_LOG(EMessage::INFO, functionNotForType);
}

void Designer::scaleSelectedSheetComponents(float, QPointF&, QPointF&, std::shared_ptr<SheetComponent>,
                                            SheetComponent::RectPosition)
{
    ZOK_LOG(EMessage::INFO, functionNotForType);
}

void Designer::refresh()
{
    // Before a core is set, both refresh and repaint do nothing.
    if (xcore)
        xcore->refresh();
}

// Shares its name with QWidget::repaint, which is not virtual: a call through a QWidget pointer
// runs Qt's version and does not reach the core's redraw.
void Designer::repaint()
{
    if (xcore)
        xcore->redraw();
}

void Designer::fitDepth() {}

void Designer::setMouseOnFigure(bool value)
{
    mouseOnFigure = value;
}

gp_Pnt Designer::getLastLeftClicked_point()
{
    ZOK_LOG(EMessage::INFO, functionNotForType);
    // The origin is also a possible click position, so the result alone does not show that no
    // point was available.
    return gp_Pnt(0.0, 0.0, 0.0);
}

QPoint Designer::getLastLeftClicked_QPoint()
{
    return lastLeftClickPos;
}

void Designer::setSnapCursorToGrid(bool value)
{
    snapCursorToGridFlag = value;
}

void Designer::snapCursorToSnapElements(int, int)
{
    ZOK_LOG(EMessage::INFO, methodNotForDesignerType);
}

void Designer::snapDraggedComponents(int, int)
{
    ZOK_LOG(EMessage::INFO, methodNotForDesignerType);
}

void Designer::mergeSnappedComponents()
{
    ZOK_LOG(EMessage::INFO, methodNotForDesignerType);
}

// Ignores the change without logging, unlike most defaults here.
void Designer::modelChanged(std::shared_ptr<Model>) {}

void Designer::setZoom(float, bool)
{
    ZOK_LOG(EMessage::INFO, functionNotForDesignerType);
}

void Designer::resetDimensioning()
{
    ZOK_LOG(EMessage::INFO, functionNotForDesignerType);
}

void Designer::setDimensioning3DOn()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented for this designer type"));
}

void Designer::setDimensioning3DOff()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented for this designer type"));
}

bool Designer::isGridVisible()
{
    // A designer without a grid reports it as not visible.
    return grid && grid->isVisible();
}

void Designer::setChoosingBondsModeOn(CompositionPtr)
{
    ZOK_LOG(EMessage::INFO, notForDesigner);
}

void Designer::setChoosingBondsModeOff()
{
    ZOK_LOG(EMessage::INFO, notForDesigner);
}

void Designer::updateBondsToDisplay()
{
    ZOK_LOG(EMessage::INFO, notForDesigner);
}

void Designer::finishAction()
{
    ZOK_LOG(EMessage::INFO, notForDesigner);
}

bool Designer::isPasteEnable()
{
    ZOK_LOG(EMessage::INFO, notForDesigner);
    return false;
}

void Designer::closeDesigner()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented"));
}

void Designer::setCameraView(CameraView)
{
    ZOK_LOG(EMessage::INFO, notForType);
}

// Drops the mode, so getSelectionMode goes on returning what the member already held.
void Designer::setSelectionMode(SelectionMode) {}

Designer::SelectionMode Designer::getSelectionMode()
{
    return selectionMode;
}

void Designer::setDisplayMode(DisplayMode) {}

void Designer::setLeftBtnMouseState(LeftBtnMouseState state)
{
    leftBtnMouseState = state;
}

void Designer::setActivePlane(float, float, float, float)
{
    ZOK_LOG(EMessage::INFO, functionNotForType);
}

// The four references are not written; callers keep the values they passed in and should
// initialise them first.
void Designer::getActivePlane(float&, float&, float&, float&)
{
    ZOK_LOG(EMessage::INFO, functionNotForType);
}

float Designer::getZoom()
{
    ZOK_LOG(EMessage::INFO, functionNotForDesignerType);
    // Negative, so that it cannot be mistaken for a usable zoom factor.
    return -1.0f;
}

std::shared_ptr<Sheet> Designer::getSheet()
{
    ZOK_LOG(EMessage::INFO, functionNotForDesignerType);
    return nullptr;
}

void Designer::setSheet(std::shared_ptr<Sheet>, bool)
{
    ZOK_LOG(EMessage::INFO, functionNotForDesignerType);
}

void Designer::setPaperSize(PaperSheet::PaperFormat)
{
    ZOK_LOG(EMessage::INFO, functionNotForDesignerType);
}

std::shared_ptr<ElectricScheme> Designer::getElectricScheme()
{
    ZOK_LOG(EMessage::INFO, functionNotForDesignerType);
    return nullptr;
}

// Leaves the three coordinates as the caller set them, and does so without a log entry.
void Designer::getCurrentCursorPositionMM(float&, float&, float&) {}

void Designer::setGridVisibility(bool visible)
{
    if (!grid)
        return;
    if (visible)
        grid->show();
    else
        grid->hide();
}

QList<std::shared_ptr<CompositionBond>>* Designer::getBondsToDisplay()
{
    ZOK_LOG(EMessage::INFO, notForDesigner);
    // Null rather than an empty list: test the pointer before iterating. getDimensions does the
    // same.
    return nullptr;
}

QString Designer::getDesignerName()
{
    ZOK_LOG(EMessage::INFO, notForDesigner);
    return QString();
}

void Designer::setDesignerName(QString)
{
    ZOK_LOG(EMessage::INFO, notForDesigner);
}

QList<Dimension>* Designer::getDimensions()
{
    ZOK_LOG(EMessage::INFO, notForDesigner);
    return nullptr;
}

// ---- slots

void Designer::slotSettingsChanged()
{
    setSettingsValues();
}

void Designer::slotMainframeMoved()
{
    // A hidden overlay needs no new geometry, but the signal goes out in either case.
    if (waitWidget && waitWidget->getState() != WaitWidget::HIDDEN)
        waitWidget->updateGeometry();
    emit designerMoveEvent();
}
