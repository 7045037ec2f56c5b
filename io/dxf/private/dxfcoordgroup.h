#pragma once

#include "io/dxf/dxfcoord.h"

#include <vector>

class DxfReader;

/// The groups of a coordinate: DXF gives x under a base code, y under base + 10 and z under
/// base + 20 (10/20/30, 11/21/31, 210/220/230, ...). The records' parseCode hand each group here
/// first and go on with their own codes only when it was not one of the coordinate's.
namespace DxfCoordGroup {

/// Takes the value of the group being read into x, y or z of the coordinate when the code is one
/// of the three under baseCode; false, reading nothing, for any other code.
bool parse(int code, int baseCode, const DxfReader* reader, DxfCoord& coord);

/// The same for a list of points given one after another: the x group starts a new point (y and z
/// 0) and becomes the current one, the y and z groups fill the current point and are dropped
/// while there is none.
bool parseListed(int code, int baseCode, const DxfReader* reader, std::vector<DxfCoord>& points, int& current);

} // namespace DxfCoordGroup
