/*
 * Turns a text into a QR symbol and paints it, one pixel per module, into a small monochrome image
 * that is stretched to the requested size last.
 */
#include "io/qrcodegenerator.h"

#include <qrcodegen/qrcodegen.hpp>

Qrcodegenerator::Qrcodegenerator(QObject* parent) : QObject(parent) {}

Qrcodegenerator::~Qrcodegenerator() = default;

QImage Qrcodegenerator::getImage(const QString& text, int width, int height)
{
    const QByteArray utf8 = text.toUtf8();
    qrcodegen::QrCode code = [&utf8] {
        try {
            return qrcodegen::QrCode::encodeText(utf8.constData(), qrcodegen::QrCode::Ecc::LOW);
        } catch (const qrcodegen::data_too_long&) {
            // Callers and task bodies catch texts; the library's own type would reach them as unknown.
            throw "Data too long";
        }
    }();

    const int modules = code.getSize();
    // Two extra pixels per side length leave the one-module border: a 21-module symbol gives a 23
    // by 23 image.
    QImage image(modules + 2, modules + 2, QImage::Format_Mono);
    // In the default colour table of Format_Mono, index 1 is white and 0 black.
    image.fill(1);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            if (code.getModule(x, y))
                image.setPixel(x + 1, y + 1, 0);
        }
    }
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
