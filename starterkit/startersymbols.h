#pragma once

// The electric symbols of the starter library, drawn in the style of IEC 60617: circuit breaker,
// residual current device, switch-disconnector, contactor (main and auxiliary contacts, coil),
// terminals, protective earth, power supply, surge arrester, supplies and loads, and the special
// symbols of the scheme layout ("node", "exit", "ground", "access").
//
// Symbol coordinates have y up; connection nodes lie on multiples of GRID, the scheme grid step of
// grid levels 5 to 7, so that a symbol snapped by its first node has every node on the grid.

#include <QString>
#include <QStringList>

#include <memory>

class ElectricSymbol;

namespace starterkit {

/// Grid step of the symbol drawings (the scheme grid step of grid level 7).
constexpr double GRID = 1.89 / 8.0;

/// The parameter of a terminal entry that its symbol's label shows: a short mark ("X", "N", "PE").
/// A part without it shows its name.
constexpr const char* TERMINAL_DESIGNATION_KEY = "oznaczenie";

/// One symbol drawing of the library's symbol file.
struct SymbolDrawing
{
    std::shared_ptr<ElectricSymbol> symbol;
    QString name;        ///< shown in the symbol choosers
    QString description; ///< one line on what it stands for
};

/// The known symbol kinds (the "symbol" column of the table).
QStringList symbolKinds();

/// Whether a part with this symbol kind carries a second symbol (a contactor's coil).
bool hasSecondSymbol(const QString& kind);

/// The symbol of the kind for a part of the given number of poles; second: the second symbol (a
/// contactor's coil). Null for an unknown kind.
SymbolDrawing drawSymbol(const QString& kind, int poles, bool second = false);

} // namespace starterkit
