#include "designer3d.h"

#include "core/model/grid.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/contextfill.h"
#include "core/model/projects/project.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/rotationorbit.h"
#include "core/x/xcore/designer3dview.h"
#include "core/x/xcore/xoc3dcore.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typedouble.h"
#include "system/settings/types/typeint.h"

#include <QColor>
#include <QCoreApplication>
#include <QLayout>
#include <QMutexLocker>
#include <QShowEvent>

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <Aspect_Grid.hxx>
#include <BOPAlgo_Options.hxx>
#include <Font_FontMgr.hxx>
#include <Graphic3d_Texture2D.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <V3d_AmbientLight.hxx>
#include <V3d_DirectionalLight.hxx>

#include <cstdlib>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

// Named colours. The values this designer has always used come from the kernel's older colour enumeration;
// Open CASCADE 7.6 renumbered it (aliases such as BLUE1 = BLUE were added and later entries moved), so
// the numbers would now name other colours. The older numbering was checked against the older header at
// its fixed points 0 BLACK, 2 MATRAGRAY, 412 RED and 516 WHITE; the others used by the 3D view are:
//
//   older number | name (7.6)            | used for
//   -------------+-----------------------+-----------------------------------------------
//        2       | Quantity_NOC_MATRAGRAY| the native window's background (view core)
//       25       | Quantity_NOC_BLUE4    | highlight colour, composition box (view core)
//      133       | Quantity_NOC_GRAY     | the 3D grid's lines
//      158       | Quantity_NOC_GRAY30   | the viewer's default background
//      180       | Quantity_NOC_GRAY50   | the ambient light
//      191       | Quantity_NOC_GRAY60   | every tenth line of the 3D grid
//      416       | Quantity_NOC_RED4     | selection colour (view core)
//      412       | Quantity_NOC_RED      | hidden, line and boundary aspects of the context
//      516       | Quantity_NOC_WHITE    | the two head lights
namespace {

constexpr Quantity_NameOfColor gridLinesColour = Quantity_NOC_GRAY;
constexpr Quantity_NameOfColor viewerBackgroundColour = Quantity_NOC_GRAY30;
constexpr Quantity_NameOfColor ambientLightColour = Quantity_NOC_GRAY50;
constexpr Quantity_NameOfColor gridTenthLineColour = Quantity_NOC_GRAY60;

QVariant setting(const char* key)
{
    return Settings::getInstance()->getValue(QString::fromLatin1(key));
}

int intSetting(const char* key)
{
    const QVariant value = setting(key);
    if (value.canConvert<TypeInt>() && value.userType() == qMetaTypeId<TypeInt>())
        return value.value<TypeInt>().getValue();
    return value.toInt();
}

double doubleSetting(const char* key)
{
    const QVariant value = setting(key);
    if (value.userType() == qMetaTypeId<TypeDouble>())
        return value.value<TypeDouble>().getValue();
    return value.toDouble();
}

QColor colourSetting(const char* key)
{
    const QVariant value = setting(key);
    if (value.userType() == QMetaType::QColor)
        return value.value<QColor>();
    if (value.canConvert<QColor>())
        return value.value<QColor>();
    return QColor();
}

/// A colour of the settings as the kernel's colour. Qt's components are display (sRGB) values, while 7.6's
/// Quantity_TOC_RGB is linear: passed as RGB, (10, 20, 30) would be shown as (56, 79, 96).
Quantity_Color rgb(const QColor& colour)
{
    return Quantity_Color(colour.redF(), colour.greenF(), colour.blueF(), Quantity_TOC_sRGB);
}

/// The thread that builds the kernel's font database ahead of the first viewer. The kernel makes the
/// database on its first use without a lock, so nothing else may reach it before the thread is joined.
class FontDatabaseBuild
{
public:
    ~FontDatabaseBuild() { join(); }

    /// Starts the build once; false when it was started before.
    bool start()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (started)
            return false;
        started = true;
        thread = std::thread([] {
            // A failure here leaves the database to be made where it is first read.
            try {
                Font_FontMgr::GetInstance();
            } catch (...) {
            }
        });
        return true;
    }

    /// Waits for the build, if one runs.
    void join()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (thread.joinable())
            thread.join();
    }

private:
    std::mutex mutex;
    std::thread thread;
    bool started = false;
};

FontDatabaseBuild& fontDatabaseBuild()
{
    static FontDatabaseBuild build;
    return build;
}

} // namespace

Handle(Designer3DDriver) Designer3D::graphicsDriver;

Designer3D* Designer::asDesigner3D()
{
    checkDesignerKind(KIND_3D);
    return static_cast<Designer3D*>(this);
}

Designer3D::Designer3D(ProjectPtr projectPtr, QWidget* parent, bool sceneInParts)
    : Designer(std::move(projectPtr), parent, true)
{
    designerType = DESIGNER_3D;
    arrowDragRemainder = gp_Vec(0.0, 0.0, 0.0);

    const TCollection_ExtendedString viewerName("Visu3D");
    viewer =
        Viewer(std::getenv("DISPLAY"), viewerName.ToExtString(), "", 10000.0, V3d_Zpos, Standard_True, Standard_True);

    // Lights: the viewer's own are replaced by one ambient and two directional head lights.
    std::vector<Handle(V3d_Light)> active;
    for (V3d_ListOfLightIterator it(viewer->ActiveLightIterator()); it.More(); it.Next())
        active.push_back(it.Value());
    for (const Handle(V3d_Light) & light : active)
        viewer->DelLight(light);
    viewer->AddLight(new V3d_AmbientLight(Quantity_Color(ambientLightColour)));
    viewer->AddLight(new V3d_DirectionalLight(V3d_XnegZneg, Quantity_Color(Quantity_NOC_WHITE), Standard_True));
    viewer->AddLight(new V3d_DirectionalLight(V3d_XposZneg, Quantity_Color(Quantity_NOC_WHITE), Standard_True));
    viewer->SetLightOff();
    viewer->UpdateLights();

    context = new AIS_InteractiveContext(viewer);
    contextMutex.reset(new QMutex(QMutex::Recursive));

    const Handle(Prs3d_Drawer)& drawer = context->DefaultDrawer();
    // 7.6 merged the hidden-line deviations into the ordinary ones, so these carry the same values.
    context->SetDeviationAngle(drawer->HLRAngle());
    context->SetDeviationCoefficient(drawer->DeviationCoefficient());
    drawer->FaceBoundaryAspect()->SetWidth(1.0);
    drawer->FaceBoundaryAspect()->SetTypeOfLine(Aspect_TOL_SOLID);
    drawer->FaceBoundaryAspect()->SetColor(Quantity_NOC_BLACK);
    drawer->FreeBoundaryAspect()->SetColor(Quantity_NOC_BLACK);
    drawer->UnFreeBoundaryAspect()->SetColor(Quantity_NOC_BLACK);
    drawer->UIsoAspect()->SetNumber(0);
    drawer->VIsoAspect()->SetNumber(0);
    drawer->HiddenLineAspect()->SetColor(Quantity_NOC_RED);
    drawer->LineAspect()->SetColor(Quantity_NOC_RED);
    drawer->FreeBoundaryAspect()->SetColor(Quantity_NOC_RED);
    drawer->UnFreeBoundaryAspect()->SetColor(Quantity_NOC_RED);
    BOPAlgo_Options::SetParallelMode(Standard_True);
    context->SetIsoNumber(0, AIS_TOI_Both);

    core = new XOC3DCore(context, contextMutex.get(), this);
    xcore = core;
    layout()->addWidget(core);

    grid = new Grid(Grid::GRID_3D);

    // A big scene filled in parts gets its view on the first of them: making the view's window and its
    // first draw cost as much as the rest of the construction. A small one gets its view here, which
    // draws nothing before the calls that follow: its first draw costs more than the construction.
    const bool viewInParts = sceneInParts && project && project->asSwitchBoardProject()->isModelview3dVisible();
    if (viewInParts && project->getObjects3D().size() > SCENE_OBJECTS_UPFRONT)
        sceneSetUp = SceneSetUp::WINDOW;
    std::unique_ptr<RedrawHold> firstDraws;
    if (viewInParts)
        firstDraws = std::make_unique<RedrawHold>();
    initialize();

    activePlane = new Geom_Plane(0.0, 0.0, 1.0, 0.0);
    designerName = tr("3D View");
    rotationOrbit = std::make_shared<RotationOrbit>();
    rotationOrbitsShown = false;

    if (project) {
        SwitchboardProject* board = project->asSwitchBoardProject();
        if (board->isModelview3dVisible()) {
            project->setContext(context, contextMutex.get());
            if (sceneInParts) {
                sceneFill = std::make_unique<ContextFill>(*project);
                sceneFill->start();
                // A big scene shows nothing here: the tab's construction stays light, and the view's first
                // draw, which sets up the kernel's drawing, has no objects to draw besides.
                if (project->getObjects3D().size() <= SCENE_OBJECTS_UPFRONT)
                    sceneFill->displayNext(SCENE_OBJECTS_UPFRONT, -1);
            } else {
                project->updateContext();
            }
        }
    }
}

bool Designer3D::fillScene(int budgetMs)
{
    if (!sceneFill)
        return false;
    // The view's first draw sets up the kernel's drawing at a cost of its own, whatever the number of
    // objects, in calls of their own before the first part: the view in its window, when the construction
    // left it for later, the font database its labels read (made once per program, unless prepared), then
    // the frame buffers and programs of the view with the objects shown so far (none of a big scene), then
    // the trihedron's programs and the glyphs of its labels, the trihedron being left out of the draw
    // before.
    switch (sceneSetUp) {
    case SceneSetUp::WINDOW: {
        sceneSetUp = SceneSetUp::FONTS;
        // Putting the view in its window draws it a few times over: the first draw is a call of its own.
        const RedrawHold hold;
        setUpView();
        return true;
    }
    case SceneSetUp::FONTS:
        sceneSetUp = SceneSetUp::VIEW;
        Font_FontMgr::GetInstance();
        return true;
    case SceneSetUp::VIEW:
        sceneSetUp = SceneSetUp::DONE;
        if (!context.IsNull()) {
            QMutexLocker lock(contextMutex.get());
            if (core && core->isTriedronDisplayed()) {
                core->setTriedronDisplay(false);
                sceneSetUp = SceneSetUp::TRIHEDRON;
            }
            context->UpdateCurrentViewer();
        }
        return true;
    case SceneSetUp::TRIHEDRON: {
        sceneSetUp = SceneSetUp::DONE;
        QMutexLocker lock(contextMutex.get());
        core->setTriedronDisplay(true);
        context->UpdateCurrentViewer();
        return true;
    }
    case SceneSetUp::DONE:
        break;
    }
    const bool waiting = sceneFill->displayNext(std::numeric_limits<int>::max(), budgetMs);
    if (!waiting)
        sceneFill.reset();
    return waiting;
}

bool Designer3D::isFillingScene() const
{
    return sceneFill && !sceneFill->isDone();
}

bool Designer3D::isSettingUpView() const
{
    return sceneFill && sceneSetUp != SceneSetUp::DONE;
}

Designer3D::~Designer3D()
{
    delete grid;
    grid = nullptr;
    if (!context.IsNull()) {
        // 7.6 keeps no local contexts: nothing to close before the objects go.
        context->RemoveAll(false);
        Composition::clearUpdateSelection(context);
    }
    if (project) {
        // The project (and through it every composition and the selection) forgets the context, the
        // view and the mutex before the mutex goes, so that no one keeps its address.
        if (project->getContext() == context || project->getContextMutex() == contextMutex.get()) {
            project->clearContext();
            project->setContext(nullptr, nullptr);
            project->setView(nullptr);
        }
    }
    delete core;
    core = nullptr;
    xcore = nullptr;
    mutableAreasComposition.reset();
    selectedArrow.reset();
    mutableComposition.reset();
    rotationOrbit.reset();
    bondsToDisplay.clear();
    dimensions.clear();
    pickedDimensionVertices.clear();
    pickedDimensionCompositions.clear();
    activePlane.Nullify();
    context.Nullify();
    viewer.Nullify();
    contextMutex.reset();
}

Designer3D::RedrawHold::RedrawHold()
{
    Designer3DView::holdRedraws();
}

Designer3D::RedrawHold::~RedrawHold()
{
    Designer3DView::releaseRedraws();
}

void Designer3D::prepareFontDatabase()
{
    // Once a viewer exists, its draws may read the database at any time: it is then made where it is
    // first read, as without this.
    if (!graphicsDriver.IsNull())
        return;
    if (fontDatabaseBuild().start()) {
        // The build ends before the application object goes, while the kernel's statics are all there.
        if (QCoreApplication::instance())
            qAddPostRoutine([] { fontDatabaseBuild().join(); });
    }
}

void Designer3D::initializeGraphicsDriver(const char* /*display*/)
{
    if (graphicsDriver.IsNull()) {
        graphicsDriver = new Designer3DDriver(new Aspect_DisplayConnection(), Standard_True);
        // The driver holds the display connection and the GL contexts: let it go with the application
        // object, while the display and the GL library are still there, not among the static destructors
        // after the GL library's own exit handlers have run.
        qAddPostRoutine([] { graphicsDriver.Nullify(); });
    }
}

void Designer3D::freeGraphicsDriver() {}

Handle(Designer3DDriver) Designer3D::getGraphicsDriver()
{
    return graphicsDriver;
}

Handle(V3d_Viewer) Designer3D::Viewer(const char* display, Standard_ExtString /*name*/, const char* /*domain*/,
                                      double viewSize, V3d_TypeOfOrientation viewProj, Standard_Boolean computedMode,
                                      Standard_Boolean defaultComputedMode)
{
    const QVariant shading = setting("Designer3D/Shading");
    const int item = shading.userType() == qMetaTypeId<SelectionList>() ? shading.value<SelectionList>().getCurrent()
                                                                        : shading.toInt();
    const Graphic3d_TypeOfShadingModel model = item == 0 ? Graphic3d_TOSM_FACET : Graphic3d_TOSM_VERTEX;
    fontDatabaseBuild().join();
    initializeGraphicsDriver(display);

    // 7.6 builds a viewer from the driver alone; the rest is set through its setters.
    Handle(V3d_Viewer) created = new V3d_Viewer(graphicsDriver);
    created->SetDefaultViewSize(viewSize);
    created->SetDefaultViewProj(viewProj);
    created->SetDefaultBackgroundColor(Quantity_Color(viewerBackgroundColour));
    created->SetDefaultVisualization(V3d_ZBUFFER);
    created->SetDefaultShadingModel(model);
    created->SetComputedMode(computedMode);
    created->SetDefaultComputedMode(defaultComputedMode);
    return created;
}

void Designer3D::initialize()
{
    setSelectionMode(SELECTION_DEFAULT);
    setDisplayMode(DISPLAY_SHADED);

    viewer->ActivateGrid(Aspect_GT_Rectangular, Aspect_GDM_Lines);
    const Handle(Aspect_Grid) kernelGrid = viewer->Grid();
    if (!kernelGrid.IsNull())
        kernelGrid->SetColors(Quantity_Color(gridLinesColour), Quantity_Color(gridTenthLineColour));
    grid->setGridAspect(kernelGrid);
    grid->setStep(1.0f);
    grid->hide();

    if (sceneSetUp != SceneSetUp::WINDOW) {
        core->init();
        if (!core->getView().IsNull())
            core->getView()->TriedronDisplay(Aspect_TOTP_LEFT_LOWER, Quantity_NOC_BLACK, 0.08, V3d_ZBUFFER);
    }

    Project::maximumDimensionOfSmallElement =
        static_cast<float>(doubleSetting("Designer3D/Maximal dimension of small elements [mm]"));
    Project::initialSmallElementPart =
        static_cast<float>(doubleSetting("Designer3D/Percent of compositions volume defining the small element [%]"));

    arrowDragRemainder = gp_Vec(0.0, 0.0, 0.0);
    setResizingStep(50.0f);

    // The new view is drawn when it first shows. Its background set here draws nothing: with immediate
    // updates on, each background call would draw the whole scene at once, a project's compositions
    // included, before the tab is even shown.
    const Handle(V3d_View) view = core->getView();
    const Standard_Boolean immediate = view.IsNull() ? Standard_False : view->SetImmediateUpdate(Standard_False);
    setSettingsValues();
    if (!view.IsNull())
        view->SetImmediateUpdate(immediate);
}

void Designer3D::setUpView()
{
    core->init();
    const Handle(V3d_View) view = core->getView();
    if (view.IsNull())
        return;
    view->TriedronDisplay(Aspect_TOTP_LEFT_LOWER, Quantity_NOC_BLACK, 0.08, V3d_ZBUFFER);
    // As in initialize: the settings' background draws nothing yet.
    const Standard_Boolean immediate = view->SetImmediateUpdate(Standard_False);
    setSettingsValues();
    view->SetImmediateUpdate(immediate);
}

void Designer3D::setSettingsValues()
{
    Designer::setSettingsValues();

    Project::maximumDimensionOfSmallElement =
        static_cast<float>(doubleSetting("Designer3D/Maximal dimension of small elements [mm]"));
    Project::initialSmallElementPart =
        static_cast<float>(doubleSetting("Designer3D/Percent of compositions volume defining the small element [%]"));

    core->enableAntialiasing(setting("Designer3D/Enable antialising").toBool());
    core->zoomDivisor = 101 - intSetting("Camera/Zoom speed");
    core->reverseRoll = setting("Mouse/Reverse roll direction").toBool();
    const QVariant zoomStyle = setting("Mouse/Zoom style");
    core->zoomStyle = zoomStyle.userType() == qMetaTypeId<SelectionList>()
                          ? zoomStyle.value<SelectionList>().getCurrent()
                          : zoomStyle.toInt();
    core->optimizationDelay = intSetting("Designer3D/Disable optimalization delay[ms]");
    core->useOldVersionBonds = setting("Composition/Use old version bonds").toBool();
    core->displayOneBondVersion = !setting("Composition/Display bonds in both versions").toBool();

    const Handle(V3d_View) view = core->getView();
    if (view.IsNull())
        return;
    const QVariant style = setting("Designer3D/Background style");
    if (style == QVariant(1)) {
        const QColor first = colourSetting("Designer3D/Background first color");
        const QColor second = colourSetting("Designer3D/Background second color");
        const int method = intSetting("Designer3D/Background gradient fill method") + 1;
        view->SetBgGradientColors(rgb(first), rgb(second), static_cast<Aspect_GradientFillMethod>(method),
                                  Standard_False);
    } else if (style == QVariant(2)) {
        const QString path = setting("Designer3D/Background image").toString();
        if (!path.isEmpty()) {
            const int method = intSetting("Designer3D/Background image fill method") + 1;
            const QByteArray bytes = path.toUtf8();
            view->SetBackgroundImage(bytes.constData(), static_cast<Aspect_FillMethod>(method), Standard_False);
        }
    } else {
        // Only the first colour: a gradient or an image of an earlier style would cover it otherwise.
        view->SetBgGradientStyle(Aspect_GradientFillMethod_None, Standard_False);
        view->SetBackgroundImage(Handle(Graphic3d_Texture2D)(), Aspect_FM_NONE, Standard_False);
        view->SetBackgroundColor(rgb(colourSetting("Designer3D/Background first color")));
    }
}

Handle(V3d_View) Designer3D::getView() const
{
    return core ? core->getView() : Handle(V3d_View)();
}

QString Designer3D::getDesignerName()
{
    return designerName;
}

void Designer3D::setDesignerName(QString name)
{
    designerName = std::move(name);
}

QList<Dimension>* Designer3D::getDimensions()
{
    return &dimensions;
}

QList<CompositionBondPtr>* Designer3D::getBondsToDisplay()
{
    return &bondsToDisplay;
}

void Designer3D::setXCoreMouseTracking(bool on)
{
    if (core)
        core->setMouseTracking(on || selectionMode != SELECTION_DEFAULT);
}

void Designer3D::refresh()
{
    QMutexLocker lock(contextMutex.get());
    Designer::refresh();
}

void Designer3D::repaint()
{
    QMutexLocker lock(contextMutex.get());
    Designer::repaint();
}

void Designer3D::setDisplayMode(DisplayMode mode)
{
    displayMode = mode;
    if (context.IsNull())
        return;
    if (mode == DISPLAY_WIREFRAME)
        context->SetDisplayMode(0, Standard_True);
    else if (mode == DISPLAY_SHADED)
        context->SetDisplayMode(1, Standard_True);
}

void Designer3D::fitDepth()
{
    if (core)
        core->fitDepth();
}

void Designer3D::finishAction()
{
    if (core)
        core->clearPastedObjects();
}

gp_Pnt Designer3D::cursorToScenePosition(int x, int y)
{
    return core ? core->screenToScenePosition(x, y) : gp_Pnt();
}

void Designer3D::getCurrentCursorPositionMM(float& x, float& y, float& z)
{
    if (core)
        core->getMousePosition(x, y, z);
}

void Designer3D::closeDesigner() {}

void Designer3D::finish() {}

void Designer3D::showEvent(QShowEvent* event)
{
    Designer::showEvent(event);
    if (!getDisplayedNotEmpty() && project && !project->getCompositions(true).isEmpty()) {
        if (core)
            core->fit(true);
        setDisplayedNotEmpty(true);
    }
}
