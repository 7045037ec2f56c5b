#include "system/lazyresourceicons.h"

#include "system/besidelibrary.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPluginLoader>
#include <QVector>

#include <atomic>
#include <utility>

namespace {

// Icons may be made and drawn on other threads than the one that installs the engine.
std::atomic<bool> deferring{false};
std::atomic<int> reads{0};

// Qt's own engine of icons made from image files; its name also heads the icon's stream.
const QString PIXMAP_ENGINE = QStringLiteral("QPixmapIconEngine");

/// Holds the files added to an icon, as Qt's pixmap engine receives them, until something asks the icon
/// for a picture or a size; then makes Qt's engine from them, in the same order, and answers through it.
class DeferredIconEngine final : public QIconEngine
{
public:
    DeferredIconEngine() = default;

    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (!isRead) {
            files.append({fileName, size, mode, state});
            return;
        }
        // QIcon::addFile adds a high-resolution variant of the file right after it; the icon read adds
        // it itself, so the second call is not passed on again.
        if (const QString expected = std::exchange(followUp, QString()); !expected.isEmpty() && fileName == expected)
            return;
        read.addFile(fileName, size, mode, state);
        const QString variant = qt_findAtNxFile(fileName, qApp->devicePixelRatio());
        if (variant != fileName)
            followUp = variant;
    }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        ensureRead();
        read.addPixmap(pixmap, mode, state);
    }

    // As Qt's engine paints while high-resolution pixmaps are off.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        ensureRead();
        painter->drawPixmap(rect, read.pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        ensureRead();
        return read.pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        ensureRead();
        return read.actualSize(size, mode, state);
    }

    QString key() const override { return PIXMAP_ENGINE; }

    // A copy shares the pictures read, as a copy of Qt's engine does.
    QIconEngine* clone() const override
    {
        auto* self = const_cast<DeferredIconEngine*>(this);
        self->ensureRead();
        auto* copy = new DeferredIconEngine;
        copy->isRead = true;
        copy->read = read;
        return copy;
    }

    // The bytes Qt's engine writes after its name, which QIcon's stream operator wrote already.
    bool write(QDataStream& out) const override
    {
        const_cast<DeferredIconEngine*>(this)->ensureRead();
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            matchSettings(stream, out);
            stream << read;
        }
        QDataStream stream(bytes);
        matchSettings(stream, out);
        QString name;
        stream >> name;
        const qint64 at = stream.device()->pos();
        out.writeRawData(bytes.constData() + at, static_cast<int>(bytes.size() - at));
        return out.status() == QDataStream::Ok;
    }

    void virtual_hook(int id, void* data) override
    {
        if (id == QIconEngine::AvailableSizesHook) {
            ensureRead();
            auto& argument = *reinterpret_cast<QIconEngine::AvailableSizesArgument*>(data);
            argument.sizes = read.availableSizes(argument.mode, argument.state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    struct File
    {
        QString name;
        QSize size;
        QIcon::Mode mode;
        QIcon::State state;
    };

    static void matchSettings(QDataStream& stream, const QDataStream& like)
    {
        stream.setVersion(like.version());
        stream.setByteOrder(like.byteOrder());
        stream.setFloatingPointPrecision(like.floatingPointPrecision());
    }

    // Qt's engine, read from a stream of the files without pictures, adds each file as addFile does.
    void ensureRead()
    {
        if (isRead)
            return;
        isRead = true;
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream << PIXMAP_ENGINE << static_cast<int>(files.size());
            for (const File& file : qAsConst(files))
                stream << QPixmap() << file.name << file.size << static_cast<uint>(file.mode)
                       << static_cast<uint>(file.state);
        }
        QDataStream stream(bytes);
        stream >> read;
        files.clear();
        ++reads;
    }

    QVector<File> files;
    bool isRead = false;
    QIcon read;
    QString followUp;
};

} // namespace

void LazyResourceIcons::install(bool defer)
{
    // The engine's plugin lies beside this library, in "plugins/iconengines": a plugin found on the library
    // path has its description read once, where a static plugin's is parsed again at every look-up of any
    // plugin (twice for each icon made). Without the plugin, icons are read at once.
    static const bool loaded = [] {
        const QString beside = folderBeside(reinterpret_cast<const void*>(&LazyResourceIcons::install));
        if (beside.isEmpty())
            return false;
        const QString plugins = beside + QStringLiteral("plugins");
        if (!QFileInfo(plugins + QStringLiteral("/iconengines")).isDir())
            return false;
        QCoreApplication::addLibraryPath(plugins);
        // Loaded now, while the program starts, and kept for the process: loaded with the first icon, it
        // would wait for whatever other thread then holds the dynamic loader's lock (the graphics driver's
        // load takes tens of milliseconds). The icons' plugin look-up then finds it loaded.
        static QPluginLoader plugin(plugins + QStringLiteral("/iconengines/" ZOK2_DEFERRED_ICONS_PLUGIN));
        return plugin.instance() != nullptr;
    }();
    Q_UNUSED(loaded)
    deferring = defer;
}

QIconEngine* LazyResourceIcons::engineFor(const QString& fileName)
{
    // Files outside the resources may change or go before they would be read: those, and every icon while
    // high-resolution pixmaps are on, get Qt's own engine (an answer of none).
    if (!deferring || !fileName.startsWith(QLatin1Char(':')) ||
        QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps))
        return nullptr;
    return new DeferredIconEngine;
}

int LazyResourceIcons::readCount()
{
    return reads;
}
