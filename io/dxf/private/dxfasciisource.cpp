/*
 * Reads a DXF text file as pairs of lines, a group code and then its value. next() takes both
 * lines through readLine(), picks the value's kind from the code and fills the text and number
 * members from the same line. The text points into the shared read buffer, so it holds only until
 * the following next(). Errors carry the number of the line read last.
 */
#include "io/dxf/private/dxfasciisource.h"

#include "io/dxf/dxflimits.h"
#include "io/dxf/private/dxfnumber.h"

#include <limits>

namespace {

bool isBlank(const char* p, int n)
{
    // An empty line (n = 0) counts as blank. LF is not tested because readLine() has already cut
    // it off.
    for (int i = 0; i < n; ++i) {
        if (p[i] != ' ' && p[i] != '\t' && p[i] != '\r' && p[i] != '\v' && p[i] != '\f')
            return false;
    }
    return true;
}

QString excerpt(const char* p, int n)
{
    return QString::fromLatin1(p, qMin(n, 40));
}

} // namespace

DxfAsciiSource::DxfAsciiSource(QIODevice* device, int64_t fileSize) : DxfGroupSource(device, fileSize)
{
    // Skips a UTF-8 byte order mark, which would otherwise make the first group code unreadable. A
    // file shorter than three bytes fails fill() but keeps its bytes for next().
    if (fill(3) && static_cast<unsigned char>(data()[0]) == 0xEF && static_cast<unsigned char>(data()[1]) == 0xBB &&
        static_cast<unsigned char>(data()[2]) == 0xBF)
        consume(3);
}

QString DxfAsciiSource::position() const
{
    return QStringLiteral("line %1").arg(lineNumber);
}

DxfAsciiSource::Line DxfAsciiSource::readLine(const char*& begin, int& size)
{
    const int at = find('\n');
    if (at == -2)
        return Line::TooLong;
    int lineLength;
    int consumed;
    // No LF is left: remaining bytes form a last line without a line end, as in "0\nEOF", and no
    // bytes mean the end. A file that ends in LF therefore yields no extra empty line.
    if (at == -1) {
        if (available() == 0)
            return Line::End;
        if (available() > DxfLimits::maxLineBytes)
            return Line::TooLong;
        lineLength = consumed = available();
    } else {
        lineLength = at;
        consumed = at + 1;
    }
    begin = data();
    // For "ab\r\n" find() gives 3, so the line has 2 bytes while 4 are consumed.
    if (lineLength > 0 && begin[lineLength - 1] == '\r')
        --lineLength;
    size = lineLength;
    // Only moves the cursor, so begin stays usable until the next fill() shifts or reallocates the
    // buffer.
    consume(consumed);
    ++lineNumber;
    return Line::Ok;
}

bool DxfAsciiSource::restIsBlank()
{
    const char* line = nullptr;
    int size = 0;
    for (;;) {
        const Line status = readLine(line, size);
        if (status == Line::End)
            return true;
        if (status == Line::TooLong || !isBlank(line, size))
            return false;
    }
}

DxfGroupSource::Status DxfAsciiSource::next()
{
    const char* line = nullptr;
    int size = 0;
    Line status = readLine(line, size);
    if (status == Line::End)
        return Status::End;
    if (status == Line::TooLong)
        return fail(QStringLiteral("line longer than %1 bytes").arg(DxfLimits::maxLineBytes));
    int64_t code = 0;
    if (!DxfNumber::parseInt(line, line + size, code)) {
        // Blank lines after the last group are an end, not a group.
        if (isBlank(line, size) && restIsBlank())
            return Status::End;
        return fail(QStringLiteral("group code expected, found \"%1\"").arg(excerpt(line, size)));
    }
    // Checked before the cast to int: 4294967296 would otherwise turn into group code 0.
    if (code < std::numeric_limits<int>::min() || code > std::numeric_limits<int>::max())
        return fail(QStringLiteral("group code %1 out of range").arg(code));
    currentCode = int(code);
    currentKind = kindOf(currentCode);

    status = readLine(line, size);
    if (status == Line::End) {
        errorText = position() + QStringLiteral(": the file ends after group code %1").arg(currentCode);
        return Status::Truncated;
    }
    if (status == Line::TooLong)
        return fail(QStringLiteral("line longer than %1 bytes").arg(DxfLimits::maxLineBytes));
    // Set for numbers too, unlike in the binary form. White space around the value is kept, so
    // textEquals() sees it.
    text = line;
    textLength = size;
    textValid = true;
    switch (currentKind) {
    case Kind::Real:
        // The excerpt goes in with the last arg(), since a "%1" inside the file's text would be
        // replaced by a later one.
        if (!DxfNumber::parseReal(line, line + size, realValue))
            return fail(
                QStringLiteral("group %1: \"%2\" is not a real number").arg(currentCode).arg(excerpt(line, size)));
        intValue = DxfNumber::truncate(realValue);
        // Taken from the real, not from the truncated integer: "0.5" gives intValue 0 but
        // boolValue true.
        boolValue = realValue != 0;
        break;
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64:
    case Kind::Bool:
        if (!DxfNumber::parseInt(line, line + size, intValue))
            return fail(QStringLiteral("group %1: \"%2\" is not an integer").arg(currentCode).arg(excerpt(line, size)));
        realValue = double(intValue);
        boolValue = intValue != 0;
        break;
    // Any text is accepted, even empty. The number members keep the values of an earlier group, so
    // kind() decides which accessor has meaning.
    case Kind::Text:
    case Kind::Binary:
        break;
    }
    return Status::Ok;
}
