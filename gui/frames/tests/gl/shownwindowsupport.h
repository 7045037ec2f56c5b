#pragma once

// The main window shown on the X display with real switchboard tabs (their 3D designer draws through
// OpenGL), for the tests that place projects and draw on sheets: the fixture shows it, answers its
// message boxes, opens projects in real tabs wired as the window wires its own, and waits for the
// commands at the end.

#include "core/x/tests/gl/glsupport.h"

#include "gui/frames/tests/mainframesheetsupport.h"

#include "core/model/tests/compositionshapes.h"
#include "gui/frames/projectgui.h"
#include "testsupport/settingsscope.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace placementtest {

class ShownWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compositiontest::silenceKernel();
        settings.set(QStringLiteral("General/Enable animations"), false);
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        w = std::make_unique<Window>();
        w->realSwitchboardTabs = true;
        (*w)->resize(1200, 800);
        (*w)->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->get(), gltest::exposeTimeoutMs));
        boxes = std::make_unique<zoktest::ModalAnswerer>(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
    }

    void TearDown() override
    {
        if (w)
            compositiontest::drained(w->get());
        boxes.reset();
        w.reset();
    }

    /// The project in a real tab wired as the window wires its tabs, its 3D designer current.
    ProjectGUI* openReal(const std::shared_ptr<SwitchboardProject>& project)
    {
        project->setModelview3dVisible(true);
        w->showReal3D(project);
        ProjectGUI* tab = w->tab(project);
        project->setGUI(tab);
        (*w)->initializePguiSignals(tab);
        for (Designer* designer : tab->getDesigners())
            (*w)->initializeDesignerSignals(designer);
        return tab;
    }

    viewtest::SettingsScope settings;
    std::unique_ptr<Window> w;
    std::unique_ptr<zoktest::ModalAnswerer> boxes;
    DialogAnswers dialogs;
};

} // namespace placementtest
