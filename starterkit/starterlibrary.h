#pragma once

// The starter library: every family of the library dock (cabinets, accessories, electrical equipment,
// electrical symbols, base electrical symbols) with real-world parts, written into a library folder by
// the program's own writers from the readable table starter_library.csv.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace starterkit {

struct TablePart;

/// The version of the starter library's data bases (what "ZOK2 --version" and the welcome page show).
constexpr int STARTER_LIBRARY_VERSION = 1;

struct LibraryOptions
{
    QString tablePath;        ///< the table of parts (starter_library.csv)
    QString outputDir;        ///< the library folder to write (emptied of the starter's files first)
    QByteArray signingKeyPem; ///< unencrypted PEM private key the data bases are signed with
    /// Compiled library translations ("lib-<language>.qm"), copied into the folder under their names: the
    /// library's Polish texts in the other interface languages.
    QStringList translationFiles;
};

/// Entries that the sample project and the tests reach by name (the "name" column of the table: the
/// library's own Polish names; the interfaces in other languages show their library translations).
namespace names {
constexpr const char* ENCLOSURE = "Obudowa natynkowa 600x800x250";
constexpr const char* PLATE = "P\u0142yta monta\u017cowa 600x800";
constexpr const char* DOOR = "Drzwi 600x800";
constexpr const char* BOARD = "Rozdzielnica natynkowa 2x12 modu\u0142\u00f3w";
constexpr const char* RAIL = "Szyna TS 35x7,5";
constexpr const char* DUCT = "Kana\u0142 kablowy 40x60";
constexpr const char* DUCT_COVER = "Pokrywa kana\u0142u 40";
constexpr const char* END_BRACKET = "Ogranicznik ko\u0144cowy TS 35";
constexpr const char* MAIN_SWITCH = "Roz\u0142\u0105cznik izolacyjny 3P 63A";
constexpr const char* RCD = "Wy\u0142\u0105cznik r\u00f3\u017cnicowopr\u0105dowy 4P 40A 30mA";
constexpr const char* MCB_B10_1P = "Wy\u0142\u0105cznik nadpr\u0105dowy B10 1P";
constexpr const char* MCB_B16_1P = "Wy\u0142\u0105cznik nadpr\u0105dowy B16 1P";
constexpr const char* MCB_C16_3P = "Wy\u0142\u0105cznik nadpr\u0105dowy C16 3P";
constexpr const char* TERMINAL_4 = "Z\u0142\u0105czka przelotowa 4 mm\u00b2";
constexpr const char* PE_TERMINAL_4 = "Z\u0142\u0105czka ochronna PE 4 mm\u00b2";
constexpr const char* N_TERMINAL_4 = "Z\u0142\u0105czka N 4 mm\u00b2";
} // namespace names

/// The keys of the parameters the starter writes (UTF-8): the library's own Polish titles, which the
/// parts table, the properties and the exchange menu show through the library translations.
namespace keys {
constexpr const char* RATED_CURRENT = "pr\u0105d znamionowy";
constexpr const char* CHARACTERISTIC = "charakterystyka";
constexpr const char* POLES = "liczba biegun\u00f3w";
constexpr const char* RATED_RESIDUAL_CURRENT = "znamionowy pr\u0105d r\u00f3\u017cnicowy";
constexpr const char* CROSS_SECTION = "przekr\u00f3j";
constexpr const char* RATED_VOLTAGE = "napi\u0119cie znamionowe";
constexpr const char* MODULES = "liczba modu\u0142\u00f3w";
constexpr const char* DUCT_WIDTH = "szeroko\u015b\u0107 kana\u0142u";
} // namespace keys

/// One text of the library that the program shows through the library translation: the translation
/// context the program asks in ("Library", "Hierarchy", "Composition", "ParameterValue", "Parameter",
/// "Symbol")
/// and the library's own text.
struct LibraryText
{
    QString context;
    QString text;
};

/// Every text of the table's entries that the program looks up in a library translation: the data
/// bases' names, the catalogue levels, the entries' names, the titles and texts of their visible
/// parameters and the names and descriptions of their symbols. The same text in one context is listed
/// once.
QList<LibraryText> libraryTexts(const QList<TablePart>& parts);

/// Writes the bond-type file, the library information, the symbols file, the price list, the library
/// translations and one data base per family with its part files and thumbnails. False with the reason in error when
/// the table cannot be read or a file cannot be written; the folder then holds no half-written file.
bool writeStarterLibrary(const LibraryOptions& options, QString* error);

} // namespace starterkit
