#pragma once

// The starter library: every family of the library dock (cabinets, accessories, electrical equipment,
// electrical symbols, base electrical symbols) with real-world parts, written into a library folder by
// the program's own writers from the readable table starter_library.csv.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace starterkit {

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

/// Entries that the sample project and the tests reach by name (the "name" column of the table).
namespace names {
constexpr const char* ENCLOSURE = "Wall enclosure 600x800x250";
constexpr const char* PLATE = "Mounting plate 600x800";
constexpr const char* DOOR = "Door 600x800";
constexpr const char* RAIL = "TS 35x7.5 rail";
constexpr const char* DUCT = "Cable duct 40x60";
constexpr const char* DUCT_COVER = "Cable duct cover 40";
constexpr const char* END_BRACKET = "End bracket TS 35";
constexpr const char* MAIN_SWITCH = "Main switch 3P 63A";
constexpr const char* RCD = "RCD 4P 40A 30mA";
constexpr const char* MCB_B10_1P = "MCB B10 1P";
constexpr const char* MCB_B16_1P = "MCB B16 1P";
constexpr const char* MCB_C16_3P = "MCB C16 3P";
constexpr const char* TERMINAL_4 = "Feed-through terminal 4 mm2";
constexpr const char* PE_TERMINAL_4 = "PE terminal 4 mm2";
constexpr const char* N_TERMINAL_4 = "N terminal 4 mm2";
} // namespace names

/// Writes the bond-type file, the library information, the symbols file, the price list, the library
/// translations and one data base per family with its part files and thumbnails. False with the reason in error when
/// the table cannot be read or a file cannot be written; the folder then holds no half-written file.
bool writeStarterLibrary(const LibraryOptions& options, QString* error);

} // namespace starterkit
