#include "system/utils/textcompare.h"

#include <QVarLengthArray>

namespace {

QChar at(const QString& s, int i)
{
    return i < s.size() ? s.at(i) : QChar();
}

// Runs of digits without leading zeros: the longer run is the greater number, runs of one
// length are decided by their first differing digit.
int compareRight(const QString& a, const QString& b, int i)
{
    int pending = 0;
    for (int j = i;; ++j) {
        const QChar ca = at(a, j);
        const QChar cb = at(b, j);
        const bool da = ca.isDigit();
        const bool db = cb.isDigit();
        if (!da && !db)
            return pending;
        if (!da)
            return -1;
        if (!db)
            return 1;
        if (ca != cb && pending == 0)
            pending = ca.unicode() < cb.unicode() ? -1 : 1;
    }
}

// Runs that begin with a zero compare like fractions, digit by digit.
int compareLeft(const QString& a, const QString& b, int i)
{
    for (int j = i;; ++j) {
        const QChar ca = at(a, j);
        const QChar cb = at(b, j);
        const bool da = ca.isDigit();
        const bool db = cb.isDigit();
        if (!da && !db)
            return 0;
        if (!da)
            return -1;
        if (!db)
            return 1;
        if (ca.unicode() < cb.unicode())
            return -1;
        if (ca.unicode() > cb.unicode())
            return 1;
    }
}

} // namespace

int naturalCompare(const QString& s1, const QString& s2, Qt::CaseSensitivity cs)
{
    if (s1.isEmpty() && s2.isEmpty())
        return 0;
    const QString a = s1.trimmed();
    const QString b = s2.trimmed();
    const QChar zero(QLatin1Char('0'));
    const QChar hash(QLatin1Char('#'));

    for (int i = 0;; ++i) {
        QChar ca = at(a, i);
        QChar cb = at(b, i);
        if (ca.isDigit() && cb.isDigit()) {
            const int result = (ca == zero || cb == zero) ? compareLeft(a, b, i) : compareRight(a, b, i);
            if (result != 0)
                return result;
        } else if (ca == hash || cb == hash) {
            if (ca == cb)
                return 0;
            return ca == hash ? 1 : -1;
        }
        if (ca.isNull() && cb.isNull())
            return 0;
        if (cs == Qt::CaseInsensitive) {
            ca = ca.toUpper();
            cb = cb.toUpper();
        }
        if (ca.unicode() < cb.unicode())
            return -1;
        if (ca.unicode() > cb.unicode())
            return 1;
    }
}

bool caseInsensitiveNaturalOrderLessThen(const QString& s1, const QString& s2)
{
    return naturalCompare(s1, s2, Qt::CaseInsensitive) < 0;
}

bool caseSensitiveNaturalOrderLessThen(const QString& s1, const QString& s2)
{
    return naturalCompare(s1, s2, Qt::CaseSensitive) < 0;
}

int levenshtein(QString s1, QString s2)
{
    const int n = qMin(s1.size(), s2.size());
    int count = 0;
    for (int i = 0; i < n; ++i) {
        if (s1.at(i) != s2.at(i))
            ++count;
    }
    if (s2.size() > s1.size())
        count += s2.size() - s1.size();
    return count;
}

int anchoredPrefixDistance(QStringView text, QStringView word, int limit)
{
    const int over = limit + 1;
    if (word.isEmpty())
        return 0;
    if (text.isEmpty())
        return qMin(int(word.size()), over);
    const int first = text.at(0) != word.at(0) ? 1 : 0;
    const int left = limit - first;
    if (left < 0)
        return over;
    // Edit distance of the rest of the word to the best beginning of the rest of the text: row i holds
    // the distances of the word's first i letters to each beginning; a beginning longer than the word
    // by more than the edits left cannot be close enough.
    const QStringView rest = word.mid(1);
    const QStringView tail = text.mid(1, qMin(int(text.size()) - 1, int(rest.size()) + left));
    const int width = int(tail.size()) + 1;
    QVarLengthArray<int, 64> row(width);
    for (int j = 0; j < width; ++j)
        row[j] = j;
    for (int i = 1; i <= rest.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        int best = row[0];
        const QChar c = rest.at(i - 1);
        for (int j = 1; j < width; ++j) {
            const int above = row[j];
            row[j] = qMin(qMin(above, row[j - 1]) + 1, diagonal + (tail.at(j - 1) != c ? 1 : 0));
            diagonal = above;
            best = qMin(best, row[j]);
        }
        if (best > left)
            return over;
    }
    int best = row[0];
    for (int j = 1; j < width; ++j)
        best = qMin(best, row[j]);
    return qMin(first + best, over);
}

QString foldedForSearch(const QString& text)
{
    bool ascii = true;
    for (const QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return text.toLower();
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // Letters with a stroke have no decomposition of their own.
        switch (c.unicode()) {
        case 0x0141: // Ł
        case 0x0142: // ł
            folded += QLatin1Char('l');
            break;
        case 0x00D8: // Ø
        case 0x00F8: // ø
            folded += QLatin1Char('o');
            break;
        case 0x0110: // Đ
        case 0x0111: // đ
            folded += QLatin1Char('d');
            break;
        case 0x00DF: // ß
        case 0x1E9E: // ẞ
            folded += QLatin1String("ss");
            break;
        default:
            folded += c.toLower();
        }
    }
    return folded;
}
