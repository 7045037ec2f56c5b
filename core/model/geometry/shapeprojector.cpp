/*
 * Draws the triangulated faces of a composition into an off-screen frame buffer with a depth
 * attachment and gathers the faces found visible; the decision for each face is left to the
 * perform of a subclass. setComposition fills the shape lists, openPass makes the context current
 * and sets state and camera, collectGeometry flattens the triangulations into one vertex and one
 * index array, and appendVisible records results that buildVisibleShape turns into a compound.
 * Shapes and placements sit in parallel lists, so a change to one list needs the same change to
 * its partner. The drawing helpers need the context current.
 */
#include "core/model/geometry/shapeprojector.h"

#include "core/model/geometry/bitmapshapeprojector.h"
#include "core/model/geometry/occlusionqueriesshapeprojector.h"

#include "core/model/projects/composition.h"
#include "system/logger/emessage.h"
#include "system/task.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMap>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_2_0>
#include <QThread>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Quaternion.hxx>

#include <algorithm>
#include <cmath>

QMutex ShapeProjector::pmutex;

namespace {

// A function-local static is built on first use, so a setFactory call made during static
// initialisation still finds the slot constructed. Callers hold factoryMutex while they touch it.
ShapeProjector::Factory& factorySlot()
{
    static ShapeProjector::Factory factory;
    return factory;
}

QMutex& factoryMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

// Failure is reported through isValid, not by an exception: the object is complete either way. The
// lock is taken by hand, so each return has to unlock pmutex itself.
ShapeProjector::ShapeProjector(int side, bool needsVersion3) : QObject(nullptr), side(side)
{
    lockPassMutex();
    valid = false;
    empty = true;
    composition.reset();
    progressTask = nullptr;

    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application) {
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("ShapeProjector: Nie mozna utowrzyc kontekstu opengl"));
        pmutex.unlock();
        return;
    }
    // Qt lets an object be moved only from the thread it currently belongs to, which here is the
    // constructing one. The context made below has no parent and stays with the constructing
    // thread, where makeCurrent must be called.
    moveToThread(application->thread());

    context = new QOpenGLContext();
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create()) {
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("ShapeProjector: Nie mozna utowrzyc kontekstu opengl"));
        pmutex.unlock();
        return;
    }

    // The surface must be made on the user-interface thread: ask it and wait until it has. A wait of that
    // thread for this worker serves the request too (Task::wait), so it cannot dead-lock.
    Task::runOnUserInterfaceThread([this] {
        auto* made = new QOffscreenSurface();
        made->setFormat(QSurfaceFormat::defaultFormat());
        made->create();
        // Stored only after create, and paired with the acquiring load in getSurface, so a reader
        // that sees the pointer also sees the finished surface.
        surface.store(made, std::memory_order_release);
    });
    QOffscreenSurface* const current = getSurface();

    if (!current)
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("ShapeProjector: Nie utworzono surface"));
    else if (!current->isValid())
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("ShapeProjector: Surface not valid"));

    // Both start as true so that the two messages after the block appear only if the checks really
    // ran and answered no. The checks need a current context.
    bool blit = true;
    bool objects = true;
    if (current && current->isValid() && context->makeCurrent(current)) {
        blit = QOpenGLFramebufferObject::hasOpenGLFramebufferBlit();
        objects = QOpenGLFramebufferObject::hasOpenGLFramebufferObjects();
        if (blit && objects) {
            // After create, format tells what the driver delivered, not what was asked for: with a
            // 2.1 context majorVersion is 2, and a kind that needs version 3 stays invalid.
            if (needsVersion3 && context->format().majorVersion() < 3) {
                ZOK_LOG(EMessage::DEBUG, QStringLiteral("ShapeProjector: Occlusion queries functions not valid"));
            } else if (!legacyFunctions()) {
                // A core-profile context has no fixed-function drawing.
                ZOK_LOG(EMessage::DEBUG, QStringLiteral("ShapeProjector: Fixed-function drawing not available"));
            } else {
                // The depth attachment is what lets nearer faces hide farther ones. An invalid
                // frame buffer is kept as well and freed by the destructor.
                frameBuffer = new QOpenGLFramebufferObject(side, side, QOpenGLFramebufferObject::Depth, GL_TEXTURE_2D);
                if (frameBuffer->isValid())
                    valid = true;
                else
                    ZOK_LOG(EMessage::DEBUG, QStringLiteral("ShapeProjector: FBO not valid"));
            }
        }
        context->doneCurrent();
    }
    if (!blit)
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("ShapeProjector: Not OpenGLFramebufferBlit("));
    if (!objects)
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("ShapeProjector: Not OpenGLFramebufferObjects("));
    pmutex.unlock();
}

// Releases in dependency order: frame buffer, context, surface. The surface has to outlast the
// other two because making the context current needs it. A partly built projector passes through
// too, as pointers that were not reached are still null.
ShapeProjector::~ShapeProjector()
{
    QOffscreenSurface* const current = getSurface();
    if (frameBuffer) {
        // The frame buffer's objects belong to the context: free them while it is current.
        if (context && current)
            context->makeCurrent(current);
        delete frameBuffer;
        frameBuffer = nullptr;
    }
    if (context) {
        context->doneCurrent();
        delete context;
        context = nullptr;
    }
    // Destroyed where it was made; this object may be freed as soon as that has happened. Without an
    // application left there is no thread to destroy it on, and the process is ending anyway.
    if (current && QCoreApplication::instance()) {
        Task::runOnUserInterfaceThread([current] {
            current->destroy();
            delete current;
        });
        surface.store(nullptr, std::memory_order_release);
    }
}

bool ShapeProjector::isValid() const
{
    return valid && frameBuffer && frameBuffer->isValid();
}

// On the user-interface thread this alternates between waiting up to 5 ms for the lock and serving
// events, so event handlers can run inside the call. The mutex is not recursive: a thread that
// already holds it must not construct a projector or start another pass.
void ShapeProjector::lockPassMutex()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread()) {
        // A worker that holds the lock may be waiting for this thread to make its surface.
        while (!pmutex.tryLock(5))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return;
    }
    pmutex.lock();
}

void ShapeProjector::setFactory(Factory factory)
{
    QMutexLocker lock(&factoryMutex());
    factorySlot() = std::move(factory);
}

// The shapes and placements are a snapshot taken now; a model moved or hidden later needs another
// call. The visible faces of an earlier pass stay until the next pass clears them.
void ShapeProjector::setComposition(std::shared_ptr<Composition> value)
{
    composition = std::move(value);
    getShapesAndTransformations();
}

bool ShapeProjector::perform(bool separateSeeThrough)
{
    return perform(gp_Trsf(), separateSeeThrough);
}

void ShapeProjector::getShapesAndTransformations()
{
    testedShapes.clear();
    testedTransformations.clear();
    seeThroughShapes.clear();
    seeThroughTransformations.clear();
    if (!composition)
        return;
    composition->updateTransformations(false);
    QList<CompositionPtr> all = composition->getAllLevelsCompositions(false);
    // The composition itself goes through the same filter as its descendants, so a model it holds
    // directly is collected too.
    all.append(composition);
    for (const CompositionPtr& item : qAsConst(all)) {
        if (!item->hasModel() || !item->isVisible())
            continue;
        if (item->hadleProvider() && !item->isCurrentProvider())
            continue;
        // The placement is appended once per shape, not once per item, to keep the lists aligned:
        // an item with three tested shapes adds its placement three times.
        const gp_Trsf t = item->getPlacement().getTransformation();
        for (const TopoDS_Shape& shape : item->getTopoShapes(false, false, false, true, false)) {
            testedShapes.append(shape);
            testedTransformations.append(t);
        }
        for (const TopoDS_Shape& shape : item->getTopoShapes(false, false, false, false, true)) {
            seeThroughShapes.append(shape);
            seeThroughTransformations.append(t);
        }
    }
}

TopoDS_Shape ShapeProjector::buildVisibleShape() const
{
    if (visibleFaces.isEmpty() && seeThroughShapes.isEmpty())
        return TopoDS_Shape();
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    // The map is ordered by tested shape index, so the shells enter the compound in the order of
    // the tested shapes, whatever order the faces were found in.
    QMap<int, TopoDS_Shell> shells;
    // One location for the faces of a shape that share a placement: faces located by equal but
    // distinct locations would not share their edges, and the polygonal algorithm would take the shell
    // apart into loose faces (edges drawn twice, no smooth junctions, no closed solid).
    QMap<int, QList<TopLoc_Location>> locations;
    for (int i = 0; i < visibleFaces.size(); ++i) {
        // The recorded transformation already holds the face's own location.
        TopoDS_Face face = visibleFaces.at(i);
        // Faces without a recorded owner share the key -1, which cannot collide with a tested
        // shape because those count from 0.
        const int owner = i < visibleShapes.size() ? visibleShapes.at(i) : -1;
        const gp_Trsf& t = visibleTransformations.at(i);
        QList<TopLoc_Location>& known = locations[owner];
        // Compares the three rows of rotation and translation (column 4) exactly. No tolerance is
        // needed: faces with the same placement and own location went through the same
        // multiplication and got the same numbers.
        auto same = std::find_if(known.begin(), known.end(), [&t](const TopLoc_Location& l) {
            const gp_Trsf& u = l.Transformation();
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 4; ++c)
                    if (u.Value(r, c) != t.Value(r, c))
                        return false;
            return true;
        });
        // Inserting may move the list's storage, so the iterator returned by insert is used from
        // here on, not an older one.
        if (same == known.end())
            same = known.insert(known.end(), TopLoc_Location(t));
        face.Location(*same);
        auto shell = shells.find(owner);
        if (shell == shells.end()) {
            shell = shells.insert(owner, TopoDS_Shell());
            builder.MakeShell(shell.value());
        }
        builder.Add(shell.value(), face);
    }
    for (const TopoDS_Shell& shell : qAsConst(shells))
        builder.Add(compound, shell);
    for (int i = 0; i < seeThroughShapes.size(); ++i) {
        const TopLoc_Location placement(seeThroughTransformations.at(i));
        // The map keeps an edge once even if two faces share it: a box gives 12 edges, not 24. Its
        // indices run from 1 to Extent.
        TopTools_IndexedMapOfShape edges;
        TopExp::MapShapes(seeThroughShapes.at(i), TopAbs_EDGE, edges);
        for (int e = 1; e <= edges.Extent(); ++e) {
            TopoDS_Shape edge = edges(e);
            // An edge of a located shape carries that location: keep it under the placement.
            edge.Location(placement * edge.Location());
            builder.Add(compound, edge);
        }
    }
    return compound;
}

QPair<QList<TopoDS_Face>, QList<gp_Trsf>> ShapeProjector::getVisibleFaces() const
{
    return qMakePair(visibleFaces, visibleTransformations);
}

// Takes no lock, so the other projector must not be in a pass on another thread meanwhile. isEmpty
// goes on answering for this projector's own passes, even when visible faces were copied in.
void ShapeProjector::initializeFromOther(const ShapeProjector& other)
{
    composition = other.composition;
    testedShapes = other.testedShapes;
    testedTransformations = other.testedTransformations;
    seeThroughShapes = other.seeThroughShapes;
    seeThroughTransformations = other.seeThroughTransformations;
    visibleFaces = other.visibleFaces;
    visibleTransformations = other.visibleTransformations;
    visibleShapes = other.visibleShapes;
}

// The context, surface and frame buffer survive, so the projector can be used again after
// setComposition.
void ShapeProjector::clean()
{
    composition.reset();
    testedShapes.clear();
    testedTransformations.clear();
    seeThroughShapes.clear();
    seeThroughTransformations.clear();
    visibleFaces.clear();
    visibleTransformations.clear();
    visibleShapes.clear();
    empty = true;
}

void ShapeProjector::getMinimalBox(float& xmin, float& ymin, float& zmin, float& xmax, float& ymax, float& zmax) const
{
    xmin = ymin = zmin = xmax = ymax = zmax = 0.0f;
    if (!composition)
        return;
    const Bnd_Box box = composition->getBoundingBox(false, true);
    if (box.IsVoid())
        return;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    xmin = float(x0);
    ymin = float(y0);
    zmin = float(z0);
    xmax = float(x1);
    ymax = float(y1);
    zmax = float(z1);
}

// Needs the context current, since the function pointers are resolved against it. The returned
// object belongs to the context and must not be deleted. The constructor leaves the projector
// invalid when this gives null, which is why the pass methods use the result without a test.
QOpenGLFunctions_2_0* ShapeProjector::legacyFunctions() const
{
    if (!context)
        return nullptr;
    auto* functions = context->versionFunctions<QOpenGLFunctions_2_0>();
    if (functions && !functions->initializeOpenGLFunctions())
        return nullptr;
    return functions;
}

bool ShapeProjector::initializeProjector()
{
    QOpenGLFunctions_2_0* gl = legacyFunctions();
    gl->glShadeModel(GL_FLAT);
    gl->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl->glEnable(GL_DEPTH_TEST);
    gl->glEnable(GL_POLYGON_SMOOTH);
    gl->glEnable(GL_LINE_SMOOTH);
    gl->glEnable(GL_POINT_SMOOTH);
    // Both sides of a triangle are drawn. collectGeometry keeps the node order of the
    // triangulation even for a reversed face, so culling would drop faces by their orientation.
    gl->glDisable(GL_CULL_FACE);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    gl->glEnable(GL_POLYGON_OFFSET_FILL);
    // The offset is the depth slope times 1 minus one smallest depth step: a face square to the
    // view comes one step nearer, while a steep one is pushed back by its slope.
    gl->glPolygonOffset(1.0f, -1.0f);
    gl->glEnable(GL_COLOR_MATERIAL);
    return true;
}

void ShapeProjector::progressValue(double value)
{
    if (progressTask)
        progressTask->slotProgressChanged(value);
}

// Does not take pmutex: the caller holds a PassLock around the whole pass. On success the context
// stays current and the frame buffer bound for the drawing that follows.
bool ShapeProjector::openPass(const gp_Trsf& view, bool separateSeeThrough, bool needsVersion3)
{
    if (!isValid() || !context->makeCurrent(getSurface()))
        return false;
    if ((needsVersion3 && context->format().majorVersion() < 3) || !frameBuffer->isValid()) {
        context->doneCurrent();
        return false;
    }
    frameBuffer->bind();
    return beginPass(view, separateSeeThrough);
}

bool ShapeProjector::beginPass(const gp_Trsf& view, bool separateSeeThrough)
{
    QOpenGLFunctions_2_0* gl = legacyFunctions();
    // Looked up anew for each pass, as the projector may be used by another task next time. On a
    // thread that is not a Task it is null and progressValue does nothing.
    progressTask = dynamic_cast<Task*>(QThread::currentThread());
    progressValue(0.1);
    gl->glViewport(0, 0, side, side);
    initializeProjector();

    const Bnd_Box box = composition ? composition->getBoundingBox(false, true) : Bnd_Box();
    if (box.IsVoid()) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("Cannot set scene for QGLPixelBuffer. Bounding box is void. Returning false"));
        // This return comes before the visible lists are cleared, so they keep the faces of the
        // previous pass.
        return false;
    }
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    const float w = float(x1 - x0);
    const float h = float(y1 - y0);
    const gp_Pnt centre((x0 + x1) / 2.0, (y0 + y1) / 2.0, (z0 + z1) / 2.0);

    gl->glMatrixMode(GL_PROJECTION);
    gl->glLoadIdentity();
    // The margin of 5 keeps the range from being empty for a flat box. A box of 100 by 40 gives
    // -55 to 55 and -25 to 25, each stretched over the full side, so pixels need not be square in
    // model units.
    gl->glOrtho(-w / 2.0f - 5.0f, w / 2.0f + 5.0f, -h / 2.0f - 5.0f, h / 2.0f + 5.0f, -10000.0, 10000.0);
    gl->glMatrixMode(GL_MODELVIEW);
    gl->glLoadIdentity();
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Only the rotation of the view is used. W is the cosine of half the angle: 0.7071 gives 45
    // degrees, doubled to 90. The clamp stops a W rounded slightly above 1 from making acos return
    // NaN, and an identity is skipped because its axis has no length.
    const gp_Quaternion q = view.GetRotation();
    const double angle = 2.0 * std::acos(std::clamp(q.W(), -1.0, 1.0)) * 57.29577951308232;
    if (std::abs(q.X()) + std::abs(q.Y()) + std::abs(q.Z()) > 0.0)
        gl->glRotated(angle, q.X(), q.Y(), q.Z());
    // OpenGL applies the last call to the vertices first: the box centre moves to the origin, then
    // the model turns about it.
    gl->glTranslated(-centre.X(), -centre.Y(), -centre.Z());

    visibleFaces.clear();
    visibleTransformations.clear();
    visibleShapes.clear();
    // The see-through shapes are moved, not copied, so a second pass does not append them twice.
    // They are separate again only once the lists are refilled.
    if (!separateSeeThrough) {
        testedShapes += seeThroughShapes;
        testedTransformations += seeThroughTransformations;
        seeThroughShapes.clear();
        seeThroughTransformations.clear();
    }
    return true;
}

// Faces are numbered through all shapes, and each face's indices form one unbroken run. Two shapes
// with 6 and 4 faces get the ranges (0, 6) and (6, 4).
ShapeProjector::PassGeometry ShapeProjector::collectGeometry() const
{
    PassGeometry geometry;
    for (int s = 0; s < testedShapes.size(); ++s) {
        const int firstFace = geometry.faces.size();
        TopTools_IndexedMapOfShape faces;
        TopExp::MapShapes(testedShapes.at(s), TopAbs_FACE, faces);
        for (int f = 1; f <= faces.Extent(); ++f) {
            DrawnFace drawn;
            drawn.face = TopoDS::Face(faces(f));
            drawn.shape = s;
            TopLoc_Location location;
            const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(drawn.face, location);
            // The face's own location (a located solid inside a model) goes under the shape's placement.
            drawn.transformation = testedTransformations.at(s) * location.Transformation();
            // Recorded before any triangle is added, so a face without a triangulation still gets
            // an entry, with an empty range, and the face numbering has no gaps.
            drawn.firstIndex = geometry.indices.size();
            if (!triangulation.IsNull() && triangulation->NbTriangles() > 0) {
                // Three floats make a vertex, and nodes count from 1 within each face. With 24
                // floats stored the base is 8, so node 1 of this face becomes index 8.
                const unsigned int base = unsigned(geometry.vertices.size() / 3);
                for (int n = 1; n <= triangulation->NbNodes(); ++n) {
                    const gp_Pnt p = triangulation->Node(n).Transformed(drawn.transformation);
                    geometry.vertices << float(p.X()) << float(p.Y()) << float(p.Z());
                }
                const int nodes = triangulation->NbNodes();
                for (int t = 1; t <= triangulation->NbTriangles(); ++t) {
                    int a, b, c;
                    triangulation->Triangle(t).Get(a, b, c);
                    // Checked because an index outside the face's nodes would make the draw call
                    // use a vertex of another face or read past the array.
                    if (a < 1 || b < 1 || c < 1 || a > nodes || b > nodes || c > nodes)
                        continue; // a damaged triangulation draws what is sound
                    geometry.indices << base + unsigned(a - 1) << base + unsigned(b - 1) << base + unsigned(c - 1);
                }
            }
            drawn.indexCount = geometry.indices.size() - drawn.firstIndex;
            geometry.faces.append(drawn);
        }
        // A shape without faces also gets an entry, with count 0, so this list can be indexed like
        // testedShapes.
        geometry.shapeFaces.append(qMakePair(firstFace, geometry.faces.size() - firstFace));
    }
    return geometry;
}

// One call can cover several faces because their index runs follow one another: runs of 36 and 12
// starting at 0 give 36 + 12 - 0 = 48 indices. useVertexArray must have been called with the same
// geometry.
void ShapeProjector::drawFaces(const PassGeometry& geometry, int first, int count)
{
    if (count <= 0)
        return;
    const int start = geometry.faces.at(first).firstIndex;
    const DrawnFace& last = geometry.faces.at(first + count - 1);
    const int n = last.firstIndex + last.indexCount - start;
    if (n <= 0)
        return;
    legacyFunctions()->glDrawElements(GL_TRIANGLES, n, GL_UNSIGNED_INT, geometry.indices.constData() + start);
}

// The three lists grow together, so one index names a face, its placement and its tested shape;
// buildVisibleShape relies on that.
void ShapeProjector::appendVisible(const DrawnFace& face)
{
    visibleFaces.append(face.face);
    visibleTransformations.append(face.transformation);
    visibleShapes.append(face.shape);
}

void ShapeProjector::useVertexArray(const PassGeometry* geometry)
{
    QOpenGLFunctions_2_0* gl = legacyFunctions();
    if (!geometry) {
        gl->glDisableClientState(GL_VERTEX_ARRAY);
        return;
    }
    gl->glEnableClientState(GL_VERTEX_ARRAY);
    // OpenGL keeps only this address and reads the vertices at draw time. The geometry must stay
    // alive and unchanged until the array is switched off.
    gl->glVertexPointer(3, GL_FLOAT, 0, geometry->vertices.constData());
}

// The caller owns the result and should ask isValid before a pass. What an installed factory
// returns is passed on unchecked.
ShapeProjector* ShapeProjector::create(int kind)
{
    Factory factory;
    {
        QMutexLocker lock(&factoryMutex());
        // The factory is copied under the lock and called after it is released, so it may itself
        // call create or setFactory, and a constructor waiting for pmutex does not block other
        // users of the slot.
        factory = factorySlot();
    }
    if (factory)
        return factory(kind);
    if (kind == 1)
        return new OcclusionQueriesShapeProjector();
    return new BitmapShapeProjector();
}
