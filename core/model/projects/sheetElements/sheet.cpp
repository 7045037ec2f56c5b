#include "core/model/projects/sheetElements/sheet.h"

#include "core/model/projects/sheetElements/sheetcomponent.h"

Sheet::Sheet() = default;

Sheet::~Sheet() = default;
