#pragma once

#include "core/model/projects/electricElements/keptlistindex.h"
#include "core/model/projects/electricElements/segmentplaces.h"
#include "corpus_export.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QVector>

#include <memory>
#include <vector>

class ElectricWire;

/// Which wires of one wire list miss an end node, kept in step as the wires' end nodes change (a wire
/// tells the ends that hold it) and as its owner inserts and removes wires; read again from the list
/// when its length no longer matches or after invalidate. So that the wires to give end nodes are found
/// without a walk over the whole list. A wire held by two of them is followed by the last one that took
/// it; the other starts again from its list.
///
/// It also records the held wires whose segment lists may have changed (a wire tells the ends that hold
/// it whenever its segments stamp moves), those that came and those that left, so that the segment table
/// of the list's owner is brought up to date without a walk over the whole list. The record holds
/// everything since the last take only while the index heard every change: readings() counts the times
/// it read its list again, and a record taken after another reading is not complete.
///
/// Once asked where segments lie (wiresThrough), it keeps the places of its wires' segments as well:
/// a wire that came or whose segments stamp moved is placed again at the next question, one that left
/// is taken out at once. A wire's points change only with its stamp (the wire's own operations stamp
/// after moving them in place), so the places answer for the wires as they stand.
class CORPUS_EXPORT WireEnds : public std::enable_shared_from_this<WireEnds>,
                               public KeptListIndex<ElectricWire, WireEnds>
{
public:
    /// From the wire: its end nodes changed.
    void changed(const ElectricWire* wire);

    /// The held wires without node 0 or node 1, in no particular order; only while usable.
    const QSet<const ElectricWire*>& missing() const { return lacking; }

    /// From the wire: its segment list may have changed.
    void reshaped(const ElectricWire* wire);
    /// What changed since the last take: the held wires that came or whose segments stamp moved, and the
    /// wires that left (by address only: they may be gone). A wire that left and came back is in both.
    struct Reshapes
    {
        QSet<const ElectricWire*> changed;
        QSet<const ElectricWire*> left;
    };
    /// The record since the last take; the record starts again empty.
    Reshapes takeReshapes();
    /// How often the index read its list again (each reading starts the record again).
    quint64 readings() const { return readingsMade; }

    /// The wires of the list with a segment whose box (wireSegmentBox) holds one of the points, each
    /// once, in no particular order; false, with none, when some wire stands twice in the list. The
    /// first question places every wire; later ones only the wires that came or changed since.
    bool wiresThrough(const QList<std::shared_ptr<ElectricWire>>& list, const QVector<QPointF>& points,
                      std::vector<const ElectricWire*>& wires);

private:
    friend class KeptListIndex<ElectricWire, WireEnds>;
    void taken(ElectricWire* wire);
    void dropped(ElectricWire* wire);
    void cleared();

    QSet<const ElectricWire*> lacking;
    Reshapes record;
    quint64 readingsMade = 0;
    /// Whether the segment places are kept (from the first question on), and the held wires to place
    /// again before the next answer.
    bool placing = false;
    SegmentPlaces places;
    QSet<const ElectricWire*> unplaced;
};
