#pragma once

#include "corpus_export.h"

#include "io/files/serializable.h"

#include <QList>

#include <memory>

class Composition;
class CompositionGroup;
class Object3D;

/// The document of the system: everything one project file holds and the designers of one project
/// tab edit. Always held by a shared pointer.
class CORPUS_EXPORT Project : public Serializable, public std::enable_shared_from_this<Project>
{
public:
    Project();
    ~Project() override;

    /// The compositions among the top-level objects, in list order; with grouped set, each
    /// composition group contributes at its place every composition it holds.
    QList<std::shared_ptr<Composition>> getCompositions(bool withGrouped) const;
    /// The top-level composition groups, in list order.
    QList<std::shared_ptr<CompositionGroup>> getCompositionGroups() const;

protected:
    /// The top-level 3D objects (compositions and composition groups) in display and storage order.
    QList<std::shared_ptr<Object3D>> objects3D;
};
