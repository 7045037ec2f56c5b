#pragma once

#include "corpus_export.h"

#include "core/model/projects/electricElements/powerconnectionlevel.h"

#include <QList>

#include <memory>

class LevelNode;

/// The entries of a tree of power connections arranged in numbered levels: roots on level 1, their
/// children on level 2 and so on. The number of levels is fixed at construction. Copies share the level
/// objects, so a node added through a copy is seen by the original.
class CORPUS_EXPORT PowerConnectionTree
{
public:
    /// levelCount empty levels numbered 1 to levelCount; none for a count of 0 or less.
    explicit PowerConnectionTree(int levelCount = 5);

    /// Appends the node to the level with that number; a number outside 1 to the number of levels throws
    /// BaseException "Nieprawidlowe numer poziomu" and leaves the tree unchanged.
    void addNode(std::shared_ptr<LevelNode> node, int level);
    /// Adds the root on level 1 and its descendants breadth-first on the levels below. A tree deeper than
    /// the levels throws at the first node without a level; the nodes added before stay.
    void addRootNode(std::shared_ptr<LevelNode> root);
    /// Removes the first entry holding this very node from the first level that has one.
    void removeNode(const std::shared_ptr<LevelNode>& node);
    /// A copy of the level list, sharing the level objects.
    QList<std::shared_ptr<PowerConnectionLevel>> getLevels() const { return levels; }

private:
    QList<std::shared_ptr<PowerConnectionLevel>> levels;
};
