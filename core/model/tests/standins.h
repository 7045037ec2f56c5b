#pragma once

// Stand-ins for tests of the document model. Production code never includes
// this file.

#include "core/model/projects/composition.h"

#include <AIS_InteractiveObject.hxx>
#include <Bnd_Box.hxx>
#include <gp_Pnt.hxx>

#include <memory>

/// A composition whose abstract operations are trivial: its box and
/// sub-compositions are filled directly, it moves only its placement, and it
/// counts updateTransformations calls.
class TestComposition : public Composition
{
public:
    static std::shared_ptr<TestComposition> make(const QString& name = QStringLiteral("test"))
    {
        auto composition = std::make_shared<TestComposition>();
        composition->compositionName = name;
        return composition;
    }

    /// A composition whose own box runs from min to max.
    static std::shared_ptr<TestComposition> withBox(const gp_Pnt& min, const gp_Pnt& max,
                                                    const QString& name = QStringLiteral("test"))
    {
        auto composition = make(name);
        composition->setBox(min, max);
        return composition;
    }

    void setBox(const gp_Pnt& min, const gp_Pnt& max)
    {
        boundingBox.SetVoid();
        boundingBox.Add(min);
        boundingBox.Add(max);
    }

    /// Appends the child and makes this its parent.
    void addChild(const CompositionPtr& child)
    {
        compositions.append(child);
        child->setParentComposition(shared_from_this());
    }

    void setTransparencyOn(bool value) { transparencyOn = value; }
    void setName(const QString& value) { compositionName = value; }
    bool getTransformationsBlocked() const { return transformationsBlocked; }
    bool isBoundingBoxOutdated() const { return recalculateBoundingBoxLater; }
    void clearBoundingBoxOutdated() { recalculateBoundingBoxLater = false; }
    opencascade::handle<AIS_InteractiveObject> getSelectionBox() const { return selectionBox; }
    QMutex* getContextMutex() const { return contextMutex; }

    void translate(const gp_Vec& vector, bool) override
    {
        if (!transformationsBlocked)
            placement.translate(vector);
    }

    std::shared_ptr<Object3D> clone() override
    {
        auto copy = make(compositionName);
        copy->boundingBox = boundingBox;
        copy->transparencyOn = transparencyOn;
        copy->placement = placement;
        return copy;
    }

    void updateContext(bool) override { ++updateContextCalls; }
    void clearContext(bool) override { ++clearContextCalls; }
    void recalculateBoundingBox(gp_Trsf) override {}

    Bnd_Box getBoundingBox(bool, bool transformed) override
    {
        if (transformed && !boundingBox.IsVoid())
            return boundingBox.Transformed(placement.getTransformation());
        return boundingBox;
    }

    void updateTransformations(bool) override
    {
        ++updateTransformationsCalls;
        if (!selectionBox.IsNull())
            selectionBox->SetLocalTransformation(placement.getTransformation());
    }

    int updateTransformationsCalls = 0;
    int updateContextCalls = 0;
    int clearContextCalls = 0;
};
