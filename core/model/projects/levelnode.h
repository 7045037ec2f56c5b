#pragma once

#include "corpus_export.h"

#include <QList>

#include <memory>

class Composition;

/// One cell of a tree of power supplies: the compositions it stands for (one, or several that are to
/// form one electric group), its parent (empty for a root) and its children in order. Always held by a
/// shared pointer; the parent link is weak so that a tree frees itself.
class CORPUS_EXPORT LevelNode : public std::enable_shared_from_this<LevelNode>
{
public:
    LevelNode();
    explicit LevelNode(const std::shared_ptr<LevelNode>& parent);
    LevelNode(const LevelNode&) = delete;
    LevelNode& operator=(const LevelNode&) = delete;
    ~LevelNode();

    /// The parent while it lives; null for a root.
    std::shared_ptr<LevelNode> getParent() const { return parent.lock(); }
    void setParent(const std::shared_ptr<LevelNode>& value) { parent = value; }

    const QList<std::shared_ptr<LevelNode>>& getChildren() const { return children; }
    /// Appends the child and, when this node is held by a shared pointer, makes itself the child's parent.
    void addChild(const std::shared_ptr<LevelNode>& child);
    void setChildren(const QList<std::shared_ptr<LevelNode>>& value) { children = value; }

    /// The compositions in order; entries may have expired.
    const QList<std::weak_ptr<Composition>>& getCompositions() const { return compositions; }
    void addComposition(const std::shared_ptr<Composition>& composition) { compositions.append(composition); }
    void setCompositions(const QList<std::weak_ptr<Composition>>& value) { compositions = value; }

private:
    std::weak_ptr<LevelNode> parent;
    QList<std::weak_ptr<Composition>> compositions;
    QList<std::shared_ptr<LevelNode>> children;
};
