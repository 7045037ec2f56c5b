/*
 * Files boxes under the grid cells they cover and answers rectangle queries from those cells. Each
 * box is kept once in a record list, while the cells and the wide list hold only indexes into it.
 * Insertion and lookup must compute cells and keys through the same two functions, or stored boxes
 * would not be found again. The cells only narrow the candidates: an exact box test decides what
 * is returned.
 */
#include "tools/schemebuckets.h"

#include <algorithm>
#include <cmath>

SchemeBuckets::SchemeBuckets(double cellSize) : cellSize(cellSize > 0.0 ? cellSize : 1.0) {}

void SchemeBuckets::clear()
{
    cells.clear();
    wide.clear();
    records.clear();
}

qint64 SchemeBuckets::cellOf(double v) const
{
    // Rounding down keeps cells equally wide across zero: with size 2, -0.5 falls in cell -1 and
    // 0.5 in cell 0, where a plain cast would put both in 0.
    const double c = std::floor(v / cellSize);
    // Coordinates far outside any drawing (or not numbers) share the border cells.
    if (!(c > -1e15))
        return qint64(-1e15);
    if (c > 1e15)
        return qint64(1e15);
    return qint64(c);
}

quint64 SchemeBuckets::key(qint64 cx, qint64 cy)
{
    // Two cells may share a key. That costs only extra candidates, because query tests the box of
    // each record and drops repeats.
    return (quint64(cx) * 0x9E3779B97F4A7C15ull) ^ quint64(cy);
}

void SchemeBuckets::insert(int entry, const QRectF& box)
{
    const QRectF b = box.normalized();
    const int record = records.size();
    records.append(Record{entry, b});
    const qint64 x0 = cellOf(b.left()), x1 = cellOf(b.right());
    const qint64 y0 = cellOf(b.top()), y1 = cellOf(b.bottom());
    // Counted in doubles because clamped cells can span 2e15 each way, and the product of about
    // 4e30 would overflow qint64.
    const double count = (double(x1) - double(x0) + 1.0) * (double(y1) - double(y0) + 1.0);
    if (count > double(maxCellsPerEntry)) {
        wide.append(record);
        return;
    }
    for (qint64 cx = x0; cx <= x1; ++cx)
        for (qint64 cy = y0; cy <= y1; ++cy)
            cells[key(cx, cy)].append(record);
}

void SchemeBuckets::insertPoint(int entry, double x, double y)
{
    insert(entry, QRectF(x, y, 0.0, 0.0));
}

QVector<int> SchemeBuckets::query(const QRectF& rect) const
{
    const QRectF r = rect.normalized();
    auto meets = [&r](const QRectF& b) {
        return b.left() <= r.right() && r.left() <= b.right() && b.top() <= r.bottom() && r.top() <= b.bottom();
    };
    QVector<int> found;
    const qint64 x0 = cellOf(r.left()), x1 = cellOf(r.right());
    const qint64 y0 = cellOf(r.top()), y1 = cellOf(r.bottom());
    const double count = (double(x1) - double(x0) + 1.0) * (double(y1) - double(y0) + 1.0);
    // With 10 occupied cells the limit is 26: a query over 5 by 5 cells walks the grid, one over 6
    // by 5 scans the records.
    if (count > double(cells.size()) + 16.0) {
        // A query wider than the stored cells: look at every entry once.
        for (const Record& r : records)
            if (meets(r.box))
                found.append(r.entry);
    } else {
        for (qint64 cx = x0; cx <= x1; ++cx)
            for (qint64 cy = y0; cy <= y1; ++cy) {
                const auto it = cells.constFind(key(cx, cy));
                if (it == cells.constEnd())
                    continue;
                for (int record : it.value())
                    if (meets(records.at(record).box))
                        found.append(records.at(record).entry);
            }
        for (int record : wide)
            if (meets(records.at(record).box))
                found.append(records.at(record).entry);
    }
    // A box lying in two visited cells is found twice. std::unique drops only neighbouring equals,
    // so the sort has to come first.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

QVector<int> SchemeBuckets::queryAround(double x, double y, double radius) const
{
    return query(QRectF(x - radius, y - radius, 2.0 * radius, 2.0 * radius));
}
