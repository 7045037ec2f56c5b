#pragma once

#include "workbench_export.h"

#include <QObject>

class CompositionLoadingManager;
class LibraryManager;
class MainFrame;

/// Loads the compositions chosen in the composition assistant. A child of the main window.
class WORKBENCH_EXPORT AssistantCompositionLoad : public QObject
{
    Q_OBJECT

public:
    AssistantCompositionLoad(MainFrame* mainFrame, LibraryManager* libraryManager,
                             CompositionLoadingManager* loadingManager);
    ~AssistantCompositionLoad() override;

    LibraryManager* getLibraryManager() const { return libraryManager; }
    CompositionLoadingManager* getLoadingManager() const { return loadingManager; }

private:
    MainFrame* mainFrame = nullptr;
    LibraryManager* libraryManager = nullptr;
    CompositionLoadingManager* loadingManager = nullptr;
};
