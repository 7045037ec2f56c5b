#pragma once

// Real switchboard project tabs in the display tests: the project's own 3D designer made current.

#include "mainframeprojectsupport.h"

#include <gtest/gtest.h>

namespace projecttest {

/// Shows the project in a real switchboard tab of the window with its 3D view visible and makes the
/// tab's own 3D designer current; call through ASSERT_NO_FATAL_FAILURE.
inline void showOwn3D(ProjectWindow& w, const std::shared_ptr<SwitchboardProject>& project, Designer*& designer)
{
    w.realSwitchboardTabs = true;
    project->setModelview3dVisible(true);
    designer = w.showReal3D(project);
    ASSERT_NE(designer, nullptr);
    ASSERT_EQ(designer->getDesignerType(), Designer::DESIGNER_3D);
}

} // namespace projecttest
