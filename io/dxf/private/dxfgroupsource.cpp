/*
 * Provides the read buffer and the group code table on which the ASCII and binary readers are
 * built. The unread bytes lie between cursor and length: fill() adds to them from the device,
 * find() searches them and consume() gives them up. Since fill() may shift or reallocate the
 * buffer, pointers from data() do not outlive it.
 */
#include "io/dxf/private/dxfgroupsource.h"

#include "io/dxf/dxflimits.h"

#include <QIODevice>

#include <cstring>

DxfGroupSource::Kind DxfGroupSource::kindOf(int code)
{
    // The ranges do not overlap, so their order is free. In a binary file the kind also sets how
    // many bytes are read, so a wrong entry would misplace every following group.
    if (code >= 10 && code <= 59)
        return Kind::Real;
    if (code >= 60 && code <= 79)
        return Kind::Int16;
    if (code >= 90 && code <= 99)
        return Kind::Int32;
    if (code >= 110 && code <= 149)
        return Kind::Real;
    if (code >= 160 && code <= 169)
        return Kind::Int64;
    if (code >= 170 && code <= 179)
        return Kind::Int16;
    if (code >= 210 && code <= 239)
        return Kind::Real;
    if (code >= 270 && code <= 289)
        return Kind::Int16;
    if (code >= 290 && code <= 299)
        return Kind::Bool;
    if ((code >= 310 && code <= 319) || code == 1004)
        return Kind::Binary;
    if (code >= 370 && code <= 389)
        return Kind::Int16;
    if (code >= 400 && code <= 409)
        return Kind::Int16;
    if (code >= 420 && code <= 459)
        return Kind::Int32;
    if (code >= 460 && code <= 469)
        return Kind::Real;
    if (code >= 1010 && code <= 1059)
        return Kind::Real;
    if (code >= 1060 && code <= 1070)
        return Kind::Int16;
    if (code == 1071)
        return Kind::Int32;
    // Takes the codes below 10, the gaps such as 80 to 89, and negative codes.
    return Kind::Text;
}

DxfGroupSource::DxfGroupSource(QIODevice* device, int64_t fileSize)
    : device(device), size(fileSize), buffer(DxfLimits::readChunkBytes)
{
}

DxfGroupSource::~DxfGroupSource() = default;

bool DxfGroupSource::textEquals(const char* literal) const
{
    const size_t n = std::strlen(literal);
    return textValid && size_t(textLength) == n && std::memcmp(text, literal, n) == 0;
}

bool DxfGroupSource::fill(int n)
{
    while (length - cursor < n) {
        if (deviceEnded)
            return false;
        // Moves the unread bytes to the front to make room. Adding the cursor to consumedBefore
        // keeps offset() unchanged: 0 + 100 becomes 100 + 0.
        if (cursor > 0) {
            std::memmove(buffer.data(), buffer.data() + cursor, size_t(length - cursor));
            consumedBefore += cursor;
            length -= cursor;
            cursor = 0;
        }
        // Full even after the move, so a single item is larger than the buffer, and it has to
        // grow.
        if (length == int(buffer.size()))
            buffer.resize(buffer.size() * 2);
        const qint64 got = device->read(buffer.data() + length, qint64(buffer.size()) - length);
        if (got <= 0) {
            // Remembered, so the device is not read again; bytes already buffered can still be
            // taken.
            deviceEnded = true;
            return false;
        }
        length += int(got);
    }
    return true;
}

int DxfGroupSource::find(char b)
{
    // Counted from the cursor, not from the buffer's start, so it stays right when fill() moves
    // the bytes, and no byte is searched twice.
    int searched = 0;
    for (;;) {
        const int avail = available();
        if (avail > searched) {
            const void* hit = std::memchr(data() + searched, b, size_t(avail - searched));
            if (hit)
                return int(static_cast<const char*>(hit) - data());
            searched = avail;
        }
        if (searched > DxfLimits::maxLineBytes)
            return -2;
        // Asking for one byte more than is buffered forces a read.
        if (!fill(avail + 1))
            return -1;
    }
}

DxfGroupSource::Status DxfGroupSource::fail(const QString& message)
{
    errorText = position() + QLatin1String(": ") + message;
    return Status::Error;
}
