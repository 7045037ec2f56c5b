#include "gui/toolbox/toolboxbuttonmanager.h"

#include "gui/toolbox/tbwidget.h"
#include "system/logger/emessage.h"

#include <QWidget>

namespace {
const QString noFrame = QStringLiteral("TBWidget is NULL!!!");
}

ToolBoxButtonManager::ToolBoxButtonManager(QWidget* owner) : owner(owner) {}

ToolBoxButtonManager::~ToolBoxButtonManager() = default;

TBWidget* ToolBoxButtonManager::findTBWidget() const
{
    QWidget* ancestor = owner;
    for (int i = 0; i < 4 && ancestor; ++i)
        ancestor = ancestor->parentWidget();
    return qobject_cast<TBWidget*>(ancestor);
}

void ToolBoxButtonManager::callOk()
{
    if (!enabled)
        return;
    if (TBWidget* frame = findTBWidget())
        frame->slotOK(false);
    else
        ZOK_LOG(EMessage::WARN, noFrame);
}

void ToolBoxButtonManager::callCancel()
{
    if (!enabled)
        return;
    if (TBWidget* frame = findTBWidget())
        frame->slotCancel(false);
    else
        ZOK_LOG(EMessage::WARN, noFrame);
}

void ToolBoxButtonManager::removeSpacerItemFromTBWidget()
{
    if (TBWidget* frame = findTBWidget())
        frame->removeSpaceritem();
    else
        ZOK_LOG(EMessage::WARN, noFrame);
}
