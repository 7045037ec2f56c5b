/*
 * Reads brushes, pens and fonts from a data stream and throws rather than return a damaged value.
 * Brushes and pens are first judged on bytes peeked from the device, which leaves the read
 * position where it was, and only then decoded by Qt's own operators. What can be judged later,
 * such as widths and dash lengths, is checked on the finished object.
 */
#include "core/model/projects/sheetElements/sheetstreams.h"

#include "core/model/projects/parameters/streamlimits.h"

#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <cmath>

namespace sheetstreams {

namespace {

/// Style byte and colour (model byte and five words).
constexpr int BRUSH_HEAD_BYTES = 1 + 11;
/// Head, then the transformation's nine doubles.
constexpr int BRUSH_BYTES = BRUSH_HEAD_BYTES + 9 * 8;
/// Style word, cosmetic flag, width, brush, miter limit and the dash count.
constexpr int PEN_BRUSH_AT = 2 + 1 + 8;
// 11 + 84 + 8 + 4 = 107 bytes; the dash count is the last four of them, at offset 103.
constexpr int PEN_HEAD_BYTES = PEN_BRUSH_AT + BRUSH_BYTES + 8 + 4;

QByteArray peek(QDataStream& stream, int size)
{
    if (stream.status() != QDataStream::Ok || !stream.device())
        streamlimits::throwCorrupt(stream);
    const QByteArray bytes = stream.device()->peek(size);
    if (bytes.size() < size)
        streamlimits::throwCorrupt(stream);
    return bytes;
}

/// The brush at offset in bytes: a plain or hatch style and a known colour model.
void checkBrushHead(QDataStream& stream, const QByteArray& bytes, int offset)
{
    // Gradients and textures have larger style values and store more data behind the colour.
    // Refusing them keeps a pen's brush at its fixed 84 bytes, on which the offset of the dash
    // count rests.
    const quint8 style = quint8(bytes.at(offset));
    const qint8 model = qint8(bytes.at(offset + 1));
    if (style > Qt::DiagCrossPattern || model < QColor::Invalid || model > QColor::ExtendedRgb)
        streamlimits::throwCorrupt(stream);
}

bool finite(double value)
{
    return std::isfinite(value);
}

} // namespace

QBrush readBrush(QDataStream& stream)
{
    checkBrushHead(stream, peek(stream, BRUSH_HEAD_BYTES), 0);
    QBrush brush;
    stream >> brush;
    streamlimits::requireOk(stream);
    return brush;
}

QPen readPen(QDataStream& stream)
{
    const QByteArray head = peek(stream, PEN_HEAD_BYTES);
    const quint16 style = qFromBigEndian<quint16>(head.constData());
    const int line = style & Qt::MPenStyle;
    const int cap = style & Qt::MPenCapStyle;
    const int join = style & Qt::MPenJoinStyle;
    const bool knownCap = cap == Qt::FlatCap || cap == Qt::SquareCap || cap == Qt::RoundCap;
    const bool knownJoin =
        join == Qt::MiterJoin || join == Qt::BevelJoin || join == Qt::RoundJoin || join == Qt::SvgMiterJoin;
    const int knownBits = int(Qt::MPenStyle) | int(Qt::MPenCapStyle) | int(Qt::MPenJoinStyle);
    if (line > Qt::CustomDashLine || !knownCap || !knownJoin || (style & ~knownBits))
        streamlimits::throwCorrupt(stream);
    checkBrushHead(stream, head, PEN_BRUSH_AT);
    const quint32 dashes = qFromBigEndian<quint32>(head.constData() + PEN_HEAD_BYTES - 4);
    const qint64 left = stream.device()->bytesAvailable() - PEN_HEAD_BYTES;
    // A dash is stored as an 8-byte double, so with 40 bytes left behind the head a count above 5
    // is refused before Qt reads the list.
    if (qint64(dashes) > left / 8)
        streamlimits::throwCorrupt(stream);
    QPen pen;
    stream >> pen;
    streamlimits::requireOk(stream);
    if (!finite(pen.widthF()) || pen.widthF() < 0.0 || !finite(pen.miterLimit()) || !finite(pen.dashOffset()))
        streamlimits::throwCorrupt(stream);
    for (const qreal dash : pen.dashPattern())
        if (!finite(dash))
            streamlimits::throwCorrupt(stream);
    return pen;
}

QFont readFont(QDataStream& stream)
{
    QFont font;
    stream >> font;
    streamlimits::requireOk(stream);
    // Nothing is peeked for a font; its size is judged after decoding.
    if (!finite(font.pointSizeF()))
        streamlimits::throwCorrupt(stream);
    return font;
}

} // namespace sheetstreams
