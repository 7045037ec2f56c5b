#pragma once

// The pictures of a sample solution, made without a display: the board in 3D (a shaded drawing of its
// compositions' meshes painted back to front), its electric scheme and its sheet (the program's own
// image output of both).

#include <QImage>
#include <QList>
#include <QSize>

#include <memory>

class Composition;
class ElectricScheme;
class Sheet;

namespace starterkit {

/// The compositions seen from the front, a little from the left and from above, shaded by one light,
/// on white, fitted into the size. A null image when there is nothing to draw.
QImage renderCompositions(const QList<std::shared_ptr<Composition>>& compositions, const QSize& size);

/// The scheme as its image output draws it, fitted into the size on white.
QImage renderScheme(const std::shared_ptr<ElectricScheme>& scheme, const QSize& size);

/// Page 1 of the sheet (shown in its designer) as its image output draws it, fitted into the size.
QImage renderSheet(const std::shared_ptr<Sheet>& sheet, const QSize& size);

/// True when the picture holds at least the share of pixels that differ from its corner's colour.
bool hasDrawing(const QImage& image, double share = 0.005);

} // namespace starterkit
