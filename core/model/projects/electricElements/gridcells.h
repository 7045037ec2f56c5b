#pragma once

#include <QtGlobal>

#include <cmath>
#include <limits>

/// Square cells over the scheme plane, as the kept place indexes of a scheme share them.
namespace gridcells {

/// The cell of a coordinate, clamped so that far places share the outermost cells (monotone, so a
/// range of coordinates maps to a range of cells).
inline qint64 cellOf(double t, double side)
{
    const double c = std::floor(t / side);
    constexpr double limit = double(std::numeric_limits<qint32>::max() - 1);
    if (c <= -limit)
        return -qint64(limit);
    if (c >= limit)
        return qint64(limit);
    return qint64(c);
}

/// One key per cell, its bits mixed (an invertible mix, so keys stay distinct): the hash of a 64-bit
/// key folds its halves, which would put the cells of one neighbourhood in few buckets.
inline quint64 keyOf(qint64 column, qint64 row)
{
    quint64 key = (quint64(quint32(qint32(column))) << 32) | quint64(quint32(qint32(row)));
    key *= 0x9E3779B97F4A7C15ull;
    return key ^ (key >> 29);
}

} // namespace gridcells
