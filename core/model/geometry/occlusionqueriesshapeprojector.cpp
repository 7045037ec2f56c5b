/*
 * Finds the faces seen from a view by drawing them twice off screen: once to fill the depth
 * buffer, then one at a time inside an occlusion query that counts the samples passing the depth
 * test. Faces with enough samples go to appendVisible. While perform draws, currentGeometry points
 * at the collected faces, and drawFace depends on it.
 */
#include "core/model/geometry/occlusionqueriesshapeprojector.h"

#include "system/logger/emessage.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_2_0>

#ifndef GL_SAMPLES_PASSED
#define GL_SAMPLES_PASSED 0x8914
#endif
#ifndef GL_QUERY_COUNTER_BITS
#define GL_QUERY_COUNTER_BITS 0x8864
#endif
#ifndef GL_QUERY_RESULT
#define GL_QUERY_RESULT 0x8866
#endif

OcclusionQueriesShapeProjector::OcclusionQueriesShapeProjector() : ShapeProjector(SIDE, true) {}

OcclusionQueriesShapeProjector::~OcclusionQueriesShapeProjector() = default;

bool OcclusionQueriesShapeProjector::perform(const gp_Trsf& view, bool separateSeeThrough)
{
    PassLock lock;
    if (!openPass(view, separateSeeThrough, true))
        return false;

    QOpenGLExtraFunctions* queries = context->extraFunctions();
    GLint bits = 0;
    queries->glGetQueryiv(GL_SAMPLES_PASSED, GL_QUERY_COUNTER_BITS, &bits);
    ZOK_LOG(
        EMessage::INFO,
        QStringLiteral("=============== SEARCHING VISIBLE FACES ============== occlusion queries bits %1").arg(bits));
    // A context without a sample counter reports 0 bits, but a narrow counter is refused too: 24
    // bits fails here, 32 passes.
    if (bits < 32) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("OCCLUSION QUERIES NOT SUPPORTED"));
        return false;
    }

    QOpenGLFunctions_2_0* gl = legacyFunctions();
    const PassGeometry geometry = collectGeometry();
    // Points at a local of perform, so it has to be reset before the return.
    currentGeometry = &geometry;
    useVertexArray(&geometry);

    // Depth pass: every face fills the depth buffer.
    gl->glColor3f(1.0f, 1.0f, 1.0f);
    gl->glDepthFunc(GL_LESS);
    gl->glDepthMask(GL_TRUE);
    const int shapes = geometry.shapeFaces.size();
    for (const auto& range : geometry.shapeFaces) {
        drawFaces(geometry, range.first, range.second);
        // The shapes share 0.1 of the progress and the two face loops 0.4 each; with 4 faces,
        // every step of those loops reports 0.1.
        progressValue(0.1 / shapes);
    }

    // Query pass: a face counts the samples that reach the front of the depth buffer. Every query is
    // issued before the first result is read, so the pipeline never stalls on a single face.
    gl->glDepthFunc(GL_LEQUAL);
    gl->glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The queries must all test against the depths of the first pass. A frontmost face comes back
    // at equal depth, which GL_LEQUAL accepts and GL_LESS would reject.
    gl->glDepthMask(GL_FALSE);
    const int faces = geometry.faces.size();
    QVector<GLuint> ids(faces);
    if (faces > 0)
        queries->glGenQueries(faces, ids.data());
    for (int i = 0; i < faces; ++i) {
        queries->glBeginQuery(GL_SAMPLES_PASSED, ids.at(i));
        drawFaces(geometry, i, 1);
        queries->glEndQuery(GL_SAMPLES_PASSED);
        progressValue(0.4 / faces);
    }
    for (int i = 0; i < faces; ++i) {
        GLuint samples = 0;
        // Waits until the result of this query is available.
        queries->glGetQueryObjectuiv(ids.at(i), GL_QUERY_RESULT, &samples);
        // The comparison is strict: a face with exactly SAMPLES_THRESHOLD samples is not taken as
        // visible.
        if (samples > SAMPLES_THRESHOLD)
            appendVisible(geometry.faces.at(i));
        progressValue(0.4 / faces);
    }
    if (faces > 0)
        queries->glDeleteQueries(faces, ids.constData());

    gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl->glDepthMask(GL_TRUE);
    useVertexArray(nullptr);
    currentGeometry = nullptr;
    frameBuffer->release();
    context->doneCurrent();
    empty = false;
    return true;
}

void OcclusionQueriesShapeProjector::drawFace(const TopoDS_Face& face)
{
    if (!currentGeometry)
        return;
    // Linear search; IsEqual also compares location and orientation, so a reversed copy of a face
    // does not match.
    for (int i = 0; i < currentGeometry->faces.size(); ++i)
        if (currentGeometry->faces.at(i).face.IsEqual(face)) {
            drawFaces(*currentGeometry, i, 1);
            return;
        }
}
