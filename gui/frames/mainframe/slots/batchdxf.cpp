#include "gui/frames/mainframe/mainframe.h"

#include "system/logger/emessage.h"

// The first part of the batch export: the program entry calls it; the export of the sheets comes with
// the batch export itself.
void MainFrame::exportToDxf(QStringList paths)
{
    if (paths.isEmpty())
        return;
    ZOK_LOG(EMessage::INFO, QStringLiteral("Export to dxf files: %1").arg(paths.join(QStringLiteral(", "))));
}
