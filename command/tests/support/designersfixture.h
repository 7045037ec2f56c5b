#pragma once

// A test fixture of a command bench whose project has the real designers (see ProjectDesigners), all
// registered as active with the manager; the test is skipped when no OpenGL view can be made. Including it
// chooses the platform as every GL test does (offscreen without an X display).

#include "support/commandtestsupport.h"
#include "support/designercontainer.h"

#include "core/model/tests/compositionshapes.h"
#include "core/x/tests/gl/glsupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace cmdtest {

class DesignersOnBench : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compositiontest::silenceKernel();
        settings.set(QStringLiteral("General/Enable animations"), false);
        designers = std::make_unique<ProjectDesigners>(bench.project);
        if (!designers->ready())
            GTEST_SKIP() << designers->reason.toStdString();
        designer = designers->designer3D.get();
        container = &designers->container;
        for (Designer* d : container->designers)
            bench.manager.addActiveDesigner(d);
    }

    void TearDown() override
    {
        waitDrained(bench.manager);
        if (container)
            for (Designer* d : container->designers)
                bench.manager.removeActiveDesigner(d);
        designers.reset();
    }

    viewtest::SettingsScope settings;
    Bench bench;
    std::unique_ptr<ProjectDesigners> designers;
    Designer3D* designer = nullptr;
    TestDesignerContainer* container = nullptr;
};

} // namespace cmdtest
