/*
 * Converts DXF text between file bytes and QString. The version and code page are set first;
 * decode() then picks UTF-8, the named code page or a guess, and resolves the escapes afterwards.
 * Encoding goes the other way and writes an escape for what the code page cannot hold. Both
 * directions have a short path for plain ASCII.
 */
#include "io/dxf/private/dxftextcodec.h"

#include <QTextCodec>

namespace {

bool isPlain(const char* data, int size)
{
    for (int i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        // Bytes from 0x80 depend on the code page, while a backslash or caret may open an escape;
        // any of them sends the whole string down the full path.
        if (c >= 0x80 || c == '\\' || c == '^' || c < 0x20)
            return false;
    }
    return true;
}

bool isValidUtf8(const char* data, int size)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForMib(106)->toUnicode(data, size, &state);
    // remainingChars catches a sequence cut off at the end, which is not counted as invalid. MIB
    // 106 is UTF-8.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

DxfTextCodec::DxfTextCodec() = default;

// Returns null for a name it cannot map, which setCodePage() takes as "keep the present codec".
// Case and outer white space do not matter.
QTextCodec* DxfTextCodec::codecForCodePage(const QString& codePage)
{
    const QString name = codePage.trimmed().toUpper();
    if (name == QLatin1String("UTF-8") || name == QLatin1String("UTF8"))
        return QTextCodec::codecForMib(106);
    if (!name.startsWith(QLatin1String("ANSI_")))
        return nullptr;
    bool ok = false;
    const int number = name.mid(5).toInt(&ok);
    if (!ok)
        return nullptr;
    const char* qtName = nullptr;
    switch (number) {
    case 874:
        qtName = "windows-874";
        break;
    case 932:
        qtName = "Shift_JIS";
        break;
    case 936:
        qtName = "GBK";
        break;
    case 949:
        qtName = "windows-949";
        break;
    case 950:
        qtName = "Big5";
        break;
    default:
        // The Windows pages share one naming pattern: ANSI_1252 gives "windows-1252".
        if (number >= 1250 && number <= 1258) {
            const QByteArray windows = "windows-" + QByteArray::number(number);
            return QTextCodec::codecForName(windows);
        }
        return nullptr;
    }
    return QTextCodec::codecForName(qtName);
}

void DxfTextCodec::setVersion(const QString& acadVersion)
{
    const QString version = acadVersion.trimmed().toUpper();
    // AC1021 is R2007, the first release that stores DXF text as UTF-8.
    utf8 = version.startsWith(QLatin1String("AC")) && version >= QLatin1String("AC1021");
}

void DxfTextCodec::setCodePage(const QString& codePage)
{
    if (QTextCodec* found = codecForCodePage(codePage))
        codec = found;
}

void DxfTextCodec::setWriteCodePage(const QString& codePage)
{
    // The match is exact, and every other name means windows-1250.
    codec = QTextCodec::codecForName(codePage == QLatin1String("ANSI_1251") ? "windows-1251" : "windows-1250");
    // Makes decode() use the code page just set instead of UTF-8.
    utf8 = false;
}

QString DxfTextCodec::decode(const char* data, int size) const
{
    if (isPlain(data, size))
        return QString::fromLatin1(data, size);
    QString text;
    // The version outranks a code page that was also set.
    if (utf8) {
        text = QString::fromUtf8(data, size);
    } else if (codec) {
        text = codec->toUnicode(data, size);
    } else {
        // No code page named: UTF-8 when the bytes are valid UTF-8 (ASCII included), else the
        // DXF default code page ANSI_1252.
        text = isValidUtf8(data, size) ? QString::fromUtf8(data, size)
                                       : QTextCodec::codecForName("windows-1252")->toUnicode(data, size);
    }
    // Escapes are resolved only after conversion: in Shift_JIS the second byte of a character can
    // be 0x5C, which on raw bytes would look like a backslash.
    return decodeEscapes(text);
}

QString DxfTextCodec::decodeEscapes(const QString& text) const
{
    QString out;
    out.reserve(text.size());
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // "^ " stands for a caret and "^J" for LF (0x4A - 0x40 = 0x0A). A caret before anything
        // else, or at the end, is kept as it is.
        if (c == QLatin1Char('^') && i + 1 < n) {
            const ushort next = text.at(i + 1).unicode();
            if (next == ' ') {
                out += QLatin1Char('^');
                ++i;
                continue;
            }
            if (next >= '@' && next <= '_') {
                out += QChar(ushort(next - '@'));
                ++i;
                continue;
            }
        } else if (!utf8 && c == QLatin1Char('\\') && i + 6 < n && text.at(i + 1).toUpper() == QLatin1Char('U') &&
                   text.at(i + 2) == QLatin1Char('+')) {
            // Reads the four digits after "\U+", so "\U+00E9" becomes one character. In UTF-8 mode
            // the sequence stays literal text.
            int value = 0;
            bool hex = true;
            for (int k = 3; hex && k < 7; ++k) {
                const int digit = hexValue(text.at(i + k));
                hex = digit >= 0;
                value = value * 16 + digit;
            }
            if (hex) {
                out += QChar(ushort(value));
                // Six here and one from the loop pass all seven characters. With a bad digit only
                // the backslash is copied and the rest is read as ordinary text.
                i += 6;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QByteArray DxfTextCodec::encode(const QString& input) const
{
    QByteArray out;
    appendEncoded(input, out);
    return out;
}

void DxfTextCodec::appendEncoded(const QString& input, QByteArray& out) const
{
    // Most values are printable ASCII without a caret: they are their own bytes.
    const int start = out.size();
    const int n = input.size();
    // Room for one byte per character is enough for the plain case, which writes directly into it.
    out.resize(start + n);
    const ushort* from = input.utf16();
    char* to = out.data() + start;
    int plain = 0;
    while (plain < n && from[plain] >= 0x20 && from[plain] < 0x7F && from[plain] != '^') {
        to[plain] = char(from[plain]);
        ++plain;
    }
    if (plain == n)
        return;
    // Drops the plain start as well; the loop below encodes the whole text again from its first
    // character.
    out.resize(start);

    // The UTF-8 round trip turns unpaired surrogates into "?".
    bool surrogates = false;
    for (int i = plain; i < n && !surrogates; ++i)
        surrogates = QChar::isSurrogate(from[i]);
    const QString text = surrogates ? QString::fromUtf8(input.toUtf8()) : input;
    out.reserve(start + text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (u < 0x80) {
            // Control characters become a caret and a letter, LF "^J", so that a line break cannot
            // split the value in an ASCII file.
            if (u < 0x20) {
                out += '^';
                out += char(u + '@');
            } else if (u == '^') {
                // The added space keeps a literal "^J" apart from LF: it is written "^ J" and
                // decodes back to "^J".
                out += "^ ";
            } else {
                out += char(u);
            }
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // The "\U+" form has four digits only: characters beyond the BMP have no DXF form.
            out += '?';
            // Skips the low half, so a pair gives one "?" and not two.
            ++i;
            continue;
        }
        // Without a codec, every character from 0x80 up takes the escape below.
        if (codec && codec->canEncode(c)) {
            out += codec->fromUnicode(&c, 1);
            continue;
        }
        // Padded because the decoder expects exactly four digits: U+00E9 prints as "E9" and is
        // written "\U+00E9".
        out += "\\U+" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
    }
}
