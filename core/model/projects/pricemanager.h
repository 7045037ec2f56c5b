#pragma once

#include "corpus_export.h"

#include <QHash>
#include <QString>

#include <memory>

class CSVParser;

/// The local price list: a ";"-separated table with the columns "Kod" (catalogue code), "Cena"
/// (price, a decimal comma accepted) and "Waluta" (currency), read once from the file named by the
/// setting "Library/Price list file" when the single instance is first asked for. Fields may be
/// quoted as spreadsheets and Python's csv module write them. The codes are indexed once, so a
/// look-up does not scan the list. Copies share the parsed table and its index.
class CORPUS_EXPORT PriceManager
{
public:
    /// The program's single price list, created on the first call (safe on any thread).
    static std::shared_ptr<PriceManager> getInstance();

    PriceManager(const PriceManager& other);
    PriceManager(PriceManager&& other) noexcept;
    PriceManager& operator=(const PriceManager& other);
    PriceManager& operator=(PriceManager&& other) noexcept;
    ~PriceManager();

    /// The first row whose "Kod" equals the code (both trimmed, case-sensitive): currency becomes
    /// its "Waluta", price its "Cena" (0 when that is not a number; with both "." and "," the last
    /// one is the decimal mark). True only when the price is a
    /// number; without a row false, with both outputs untouched.
    bool getPrice(const QString& code, double& price, QString& currency) const;

    /// A list read from the file, not the program's instance (tests and tools).
    static PriceManager fromFile(const QString& path);

private:
    PriceManager();
    explicit PriceManager(const QString& path);

    std::shared_ptr<CSVParser> parser;
    /// Trimmed code to the position of its first record.
    std::shared_ptr<const QHash<QString, int>> codeIndex;
};
