#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QIODevice;

/// One DXF group at a time (group code and value) from a file, read in chunks so that memory does
/// not grow with the file. Subclasses read the ASCII and the binary form.
class DxfGroupSource
{
public:
    enum class Status {
        Ok,        ///< a whole group was read
        End,       ///< the file ended cleanly before the next group code
        Truncated, ///< the file ended inside a group
        Error      ///< the group is malformed; error() says how
    };
    /// What the value of a group code holds, after the published DXF reference.
    enum class Kind { Text, Real, Int16, Int32, Int64, Bool, Binary };

    static Kind kindOf(int code);

    explicit DxfGroupSource(QIODevice* device, int64_t fileSize);
    virtual ~DxfGroupSource();
    DxfGroupSource(const DxfGroupSource&) = delete;
    DxfGroupSource& operator=(const DxfGroupSource&) = delete;

    virtual Status next() = 0;
    /// Where the reading stands, for error texts ("line 12", "byte 300").
    virtual QString position() const = 0;
    virtual bool isBinary() const = 0;

    int code() const { return currentCode; }
    Kind kind() const { return currentKind; }
    /// The value as text bytes: the whole line of an ASCII file, the string of a binary one
    /// (empty for binary numbers, see hasText).
    const char* textData() const { return text; }
    int textSize() const { return textLength; }
    bool hasText() const { return textValid; }
    double real() const { return realValue; }
    int64_t integer() const { return intValue; }
    bool boolean() const { return boolValue; }
    /// Does the value text equal the given text exactly?
    bool textEquals(const char* literal) const;

    QString error() const { return errorText; }
    int64_t fileSize() const { return size; }

protected:
    /// Makes at least n bytes available at the cursor; false when the file ends first.
    bool fill(int n);
    int available() const { return length - cursor; }
    const char* data() const { return buffer.data() + cursor; }
    void consume(int n) { cursor += n; }
    int64_t offset() const { return consumedBefore + cursor; }
    bool atEnd() { return available() == 0 && !fill(1); }
    /// Finds byte b at or after the cursor within DxfLimits::maxLineBytes, refilling as needed;
    /// returns its distance from the cursor, -1 when the file ends first, -2 when it is too far.
    int find(char b);

    Status fail(const QString& message);

    int currentCode = 0;
    Kind currentKind = Kind::Text;
    const char* text = "";
    int textLength = 0;
    bool textValid = true;
    double realValue = 0;
    int64_t intValue = 0;
    bool boolValue = false;
    QString errorText;

private:
    QIODevice* device;
    int64_t size;
    std::vector<char> buffer;
    int cursor = 0;
    int length = 0;
    int64_t consumedBefore = 0;
    bool deviceEnded = false;
};
