#pragma once

// A symbol whose stored name list is shorter than its node list, as an older library file can hold it:
// made by reading the symbol's stored bytes after its last node name was taken out.

#include "core/model/models/electricsymbol.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QStringList>

#include <memory>

namespace cmdtest {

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
