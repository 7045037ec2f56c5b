#pragma once

#include "corpus_export.h"

#include "core/model/geometry/shapeprojector.h"

/// Finds the visible faces by painting every face in a colour that encodes its number (24 bits) on a
/// 1400-pixel square frame buffer and reading the picture back once. A pass over more faces than the
/// code can tell apart (16,777,215) fails, so that the caller falls back to the software path.
class CORPUS_EXPORT BitmapShapeProjector : public ShapeProjector
{
    Q_OBJECT

public:
    static constexpr int SIDE = 1400;
    static constexpr int MAX_FACES = 0xFFFFFF;

    BitmapShapeProjector();
    ~BitmapShapeProjector() override;

    using ShapeProjector::perform;
    bool perform(const gp_Trsf& view, bool separateSeeThrough) override;

    /// Sets the colour of the code and draws the face's triangles as placed in the current pass; true
    /// when the face has a triangulation.
    bool drawFace(const TopoDS_Face& face, unsigned int colourCode);

private:
    const PassGeometry* currentGeometry = nullptr;
};
