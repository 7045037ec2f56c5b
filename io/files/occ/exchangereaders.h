#pragma once

#include <Message_ProgressRange.hxx>
#include <TopoDS_Shape.hxx>

#include <functional>
#include <string>
#include <utility>
#include <vector>

/// The kernel's STEP and IGES readers live in a library of their own (files/occ/exchange), which OCCFile
/// loads the first time it reads such a file: their toolkits are the largest the program uses, and a
/// session that reads no STEP or IGES file need not load and bind them. These are the readers' entry
/// points, resolved by the names below.
namespace exchange {

/// Called once a STEP file has been read, before its roots are transferred, with the number of roots;
/// gives the progress range of the transfer.
using TransferStart = std::function<Message_ProgressRange(int roots)>;

/// What a reading gave besides the shapes: the parts the file names, each with its shape (the shapes of
/// assemblies come before those of their parts), and why a file could not be read, in the reader's own
/// words where it said any.
struct ReadResult
{
    std::vector<std::pair<TopoDS_Shape, std::string>> namedParts;
    std::string failure;
};

/// Reads the STEP file at path (UTF-8) and transfers its roots into shapes; false, with nothing
/// transferred, when the file cannot be read or holds no roots.
using ReadStep = bool (*)(const char* path, const TransferStart& start, std::vector<TopoDS_Shape>& shapes,
                          ReadResult& result);
/// Reads the IGES file at path (UTF-8) and transfers its roots into shapes; false when the file cannot
/// be read.
using ReadIges = bool (*)(const char* path, std::vector<TopoDS_Shape>& shapes, ReadResult& result);
/// Reads the STEP (step true) or IGES file at path without transferring anything: false, with the
/// reason in failure, when the reading would fail.
using CheckFile = bool (*)(const char* path, bool step, std::string& failure);

constexpr const char* READ_STEP = "zokExchangeReadStep";
constexpr const char* READ_IGES = "zokExchangeReadIges";
constexpr const char* CHECK_FILE = "zokExchangeCheckFile";

} // namespace exchange
