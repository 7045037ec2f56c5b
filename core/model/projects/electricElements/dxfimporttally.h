#pragma once

#include "corpus_export.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>

/// What a DXF reading into a symbol took and left out, by entity kind. Entities inside block
/// definitions count only when they are taken; the block itself counts as its insert. Kinds the reader
/// does not read are counted by their names in the file.
class CORPUS_EXPORT DxfImportTally
{
    Q_DECLARE_TR_FUNCTIONS(DxfImportTally)

public:
    enum Kind {
        Line,
        Arc,
        Circle,
        Ellipse,
        Point,
        Polyline,
        Spline,
        Insert,
        Text,
        Dimension,
        Hatch,
        Solid,
        Trace,
        Face3d,
        Leader,
        Image,
        Ray,
        Xline,
        KindCount
    };

    void take(Kind kind) { ++taken[kind]; }
    void leaveOut(Kind kind) { ++left[kind]; }
    int takenCount(Kind kind) const { return taken[kind]; }
    int leftOutCount(Kind kind) const { return left[kind]; }
    /// An entity of a kind the reader does not read, by its name in the file.
    void leaveOutOther(const QString& name);
    /// How many entities of that name were left out; the names past the first maxOtherNames count under
    /// an empty name.
    int leftOutCount(const QString& name) const { return others.value(name); }
    bool anyTaken() const;

    /// For example "12 lines, 2 arcs taken; 6 texts, 3 polylines, 1 block insert not taken"; "nothing
    /// taken" when the reading took nothing.
    QString summary() const;
    /// "3 lines" and the like.
    static QString countText(Kind kind, int count);

private:
    /// A file of ever new names must not grow the account without bound.
    static constexpr int maxOtherNames = 32;

    int taken[KindCount] = {};
    int left[KindCount] = {};
    QMap<QString, int> others;
};
