#include "core/model/projects/sheetElements/modelviewprojection.h"

ModelviewProjection::ModelviewProjection()
{
    setType(SCT_MODELVIEW_PROJECTION_TYPE);
}

ModelviewProjection::ModelviewProjection(const ModelviewProjection& other)
    : ProjectionSheet(other), projectionType(other.projectionType), frontsHidden(other.frontsHidden),
      transparencyEnabled(other.transparencyEnabled)
{
}

ModelviewProjection::~ModelviewProjection() = default;

SheetComponentPtr ModelviewProjection::clone()
{
    return std::make_shared<ModelviewProjection>(*this);
}
