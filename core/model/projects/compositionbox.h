#pragma once

#include "core/model/projects/composition.h"

/// A composition whose single model is a parametric solid made here: a box, or a cylinder (a tube
/// when it has an inner radius) lying along X. Its three dimensions are always mutable and a change
/// rebuilds the solid at once. It holds no further models and no sub-compositions.
class CORPUS_EXPORT CompositionBox : public Composition
{
public:
    enum BoxType : qint32 { Box = 0, Cylinder = 1 };

    /// Type 2, X 200; a cylinder has Y (outer radius) 200 and Z (inner radius) 0, a box Y and Z 200.
    /// No model is made until buildBox.
    CompositionBox(BoxType boxType, const QString& name);
    ~CompositionBox() override;

    /// Refused: logged, nothing is added.
    void addModel(std::shared_ptr<Model> model) override;
    using Composition::addComposition;
    /// Refused: logged, nothing is added.
    virtual void addComposition(CompositionPtr child, bool setContext);

    BoxType getBoxType() const { return boxType; }
    /// Nothing is rebuilt.
    void setBoxType(BoxType value) { boxType = value; }
    void getBoxSize(float& x, float& y, float& z) const;
    /// Negative values become 0; nothing is rebuilt.
    void setBoxSize(float x, float y, float z);

    /// Makes the model when there is none.
    void buildBox();
    /// Rebuilds the model's shape; nothing while the composition has holes.
    void updateBox();

    bool isXmutable() override { return true; }
    bool isYmutable() override { return true; }
    bool isZmutable() override { return true; }
    void updateMutableDimensions() override { updateBox(); }
    /// False (nothing changed) below 1e-5, or while holes are cut into the box; otherwise the solid
    /// is rebuilt at once.
    bool setXdimension(float value, bool placeArrows) override;
    bool setYdimension(float value, bool placeArrows) override;
    /// A cylinder accepts any inner radius (0 is a solid cylinder).
    bool setZdimension(float value, bool placeArrows) override;

    std::shared_ptr<Object3D> clone() override;
    CompositionPtr cloneToLibrary() override;
    /// A box built from an ordinary composition: its first model only, no sub-compositions, and the
    /// source's identity when keepIdentity is set or it comes from a library.
    static std::shared_ptr<CompositionBox> makeFromComposition(const CompositionPtr& source, bool keepIdentity);
    /// The composition stream, then the box block.
    void serializeComposition(QDataStream& stream, bool withLibraryContent) override;

    void initArrowsPositions() override;
    void showArrows() override;
    void hideArrows() override;

protected:
    /// The solid of the current size.
    TopoDS_Shape makeShape() const;

private:
    /// The base class's adding.
    void add_model(std::shared_ptr<Model> model);
    bool setDimension(float& dimension, float value, bool placeArrows);

    BoxType boxType = Box;
};
