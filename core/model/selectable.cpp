/*
 * Sets or clears one flag; repeated calls change nothing further.
 */
#include "core/model/selectable.h"

Selectable::~Selectable() = default;

void Selectable::select()
{
    selected = true;
}

void Selectable::unselect()
{
    selected = false;
}
