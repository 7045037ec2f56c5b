#include "core/model/projects/parameters/parameterscontainer.h"

#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"

#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/system.h"

#include <QDataStream>
#include <QRegExp>

#include <algorithm>

namespace {

const QString optionKey = QStringLiteral("libraryProviderOption");

// A token of a label pattern: '$', one or more other characters, '$'. A QRegExp keeps its match
// state, so each thread has its own; only getPatternKeys uses it, and calls nothing while it does.
QRegExp& tokenExpression()
{
    thread_local QRegExp expression(QStringLiteral("(\\$[^$]+\\$)"));
    return expression;
}

void refuseDynamic(const std::shared_ptr<Parameter>& parameter)
{
    if (parameter && parameter->isDynamic())
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("Dynamic parameter can't be added to object!"));
}

std::shared_ptr<Parameter> maybeClone(const std::shared_ptr<Parameter>& parameter, bool clone)
{
    return clone && parameter ? parameter->clone() : parameter;
}

} // namespace

ParametersContainer::ParametersContainer() = default;
ParametersContainer::ParametersContainer(const ParametersContainer& other) = default;
ParametersContainer& ParametersContainer::operator=(const ParametersContainer& other) = default;
ParametersContainer::~ParametersContainer() = default;

// ---------------------------------------------------------------------------------------------- own table

int ParametersContainer::addParameter(std::shared_ptr<Parameter> parameter)
{
    refuseDynamic(parameter);
    if (!parameter || parameters.contains(parameter->getKey()))
        return -1;
    parameters.insert(parameter->getKey(), parameter);
    return 1;
}

int ParametersContainer::addOrUpdateParameter(std::shared_ptr<Parameter> parameter)
{
    refuseDynamic(parameter);
    if (!parameter)
        return -1;
    const bool present = parameters.contains(parameter->getKey());
    parameters.insert(parameter->getKey(), parameter);
    return present ? 1 : 0;
}

bool ParametersContainer::updateParameter(std::shared_ptr<Parameter> parameter)
{
    refuseDynamic(parameter);
    if (!parameter || !parameters.contains(parameter->getKey()))
        return false;
    parameters.insert(parameter->getKey(), parameter);
    return true;
}

int ParametersContainer::addParameters(const ParameterList& list)
{
    for (const auto& parameter : list)
        addParameter(parameter);
    return 1;
}

int ParametersContainer::clearParameters()
{
    parameters.clear();
    return 1;
}

bool ParametersContainer::containsParameter(const QString& key) const
{
    return parameters.contains(key);
}

bool ParametersContainer::containsParameter(const std::shared_ptr<Parameter>& parameter) const
{
    return parameter && parameters.contains(parameter->getKey());
}

int ParametersContainer::removeParameter(const QString& key)
{
    return parameters.remove(key) > 0 ? 1 : -1;
}

int ParametersContainer::removeParameter(const std::shared_ptr<Parameter>& parameter)
{
    return parameter ? removeParameter(parameter->getKey()) : -1;
}

bool ParametersContainer::parameterToBool(const QString& key) const
{
    const auto parameter = parameters.value(key);
    if (!parameter || parameter->getParameterKind() != Parameter::KindBool)
        return false;
    return static_cast<const PBool*>(parameter.get())->getValue();
}

void ParametersContainer::setParameterValue(const QString& key, const QString& text, bool create,
                                            Parameter::ModifyType modifyType, Parameter::Owner owner, bool inherited)
{
    auto parameter = parameters.value(key);
    if (!parameter) {
        if (create)
            addParameter(std::make_shared<PLabel>(modifyType, owner, inherited, key, text));
        return;
    }
    if (parameter->getParameterKind() == Parameter::KindLabel)
        static_cast<PLabel*>(parameter.get())->setLabelText(text);
}

// ---------------------------------------------------------------------------------------------- look-ups

std::shared_ptr<Parameter> ParametersContainer::findParameter(const QString& key, bool clone) const
{
    const auto own = parameters.constFind(key);
    if (own != parameters.constEnd())
        return maybeClone(own.value(), clone);
    return getDynamicParameter(key);
}

std::shared_ptr<Parameter> ParametersContainer::getDynamicParameter(const QString& key) const
{
    return createDynamicParameters().value(key);
}

ParameterList ParametersContainer::getDynamicParameters() const
{
    return createDynamicParameters().values();
}

QString ParametersContainer::getParameterValue(const QString& key) const
{
    const auto parameter = findParameter(key, false);
    return parameter ? parameter->getShortContainDesc() : QString();
}

QList<QString> ParametersContainer::getParametersKeys(bool withDynamic) const
{
    QList<QString> keys = parameters.keys();
    if (withDynamic)
        keys.append(createDynamicParameters().keys());
    return keys;
}

template <typename Predicate> ParameterList ParametersContainer::select(bool clone, const Predicate& predicate) const
{
    ParameterList list;
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it) {
        if (predicate(*it.value()))
            list.append(maybeClone(it.value(), clone));
    }
    return list;
}

ParameterList ParametersContainer::getParameters(bool clone) const
{
    return select(clone, [](const Parameter&) { return true; });
}

ParameterList ParametersContainer::getOwnParameters(bool clone) const
{
    return select(clone, [](const Parameter& p) { return !p.isInheritedFromOther(); });
}

ParameterList ParametersContainer::getInheritedFromOthers(bool clone) const
{
    return select(clone, [](const Parameter& p) { return p.isInheritedFromOther(); });
}

ParameterList ParametersContainer::getInheritedParameters(bool clone) const
{
    return select(clone, [](const Parameter& p) { return p.isInherited(); });
}

ParameterList ParametersContainer::getUninheritedParameters(bool clone) const
{
    return select(clone, [](const Parameter& p) { return !p.isInherited(); });
}

ParameterList ParametersContainer::getExchangeParameters() const
{
    return select(false, [](const Parameter& p) { return p.getModifyType() == Parameter::Exchangeable; });
}

ParametersContainer::ParameterTable ParametersContainer::createDynamicParameters() const
{
    return {};
}

std::shared_ptr<Parameter> ParametersContainer::createDynamicParameter(const QString& key, const QString& text)
{
    auto parameter = std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, key, text);
    parameter->setDynamic(true);
    return parameter;
}

std::shared_ptr<Parameter> ParametersContainer::createDynamicParameter(const QString& key, double value,
                                                                       PMoney::Currency currency)
{
    auto parameter = std::make_shared<PMoney>(Parameter::Constant, Parameter::OwnerAll, false, key, value, currency);
    parameter->setDynamic(true);
    return parameter;
}

std::shared_ptr<Parameter> ParametersContainer::createDynamicParameter(const QString& key, bool value)
{
    auto parameter = std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerAll, false, key, value);
    parameter->setDynamic(true);
    return parameter;
}

// ---------------------------------------------------------------------------------------------- label patterns

QStringList ParametersContainer::getPatternKeys(const QString& pattern)
{
    QStringList tokens;
    QRegExp& expression = tokenExpression();
    int position = 0;
    while ((position = expression.indexIn(pattern, position)) != -1) {
        tokens.append(expression.cap(1));
        position += expression.matchedLength();
    }
    return tokens;
}

template <typename Lookup>
QString ParametersContainer::fillPattern(const QString& pattern, bool electricText, bool blankMissing,
                                         const Lookup& lookup)
{
    const int dollars = pattern.count(QLatin1Char('$'));
    if (dollars == 0 || dollars % 2 != 0)
        return pattern;

    // One pass over the pattern's own tokens: the text of a parameter is copied into the result and
    // never searched for tokens again, so a value that looks like "$key$" stays as it is. The tokens
    // are collected first: a look-up may build dynamic parameters that fill patterns themselves.
    QString result;
    result.reserve(pattern.size());
    int copied = 0;
    for (const QString& token : getPatternKeys(pattern)) {
        // The tokens were found left to right without overlap: each is the next occurrence of its text.
        const int position = pattern.indexOf(token, copied);
        result += pattern.midRef(copied, position - copied);
        copied = position + token.size();

        const QStringList alternatives =
            QString(token).remove(QLatin1Char('$')).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        std::shared_ptr<Parameter> found;
        for (const QString& alternative : alternatives) {
            found = lookup(alternative);
            if (found)
                break;
        }
        if (found) {
            result += electricText ? found->getContainForElectricElement() : found->getShortContainDesc();
            continue;
        }
        if (!blankMissing)
            result += token;
        ZOK_LOG(EMessage::INFO, QStringLiteral("Parameters key ") + token + QStringLiteral(" not found."));
    }
    result += pattern.midRef(copied);
    return result;
}

QString ParametersContainer::getLabelFromParameters(const QString& pattern, bool electricText, bool blankMissing) const
{
    return fillPattern(pattern, electricText, blankMissing,
                       [this](const QString& key) { return findParameter(key, false); });
}

QString ParametersContainer::getLabelFromParameters(const QString& pattern, const ParameterList& list,
                                                    bool electricText, bool blankMissing)
{
    return fillPattern(pattern, electricText, blankMissing,
                       [&list](const QString& key) { return Parameter::findParameter(key, list); });
}

// ---------------------------------------------------------------------------------------------- providers

std::shared_ptr<Parameter> ParametersContainer::providerOption() const
{
    auto option = findParameter(optionKey, false);
    return option && option->getParameterKind() == Parameter::KindValue ? option : nullptr;
}

bool ParametersContainer::providerFlag(const QString& key, bool fallback) const
{
    const auto flag = findParameter(key, false);
    if (!flag || flag->getParameterKind() != Parameter::KindBool)
        return fallback;
    return static_cast<const PBool*>(flag.get())->getValue();
}

bool ParametersContainer::containsProvider(const std::shared_ptr<Parameter>& option, int providerMask) const
{
    if (!option || option->getParameterKind() != Parameter::KindValue)
        return false;
    const int mask = int(static_cast<const PValue*>(option.get())->getValueBase());
    return (mask & providerMask) != 0;
}

bool ParametersContainer::isKorvanProvider() const
{
    if (const auto option = providerOption())
        return containsProvider(option, System::KORVAN);
    return !providerFlag(QStringLiteral("libraryProviderNOTKORVAN"), false);
}

bool ParametersContainer::isBruxProvider() const
{
    if (const auto option = providerOption())
        return containsProvider(option, System::BRUX);
    return providerFlag(QStringLiteral("libraryProviderBRUX"), false);
}

bool ParametersContainer::isTelvoProvider() const
{
    if (const auto option = providerOption())
        return containsProvider(option, System::TELVO);
    return false;
}

bool ParametersContainer::hadleProvider() const
{
    return providerFlag(QStringLiteral("providerHandle"), false);
}

bool ParametersContainer::isCurrentProvider() const
{
    if (System::isKorvanProvider())
        return isKorvanProvider();
    if (System::isBruxProvider())
        return isBruxProvider();
    if (const auto option = providerOption())
        return containsProvider(option, System::getCurrentProviderId());
    return (System::getCurrentProviderId() & System::KORVAN) != 0;
}

void ParametersContainer::replaceProviderOption(int providerMask)
{
    parameters.remove(optionKey);
    addParameter(std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerAll, false, optionKey,
                                          float(providerMask), PValue::Undefined, PValue::NoPrefix, false));
}

void ParametersContainer::setLibraryElementProvider(int providerMask)
{
    if (const auto option = providerOption()) {
        static_cast<PValue*>(option.get())->setValueBase(float(providerMask));
        return;
    }
    replaceProviderOption(providerMask);
}

void ParametersContainer::setLibraryElementBruxProvider(bool brux)
{
    const auto option = providerOption();
    if (!option) {
        replaceProviderOption(brux ? System::KORVAN | System::BRUX : System::KORVAN);
        return;
    }
    // An existing mask keeps its other catalogues; only the BRUX bit follows the flag.
    auto* value = static_cast<PValue*>(option.get());
    int mask = int(value->getValueBase());
    mask = brux ? (mask | System::BRUX) : (mask & ~int(System::BRUX));
    value->setValueBase(float(mask));
}

// ---------------------------------------------------------------------------------------------- stream

ParameterList ParametersContainer::getParametersToSerialize() const
{
    // In key order: the table's own order changes with every process (the hash seed), and the same
    // project saved twice must give the same bytes.
    ParameterList stored = select(false, [](const Parameter& p) { return !p.isDynamic(); });
    std::stable_sort(stored.begin(), stored.end(),
                     [](const std::shared_ptr<Parameter>& a, const std::shared_ptr<Parameter>& b) {
                         return a->getKey() < b->getKey();
                     });
    return stored;
}

void ParametersContainer::serializeParameters(QDataStream& stream) const
{
    stream.setVersion(QDataStream::Qt_4_6);
    const ParameterList stored = getParametersToSerialize();
    stream << qint32(stored.size());
    for (const auto& parameter : stored)
        parameter->serialize(stream);
}

void ParametersContainer::unserializeParameters(QDataStream& stream, int version)
{
    stream.setVersion(QDataStream::Qt_4_6);
    parameters.clear();
    const ParameterList list = Parameter::unserializeParametersList(stream, version);
    for (const auto& parameter : list)
        parameters.insert(parameter->getKey(), parameter);
}
