#pragma once

#include <Message_ProgressRange.hxx>
#include <TopoDS_Shape.hxx>

#include <functional>
#include <vector>

/// The kernel's STEP and IGES readers live in a library of their own (files/occ/exchange), which OCCFile
/// loads the first time it reads such a file: their toolkits are the largest the program uses, and a
/// session that reads no STEP or IGES file need not load and bind them. These are the readers' entry
/// points, resolved by the names below.
namespace exchange {

/// Called once a STEP file has been read, before its roots are transferred, with the number of roots;
/// gives the progress range of the transfer.
using TransferStart = std::function<Message_ProgressRange(int roots)>;

/// Reads the STEP file at path (UTF-8) and transfers its roots into shapes; false, with nothing
/// transferred, when the file cannot be read or holds no roots.
using ReadStep = bool (*)(const char* path, const TransferStart& start, std::vector<TopoDS_Shape>& shapes);
/// Reads the IGES file at path (UTF-8) and transfers its roots into shapes; false when the file cannot
/// be read.
using ReadIges = bool (*)(const char* path, std::vector<TopoDS_Shape>& shapes);

constexpr const char* READ_STEP = "zokExchangeReadStep";
constexpr const char* READ_IGES = "zokExchangeReadIges";

} // namespace exchange
