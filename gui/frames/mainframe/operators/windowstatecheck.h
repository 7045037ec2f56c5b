#pragma once

#include "workbench_export.h"

#include <QByteArray>
#include <QDataStream>
#include <QSet>
#include <QString>

/// Reads a main-window state (QMainWindow::saveState) as strictly as it is written, before the toolkit
/// gets it. The toolkit's own reader trusts some numbers of the record (a dock area index is used before
/// it is checked), so a damaged stored state can make it write outside its arrays; a state this check
/// refuses is never handed to restoreState.
class WORKBENCH_EXPORT WindowStateCheck
{
public:
    /// Bounds of a state: items per level, nesting of dock groups, tool-bar lines.
    static constexpr int MAX_ITEMS = 64;
    static constexpr int MAX_DEPTH = 8;

    WindowStateCheck(QSet<QString> dockNames, QSet<QString> toolBarNames);

    /// True when the state is a whole, well-formed record of the version that names only the given docks
    /// and tool bars.
    bool isSafe(const QByteArray& state, int version) const;

private:
    bool dockAreas(QDataStream& stream) const;
    bool dockGroup(QDataStream& stream, int depth) const;
    bool toolBars(QDataStream& stream) const;

    QSet<QString> dockNames;
    QSet<QString> toolBarNames;
};
