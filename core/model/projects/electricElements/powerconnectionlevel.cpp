/*
 * Starts a level with its number and an empty node list.
 */
#include "core/model/projects/electricElements/powerconnectionlevel.h"

#include "core/model/projects/levelnode.h"

PowerConnectionLevel::PowerConnectionLevel(int number) : level(number) {}

PowerConnectionLevel::~PowerConnectionLevel() = default;
