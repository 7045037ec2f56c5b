#include "gui/frames/compositionAssistant/assistantwidget.h"

AssistantWidget::AssistantWidget(LibraryManager* libraryManager, BaseLibraryFrame* libraryFrame, QWidget* parent)
    : QWidget(parent), libraryManager(libraryManager), libraryFrame(libraryFrame)
{
    setObjectName(QStringLiteral("AssistantWidget"));
}

AssistantWidget::~AssistantWidget() = default;
