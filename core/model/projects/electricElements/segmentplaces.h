#pragma once

#include "corpus_export.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <memory>
#include <vector>

class ElectricWire;
class Segment;

/// A box holding every point that ElectricWire::getSegmentWithPos may accept on the wire segment (the
/// 1e-5 tolerance with room to spare); accepts is false for a segment that accepts no point.
CORPUS_EXPORT QRectF wireSegmentBox(const Segment& segment, bool& accepts);

/// Where the segments of a scheme's wires lie, in square cells: each wire is entered with the boxes of
/// its segments (wireSegmentBox) and entered again or dropped as its owner learns that it changed, so
/// that the wires passing through a few points are found without a walk over every wire. It holds
/// addresses only; the owner keeps it in step with the wires it holds.
class CORPUS_EXPORT SegmentPlaces
{
public:
    /// The side of a cell, scheme units.
    static constexpr double cellSide = 16.0;
    /// A box over more cells than this is kept apart and looked at by every question.
    static constexpr qint64 mostCells = 256;

    void clear();
    /// The wire's boxes are those of these segments from now on.
    void enter(const ElectricWire* wire, const QList<std::shared_ptr<Segment>>& segments);
    void drop(const ElectricWire* wire);
    /// The wires with a segment box holding one of the points (closed boxes), each once, in no
    /// particular order.
    std::vector<const ElectricWire*> wiresAt(const QVector<QPointF>& points) const;

private:
    struct Box
    {
        const ElectricWire* wire;
        QRectF box;
    };
    /// The cells the wire's boxes went into (a key once per box and cell), and whether one is wide.
    struct Entry
    {
        std::vector<quint64> keys;
        bool wide = false;
    };
    QHash<quint64, std::vector<Box>> cells;
    std::vector<Box> wide;
    QHash<const ElectricWire*, Entry> entered;
};
