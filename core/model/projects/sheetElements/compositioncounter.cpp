/*
 * Walks the composition tree once, in the constructor, and files each reachable composition in a
 * bucket under its CUID. A later count looks up the target's bucket and fills in paths and
 * parameter signatures the first time they are asked for. The cached answers stay as first built,
 * so a changed composition needs a new counter.
 */
#include "core/model/projects/sheetElements/compositioncounter.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/parameter.h"

#include <QStringList>

#include <algorithm>

CompositionCounter::CompositionCounter(const QList<std::shared_ptr<Composition>>& compositions)
{
    QList<CUID> above;
    collect(compositions, above);
}

CompositionCounter::~CompositionCounter() = default;

void CompositionCounter::collect(const QList<std::shared_ptr<Composition>>& compositions, QList<CUID>& above)
{
    for (const std::shared_ptr<Composition>& composition : compositions) {
        if (!composition)
            continue;
        // above holds just the CUIDs on the way down to this list: each is appended before its
        // children are walked and removed after, so siblings do not affect each other. With X
        // inside another X, the inner one is not collected, but its children still are, under
        // their own CUIDs.
        const CUID key = composition->getCUID();
        // Below a composition of the same CUID the walk for that CUID has already stopped.
        if (!above.contains(key)) {
            Candidate candidate;
            candidate.composition = composition;
            buckets[key].candidates.append(candidate);
            ++candidateCount;
        }
        if (!composition->isFromZokOrPrivLibrary() || composition->isVirtual()) {
            above.append(key);
            collect(composition->getCompositions(false), above);
            above.removeLast();
        }
    }
}

const CompositionPath& CompositionCounter::pathOf(Candidate& candidate)
{
    if (!candidate.pathBuilt) {
        candidate.path = candidate.composition->buildInternalPath();
        candidate.pathBuilt = true;
    }
    return candidate.path;
}

// The lengths keep neighbouring texts apart: key "a" with value "12" gives "1:a2:12", key "a1"
// with value "2" gives "2:a11:2". Without them both would read "a12". No parameters give an empty
// signature, which matches other compositions without parameters.
bool CompositionCounter::buildSignature(const std::shared_ptr<Composition>& composition, QString& signature)
{
    // Equal keys and values, paired one to one, whatever their order: the same sorted list of pairs.
    QStringList pairs;
    for (const std::shared_ptr<Parameter>& parameter : composition->getParameters(false)) {
        if (!parameter)
            return false;
        const QString key = parameter->getKey().trimmed();
        const QString value = parameter->getShortContainDesc().trimmed();
        pairs.append(QString::number(key.size()) + QLatin1Char(':') + key + QString::number(value.size()) +
                     QLatin1Char(':') + value);
    }
    std::sort(pairs.begin(), pairs.end());
    signature = pairs.join(QLatin1Char('|'));
    return true;
}

QList<CompositionPath> CompositionCounter::count(const std::shared_ptr<Composition>& target, bool compareParameters)
{
    if (!target)
        return {};
    auto found = buckets.find(target->getCUID());
    if (found == buckets.end())
        return {};
    Bucket& bucket = found.value();
    if (!compareParameters) {
        if (!bucket.allBuilt) {
            for (Candidate& candidate : bucket.candidates)
                bucket.all.append(pathOf(candidate));
            bucket.allBuilt = true;
        }
        return bucket.all;
    }
    if (!bucket.signaturesBuilt) {
        for (Candidate& candidate : bucket.candidates) {
            candidate.comparable = buildSignature(candidate.composition, candidate.signature);
            candidate.signatureBuilt = true;
            if (candidate.comparable)
                bucket.bySignature[candidate.signature].append(pathOf(candidate));
        }
        bucket.signaturesBuilt = true;
    }
    // The target's signature is built anew on every call, unlike those of the candidates. An
    // unknown signature yields an empty list.
    QString signature;
    if (!buildSignature(target, signature))
        return {};
    return bucket.bySignature.value(signature);
}
