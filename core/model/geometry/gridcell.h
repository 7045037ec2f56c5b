#pragma once

#include <QtGlobal>

#include <cmath>
#include <cstddef>

/// A cell of a uniform grid in space, by its integer coordinates on the three axes, as the key of a
/// hash map from cells to what lies in them.
struct GridCell
{
    qint64 x, y, z;

    bool operator==(const GridCell& o) const { return x == o.x && y == o.y && z == o.z; }

    /// The cell coordinate of v for cells of the given size; far and non-finite values share the
    /// outermost cells (±1e15), so that they still meet there.
    static qint64 coordinate(double v, double size)
    {
        const double cell = std::floor(v / size);
        if (!(cell > -1e15))
            return qint64(-1e15);
        if (!(cell < 1e15))
            return qint64(1e15);
        return qint64(cell);
    }
};

struct GridCellHash
{
    std::size_t operator()(const GridCell& c) const
    {
        quint64 h = quint64(c.x) * 0x9E3779B97F4A7C15ull;
        h ^= quint64(c.y) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
        h ^= quint64(c.z) + 0x94D049BB133111EBull + (h << 6) + (h >> 2);
        return std::size_t(h);
    }
};
