#pragma once

#include "corpus_export.h"

#include "core/model/projects/sheetElements/projectionsheet.h"

/// A sheet component (type 2) showing compositions of the project as a hidden-line drawing seen from
/// one direction. Only the kind and its view type are here so far; the arrows and dimensions attached
/// to a projection recognise it by its type.
class CORPUS_EXPORT ModelviewProjection : public ProjectionSheet
{
public:
    enum ProjectionType : qint32 {
        PT_FRONT = 0,
        PT_BACK = 1,
        PT_LEFT = 2,
        PT_RIGHT = 3,
        PT_TOP = 4,
        PT_BOTTOM = 5,
        PT_ISOMETRIC = 6,
        PT_DIMETRIC = 7,
        PT_ISOMETRIC_MIRROR = 8,
        PT_DIMETRIC_MIRROR = 9,
        PT_USER = 10
    };

    /// A front view of nothing, fronts shown, no transparency.
    ModelviewProjection();
    ModelviewProjection(const ModelviewProjection& other);
    ~ModelviewProjection() override;

    SheetComponentPtr clone() override;

    ProjectionType getProjectionType() const { return projectionType; }
    /// Views 0 to 5 look along an axis.
    bool isOrthogonal() const { return projectionType < PT_ISOMETRIC; }
    bool isFrontsHidden() const { return frontsHidden; }
    bool isTransparencyEnabled() const { return transparencyEnabled; }

private:
    ProjectionType projectionType = PT_FRONT;
    bool frontsHidden = false;
    bool transparencyEnabled = false;
};
