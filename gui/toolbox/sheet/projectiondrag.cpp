/*
 * Turns a press on a projection button into a drag: the page picks the mime format, the value
 * becomes its bytes, and run hands the finished QDrag to the current runner. A page without a
 * format stops the chain early, and the null drag that results still passes through execDrag as an
 * ignored action.
 */
#include "gui/toolbox/sheet/projectiondrag.h"

#include <QDataStream>
#include <QDrag>
#include <QIODevice>
#include <QIcon>
#include <QMimeData>

namespace projectiondrag {

namespace {

/// Stream version of the payload; the sheet view reads it with the same version.
constexpr int payloadStreamVersion = 12;

// One runner serves the whole process; it starts out empty, which run takes as the default.
Runner& currentRunner()
{
    static Runner runner;
    return runner;
}

} // namespace

QString formatForPage(int pageKey)
{
    switch (pageKey) {
    case ModelPage:
        return QStringLiteral("ModelviewProjection");
    case ElectricPage:
        return QStringLiteral("ElectricSchemeProjection");
    case TablePage:
        return QStringLiteral("TableProjection");
    default:
        return QString();
    }
}

// The value 1 becomes the four bytes 00 00 00 01.
QByteArray encodeValue(qint32 value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(payloadStreamVersion);
    stream << value;
    return bytes;
}

bool decodeValue(const QByteArray& bytes, qint32& value)
{
    // The stream alone would accept longer input and ignore the rest, so the length is checked
    // first.
    if (bytes.size() != int(sizeof(qint32)))
        return false;
    QDataStream stream(bytes);
    stream.setVersion(payloadStreamVersion);
    qint32 read = 0;
    stream >> read;
    if (stream.status() != QDataStream::Ok)
        return false;
    value = read;
    return true;
}

QPixmap iconPicture(const QIcon& icon)
{
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    if (sizes.isEmpty())
        return QPixmap();
    return icon.pixmap(sizes.last(), QIcon::Normal, QIcon::Off);
}

QMimeData* buildMimeData(int pageKey, qint32 value)
{
    const QString format = formatForPage(pageKey);
    if (format.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(format, encodeValue(value));
    return data;
}

QDrag* buildDrag(QObject* owner, int pageKey, qint32 value, const QIcon& icon)
{
    // Built before the drag, so that a page without a format leaves no QDrag behind in the owner.
    QMimeData* data = buildMimeData(pageKey, value);
    if (!data)
        return nullptr;
    auto* drag = new QDrag(owner);
    drag->setMimeData(data);
    const QPixmap picture = iconPicture(icon);
    if (!picture.isNull())
        drag->setPixmap(picture);
    return drag;
}

Qt::DropAction execDrag(QDrag* drag)
{
    return drag ? drag->exec(Qt::MoveAction) : Qt::IgnoreAction;
}

Runner setRunner(Runner runner)
{
    // Copied before the assignment, so a caller can pass it back later to restore it.
    Runner previous = currentRunner();
    currentRunner() = std::move(runner);
    return previous;
}

Qt::DropAction run(QDrag* drag)
{
    const Runner& runner = currentRunner();
    return runner ? runner(drag) : execDrag(drag);
}

} // namespace projectiondrag
