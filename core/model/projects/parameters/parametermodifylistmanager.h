#pragma once

#include "corpus_export.h"

#include "core/model/projects/parameters/parameter.h"

#include "io/files/serializable.h"

#include <QMap>
#include <QStringList>

/// Keeps the parameters of one element whose values are chosen from lists (the old list modify
/// types) and a map from a combination of chosen values ("key:value" pairs joined by '>' in sorted
/// order) to the keys and values of further parameters that belong to it. Only the map is stored;
/// the owner hands the parameters back after loading.
class CORPUS_EXPORT ParameterModifyListManager : public Serializable
{
public:
    struct ListValue
    {
        QStringList parameterKeys;
        QStringList parameterValues; ///< the value at index i belongs to the key at index i
    };

    static constexpr int VERSION = 101;
    static constexpr int COMPATIBLE_VERSION = 101;

    ParameterModifyListManager();
    explicit ParameterModifyListManager(const ParameterList& parameters);
    ParameterModifyListManager(const ParameterModifyListManager& other);
    ParameterModifyListManager& operator=(const ParameterModifyListManager& other);
    ~ParameterModifyListManager() override;

    /// Makes the list the managed parameters and sorts them into value lists and combination lists.
    void setParameters(const ParameterList& parameters);
    void addParameter(const std::shared_ptr<Parameter>& parameter);
    /// Removes every occurrence of that object (not key) from the three lists.
    void removeParameter(const std::shared_ptr<Parameter>& parameter);
    /// Empties the three lists; the map stays.
    void clearParameter();
    const ParameterList& getAllParameters() const { return allParameters; }

    QMap<QString, ListValue> getCombinationMap() const { return combinationMap; }
    void setCombinationMap(const QMap<QString, ListValue>& map) { combinationMap = map; }
    /// The normalised combination of the current values of the value-list parameters.
    QString getCurrentCombination() const;
    /// The value stored for the parameter's key under the (normalised) combination; empty when none.
    QString getValueForCombination(const std::shared_ptr<Parameter>& parameter, const QString& combination) const;
    QStringList getCombinationList() const { return QStringList(); }
    void updateCombinationList() {}
    void saveParameterValueForCombination(const QString& combination, const QString& key, const QString& value);

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

protected:
    /// Splits at '>' (dropping empty parts), sorts the parts and joins them again.
    static QString sortCombination(const QString& combination);

private:
    void readMap(QDataStream& stream);

    QMap<QString, ListValue> combinationMap;
    ParameterList allParameters;
    ParameterList valueListParameters;
    ParameterList combinationListParameters;
};
