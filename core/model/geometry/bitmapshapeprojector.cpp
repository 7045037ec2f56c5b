/*
 * Gives every face of a pass its own colour, draws them all with the depth test choosing the
 * nearest, and reports the faces whose colours are left in the picture. The pass is opened first,
 * then the drawing state is set, the geometry collected and drawn, and the image read back while
 * the context is still current. Each way out after a successful opening releases the frame buffer
 * and the context. The single-face entry point depends on a pointer that is set only while the
 * faces are being drawn.
 */
#include "core/model/geometry/bitmapshapeprojector.h"

#include "system/logger/emessage.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_2_0>

#ifndef GL_MULTISAMPLE
#define GL_MULTISAMPLE 0x809D
#endif

BitmapShapeProjector::BitmapShapeProjector() : ShapeProjector(SIDE, false) {}

BitmapShapeProjector::~BitmapShapeProjector() = default;

bool BitmapShapeProjector::perform(const gp_Trsf& view, bool separateSeeThrough)
{
    // Declared first so that it is destroyed last, whichever return is taken.
    PassLock lock;
    if (!openPass(view, separateSeeThrough, false))
        return false;

    // Exact colours: nothing may blend or smooth a face's code into its neighbour's.
    QOpenGLFunctions_2_0* gl = legacyFunctions();
    // With GL_LESS a fragment at exactly the depth already stored is rejected, so of two
    // coincident faces the one drawn first keeps the pixel.
    gl->glDepthFunc(GL_LESS);
    gl->glDepthMask(GL_TRUE);
    gl->glDisable(GL_BLEND);
    gl->glDisable(GL_DITHER);
    gl->glDisable(GL_POINT_SMOOTH);
    gl->glDisable(GL_LINE_SMOOTH);
    gl->glDisable(GL_POLYGON_SMOOTH);
    gl->glDisable(GL_MULTISAMPLE);
    gl->glShadeModel(GL_FLAT);

    const PassGeometry geometry = collectGeometry();
    const int faces = geometry.faces.size();
    if (faces > MAX_FACES) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Too many faces for one colour-coded pass: %1").arg(faces));
        frameBuffer->release();
        context->doneCurrent();
        return false;
    }
    // Points to a local object, so it must be cleared again before this method returns.
    currentGeometry = &geometry;
    useVertexArray(&geometry);
    const int shapes = geometry.shapeFaces.size();
    for (const auto& range : geometry.shapeFaces) {
        for (int i = range.first; i < range.first + range.second; ++i) {
            // Codes start at 1 because 0 stands for no face. Index 299 gives 300, drawn as red 0,
            // green 1, blue 44; reading back 0x00012C gives 300, and subtracting 1 gives index
            // 299.
            const unsigned int k = unsigned(i + 1);
            gl->glColor3ub(GLubyte((k >> 16) & 0xFF), GLubyte((k >> 8) & 0xFF), GLubyte(k & 0xFF));
            drawFaces(geometry, i, 1);
        }
        // The steps of all shapes add up to 0.1; four shapes report 0.025 each. Without shapes the
        // loop does not run, so nothing is divided by zero.
        progressValue(0.1 / shapes);
    }
    useVertexArray(nullptr);
    currentGeometry = nullptr;

    QImage image = frameBuffer->toImage();
    frameBuffer->release();
    context->doneCurrent();
    empty = false;
    // The scan below reads each pixel as one 32-bit value with red, green and blue in the low 24
    // bits, which only these layouts provide.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);

    // One pass over the pixels decides every face.
    QVector<bool> taken(faces, false);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte. The signed 64-bit type lets a pixel value of 0 become
            // -1, which the range check skips. The visible faces are therefore appended in the
            // order their first pixel is met, not by index.
            const qint64 t = qint64(line[x] & 0xFFFFFFu) - 1;
            if (t < 0 || t >= faces || taken.at(int(t)))
                continue;
            taken[int(t)] = true;
            appendVisible(geometry.faces.at(int(t)));
        }
    }
    return true;
}

// Finds the face by a linear search with IsEqual, which also compares location and orientation,
// and draws the first match. Outside the drawing loop of a pass it returns false without touching
// the colour.
bool BitmapShapeProjector::drawFace(const TopoDS_Face& face, unsigned int colourCode)
{
    if (!currentGeometry)
        return false;
    for (int i = 0; i < currentGeometry->faces.size(); ++i)
        if (currentGeometry->faces.at(i).face.IsEqual(face)) {
            const DrawnFace& drawn = currentGeometry->faces.at(i);
            legacyFunctions()->glColor3ub(GLubyte((colourCode >> 16) & 0xFF), GLubyte((colourCode >> 8) & 0xFF),
                                          GLubyte(colourCode & 0xFF));
            drawFaces(*currentGeometry, i, 1);
            return drawn.indexCount > 0;
        }
    return false;
}
