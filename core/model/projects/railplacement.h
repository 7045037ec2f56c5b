#pragma once

// Devices clipped onto a rail: every device takes the stretch of the rail that its body covers, and no
// two bodies on one rail may share a stretch (touching is fine). A device is on a rail when one of its
// active point bonds lies on an active segment bond of another composition that the point may join.
// Bodies are measured in the rail's own frame (along it, across it in the board's plane, and out of the
// board), so a turned rail is measured as it stands; a device that may clip on the rail takes a stretch
// of it whenever its body covers the rail's band there, whichever rail it is clipped on.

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
    /// Compositions each held to a rail: the rail counts as theirs while their clip lies on its line,
    /// also beyond its ends (it then brings them back onto it).
    using Holding = QList<QPair<CompositionPtr, BondPtr>>;

    enum Outcome {
        NotOnRail, ///< none of the moving compositions sits on a rail: nothing to do
        Placed,    ///< shift moves them to the nearest place where their bodies are free (zero when they are)
        Full,      ///< the rail has no such place: the snap is to be refused
    };

    struct Result
    {
        Outcome outcome = NotOnRail;
        /// The one shift that frees every rail the moving compositions sit on; zero when each is
        /// settled on its own rail (see `each`).
        gp_Vec shift{0, 0, 0};
        /// When no shift of the whole selection frees every rail: true, and `shifts` holds the shift of
        /// each moving composition (list order) that settles it on its rail.
        bool each = false;
        /// The shift of each moving composition, in list order (all equal to `shift` unless `each`). A
        /// composition inside another moving one gets zero: it moves with its ancestor.
        QList<gp_Vec> shifts;
        BondPtr rail;
        /// The rail each moving composition sits on, in list order (null for one on no rail, or inside
        /// another moving one).
        QList<BondPtr> rails;
        QString message; ///< for Full: what to tell the user
    };

    /// Where the moving compositions find room on the rails they sit on among the other compositions of
    /// `all` (the moving ones and everything inside them are skipped there). First the selection is
    /// moved as a whole, along the rails when they all run one way, by the nearest shift that frees every
    /// rail; failing that, each composition is settled on its own rail in turn, in their order along the
    /// rails (so the answer does not depend on the order of `moving`). With `allowEach` false the second
    /// step is not taken and such a selection is Full. A rail given is looked at even when no clip lies
    /// on it within the tolerance yet; it is the one the result names. The compositions of `leaving`
    /// (wherever they lie in the trees of `all`) are about to go and take no room. The moving
    /// compositions of `held` keep the rail given there while their clip lies on its line: a selection
    /// dragged along its rails does not lose a device past the end of a shorter rail.
    static Result findPlace(const QList<CompositionPtr>& moving, const QList<CompositionPtr>& all,
                            const BondPtr& rail = nullptr, bool allowEach = true,
                            const QList<CompositionPtr>& leaving = {}, const Holding& held = {});

    /// Places the compositions one after another in their order along the rails (not the list's), each
    /// among the others and the ones placed before it, and moves each by its shift. A composition for
    /// which its rail is full stays where it is and its message is appended to refusals. Returns the
    /// shift applied to each, in list order.
    static QList<gp_Vec> settleEach(const QList<CompositionPtr>& compositions, const QList<CompositionPtr>& all,
                                    QStringList* refusals = nullptr);

    /// The shift s nearest to 0 within [minShift, maxShift] for which no body moved by s overlaps a
    /// taken stretch by more than a touch. False when there is none.
    static bool nearestFreeShift(const QList<Stretch>& bodies, const QList<Stretch>& taken, double minShift,
                                 double maxShift, double& shift);

    /// The shift that brings the rail clip of `replacement` onto the rail where the clip of `original`
    /// sits, at the same place along it: a part exchanged for one whose clip lies elsewhere in its body
    /// stays on the rail. Zero when the original sits on no rail of `all` or the replacement has no clip
    /// that the rail takes.
    static gp_Vec clipShift(const CompositionPtr& original, const CompositionPtr& replacement,
                            const QList<CompositionPtr>& all);

    /// Where `replacement`, put where `original` stood, goes among the compositions of `all` when it takes
    /// the original's place (the original and everything inside it take no room). Its clip is first brought
    /// onto the rail the original was clipped on; then on a rail it takes the nearest free place (Placed),
    /// off every rail it stays (NotOnRail). Either way it is moved there, and `shift` is the whole move. When
    /// its rail is full, or its body would share more than a touch with another device's there, the result
    /// is Full with the message, and the replacement is left as it was given.
    static Result placeReplacement(const CompositionPtr& original, const CompositionPtr& replacement,
                                   const QList<CompositionPtr>& all);

    /// What to tell the user when the part of that name finds no free place (any part when empty).
    static QString refusal(const QString& name);

    /// Whether the body of a moving device (a composition with a clip) shares more than a touch with
    /// the body of another device of `all`, both measured by their boxes in the moving one's own frame.
    /// The compositions of `leaving` (and everything inside them) are about to go and are not looked at.
    static bool overlapsAnother(const QList<CompositionPtr>& moving, const QList<CompositionPtr>& all,
                                const QList<CompositionPtr>& leaving = {});

    /// How far a point bond may lie from a rail and still count as clipped on it.
    static constexpr double onRailTolerance = 0.05;
    /// Overlaps up to this length count as touching.
    static constexpr double touchTolerance = 1e-3;
};
