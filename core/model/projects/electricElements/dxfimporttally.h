#pragma once

#include "corpus_export.h"

#include <QCoreApplication>
#include <QString>

/// What a DXF reading into a symbol took and left out, by entity kind. Entities inside block
/// definitions count only when they are taken; the block itself counts as its insert.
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
    bool anyTaken() const;

    /// For example "12 lines, 2 arcs taken; 6 texts, 3 polylines, 1 block insert not taken"; "nothing
    /// taken" when the reading took nothing.
    QString summary() const;
    /// "3 lines" and the like.
    static QString countText(Kind kind, int count);

private:
    int taken[KindCount] = {};
    int left[KindCount] = {};
};
