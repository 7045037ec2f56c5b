/*
 * Implements what the parameter kinds share: copying, comparing, reading from a stream, searching
 * lists, converting old list-type entries and naming reserved keys. Reading runs from
 * unserializeParametersList to deserialize_child, which reads the common fields, picks the
 * concrete class by kind number and lets deserializePart read the rest; sub-parameters come back
 * through the same path. The static comparisons deal with null pointers before they reach
 * equalsSameKind or the display text. Several base virtual methods do nothing, log or throw, so a
 * kind must override those it relies on.
 */
#include "core/model/projects/parameters/parameter.h"

#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/pcompositionmap.h"
#include "core/model/projects/parameters/pdescripton.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/projects/parameters/streamlimits.h"

#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/system.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>

namespace {

constexpr int STREAM_VERSION = QDataStream::Qt_4_6; // 12

// Depth of deserialize_child on this thread: old list-type labels and values carry sub-parameters.
thread_local int parameterNesting = 0;

// Accepts the numbers 0 to 4 and so refuses KindMoney, which is 5. The test relies on the stored
// kinds being numbered without a gap.
bool isStoredKind(Parameter::ParameterKind kind)
{
    return kind >= Parameter::KindLabel && kind <= Parameter::KindCompositionMap;
}

[[noreturn]] void throwUnhandledKind()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("brak obsługi typu parametru"));
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_WRONG_KIND, 0,
              QStringLiteral("Brak obsługi typu parametru"));
}

// Pairs every parameter of a with a distinct partner of b; order does not matter.
template <typename Match> bool pairOneToOne(const ParameterList& a, ParameterList b, const Match& match)
{
    if (a.size() != b.size())
        return false;
    for (const auto& p : a) {
        bool found = false;
        for (int i = 0; i < b.size(); ++i) {
            if (match(p, b.at(i))) {
                // b is the function's own copy, so taking out the partner leaves the caller's list
                // alone and stops it from being used twice: with a = [x, x] and b = [x, y], the
                // second x finds nothing and the result is false.
                b.removeAt(i);
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace

// In the initialiser list the name key means the argument, not the member, so title can be
// translated although it is declared, and therefore set, before the member key.
Parameter::Parameter(ModifyType modifyType, ParameterKind kind, Owner owner, bool inherited, const QString& key)
    : modifyType(modifyType), kind(kind), owner(owner), inherited(inherited),
      title(System::getInstance()->libraryTranslateFunction(QStringLiteral("Parameter"), key)), key(key)
{
}

Parameter::Parameter() = default;

Parameter::Parameter(const Parameter& other)
    : Serializable(other), modifyType(other.modifyType), kind(other.kind), owner(other.owner), dynamic(other.dynamic),
      inherited(other.inherited), inheritedFromOther(other.inheritedFromOther), inheritedLevel(other.inheritedLevel),
      emptyValue(other.emptyValue), title(other.title), key(other.key)
{
    // Null entries stay null, so positions are kept; an entry whose class does not override clone
    // becomes null as well.
    for (const auto& sub : other.subParameters)
        subParameters.append(sub ? sub->clone() : nullptr);
}

Parameter& Parameter::operator=(const Parameter& other) = default;

Parameter::~Parameter() = default;

bool Parameter::operator==(const Parameter& other) const
{
    return key == other.key && modifyType == other.modifyType && kind == other.kind;
}

void Parameter::setValuesForCListType(const ParameterList& values)
{
    Q_UNUSED(values);
}

ParameterList Parameter::getValuesForCListType() const
{
    return {};
}

void Parameter::clearValuesForCListType() {}

std::shared_ptr<Parameter> Parameter::clone() const
{
    return nullptr;
}

QString Parameter::getShortContainDesc() const
{
    ZOK_LOG(EMessage::WARN, QStringLiteral("Brak definicji metody"));
    return QString();
}

QString Parameter::getContainForElectricElement() const
{
    return getShortContainDesc();
}

void Parameter::setEmptyValue(bool empty)
{
    Q_UNUSED(empty);
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
              QStringLiteral("Not immplemented for designer kind: %1").arg(int(kind)));
}

bool Parameter::equalsSameKind(const Parameter& other) const
{
    Q_UNUSED(other);
    throwUnhandledKind();
}

void Parameter::deserializePart(QDataStream& stream, int version)
{
    Q_UNUSED(stream);
    Q_UNUSED(version);
}

// deserialize_child reads these fields in this order, so the two must change together. A further
// field needs a version test on reading, as inheritedFromOther has, or older blocks would be read
// out of step.
void Parameter::serialize_common(QDataStream& stream)
{
    stream << qint32(kind) << qint32(modifyType) << qint32(owner) << inherited << key << inheritedFromOther;
}

void Parameter::readSubParameters(QDataStream& stream, int version)
{
    // Appending a list to a QList adds its entries one by one, and sub-parameters already present
    // stay. Reading becomes recursive here, since each entry goes through deserialize_child again.
    subParameters.append(unserializeParametersList(stream, version));
}

// The kind alone selects the cast, and static_cast does not check it, so kind has to match the
// object's real class. A bare Parameter must not be cleared: its kind defaults to KindLabel though
// it is no PLabel.
void Parameter::clearValue()
{
    switch (kind) {
    case KindLabel:
        static_cast<PLabel*>(this)->setLabelText(QString());
        break;
    case KindDescription:
        static_cast<PDescripton*>(this)->setDescripton(QString());
        break;
    case KindValue:
        static_cast<PValue*>(this)->setValueBase(0.0f);
        break;
    case KindBool:
        static_cast<PBool*>(this)->setValue(false);
        break;
    case KindCompositionMap:
        static_cast<PCompositionMap*>(this)->clear();
        break;
    default:
        break;
    }
}

void Parameter::print() const
{
    qDebug().noquote() << QStringLiteral("Klucz: ") + key + QStringLiteral(" Wartosc: ") + getShortContainDesc()
                       << int(modifyType) << int(kind) << int(owner) << int(inherited);
}

// ---------------------------------------------------------------------------------------------- reading

std::shared_ptr<Parameter> Parameter::deserialize_child(QDataStream& stream, int version)
{
    streamlimits::NestingGuard nesting(parameterNesting, streamlimits::MAX_PARAMETER_NESTING, stream);
    Parameter holder;
    // Above this limit the parameter has a block of its own, and the result of read_begin replaces
    // the enclosing version in all tests below. Older data starts straight with the kind number.
    if (version > LAST_VERSION_WITHOUT_HEAD)
        version = holder.read_begin(stream, version, VERSION);

    qint32 kindNumber = 0;
    stream >> kindNumber;
    // The stored version stands between the kind and the modify type. If version is 50 here and
    // the stream holds 2, the tests below and deserializePart work with 2.
    if (version >= 3 && version <= 99) {
        // Streams of that era stored a version per parameter.
        qint32 ownVersion = 0;
        stream >> ownVersion;
        version = ownVersion;
    }
    qint32 modify = 0;
    qint32 ownerNumber = 0;
    bool inheritedFlag = false;
    QString keyText;
    stream >> modify >> ownerNumber >> inheritedFlag >> keyText;
    bool fromOther = false;
    // A block of version 101 has no such flag: the kind's own fields follow the key directly, and
    // fromOther stays false.
    if (version > 101)
        stream >> fromOther;
    // After a failed read QDataStream hands out zeros, and kind 0 is KindLabel, so a cut-off
    // stream has to be caught before the switch or it would pass as a label.
    streamlimits::requireOk(stream);

    const auto modifyType = static_cast<ModifyType>(modify);
    const auto ownerType = static_cast<Owner>(ownerNumber);
    std::shared_ptr<Parameter> parameter;
    switch (kindNumber) {
    case KindLabel:
        parameter = std::make_shared<PLabel>(modifyType, ownerType, inheritedFlag, keyText, QString());
        break;
    case KindDescription:
        parameter = std::make_shared<PDescripton>(modifyType, ownerType, inheritedFlag, keyText, QString());
        break;
    case KindValue:
        parameter = std::make_shared<PValue>(modifyType, ownerType, inheritedFlag, keyText);
        break;
    case KindBool:
        parameter = std::make_shared<PBool>(modifyType, ownerType, inheritedFlag, keyText, false);
        break;
    case KindCompositionMap:
        parameter = std::make_shared<PCompositionMap>(modifyType, ownerType, inheritedFlag, keyText);
        break;
    default:
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_WRONG_KIND, 1,
                  QStringLiteral("Wrong parameter type: %1").arg(kindNumber));
    }
    // The kind's own fields lie inside the same block as the common ones, so the block may be
    // closed only after they have been read.
    parameter->deserializePart(stream, version);
    holder.read_end(stream);
    parameter->setInheritedFromOther(fromOther);
    return parameter;
}

ParameterList Parameter::unserializeParametersList(QDataStream& stream, int version)
{
    // The setting stays on the caller's stream after the return, so whatever is read next uses it
    // too.
    stream.setVersion(STREAM_VERSION);
    qint32 count = 0;
    stream >> count;
    streamlimits::requireOk(stream);
    ParameterList list;
    if (count <= 0)
        return list;
    Serializable::checkedCount(stream, count, streamlimits::MIN_PARAMETER_BYTES);
    for (qint32 i = 0; i < count; ++i) {
        auto parameter = deserialize_child(stream, version);
        if (parameter)
            list.append(parameter);
    }
    return list;
}

// ---------------------------------------------------------------------------------------------- lists

std::shared_ptr<Parameter> Parameter::findParameter(const QString& key, const ParameterList& list)
{
    for (const auto& p : list) {
        if (p && p->getKey() == key)
            return p;
    }
    return nullptr;
}

void Parameter::removeParameter(ParameterList& list, const QString& key)
{
    const auto found = findParameter(key, list);
    if (!found) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nieznaleziono parametru o podanym kluczu: ") + key);
        return;
    }
    // removeAll compares pointers, not keys. If A and B both have the key "width", the list [A, B,
    // A] becomes [B], so another parameter with that key can remain.
    list.removeAll(found);
}

ParameterList Parameter::contains(const ParameterList& a, const ParameterList& b)
{
    const QList<QString> keys = getKeysList(b);
    ParameterList result;
    for (const auto& p : a) {
        if (p && keys.contains(p->getKey()))
            result.append(p);
    }
    return result;
}

ParameterList Parameter::cloneList(const ParameterList& list)
{
    ParameterList result;
    result.reserve(list.size());
    for (const auto& p : list)
        result.append(p ? p->clone() : nullptr);
    return result;
}

// A null parameter gives an empty key instead of being skipped, so index i of the result belongs
// to index i of the list.
QList<QString> Parameter::getKeysList(const ParameterList& list)
{
    QList<QString> keys;
    keys.reserve(list.size());
    for (const auto& p : list)
        keys.append(p ? p->getKey() : QString());
    return keys;
}

bool Parameter::isEqual(const std::shared_ptr<Parameter>& a, const std::shared_ptr<Parameter>& b)
{
    // Kinds are compared before they are tested, so a money parameter against a label gives false,
    // while two money parameters throw. A null pointer equals nothing, not even another null.
    if (!a || !b || a->kind != b->kind)
        return false;
    if (!isStoredKind(a->kind))
        throwUnhandledKind();
    return b->equalsSameKind(*a);
}

bool Parameter::isEqualKeyAndValue(const std::shared_ptr<Parameter>& a, const std::shared_ptr<Parameter>& b)
{
    if (!a || !b)
        return false;
    return a->getKey().trimmed() == b->getKey().trimmed() &&
           a->getShortContainDesc().trimmed() == b->getShortContainDesc().trimmed();
}

bool Parameter::isEqualKeysAndValues(ParameterList a, ParameterList b)
{
    return pairOneToOne(a, b, &Parameter::isEqualKeyAndValue);
}

// Null entries match nothing, so a list that holds one is not equal even to itself.
bool Parameter::isEqualList(ParameterList a, ParameterList b)
{
    return pairOneToOne(a, b, [](const std::shared_ptr<Parameter>& x, const std::shared_ptr<Parameter>& y) {
        return x && y && x->getKey() == y->getKey() && x->getShortContainDesc() == y->getShortContainDesc() &&
               x->modifyType == y->modifyType && x->kind == y->kind;
    });
}

bool Parameter::isContains(ParameterList list, const std::shared_ptr<Parameter>& p)
{
    if (!p)
        return false;
    // The kind is tested before the search, so a money parameter throws even when the list is
    // empty.
    if (!isStoredKind(p->kind))
        throwUnhandledKind();
    for (const auto& candidate : list) {
        if (candidate && candidate->kind == p->kind && candidate->equalsSameKind(*p))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------- old list format

void Parameter::convertToNewFormat(ParameterList* list)
{
    if (!list)
        return;
    for (auto& p : *list) {
        // The range test relies on the list types being numbered 3 to 5 in a row. Constant,
        // exchangeable and unlimited entries keep their object.
        if (!p || p->modifyType < ValueList || p->modifyType > MaterialCombinationList)
            continue;
        std::shared_ptr<Parameter> converted;
        if (p->kind == KindValue) {
            const auto* value = static_cast<const PValue*>(p.get());
            converted = std::make_shared<PValue>(Exchangeable, p->owner, p->inherited, p->key, value->getValueBase(),
                                                 value->getBaseUnits(), value->getMetricPrefixes(), false);
        } else if (p->kind == KindLabel) {
            converted = std::make_shared<PLabel>(Exchangeable, p->owner, p->inherited, p->key,
                                                 static_cast<const PLabel*>(p.get())->getLabelText());
        } else {
            continue;
        }
        converted->setEmptyValue(p->emptyValue);
        // Only this slot of the list changes; other holders of the old pointer keep the old
        // object. The inheritedFromOther flag, the inherited level, the dynamic flag and the
        // sub-parameters are not taken over.
        p = converted;
    }
}

ParameterList Parameter::convertListParam(const std::shared_ptr<Parameter>& p)
{
    ParameterList result;
    if (!p)
        return result;
    const QString current = p->getShortContainDesc();
    for (const auto& value : p->getValuesForCListType()) {
        if (!value || value->isEmptyValue())
            continue;
        value->setModifyType(Exchangeable);
        // The entry showing the current text goes to the front: with current text B, the values A,
        // B, C come out as B, A, C. If several match, the last of them ends up first.
        if (value->getShortContainDesc() == current)
            result.prepend(value);
        else
            result.append(value);
    }
    return result;
}

ParameterList Parameter::convertCompositionMapParam(const std::shared_ptr<Parameter>& p)
{
    ParameterList result;
    if (!p || p->kind != KindCompositionMap)
        return result;
    const auto* map = static_cast<const PCompositionMap*>(p.get());
    QStringList names = map->getCombinationNames();
    const QString current = map->getCurrentCombination();
    // removeAll reports how many names it took out, so the current one is put in front once even
    // if it was listed repeatedly, and not at all if it was not listed.
    if (names.removeAll(current) > 0)
        names.prepend(current);
    for (const QString& name : names) {
        // Each id brings its own leading comma: the name oak with ids 4 and 7 gives "oak:,4,7",
        // and a name without ids gives "oak:".
        QString text = name + QLatin1Char(':');
        for (int id : map->getCompositions(name))
            text += QLatin1Char(',') + QString::number(id);
        result.append(std::make_shared<PLabel>(Exchangeable, p->owner, p->inherited, p->key, text));
    }
    return result;
}

// ---------------------------------------------------------------------------------------------- reserved keys

QStringList Parameter::getSpecialKeys()
{
    return {QStringLiteral("front"),
            QStringLiteral("resize"),
            QStringLiteral("virtualComposition"),
            QStringLiteral("compositionName"),
            QStringLiteral("electricSymbol"),
            QStringLiteral("mutableWidth"),
            QStringLiteral("mutableHeight"),
            QStringLiteral("mutableDepth"),
            QStringLiteral("keywords"),
            QStringLiteral("serialNumber"),
            QStringLiteral("serialNumberBRUX"),
            QStringLiteral("materialCombination"),
            QStringLiteral("internalCompositionVisibility"),
            QStringLiteral("electricWireLength"),
            QStringLiteral("electricWireName"),
            QStringLiteral("electricWireVeinsCount"),
            QStringLiteral("sheetNumber"),
            QStringLiteral("user_name"),
            QStringLiteral("cdn_code"),
            QStringLiteral("cdn_number"),
            QStringLiteral("exchangeGroup"),
            QStringLiteral("libraryProviderBRUX"),
            QStringLiteral("libraryProviderNOTKORVAN"),
            QStringLiteral("providerHandle"),
            QStringLiteral("libraryProviderOption"),
            QStringLiteral("modelWidth"),
            QStringLiteral("modelHeight"),
            QStringLiteral("modelDepth"),
            QStringLiteral("DYNcompositionName"),
            QStringLiteral("DYNcompositionTrName"),
            QStringLiteral("DYNcompositionPrice")};
}

QString Parameter::getSerialNumberParameterKey()
{
    return System::isBruxProvider() ? QStringLiteral("serialNumberBRUX") : QStringLiteral("serialNumber");
}

// Five of the 31 keys are taken out, which leaves 26. Only the running edition's serial number key
// becomes visible; the other edition's key stays hidden.
QStringList Parameter::getUnvisibleSpecialKeys()
{
    QStringList keys = getSpecialKeys();
    for (const QString& visible : {getSerialNumberParameterKey(), QStringLiteral("internalCompositionVisibility"),
                                   QStringLiteral("electricWireLength"), QStringLiteral("electricWireName"),
                                   QStringLiteral("electricWireVeinsCount")})
        keys.removeAll(visible);
    return keys;
}

QStringList Parameter::getUntranslateValueKey()
{
    // The first two are already among the hidden keys, so the result has 29 entries with those two
    // twice. It suits membership tests, not counting.
    return getUnvisibleSpecialKeys() << QStringLiteral("cdn_code") << QStringLiteral("cdn_number")
                                     << QStringLiteral("ean");
}

namespace {

// Replaces the contents of both lists and keeps them in step, so the title at index i belongs to
// the key at index i. Titles are translated during the call and follow the translator installed
// then; the context has to be the one given to QT_TRANSLATE_NOOP, which only marks the text for
// extraction.
void fillKeys(QStringList& keys, QStringList& titles, std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    keys.clear();
    titles.clear();
    for (const auto& pair : pairs) {
        keys.append(QString::fromLatin1(pair.first));
        titles.append(QCoreApplication::translate("QApplication", pair.second));
    }
}

} // namespace

void Parameter::getProjectSpecialKeys(QStringList& keys, QStringList& titles)
{
    fillKeys(keys, titles,
             {{"user_name", QT_TRANSLATE_NOOP("QApplication", "Registered user name")},
              {"designer_name", QT_TRANSLATE_NOOP("QApplication", "Designer name")},
              {"contractor", QT_TRANSLATE_NOOP("QApplication", "Contractor name")},
              {"cdn_code", QT_TRANSLATE_NOOP("QApplication", "CDN code")}});
}

void Parameter::getSheetSpecialKeys(QStringList& keys, QStringList& titles)
{
    fillKeys(keys, titles,
             {{"sheetNumber", QT_TRANSLATE_NOOP("QApplication", "Published sheet number")},
              {"user_name", QT_TRANSLATE_NOOP("QApplication", "User name")},
              {"designer_name", QT_TRANSLATE_NOOP("QApplication", "Designer name")},
              {"contractor", QT_TRANSLATE_NOOP("QApplication", "Contractor name")}});
}

void Parameter::getElectricSchemeSpecialKeys(QStringList& keys, QStringList& titles)
{
    fillKeys(keys, titles, {{"user_name", QT_TRANSLATE_NOOP("QApplication", "User name")}});
}

// The result is ordered by key, so the order of the input lists is lost. If a key occurs twice,
// the later title replaces the earlier one.
QMap<QString, QString> Parameter::getMapSpecialKeys(QStringList keys, QStringList titles)
{
    if (keys.size() != titles.size())
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_ARGUMENT, 0,
                  QStringLiteral("Not compatible list size"));
    QMap<QString, QString> map;
    for (int i = 0; i < keys.size(); ++i)
        map.insert(keys.at(i), titles.at(i));
    return map;
}
