#pragma once

// A composition of real kernel solids for the tests of placement, resizing and bonds: models and
// sub-compositions are attached directly, the display operations of the composition are trivial.

#include "core/model/models/figures/figure.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/parameters/pbool.h"

#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <gp_Ax2.hxx>

#include <memory>

namespace compositiontest {

inline void silenceKernel()
{
    const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
    if (!messenger.IsNull())
        messenger->ChangePrinters().Clear();
}

class ShapedComposition : public Composition
{
public:
    static std::shared_ptr<ShapedComposition> make() { return std::make_shared<ShapedComposition>(); }

    /// A composition holding one box model from corner with the extents.
    static std::shared_ptr<ShapedComposition> withBox(const gp_Pnt& corner, double dx, double dy, double dz)
    {
        auto composition = make();
        composition->attachModel(BRepPrimAPI_MakeBox(corner, dx, dy, dz).Shape());
        return composition;
    }

    std::shared_ptr<Model> attachModel(const TopoDS_Shape& shape)
    {
        auto model = std::make_shared<Model>();
        model->setTopoShape(shape);
        models.append(model);
        model->setParentComposition(shared_from_this());
        return model;
    }

    void attachChild(const CompositionPtr& child)
    {
        compositions.append(child);
        child->setParentComposition(shared_from_this());
    }

    /// Mutability of the three axes as the yes/no parameters say.
    void setMutable(bool x, bool y, bool z)
    {
        const QString keys[3] = {QStringLiteral("mutableWidth"), QStringLiteral("mutableHeight"),
                                 QStringLiteral("mutableDepth")};
        const bool values[3] = {x, y, z};
        for (int i = 0; i < 3; ++i)
            addOrUpdateParameter(
                std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerModel3d, false, keys[i], values[i]));
    }

    /// Current dimensions set as they are, bypassing the checks.
    void forceDimensions(float x, float y, float z)
    {
        xDimension = x;
        yDimension = y;
        zDimension = z;
    }

    opencascade::handle<AIS_InteractiveObject> getTemporaryShapeBox() const { return temporaryShapeBox; }
    bool boundingBoxOutdated() const { return recalculateBoundingBoxLater; }
    void clearBoundingBoxOutdated() { recalculateBoundingBoxLater = false; }

    void initArrows() { initArrowsPositions(); }
    using Composition::updateCompositionBondAfterDimensionChange;

    std::shared_ptr<Object3D> clone() override { return nullptr; }
    void updateContext(bool) override {}
    void clearContext(bool) override {}
};

using ShapedPtr = std::shared_ptr<ShapedComposition>;

/// A bond on the figure, adopted by the composition.
inline std::shared_ptr<CompositionBond> adoptBond(const CompositionPtr& owner, const std::shared_ptr<Figure>& figure,
                                                  const BondDepth& depth = BondDepth(1, BondDepth::Equal))
{
    auto bond = std::make_shared<CompositionBond>(figure);
    bond->setDepth(depth);
    owner->addCompositionBond(bond);
    return bond;
}

inline double extent(const Bnd_Box& box, int axis, bool max)
{
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    const double values[6] = {x0, y0, z0, x1, y1, z1};
    return values[axis + (max ? 3 : 0)];
}

/// A composition holding one kernel box; libraryKey >= 0 makes it come from that library.
inline CompositionPtr boxComposition(const QString& name, double size, int libraryKey = -1)
{
    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(name);
    if (libraryKey >= 0) {
        CUID cuid = composition->getCUID();
        cuid.setLibraryKey(libraryKey);
        composition->setCUID(cuid);
    }
    auto model = std::make_shared<Model>();
    model->setTopoShape(BRepPrimAPI_MakeBox(size, size, size).Shape());
    composition->addModel(model);
    return composition;
}

} // namespace compositiontest
