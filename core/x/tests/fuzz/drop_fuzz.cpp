// libFuzzer target of the drop decoding: the input is split into a format choice and the bytes of that
// format; a designer gets a drag enter and a drop of it and must report one signal or none.
#include "testsupport/fuzzsetup.h"

#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/dropdata.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidgetItem>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

class FuzzDesigner : public Designer
{
public:
    explicit FuzzDesigner(ProjectPtr project) : Designer(std::move(project), nullptr, false)
    {
        designerType = DESIGNER_TABLE;
    }
    void fitViewToScene() override {}
    gp_Pnt cursorToScenePosition(int x, int y) override { return gp_Pnt(x, y, 0); }
    void finishAction() override {}
    void enter(QDragEnterEvent* event) { dragEnterEvent(event); }
    void drop(QDropEvent* event) { dropEvent(event); }
};

const char* const formats[] = {"CUID", "CompositionFilePath", "uuid", "ASSISTANT_ID", "FileName", "text/uri-list"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return fuzzsetup::initialize(argc, argv, true);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static std::unique_ptr<FuzzDesigner> designer;
    static int reported = 0;
    if (!designer) {
        designer = std::make_unique<FuzzDesigner>(std::make_shared<SwitchboardProject>(false));
        QObject::connect(designer.get(), &Designer::signalDropCuid, [] { ++reported; });
        QObject::connect(designer.get(), &Designer::signalDropComposition, [] { ++reported; });
        QObject::connect(designer.get(), &Designer::signalDropItem, [] { ++reported; });
    }
    // The first byte chooses up to two formats; the rest is split between them.
    const uint8_t choice = data[0];
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const int cut = rest.size() / 2;
    QMimeData mime;
    mime.setData(QString::fromLatin1(formats[choice % 6]), (choice & 0x80) ? rest.left(cut) : rest);
    if (choice & 0x80)
        mime.setData(QString::fromLatin1(formats[(choice >> 3) % 6]), rest.mid(cut));

    (void)decodeDropData(&mime);
    reported = 0;
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    designer->enter(&enter);
    QDropEvent drop(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    designer->drop(&drop);
    if (reported > 1)
        std::abort();
    fuzzsetup::sweepDumps();
    return 0;
}
