/*
 * Sorts nodes into a fixed row of levels, with level n at index n - 1. addRootNode walks a tree
 * one generation at a time and hands each node to addNode, which checks the level number before it
 * changes anything.
 */
#include "core/model/projects/electricElements/powerconnectiontree.h"

#include "core/model/projects/levelnode.h"
#include "system/exceptions/baseexception.h"

#include <QDebug>

PowerConnectionTree::PowerConnectionTree(int levelCount)
{
    for (int i = 1; i <= levelCount; ++i)
        levels.append(std::make_shared<PowerConnectionLevel>(i));
}

void PowerConnectionTree::addNode(std::shared_ptr<LevelNode> node, int level)
{
    if (level < 1 || level > levels.size()) {
        qDebug() << "PowerConnectionTree::addNode: level" << level << "of" << levels.size();
        ZOK_THROW(0x80000000, 0x1000000, 0, QStringLiteral("Nieprawidlowe numer poziomu"));
    }
    levels[level - 1]->nodes.append(std::move(node));
}

void PowerConnectionTree::addRootNode(std::shared_ptr<LevelNode> root)
{
    QList<std::shared_ptr<LevelNode>> current{std::move(root)};
    for (int k = 1; !current.isEmpty(); ++k) {
        QList<std::shared_ptr<LevelNode>> next;
        for (const auto& node : current) {
            addNode(node, k);
            // A null child still takes an entry on its level but leads no further.
            if (node)
                next.append(node->getChildren());
        }
        current = next;
    }
}

// Compares addresses, so a null argument removes the first null entry; a node held nowhere changes
// nothing.
void PowerConnectionTree::removeNode(const std::shared_ptr<LevelNode>& node)
{
    for (const auto& level : levels) {
        for (int i = 0; i < level->nodes.size(); ++i)
            if (level->nodes.at(i).get() == node.get()) {
                level->nodes.removeAt(i);
                return;
            }
    }
}
