#include "io/dxf/private/dxfnumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

inline bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

void trim(const char*& begin, const char*& end)
{
    while (begin < end && isSpace(*begin))
        ++begin;
    while (end > begin && isSpace(end[-1]))
        --end;
}

} // namespace

namespace DxfNumber {

bool parseInt(const char* begin, const char* end, int64_t& value)
{
    trim(begin, end);
    if (begin < end && *begin == '+')
        ++begin;
    if (begin == end)
        return false;
    int64_t parsed = 0;
    const auto result = std::from_chars(begin, end, parsed, 10);
    if (result.ec != std::errc() || result.ptr != end)
        return false;
    value = parsed;
    return true;
}

bool parseReal(const char* begin, const char* end, double& value)
{
    trim(begin, end);
    if (begin < end && *begin == '+')
        ++begin;
    if (begin == end)
        return false;
    // from_chars would take "inf" and "nan"; a DXF real is always a plain number.
    const char first = *begin == '-' && begin + 1 < end ? begin[1] : *begin;
    if (!(first >= '0' && first <= '9') && first != '.')
        return false;
    double parsed = 0;
    const auto result = std::from_chars(begin, end, parsed, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

char* printReal(char* out, double value)
{
    // Whole numbers of up to six digits print as their digits alone in the %g form; most values of
    // a drawing are such, and integer printing is several times faster. -0 keeps its sign.
    if (value > -1e6 && value < 1e6) {
        const auto whole = int32_t(value);
        if (double(whole) == value && (whole != 0 || !std::signbit(value)))
            return printInt(out, whole);
    }
    return std::to_chars(out, out + maxPrinted, value, std::chars_format::general, 6).ptr;
}

QByteArray formatReal(double value)
{
    char buffer[maxPrinted];
    return QByteArray(buffer, int(printReal(buffer, value) - buffer));
}

char* printInt(char* out, int64_t value)
{
    return std::to_chars(out, out + maxPrinted, value).ptr;
}

QByteArray formatInt(int64_t value)
{
    char buffer[maxPrinted];
    return QByteArray(buffer, int(printInt(buffer, value) - buffer));
}

int64_t truncate(double value)
{
    // 2^63 as a double; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (!(value > -limit))
        return std::numeric_limits<int64_t>::min();
    if (!(value < limit))
        return std::numeric_limits<int64_t>::max();
    return int64_t(value);
}

int toInt32(int64_t value)
{
    if (value >= std::numeric_limits<int32_t>::min() && value <= int64_t(std::numeric_limits<uint32_t>::max()))
        return int32_t(uint32_t(uint64_t(value)));
    return value < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

} // namespace DxfNumber
