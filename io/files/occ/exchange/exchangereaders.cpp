#include "io/files/occ/exchangereaders.h"

#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Reader.hxx>
#include <STEPControl_Reader.hxx>

#define ZOK_EXCHANGE_ENTRY extern "C" __attribute__((visibility("default")))

ZOK_EXCHANGE_ENTRY bool zokExchangeReadStep(const char* path, const exchange::TransferStart& start,
                                            std::vector<TopoDS_Shape>& shapes)
{
    static_assert(std::is_same<decltype(&zokExchangeReadStep), exchange::ReadStep>::value,
                  "the STEP reader's entry point");
    STEPControl_Reader reader;
    if (reader.ReadFile(path) != IFSelect_RetDone || reader.NbRootsForTransfer() == 0)
        return false;
    reader.TransferRoots(start(reader.NbRootsForTransfer()));
    for (int i = 1; i <= reader.NbShapes(); ++i)
        shapes.push_back(reader.Shape(i));
    return true;
}

ZOK_EXCHANGE_ENTRY bool zokExchangeReadIges(const char* path, std::vector<TopoDS_Shape>& shapes)
{
    static_assert(std::is_same<decltype(&zokExchangeReadIges), exchange::ReadIges>::value,
                  "the IGES reader's entry point");
    IGESControl_Reader reader;
    if (reader.ReadFile(path) != IFSelect_RetDone)
        return false;
    reader.TransferRoots();
    for (int i = 1; i <= reader.NbShapes(); ++i)
        shapes.push_back(reader.Shape(i));
    return true;
}
