#include "core/model/projects/parameters/pmoney.h"

namespace {
const char* const currencyNames[] = {"PLN", "USD", "EUR", "GBP"};
} // namespace

PMoney::PMoney(ModifyType modifyType, Owner owner, bool inherited, const QString& key, double value, Currency currency)
    : Parameter(modifyType, KindMoney, owner, inherited, key), currency(currency), value(value)
{
}

PMoney::PMoney(const PMoney& other) = default;
PMoney& PMoney::operator=(const PMoney& other) = default;
PMoney::~PMoney() = default;

QString PMoney::getCurrencyString() const
{
    if (currency >= PLN && currency <= GBP)
        return QString::fromLatin1(currencyNames[currency]);
    return QStringLiteral("UNKNOWN");
}

PMoney::Currency PMoney::getCurrencyByStr(const QString& text)
{
    const QString code = text.trimmed().toUpper();
    for (int i = PLN; i <= GBP; ++i) {
        if (code == QLatin1String(currencyNames[i]))
            return static_cast<Currency>(i);
    }
    return UNKNOWN;
}

std::shared_ptr<Parameter> PMoney::clone() const
{
    return std::make_shared<PMoney>(*this);
}

QString PMoney::getShortContainDesc() const
{
    return QString::number(value, 'f', 2) + QLatin1Char('[') + getCurrencyString() + QLatin1Char(']');
}
