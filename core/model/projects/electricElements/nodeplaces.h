#pragma once

#include "corpus_export.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QVector>

#include <memory>

class ElectricNode;

/// Where the nodes of one node list stand, in square cells, kept in step as the nodes move (a node
/// tells the places that hold it from ElectricNode::setPosition) and as its owner inserts and removes
/// nodes; read again from the list when its length no longer matches or after invalidate. So that the
/// nodes near a place are found without a walk over the whole list. A node held by two places is
/// tracked by the last one that took it; the other starts again from its list.
class CORPUS_EXPORT NodePlaces : public std::enable_shared_from_this<NodePlaces>
{
public:
    /// The side of a cell, scheme units.
    static constexpr double cellSide = 4.0;

    /// Reads the list again when its length differs from the nodes held, or after invalidate.
    void sync(const QList<std::shared_ptr<ElectricNode>>& list);
    /// To be told after the node was inserted into a list that had the given size before.
    void inserted(ElectricNode* node, int sizeBefore);
    /// To be told after the first entry holding the node left a list that had the given size before.
    void removed(ElectricNode* node, int sizeBefore);
    void invalidate() { valid = false; }
    /// From the node: it stood at the old place and stands at its new one now.
    void moved(const ElectricNode* node, float oldX, float oldY);

    /// False when some node stands twice in the list (each entry would need its own answer).
    bool usable() const { return valid && twice == 0; }
    /// The held nodes in the closed rectangle, in no particular order; only while usable.
    QVector<const ElectricNode*> nodesIn(const QRectF& rect) const;

private:
    static bool placed(float x, float y, quint64& key);
    void place(const ElectricNode* node, float x, float y);
    void unplace(const ElectricNode* node, float x, float y);
    void take(ElectricNode* node);

    bool valid = false;
    int total = 0;
    /// How many nodes are held more than once.
    int twice = 0;
    QHash<const ElectricNode*, int> counts;
    QHash<quint64, QVector<const ElectricNode*>> cells;
    /// Nodes at no finite place: looked at by every question.
    QSet<const ElectricNode*> odd;
};
