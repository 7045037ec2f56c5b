#pragma once

// The readable table of the starter library (starter_library.csv): one line per library entry.

#include <QList>
#include <QString>
#include <QStringList>

namespace starterkit {

/// The families of the starter library, one library data base each.
enum class Family { Cabinets, Accessories, Equipment, Symbols, BaseSymbols };

/// The shape a part is built as.
enum class PartKind {
    Enclosure,   ///< wall-mounted steel enclosure: box with an open front and mounting studs
    Board,       ///< modular distribution board: enclosure with rows of TS 35 rails built in
    Plate,       ///< mounting plate
    Door,        ///< front door with a handle
    Rail,        ///< TS 35 x 7.5 rail, cut to length
    Duct,        ///< slotted cable duct, cut to length
    DuctCover,   ///< cover of a cable duct, cut to length
    EndBracket,  ///< end bracket on a TS 35 rail
    TerminalBar, ///< PE or N terminal bar on a TS 35 rail
    Modular,     ///< modular device (breaker, residual current device, switch, contactor, arrester, supply)
    Terminal,    ///< feed-through, PE or N rail terminal
    CombBusbar,  ///< comb busbar over the top terminals of a row of modular devices
    SchemeOnly   ///< an element of the electric scheme without a body (supply, loads, special symbols)
};

/// One line of the table.
struct TablePart
{
    int line = 0; ///< line number in the table file, from 1
    Family family = Family::Equipment;
    PartKind kind = PartKind::Modular;
    QString name;
    QString order;       ///< order number ("serialNumber" and price list code); empty: nothing to order
    QStringList path;    ///< catalogue path, outermost level first
    double width = 0.0;  ///< mm
    double height = 0.0; ///< mm
    double depth = 0.0;  ///< mm
    int poles = 0;
    double current = 0.0;   ///< rated current in A; 0: none
    QString characteristic; ///< tripping characteristic ("B", "C") or colour code of a terminal
    double residual = 0.0;  ///< rated residual current in mA; 0: none
    double section = 0.0;   ///< rated cross-section in mm²; 0: none
    double voltage = 0.0;   ///< rated (output) voltage in V; 0: none
    int compartments = 0;   ///< cabinets: number of compartments; 0: none
    QString roof;           ///< cabinets: roof
    QString surface;        ///< cabinets: surface finish
    QString exchange;       ///< exchange group; its members are offered as variants of each other
    QString symbol;         ///< electric symbol (see startersymbols.h); empty: none
    QString price;          ///< price in PLN as written in the table; empty: not for sale
    QString identity;       ///< the text the entry's library identity is made from; fixed for good
};

/// The columns of the table, in order.
QStringList tableColumns();

/// Reads the table. Lines that are empty or begin with "#" are comments. False with the reason in
/// error (naming the file, the line and the column) on the first bad line; parts is then unchanged.
bool readTable(const QString& path, QList<TablePart>* parts, QString* error);
/// The same for a table held in memory; source names it in errors.
bool parseTable(const QByteArray& bytes, const QString& source, QList<TablePart>* parts, QString* error);

QString familyName(Family family);

} // namespace starterkit
