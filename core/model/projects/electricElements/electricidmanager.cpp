#include "core/model/projects/electricElements/electricidmanager.h"

#include <QMutexLocker>
#include <QStringList>

ElectricIDManager::ElectricIDManager() : separator(QStringLiteral("_"))
{
    const char* letters[] = {"e", "n", "w", "l", "b", "g", "c"};
    for (int t = 0; t < 7; ++t) {
        slotOfType.insert(t, t);
        prefixes.append(QString::fromLatin1(letters[t]));
    }
    freeNumbers.resize(slotOfType.size());
    freeOrder.resize(slotOfType.size());
    nextNumber.fill(1, slotOfType.size());
}

ElectricIDManager::ElectricIDManager(const ElectricIDManager& other)
    : slotOfType(other.slotOfType), freeNumbers(other.freeNumbers), freeOrder(other.freeOrder),
      nextNumber(other.nextNumber), prefixes(other.prefixes), usedIds(other.usedIds), separator(other.separator)
{
}

ElectricIDManager& ElectricIDManager::operator=(const ElectricIDManager& other)
{
    if (this != &other) {
        slotOfType = other.slotOfType;
        freeNumbers = other.freeNumbers;
        freeOrder = other.freeOrder;
        nextNumber = other.nextNumber;
        prefixes = other.prefixes;
        usedIds = other.usedIds;
        separator = other.separator;
    }
    return *this;
}

ElectricIDManager::~ElectricIDManager() = default;

int ElectricIDManager::slotOf(ElectricComponent::ElectricComponentType type) const
{
    return slotOfType.value(int(type), -1);
}

bool ElectricIDManager::parseComponentID(const std::shared_ptr<ElectricComponent>& component, QString& prefix,
                                         int& number) const
{
    if (!component)
        return false;
    const QStringList parts = component->getElectricComponentID().split(separator);
    if (parts.size() != 2)
        return false;
    bool ok = false;
    number = parts.at(1).toInt(&ok, 10);
    prefix = parts.at(0);
    const int slot = slotOf(component->getType());
    QMutexLocker locker(&lock);
    return ok && number > 0 && slot >= 0 && prefix == prefixes.at(slot);
}

void ElectricIDManager::addFree(int slot, int number)
{
    if (freeNumbers[slot].contains(number))
        return;
    freeNumbers[slot].insert(number);
    QVector<int>& order = freeOrder[slot];
    order.append(number);
    // Stale entries pile up when freed numbers are taken back by components keeping their ids: rebuild.
    if (order.size() > 2 * freeNumbers[slot].size() + 32)
        order = QVector<int>(freeNumbers[slot].cbegin(), freeNumbers[slot].cend());
}

int ElectricIDManager::takeNumber(int slot)
{
    QSet<int>& free = freeNumbers[slot];
    QVector<int>& order = freeOrder[slot];
    // Entries taken out of the set by a registration that kept its own id are stale here: skip them.
    while (!free.isEmpty() && !order.isEmpty()) {
        const int candidate = order.takeLast();
        if (free.remove(candidate))
            return candidate;
    }
    if (!free.isEmpty()) { // not reached while the two stay in step; keeps the set authoritative
        const int candidate = *free.cbegin();
        free.remove(candidate);
        return candidate;
    }
    order.clear();
    return nextNumber[slot]++;
}

void ElectricIDManager::registerComponent(const std::shared_ptr<ElectricComponent>& component)
{
    if (!component)
        return;
    const int slot = slotOf(component->getType());
    if (slot < 0)
        return;
    QString prefix;
    int number = 0;
    const QString current = component->getElectricComponentID();
    if (parseComponentID(component, prefix, number) && !usedIds.contains(current)) {
        usedIds.insert(current);
        freeNumbers[slot].remove(number);
        if (number >= nextNumber[slot])
            nextNumber[slot] = number + 1;
        return;
    }
    const QString id = prefixes.at(slot) + separator + QString::number(takeNumber(slot));
    component->setElectricComponentID(id);
    usedIds.insert(id);
}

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
    for (const auto& component : components)
        if (component && !usedIds.contains(component->getElectricComponentID()))
            registerComponent(component);

    QVector<QVector<bool>> unused(nextNumber.size());
    for (int slot = 0; slot < nextNumber.size(); ++slot)
        unused[slot].fill(true, nextNumber.at(slot));
    for (const auto& component : components) {
        QString prefix;
        int number = 0;
        if (!parseComponentID(component, prefix, number))
            continue;
        const int slot = slotOf(component->getType());
        if (number < unused.at(slot).size())
            unused[slot][number] = false;
    }
    for (int slot = 0; slot < unused.size(); ++slot)
        for (int i = 1; i < unused.at(slot).size(); ++i)
            if (unused.at(slot).at(i))
                addFree(slot, i);
}

int ElectricIDManager::getNextNumber(ElectricComponent::ElectricComponentType type) const
{
    const int slot = slotOf(type);
    return slot < 0 ? 0 : nextNumber.at(slot);
}

QSet<int> ElectricIDManager::getFreeNumbers(ElectricComponent::ElectricComponentType type) const
{
    const int slot = slotOf(type);
    return slot < 0 ? QSet<int>() : freeNumbers.at(slot);
}

QString ElectricIDManager::getPrefix(ElectricComponent::ElectricComponentType type) const
{
    const int slot = slotOf(type);
    return slot < 0 ? QString() : prefixes.at(slot);
}
