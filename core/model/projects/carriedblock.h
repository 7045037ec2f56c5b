#pragma once

#include "corpus_export.h"

#include <QByteArray>
#include <QString>

class QDataStream;

/// A stored block kept exactly as it was read: taken whole by its head and payload length and written
/// back byte for byte, without interpreting what it holds. Classes whose contents are not read yet
/// carry their block through a project with it, so that a load and a save change nothing.
class CORPUS_EXPORT CarriedBlock
{
public:
    /// owner names the class in the messages of the exceptions thrown.
    explicit CarriedBlock(const QString& owner);

    /// Takes the next block whole. A block without a head (version 100 or below), a damaged head or
    /// a length beyond the data left is refused with a BaseException naming the owner; the block held
    /// before stays then.
    void read(QDataStream& stream, int version);
    /// Writes the block back; nothing carried is refused with a BaseException naming the owner.
    void write(QDataStream& stream) const;

    bool isEmpty() const { return block.isEmpty(); }
    /// The block, head included; empty when nothing was read.
    QByteArray bytes() const { return block; }

private:
    QString owner;
    QByteArray block;
};
