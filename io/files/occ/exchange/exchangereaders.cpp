#include "io/files/occ/exchangereaders.h"

#include <IFSelect_ReturnStatus.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <IGESControl_Reader.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Mutex.hxx>
#include <TDF_Label.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <mutex>

#define ZOK_EXCHANGE_ENTRY extern "C" __attribute__((visibility("default")))

namespace {

/// Collects the failures the kernel's readers report through the default messenger, for the thread that
/// asked for them only: several files may be read at once, and other messages are none of its business.
class FailureCollector : public Message_Printer
{
public:
    static thread_local std::string* collecting;

protected:
    void send(const TCollection_AsciiString& text, const Message_Gravity gravity) const override
    {
        if (collecting && gravity >= Message_Fail && collecting->size() < 4096) {
            if (!collecting->empty())
                *collecting += "; ";
            *collecting += cleaned(text.ToCString());
        }
    }

private:
    /// "**** ERR StepFile : Undefined Parsing: Line 2: ...    ****" without its frame of stars.
    static std::string cleaned(std::string text)
    {
        const auto frame = [](char c) { return c == '*' || c == ' ' || c == '\n' || c == '\t'; };
        while (!text.empty() && frame(text.back()))
            text.pop_back();
        size_t start = 0;
        while (start < text.size() && frame(text[start]))
            ++start;
        text.erase(0, start);
        const std::string tag = "ERR ";
        if (text.compare(0, tag.size(), tag) == 0) {
            const size_t colon = text.find(" : ");
            if (colon != std::string::npos)
                text.erase(0, colon + 3);
        }
        return text;
    }
};

thread_local std::string* FailureCollector::collecting = nullptr;

/// Puts the collector among the default messenger's printers once, and collects into failure while it lives.
class CollectFailures
{
public:
    explicit CollectFailures(std::string& failure)
    {
        static std::once_flag added;
        std::call_once(added, [] { Message::DefaultMessenger()->AddPrinter(new FailureCollector); });
        FailureCollector::collecting = &failure;
    }
    ~CollectFailures() { FailureCollector::collecting = nullptr; }
    CollectFailures(const CollectFailures&) = delete;
    CollectFailures& operator=(const CollectFailures&) = delete;
};

bool read(XSControl_Reader& reader, const char* path, std::string& failure)
{
    CollectFailures collect(failure);
    const IFSelect_ReturnStatus status = reader.ReadFile(path);
    // Where the reader says nothing (a file that is not there), the caller's own message stands alone.
    return status == IFSelect_RetDone;
}

/// The names of the parts of a transferred document, with their shapes: assemblies first, then the parts
/// they are made of, so that a solid found in both goes by the name of its own part.
void namedParts(const Handle(TDocStd_Document) & document, exchange::ReadResult& result)
{
    const Handle(XCAFDoc_ShapeTool) tool = XCAFDoc_DocumentTool::ShapeTool(document->Main());
    TDF_LabelSequence labels;
    tool->GetShapes(labels);
    for (const bool assemblies : {true, false})
        for (const TDF_Label& label : labels) {
            if (XCAFDoc_ShapeTool::IsAssembly(label) != assemblies)
                continue;
            Handle(TDataStd_Name) name;
            if (!label.FindAttribute(TDataStd_Name::GetID(), name))
                continue;
            const TCollection_AsciiString text(name->Get());
            const TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(label);
            if (!shape.IsNull() && !text.IsEmpty())
                result.namedParts.emplace_back(shape, text.ToCString());
        }
}

Handle(TDocStd_Document) newDocument()
{
    // The names a document would make up for unnamed shapes ("SOLID") are no names of the file's.
    XCAFDoc_ShapeTool::SetAutoNaming(Standard_False);
    Handle(TDocStd_Document) document;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", document);
    return document;
}

} // namespace

ZOK_EXCHANGE_ENTRY bool zokExchangeCheckFile(const char* path, bool step, std::string& failure)
{
    static_assert(std::is_same<decltype(&zokExchangeCheckFile), exchange::CheckFile>::value, "the check's entry point");
    if (step) {
        STEPControl_Reader reader;
        if (!read(reader, path, failure))
            return false;
        if (reader.NbRootsForTransfer() == 0) {
            failure = "the file holds no shapes";
            return false;
        }
        return true;
    }
    IGESControl_Reader reader;
    return read(reader, path, failure);
}

ZOK_EXCHANGE_ENTRY bool zokExchangeReadStep(const char* path, const exchange::TransferStart& start,
                                            std::vector<TopoDS_Shape>& shapes, exchange::ReadResult& result)
{
    static_assert(std::is_same<decltype(&zokExchangeReadStep), exchange::ReadStep>::value,
                  "the STEP reader's entry point");
    STEPCAFControl_Reader caf;
    caf.SetNameMode(true);
    STEPControl_Reader& reader = caf.ChangeReader();
    if (!read(reader, path, result.failure))
        return false;
    if (reader.NbRootsForTransfer() == 0) {
        result.failure = "the file holds no shapes";
        return false;
    }
    Handle(TDocStd_Document) document = newDocument();
    {
        CollectFailures collect(result.failure);
        caf.Transfer(document, start(reader.NbRootsForTransfer()));
    }
    for (int i = 1; i <= reader.NbShapes(); ++i)
        shapes.push_back(reader.Shape(i));
    namedParts(document, result);
    XCAFApp_Application::GetApplication()->Close(document);
    return true;
}

ZOK_EXCHANGE_ENTRY bool zokExchangeReadIges(const char* path, std::vector<TopoDS_Shape>& shapes,
                                            exchange::ReadResult& result)
{
    static_assert(std::is_same<decltype(&zokExchangeReadIges), exchange::ReadIges>::value,
                  "the IGES reader's entry point");
    IGESCAFControl_Reader caf;
    caf.SetNameMode(true);
    if (!read(caf, path, result.failure))
        return false;
    Handle(TDocStd_Document) document = newDocument();
    {
        CollectFailures collect(result.failure);
        caf.Transfer(document);
    }
    for (int i = 1; i <= caf.NbShapes(); ++i)
        shapes.push_back(caf.Shape(i));
    namedParts(document, result);
    XCAFApp_Application::GetApplication()->Close(document);
    return true;
}
