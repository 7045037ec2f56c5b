#pragma once

#include "corpus_export.h"

#include "core/model/projects/carriedblock.h"
#include "core/model/projects/project.h"

/// A project that combines other projects (project type 1). Its own block follows the common
/// project block; it is carried as read and written back unchanged.
class CORPUS_EXPORT ComplexProject : public Project
{
public:
    ComplexProject();
    /// A copy of the source (see Project::clone_function), own block included.
    explicit ComplexProject(ProjectPtr source);
    ~ComplexProject() override;

    /// The common block, then the own block; a project without an own block is refused.
    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;
    void initProject() override;
    ProjectPtr clone() override;
    /// Adds a top-level composition without a context or display: a complex project has no 3D view.
    using Project::addComposition;
    void addComposition(std::shared_ptr<Composition> composition, bool updateView) override;

private:
    CarriedBlock ownBlock{QStringLiteral("ComplexProject")};
};
