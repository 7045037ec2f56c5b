/*
 * Tags the record as XLINE; its data and parsing are inherited.
 */
#include "io/dxf/entities/dxfxline.h"

DxfXline::DxfXline()
{
    entityType = XLINE;
}
