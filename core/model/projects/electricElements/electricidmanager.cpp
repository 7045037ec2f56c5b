/*
 * Keeps a table of numbers per component kind and turns them into ids of prefix, separator and
 * number. Each kind maps to a slot, and that slot indexes its prefix, its counter, its set of
 * single free numbers and its map of free runs. Registering keeps a valid unused id or takes a
 * number from the set, then the runs, then the counter; releasing puts the number into the set.
 * After a load, synchronizeWithComponents turns the gaps below each counter into runs. A free
 * number must sit in one store only, and usedIds decides whether an id is taken.
 */
#include "core/model/projects/electricElements/electricidmanager.h"

#include <QMutexLocker>
#include <QStringList>

#include <algorithm>
#include <iterator>

ElectricIDManager::ElectricIDManager() : separator(QStringLiteral("_"))
{
    const char* letters[] = {"e", "n", "w", "l", "b", "g", "c"};
    for (int t = 0; t < 7; ++t) {
        slotOfType.insert(t, t);
        prefixes.append(QString::fromLatin1(letters[t]));
    }
    // Each per-slot table has as many entries as slotOfType, so a slot that slotOf returns is a
    // valid index into all of them. The counters start at 1 because an id's number must be
    // positive.
    freeNumbers.resize(slotOfType.size());
    freeOrder.resize(slotOfType.size());
    freeRanges.resize(slotOfType.size());
    nextNumber.fill(1, slotOfType.size());
}

ElectricIDManager::ElectricIDManager(const ElectricIDManager& other)
    : slotOfType(other.slotOfType), freeNumbers(other.freeNumbers), freeOrder(other.freeOrder),
      freeRanges(other.freeRanges), nextNumber(other.nextNumber), prefixes(other.prefixes), usedIds(other.usedIds),
      separator(other.separator)
{
}

ElectricIDManager& ElectricIDManager::operator=(const ElectricIDManager& other)
{
    if (this != &other) {
        slotOfType = other.slotOfType;
        freeNumbers = other.freeNumbers;
        freeOrder = other.freeOrder;
        freeRanges = other.freeRanges;
        nextNumber = other.nextNumber;
        prefixes = other.prefixes;
        usedIds = other.usedIds;
        separator = other.separator;
    }
    return *this;
}

ElectricIDManager::~ElectricIDManager() = default;

// A kind without a slot gives -1, which callers must test before they index a table with it.
int ElectricIDManager::slotOf(ElectricComponent::ElectricComponentType type) const
{
    return slotOfType.value(int(type), -1);
}

int ElectricIDManager::separatorAt(const QString& id) const
{
    // An empty separator would match at position 0 of any id.
    if (separator.isEmpty())
        return -1;
    const int at = id.indexOf(separator);
    // The second search starts behind the first match: "e_3" gives 1, while "e_3_4" gives -1.
    return at < 0 || id.indexOf(separator, at + separator.size()) >= 0 ? -1 : at;
}

// Once the id splits in two, both outputs are written even when the result is false, so they count
// only after a true result.
bool ElectricIDManager::parseComponentID(const std::shared_ptr<ElectricComponent>& component, QString& prefix,
                                         int& number) const
{
    if (!component)
        return false;
    // The two parts a split at the separator gives, without the list.
    const QString id = component->getElectricComponentID();
    const int at = separatorAt(id);
    if (at < 0)
        return false;
    bool ok = false;
    number = id.midRef(at + separator.size()).toInt(&ok, 10);
    prefix = id.left(at);
    const int slot = slotOf(component->getType());
    QMutexLocker locker(&lock);
    // The slot test stands before the prefix look-up, because a slot of -1 must not reach
    // prefixes.
    return ok && number > 0 && number <= MAX_NUMBER && slot >= 0 && prefix == prefixes.at(slot);
}

// Here number is written only on success, unlike in parseComponentID.
bool ElectricIDManager::numberOf(const ElectricComponent& component, int slot, int& number) const
{
    // As parseComponentID, without making the prefix: a scheme read passes every component through
    // here twice.
    const QString id = component.getElectricComponentID();
    const int at = slot < 0 ? -1 : separatorAt(id);
    if (at < 0)
        return false;
    bool ok = false;
    const int read = id.midRef(at + separator.size()).toInt(&ok, 10);
    if (!ok || read <= 0 || read > MAX_NUMBER)
        return false;
    QMutexLocker locker(&lock);
    if (id.leftRef(at) != prefixes.at(slot))
        return false;
    number = read;
    return true;
}

bool ElectricIDManager::inFreeRange(int slot, int number) const
{
    const QMap<int, int>& ranges = freeRanges.at(slot);
    // upperBound finds the first run that starts after the number. As runs are disjoint, only the
    // run before it can hold the number: with 2..4 and 8..9, the number 5 steps back to 2..4 and
    // fails against 4.
    auto it = ranges.upperBound(number);
    if (it == ranges.cbegin())
        return false;
    --it;
    return number <= it.value();
}

bool ElectricIDManager::takeFromFreeRanges(int slot, int number)
{
    QMap<int, int>& ranges = freeRanges[slot];
    auto it = ranges.upperBound(number);
    if (it == ranges.begin())
        return false;
    --it;
    // Both ends are copied before the erase, which invalidates the iterator. Taking 4 out of 2..6
    // leaves 2..3 and 5..6; taking an end number leaves one piece, and a run of one leaves none.
    const int first = it.key();
    const int last = it.value();
    if (number > last)
        return false;
    ranges.erase(it);
    if (first < number)
        ranges.insert(first, number - 1);
    if (number < last)
        ranges.insert(number + 1, last);
    return true;
}

void ElectricIDManager::addFreeRange(int slot, int first, int last)
{
    QMap<int, int>& ranges = freeRanges[slot];
    auto it = ranges.upperBound(first);
    if (it != ranges.begin()) {
        auto before = std::prev(it);
        // The -1 joins runs that merely touch. With 1..3 and 7..9 stored, adding 4..6 first joins
        // 1..3 to become 1..6, and the loop below then takes in 7..9, so 1..9 is stored.
        if (before.value() >= first - 1) {
            first = before.key();
            last = std::max(last, before.value());
            ranges.erase(before);
        }
    }
    it = ranges.lowerBound(first);
    // Each run swallowed may raise last and so bring the next one within reach.
    while (it != ranges.end() && it.key() <= last + 1) {
        last = std::max(last, it.value());
        it = ranges.erase(it);
    }
    ranges.insert(first, last);
}

void ElectricIDManager::addFree(int slot, int number)
{
    // Skipping a number that is already free keeps the set and the runs from both holding it.
    if (freeNumbers[slot].contains(number) || inFreeRange(slot, number))
        return;
    freeNumbers[slot].insert(number);
    QVector<int>& order = freeOrder[slot];
    order.append(number);
    // Stale entries pile up when freed numbers are taken back by components keeping their ids: rebuild.
    if (order.size() > 2 * freeNumbers[slot].size() + 32)
        order = QVector<int>(freeNumbers[slot].cbegin(), freeNumbers[slot].cend());
}

// Expects a valid slot. The number leaves its store here, and the caller enters the resulting id
// into usedIds.
int ElectricIDManager::takeNumber(int slot)
{
    QSet<int>& free = freeNumbers[slot];
    QVector<int>& order = freeOrder[slot];
    // Entries taken out of the set by a registration that kept its own id are stale here: skip them.
    while (!free.isEmpty() && !order.isEmpty()) {
        // The most recently freed number goes out first.
        const int candidate = order.takeLast();
        if (free.remove(candidate))
            return candidate;
    }
    if (!free.isEmpty()) { // not reached while the two stay in step; keeps the set authoritative
        const int candidate = *free.cbegin();
        free.remove(candidate);
        return candidate;
    }
    // The set is empty at this point, so whatever is left in the order list is stale.
    order.clear();
    QMap<int, int>& ranges = freeRanges[slot];
    if (!ranges.isEmpty()) {
        // The top of the highest gap, as the numbers freed after loading were handed out before.
        auto last = std::prev(ranges.end());
        const int candidate = last.value();
        // A run of one number disappears; a longer one shrinks from the top, so 5..8 hands out 8
        // and stays as 5..7.
        if (candidate == last.key())
            ranges.erase(last);
        else
            last.value() = candidate - 1;
        return candidate;
    }
    return nextNumber[slot]++;
}

// Registering a component a second time renumbers it, since its own id already counts as used;
// synchronizeWithComponents therefore checks usedIds before calling this.
void ElectricIDManager::registerComponent(const std::shared_ptr<ElectricComponent>& component)
{
    if (!component)
        return;
    const int slot = slotOf(component->getType());
    if (slot < 0)
        return;
    int number = 0;
    const QString current = component->getElectricComponentID();
    if (numberOf(*component, slot, number)) {
        // One look-up: the size tells whether the id was still free.
        const int usedBefore = usedIds.size();
        usedIds.insert(current);
        if (usedIds.size() != usedBefore) {
            // The runs are searched only when the set did not hold the number. Its entry in
            // freeOrder stays behind and is skipped later by takeNumber.
            if (!freeNumbers[slot].remove(number))
                takeFromFreeRanges(slot, number);
            // The counter jumps past a kept number. If it stood at 1 and number 10 arrives, it
            // becomes 11, and 1 to 9 are neither used nor free until synchronizeWithComponents
            // records them as a run.
            if (number >= nextNumber[slot])
                nextNumber[slot] = number + 1;
            return;
        }
    }
    // Reached for an invalid id and also for a valid one that another component already holds.
    const QString id = prefixes.at(slot) + separator + QString::number(takeNumber(slot));
    component->setElectricComponentID(id);
    usedIds.insert(id);
}

// The component keeps its id text, so registering it again restores the same id if nobody took it
// meanwhile.
void ElectricIDManager::releaseComponent(const std::shared_ptr<ElectricComponent>& component)
{
    QString prefix;
    int number = 0;
    if (!parseComponentID(component, prefix, number))
        return;
    usedIds.remove(component->getElectricComponentID());
    addFree(slotOf(component->getType()), number);
}

void ElectricIDManager::synchronizeWithComponents(const QList<std::shared_ptr<ElectricComponent>>& components)
{
    // Registration runs first because it may change ids and raise counters, and the gap search
    // below relies on both.
    for (const auto& component : components)
        if (component && !usedIds.contains(component->getElectricComponentID()))
            registerComponent(component);

    // The numbers the listed components use, per slot; every number below a slot's counter between them is free.
    QVector<QVector<int>> used(nextNumber.size());
    for (const auto& component : components) {
        if (!component)
            continue;
        const int slot = slotOf(component->getType());
        int number = 0;
        if (!numberOf(*component, slot, number))
            continue;
        if (number < nextNumber.at(slot))
            used[slot].append(number);
    }
    for (int slot = 0; slot < used.size(); ++slot) {
        QVector<int>& numbers = used[slot];
        std::sort(numbers.begin(), numbers.end());
        // first is the lowest number not yet accounted for. With 2 and 5 used and the counter at
        // 8, the sweep adds 1..1 and 3..4, and the check after the loop adds 6..7.
        int first = 1;
        for (const int number : numbers) {
            if (number > first)
                addFreeRange(slot, first, number - 1);
            // The maximum keeps first in place when the same number occurs twice.
            first = std::max(first, number + 1);
        }
        if (first < nextNumber.at(slot))
            addFreeRange(slot, first, nextNumber.at(slot) - 1);
        // A number freed one by one that now lies in a run is kept by the run alone.
        QSet<int>& free = freeNumbers[slot];
        for (auto it = free.begin(); it != free.end();)
            it = inFreeRange(slot, *it) ? free.erase(it) : std::next(it);
    }
}

// Gives 0 for a kind without a slot, a value no counter takes at the start, as they begin at 1.
int ElectricIDManager::getNextNumber(ElectricComponent::ElectricComponentType type) const
{
    const int slot = slotOf(type);
    return slot < 0 ? 0 : nextNumber.at(slot);
}

QSet<int> ElectricIDManager::getFreeNumbers(ElectricComponent::ElectricComponentType type) const
{
    const int slot = slotOf(type);
    if (slot < 0)
        return QSet<int>();
    QSet<int> free = freeNumbers.at(slot);
    for (auto it = freeRanges.at(slot).cbegin(); it != freeRanges.at(slot).cend(); ++it)
        for (int number = it.key(); number <= it.value(); ++number)
            free.insert(number);
    return free;
}

int ElectricIDManager::getFreeRangeCount(ElectricComponent::ElectricComponentType type) const
{
    const int slot = slotOf(type);
    return slot < 0 ? 0 : freeRanges.at(slot).size();
}

QString ElectricIDManager::getPrefix(ElectricComponent::ElectricComponentType type) const
{
    const int slot = slotOf(type);
    return slot < 0 ? QString() : prefixes.at(slot);
}
