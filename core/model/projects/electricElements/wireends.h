#pragma once

#include "core/model/projects/electricElements/keptlistindex.h"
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
class CORPUS_EXPORT WireEnds : public std::enable_shared_from_this<WireEnds>,
                               public KeptListIndex<ElectricWire, WireEnds>
{
public:
    /// From the wire: its end nodes changed.
    void changed(const ElectricWire* wire);

    /// The held wires without node 0 or node 1, in no particular order; only while usable.
    const QSet<const ElectricWire*>& missing() const { return lacking; }

private:
    friend class KeptListIndex<ElectricWire, WireEnds>;
    void taken(ElectricWire* wire);
    void dropped(ElectricWire* wire);
    void cleared() { lacking.clear(); }

    QSet<const ElectricWire*> lacking;
};
