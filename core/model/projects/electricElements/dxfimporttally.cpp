/*
 * Keeps the counts of a DXF reading and turns them into one translated sentence. Known kinds are
 * counted in two arrays indexed by Kind, other entities in a map by name whose empty key gathers
 * the overflow. The summary lists known kinds in enum order, then the named others, then the
 * overflow.
 */
#include "core/model/projects/electricElements/dxfimporttally.h"

#include <QStringList>

bool DxfImportTally::anyTaken() const
{
    for (int count : taken)
        if (count > 0)
            return true;
    return false;
}

void DxfImportTally::leaveOutOther(const QString& name)
{
    // A name already stored keeps its own count even when the map is full. With 32 names stored, a
    // 33rd one goes to the empty key, so the map stays at 33 entries at most.
    if (others.contains(name) || others.size() < maxOtherNames)
        ++others[name];
    else
        ++others[QString()];
}

QString DxfImportTally::countText(Kind kind, int count)
{
    // Singular and plural are separate whole literals, so that each can be translated by itself.
    const bool one = count == 1;
    switch (kind) {
    case Line:
        return one ? tr("%1 line").arg(count) : tr("%1 lines").arg(count);
    case Arc:
        return one ? tr("%1 arc").arg(count) : tr("%1 arcs").arg(count);
    case Circle:
        return one ? tr("%1 circle").arg(count) : tr("%1 circles").arg(count);
    case Ellipse:
        return one ? tr("%1 ellipse").arg(count) : tr("%1 ellipses").arg(count);
    case Point:
        return one ? tr("%1 point").arg(count) : tr("%1 points").arg(count);
    case Polyline:
        return one ? tr("%1 polyline").arg(count) : tr("%1 polylines").arg(count);
    case Spline:
        return one ? tr("%1 spline").arg(count) : tr("%1 splines").arg(count);
    case Insert:
        return one ? tr("%1 block insert").arg(count) : tr("%1 block inserts").arg(count);
    case Text:
        return one ? tr("%1 text").arg(count) : tr("%1 texts").arg(count);
    case Dimension:
        return one ? tr("%1 dimension").arg(count) : tr("%1 dimensions").arg(count);
    case Hatch:
        return one ? tr("%1 hatch").arg(count) : tr("%1 hatches").arg(count);
    case Solid:
        return one ? tr("%1 solid").arg(count) : tr("%1 solids").arg(count);
    case Trace:
        return one ? tr("%1 trace").arg(count) : tr("%1 traces").arg(count);
    case Face3d:
        return one ? tr("%1 3D face").arg(count) : tr("%1 3D faces").arg(count);
    case Leader:
        return one ? tr("%1 leader").arg(count) : tr("%1 leaders").arg(count);
    case Image:
        return one ? tr("%1 image").arg(count) : tr("%1 images").arg(count);
    case Ray:
        return one ? tr("%1 ray").arg(count) : tr("%1 rays").arg(count);
    case Xline:
        return one ? tr("%1 construction line").arg(count) : tr("%1 construction lines").arg(count);
    case KindCount:
        break;
    }
    return QString();
}

QString DxfImportTally::summary() const
{
    QStringList took, dropped;
    for (int k = 0; k < KindCount; ++k) {
        if (taken[k] > 0)
            took << countText(Kind(k), taken[k]);
        if (left[k] > 0)
            dropped << countText(Kind(k), left[k]);
    }
    for (auto it = others.cbegin(); it != others.cend(); ++it) {
        // The empty key sorts first in the map but has no name to show, so it is skipped here and
        // reported last.
        if (it.key().isEmpty())
            continue;
        // The name goes in after the number, so a percent sequence inside it is not taken for a
        // marker.
        dropped << (it.value() == 1 ? tr("%1 %2 entity") : tr("%1 %2 entities")).arg(it.value()).arg(it.key());
    }
    if (const int rest = others.value(QString()))
        dropped << (rest == 1 ? tr("%1 entity of another kind") : tr("%1 entities of other kinds")).arg(rest);
    const QString first = took.isEmpty() ? tr("nothing taken") : tr("%1 taken").arg(took.join(QStringLiteral(", ")));
    if (dropped.isEmpty())
        return first;
    // The two-argument form fills both markers in one pass, which leaves percent sequences in the
    // lists alone.
    return tr("%1; %2 not taken").arg(first, dropped.join(QStringLiteral(", ")));
}
