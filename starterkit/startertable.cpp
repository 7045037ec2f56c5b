/*
 * Turns a UTF-8 text table, one part per line with fields split at semicolons, into a list of
 * TablePart. readTable loads the file and passes its bytes to parseTable, which takes each line
 * through a LineReader, looks up family and kind in fixed tables, and then checks numbers,
 * required fields and uniqueness across lines. Reading stops at the first bad line with a message
 * that names source, line and column, and the caller's list is replaced only when the whole table
 * is good.
 */
#include "starterkit/startertable.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <cmath>

namespace starterkit {

namespace {

// There is no quoting, so a field cannot contain this character: an extra one changes the column
// count and the line is refused.
const QString SEPARATOR = QStringLiteral(";");

// A list of pairs, because it is searched both ways: parseTable goes from text to value,
// familyName from value to text. Its order is also the order in which an error message lists the
// known families.
const QList<QPair<QString, Family>>& families()
{
    static const QList<QPair<QString, Family>> list{{QStringLiteral("cabinets"), Family::Cabinets},
                                                    {QStringLiteral("accessories"), Family::Accessories},
                                                    {QStringLiteral("equipment"), Family::Equipment},
                                                    {QStringLiteral("symbols"), Family::Symbols},
                                                    {QStringLiteral("basesymbols"), Family::BaseSymbols}};
    return list;
}

// A hash has no fixed order, which is why parseTable sorts the keys before it lists them in an
// error message.
const QHash<QString, PartKind>& kinds()
{
    static const QHash<QString, PartKind> table{
        {QStringLiteral("enclosure"), PartKind::Enclosure}, {QStringLiteral("board"), PartKind::Board},
        {QStringLiteral("plate"), PartKind::Plate},         {QStringLiteral("door"), PartKind::Door},
        {QStringLiteral("rail"), PartKind::Rail},           {QStringLiteral("duct"), PartKind::Duct},
        {QStringLiteral("cover"), PartKind::DuctCover},     {QStringLiteral("bracket"), PartKind::EndBracket},
        {QStringLiteral("bar"), PartKind::TerminalBar},     {QStringLiteral("modular"), PartKind::Modular},
        {QStringLiteral("terminal"), PartKind::Terminal},   {QStringLiteral("scheme"), PartKind::SchemeOnly},
        {QStringLiteral("busbar"), PartKind::CombBusbar}};
    return table;
}

/// Reads one line's fields into a part; false with the column and the reason on the first bad field.
class LineReader
{
public:
    LineReader(const QStringList& fields, int line) : fields(fields), line(line) {}

    // value() gives an empty text for a column that does not exist, so no bounds check is needed.
    QString text(int column) const { return fields.value(column).trimmed(); }

    /// A number (a decimal point, no locale, all of the field); an empty field is 0.
    bool number(int column, double minimum, double maximum, double* out)
    {
        const QString value = text(column);
        // An empty field skips the range check as well. Where a value is required, the caller has
        // to test for it afterwards, as parseTable does for sizes and poles.
        if (value.isEmpty()) {
            *out = 0.0;
            return true;
        }
        bool ok = false;
        const double parsed = value.toDouble(&ok);
        if (!ok || !std::isfinite(parsed))
            return fail(column, QStringLiteral("\"%1\" is not a number").arg(value));
        if (parsed < minimum || parsed > maximum)
            return fail(column, QStringLiteral("%1 is outside %2 to %3").arg(value).arg(minimum).arg(maximum));
        *out = parsed;
        return true;
    }

    bool integer(int column, int minimum, int maximum, int* out)
    {
        // Reading through number() means that "3.0" passes as 3, while "2.5" is refused. The range
        // has been checked by then, so the cast to int cannot overflow.
        double value = 0.0;
        if (!number(column, minimum, maximum, &value))
            return false;
        if (value != std::floor(value))
            return fail(column, QStringLiteral("\"%1\" is not a whole number").arg(text(column)));
        *out = int(value);
        return true;
    }

    // Returns false so that a check can record the column and reason and leave in one statement.
    bool fail(int column, const QString& why)
    {
        failedColumn = column;
        reason = why;
        return false;
    }

    QStringList fields;
    int line;
    int failedColumn = -1;
    QString reason;
};

// Columns count from 0 in the code and from 1 in messages: 5 gives "column 6 (width)".
QString columnText(int column)
{
    const QStringList names = tableColumns();
    return QStringLiteral("column %1 (%2)").arg(column + 1).arg(names.value(column, QStringLiteral("?")));
}

} // namespace

// parseTable reads fields by number, so this order and its indexes 0 to 20 must change together.
// The length of the list is the column count required of each line.
QStringList tableColumns()
{
    return {QStringLiteral("family"),  QStringLiteral("kind"),           QStringLiteral("name"),
            QStringLiteral("order"),   QStringLiteral("path"),           QStringLiteral("width"),
            QStringLiteral("height"),  QStringLiteral("depth"),          QStringLiteral("poles"),
            QStringLiteral("current"), QStringLiteral("characteristic"), QStringLiteral("residual"),
            QStringLiteral("section"), QStringLiteral("voltage"),        QStringLiteral("compartments"),
            QStringLiteral("roof"),    QStringLiteral("surface"),        QStringLiteral("exchange"),
            QStringLiteral("symbol"),  QStringLiteral("price"),          QStringLiteral("identity")};
}

QString familyName(Family family)
{
    for (const auto& pair : families())
        if (pair.second == family)
            return pair.first;
    return QString();
}

// The path also serves as the source named in parse errors. error may be null, but parts must
// point to a list, because success writes to it.
bool readTable(const QString& path, QList<TablePart>* parts, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read the table %1: %2").arg(path, file.errorString());
        return false;
    }
    return parseTable(file.readAll(), path, parts, error);
}

bool parseTable(const QByteArray& bytes, const QString& source, QList<TablePart>* parts, QString* error)
{
    const int columnCount = tableColumns().size();
    // Parts collect here first, so a failed call leaves the caller's list as it was.
    QList<TablePart> read;
    QSet<QString> names;
    QSet<QString> orders;
    QSet<QString> identities;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // Puts the message in the form "source:line: text" and returns false, so a check can end with
    // return failure(...).
    auto failure = [&](int line, const QString& what) {
        if (error)
            *error = QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(what);
        return false;
    };
    for (int i = 0; i < lines.size(); ++i) {
        // Counted before blank lines and comments are skipped, so it matches the line number an
        // editor shows.
        const int lineNumber = i + 1;
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A byte order mark left at the start would stick to the first family name or hide a
        // leading "#".
        if (i == 0 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        // split() keeps empty fields, so a line with empty columns at its end still needs all its
        // separators.
        const QStringList fields = line.split(SEPARATOR);
        if (fields.size() != columnCount) {
            return failure(lineNumber, QStringLiteral("%1 columns where the table has %2 (%3)")
                                           .arg(fields.size())
                                           .arg(columnCount)
                                           .arg(tableColumns().join(SEPARATOR)));
        }
        LineReader reader(fields, lineNumber);
        TablePart part;
        part.line = lineNumber;

        const QString family = reader.text(0);
        bool knownFamily = false;
        for (const auto& pair : families()) {
            if (pair.first == family) {
                part.family = pair.second;
                knownFamily = true;
            }
        }
        if (!knownFamily) {
            QStringList known;
            for (const auto& pair : families())
                known << pair.first;
            return failure(lineNumber, QStringLiteral("%1: unknown family \"%2\" (known: %3)")
                                           .arg(columnText(0), family, known.join(QStringLiteral(", "))));
        }
        const QString kind = reader.text(1);
        if (!kinds().contains(kind)) {
            QStringList known = kinds().keys();
            known.sort();
            return failure(lineNumber, QStringLiteral("%1: unknown kind \"%2\" (known: %3)")
                                           .arg(columnText(1), kind, known.join(QStringLiteral(", "))));
        }
        part.kind = kinds().value(kind);
        part.name = reader.text(2);
        if (part.name.isEmpty())
            return failure(lineNumber, columnText(2) + QStringLiteral(": the name is empty"));
        if (names.contains(part.name))
            return failure(lineNumber,
                           QStringLiteral("%1: the name \"%2\" is used twice").arg(columnText(2), part.name));
        part.order = reader.text(3);
        // Unlike name and identity, the order number may be left out, and several parts may lack
        // one.
        if (!part.order.isEmpty() && orders.contains(part.order)) {
            return failure(lineNumber,
                           QStringLiteral("%1: the order number \"%2\" is used twice").arg(columnText(3), part.order));
        }
        // "Rails//TS35 / long" gives the levels "Rails", "TS35" and "long".
        for (const QString& level : reader.text(4).split(QLatin1Char('/'), Qt::SkipEmptyParts))
            part.path << level.trimmed();

        // The chain stops at the first bad field, so failedColumn and reason describe the leftmost
        // one. Column 10 is missing here because it is text.
        const bool numbers =
            reader.number(5, 0.0, 5000.0, &part.width) && reader.number(6, 0.0, 5000.0, &part.height) &&
            reader.number(7, 0.0, 5000.0, &part.depth) && reader.integer(8, 0, 12, &part.poles) &&
            reader.number(9, 0.0, 10000.0, &part.current) && reader.number(11, 0.0, 10000.0, &part.residual) &&
            reader.number(12, 0.0, 1000.0, &part.section) && reader.number(13, 0.0, 100000.0, &part.voltage) &&
            reader.integer(14, 0, 100, &part.compartments);
        if (!numbers)
            return failure(lineNumber, columnText(reader.failedColumn) + QStringLiteral(": ") + reader.reason);
        part.characteristic = reader.text(10);
        part.roof = reader.text(15);
        part.surface = reader.text(16);
        part.exchange = reader.text(17);
        part.symbol = reader.text(18);
        part.price = reader.text(19);
        if (!part.price.isEmpty()) {
            // Parsed only to check it: the part keeps the price as the text written in the table.
            double price = 0.0;
            if (!reader.number(19, 0.0, 1.0e7, &price))
                return failure(lineNumber, columnText(19) + QStringLiteral(": ") + reader.reason);
            if (part.order.isEmpty())
                return failure(lineNumber, columnText(19) + QStringLiteral(": a price needs an order number"));
        }
        // Projects hold their parts by the identity made from this text: it never follows the name.
        part.identity = reader.text(20);
        if (part.identity.isEmpty())
            return failure(lineNumber, columnText(20) + QStringLiteral(": the identity is empty"));
        if (identities.contains(part.identity))
            return failure(lineNumber,
                           QStringLiteral("%1: the identity \"%2\" is used twice").arg(columnText(20), part.identity));
        // Empty sizes were read as 0, so a missing one is caught here. The message names the first
        // missing one of width, height and depth.
        if (part.kind != PartKind::SchemeOnly && (part.width <= 0.0 || part.height <= 0.0 || part.depth <= 0.0)) {
            const int column = part.width <= 0.0 ? 5 : part.height <= 0.0 ? 6 : 7;
            return failure(lineNumber, columnText(column) + QStringLiteral(": a part with a body needs its width, "
                                                                           "height and depth"));
        }
        // Other kinds may keep 0, the value of an empty field.
        if ((part.kind == PartKind::Modular || part.kind == PartKind::Terminal || part.kind == PartKind::CombBusbar) &&
            part.poles < 1)
            return failure(lineNumber, columnText(8) + QStringLiteral(": a device needs at least one pole"));
        // Recorded only after the line has passed its checks; the sets hold what later lines are
        // compared with.
        names.insert(part.name);
        identities.insert(part.identity);
        if (!part.order.isEmpty())
            orders.insert(part.order);
        read.append(part);
    }
    // A table of nothing but comments and blank lines is an error too, reported at the last line
    // of the text.
    if (read.isEmpty())
        return failure(lines.size(), QStringLiteral("the table holds no part"));
    *parts = read;
    return true;
}

} // namespace starterkit
