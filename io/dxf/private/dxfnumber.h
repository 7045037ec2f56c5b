#pragma once

#include <QByteArray>
#include <cstdint>

/// Locale-free number conversion for DXF values. A field counts as a number only when all of it,
/// apart from surrounding white space, was consumed.
namespace DxfNumber {

/// Parses a decimal integer with an optional sign; false when the text is not one whole integer.
bool parseInt(const char* begin, const char* end, int64_t& value);

/// Parses a finite real in C notation (decimal point, optional exponent); false otherwise.
bool parseReal(const char* begin, const char* end, double& value);

/// Room that printReal and printInt need at most.
constexpr int maxPrinted = 32;

/// The form of C's "%.6g" in the C locale: at most six significant digits, trailing zeros dropped.
/// Writes into out (maxPrinted chars of room) and returns the end of what it wrote.
char* printReal(char* out, double value);
QByteArray formatReal(double value);

/// Plain decimal digits with a leading "-" when negative; as printReal.
char* printInt(char* out, int64_t value);
QByteArray formatInt(int64_t value);

/// The real truncated toward zero and clamped to the 64-bit range (a plain cast of 1e20 is undefined).
int64_t truncate(double value);

/// The 32-bit value a DXF integer field holds: values up to 2^32 - 1 keep their low 32 bits (DXF
/// writes some flag words unsigned), anything further out is clamped.
int toInt32(int64_t value);

} // namespace DxfNumber
