#include "gui/frames/compositionAssistant/assistantcompositionload.h"

#include "gui/frames/mainframe/mainframe.h"

AssistantCompositionLoad::AssistantCompositionLoad(MainFrame* mainFrame, LibraryManager* libraryManager,
                                                   CompositionLoadingManager* loadingManager)
    : QObject(mainFrame), mainFrame(mainFrame), libraryManager(libraryManager), loadingManager(loadingManager)
{
}

AssistantCompositionLoad::~AssistantCompositionLoad() = default;
