#include "core/model/projects/pricemanager.h"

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
    // A missing or unreadable list leaves the parser without records: every lookup then fails.
    parser->parse(path);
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

bool PriceManager::getPrice(const QString& code, float& price, QString& currency) const
{
    const QList<CSVRecord> records = parser->findRecords(CODE_COLUMN, code);
    if (records.isEmpty())
        return false;
    const CSVRecord& first = records.first();
    currency = first.get(CURRENCY_COLUMN);
    bool ok = false;
    price = first.get(PRICE_COLUMN).replace(QLatin1Char(','), QLatin1Char('.')).toFloat(&ok);
    return ok;
}
