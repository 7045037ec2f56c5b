/*
 * Sorts parameters by modify type into lists and looks up what value a parameter takes under a
 * given combination. A combination is a text of key:value parts joined by '>', sorted so that the
 * order of the parts does not matter. The lookup table is filled by deserialize and written by
 * serialize; adding, removing or clearing parameters leaves it alone.
 */
#include "core/model/projects/parameters/parametermodifylistmanager.h"

#include "core/model/projects/parameters/streamlimits.h"

#include <QDataStream>
#include <QMultiMap>

ParameterModifyListManager::ParameterModifyListManager() = default;

ParameterModifyListManager::ParameterModifyListManager(const ParameterList& parameters)
{
    setParameters(parameters);
}

ParameterModifyListManager::ParameterModifyListManager(const ParameterModifyListManager& other) = default;
ParameterModifyListManager& ParameterModifyListManager::operator=(const ParameterModifyListManager& other) = default;
ParameterModifyListManager::~ParameterModifyListManager() = default;

void ParameterModifyListManager::setParameters(const ParameterList& parameters)
{
    clearParameter();
    for (const auto& parameter : parameters)
        addParameter(parameter);
}

// A null pointer is kept in allParameters but not in the other two lists, which may therefore be
// dereferenced unchecked. The type is looked at only now; a later setModifyType does not move the
// parameter.
void ParameterModifyListManager::addParameter(const std::shared_ptr<Parameter>& parameter)
{
    allParameters.append(parameter);
    if (!parameter)
        return;
    const auto type = parameter->getModifyType();
    if (type == Parameter::ValueList)
        valueListParameters.append(parameter);
    else if (type == Parameter::CombinationList || type == Parameter::MaterialCombinationList)
        combinationListParameters.append(parameter);
}

void ParameterModifyListManager::removeParameter(const std::shared_ptr<Parameter>& parameter)
{
    allParameters.removeAll(parameter);
    valueListParameters.removeAll(parameter);
    combinationListParameters.removeAll(parameter);
}

void ParameterModifyListManager::clearParameter()
{
    allParameters.clear();
    valueListParameters.clear();
    combinationListParameters.clear();
}

// Empty parts are dropped, so "b:2>a:1>" and "a:1>b:2" both give "a:1>b:2".
QString ParameterModifyListManager::sortCombination(const QString& combination)
{
    QStringList parts = combination.split(QLatin1Char('>'), Qt::SkipEmptyParts);
    std::sort(parts.begin(), parts.end());
    return parts.join(QLatin1Char('>'));
}

QString ParameterModifyListManager::getCurrentCombination() const
{
    QString text;
    for (const auto& parameter : valueListParameters)
        text += QStringLiteral("%1:%2>").arg(parameter->getKey(), parameter->getShortContainDesc());
    // Takes off the trailing '>'; on an empty text, when there are no value lists, chop does
    // nothing. Parameters width 60 and color red give "color:red>width:60" after sorting.
    text.chop(1);
    return sortCombination(text);
}

QString ParameterModifyListManager::getValueForCombination(const std::shared_ptr<Parameter>& parameter,
                                                           const QString& combination) const
{
    if (!parameter)
        return QString();
    // Only the requested text is sorted; table keys are matched as they were read. Among entries
    // with equal keys the one inserted last is found.
    const auto entry = combinationMap.constFind(sortCombination(combination));
    if (entry == combinationMap.constEnd())
        return QString();
    const int index = entry->parameterKeys.indexOf(parameter->getKey());
    // Keys and values are meant to pair up; a key without its value counts as absent.
    return index >= 0 && index < entry->parameterValues.size() ? entry->parameterValues.at(index) : QString();
}

void ParameterModifyListManager::saveParameterValueForCombination(const QString& combination, const QString& key,
                                                                  const QString& value)
{
    Q_UNUSED(combination);
    Q_UNUSED(key);
    Q_UNUSED(value);
}

void ParameterModifyListManager::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    // The stored form lists the entries from the largest key down.
    stream << qint32(combinationMap.size());
    // Going backwards also preserves equal keys: QMultiMap puts the latest insertion first, so
    // writing the oldest first lets readMap's inserts rebuild the same order.
    for (auto it = combinationMap.constEnd(); it != combinationMap.constBegin();) {
        --it;
        stream << it.key();
        stream.setVersion(QDataStream::Qt_4_6);
        // readMap ignores this value, but it has to consume the two bytes to reach the lists.
        stream << qint16(0);
        streamlimits::writeStringList(stream, it->parameterKeys);
        streamlimits::writeStringList(stream, it->parameterValues);
    }
    write_end(stream);
}

void ParameterModifyListManager::deserialize(QDataStream& stream, int version)
{
    int dataVersion = 0;
    if (version <= LAST_VERSION_WITHOUT_HEAD) {
        stream.setVersion(QDataStream::Qt_4_6);
        qint32 innerVersion = 0;
        stream >> innerVersion;
        streamlimits::requireOk(stream);
        dataVersion = innerVersion;
    } else {
        dataVersion = read_begin(stream, version, VERSION);
    }
    // With a version of 0 or less no table is read and the present one stays.
    if (dataVersion > 0)
        readMap(stream);
    read_end(stream);
}

// The old table is cleared first and the new one assigned after the loop, so an exception in
// between leaves it empty, not half filled.
void ParameterModifyListManager::readMap(QDataStream& stream)
{
    combinationMap.clear();
    qint32 count = 0;
    stream >> count;
    // An entry holds at least an empty text, the 16-bit mark and two empty lists.
    Serializable::checkedCount(stream, count, 4 + 2 + 4 + 4);
    // Every entry is a further value under its key, beside any earlier one with the same key.
    QMultiMap<QString, ListValue> entries;
    for (qint32 i = 0; i < count; ++i) {
        QString combination;
        qint16 mark = 0;
        stream >> combination;
        stream.setVersion(QDataStream::Qt_4_6);
        stream >> mark;
        streamlimits::requireOk(stream);
        ListValue value;
        value.parameterKeys = streamlimits::readStringList(stream);
        value.parameterValues = streamlimits::readStringList(stream);
        entries.insert(combination, value);
    }
    combinationMap = entries;
}
