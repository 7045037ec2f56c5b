#pragma once

#include "datavault_export.h"

#include <QByteArray>
#include <QIODevice>

/// An in-memory device for writing a stored record: the bytes a QBuffer over a QByteArray would hold
/// after the same writes and seeks (a seek past the end fills the gap with zero bytes), made with less
/// work per write. A record is written as many small stream writes, and a large project's record as
/// millions of them; each one here is a copy into room that grows by doubling. Write-only.
class DATAVAULT_EXPORT RecordBuffer : public QIODevice
{
    Q_OBJECT

public:
    /// Opened for writing, empty; reserve is the room taken at once (the size of a similar record).
    explicit RecordBuffer(qint64 reserve = 0, QObject* parent = nullptr);

    qint64 size() const override { return used; }
    bool seek(qint64 pos) override;

    /// The bytes written; the buffer is empty afterwards.
    QByteArray take();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    /// Makes room for end bytes; false when that cannot be had.
    bool ensureRoom(qint64 end);

    /// The room; its first used bytes are the record. base is its data, kept apart so that a write
    /// does not ask the array whether it is shared.
    QByteArray room;
    char* base = nullptr;
    qint64 used = 0;
    /// Where the next write goes: the device's position, followed here through seek and write.
    qint64 cursor = 0;
};
