/*
 * Keeps one visibility flag that show and hide set.
 */
#include "core/model/hideable.h"

Hideable::~Hideable() = default;

bool Hideable::isVisible() const
{
    return visible;
}

void Hideable::show()
{
    visible = true;
}

void Hideable::hide()
{
    visible = false;
}
