#pragma once

#include "datavault_export.h"

#include <QHash>
#include <QMutex>
#include <QPair>
#include <QString>

#include <limits>

class QDataStream;
class QIODevice;

/// Base of every stored object. A class writes its fields between write_begin and write_end, which
/// frame them in a versioned block: a 16-byte head (the writer's version, the oldest reader version
/// that can still read the data, the payload length) and the payload. A reader reads the fields it
/// knows and read_end skips whatever a newer writer appended after them.
///
/// Every framing call sets the stream to data-stream version 12; byte order (big-endian) and
/// floating-point precision (double) are never changed, so a float travels as an 8-byte double.
///
/// Readers fail loudly: a block that is cut short or whose head is damaged throws a BaseException
/// (type 0x08000000, subcode 3) instead of loading as zeros.
class DATAVAULT_EXPORT Serializable
{
public:
    /// What a loader learns about the device it registered (see observerRegister).
    enum ObserverStatus {
        OBSERVER_REGISTERED = 0,     ///< registered, nothing noted
        OBSERVER_NEWER_DATA = 2,     ///< a block newer than its reader was met on the device
        OBSERVER_NOT_REGISTERED = 3, ///< only ever returned, never stored
    };

    /// Subcodes of the BaseException (type 0x08000000) that readers throw.
    static constexpr int SUBCODE_INCOMPATIBLE = 2;
    static constexpr int SUBCODE_CORRUPT = 3;
    /// Subcode of the BaseException (type 0x07000000) thrown when a block cannot be written.
    static constexpr int SUBCODE_WRITE_FAILED = 1;
    /// Versions at or below this mark data written before blocks existed: such data has no heads.
    static constexpr int LAST_VERSION_WITHOUT_HEAD = 100;
    /// Width of a block's head.
    static constexpr int HEAD_SIZE = 16;

    Serializable() = default;
    Serializable(const Serializable& other) = default;
    Serializable& operator=(const Serializable& other) = default;
    virtual ~Serializable();

    /// Writes the object's fields; the base throws "Nie zaimplementowano" (type 0x04000000, subcode 0).
    virtual void serialize(QDataStream& stream);
    /// Reads the object's fields; version is the outer version (that of the enclosing block or of the
    /// file). The base throws "Nie zaimplementowano" (type 0x04000000, subcode 1).
    virtual void deserialize(QDataStream& stream, int version);

    /// Skips one whole block. False, with nothing read, when outerVersion has no heads (100 or less).
    bool ignoreSerializedData(QDataStream& stream, int outerVersion, int readerVersion);

    /// Marks the object as one that its owner leaves out when it stores its members.
    void blockSerialization() { blocked = true; }
    void unblockSerialization() { blocked = false; }
    bool canBeSerialized() const { return !blocked; }

    /// Starts watching a device for blocks newer than their readers: status 0, empty text, replacing
    /// any earlier entry.
    static void observerRegister(QIODevice* device);
    static void observerUnregister(QIODevice* device);
    static bool isRegistered(QIODevice* device);
    /// The device's status and text; 3 and "Observer not registered" for a device not registered.
    /// With unregister set the device is removed afterwards.
    static QPair<ObserverStatus, QString> getObserverStatus(QIODevice* device, bool unregister);

    /// Checks a count or size read from a stream before anything is allocated for it: it must lie in
    /// 0..maxCount and, on a device of known size, count items of at least minItemBytes each must fit
    /// into what is left of the device. Throws the corrupt-data exception otherwise; returns count.
    static qint64 checkedCount(QDataStream& stream, qint64 count, qint64 minItemBytes = 1,
                               qint64 maxCount = std::numeric_limits<int>::max());

protected:
    /// Opens a block: remembers the device position and writes the head with length -1.
    void write_begin(QDataStream& stream, int version, int compatibleVersion);
    /// Closes the block opened by this object: writes its payload length into the head.
    /// Throws (type 0x07000000) when the stream failed to write or the device cannot seek back.
    void write_end(QDataStream& stream);
    /// Reads a head (none when outerVersion is 100 or less, and then returns outerVersion) and returns
    /// the version to read by, which may exceed readerVersion. Throws "Versions are not compatible."
    /// when readerVersion is older than the data's oldest compatible reader.
    int read_begin(QDataStream& stream, int outerVersion, int readerVersion);
    /// Moves to the end of the block read by this object, skipping fields the reader did not read.
    void read_end(QDataStream& stream);

private:
    bool blocked = false;
    qint64 blockStart = 0;
    qint64 blockLength = 0;

    // Shared by every thread: the user-interface thread registers the files it opens while loader
    // threads register library data and read_begin marks from whichever thread deserializes.
    static QMutex observer_mutex;
    static QHash<QIODevice*, ObserverStatus> observer_status;
    static QHash<QIODevice*, QString> observer_info;
};
