// Placeholder bodies of the drag members until the drag support lands; that version replaces this file whole.
#include "gui/toolbox/sheet/sheetprojection.h"

void SheetProjection::buttonProjectionTabGroupReleasedData(QVariant) {}
void SheetProjection::slotDragModelviewProjection(ModelviewProjection::ProjectionType, QPointF) {}
void SheetProjection::slotDragElectricSchemeProjection(int, QPointF) {}
void SheetProjection::slotDragTableProjection(int, QPointF) {}
QList<QPointF> SheetProjection::caluclatePositions(QPointF position, int) { return {position}; }
