/*
 * Reads groups from a binary DXF file. The constructor skips the sentinel and settles the width of
 * group codes from the first bytes; next() then reads a code, lets kindOf() say how many bytes the
 * value takes, and decodes them. Nothing marks where a group begins, so one wrong width would
 * shift all later reads. Values are consumed only once they are completely buffered, and strings
 * point into the buffer until the following next().
 */
#include "io/dxf/private/dxfbinarysource.h"

#include "io/dxf/dxflimits.h"
#include "io/dxf/private/dxfnumber.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

// Builds the value byte by byte, so the result does not depend on the host's byte order, and
// copies first because p may be unaligned. The bytes 0A 01 give 0x010A = 266.
template <typename T> T readLittle(const char* p)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, p, sizeof(T));
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        value |= uint64_t(bytes[i]) << (8 * i);
    T result;
    // Covers double as well as int64_t. make_unsigned_t does not accept double, so the other
    // branch must not be instantiated for it.
    if constexpr (sizeof(T) == 8) {
        std::memcpy(&result, &value, 8);
    } else {
        using U = std::make_unsigned_t<T>;
        const U narrow = U(value);
        std::memcpy(&result, &narrow, sizeof(T));
    }
    return result;
}

} // namespace

DxfBinarySource::DxfBinarySource(QIODevice* device, int64_t fileSize) : DxfGroupSource(device, fileSize)
{
    // A file shorter than the sentinel is consumed whole, so that next() reports End.
    if (fill(sentinelSize))
        consume(sentinelSize);
    else
        consume(available());
    // The first group is (0, "SECTION") or a comment: a zero byte followed by another zero byte is
    // a two-byte code 0; a zero byte followed by text, or the escape 255, is the one-byte form of R12.
    if (fill(1)) {
        const auto b0 = static_cast<unsigned char>(data()[0]);
        // Other first bytes leave two-byte codes in force: a comment, code 999, starts with E7 03
        // there but with FF E7 03 in the one-byte form.
        if (b0 == 255)
            twoByteCodes = false;
        else if (b0 == 0)
            twoByteCodes = fill(2) && data()[1] == 0;
    }
}

QString DxfBinarySource::position() const
{
    return QStringLiteral("byte %1").arg(offset());
}

DxfGroupSource::Status DxfBinarySource::truncated()
{
    // The unfinished value has not been consumed, so the reported byte is where it starts.
    errorText = position() + QStringLiteral(": the file ends inside group %1").arg(currentCode);
    return Status::Truncated;
}

DxfGroupSource::Status DxfBinarySource::next()
{
    // Also guarantees the one byte that the short code form reads below without a fill() of its
    // own.
    if (atEnd())
        return Status::End;
    if (twoByteCodes) {
        if (!fill(2)) {
            errorText = position() + QStringLiteral(": the file ends inside a group code");
            return Status::Truncated;
        }
        currentCode = readLittle<uint16_t>(data());
        consume(2);
    } else {
        currentCode = static_cast<unsigned char>(data()[0]);
        consume(1);
        // 255 is not a code itself; the real code follows in two bytes.
        if (currentCode == 255) {
            if (!fill(2)) {
                errorText = position() + QStringLiteral(": the file ends inside a group code");
                return Status::Truncated;
            }
            currentCode = readLittle<uint16_t>(data());
            consume(2);
        }
    }
    currentKind = kindOf(currentCode);
    // Numbers have no text here, so textEquals() is false for them even against an empty literal.
    textValid = false;
    text = "";
    textLength = 0;
    switch (currentKind) {
    case Kind::Real:
        if (!fill(8))
            return truncated();
        realValue = readLittle<double>(data());
        consume(8);
        // Eight arbitrary bytes can form an infinity or NaN, which is refused before it reaches
        // truncate() or a caller.
        if (!std::isfinite(realValue))
            return fail(QStringLiteral("group %1 holds no finite real number").arg(currentCode));
        intValue = DxfNumber::truncate(realValue);
        break;
    case Kind::Int16:
        if (!fill(2))
            return truncated();
        intValue = readLittle<int16_t>(data());
        consume(2);
        break;
    case Kind::Int32:
        if (!fill(4))
            return truncated();
        intValue = readLittle<int32_t>(data());
        consume(4);
        break;
    case Kind::Int64:
        if (!fill(8))
            return truncated();
        intValue = readLittle<int64_t>(data());
        consume(8);
        break;
    case Kind::Bool:
        if (!fill(1))
            return truncated();
        intValue = static_cast<unsigned char>(data()[0]);
        consume(1);
        break;
    case Kind::Binary: {
        if (!fill(1))
            return truncated();
        const int size = static_cast<unsigned char>(data()[0]);
        // The length byte stays unconsumed until the whole chunk is there. data() is called again
        // afterwards because fill() may move the buffer.
        if (!fill(1 + size))
            return truncated();
        // Bytes 0A FF 01 become "0AFF01", six characters. chunkText owns them, as text would
        // otherwise point into a temporary.
        chunkText = QByteArray(data() + 1, size).toHex().toUpper();
        consume(1 + size);
        text = chunkText.constData();
        textLength = chunkText.size();
        textValid = true;
        return Status::Ok;
    }
    case Kind::Text: {
        const int at = find('\0');
        if (at == -1)
            return truncated();
        if (at == -2)
            return fail(QStringLiteral("string longer than %1 bytes").arg(DxfLimits::maxLineBytes));
        // The terminating zero is consumed but not counted, so an empty string has length 0 and
        // takes one byte.
        text = data();
        textLength = at;
        textValid = true;
        consume(at + 1);
        return Status::Ok;
    }
    }
    if (currentKind != Kind::Real)
        realValue = double(intValue);
    // A real of 0.5 has intValue 0, so the real itself is tested as well.
    boolValue = intValue != 0 || (currentKind == Kind::Real && realValue != 0);
    return Status::Ok;
}
