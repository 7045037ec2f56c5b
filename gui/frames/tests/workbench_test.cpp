/*
 * Checks that the workbench library reports its name as "workbench".
 */
#include "gui/frames/workbench.h"

#include <gtest/gtest.h>

TEST(Workbench, NamesItself)
{
    EXPECT_EQ(workbench::libraryName(), QStringLiteral("workbench"));
}
