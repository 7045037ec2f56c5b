/*
 * Checks the exact name that the library reports about itself.
 */
#include "tools/auxkit.h"

#include <gtest/gtest.h>

TEST(Auxkit, NamesItself)
{
    EXPECT_EQ(auxkit::libraryName(), QStringLiteral("auxkit"));
}
