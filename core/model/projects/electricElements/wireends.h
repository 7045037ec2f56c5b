#pragma once

#include "corpus_export.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <memory>

class ElectricWire;

/// Which wires of one wire list miss an end node, kept in step as the wires' end nodes change (a wire
/// tells the ends that hold it) and as its owner inserts and removes wires; read again from the list
/// when its length no longer matches or after invalidate. So that the wires to give end nodes are found
/// without a walk over the whole list. A wire held by two of them is followed by the last one that took
/// it; the other starts again from its list.
class CORPUS_EXPORT WireEnds : public std::enable_shared_from_this<WireEnds>
{
public:
    /// Reads the list again when its length differs from the wires held, or after invalidate.
    void sync(const QList<std::shared_ptr<ElectricWire>>& list);
    /// To be told after the wire was inserted into a list that had the given size before.
    void inserted(ElectricWire* wire, int sizeBefore);
    /// To be told after the first entry holding the wire left a list that had the given size before.
    void removed(ElectricWire* wire, int sizeBefore);
    void invalidate() { valid = false; }
    /// From the wire: its end nodes changed.
    void changed(const ElectricWire* wire);

    /// False when some wire stands twice in the list.
    bool usable() const { return valid && twice == 0; }
    /// The held wires without node 0 or node 1, in no particular order; only while usable.
    const QSet<const ElectricWire*>& missing() const { return lacking; }

private:
    void take(ElectricWire* wire);

    bool valid = false;
    int total = 0;
    int twice = 0;
    QHash<const ElectricWire*, int> counts;
    QSet<const ElectricWire*> lacking;
};
