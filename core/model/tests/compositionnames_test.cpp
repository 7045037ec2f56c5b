// Free composition names from the counted name index and the namer of many compositions, against the
// plain rule: every candidate counter tried from 1 over the taken names, the project's names gathered
// again for every composition.

#include "core/model/projects/compositionnames.h"
#include "core/model/tests/projecttestsupport.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <functional>

using namespace projecttest;

namespace {

/// A name of a few bases with or without a counter, some written the way the rule never writes them.
QString randomName(QRandomGenerator& random)
{
    static const QStringList bases{"Plate", "Rail", "Door ", "A (1)"};
    const QString base = bases.at(random.bounded(bases.size()));
    switch (random.bounded(5)) {
    case 0:
        return base;
    case 1:
        return QStringLiteral("%1(%2)").arg(base).arg(random.bounded(1, 6));
    case 2:
        return QStringLiteral("%1 (0%2)").arg(base).arg(random.bounded(1, 6));
    default:
        return QStringLiteral("%1 (%2)").arg(base).arg(random.bounded(1, 12));
    }
}

/// The project's names gathered at every call, the names of the list copied at every level: the rule
/// as first written.
void plainFix(const Project& project, const CompositionPtr& composition, QStringList& names)
{
    if (composition->isFromZokOrPrivLibrary())
        return;
    QHash<QString, int> projectNames;
    for (const auto& held : project.getAllCompositions())
        ++projectNames[held->getCompositionName()];
    const QSet<QString> given(names.begin(), names.end());
    const QString fixed = CompositionNames::freeName(composition->getCompositionName(), [&](const QString& c) {
        return projectNames.value(c) > 0 || given.contains(c);
    });
    names.append(fixed);
    composition->setCompositionName(fixed);
    for (const auto& child : composition->getCompositions(false))
        plainFix(project, child, names);
}

} // namespace

TEST(CompositionNames, freeNamesAreThoseOfThePlainRuleThroughTakesAndReleases)
{
    QRandomGenerator random(2718u);
    CompositionNames index;
    QHash<QString, int> counts;
    for (int step = 0; step < 20000; ++step) {
        const QString name = randomName(random);
        switch (random.bounded(3)) {
        case 0:
            index.take(name);
            ++counts[name];
            break;
        case 1:
            index.release(name);
            if (counts.value(name) > 0 && --counts[name] == 0)
                counts.remove(name);
            break;
        default: {
            const QString expected =
                CompositionNames::freeName(name, [&](const QString& c) { return counts.value(c) > 0; });
            ASSERT_EQ(index.freeName(name), expected) << "step " << step << " " << qPrintable(name);
            if (random.bounded(2)) { // the free name is given out
                index.take(expected);
                ++counts[expected];
            }
        }
        }
    }
}

TEST(CompositionNames, aNamerNamesManyCompositionsAsOneCallAtATimeWould)
{
    // Two equal projects: one names through a single namer, the other through the plain rule.
    for (quint32 seed : {1u, 2u, 3u}) {
        QRandomGenerator random(seed);
        auto ours = OpenProject::make();
        auto theirs = OpenProject::make();
        for (int i = 0; i < 60; ++i) {
            const QString name = randomName(random);
            ours->addComposition(composition(name), false);
            theirs->addComposition(composition(name), false);
        }
        CompositionNamer namer(*ours);
        QStringList ourList, theirList;
        for (int i = 0; i < 200; ++i) {
            const int kind = random.bounded(10);
            CompositionPtr a, b;
            if (kind == 0) { // a composition of the project again: its own name counts as taken
                const int at = random.bounded(ours->getCompositions(false).size());
                a = ours->getCompositions(false).at(at);
                b = theirs->getCompositions(false).at(at);
            } else {
                const QString name = randomName(random);
                const int library = kind == 1 ? 2 : -1;
                a = composition(name, library);
                b = composition(name, library);
                for (int k = random.bounded(3); k > 0; --k) {
                    const QString child = randomName(random);
                    withChildren(a, {composition(child)});
                    withChildren(b, {composition(child)});
                }
            }
            const bool shared = random.bounded(2) == 0;
            QStringList own;
            namer.fix(a, shared ? &ourList : nullptr);
            plainFix(*theirs, b, shared ? theirList : own);
            ASSERT_EQ(a->getCompositionName(), b->getCompositionName()) << "seed " << seed << " call " << i;
            for (int k = 0; k < a->getCompositions(false).size(); ++k)
                ASSERT_EQ(a->getCompositions(false).at(k)->getCompositionName(),
                          b->getCompositions(false).at(k)->getCompositionName());
            ASSERT_EQ(ourList, theirList);
        }
    }
}
