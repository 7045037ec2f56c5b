#pragma once

#include "core/model/projects/electricElements/keptlistindex.h"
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
class CORPUS_EXPORT NodePlaces : public std::enable_shared_from_this<NodePlaces>,
                                 public KeptListIndex<ElectricNode, NodePlaces>
{
public:
    /// The side of a cell, scheme units.
    static constexpr double cellSide = 4.0;

    /// From the node: it stood at the old place and stands at its new one now.
    void moved(const ElectricNode* node, float oldX, float oldY);

    /// The held nodes in the closed rectangle, in no particular order; only while usable.
    QVector<const ElectricNode*> nodesIn(const QRectF& rect) const;

private:
    static bool placed(float x, float y, quint64& key);
    void place(const ElectricNode* node, float x, float y);
    void unplace(const ElectricNode* node, float x, float y);
    friend class KeptListIndex<ElectricNode, NodePlaces>;
    void taken(ElectricNode* node);
    void dropped(ElectricNode* node);
    void cleared();

    QHash<quint64, QVector<const ElectricNode*>> cells;
    /// Nodes at no finite place: looked at by every question.
    QSet<const ElectricNode*> odd;
};
