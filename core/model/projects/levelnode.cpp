/*
 * addChild joins a parent held by a shared pointer and its child both ways; constructing with a
 * parent does not.
 */
#include "core/model/projects/levelnode.h"

LevelNode::LevelNode() = default;

LevelNode::LevelNode(const std::shared_ptr<LevelNode>& parent) : parent(parent) {}

LevelNode::~LevelNode() = default;

void LevelNode::addChild(const std::shared_ptr<LevelNode>& child)
{
    if (!child)
        return;
    children.append(child);
    if (auto self = weak_from_this().lock())
        child->setParent(self);
}
