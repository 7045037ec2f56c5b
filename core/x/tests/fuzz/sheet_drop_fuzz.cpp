// libFuzzer target of the sheet view's projection drops: the first byte chooses which of the three
// formats the data carry, the rest is split between them; a sheet designer gets a drag enter and a drop
// and must report one drop or none.
#include "testsupport/fuzzsetup.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designersheet.h"
#include "core/x/xcore/xqtsheetcore.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The position in this table is the bit of the first input byte that turns the format on: bit 0
// for the first name, bit 2 for the last. Reordering the names changes what a stored input means.
const char* const formats[] = {"ModelviewProjection", "ElectricSchemeProjection", "TableProjection"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return fuzzsetup::initialize(argc, argv, true);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The sheet is made from a bare pointer to the project, so the project has a static of its
    // own, declared before the designer and therefore destroyed after it.
    static std::shared_ptr<SwitchboardProject> project;
    static std::unique_ptr<DesignerSheet> designer;
    static int reported = 0;
    // Built once and kept between inputs. Connecting again for a later input would count each
    // signal twice and trip the abort below.
    if (!designer) {
        project = std::make_shared<SwitchboardProject>(false);
        designer =
            std::make_unique<DesignerSheet>(project, std::make_shared<Sheet>(project.get(), 0), nullptr, nullptr);
        QObject::connect(designer.get(), &Designer::signalDropModelviewProjection, [] { ++reported; });
        QObject::connect(designer.get(), &Designer::signalDropElectricSchemeProjection, [] { ++reported; });
        QObject::connect(designer.get(), &Designer::signalDropTableProjection, [] { ++reported; });
    }
    const uint8_t choice = data[0];
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QMimeData mime;
    int parts = 0;
    for (int bit = 0; bit < 3; ++bit)
        if (choice & (1 << bit))
            ++parts;
    // With choice 0x05 and 9 bytes, parts is 2 and share is 4: bytes 0 to 3 go to the first
    // format, 4 to 7 to the third, and the last byte to neither. With no format bit set the
    // division is skipped.
    const int share = parts ? rest.size() / parts : 0;
    int offset = 0;
    for (int bit = 0; bit < 3; ++bit)
        if (choice & (1 << bit)) {
            mime.setData(QString::fromLatin1(formats[bit]), rest.mid(offset, share));
            offset += share;
        }
    // Hex digits make valid text of whatever bytes came in.
    if (choice & 0x80)
        mime.setText(QString::fromLatin1(rest.toHex()));

    qint32 value = 0;
    (void)XQTSheetCore::decodeProjectionDrop(&mime, value);
    reported = 0;
    QWidget* viewport = designer->getSheetCore()->viewport();
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    // Up to three formats may be present at once, yet one drop may give one signal at most. None
    // is fine, since the data may be malformed.
    if (reported > 1)
        std::abort();
    fuzzsetup::sweepDumps();
    return 0;
}
