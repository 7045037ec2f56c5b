#pragma once

// Device symbols of the scheme command tests: the two-terminal device, and any symbol with its stored
// name list shorter than its node list, as an older library file can hold it (made by reading the
// symbol's stored bytes after its last node name was taken out).

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/tests/electrictestsupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QStringList>

#include <memory>

namespace cmdtest {

/// The two-terminal symbol (nodes "1" at (0, 0) and "2" at (2, 0)) with a body across its lead.
inline std::shared_ptr<ElectricSymbol> deviceSymbol()
{
    auto symbol = electrictest::twoTerminalSymbol();
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(1, -0.5), QPointF(1, 0.5)));
    return symbol;
}

inline QByteArray stringListBytes(const QStringList& list)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_4_6);
    out << list;
    return bytes;
}

/// A copy of the symbol (which names all its nodes) whose name list lost its last entry.
inline std::shared_ptr<ElectricSymbol> withoutLastNodeName(const std::shared_ptr<ElectricSymbol>& named)
{
    QByteArray bytes = named->getStoredBlock();
    const QStringList names = named->getNodeNames();
    const QByteArray full = stringListBytes(names);
    const QByteArray shorter = stringListBytes(names.mid(0, names.size() - 1));
    const int at = bytes.indexOf(full);
    EXPECT_GE(at, 0);
    bytes.replace(at, full.size(), shorter);
    // The block's length, after the two version numbers, shrinks by the bytes taken out.
    QDataStream patch(&bytes, QIODevice::ReadWrite);
    patch.device()->seek(8);
    qint64 length = 0;
    patch >> length;
    patch.device()->seek(8);
    patch << qint64(length - (full.size() - shorter.size()));
    auto symbol = std::make_shared<ElectricSymbol>();
    QDataStream in(bytes);
    symbol->deserialize(in, ElectricSymbol::VERSION);
    EXPECT_EQ(symbol->getNodeNames().size() + 1, symbol->getNodePositions().size());
    return symbol;
}

} // namespace cmdtest
