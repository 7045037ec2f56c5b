/*
 * Holds the out-of-line destructor through which derived 2D figures are destroyed.
 */
#include "core/model/models/figures/figure2d.h"

Figure2d::~Figure2d() = default;
