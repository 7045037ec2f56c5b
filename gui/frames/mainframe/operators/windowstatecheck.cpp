/*
 * Reads a saved main window layout record from start to end in the order the toolkit wrote it and
 * tells whether it is well formed, without touching a window. After the header, isSafe() picks a
 * reader for each block by its marker byte. The readers share one stream and each must consume its
 * block exactly, since the next marker is taken from wherever it stopped. The first value out of
 * range, unknown name or failed read refuses the whole record.
 */
#include "gui/frames/mainframe/operators/windowstatecheck.h"

#include <QRect>
#include <QSize>

namespace {

// The markers of the toolkit's record (Qt 5: QMainWindowLayout, QDockAreaLayout, QToolBarAreaLayout).
constexpr int VERSION_MARKER = 0xff;
constexpr uchar DOCK_AREAS_MARKER = 0xfd;
constexpr uchar FLOATING_TABS_MARKER = 0xf9;
constexpr uchar TOOL_BARS_MARKER = 0xfc;
// Same value as TOOL_BARS_MARKER; the place decides: between blocks it opens the tool bars, inside
// a dock group a sequence.
constexpr uchar SEQUENCE_MARKER = 0xfc;
constexpr uchar TAB_MARKER = 0xfa;
constexpr uchar WIDGET_MARKER = 0xfb;
constexpr int DOCK_AREA_COUNT = 4;

// A stream keeps its first error, so one call after several reads covers them all.
bool ok(const QDataStream& stream)
{
    return stream.status() == QDataStream::Ok;
}

// Corners hold the toolkit's flag values 1, 2, 4 and 8, whereas area numbers run from 0 to 3: a 3
// is a valid area but no corner.
bool isDockArea(int value)
{
    return value == Qt::LeftDockWidgetArea || value == Qt::RightDockWidgetArea || value == Qt::TopDockWidgetArea ||
           value == Qt::BottomDockWidgetArea;
}

} // namespace

WindowStateCheck::WindowStateCheck(QSet<QString> dockNames, QSet<QString> toolBarNames)
    : dockNames(std::move(dockNames)), toolBarNames(std::move(toolBarNames))
{
}

// The version must be the one later given to restoreState(). Empty bytes fail at the header; a
// header with no blocks passes.
bool WindowStateCheck::isSafe(const QByteArray& state, int version) const
{
    QDataStream stream(state);
    int marker = 0;
    int stateVersion = 0;
    stream >> marker >> stateVersion;
    if (!ok(stream) || marker != VERSION_MARKER || stateVersion != version)
        return false;
    while (!stream.atEnd()) {
        uchar block = 0;
        stream >> block;
        bool good = false;
        if (block == DOCK_AREAS_MARKER) {
            good = dockAreas(stream);
        } else if (block == FLOATING_TABS_MARKER) {
            QRect geometry;
            stream >> geometry;
            good = ok(stream) && dockGroup(stream, 0);
        } else if (block == TOOL_BARS_MARKER) {
            good = toolBars(stream);
        }
        // An unknown marker ends here too, as a block's length is not stored and it cannot be
        // skipped.
        if (!good || !ok(stream))
            return false;
    }
    return ok(stream);
}

bool WindowStateCheck::dockAreas(QDataStream& stream) const
{
    int count = -1;
    stream >> count;
    if (!ok(stream) || count < 0 || count > DOCK_AREA_COUNT)
        return false;
    QSet<int> seen;
    for (int i = 0; i < count; ++i) {
        int area = -1;
        QSize size;
        stream >> area >> size;
        if (!ok(stream) || area < 0 || area >= DOCK_AREA_COUNT || seen.contains(area))
            return false;
        seen.insert(area);
        if (!dockGroup(stream, 0))
            return false;
    }
    QSize central;
    stream >> central;
    for (int i = 0; i < 4; ++i) {
        int corner = 0;
        stream >> corner;
        if (!ok(stream) || !isDockArea(corner))
            return false;
    }
    return ok(stream);
}

bool WindowStateCheck::dockGroup(QDataStream& stream, int depth) const
{
    // Checked before any read, so that deeply nested groups cannot exhaust the call stack.
    if (depth > MAX_DEPTH)
        return false;
    uchar marker = 0;
    stream >> marker;
    int current = -1;
    if (marker == TAB_MARKER)
        stream >> current;
    else if (marker != SEQUENCE_MARKER)
        return false;
    uchar orientation = 0;
    int count = -1;
    stream >> orientation >> count;
    // With three tabs a current of -1 to 2 passes and 3 fails; a tab group without items takes any
    // current from -1 up.
    if (!ok(stream) || (orientation != Qt::Horizontal && orientation != Qt::Vertical) || count < 0 ||
        count > MAX_ITEMS || current < -1 || (marker == TAB_MARKER && current >= count && count > 0))
        return false;
    for (int i = 0; i < count; ++i) {
        uchar item = 0;
        stream >> item;
        int numbers[4];
        if (item == WIDGET_MARKER) {
            QString name;
            uchar flags = 0;
            stream >> name >> flags;
            for (int& n : numbers)
                stream >> n;
            if (!ok(stream) || flags > 3 || (!name.isEmpty() && !dockNames.contains(name)))
                return false;
        } else if (item == SEQUENCE_MARKER) {
            // A nested group's four numbers stand before its own marker; they are read only to
            // reach it.
            for (int& n : numbers)
                stream >> n;
            if (!ok(stream) || !dockGroup(stream, depth + 1))
                return false;
        } else {
            return false;
        }
    }
    return ok(stream);
}

bool WindowStateCheck::toolBars(QDataStream& stream) const
{
    int lines = -1;
    stream >> lines;
    if (!ok(stream) || lines < 0 || lines > MAX_ITEMS)
        return false;
    // Unlike dock areas, an area may come up again here, once for each line of bars in it.
    for (int line = 0; line < lines; ++line) {
        int area = -1;
        int count = -1;
        stream >> area >> count;
        if (!ok(stream) || area < 0 || area >= DOCK_AREA_COUNT || count < 0 || count > MAX_ITEMS)
            return false;
        for (int i = 0; i < count; ++i) {
            QString name;
            uchar shown = 0;
            int position = 0;
            int preferredSize = 0;
            uint geometry0 = 0;
            uint geometry1 = 0;
            stream >> name >> shown >> position >> preferredSize >> geometry0 >> geometry1;
            if (!ok(stream) || shown > 3 || !toolBarNames.contains(name))
                return false;
        }
    }
    return ok(stream);
}
