#pragma once

#include "auxkit_export.h"

#include <QHash>
#include <QRectF>
#include <QVector>

/// A uniform grid of square cells over the scheme plane that answers "which entries may touch this
/// rectangle". Entries are small integers (an index into a list the caller keeps, usually the
/// scheme's order), each stored with its box in every cell the box meets. A query returns every entry
/// whose box meets the query rectangle, once each and sorted ascending, so a caller that walks the
/// answer meets the entries in the same order as a plain loop over its list would.
///
/// Boxes and queries are closed rectangles in scheme coordinates; callers widen them by their own
/// tolerance. Entries too large for the grid (more cells than maxCellsPerEntry) are kept apart and
/// returned by every query whose rectangle meets their box.
class AUXKIT_EXPORT SchemeBuckets
{
public:
    explicit SchemeBuckets(double cellSize = 2.0);

    void clear();
    /// Stores the entry under its box (x from left to right, y from top to bottom, no orientation).
    void insert(int entry, const QRectF& box);
    /// Stores the entry at one point.
    void insertPoint(int entry, double x, double y);
    /// Every entry whose box meets the rectangle, ascending, without repeats.
    QVector<int> query(const QRectF& rect) const;
    /// Every entry whose box meets the square of half side radius around (x, y), ascending.
    QVector<int> queryAround(double x, double y, double radius) const;
    /// The number of boxes stored (an entry may have several).
    int size() const { return records.size(); }

    /// A box of at most this many cells is stored cell by cell; a larger one goes to the wide list.
    static constexpr qint64 maxCellsPerEntry = 4096;

private:
    qint64 cellOf(double v) const;
    static quint64 key(qint64 cx, qint64 cy);

    struct Record
    {
        int entry;
        QRectF box;
    };

    double cellSize;
    QVector<Record> records;
    QHash<quint64, QVector<int>> cells; // record indexes
    QVector<int> wide;                  // record indexes
};
