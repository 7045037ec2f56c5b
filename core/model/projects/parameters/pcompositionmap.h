#pragma once

#include "core/model/projects/parameters/parameter.h"

#include <QVariant>

/// Named combinations, each a list of composition internal ids, with one current combination
/// (the key "internalCompositionVisibility": the visible inner compositions per combination).
class CORPUS_EXPORT PCompositionMap : public Parameter
{
public:
    PCompositionMap(ModifyType modifyType, Owner owner, bool inherited, const QString& key);
    PCompositionMap(const PCompositionMap& other);
    PCompositionMap& operator=(const PCompositionMap& other);
    ~PCompositionMap() override;

    /// Stores the ids under the name, replacing what the name held.
    void addCombination(const QString& name, const QList<int>& ids);
    /// The same with each variant converted to an int (0 when it does not convert).
    void addCombination(const QString& name, const QList<QVariant>& ids);
    /// The distinct names in key order.
    QStringList getCombinationNames() const;
    /// The ids of that combination; empty for an unknown name.
    QList<int> getCompositions(const QString& name) const;
    QString getCurrentCombination() const { return currentCombination; }
    void setCurrentCombinationName(const QString& name) { currentCombination = name; }
    QList<int> getCurrentCompositions() const;
    QMap<QString, QList<int>> getMap() const { return map; }
    /// Empties the current combination (to a null string) and the map.
    void clear();

    void serialize(QDataStream& stream) override;
    using Parameter::operator==;
    /// Current combination, map, key, empty flag and modify type equal.
    bool operator==(const PCompositionMap& other) const;
    std::shared_ptr<Parameter> clone() const override;
    /// Empty while the empty flag is set, else the current combination's name.
    QString getShortContainDesc() const override;
    /// Sets the flag only; combination and map stay.
    void setEmptyValue(bool empty) override;

protected:
    bool equalsSameKind(const Parameter& other) const override;
    void deserializePart(QDataStream& stream, int version) override;

private:
    QString currentCombination;
    QMap<QString, QList<int>> map;
};
