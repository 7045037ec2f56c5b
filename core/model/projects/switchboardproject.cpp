/*
 * Sets up, copies and tears down a project of the switchboard type and fills the header records
 * saved with it. A copy takes two steps: the constructor takes over the source's content, then
 * clone initialises the finished object.
 */
#include "core/model/projects/switchboardproject.h"

#include "core/model/projects/composition.h"
#include "io/files/zokfile.h"

SwitchboardProject::SwitchboardProject(bool modelViewVisible) : modelViewVisible(modelViewVisible)
{
    projectType = SWITCHBOARD_PROJECT;
}

SwitchboardProject::SwitchboardProject(ProjectPtr source) : Project(CopyTag())
{
    clone_function(source);
    projectType = SWITCHBOARD_PROJECT;
    // A source of another project type leaves the flag at its default, true.
    if (const auto switchboard = std::dynamic_pointer_cast<SwitchboardProject>(source))
        modelViewVisible = switchboard->modelViewVisible;
}

SwitchboardProject::~SwitchboardProject()
{
    clearContext();
}

ProjectPtr SwitchboardProject::clone()
{
    // shared_from_this needs this project to be owned by a shared_ptr already.
    auto copy = std::make_shared<SwitchboardProject>(shared_from_this());
    copy->initProject();
    return copy;
}

void SwitchboardProject::fillMetadataStructure(std::shared_ptr<ProjectHeaderData> header)
{
    if (!header)
        return;
    // Fetched once, so that thumbnail and count describe the same compositions.
    const auto compositions = getCompositions(true);
    header->thumbnail = generateImage(64, 64, compositions);
    header->creationDate = creationTime;
    header->name = projectName;
    header->count = qint32(compositions.size());
}

void SwitchboardProject::fillCompositionMetadataStructure(std::shared_ptr<CompositionHeaderData> header,
                                                          std::shared_ptr<Composition> composition)
{
    if (!header)
        return;
    header->thumbnail = generateImage(64, 64, {composition});
}
