#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"

TechnicalDescriptionSheet::TechnicalDescriptionSheet() : SheetComponent(TECHNICAL_DESCRIPTION_TYPE) {}

TechnicalDescriptionSheet::~TechnicalDescriptionSheet() = default;
