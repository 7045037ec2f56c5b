#pragma once

// Helpers of the tests that need an X display and OpenGL: the platform chosen before the application
// starts, the time a first window may take to show, and a sensitive box whose hit test fails.

#include <Select3D_SensitiveBox.hxx>
#include <Standard_Failure.hxx>

#include <cstdlib>

namespace gltest {

// Without an X display the toolkit could not start on xcb: fall back to offscreen (the tests then skip).
inline const bool platformChosen = [] {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

// The first showing of a GL window on a busy shared Xvfb (Mesa compiling its shaders) can outlast QTest's
// default five seconds; the wait ends as soon as the window is exposed.
constexpr int exposeTimeoutMs = 30000;

/// A sensitive box whose hit test raises a kernel failure.
class FailingBox : public Select3D_SensitiveBox
{
public:
    using Select3D_SensitiveBox::Select3D_SensitiveBox;
    Standard_Boolean Matches(SelectBasics_SelectingVolumeManager&, SelectBasics_PickResult&) override
    {
        throw Standard_Failure("broken sensitive");
    }
};

} // namespace gltest
