#pragma once

#include "corpus_export.h"
#include "io/files/serializable.h"

#include <Bnd_Box.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

/// One opening cut into a composition: the solid to remove, in the own frame of the composition
/// that holds it, with how it was made. A value type: copies share the kernel shape.
class CORPUS_EXPORT CompositionHole : public Serializable
{
public:
    static constexpr int VERSION = 101;
    static constexpr int COMPATIBLE_VERSION = 101;

    enum HoleType : qint32 { Box = 0, Cylinder = 1, Undefined = 2, CuttingArea = 3 };
    enum HoleDir : qint32 { AlongX = 0, AlongY = 1, AlongZ = 2, Automatic = 3 };

    CompositionHole(const TopoDS_Shape& shape, HoleType type, float margin, HoleDir dir);
    CompositionHole(const CompositionHole& other);
    CompositionHole();
    CompositionHole& operator=(const CompositionHole& other);
    ~CompositionHole() override;

    void serialize(QDataStream& stream) override;
    /// Throws the corrupt-data exception for a damaged block.
    void deserialize(QDataStream& stream, int version) override;

    TopoDS_Shape getHoleShape() const { return holeShape; }
    void setHoleShape(const TopoDS_Shape& shape) { holeShape = shape; }
    HoleType getHoleType() const { return holeType; }
    void setHoleType(HoleType type) { holeType = type; }
    float getMargin() const { return margin; }
    void setMargin(float value) { margin = value; }
    HoleDir getHoleDir() const { return holeDir; }
    void setHoleDir(HoleDir dir) { holeDir = dir; }
    /// Box of the hole shape (triangulation used, no gap set).
    Bnd_Box getBoundingBox() const;

    /// The disc bounded by the circle through the three points.
    static TopoDS_Face createCircleArea(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c);
    /// The disc of that centre and radius normal to the vector; a null vector throws the kernel's
    /// null-direction failure.
    static TopoDS_Face createCircleArea(const gp_Pnt& centre, const gp_Vec& normal, float radius);
    /// The rectangle with corners centre ± first·u ± second·t, where t is (0, 1, 0), or (1, 0, 0)
    /// for a normal along Y, and u = normal × t.
    static TopoDS_Face createRectangleArea(const gp_Pnt& centre, float first, float second, const gp_Vec& normal);

private:
    TopoDS_Shape holeShape;
    HoleType holeType = Undefined;
    float margin = 0.0f;
    HoleDir holeDir = Automatic;
};
