#include "core/model/projects/complexproject.h"

#include "core/model/projects/composition.h"

ComplexProject::ComplexProject()
{
    projectType = COMPLEX_PROJECT;
}

ComplexProject::ComplexProject(ProjectPtr source) : Project(CopyTag())
{
    clone_function(source);
    if (const auto complex = std::dynamic_pointer_cast<ComplexProject>(source))
        ownBlock = complex->ownBlock;
    projectType = COMPLEX_PROJECT;
}

ComplexProject::~ComplexProject() = default;

void ComplexProject::serialize(QDataStream& stream)
{
    // Nothing to carry is refused before anything is written: writing the empty block throws.
    if (ownBlock.isEmpty())
        ownBlock.write(stream);
    Project::serialize(stream);
    ownBlock.write(stream);
}

void ComplexProject::deserialize(QDataStream& stream, int version)
{
    Project::deserialize(stream, version);
    ownBlock.read(stream, version);
}

void ComplexProject::initProject() {}

ProjectPtr ComplexProject::clone()
{
    auto copy = std::make_shared<ComplexProject>(shared_from_this());
    copy->initProject();
    return copy;
}

void ComplexProject::addComposition(std::shared_ptr<Composition> composition, bool updateView)
{
    Q_UNUSED(updateView);
    if (!composition)
        return;
    composition->setParentComposition(nullptr);
    objects3D.append(composition);
    composition->recalculateSummaryBasisVolume();
    setNewZOKId(composition);
}
