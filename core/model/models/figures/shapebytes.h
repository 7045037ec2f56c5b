#pragma once

#include "corpus_export.h"

#include <TopoDS_Shape.hxx>

#include <cstddef>
#include <string>

/// Reading of the kernel's stored shape forms from bytes taken out of our own streams, bounded
/// against damaged data.
///
/// The kernel's readers trust every count they find: a damaged count makes them allocate gigabytes
/// before reading a single element, and the text reader goes on reading (each read giving nothing)
/// once the data is exhausted. Both readers here therefore run over a buffer that ends the read with
/// an exception at the first attempt to read past the data. A binary set is walked whole first
/// (`ShapeSetCheck`: every count, index and code); of the text form the mesh sections' counts (the
/// kernel's largest allocations) are checked against the bytes that follow them.
namespace ShapeBytes {

/// What a read gave: `readable` is false when the data is damaged (`failure` says why); otherwise
/// `count` is the number of shapes in a set and `shape` the asked one (null when out of range).
struct Contents
{
    bool readable = false;
    int count = 0;
    TopoDS_Shape shape;
    std::string failure;
};

/// Reads a binary shape set (`BinTools_ShapeSet` with triangles) and takes shape `index` of it
/// (1-based; a negative index takes the last shape).
CORPUS_EXPORT Contents readBinarySet(const char* data, std::size_t size, int index);

/// Reads one shape in the kernel's text form (`BRepTools::Write`).
CORPUS_EXPORT Contents readText(const char* data, std::size_t size);

/// The scan of the text form alone: false when a mesh section announces more than the data holds.
CORPUS_EXPORT bool textMeshCountsFit(const char* data, std::size_t size);

} // namespace ShapeBytes
