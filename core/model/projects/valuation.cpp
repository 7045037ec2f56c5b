/*
 * Prices a list of compositions by asking a web price list about one group of like compositions at
 * a time, and keeps the offers found as items with variants. updateItems forms the groups and
 * emits downloadNext; slotDownloadNext moves currentGroup on and sends the request, postFinished
 * parses the answer, and addItemForCurrentGroup stores the item and emits downloadNext again,
 * until the groups run out and downloadingFinished is emitted. At most one request counts at a
 * time, the one in currentReply. Typed prices are stored as items of the same kind, and serialize
 * and deserialize keep the result without the compositions.
 */
#include "core/model/projects/valuation.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "system/networkmanager.h"
#include "system/serviceaddress.h"

#include <QBuffer>
#include <QDataStream>
#include <QNetworkReply>

#include <algorithm>
#include <cmath>

namespace {

const QString KEY_SYMBOL = QStringLiteral("symbol");
const QString KEY_NAME = QStringLiteral("nazwa");
const QString KEY_SUPPLIER = QStringLiteral("dostawca");
const QString KEY_PRICE = QStringLiteral("cena");
const QString KEY_VAT = QStringLiteral("vat");
/// The cell keys in column order.
const QStringList COLUMN_KEYS = {KEY_SYMBOL, KEY_NAME, KEY_SUPPLIER, QStringLiteral("ilosc"), KEY_PRICE, KEY_VAT};
const QString ROW_MARK = QStringLiteral("wiersz_");
/// Smallest stored path, item and variant: a path's empty head-less parts are never below this.
constexpr qint64 MIN_RECORD_BYTES = 4;

/// Items and variants are written through a data stream of version 12 of their own, whose bytes
/// follow directly (no length in front).
template <typename Write> void writeOwnStream(QDataStream& out, Write write)
{
    // The bytes are gathered in memory first and then copied raw. The readers take them straight
    // from the outer stream, so that stream must encode strings and doubles as this version does.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_4_6);
    write(stream);
    // A short write would shift all that follows, so it marks the outer stream as failed.
    if (out.writeRawData(bytes.constData(), bytes.size()) != bytes.size())
        out.setStatus(QDataStream::WriteFailed);
}

// Prices travel as 8-byte doubles, the stream's default precision, as they always did.
void writeVariant(QDataStream& stream, const ValuationVariant& v)
{
    // The order and types of these fields are the stored format; readVariant must name the same
    // fields in the same order.
    stream << v.selected << v.reservedText << v.symbol << v.name << v.netPrice << v.netPriceText << v.grossPrice
           << v.grossPriceText << v.priceValid << v.vatRate << v.vatText << v.supplier << v.reservedFlag;
}

ValuationVariant readVariant(QDataStream& stream)
{
    ValuationVariant v;
    stream >> v.selected >> v.reservedText >> v.symbol >> v.name >> v.netPrice >> v.netPriceText >> v.grossPrice >>
        v.grossPriceText >> v.priceValid >> v.vatRate >> v.vatText >> v.supplier >> v.reservedFlag;
    streamlimits::requireOk(stream);
    return v;
}

void writeItem(QDataStream& stream, const ValuationItem& item)
{
    // The counts go out as 32-bit numbers because readItem and readPaths read them back as such.
    // Each list follows its own count directly.
    stream << qint32(item.number) << item.name << qint32(item.count) << qint32(item.paths.size());
    for (CompositionPath path : item.paths)
        path.serialize(stream);
    stream << qint32(item.variants.size());
    for (const ValuationVariant& variant : item.variants)
        writeOwnStream(stream, [&](QDataStream& s) { writeVariant(s, variant); });
}

QList<CompositionPath> readPaths(QDataStream& stream, int version)
{
    qint32 count = 0;
    stream >> count;
    // The count comes from the stored data, so it is checked against the stream before reserve
    // turns it into an allocation.
    Serializable::checkedCount(stream, count, MIN_RECORD_BYTES);
    QList<CompositionPath> paths;
    paths.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        CompositionPath path;
        path.deserialize(stream, version);
        paths.append(path);
    }
    return paths;
}

ValuationItem readItem(QDataStream& stream, int version)
{
    ValuationItem item;
    // Mirrors writeItem: number, name and count, then the paths, then the variants. The nested
    // streams left no trace in the data, so the variants are read from the same stream.
    stream >> item.number >> item.name >> item.count;
    streamlimits::requireOk(stream);
    item.paths = readPaths(stream, version);
    qint32 count = 0;
    stream >> count;
    Serializable::checkedCount(stream, count, MIN_RECORD_BYTES);
    for (qint32 i = 0; i < count; ++i)
        item.variants.append(readVariant(stream));
    return item;
}

/// The digits at position i of text, as a number without leading zeros; -1 when there are none, the
/// run starts with a zero (other than a lone "0") or is too long to be a row. end gets the run's end.
int readNumber(const QString& text, int i, int& end)
{
    end = i;
    // isDigit also accepts digits of other scripts; the limit of 128 keeps the run to 0 to 9.
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    const int length = end - i;
    // Nine digits at most keep the value within an int (999999999). "12_" gives 12 with end at the
    // underscore, "0" gives 0, and "07" gives -1, though end is still moved past the run.
    if (length == 0 || length > 9 || (length > 1 && text.at(i) == QLatin1Char('0')))
        return -1;
    return text.midRef(i, length).toInt();
}

/// Every (row, first column) whose marker "wiersz_<row>_<column>" occurs in the cell, column 0 to 5.
QHash<int, int> cellMarkers(const QString& cell)
{
    // Keeps the lowest column for each row. A cell with "wiersz_3_4" and "wiersz_3_1" yields 3 ->
    // 1, and "wiersz_3_12" counts as column 1, since one digit is read.
    QHash<int, int> markers;
    for (int at = cell.indexOf(ROW_MARK); at >= 0; at = cell.indexOf(ROW_MARK, at + 1)) {
        int end = 0;
        const int row = readNumber(cell, at + ROW_MARK.size(), end);
        // Both the underscore and one character after it must exist before they are read; a marker
        // cut off at the end of the cell is passed over.
        if (row < 0 || end + 1 >= cell.size() || cell.at(end) != QLatin1Char('_'))
            continue;
        // The column's one digit need only begin what follows: the marker is a plain substring.
        const QChar digit = cell.at(end + 1);
        if (digit < QLatin1Char('0') || digit > QLatin1Char('5'))
            continue;
        const int column = digit.unicode() - '0';
        auto it = markers.find(row);
        if (it == markers.end())
            markers.insert(row, column);
        else if (column < it.value())
            it.value() = column;
    }
    return markers;
}

/// Drops every tag (from "<" to the nearest ">") and every "&nbsp;"; no trimming.
QString cleanCell(const QString& cell)
{
    QString text;
    text.reserve(cell.size());
    int i = 0;
    while (i < cell.size()) {
        if (cell.at(i) == QLatin1Char('<')) {
            // A "<" with no ">" after it is kept as text. For example, "<td>12,50&nbsp;zł</td>"
            // becomes "12,50zł".
            const int close = cell.indexOf(QLatin1Char('>'), i + 1);
            if (close >= 0) {
                i = close + 1;
                continue;
            }
        }
        text.append(cell.at(i));
        ++i;
    }
    text.remove(QStringLiteral("&nbsp;"));
    return text;
}

} // namespace

bool ValuationVariant::operator==(const ValuationVariant& o) const
{
    // The texts count as well as the numbers, and prices compare exactly, without a tolerance.
    // ValuationEdit::applyTo relies on this to notice a change in the items.
    return selected == o.selected && reservedText == o.reservedText && symbol == o.symbol && name == o.name &&
           netPrice == o.netPrice && netPriceText == o.netPriceText && grossPrice == o.grossPrice &&
           grossPriceText == o.grossPriceText && priceValid == o.priceValid && vatRate == o.vatRate &&
           vatText == o.vatText && supplier == o.supplier && reservedFlag == o.reservedFlag;
}

bool ValuationItem::operator==(const ValuationItem& o) const
{
    return number == o.number && name == o.name && variants == o.variants && paths == o.paths && count == o.count;
}

Valuation::Valuation()
{
    // The object listens to its own signal. Emitted in the object's own thread, it runs
    // slotDownloadNext before the emit returns, so state must be complete before each emit.
    connect(this, &Valuation::downloadNext, this, &Valuation::slotDownloadNext);
}

Valuation::~Valuation() = default;

void Valuation::setGrouped(bool value)
{
    if (value == grouped)
        return;
    grouped = value;
    // Without compositions (a valuation read from a file) a pass would only wipe the stored items.
    if (!compositions.isEmpty())
        updateItems(CompositionList(compositions));
}

ValuationItem* Valuation::getItemNo(int n)
{
    // The pointer leads into the item list, so it holds only until items is next changed. When a
    // number occurs twice, the first item is returned.
    for (ValuationItem& item : items) {
        if (item.number == n)
            return &item;
    }
    return nullptr;
}

bool Valuation::chosenPrice(const CompositionPath& path, double* net) const
{
    // The result is zeroed first, so the caller reads 0 when no price is found. net may be null if
    // only the answer yes or no is wanted.
    if (net)
        *net = 0;
    for (const ValuationItem& item : items) {
        if (!item.paths.contains(path))
            continue;
        for (const ValuationVariant& variant : item.variants) {
            // An item without a usable selected variant does not end the search; a later item with
            // the same path may still give the price.
            if (!variant.selected || !variant.priceValid || !std::isfinite(variant.netPrice))
                continue;
            if (net)
                *net = variant.netPrice;
            return true;
        }
    }
    return false;
}

void Valuation::clearChosenPrice(const QList<CompositionPath>& taken)
{
    // Goes backwards, so that removing item i does not shift the items still to be visited.
    for (int i = items.size() - 1; i >= 0; --i) {
        ValuationItem& item = items[i];
        const int before = item.paths.size();
        for (const CompositionPath& path : taken)
            item.paths.removeAll(path);
        // An item that held none of the paths is left as it is, even if its path list was already
        // empty.
        if (item.paths.size() == before)
            continue;
        // An item goes only with its last path. One with three paths that loses one keeps its
        // variants and gets a count of 2.
        if (item.paths.isEmpty())
            items.removeAt(i);
        else
            item.count = item.paths.size();
    }
}

void Valuation::setChosenPrice(const QList<CompositionPath>& given, const QString& itemName, const QString& symbol,
                               double net)
{
    // Taking the paths out of their old items first keeps a path from having two prices, of which
    // chosenPrice would return the earlier. The argument must not refer to the path list of a
    // stored item, as this call changes those lists before the new item copies it.
    clearChosenPrice(given);
    if (given.isEmpty())
        return;
    ValuationVariant offer;
    offer.selected = true;
    offer.priceValid = true;
    offer.symbol = symbol;
    offer.name = itemName;
    offer.netPrice = net;
    offer.netPriceText = priceFormat(net);
    // The typed price carries no VAT here, so the gross price is the net price rounded to cents.
    offer.grossPrice = calculateGrossPrice(net, 0.0);
    offer.grossPriceText = priceFormat(offer.grossPrice) + QString::fromUtf8("zł");
    ValuationItem item;
    // The next number no item carries: getItemNo finds the item again.
    for (const ValuationItem& other : qAsConst(items))
        item.number = std::max(item.number, other.number + 1);
    item.name = itemName;
    item.paths = given;
    item.count = given.size();
    item.variants.append(offer);
    items.append(item);
}

bool ValuationEdit::applyTo(Valuation& valuation) const
{
    switch (kind) {
    case TICKED:
        if (valuation.getPaths() == paths)
            return false;
        valuation.setPaths(paths);
        return true;
    case TYPED_PRICE: {
        // The price counts as already set only if every path has exactly this one. With paths at
        // 10 and 12 and a typed price of 10, the second path fails the test and both move into one
        // new item.
        bool same = !paths.isEmpty();
        for (const CompositionPath& path : paths) {
            double kept = 0;
            same = same && valuation.chosenPrice(path, &kept) && kept == price;
        }
        if (same)
            return false;
        valuation.setChosenPrice(paths, name, symbol, price);
        return true;
    }
    case NO_TYPED_PRICE: {
        // A copy of the list from before, since clearing changes it in place; comparing the two
        // tells whether a path was really taken out.
        const QList<ValuationItem> before = valuation.getItems();
        valuation.clearChosenPrice(paths);
        return valuation.getItems() != before;
    }
    }
    return false;
}

void Valuation::updateItems(const CompositionList& list)
{
    QList<CompositionPath> newPaths;
    for (const std::shared_ptr<Composition>& composition : list)
        newPaths.append(composition->buildInternalPath());
    paths = newPaths;
    compositions = list;
    items.clear();
    groups = groupCompositions(list);
    // slotDownloadNext adds one before it uses the index, so -1 makes group 0 the first.
    currentGroup = -1;
    failedGroups.clear();
    // Disowns a request still running from an earlier pass: postFinished then ignores its answer,
    // which would otherwise be booked to a group of the new list.
    currentReply.clear();
    // Comes last because it already sends the first request. With an empty list it leads straight
    // to downloadingFinished.
    emit downloadNext();
}

QList<Valuation::CompositionList> Valuation::groupCompositions(const CompositionList& list) const
{
    // Compositions are gathered by CUID first, so parameters are compared only within a bucket.
    // The hash has no fixed order, so groups, and with them item numbers, need not follow the
    // order of the list.
    QHash<CUID, CompositionList> buckets;
    for (const std::shared_ptr<Composition>& composition : list)
        buckets[composition->getCUID()].append(composition);

    QList<CompositionList> result;
    for (auto it = buckets.cbegin(); it != buckets.cend(); ++it) {
        const CompositionList& bucket = it.value();
        // Without grouping by parameters, a whole bucket stays one group.
        if (!grouped || bucket.size() == 1) {
            result.append(bucket);
            continue;
        }
        CompositionList rest = bucket;
        while (!rest.isEmpty()) {
            // The first one left is the pattern for its group and takes all its equals out of
            // rest. From a, b, c, d with a equal to c and b to d come the groups a, c and b, d. No
            // group is ever empty, which the later calls to first() depend on.
            CompositionList group{rest.takeFirst()};
            const ParameterList parameters = group.first()->getParameters(false);
            for (int i = 0; i < rest.size();) {
                // After takeAt the next composition has moved to index i, so i advances only when
                // nothing was taken.
                if (Parameter::isEqualKeysAndValues(parameters, rest.at(i)->getParameters(false)))
                    group.append(rest.takeAt(i));
                else
                    ++i;
            }
            result.append(group);
        }
    }
    return result;
}

void Valuation::addItemForCurrentGroup(const QList<PriceRow>& rows)
{
    if (currentGroup < 0 || currentGroup >= groups.size())
        return;
    const CompositionList& group = groups.at(currentGroup);
    const std::shared_ptr<Composition>& first = group.first();
    ValuationItem item;
    // The number is the index of the group, the same index that failedGroups records.
    item.number = currentGroup;
    item.name = first->getCompositionName();
    for (const std::shared_ptr<Composition>& composition : group)
        item.paths.append(composition->buildInternalPath());
    item.count = group.size();

    // A group without offers still gets one variant, filled from its own data. With several offers
    // a blank, selected variant goes in front and no offer is selected: three rows give four
    // variants, row i at index i + 1. A single offer is selected at once.
    const int n = rows.isEmpty() ? 1 : rows.size();
    if (n > 1) {
        ValuationVariant placeholder;
        placeholder.selected = true;
        item.variants.append(placeholder);
    }
    for (int i = 0; i < n; ++i) {
        ValuationVariant variant;
        variant.selected = i == 0 && n == 1;
        if (!rows.isEmpty()) {
            const PriceRow& row = rows.at(i);
            variant.netPriceText = row.value(KEY_PRICE);
            variant.vatText = row.value(KEY_VAT);
            variant.supplier = row.value(KEY_SUPPLIER);
            variant.symbol = row.value(KEY_SYMBOL);
            variant.name = row.value(KEY_NAME);
            // "23%", "23,5%" and "23.5 %" alike: either decimal mark, 0 when it does not read.
            double vatPercent = 0;
            readDecimal(QString(variant.vatText).remove(QLatin1Char('%')), vatPercent);
            variant.vatRate = vatPercent / 100;
            // A column the page did not give is an empty text, which does not read as a price. The
            // variant is then kept with its symbol, name and supplier, but with a price of 0 shown
            // as "###".
            variant.priceValid = readPrice(variant.netPriceText, variant.netPrice);
            if (variant.priceValid) {
                variant.grossPrice = calculateGrossPrice(variant.netPrice, variant.vatRate);
                variant.grossPriceText = priceFormat(variant.grossPrice) + QStringLiteral("zł");
            } else {
                variant.netPrice = 0;
                variant.netPriceText = QStringLiteral("###");
                variant.grossPriceText = QStringLiteral("###");
            }
        } else {
            const std::shared_ptr<Parameter> serial =
                first->findParameter(Parameter::getSerialNumberParameterKey(), false);
            variant.symbol = serial ? serial->getShortContainDesc() : tr("None");
            variant.name = tr("None");
            variant.vatRate = 1.0;
        }
        item.variants.append(variant);
    }
    items.append(item);
    // Emitted after the item is stored, because the slot moves currentGroup on to the next group.
    emit downloadNext();
}

// vat is a fraction, not a percentage. Halves of a cent round up: 10.00 at 0.23 gives 1230 cents,
// so 12.30.
double Valuation::calculateGrossPrice(double net, double vat)
{
    // In double precision: a float keeps whole cents only up to 2^17, and prices go up to 10^9.
    return std::floor((net * vat + net) * 100.0 + 0.5) / 100.0;
}

QString Valuation::priceFormat(double price)
{
    // Two decimals with a point, whatever the user's locale is.
    return QString::number(price, 'f', 2);
}

bool Valuation::readPrice(const QString& text, double& value)
{
    // Drops currency, blanks and also a minus sign, so the result is never negative. "1 234,50 zł"
    // leaves "1234,50", which reads as 1234.5.
    QString number;
    for (const QChar c : text) {
        if (c == QLatin1Char('.') || c == QLatin1Char(',') || (c.unicode() < 128 && c.isDigit()))
            number.append(c);
    }
    return readDecimal(number, value);
}

bool Valuation::readDecimal(const QString& text, double& value)
{
    QString number = text.trimmed();
    // The mark that comes last is the decimal one; the other groups thousands.
    const bool commaDecimal = number.lastIndexOf(QLatin1Char(',')) > number.lastIndexOf(QLatin1Char('.'));
    // The thousands mark must go before the comma becomes a point, or the two could no longer be
    // told apart. "1.234,50" and "1,234.50" both give 1234.5, but a lone comma is always decimal:
    // "1,234" gives 1.234.
    number.remove(commaDecimal ? QLatin1Char('.') : QLatin1Char(','));
    if (commaDecimal)
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    value = number.toDouble(&ok);
    // On failure, empty text included, the value is 0 and the result false.
    if (!ok)
        value = 0;
    return ok;
}

QList<Valuation::PriceRow> Valuation::parseOffers(const QString& page)
{
    // Cells from each "<td" to the nearest following "</td>". Once a "<td" has no "</td>" after it,
    // no later one has either: the search ends there, so an unclosed page costs one pass.
    QList<QHash<int, int>> markers;
    // Runs parallel to markers: entry i of both belongs to the same cell, so they are appended
    // together.
    QStringList cells;
    for (int start = page.indexOf(QLatin1String("<td")); start >= 0;) {
        const int close = page.indexOf(QLatin1String("</td>"), start + 3);
        if (close < 0)
            break;
        const int end = close + 5;
        const QString cell = page.mid(start, end - start);
        if (cell.contains(ROW_MARK)) {
            cells.append(cell);
            markers.append(cellMarkers(cell));
        }
        // The search goes on behind the closed cell, so a "<td" nested inside it starts no cell of
        // its own.
        start = page.indexOf(QLatin1String("<td"), end);
    }

    // Row r takes, in page order, every cell that carries a marker of r; the first row without a
    // cell ends the list.
    QHash<int, QList<int>> cellsOfRow;
    // Turns the table round, from the rows of each cell to the cells of each row. Going up through
    // i keeps the cells in page order.
    for (int i = 0; i < markers.size(); ++i) {
        for (auto it = markers.at(i).cbegin(); it != markers.at(i).cend(); ++it)
            cellsOfRow[it.key()].append(i);
    }
    QList<PriceRow> rows;
    // Rows count from 1, so a marker of row 0 is never used. With markers for rows 1, 2 and 4, the
    // result has two rows.
    for (int r = 1; cellsOfRow.contains(r); ++r) {
        PriceRow row;
        for (int cell : cellsOfRow.value(r))
            row.insert(COLUMN_KEYS.at(markers.at(cell).value(r)), cleanCell(cells.at(cell)));
        rows.append(row);
    }
    return rows;
}

void Valuation::slotDownloadNext()
{
    ++currentGroup;
    if (currentGroup >= groups.size()) {
        emit downloadingFinished();
        return;
    }
    // The first composition stands for its whole group in the search.
    const std::shared_ptr<Composition>& first = groups.at(currentGroup).first();
    const std::shared_ptr<Parameter> ean = first->findParameter(QStringLiteral("ean"), false);
    const std::shared_ptr<Parameter> serial = first->findParameter(QStringLiteral("serialNumber"), false);
    // One kind of search term is used per request: the EAN if there is one, else the serial
    // number, else the name.
    if (ean) {
        startDownloadingValuation(QString(), ean->getShortContainDesc(), QString(), QString(), QString());
    } else if (serial) {
        startDownloadingValuation(serial->getShortContainDesc(), QString(), QString(), QString(), QString());
    } else {
        // Only the first three words are searched. Empty parts are kept, so a double space makes
        // an empty word and uses up one of the three; value gives an empty text where the name has
        // fewer words.
        const QStringList words = first->getCompositionName().split(QLatin1Char(' '), Qt::KeepEmptyParts);
        startDownloadingValuation(QString(), QString(), words.value(0), words.value(1), words.value(2));
    }
}

void Valuation::startDownloadingValuation(const QString& symbol, const QString& ean, const QString& name1,
                                          const QString& name2, const QString& name3)
{
    // This may still run inside the finished signal of the previous reply, so the old manager is
    // deleted later, from the event loop, and not under the running call.
    if (networkManager)
        networkManager->deleteLater();
    networkManager = new NetworkManager(this);
    networkManager->clearPostParameters();
    networkManager->setUrlAddress(ServiceAddress::resolve(QString::fromLatin1(PRICE_LIST_PAGE)));
    // The fields of the search form. Terms the caller left empty are sent as empty fields, and the
    // three name words are joined by "and".
    const QString values[][2] = {
        {QStringLiteral("ListaTowarow_Nazwa1"), name1},
        {QStringLiteral("ListaTowarow_NazwaWybor1"), QStringLiteral("and")},
        {QStringLiteral("ListaTowarow_Nazwa2"), name2},
        {QStringLiteral("ListaTowarow_NazwaWybor2"), QStringLiteral("and")},
        {QStringLiteral("ListaTowarow_Nazwa3"), name3},
        {QStringLiteral("ListaTowarow_ProducentNazwa"), QString()},
        {QStringLiteral("ListaTowarow_Producent"), QStringLiteral("0")},
        {QStringLiteral("ListaTowarow_EAN"), ean},
        {QStringLiteral("ListaTowarow_Symbol"), symbol},
        {QStringLiteral("ListaTowarow_idPromocja"), QStringLiteral("0")},
        {QStringLiteral("ListaTowarow_IndeksPokaz"), QStringLiteral("0")},
        {QStringLiteral("ListaTowarow_Sortowanie"), QStringLiteral("0")},
        {QStringLiteral("ListaTowarow_IloscWynikow"), QStringLiteral("75")},
        {QStringLiteral("ListaTowarow_Szukaj.x"), QStringLiteral("47")},
        {QStringLiteral("ListaTowarow_Szukaj.y"), QStringLiteral("19")},
        {QStringLiteral("ListaTowarow_Szukaj"), QStringLiteral("1")},
    };
    for (const auto& value : values)
        networkManager->addPostValue(value[0], value[1]);
    QNetworkReply* reply = networkManager->sendPost();
    // Must be set before the answer can arrive, as postFinished accepts no other reply.
    currentReply = reply;
    connect(reply, &QNetworkReply::finished, this, &Valuation::postFinished);
    // The toolkit's network thread reads ahead of this thread without bound: a busy user-interface thread
    // would see the first readyRead only after tens of megabytes. With the buffer one byte over the limit
    // the network thread stops there, and the answer then counts as oversized below.
    reply->setReadBufferSize(MAX_REPLY_BYTES + 1);
    // The limit holds while the answer arrives: an oversized page is dropped before the toolkit has
    // buffered all of it (the abort finishes the reply with an error, and the group counts as failed).
    const auto limit = [reply](qint64 received, qint64 total) {
        // total is -1 while the length is unknown, so the second test takes effect only for an
        // announced length.
        if (received > MAX_REPLY_BYTES || total > MAX_REPLY_BYTES)
            reply->abort();
    };
    connect(reply, &QNetworkReply::downloadProgress, this, limit);
    // Here the bytes waiting to be read stand for those received; nothing is read before the end,
    // so they are the whole answer so far.
    connect(reply, &QNetworkReply::readyRead, this, [reply, limit] { limit(reply->bytesAvailable(), -1); });
}

void Valuation::postFinished()
{
    // sender() is set only while a signal is being delivered, so a direct call of this method does
    // nothing.
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    // Only the answer of the request in flight belongs to the current group.
    if (!reply || reply != currentReply)
        return;
    // Cleared before the item is added, since that already starts the next request and sets
    // currentReply anew. Clearing afterwards would disown the new request and the chain would
    // stop.
    currentReply.clear();
    QList<PriceRow> rows;
    // An answer of exactly the limit is still accepted; one byte more counts as failed.
    if (reply->error() != QNetworkReply::NoError || reply->bytesAvailable() > MAX_REPLY_BYTES) {
        failedGroups.append(currentGroup);
    } else {
        rows = parseOffers(QString::fromUtf8(reply->readAll()));
    }
    // Also runs for a failed group, with no rows: the group gets its own variant and the pass goes
    // on. Only failedGroups tells it from a group without offers.
    addItemForCurrentGroup(rows);
}

void Valuation::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    // deserialize reads this same order: name, paths, items, grouping flag. Compositions, groups
    // and failed groups are not stored.
    stream << name << qint32(paths.size());
    for (CompositionPath path : paths)
        path.serialize(stream);
    stream << qint32(items.size());
    for (const ValuationItem& item : items) {
        writeOwnStream(stream, [&](QDataStream& s) { writeItem(s, item); });
    }
    stream << grouped;
    write_end(stream);
}

void Valuation::deserialize(QDataStream& stream, int version)
{
    int v = read_begin(stream, version, VERSION);
    if (v < LAST_VERSION_WITHOUT_HEAD)
        v = streamlimits::readInt32(stream); // older records carry their own bare version
    QString readName;
    stream >> readName;
    streamlimits::requireOk(stream);
    const QList<CompositionPath> readPathList = readPaths(stream, v);
    qint32 count = 0;
    stream >> count;
    Serializable::checkedCount(stream, count, MIN_RECORD_BYTES);
    QList<ValuationItem> readItems;
    for (qint32 i = 0; i < count; ++i)
        readItems.append(readItem(stream, v));
    bool readGrouped = false;
    stream >> readGrouped;
    read_end(stream);

    // The members are set only after the whole record was read, so an exception on the way leaves
    // the valuation as it was.
    name = readName;
    paths = readPathList;
    items = readItems;
    grouped = readGrouped;
}
