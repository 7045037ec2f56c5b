#include "core/model/projects/project.h"

#include "core/model/compositiongroup.h"
#include "core/model/object3d.h"
#include "core/model/projects/composition.h"

Project::Project() = default;

Project::~Project()
{
    objects3D.clear();
}

QList<std::shared_ptr<Composition>> Project::getCompositions(bool withGrouped) const
{
    QList<std::shared_ptr<Composition>> result;
    for (const auto& object : objects3D) {
        if (!object)
            continue;
        if (object->getObject3DType() == Object3D::COMPOSITION_TYPE) {
            if (auto composition = std::dynamic_pointer_cast<Composition>(object))
                result.append(composition);
        } else if (withGrouped && object->getObject3DType() == Object3D::COMPOSITION_GROUP_TYPE) {
            if (auto group = std::dynamic_pointer_cast<CompositionGroup>(object))
                result.append(group->getAllCompositions());
        }
    }
    return result;
}

QList<std::shared_ptr<CompositionGroup>> Project::getCompositionGroups() const
{
    QList<std::shared_ptr<CompositionGroup>> result;
    for (const auto& object : objects3D) {
        if (object && object->getObject3DType() == Object3D::COMPOSITION_GROUP_TYPE) {
            if (auto group = std::dynamic_pointer_cast<CompositionGroup>(object))
                result.append(group);
        }
    }
    return result;
}
