#pragma once

#include "foundation_export.h"

#include <QString>
#include <QStringView>

/// Natural order: embedded numbers compare by value (item2 before item10). Letters are compared
/// after conversion to upper case. A "#" ends the comparison: two texts that reach "#" at the
/// same place are equal, and a "#" sorts after any other character.
FOUNDATION_EXPORT bool caseInsensitiveNaturalOrderLessThen(const QString& s1, const QString& s2);
/// Natural order with letters compared as they are.
FOUNDATION_EXPORT bool caseSensitiveNaturalOrderLessThen(const QString& s1, const QString& s2);
/// Three-way natural comparison (-1, 0 or 1) behind the two less-than functions.
FOUNDATION_EXPORT int naturalCompare(const QString& s1, const QString& s2, Qt::CaseSensitivity cs);

/// A cheap difference count: differing characters over the common length, plus the length by
/// which s2 is longer than s1. Not symmetric and not an edit distance.
FOUNDATION_EXPORT int levenshtein(QString s1, QString s2);

/// The fewest letters changed, dropped or added that turn some beginning of text into word, the
/// first letters of the two being held against each other (a changed first letter counts one, but
/// "lock" is two from "block", not one: a word is looked for at the start of the text, not inside
/// it). Letters compare as they are. Counting stops above limit: a greater distance reads limit + 1.
FOUNDATION_EXPORT int anchoredPrefixDistance(QStringView text, QStringView word, int limit);

/// A text as searches compare it: in lower case, without diacritics ("Rozłącznik" reads "rozlacznik",
/// "Schütz" "schutz", "Ёмкость" "емкость") and with compatibility forms spelled out ("mm²" reads "mm2").
/// Searches fold both the phrase and the text they look in.
FOUNDATION_EXPORT QString foldedForSearch(const QString& text);
