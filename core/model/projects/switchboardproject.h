#pragma once

#include "corpus_export.h"

#include "core/model/projects/project.h"

struct CompositionHeaderData;
struct ProjectHeaderData;

/// A project of one switchboard (project type 0).
class CORPUS_EXPORT SwitchboardProject : public Project
{
public:
    /// A new project; modelViewVisible says whether its 3D model view is shown.
    explicit SwitchboardProject(bool modelViewVisible = true);
    /// A copy of the source (see Project::clone_function), with the source's 3D-view flag when it is a
    /// switchboard project.
    explicit SwitchboardProject(ProjectPtr source);
    ~SwitchboardProject() override;

    /// A copy made through the constructor from a source project, initialised.
    ProjectPtr clone() override;

    /// Whether the project works with a 3D view; not stored in the project file.
    bool isModelview3dVisible() const { return modelViewVisible; }
    void setModelview3dVisible(bool value) { modelViewVisible = value; }
    bool isModelViewVisible() const { return modelViewVisible; }
    void setModelViewVisible(bool value) { modelViewVisible = value; }

    /// Header record of the project file: a 64 x 64 thumbnail of every composition (those in groups
    /// too), the creation date, the name and the number of those compositions.
    void fillMetadataStructure(std::shared_ptr<ProjectHeaderData> header);
    /// Header record of a composition saved as a file: its 64 x 64 thumbnail.
    void fillCompositionMetadataStructure(std::shared_ptr<CompositionHeaderData> header,
                                          std::shared_ptr<Composition> composition);

private:
    bool modelViewVisible = true;
};
