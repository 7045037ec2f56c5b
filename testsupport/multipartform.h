/*
 * Splits the raw bytes of one HTTP request into its request line, headers and multipart parts, so
 * that a test can ask for a form field by name. parse() walks the body once from front to back,
 * using parseHeaders() for both the request head and the head of each part, and the lookups then
 * read the parts it gathered. It reports no errors: at the first thing that does not fit it
 * returns what it has so far, so wellFormed has to be checked to tell a complete form from a cut
 * one.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace zoktest {

/// One request that a stand-in server recorded (HttpStandIn::requests), split as a server would: the
/// request line, the headers and, for a multipart/form-data body, its parts with their field names,
/// file names, content types and bodies.
struct MultipartForm
{
    struct Part
    {
        QByteArray name;
        QByteArray fileName; ///< empty for a plain value
        // Tells filename="" from a missing filename parameter, since fileName is empty in both
        // cases.
        bool hasFileName = false;
        QByteArray contentType;
        QByteArray body;
    };

    QByteArray requestLine;
    QList<QPair<QByteArray, QByteArray>> headers; ///< names in lower case
    QList<Part> parts;
    /// The body was a complete multipart body (closing delimiter, nothing after it).
    bool wellFormed = false;

    // With repeated field names the first part wins. The pointer refers into parts, so it must not
    // outlive this form or a change to the list.
    const Part* part(const QByteArray& fieldName) const
    {
        for (const Part& p : parts)
            if (p.name == fieldName)
                return &p;
        return nullptr;
    }
    bool has(const QByteArray& fieldName) const { return part(fieldName) != nullptr; }
    /// The body of the field as UTF-8 text; empty when absent.
    QString value(const QByteArray& fieldName) const
    {
        // An absent field and an empty one give the same result here; has() tells them apart.
        const Part* p = part(fieldName);
        return p ? QString::fromUtf8(p->body) : QString();
    }
    QList<QByteArray> names() const
    {
        QList<QByteArray> all;
        for (const Part& p : parts)
            all << p.name;
        return all;
    }

    static QList<QPair<QByteArray, QByteArray>> parseHeaders(const QByteArray& block)
    {
        QList<QPair<QByteArray, QByteArray>> headers;
        for (const QByteArray& line : block.split('\n')) {
            const QByteArray trimmed = line.endsWith('\r') ? line.chopped(1) : line;
            const int colon = trimmed.indexOf(':');
            if (trimmed.isEmpty() || colon < 0)
                continue;
            headers.append({trimmed.left(colon).trimmed().toLower(), trimmed.mid(colon + 1).trimmed()});
        }
        return headers;
    }

    /// A quoted parameter of a Content-Disposition value (name="..."), unescaped.
    static QByteArray dispositionParameter(const QByteArray& disposition, const QByteArray& key, bool* found)
    {
        // The leading "; " keeps a search for name from matching inside filename.
        const QByteArray marker = "; " + key + "=\"";
        const int at = disposition.indexOf(marker);
        *found = at >= 0;
        if (at < 0)
            return QByteArray();
        QByteArray value;
        for (int i = at + marker.size(); i < disposition.size(); ++i) {
            // A backslash is dropped and the byte after it taken as it is, so a\"b yields a"b
            // instead of ending at the inner quote.
            if (disposition[i] == '\\' && i + 1 < disposition.size())
                value += disposition[++i];
            else if (disposition[i] == '"')
                break;
            else
                value += disposition[i];
        }
        return value;
    }

    static MultipartForm parse(const QByteArray& raw)
    {
        MultipartForm form;
        const int headEnd = raw.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return form;
        const QByteArray head = raw.left(headEnd);
        form.requestLine = head.left(head.indexOf("\r\n"));
        form.headers = parseHeaders(head.mid(head.indexOf("\r\n") + 2));
        const QByteArray body = raw.mid(headEnd + 4);

        QByteArray contentType;
        for (const auto& h : form.headers)
            if (h.first == "content-type")
                contentType = h.second;
        const int at = contentType.indexOf("boundary=");
        if (!contentType.startsWith("multipart/form-data") || at < 0)
            return form;
        // Skips the 9 characters of "boundary="; an unquoted boundary runs to the end of the
        // header value.
        QByteArray boundary = contentType.mid(at + 9);
        if (boundary.startsWith('"'))
            boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
        const QByteArray delimiter = "--" + boundary;
        int pos = body.indexOf(delimiter);
        // The body must open with the delimiter; text before it ends the parse with no parts.
        if (pos != 0)
            return form;
        for (;;) {
            pos += delimiter.size();
            if (body.mid(pos, 2) == "--") {
                form.wellFormed = body.mid(pos + 2) == "\r\n";
                return form;
            }
            if (body.mid(pos, 2) != "\r\n")
                return form;
            pos += 2;
            // The line break before a delimiter belongs to the delimiter, so it stays out of the
            // part's body.
            const int next = body.indexOf("\r\n" + delimiter, pos);
            if (next < 0)
                return form;
            const QByteArray whole = body.mid(pos, next - pos);
            const int split = whole.indexOf("\r\n\r\n");
            Part part;
            const auto headers = parseHeaders(split < 0 ? whole : whole.left(split));
            if (split >= 0)
                part.body = whole.mid(split + 4);
            for (const auto& h : headers) {
                if (h.first == "content-type") {
                    part.contentType = h.second;
                } else if (h.first == "content-disposition") {
                    bool found = false;
                    part.name = dispositionParameter(h.second, "name", &found);
                    part.fileName = dispositionParameter(h.second, "filename", &part.hasFileName);
                }
            }
            form.parts.append(part);
            // Steps over that line break, leaving pos on the delimiter as the loop's start
            // expects. For "--X\r\nH:1\r\n\r\nab\r\n--X--\r\n", next is 14 and pos becomes 16;
            // adding 3 reaches the closing "--" at 19.
            pos = next + 2;
        }
    }
};

} // namespace zoktest
