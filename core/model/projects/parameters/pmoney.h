#pragma once

#include "core/model/projects/parameters/parameter.h"

/// A price with its currency. It exists only as a dynamic parameter and has no stored form:
/// serialize is the base one, which throws.
class CORPUS_EXPORT PMoney : public Parameter
{
public:
    enum Currency : qint32 { PLN = 0, USD = 1, EUR = 2, GBP = 3, UNKNOWN = 4 };

    PMoney(ModifyType modifyType, Owner owner, bool inherited, const QString& key, double value, Currency currency);
    PMoney(const PMoney& other);
    PMoney& operator=(const PMoney& other);
    ~PMoney() override;

    double getValue() const { return value; }
    Currency getCurrency() const { return currency; }
    /// "PLN", "USD", "EUR", "GBP", or "UNKNOWN" for any other value.
    QString getCurrencyString() const;
    /// The trimmed, upper-cased text as a currency; UNKNOWN when it is none of the four.
    static Currency getCurrencyByStr(const QString& text);

    std::shared_ptr<Parameter> clone() const override;
    /// The amount with two decimals, then "[currency]".
    QString getShortContainDesc() const override;

private:
    Currency currency = UNKNOWN;
    double value = 0.0;
};
