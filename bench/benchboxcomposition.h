// A composition holding one box model, for benchmarks that need many cheap compositions.
#pragma once

#include "core/model/models/model.h"
#include "core/model/projects/composition.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <gp_Pnt.hxx>

#include <memory>

namespace benchsupport {

/// A 10 mm box at the corner given; its copy carries the name only (no shape), as a light clone.
class BoxComposition : public Composition
{
public:
    static std::shared_ptr<BoxComposition> make(const gp_Pnt& corner)
    {
        auto c = std::make_shared<BoxComposition>();
        auto model = std::make_shared<Model>();
        model->setTopoShape(BRepPrimAPI_MakeBox(corner, 10, 10, 10).Shape());
        c->models.append(model);
        model->setParentComposition(c);
        return c;
    }
    std::shared_ptr<Object3D> clone() override
    {
        auto copy = std::make_shared<BoxComposition>();
        copy->setCompositionName(getCompositionName());
        return copy;
    }
    void updateContext(bool) override {}
    void clearContext(bool) override {}
};

} // namespace benchsupport
