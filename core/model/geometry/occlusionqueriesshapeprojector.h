#pragma once

#include "corpus_export.h"

#include "core/model/geometry/shapeprojector.h"

/// Finds the visible faces with occlusion queries: a depth pass over every face, then one
/// samples-passed query per face; a face is visible when more than 32 samples passed. Needs an
/// OpenGL 3 context and 32-bit query counters; draws on a 4096-pixel square frame buffer.
class CORPUS_EXPORT OcclusionQueriesShapeProjector : public ShapeProjector
{
    Q_OBJECT

public:
    static constexpr int SIDE = 4096;
    /// A face is visible with more samples than this.
    static constexpr unsigned int SAMPLES_THRESHOLD = 32;

    OcclusionQueriesShapeProjector();
    ~OcclusionQueriesShapeProjector() override;

    using ShapeProjector::perform;
    bool perform(const gp_Trsf& view, bool separateSeeThrough) override;

    /// Draws the triangles of the face as it was placed in the current pass.
    void drawFace(const TopoDS_Face& face);

private:
    const PassGeometry* currentGeometry = nullptr;
};
