#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

/// Turns the bytes of DXF text values into text and back. Files before R2007 are in the code page
/// their "$DWGCODEPAGE" names and carry characters outside it as "\U+XXXX"; R2007 and later files
/// are UTF-8. Control characters are written in the DXF caret form ("^J" for a line feed, "^ " for
/// a caret), so that a value can never break the line structure of the file.
class DxfTextCodec
{
public:
    DxfTextCodec();

    /// Reading: the drawing version from "$ACADVER" ("AC1021" and later are UTF-8).
    void setVersion(const QString& acadVersion);
    /// Reading: the code page from "$DWGCODEPAGE" ("ANSI_1250", ...); unknown names change nothing.
    void setCodePage(const QString& codePage);
    /// Writing: the code page, "ANSI_1251" or "ANSI_1250".
    void setWriteCodePage(const QString& codePage);

    QString decode(const char* data, int size) const;
    QByteArray encode(const QString& text) const;
    /// The same, appended to out.
    void appendEncoded(const QString& text, QByteArray& out) const;

    /// The codec of a "$DWGCODEPAGE" name, or null when it names none we know.
    static QTextCodec* codecForCodePage(const QString& codePage);

private:
    QString decodeEscapes(const QString& text) const;

    QTextCodec* codec = nullptr; ///< null while the file named no code page
    bool utf8 = false;
};
