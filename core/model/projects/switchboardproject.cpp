#include "core/model/projects/switchboardproject.h"

SwitchboardProject::SwitchboardProject(bool modelViewVisible) : modelViewVisible(modelViewVisible)
{
    projectType = SWITCHBOARD_PROJECT;
}

SwitchboardProject::SwitchboardProject(ProjectPtr source) : Project(CopyTag())
{
    clone_function(source);
    projectType = SWITCHBOARD_PROJECT;
    if (const auto switchboard = std::dynamic_pointer_cast<SwitchboardProject>(source))
        modelViewVisible = switchboard->modelViewVisible;
}

SwitchboardProject::~SwitchboardProject()
{
    clearContext();
}

ProjectPtr SwitchboardProject::clone()
{
    auto copy = std::make_shared<SwitchboardProject>(shared_from_this());
    copy->initProject();
    return copy;
}
