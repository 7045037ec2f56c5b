// libFuzzer target of the figure factory. The first input byte picks the reader: bit 0 a 3D (set) or
// 2D reader, bit 1 data from before blocks (version 100) or framed data (version 101); the rest is the
// stream. Build with clang and -DZOK2_FUZZ=ON, run for example:
//   figure_fuzz -max_total_time=300 -rss_limit_mb=1024 corpus/
#include "core/model/models/figures/figure.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/logger.h"
#include "system/system.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every refused input makes an exception, and every exception a dump in the private temporary
    // folder: point that folder where nothing can be written, so that a long run fills no disk.
    qputenv("XDG_RUNTIME_DIR", "/proc/zok2-fuzz-no-dumps");
    static QApplication app(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (auto logger = System::getInstance()->getLogger(0))
        logger->removeLogOutput(Logger::FILE | Logger::CONSOLE);
    Message::DefaultMessenger()->ChangePrinters().Clear();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool is3d = data[0] & 1;
    const int version = (data[0] & 2) ? 100 : 101;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    try {
        std::shared_ptr<Figure> figure = Figure::deserialize_child(stream, version, is3d);
        if (figure) {
            figure->getBoundingBox(gp_Trsf());
            figure->countCenterOfGravity();
        }
    } catch (const BaseException&) {
    }
    return 0;
}
