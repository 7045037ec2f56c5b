/*
 * Sorts a group into x, y or z by its distance from the base code, for a single point or the
 * newest point of a list. With base 11, code 21 is y.
 */
#include "io/dxf/private/dxfcoordgroup.h"

#include "io/dxf/dxfreader.h"

namespace DxfCoordGroup {

bool parse(int code, int baseCode, const DxfReader* reader, DxfCoord& coord)
{
    if (code == baseCode)
        coord.x = reader->getDouble();
    else if (code == baseCode + 10)
        coord.y = reader->getDouble();
    else if (code == baseCode + 20)
        coord.z = reader->getDouble();
    else
        return false;
    return true;
}

bool parseListed(int code, int baseCode, const DxfReader* reader, std::vector<DxfCoord>& points, int& current)
{
    if (code == baseCode) {
        points.emplace_back(reader->getDouble(), 0.0, 0.0);
        // An index survives the reallocation that emplace_back may cause; whoever empties the list
        // must set it back to -1.
        current = int(points.size()) - 1;
    } else if (code == baseCode + 10 || code == baseCode + 20) {
        if (current >= 0)
            parse(code, baseCode, reader, points[size_t(current)]);
    } else {
        return false;
    }
    return true;
}

} // namespace DxfCoordGroup
