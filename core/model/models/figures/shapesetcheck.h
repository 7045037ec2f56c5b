#pragma once

#include "corpus_export.h"

#include <cstddef>
#include <string>

/// A walk over a binary shape set (`BinTools_ShapeSet` with triangles, every format the kernel
/// reads) that follows the kernel's reader token by token before the kernel is let near the data.
///
/// The kernel's reader trusts what it reads: a count makes it allocate that many elements before the
/// first is read, an index takes an element of a table without a range check, an orientation or a
/// continuity indexes the kernel's own small tables, and a word it reads goes into a fixed buffer.
/// The walk reads every header the way the kernel does (a word, a count read as a number with any
/// character after it, one character dropped), checks each count against the bytes left, each index
/// against the table it names (locations, curves, surfaces, polygons, triangulations, shapes, mesh
/// nodes), each orientation, continuity and type code against its range, and how sub-shapes may be
/// put together, so that a set it lets through is one the kernel reads without harm.
class CORPUS_EXPORT ShapeSetCheck
{
public:
    /// Empty when the set may be read; otherwise what is wrong with it.
    static std::string fault(const char* data, std::size_t size);
};
