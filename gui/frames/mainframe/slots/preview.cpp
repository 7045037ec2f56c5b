#include "gui/frames/mainframe/mainframe.h"

#include "runner/splash/frameprogramstart.h"
#include "system/logger/emessage.h"

// The first part of the preview mode: the program entry calls it; the dialog with the designers
// comes with the preview itself.
int MainFrame::preview(QString path, int designerType, FrameProgramStart* splash)
{
    Q_UNUSED(path)
    Q_UNUSED(designerType)
    if (splash)
        splash->close();
    ZOK_LOG(EMessage::WARN, QStringLiteral("Project is no exist"));
    return -1;
}
