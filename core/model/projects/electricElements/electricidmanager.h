#pragma once

#include "corpus_export.h"

#include "core/model/projects/electricElements/electriccomponent.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QVector>

#include <algorithm>
#include <memory>

/// Hands out the readable ids of a scheme's components ("e_3", "w_12": a prefix per kind, the separator
/// and a positive number) and takes them back. A component that already carries a valid id that no other
/// component uses keeps it; anything else gets a fresh number. Every operation is O(1) (amortised) but
/// synchronizeWithComponents, which is linear in the components and the numbers handed out.
class CORPUS_EXPORT ElectricIDManager
{
public:
    /// The highest number an id may carry. Numbers are reused, so a kind's counter never passes the most
    /// components of that kind a scheme held at once; a stored number above this comes from a damaged or
    /// crafted file and counts as invalid (the component is renumbered).
    static constexpr int MAX_NUMBER = 1000000;

    ElectricIDManager();
    /// Copies the tables; the copy has a lock of its own.
    ElectricIDManager(const ElectricIDManager& other);
    ElectricIDManager& operator=(const ElectricIDManager& other);
    virtual ~ElectricIDManager();

    /// Splits the component's id at the separator. With exactly two parts sets prefix and number and tells
    /// whether the id is valid for the component (number > 0, prefix of its kind); otherwise false and the
    /// outputs stay untouched.
    bool parseComponentID(const std::shared_ptr<ElectricComponent>& component, QString& prefix, int& number) const;
    /// Keeps a valid, unused id; gives any other a fresh number of the component's kind.
    void registerComponent(const std::shared_ptr<ElectricComponent>& component);
    /// Frees the component's id when it is valid; otherwise nothing.
    void releaseComponent(const std::shared_ptr<ElectricComponent>& component);
    /// After loading: registers what is not registered yet and frees every number below a kind's counter that
    /// no listed component uses.
    void synchronizeWithComponents(const QList<std::shared_ptr<ElectricComponent>>& components);
    /// Room for as many more registrations, for a reader that knows how many components come.
    void reserve(int more) { usedIds.reserve(usedIds.size() + std::max(0, more)); }

    /// Read-only views for checks and tests.
    bool isRegistered(const QString& id) const { return usedIds.contains(id); }
    int getNextNumber(ElectricComponent::ElectricComponentType type) const;
    /// Every free number of the kind, gaps expanded (for checks: a gap may hold many numbers).
    QSet<int> getFreeNumbers(ElectricComponent::ElectricComponentType type) const;
    /// How many runs of consecutive free numbers that synchronizeWithComponents found are kept.
    int getFreeRangeCount(ElectricComponent::ElectricComponentType type) const;
    QString getPrefix(ElectricComponent::ElectricComponentType type) const;
    int getUsedCount() const { return usedIds.size(); }

private:
    int slotOf(ElectricComponent::ElectricComponentType type) const;
    /// Where the one separator of the id stands, -1 when it holds none or more than one.
    int separatorAt(const QString& id) const;
    /// The number of a valid id of the slot's kind (as parseComponentID tells), false for any other id.
    bool numberOf(const ElectricComponent& component, int slot, int& number) const;
    /// Takes a free number of the slot, or the counter's next one.
    int takeNumber(int slot);
    void addFree(int slot, int number);
    /// Whether the number lies in one of the slot's free runs.
    bool inFreeRange(int slot, int number) const;
    /// Takes the number out of the slot's free runs (splitting the run it lies in); false when it was in none.
    bool takeFromFreeRanges(int slot, int number);
    /// Adds first..last to the slot's free runs, joining runs that overlap or touch.
    void addFreeRange(int slot, int first, int last);

    QHash<int, int> slotOfType;
    QVector<QSet<int>> freeNumbers;
    /// The free numbers in the order they were freed; entries no longer in freeNumbers are skipped when taken.
    QVector<QVector<int>> freeOrder;
    /// Free runs found after loading, first number to last number, disjoint and not touching: a scheme whose
    /// numbers have large gaps costs one entry per gap, not one per number. A free number is either here or
    /// in freeNumbers, never in both.
    QVector<QMap<int, int>> freeRanges;
    QVector<int> nextNumber;
    QVector<QString> prefixes;
    QSet<QString> usedIds;
    QString separator;
    mutable QMutex lock;
};
