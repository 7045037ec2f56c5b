#pragma once

// Holds the main window's project-tree refreshes back for the life of the object, so that a throwing
// call in between cannot leave the tree blocked for good.

#include "gui/frames/mainframe/mainframe.h"

class RefreshBlock
{
public:
    explicit RefreshBlock(MainFrame* window) : window(window) { window->setBlockRefresh(true); }
    ~RefreshBlock() { window->setBlockRefresh(false); }
    RefreshBlock(const RefreshBlock&) = delete;
    RefreshBlock& operator=(const RefreshBlock&) = delete;

private:
    MainFrame* window;
};
