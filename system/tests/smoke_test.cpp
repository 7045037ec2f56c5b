/*
 * Passes when System::getInstance() hands back an object, not null.
 */
#include "system/system.h"
#include <gtest/gtest.h>
TEST(Smoke, SystemExists) { EXPECT_NE(System::getInstance(), nullptr); }
