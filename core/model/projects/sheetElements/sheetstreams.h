#pragma once

#include "corpus_export.h"

#include <QBrush>
#include <QFont>
#include <QPen>

class QDataStream;

/// Checked readers of the drawing attributes stored in sheet-component bodies (data stream version 12).
/// The bytes are looked at before the toolkit reads them, so a damaged body ends in the corrupt-data
/// exception instead of an out-of-range colour model, an unbounded dash pattern or an image decoded
/// from whatever follows. Only what the sheet tools store is accepted: plain and patterned brushes,
/// not gradients or textures.
namespace sheetstreams {

/// A brush: style (one of the plain and hatch patterns), colour and transformation.
CORPUS_EXPORT QBrush readBrush(QDataStream& stream);
/// A pen: style, cap and join, cosmetic flag, width, brush, miter limit, a dash pattern bounded by the
/// data left and dash offset. Widths that are not finite or negative are refused.
CORPUS_EXPORT QPen readPen(QDataStream& stream);
/// A font whose size is a finite number.
CORPUS_EXPORT QFont readFont(QDataStream& stream);

} // namespace sheetstreams
