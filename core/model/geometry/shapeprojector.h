#pragma once

#include "corpus_export.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QVector>

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <atomic>
#include <functional>
#include <memory>

class Composition;
class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLFunctions_2_0;
class Task;

/// Finds the faces of a composition that can be seen from a viewing direction by drawing their
/// triangulations into an off-screen OpenGL frame buffer, so that hidden-line removal only has to
/// work on those faces. The kinds differ in how they ask the hardware which faces left pixels.
///
/// A projector is used on the thread that runs the projection (usually a worker), but the object
/// lives on the user-interface thread, which creates and destroys its off-screen surface on request
/// while the projecting thread waits (Task::runOnUserInterfaceThread). That thread serves the requests
/// from its event loop, and also while it waits for a task (Task::wait), so a worker that constructs or
/// deletes a projector never dead-locks against a wait for it. The requests are addressed to the
/// application object, not to the projector, so a worker may delete the projector the moment its
/// surface is gone. The static pmutex serialises every constructor and every pass of the process; on
/// the user-interface thread the wait for it keeps serving events, so a projector made there while a
/// worker projects cannot dead-lock.
class CORPUS_EXPORT ShapeProjector : public QObject
{
    Q_OBJECT

public:
    /// Makes a projector of the kind the setting "Sheets/Hardware acceleration" names: 1 occlusion
    /// queries, any other value the colour bitmap.
    using Factory = std::function<ShapeProjector*(int kind)>;

    ~ShapeProjector() override;

    /// True when the context, surface and frame buffer could all be made.
    bool isValid() const;
    /// True until a pass has succeeded, and again after clean.
    bool isEmpty() const { return empty; }

    /// Stores the composition and collects the shapes of its visible models with their placements.
    void setComposition(std::shared_ptr<Composition> composition);
    /// The pass seen from +Z (identity rotation).
    virtual bool perform(bool separateSeeThrough);
    /// The visible-face search with the view rotated by the transformation; true on success. With
    /// separate see-through models those neither hide nor are tested.
    virtual bool perform(const gp_Trsf& view, bool separateSeeThrough) = 0;

    /// A compound of the visible faces and every edge of the see-through shapes, each placed with its
    /// transformation; a null shape when there is neither. The faces of one tested shape are gathered in
    /// a shell of their own: the polygonal algorithm then treats them as one body, not as thousands.
    TopoDS_Shape buildVisibleShape() const;
    QPair<QList<TopoDS_Face>, QList<gp_Trsf>> getVisibleFaces() const;
    /// The shapes a pass tests with their placements; after a pass without separated see-through
    /// models those are among them, at the end.
    const QList<TopoDS_Shape>& getTestedShapes() const { return testedShapes; }
    const QList<gp_Trsf>& getTestedTransformations() const { return testedTransformations; }
    const QList<TopoDS_Shape>& getSeeThroughShapes() const { return seeThroughShapes; }
    const QList<gp_Trsf>& getSeeThroughTransformations() const { return seeThroughTransformations; }
    /// For every visible face (in the order of getVisibleFaces) the index of its tested shape.
    const QList<int>& getVisibleFaceShapes() const { return visibleShapes; }
    /// Takes over the other projector's composition, shapes and visible faces; the OpenGL resources
    /// and the flags stay this projector's own.
    void initializeFromOther(const ShapeProjector& other);
    /// Forgets the composition, the shapes and the faces; the projector is empty again.
    void clean();
    /// The placed bounding box of the composition; all zero without a composition or for a void box.
    void getMinimalBox(float& xmin, float& ymin, float& zmin, float& xmax, float& ymax, float& zmax) const;

    /// The off-screen surface (made on the user-interface thread); null when none could be made.
    QOffscreenSurface* getSurface() const { return surface.load(std::memory_order_acquire); }
    /// Side of the square frame buffer in pixels.
    int getSide() const { return side; }

    /// Serialises every projector constructor and pass in the process.
    static QMutex pmutex;

    /// The projector the pipeline makes for a kind; an empty factory restores the default.
    static void setFactory(Factory factory);
    static ShapeProjector* create(int kind);

protected:
    /// Makes the OpenGL resources of a kind: a square frame buffer of the side given; with
    /// needsVersion3 a context older than OpenGL 3 leaves the projector invalid.
    ShapeProjector(int side, bool needsVersion3);

    /// One triangulated face of a pass, placed in the composition's space.
    struct DrawnFace
    {
        TopoDS_Face face;
        gp_Trsf transformation; // the shape's placement composed with the face's own location
        int firstIndex = 0;     // into the index array of the pass
        int indexCount = 0;     // 0 for a face without a triangulation
        int shape = 0;          // index of its tested shape
    };
    /// Geometry of one pass: vertices already placed, faces in drawing order, shapes' face ranges.
    struct PassGeometry
    {
        QVector<float> vertices;
        QVector<unsigned int> indices;
        QVector<DrawnFace> faces;
        QVector<QPair<int, int>> shapeFaces; // first face, face count per tested shape
    };

    void getShapesAndTransformations();
    bool initializeProjector();
    void progressValue(double value);

    /// Takes pmutex; on the user-interface thread it serves events while it waits.
    static void lockPassMutex();

    /// Holds pmutex for a pass: taken with lockPassMutex, released when it goes out of scope.
    class PassLock
    {
    public:
        PassLock() { lockPassMutex(); }
        ~PassLock() { pmutex.unlock(); }
        PassLock(const PassLock&) = delete;
        PassLock& operator=(const PassLock&) = delete;
    };

    /// Makes the context current on the surface, binds the frame buffer and begins the pass (see
    /// beginPass). False when the projector is invalid, the context cannot be made current, the
    /// frame buffer is invalid or, with needsVersion3, the context is older than OpenGL 3.
    bool openPass(const gp_Trsf& view, bool separateSeeThrough, bool needsVersion3);

    /// The common start of a pass with the frame buffer bound: progress task, first progress step,
    /// viewport, common state, camera, see-through handling. False (logged) for a void box.
    bool beginPass(const gp_Trsf& view, bool separateSeeThrough);
    /// Collects the triangles of every tested shape in drawing order, placed.
    PassGeometry collectGeometry() const;
    /// Draws the faces [first, first + count) of the geometry as triangles.
    void drawFaces(const PassGeometry& geometry, int first, int count);
    void appendVisible(const DrawnFace& face);
    /// Points the vertex array at the geometry's placed vertices, or switches it off (null).
    void useVertexArray(const PassGeometry* geometry);

    QOpenGLFunctions_2_0* legacyFunctions() const;

    std::shared_ptr<Composition> composition;
    QList<TopoDS_Shape> testedShapes;
    QList<gp_Trsf> testedTransformations;
    QList<TopoDS_Shape> seeThroughShapes;
    QList<gp_Trsf> seeThroughTransformations;
    QList<TopoDS_Face> visibleFaces;
    QList<gp_Trsf> visibleTransformations;
    QList<int> visibleShapes; // the tested shape of each visible face
    QOpenGLContext* context = nullptr;
    QOpenGLFramebufferObject* frameBuffer = nullptr;
    // Written on the user-interface thread before the waiting thread goes on; the atomic makes that
    // hand-over visible to thread checkers, which do not see into Qt's semaphores.
    std::atomic<QOffscreenSurface*> surface{nullptr};
    Task* progressTask = nullptr;
    bool empty = true;
    bool valid = false;
    int side = 0;
};
