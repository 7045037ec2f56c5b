#pragma once

#include "core/model/projects/parameters/streamlimits.h"

#include <QtGlobal>

/// Bounded reading of the library records: the document model's bounded readers, and the ceilings
/// of the library's own records. Every count read from a stream passes Serializable::checkedCount
/// before anything is allocated for it, and a failed stream throws the corrupt-data exception
/// (type 0x08000000, subcode 3) instead of leaving zeros behind.
namespace readguard {

/// Nesting of groups in a content table.
constexpr int MAX_GROUP_DEPTH = 64;
/// Smallest stored identity: a block head, or the unframed fields of an old record.
constexpr qint64 MIN_CUID_BYTES = 16;

using streamlimits::readByteArray;
using streamlimits::readCount;
using streamlimits::readStringList;
using streamlimits::requireOk;
using streamlimits::throwCorrupt;
using streamlimits::writeStringList;

} // namespace readguard
