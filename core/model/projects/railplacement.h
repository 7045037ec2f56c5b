#pragma once

// Devices clipped onto a rail: every device takes the stretch of the rail that its body covers, and no
// two bodies on one rail may share a stretch (touching is fine). A device is on a rail when one of its
// active point bonds lies on an active segment bond of another composition that the point may join.

#include "corpus_export.h"

#include <gp_Vec.hxx>

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class Composition;
class CompositionBond;

class CORPUS_EXPORT RailPlacement
{
    Q_DECLARE_TR_FUNCTIONS(RailPlacement)

public:
    using CompositionPtr = std::shared_ptr<Composition>;
    using BondPtr = std::shared_ptr<CompositionBond>;
    /// A stretch along a rail, from its lower to its upper end.
    using Stretch = QPair<double, double>;

    enum Outcome {
        NotOnRail, ///< none of the moving compositions sits on a rail: nothing to do
        Placed,    ///< shift moves them to the nearest place where their bodies are free (zero when they are)
        Full,      ///< the rail has no such place: the snap is to be refused
    };

    struct Result
    {
        Outcome outcome = NotOnRail;
        gp_Vec shift{0, 0, 0};
        BondPtr rail;
        QString message; ///< for Full: what to tell the user
    };

    /// Where the moving compositions, moved together as they stand, find room on their rail among
    /// the other compositions of `all` (the moving ones are skipped there). With a rail given, only
    /// that rail is looked at; otherwise the first rail that a moving composition sits on.
    static Result findPlace(const QList<CompositionPtr>& moving, const QList<CompositionPtr>& all,
                            const BondPtr& rail = nullptr);

    /// Places the compositions one after another, each among the others and the ones placed before it,
    /// and moves each by its shift. A composition for which its rail is full stays where it is and its
    /// message is appended to refusals. Returns the shift applied to each, in list order.
    static QList<gp_Vec> settleEach(const QList<CompositionPtr>& compositions, const QList<CompositionPtr>& all,
                                    QStringList* refusals = nullptr);

    /// The shift s nearest to 0 within [minShift, maxShift] for which no body moved by s overlaps a
    /// taken stretch by more than a touch. False when there is none.
    static bool nearestFreeShift(const QList<Stretch>& bodies, const QList<Stretch>& taken, double minShift,
                                 double maxShift, double& shift);

    /// How far a point bond may lie from a rail and still count as clipped on it.
    static constexpr double onRailTolerance = 0.05;
    /// Overlaps up to this length count as touching.
    static constexpr double touchTolerance = 1e-3;
};
