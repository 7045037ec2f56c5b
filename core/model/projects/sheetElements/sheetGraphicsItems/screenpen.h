#pragma once

#include "core/model/projects/sheetElements/sheet.h"

#include <QPainter>
#include <QPen>
#include <QTransform>

#include <cmath>

/// The pen a sheet item strokes with on screen: a line that the painter's transformation would make
/// thinner than one device pixel is drawn with a cosmetic pen of one pixel instead. The raster engine
/// does this on its own, the OpenGL one of the sheet view does not: it triangulates the thin stroke, and
/// triangles narrower than a pixel cover next to no samples, so thin lines vanished at some zooms. Output
/// (printing, PDF, images: Sheet::drawingMode off) keeps the widths as they are.
inline QPen screenPen(const QPainter* painter, QPen pen)
{
    if (!Sheet::drawingMode || !painter || pen.style() == Qt::NoPen || pen.isCosmetic())
        return pen;
    const double scale = std::sqrt(std::abs(painter->deviceTransform().determinant()));
    if (pen.widthF() * scale < 1.0) {
        pen.setCosmetic(true);
        pen.setWidthF(1.0);
    }
    return pen;
}
