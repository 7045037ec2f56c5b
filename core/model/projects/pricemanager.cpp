/*
 * Parses a semicolon-separated list in the constructor, builds a hash from code to record position
 * beside it, and answers look-ups from these two without opening the file again. A position is
 * only right for the parser it was counted in, so both members are filled in one constructor and
 * are copied or moved as a pair.
 */
#include "core/model/projects/pricemanager.h"

#include "core/model/projects/valuation.h"
#include "io/files/csvparser.h"
#include "system/settings/settings.h"

#include <QVariant>

namespace {

const QString CODE_COLUMN = QStringLiteral("Kod");
const QString PRICE_COLUMN = QStringLiteral("Cena");
const QString CURRENCY_COLUMN = QStringLiteral("Waluta");

} // namespace

std::shared_ptr<PriceManager> PriceManager::getInstance()
{
    // A function-local static: its first initialisation cannot race with another thread's.
    static const std::shared_ptr<PriceManager> instance(new PriceManager());
    return instance;
}

PriceManager::PriceManager()
    : PriceManager(Settings::getInstance()->getValue(QStringLiteral("Library/Price list file")).toString())
{
}

PriceManager::PriceManager(const QString& path) : parser(std::make_shared<CSVParser>(QStringLiteral(";")))
{
    parser->setQuotedFields(true);
    // A missing or unreadable list leaves the parser without records: every lookup then fails. A
    // list cut short keeps the records before the fault.
    parser->parse(path);
    auto index = std::make_shared<QHash<QString, int>>();
    const QStringList codes = parser->getColumn(CODE_COLUMN);
    index->reserve(codes.size());
    // The loop index is later used as a position in getRecords(), so getColumn must yield one
    // entry per record, in record order. With the codes A, B, A the index holds A at 0 and B at 1;
    // look-ups never reach the third record.
    for (int i = 0; i < codes.size(); ++i) {
        if (!index->contains(codes.at(i)))
            index->insert(codes.at(i), i);
    }
    codeIndex = index;
}

PriceManager PriceManager::fromFile(const QString& path)
{
    return PriceManager(path);
}

PriceManager::PriceManager(const PriceManager& other) = default;
PriceManager::PriceManager(PriceManager&& other) noexcept = default;
PriceManager& PriceManager::operator=(const PriceManager& other) = default;
PriceManager& PriceManager::operator=(PriceManager&& other) noexcept = default;
PriceManager::~PriceManager() = default;

bool PriceManager::getPrice(const QString& code, double& price, QString& currency) const
{
    // Only the argument is trimmed here, so the keys have to come trimmed from getColumn.
    const auto found = codeIndex->constFind(code.trimmed());
    if (found == codeIndex->constEnd())
        return false;
    const CSVRecord first = parser->getRecords().at(found.value());
    currency = first.get(CURRENCY_COLUMN);
    return Valuation::readDecimal(first.get(PRICE_COLUMN), price);
}
