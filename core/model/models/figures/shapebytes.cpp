#include "core/model/models/figures/shapebytes.h"

#include "core/model/models/figures/shapesetcheck.h"

#include "io/files/occ/kerneldeadline.h"
#include "io/files/occ/occsignalguard.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BinTools_ShapeSet.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>

#include <cstdint>
#include <cstring>
#include <istream>
#include <memory>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>

namespace ShapeBytes {

namespace {

/// Thrown by the buffer below at a read past the data; not a kernel failure, so the kernel's own
/// handlers (which often log and go on) let it through.
struct DataExhausted : std::runtime_error
{
    DataExhausted() : std::runtime_error("shape data ends before the reader does") {}
};

/// A read-only buffer over memory that can be asked for and moved to a position (the binary reader
/// does both) and throws at a read past the end. For text it first hands out one newline after the
/// data, so that a last token that ends exactly with the data is still read whole.
class BoundedBuffer : public std::streambuf
{
public:
    BoundedBuffer(const char* data, std::size_t size, bool text) : begin(const_cast<char*>(data)), size(size)
    {
        sentinelLeft = text;
        setg(begin, begin, begin + size);
    }

protected:
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        if (sentinelLeft) {
            sentinelLeft = false;
            inSentinel = true;
            setg(&sentinel, &sentinel, &sentinel + 1);
            return traits_type::to_int_type(sentinel);
        }
        throw DataExhausted();
    }

    pos_type seekoff(off_type offset, std::ios_base::seekdir way, std::ios_base::openmode which) override
    {
        if (!(which & std::ios_base::in))
            return pos_type(off_type(-1));
        const off_type current = inSentinel ? off_type(size) + (gptr() - eback()) : off_type(gptr() - begin);
        off_type base = 0;
        if (way == std::ios_base::cur)
            base = current;
        else if (way == std::ios_base::end)
            base = off_type(size);
        const off_type target = base + offset;
        if (target < 0 || target > off_type(size))
            return pos_type(off_type(-1));
        inSentinel = false;
        setg(begin, begin + target, begin + size);
        return pos_type(target);
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode which) override
    {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }

private:
    char* begin;
    std::size_t size;
    char sentinel = '\n';
    bool sentinelLeft = false;
    bool inSentinel = false;
};

/// Every position of `key` in the data that is followed by a decimal count and a line end, with the
/// position after that line; `accept` may refuse a position (a key inside a longer key).
template <typename Visit> bool forEachSection(std::string_view data, std::string_view key, Visit visit)
{
    for (std::size_t at = data.find(key); at != std::string_view::npos; at = data.find(key, at + 1)) {
        std::size_t pos = at + key.size();
        std::int64_t count = 0;
        std::size_t digits = 0;
        while (pos < data.size() && data[pos] >= '0' && data[pos] <= '9' && digits < 12) {
            count = count * 10 + (data[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0 || digits == 12 || pos >= data.size() || (data[pos] != '\n' && data[pos] != ' '))
            continue;
        if (!visit(at, count, pos + 1))
            return false;
    }
    return true;
}

/// The format number of the version line ("... Topology V<n>, ..."), 0 when there is none.
int formatNumber(std::string_view data)
{
    const std::size_t at = data.substr(0, 256).find("Topology V");
    if (at == std::string_view::npos || at + 10 >= data.size())
        return 0;
    const char digit = data[at + 10];
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

// ------------------------------------------------------------------------------------------- text

/// Token reader over the text form: numbers separated by white space.
class Tokens
{
public:
    Tokens(std::string_view data, std::size_t pos) : data(data), pos(pos) {}

    /// Skips `count` tokens; false when the data ends first.
    bool skip(std::int64_t count)
    {
        for (std::int64_t i = 0; i < count; ++i)
            if (next().empty())
                return false;
        return true;
    }

    std::string_view next()
    {
        while (pos < data.size() && isSpace(data[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < data.size() && !isSpace(data[pos]))
            ++pos;
        return data.substr(start, pos - start);
    }

    std::string_view peek()
    {
        const std::size_t keep = pos;
        const std::string_view token = next();
        pos = keep;
        return token;
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

    std::string_view data;
    std::size_t pos;
};

/// A count token: -1 for a negative or oversized count, -2 for a token that is no integer (the
/// kernel's own reader fails on it, so the walk stops there).
std::int64_t countOf(std::string_view token)
{
    if (token.empty())
        return -1;
    bool negative = token[0] == '-';
    std::size_t i = (token[0] == '-' || token[0] == '+') ? 1 : 0;
    if (i == token.size())
        return -2;
    std::int64_t value = 0;
    for (; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9')
            return -2;
        value = value * 10 + (token[i] - '0');
        if (value > INT32_MAX)
            return -1;
    }
    return negative && value > 0 ? -1 : value;
}

enum class Walk { Fits, Overflows, Stops };

Walk textCounts(Tokens& tokens, int n, std::int64_t* out)
{
    for (int i = 0; i < n; ++i) {
        out[i] = countOf(tokens.next());
        if (out[i] == -1)
            return Walk::Overflows;
        if (out[i] == -2)
            return Walk::Stops;
    }
    return Walk::Fits;
}

template <typename Entry> bool walkText(std::string_view data, std::int64_t count, std::size_t pos, Entry entry)
{
    Tokens tokens(data, pos);
    for (std::int64_t i = 0; i < count; ++i) {
        const Walk walk = entry(tokens);
        if (walk == Walk::Overflows)
            return false;
        if (walk == Walk::Stops)
            return true;
    }
    return true;
}

template <typename Read> void readGuarded(const std::string& data, bool text, Read read, Contents& result)
{
    OCCSignalGuard guard;
    BoundedBuffer buffer(data.data(), data.size(), text);
    std::istream in(&buffer);
    in.exceptions(std::ios::badbit | std::ios::failbit);
    try {
        OCC_CATCH_SIGNALS
        read(in, result);
        result.readable = true;
    } catch (const Standard_Failure& failure) {
        result.failure = failure.GetMessageString() ? failure.GetMessageString() : "kernel failure";
        result.shape.Nullify();
    } catch (const std::exception& failure) {
        // Stream errors of a cut or damaged set, and the end of the data, come as standard exceptions.
        result.failure = failure.what();
        result.shape.Nullify();
    }
}

/// The kernel's reader builds geometry as it reads, and some of its constructors loop on values that
/// pass every check made before: the read runs under a time bound, on a copy of the data that a read
/// left behind keeps for itself.
template <typename Read> Contents runGuarded(const char* data, std::size_t size, bool text, Read read)
{
    auto bytes = std::make_shared<const std::string>(data, size);
    auto result = std::make_shared<Contents>();
    if (!KernelDeadline::run(KernelDeadline::READ_LIMIT_MS,
                             [bytes, result, text, read] { readGuarded(*bytes, text, read, *result); })) {
        Contents overran;
        overran.failure = "the kernel did not finish reading the shape in time";
        return overran;
    }
    return *result;
}

} // namespace

bool textMeshCountsFit(const char* bytes, std::size_t size)
{
    const std::string_view data(bytes, size);
    const bool normalsFlag = formatNumber(data) >= 3;

    const bool polygons = forEachSection(data, "\nPolygon3D ", [&](std::size_t, std::int64_t count, std::size_t pos) {
        return walkText(data, count, pos, [&](Tokens& tokens) {
            std::int64_t head[2];
            const Walk walk = textCounts(tokens, 2, head);
            if (walk != Walk::Fits)
                return walk;
            // deflection, the nodes, the parameters
            return tokens.skip(1 + 3 * head[0] + (head[1] ? head[0] : 0)) ? Walk::Fits : Walk::Overflows;
        });
    });
    const bool onTriangulations =
        forEachSection(data, "\nPolygonOnTriangulations ", [&](std::size_t, std::int64_t count, std::size_t pos) {
            return walkText(data, count, pos, [&](Tokens& tokens) {
                std::int64_t nodes = 0;
                const Walk walk = textCounts(tokens, 1, &nodes);
                if (walk != Walk::Fits)
                    return walk;
                if (!tokens.skip(nodes))
                    return Walk::Overflows;
                if (tokens.peek() != "p")
                    return Walk::Fits;
                tokens.next();
                tokens.next(); // deflection
                std::int64_t parameters = 0;
                const Walk flag = textCounts(tokens, 1, &parameters);
                if (flag != Walk::Fits)
                    return flag;
                return tokens.skip(parameters ? nodes : 0) ? Walk::Fits : Walk::Overflows;
            });
        });
    const bool triangulations =
        forEachSection(data, "\nTriangulations ", [&](std::size_t, std::int64_t count, std::size_t pos) {
            return walkText(data, count, pos, [&](Tokens& tokens) {
                // nodes, triangles, UV flag [, normals flag]
                std::int64_t head[4] = {0, 0, 0, 0};
                const Walk walk = textCounts(tokens, normalsFlag ? 4 : 3, head);
                if (walk != Walk::Fits)
                    return walk;
                const std::int64_t perNode = 3 + (head[2] ? 2 : 0) + (head[3] ? 3 : 0);
                return tokens.skip(1 + head[0] * perNode + head[1] * 3) ? Walk::Fits : Walk::Overflows;
            });
        });
    return polygons && onTriangulations && triangulations;
}

Contents readBinarySet(const char* data, std::size_t size, int index)
{
    const std::string fault = ShapeSetCheck::fault(data, size);
    if (!fault.empty()) {
        Contents refused;
        refused.failure = fault;
        return refused;
    }
    return runGuarded(data, size, false, [index](std::istream& in, Contents& result) {
        BinTools_ShapeSet set;
        set.SetWithTriangles(true);
        set.Read(in);
        result.count = set.NbShapes();
        const int which = index < 0 ? result.count : index;
        if (which >= 1 && which <= result.count)
            result.shape = set.Shape(which);
    });
}

Contents readText(const char* data, std::size_t size)
{
    if (!textMeshCountsFit(data, size)) {
        Contents refused;
        refused.failure = "a mesh section announces more than the data holds";
        return refused;
    }
    return runGuarded(data, size, true, [](std::istream& in, Contents& result) {
        BRep_Builder builder;
        BRepTools::Read(result.shape, in, builder);
        result.count = result.shape.IsNull() ? 0 : 1;
    });
}

} // namespace ShapeBytes
