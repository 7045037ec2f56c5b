/*
 * Picks free names for compositions by counting how many holders each name has. A search drops the
 * trailing counter of the wanted name and tries the bare base, then rising counters; the namer
 * counts each result as taken before it searches again. The namer keeps two sources in one count:
 * the project's names, gathered at construction, and those of the caller's list, which it takes
 * back when another list comes.
 */
#include "core/model/projects/compositionnames.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QString withoutCounter(const QString& name)
{
    // Only a counter at the very end goes, with the blanks before it: "Desk (2)" and "Desk(2)"
    // both give "Desk", while "Desk (2) (3)" gives "Desk (2)".
    static const QRegularExpression counter(QStringLiteral("\\s*[(]\\d{1,}[)]$"));
    QString base = name;
    base.remove(counter);
    return base;
}

QString candidate(const QString& base, qint64 n)
{
    return QStringLiteral("%1 (%2)").arg(base).arg(n);
}

/// The base and the counter of a name that the rule writes for a counter ("base (n)", n from 1 in
/// plain decimals); false for every other name.
bool splitCandidate(const QString& name, QString& base, qint64& n)
{
    if (!name.endsWith(QLatin1Char(')')))
        return false;
    const int open = name.lastIndexOf(QStringLiteral(" ("));
    if (open < 0)
        return false;
    // For "Desk (12)" open is 4 and the size 9, so two characters from position 6 are taken.
    const QStringRef digits = name.midRef(open + 2, name.size() - open - 3);
    if (digits.isEmpty() || digits.startsWith(QLatin1Char('0')))
        return false;
    // The conversion below would also accept a sign, as in "+3", which the rule does not write.
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    n = digits.toLongLong(&ok);
    if (!ok)
        return false;
    base = name.left(open);
    return true;
}

} // namespace

QString CompositionNames::freeName(const QString& name, const std::function<bool(const QString&)>& taken)
{
    const QString base = withoutCounter(name);
    if (!taken(base))
        return base;
    for (qint64 n = 1;; ++n) {
        const QString next = candidate(base, n);
        if (!taken(next))
            return next;
    }
}

void CompositionNames::take(const QString& name)
{
    ++counts[name];
}

void CompositionNames::release(const QString& name)
{
    auto it = counts.find(name);
    if (it == counts.end())
        return;
    if (--it.value() > 0)
        return;
    counts.erase(it);
    QString base;
    qint64 n = 0;
    if (!splitCandidate(name, base, n))
        return;
    // With the bound at 5, releasing "Desk (2)" lowers it to 2, so the next search finds the gap.
    // A counter at or above the bound changes nothing.
    auto below = takenBelow.find(base);
    if (below != takenBelow.end() && n < below.value())
        below.value() = n;
}

QString CompositionNames::freeName(const QString& name)
{
    const QString base = withoutCounter(name);
    if (!isTaken(base))
        return base;
    qint64& below = takenBelow[base];
    for (qint64 n = std::max<qint64>(1, below);; ++n) {
        const QString next = candidate(base, n);
        if (!isTaken(next)) {
            // The bound stops at n, not past it, because the caller has yet to take the name.
            below = n;
            return next;
        }
    }
}

CompositionNamer::CompositionNamer(const Project& project)
{
    for (const auto& held : project.getAllCompositions()) {
        taken.take(held->getCompositionName());
        inProject.insert(held.get());
    }
}

void CompositionNamer::fix(const std::shared_ptr<Composition>& composition, QStringList* names)
{
    if (!composition || composition->isFromZokOrPrivLibrary())
        return;
    QStringList local;
    follow(names);
    QStringList& list = names ? *names : local;
    fixTree(composition, list);
    // fixTree has already counted the names it appended; moving the mark past them keeps the next
    // follow from counting them twice.
    followedSize = list.size();
    if (!names)
        follow(nullptr); // the call's own list leaves with the call
}

void CompositionNamer::follow(const QStringList* list)
{
    // A list is recognised by its address and size; its contents are not compared.
    if (list && list == followed && list->size() >= followedSize) {
        for (int i = followedSize; i < list->size(); ++i)
            give(given, list->at(i));
        followedSize = list->size();
        return;
    }
    // The names were copied into given, so they can be released without touching the former list,
    // which may be gone by now.
    for (const QString& name : given)
        taken.release(name);
    given.clear();
    followed = list;
    followedSize = 0;
    if (list) {
        for (const QString& name : *list)
            give(given, name);
        followedSize = list->size();
    }
}

void CompositionNamer::give(QStringList& names, const QString& name)
{
    names.append(name);
    taken.take(name);
}

void CompositionNamer::fixTree(const std::shared_ptr<Composition>& composition, QStringList& names)
{
    if (composition->isFromZokOrPrivLibrary())
        return;
    const QString oldName = composition->getCompositionName();
    const QString fixed = taken.freeName(oldName);
    names.append(fixed);
    given.append(fixed);
    // This count belongs to the list and goes when the list is replaced. A composition of the
    // project gets a second one below, which stays.
    taken.take(fixed);
    composition->setCompositionName(fixed);
    // Renaming a composition of the project moves its count.
    if (inProject.contains(composition.get())) {
        taken.release(oldName);
        taken.take(fixed);
    }
    // Children follow once the parent's name is taken: with both names free, a "Desk" inside a
    // "Desk" becomes "Desk (1)".
    for (const auto& child : composition->getCompositions(false))
        fixTree(child, names);
}
