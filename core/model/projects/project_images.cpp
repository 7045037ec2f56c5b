// Off-screen images of a project's compositions: file-header thumbnails and the designer's pictures.

#include "core/model/models/model.h"
#include "core/model/object3d.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <Aspect_GradientBackground.hxx>
#include <Aspect_Window.hxx>
#include <Graphic3d_Camera.hxx>
#include <Image_AlienPixMap.hxx>
#include <Standard_Failure.hxx>
#include <gp_Quaternion.hxx>

#include <QMutex>
#include <QPainter>
#include <QSet>

#include <cmath>

namespace {

// Loaded from the program's own resources; iconImage checks the result, so a missing picture costs
// only the icon.
const QString ICON_RESOURCE = QStringLiteral(":/icons/ico/128/zok2.png");

// A new QImage holds uninitialised pixels, so the fill is needed. RGB32 has no transparency, like
// the images toImage returns.
QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255, 255));
    return image;
}

/// The image of a project that cannot be rendered: white with the program icon in the middle.
QImage iconImage(int width, int height)
{
    QImage image = whiteImage(width, height);
    const QImage icon(ICON_RESOURCE);
    // The size checks also keep the divisions below from dividing by zero.
    if (icon.isNull() || icon.width() <= 0 || icon.height() <= 0)
        return image;
    // The smaller ratio lets the whole icon fit. A 128x128 icon in a 300x200 image gets
    // min(1.5625, 2.34), becomes 200x200 and is drawn at x = 50, y = 0.
    const double scale = std::min(double(height) / icon.height(), double(width) / icon.width());
    const QImage scaled = icon.scaled(int(icon.width() * scale), int(icon.height() * scale), Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation);
    QPainter painter(&image);
    painter.drawImage(int((width - scaled.width()) / 2), int((height - scaled.height()) / 2), scaled);
    return image;
}

/// The pixels of a rendering, top row first; null when the kernel gave none.
QImage toImage(const Image_PixMap& pixels)
{
    if (pixels.IsEmpty())
        return QImage();
    QImage::Format format = QImage::Format_Invalid;
    switch (pixels.Format()) {
    case Image_Format_RGBA:
    case Image_Format_RGB32:
        format = QImage::Format_RGBA8888;
        break;
    case Image_Format_BGRA:
    case Image_Format_BGR32:
        format = QImage::Format_ARGB32; // B, G, R, A in memory on this byte order
        break;
    case Image_Format_RGB:
        format = QImage::Format_RGB888;
        break;
    default:
        return QImage();
    }
    // This image borrows the kernel's buffer, with its row size because rows may be padded. None
    // of the formats chosen above is RGB32, so the conversion allocates its own memory and the
    // result can outlive the pixels.
    const QImage view(pixels.Data(), int(pixels.SizeX()), int(pixels.SizeY()), int(pixels.SizeRowBytes()), format);
    QImage image = view.convertToFormat(QImage::Format_RGB32);
    // The kernel's rows come bottom-up unless it says otherwise.
    return pixels.IsTopDown() ? image : image.mirrored(false, true);
}

// Renders off screen at a size independent of the window; the last argument adapts the camera's
// aspect to that size. A size that is not positive or a refused rendering gives a null image.
QImage render(const opencascade::handle<V3d_View>& view, int width, int height)
{
    Image_AlienPixMap pixels;
    if (width <= 0 || height <= 0 || !view->ToPixMap(pixels, width, height, Graphic3d_BT_RGBA, Standard_True))
        return QImage();
    return toImage(pixels);
}

/// Everything an image changes on the view and the project, put back when it goes out of scope,
/// whichever way the image ends.
class ViewState
{
public:
    // Takes the lock before the view is touched and holds it for the object's whole life. The
    // mutex may be null, in which case nothing is locked.
    ViewState(const opencascade::handle<V3d_View>& view, QMutex* mutex,
              const std::shared_ptr<SelectionManager>& selection)
        : view(view), mutex(mutex), selection(selection)
    {
        if (mutex)
            mutex->lock();
        // The call returns the previous setting, which the destructor puts back.
        immediateUpdate = view->SetImmediateUpdate(Standard_True);
    }

    ~ViewState()
    {
        // Restoring comes before unlocking, so nobody waiting for the mutex sees the view half
        // changed. If restore() already ran, this call does nothing and only the update flag and
        // the lock remain to be handled.
        restore();
        // An exception leaving a destructor would end the program, and would also skip the unlock
        // below.
        try {
            view->SetImmediateUpdate(immediateUpdate);
        } catch (const Standard_Failure&) {
        }
        if (mutex)
            mutex->unlock();
    }

    ViewState(const ViewState&) = delete;
    ViewState& operator=(const ViewState&) = delete;

    /// Hides the visible compositions that are not shown and shows the listed sub-compositions.
    void isolate(const QList<std::shared_ptr<Composition>>& all, const QList<std::shared_ptr<Composition>>& shown)
    {
        // A set, not the list: a thumbnail of every composition asks once for each of them.
        QSet<const Composition*> kept;
        kept.reserve(shown.size());
        for (const auto& composition : shown)
            kept.insert(composition.get());
        for (const auto& composition : all) {
            // Only compositions that were visible are recorded, so restore() does not show one
            // that was hidden beforehand.
            if (composition->isVisible() && !kept.contains(composition.get())) {
                composition->hide();
                hidden.append(composition);
            }
        }
        for (const auto& composition : shown) {
            if (composition && composition->getParentComposition())
                composition->show(false);
        }
    }

    void dropAntialiasing()
    {
        // The old count has to be read before it is overwritten; the flag tells restore() that the
        // saved value is meaningful.
        samples = view->RenderingParams().NbMsaaSamples;
        view->ChangeRenderingParams().NbMsaaSamples = 0;
        antialiasingChanged = true;
    }

    /// Clears the selection, keeps the camera and background, and sets the white background and the
    /// view from +Z.
    void prepare(const Quantity_Color& from, const Quantity_Color& to)
    {
        // The selection is remembered first and then cleared, so that its highlighting does not
        // get into the picture.
        selected = selection->getSelectedObjects3D();
        selection->unselectAllObjects3D();
        // A copy is needed because the view keeps changing its own camera object in SetProj,
        // Rotate and FitAll; a second handle to it would change along with it.
        camera = new Graphic3d_Camera();
        camera->Copy(view->Camera());
        background = view->BackgroundColor();
        gradient = view->GradientBackground();
        backgroundSaved = true;
        // Keeps the intermediate steps from being redrawn one by one while the scene is set up.
        view->SetImmediateUpdate(Standard_False);
        view->TriedronErase();
        view->SetBackgroundColor(from);
        // Both callers pass the same colour twice, which makes the gradient a flat background.
        view->SetBgGradientColors(from, to, Aspect_GradientFillMethod_Horizontal);
        view->SetProj(V3d_Zpos);
    }

    /// Puts back everything that was changed; once.
    void restore()
    {
        if (restored)
            return;
        // Set before the work starts, so a failure halfway does not make the destructor repeat it.
        restored = true;
        try {
            // Each part is restored only if it was saved, because an exception may arrive before
            // prepare() or dropAntialiasing() has run. A kernel failure here still lets the
            // selection and the hidden compositions come back below.
            if (!camera.IsNull())
                view->SetCamera(camera);
            if (antialiasingChanged)
                view->ChangeRenderingParams().NbMsaaSamples = samples;
            if (backgroundSaved) {
                view->SetBackgroundColor(background);
                Quantity_Color first, second;
                gradient.Colors(first, second);
                view->SetBgGradientColors(first, second, gradient.BgGradientFillMethod());
                view->TriedronDisplay(Aspect_TOTP_LEFT_LOWER, Quantity_NOC_BLACK, 0.08, V3d_ZBUFFER);
            }
        } catch (const Standard_Failure&) {
        }
        for (const auto& object : selected)
            selection->selectObject3D(object, SelectionModes::ControlSelection);
        for (const auto& composition : hidden)
            composition->show(false);
        try {
            view->Redraw();
        } catch (const Standard_Failure&) {
        }
    }

private:
    opencascade::handle<V3d_View> view;
    QMutex* mutex;
    std::shared_ptr<SelectionManager> selection;
    Standard_Boolean immediateUpdate = Standard_True;
    QList<std::shared_ptr<Composition>> hidden;
    QSet<std::shared_ptr<Object3D>> selected;
    opencascade::handle<Graphic3d_Camera> camera;
    Quantity_Color background;
    Aspect_GradientBackground gradient;
    bool backgroundSaved = false;
    bool antialiasingChanged = false;
    // Meaningful only while antialiasingChanged is true.
    int samples = 0;
    bool restored = false;
};

void logThumbnailFailure(const QString& description, const QString& detail)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + description + detail);
}

/// Runs the rendering and logs what it throws; false after a failure.
template <typename Body> bool guardedThumbnail(Body&& body)
{
    // The bodies create their ViewState inside this try, so unwinding has restored the view and
    // released the mutex before a handler logs anything.
    try {
        body();
        return true;
    } catch (const Standard_Failure& failure) {
        const QString m = QString::fromLatin1(failure.GetMessageString());
        logThumbnailFailure(QStringLiteral("OpenCASCADE exception while creating thumbnail for project: ") + m,
                            QStringLiteral("OpenCASCADE exceptionwhile creating thumbnail for project: ") + m);
    } catch (const BaseException* e) {
        logThumbnailFailure(QStringLiteral("Exception while creating thumbnail for project"),
                            e ? e->getMessage() : QString());
    } catch (const BaseException& e) {
        logThumbnailFailure(QStringLiteral("Exception while creating thumbnail for project"), e.getMessage());
    } catch (...) {
        const QString text = QStringLiteral("Unknown exception while creating thumbnail for project");
        logThumbnailFailure(text, text);
    }
    return false;
}

// Without a window both sizes are 0, which callers must expect before dividing by them.
void windowSize(const opencascade::handle<V3d_View>& view, int& width, int& height)
{
    Standard_Integer w = 0, h = 0;
    if (!view->Window().IsNull())
        view->Window()->Size(w, h);
    width = w;
    height = h;
}

} // namespace

// Without a context or view the icon image is returned. Otherwise the result has the requested
// size, except that a rendering that yields no pixels gives a null image.
QImage Project::generateImage(int width, int height, const QList<std::shared_ptr<Composition>>& shown)
{
    if (context.IsNull() || view.IsNull())
        return iconImage(width, height);

    QImage result;
    // Separates a rendering that was tried and gave no pixels from one that was never reached;
    // only the latter becomes the white image.
    bool rendered = false;
    const bool done = guardedThumbnail([&] {
        ViewState state(view, contextMutex, selectionManager);
        state.isolate(getCompositions(true), shown);
        state.prepare(Quantity_NOC_WHITE, Quantity_NOC_WHITE);

        // A turn of about 21.69 degrees that shows the scene from slightly above and aside.
        const float pi = float(M_PI);
        // A quaternion holds half the turn: 5 degrees here means 10 degrees about Y, and half of
        // asin(0.33), about 9.63 degrees, means 19.27 about X. The product has W of about 0.982,
        // and twice its arc cosine is the 21.69 degrees.
        const float tilt = 5.0f * pi / 180.0f;
        const float a = std::asin(0.33f) / 2.0f;
        const gp_Quaternion q1(0.0, -std::sin(tilt), 0.0, std::cos(tilt));
        const gp_Quaternion q2(std::sin(a), 0.0, 0.0, std::cos(a));
        const gp_Quaternion q = q2 * q1;
        // Rotate moves the camera and not the parts, so the axis is reversed to make the scene
        // appear turned by q. The axis need not have unit length.
        view->SetAxis(0, 0, 0, -q.X(), -q.Y(), -q.Z());
        view->Rotate(2.0 * std::acos(float(q.W())), Standard_True);
        // Fitting must follow the turn, because the outline to fit depends on the direction of
        // view. ZFitAll then adapts the depth range so the parts are not clipped.
        view->FitAll(0.01, Standard_True);
        view->ZFitAll(1.0);

        int windowWidth = 0, windowHeight = 0;
        windowSize(view, windowWidth, windowHeight);
        // A window without width gives no picture (and no ratio to render with).
        if (windowWidth <= 0 || windowHeight <= 0 || width <= 0 || height <= 0)
            return;
        // Four times the width, in the window's proportions, gives the smooth downscaling more
        // samples. For a 200x100 image and a 1000x800 window this renders 800x640. Multiplying
        // before dividing keeps the integer ratio from collapsing.
        const QImage pixels = render(view, 4 * width, 4 * width * windowHeight / windowWidth);
        rendered = true;
        // The view is put back before the scaling, which needs only the copied pixels.
        state.restore();
        if (pixels.isNull())
            return;
        QImage scaled = pixels.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // The kept proportions may leave one side short. The 800x640 rendering shrinks to 125x100
        // for a 200x100 image and is centred at x = 37 on white.
        if (scaled.width() < width || scaled.height() < height) {
            QImage canvas = whiteImage(width, height);
            QPainter painter(&canvas);
            painter.drawImage((width - scaled.width()) / 2, (height - scaled.height()) / 2, scaled);
            painter.end();
            scaled = canvas;
        }
        result = scaled;
    });
    // A rendering without pixels is a null image; a failure or a window without width the plain one.
    if (!done || !rendered)
        return whiteImage(width, height);
    return result;
}

// Returns a picture of the window's size and, in x, y, w and h, the pixel rectangle around the
// points of the shown models. Without a view, or after a failure ahead of the measuring, these
// keep the caller's values and the image is null.
QImage Project::generateImageEx(const QList<std::shared_ptr<Composition>>& shown, int& x, int& y, int& w, int& h,
                                const QColor& background, const gp_Quaternion& rotation)
{
    if (view.IsNull())
        return QImage();
    QImage result;
    guardedThumbnail([&] {
        ViewState state(view, contextMutex, selectionManager);
        state.isolate(getCompositions(true), shown);
        state.dropAntialiasing();
        const Quantity_Color colour(background.redF(), background.greenF(), background.blueF(), Quantity_TOC_RGB);
        state.prepare(colour, colour);

        gp_Vec axis;
        double angle = 0;
        rotation.GetVectorAndAngle(axis, angle);
        // A turn near zero has no usable axis, and SetAxis rejects a vector without length, so the
        // view from +Z is kept.
        if (std::abs(angle) > 1e-5 && float(axis.Magnitude()) > 1e-5f) {
            view->SetAxis(0, 0, 0, -axis.X(), -axis.Y(), -axis.Z());
            view->Rotate(angle, Standard_True);
        }
        view->FitAll(0.01, Standard_True);
        view->ZFitAll(1.0);

        int windowWidth = 0, windowHeight = 0;
        windowSize(view, windowWidth, windowHeight);
        // The range starts inverted so that the first point sets it. In an 800 pixel wide window,
        // points at 200 and 500 give x = 200 and w = 300; with no points minX stays 800 and maxX
        // 0.
        int minX = windowWidth, minY = windowHeight, maxX = 0, maxY = 0;
        for (const auto& composition : shown) {
            if (!composition)
                continue;
            for (const auto& model : composition->getAllModels()) {
                QList<gp_Pnt> points;
                QList<QList<int>> segments, arcs;
                model->getPrimitives(points, segments, arcs, false);
                const auto owner = model->getParentComposition();
                // Model points are stored relative to the composition that owns the model, so they
                // are placed in the project before being projected. A model without an owner uses
                // the listed composition's placement.
                const gp_Trsf placement =
                    owner ? owner->getPlacement().getTransformation() : composition->getPlacement().getTransformation();
                for (const gp_Pnt& point : points) {
                    const gp_Pnt p = point.Transformed(placement);
                    Standard_Integer px = 0, py = 0;
                    // Gives window pixels for the current camera, so this loop has to come after
                    // the turn and the fitting.
                    view->Convert(p.X(), p.Y(), p.Z(), px, py);
                    minX = std::min(minX, int(px));
                    minY = std::min(minY, int(py));
                    maxX = std::max(maxX, int(px));
                    maxY = std::max(maxY, int(py));
                }
            }
        }
        // A range still inverted means that nothing was measured, and the whole window is reported
        // instead.
        if (maxX < minX) {
            x = 0;
            w = windowWidth;
        } else {
            x = minX;
            w = maxX - minX;
        }
        if (maxY < minY) {
            y = 0;
            h = windowHeight;
        } else {
            y = minY;
            h = maxY - minY;
        }

        view->Redraw();
        // Rendered at four times the window and scaled back to its exact size, so the rectangle
        // measured above fits the returned picture.
        const QImage rendered = render(view, 4 * windowWidth, 4 * windowHeight);
        if (!rendered.isNull())
            result = rendered.scaled(windowWidth, windowHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
    return result;
}

// The width and height size only the white image returned without a context or view; a rendering
// has the window's size. In the white case x, y, w and h are left untouched.
QImage Project::generateImageEx(int width, int height, const QList<std::shared_ptr<Composition>>& shown, int& x, int& y,
                                int& w, int& h, const QColor& background, const gp_Quaternion& rotation)
{
    if (!context.IsNull() && !view.IsNull())
        return generateImageEx(shown, x, y, w, h, background, rotation);
    return whiteImage(width, height);
}
