// The scheme's exports: a raster image, an image file and a DXF drawing.
#include "core/model/projects/electricElements/electricdxfinterface.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemestyler.h"
#include "core/model/projects/exports/exportoutput_p.h"
#include "io/dxf/dxfwriter.h"
#include "io/exportmetadata.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QFileInfo>
#include <QGraphicsScene>
#include <QPainter>

#include <cmath>

namespace {

/// Puts the class-wide drawing switches back however the rendering ends.
struct RenderSwitches
{
    // The member saves the class-wide size before the body shrinks it to 60 percent, so 10 becomes
    // 6 while a RenderSwitches lives and 10 again afterwards.
    RenderSwitches() : nodeSize(ElectricNode::nodeSize) { ElectricNode::nodeSize = nodeSize * 0.6f; }
    ~RenderSwitches()
    {
        // Set to true outright, not to a saved value: if a render throws after switching drawMode
        // off, this is the line that turns it on again.
        ElectricScheme::drawMode = true;
        ElectricNode::nodeSize = nodeSize;
    }
    float nodeSize;
};

/// Gives the styler its style back however the export ends.
struct StyleGuard
{
    // The initialiser reads the current style before the body replaces it; swapped round, the
    // guard would restore the export style.
    explicit StyleGuard(ElectricSchemeStyler::Style style) : previous(ElectricSchemeStyler::getCurrentStyle())
    {
        ElectricSchemeStyler::setCurrentStyle(style);
    }
    ~StyleGuard() { ElectricSchemeStyler::setCurrentStyle(previous); }
    ElectricSchemeStyler::Style previous;
};

} // namespace

// Fits the bounding rectangle, centred and undistorted, into a white image. With doubled set it
// paints at twice the size and smooths the result down, so 300 x 200 is painted as 600 x 400.
// Throws on a size below 1 or when the image cannot be allocated.
QImage ElectricScheme::generateImage(int width, int height, bool doubled)
{
    if (width < 1 || height < 1)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_ARGUMENT, 0,
                  QStringLiteral("Wrong image size. Width or height <= 0"));
    const int w = doubled ? 2 * width : width;
    const int h = doubled ? 2 * height : height;
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull())
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 0,
                  QStringLiteral("Cannot allocate an image of %1 x %2 pixels").arg(w).arg(h));
    // A new QImage holds undefined pixels, so the strips beside the drawing need this fill as much
    // as the drawing itself.
    image.fill(0xFFFFFFFFu);

    // Measured before RenderSwitches shrinks the nodes. The margin also keeps the divisions below
    // off zero: an empty scheme gives a source of 0.4 x 0.4.
    const QRectF source = getBoundingRect().adjusted(-0.2, -0.2, 0.2, 0.2);
    const double kw = double(w) / source.width();
    const double kh = double(h) / source.height();
    // The smaller scale lets both sides fit. A source of 10 x 5 in 100 x 100 pixels gives kw 10
    // and kh 20, so k is 10 and the target is 100 x 50, starting at (0, 25).
    const double k = kw < kh ? kw : kh;
    const QRectF target((w - source.width() * k) * 0.5, (h - source.height() * k) * 0.5, source.width() * k,
                        source.height() * k);
    {
        // The enclosing block ends the painter before the image is scaled or returned.
        QPainter painter(&image);
        RenderSwitches switches;
        if (QGraphicsScene* shown = getScene()) {
            const QBrush background = shown->backgroundBrush();
            // Without its own background the shown scene leaves the white fill visible around the
            // items.
            shown->setBackgroundBrush(Qt::NoBrush);
            ElectricScheme::drawMode = false;
            shown->render(&painter, target, source, Qt::KeepAspectRatio);
            ElectricScheme::drawMode = true;
            shown->setBackgroundBrush(background);
        } else {
            // The components visit a scene of their own and leave it again before it is destroyed, so
            // that destroying it destroys none of them.
            QGraphicsScene temporary;
            // Drawn once and left again: a spatial index would cost more to build and to take every
            // item out of than the one pass over all items it could save.
            temporary.setItemIndexMethod(QGraphicsScene::NoIndex);
            temporary.setBackgroundBrush(QBrush(ElectricSchemeStyler::getBackgroundColor(), Qt::SolidPattern));
            const auto components = getAllComponentsList();
            // Children enter the scene along with their parent, so only components without one are
            // added.
            for (const auto& component : components)
                if (component && !component->parentItem())
                    temporary.addItem(component.get());
            ElectricScheme::drawMode = false;
            try {
                temporary.render(&painter, target, source, Qt::KeepAspectRatio);
            } catch (...) {
                // The scene deletes the items it still holds when it goes, yet these belong to
                // shared pointers, so they must leave before the exception does.
                for (const auto& component : components)
                    if (component && component->QGraphicsItem::scene() == &temporary)
                        temporary.removeItem(component.get());
                throw;
            }
            ElectricScheme::drawMode = true;
            for (const auto& component : components)
                if (component && component->QGraphicsItem::scene() == &temporary)
                    temporary.removeItem(component.get());
        }
    }
    if (doubled)
        image = image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

// Turns a size in scheme units into pixels, shrinking both sides by one common factor where a side
// or the pixel count passes its limit.
QSize ElectricScheme::exportImageSize(const QSizeF& schemeSize)
{
    double w = std::trunc(schemeSize.width() * IMAGE_PIXELS_PER_UNIT);
    double h = std::trunc(schemeSize.height() * IMAGE_PIXELS_PER_UNIT);
    // Written as a negated comparison so that NaN fails it too. The bad side becomes 0, which
    // generateImage refuses, and exportToImage then returns false.
    if (!(w >= 1) || !(h >= 1))
        return QSize(int(w > 0 && std::isfinite(w) ? qMin(w, double(MAX_IMAGE_SIDE)) : 0),
                     int(h > 0 && std::isfinite(h) ? qMin(h, double(MAX_IMAGE_SIDE)) : 0));
    double factor = 1.0;
    factor = qMin(factor, MAX_IMAGE_SIDE / w);
    factor = qMin(factor, MAX_IMAGE_SIDE / h);
    // The area shrinks with the square of the factor, hence the root: four times the allowed
    // pixels gives 0.5.
    factor = qMin(factor, std::sqrt(double(MAX_IMAGE_PIXELS) / (w * h)));
    if (factor < 1.0) {
        // Rounding down could take a thin side to 0, as 3 * 0.1 would, so it stays at 1 at least.
        w = qMax(1.0, std::floor(w * factor));
        h = qMax(1.0, std::floor(h * factor));
    }
    return QSize(int(w), int(h));
}

bool ElectricScheme::exportToImage(const QString& path, ExportMetadata& metadata)
{
    try {
        QImage image;
        {
            // Set before the size is measured, so measuring and painting see the same style; the
            // former one is back before the file is written.
            StyleGuard style(ElectricSchemeStyler::EXPORT);
            const QSize size = exportImageSize(getBoundingRect().size());
            image = generateImage(size.width(), size.height(), false);
        }
        return exportoutput::writeImage(path, image, metadata);
    } catch (...) {
        return false;
    }
}

// The scheme must already be owned by a shared_ptr, as shared_from_this needs it. An exception
// thrown while building or writing the drawing becomes false.
bool ElectricScheme::exportToDxf(const QString& path, ExportMetadata& metadata)
{
    Q_UNUSED(metadata);
    try {
        return exportoutput::writeDxf(path, std::make_shared<ElectricDxfInterface>(1.0f, shared_from_this()));
    } catch (...) {
        return false;
    }
}
