#pragma once

#include "corpus_export.h"

#include "core/model/projects/compositionpath.h"
#include "core/model/projects/cuid.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class Composition;

/// Counts equal library instances the way Sheet::countCompositions does, for many targets over one
/// list of compositions: the compositions that walk can reach are collected once and kept under
/// their CUID, so each count looks only at its own bucket (and a bucket's answer for one set of
/// parameter values is kept), in place of walking the whole list again for every target.
///
/// A composition is reachable when every composition above it in the list's hierarchy is searched
/// further (not from the program's or the private library, or virtual); it counts for a target
/// with its CUID unless a composition above it has that CUID too (that one is the match and is not
/// searched further). The results are those of Sheet::countCompositions on the same list, in the
/// same order. The counter keeps the compositions; it does not follow later changes of them.
class CORPUS_EXPORT CompositionCounter
{
public:
    explicit CompositionCounter(const QList<std::shared_ptr<Composition>>& compositions);
    ~CompositionCounter();

    /// Paths of the compositions of the list, or below it, that are the same library item as the
    /// target (with equal keys and values of their own parameters when compareParameters).
    QList<CompositionPath> count(const std::shared_ptr<Composition>& target, bool compareParameters);

    /// How many compositions were collected (for the benches and the tests).
    int getCandidateCount() const { return candidateCount; }

private:
    struct Candidate
    {
        std::shared_ptr<Composition> composition;
        CompositionPath path;
        bool pathBuilt = false;
        /// Keys and values of its own parameters, trimmed and sorted; empty while not built.
        QString signature;
        bool signatureBuilt = false;
        /// A parameter that is missing never equals anything.
        bool comparable = true;
    };
    struct Bucket
    {
        QList<Candidate> candidates;
        bool allBuilt = false;
        QList<CompositionPath> all;
        bool signaturesBuilt = false;
        QHash<QString, QList<CompositionPath>> bySignature;
    };

    void collect(const QList<std::shared_ptr<Composition>>& compositions, QList<CUID>& above);
    static const CompositionPath& pathOf(Candidate& candidate);
    /// False when a parameter of the list is missing.
    static bool buildSignature(const std::shared_ptr<Composition>& composition, QString& signature);

    QHash<CUID, Bucket> buckets;
    int candidateCount = 0;
};
