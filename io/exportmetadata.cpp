#include "io/exportmetadata.h"

ExportMetadata::ExportMetadata() = default;
ExportMetadata::ExportMetadata(const ExportMetadata& other) = default;
ExportMetadata& ExportMetadata::operator=(const ExportMetadata& other) = default;
ExportMetadata::~ExportMetadata() = default;
