#pragma once

#include "workbench_export.h"

#include <QWidget>

class BaseLibraryFrame;
class LibraryManager;

/// The composition assistant: the tree of library items that fit the current compositions, placed in
/// the model panel of the tool dock.
class WORKBENCH_EXPORT AssistantWidget : public QWidget
{
    Q_OBJECT

public:
    AssistantWidget(LibraryManager* libraryManager, BaseLibraryFrame* libraryFrame, QWidget* parent = nullptr);
    ~AssistantWidget() override;

    LibraryManager* getLibraryManager() const { return libraryManager; }
    BaseLibraryFrame* getLibraryFrame() const { return libraryFrame; }

private:
    LibraryManager* libraryManager = nullptr;
    BaseLibraryFrame* libraryFrame = nullptr;
};
