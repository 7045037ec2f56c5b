#pragma once

// Library pictures of the starter parts, painted without a display: a shaded view of the part's
// triangulated solids from the front, right and above, with its visible edges found by the kernel's
// hidden-line removal drawn over it.

#include "starterkit/startershapes.h"

#include <QImage>

namespace starterkit {

/// Side of the square library pictures.
constexpr int THUMBNAIL_SIZE = 128;

/// The picture of the part's pieces on white; a null picture for a part without pieces.
QImage paintThumbnail(const QList<ShapePiece>& pieces, int size = THUMBNAIL_SIZE);

} // namespace starterkit
