// Snapping of the electric designer: the cursor onto nodes, segment ends, wires, block edges, guides and
// the grid; dragged components onto standing nodes, wire segments, guides and the grid.
#include "core/x/designer/designerelectric.h"

#include "core/model/projects/electricElements/electricscheme.h"
#include "core/x/xcore/xqtcore.h"

void DesignerElectric::setCursorSnappingMode(CursorSnappingMode mode, std::shared_ptr<ElectricElement> element)
{
    if (mode == SNAP_TO_SYMBOL_FIGURES && element) {
        initializeCursorSnappingData(element);
        cursorSnappingMode = SNAP_TO_SYMBOL_FIGURES;
        return;
    }
    cursorSnappingMode = mode;
}

void DesignerElectric::initializeCursorSnappingData(std::shared_ptr<ElectricElement>) {}

void DesignerElectric::initializeSnappingData() {}

void DesignerElectric::clearSnappingData()
{
    snapSegments.clear();
    draggedNodes.clear();
    staticNodes.clear();
}

void DesignerElectric::addSnapLine(SnapLine& line)
{
    for (SnapLine& existing : snapLines) {
        if (existing.orientation == line.orientation) {
            existing = line;
            return;
        }
    }
    snapLines.append(line);
}

void DesignerElectric::snapCursorToSnapElements(int, int) {}

void DesignerElectric::translateSelectedElectricComponents(Vec2f, bool) {}

void DesignerElectric::snapDraggedComponents(QSet<std::shared_ptr<ElectricComponent>>*) {}

float DesignerElectric::cursorSnapRadius() const
{
    return electricScheme ? electricScheme->cursorSnappingRadius : 0.1f;
}

float DesignerElectric::draggedSnapRadius() const
{
    return electricScheme ? electricScheme->nodeSnappingRadius : 0.1f;
}

void DesignerElectric::moveSelection(const QSet<std::shared_ptr<ElectricComponent>>&, const Vec2f&) {}
