#pragma once

#include "corpus_export.h"
#include "io/files/serializable.h"

#include <QByteArray>

/// The electric symbol of a composition. This class carries a symbol's stored block through a
/// composition unchanged: the block is read whole by its head and length and written back byte for
/// byte. Its contents (drawing, id) are not interpreted here, so the id reads -1.
class CORPUS_EXPORT ElectricSymbol : public Serializable
{
public:
    ElectricSymbol();
    explicit ElectricSymbol(int symbolType);
    ElectricSymbol(const ElectricSymbol& other);
    ElectricSymbol& operator=(const ElectricSymbol& other);
    ~ElectricSymbol() override;

    /// Writes the carried block; a symbol that carries nothing is refused with a BaseException.
    void serialize(QDataStream& stream) override;
    /// Takes the next block whole; a block without a head (version 100 or below), a damaged head or
    /// a length beyond the data left is refused with a BaseException.
    void deserialize(QDataStream& stream, int version) override;

    int getSymbolId() const { return symbolId; }
    int getSymbolType() const { return symbolType; }
    void setSymbolType(int value) { symbolType = value; }
    bool isFromLibrary() const { return fromLibrary; }
    void setFromLibrary(bool value) { fromLibrary = value; }
    /// Empties the drawing. The carried block is kept whole: its drawing is not separated from the
    /// reference here.
    void clearModel() {}
    /// The carried block, head included; empty when nothing was read.
    QByteArray getStoredBlock() const { return storedBlock; }

private:
    qint32 symbolId = -1;
    qint32 symbolType = 0;
    bool fromLibrary = false;
    QByteArray storedBlock;
};
