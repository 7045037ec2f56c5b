#pragma once

#include <cstdint>

/// Resource ceilings for DXF files from outside. Every size or count that a file states is bounded
/// by one of these before it is used; memory therefore grows at most with the size of the file.
namespace DxfLimits {

/// Longest ASCII line (group code or value) and longest binary string, in bytes. Real DXF values
/// stay far below this (text chunks are at most 255 characters); a longer line is a corrupt file.
constexpr int maxLineBytes = 1 << 20;

/// Bytes read from the file at a time.
constexpr int readChunkBytes = 256 * 1024;

/// Fewest bytes of the file one item of a stated count occupies (an ASCII "10\n0\n" group is five
/// bytes, a binary one at least nine): a stated count never reserves room for more items than that.
constexpr int minBytesPerItem = 5;

/// Largest number of items a stated count may reserve in one list, whatever the file's size.
constexpr int maxReservedItems = 1 << 20;

} // namespace DxfLimits
