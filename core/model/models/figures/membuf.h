#pragma once

#include <streambuf>

/// A read-only stream buffer over a block of memory, so that the kernel's stream readers can read
/// bytes taken from a data stream without a copy.
class membuf : public std::basic_streambuf<char>
{
public:
    membuf(const char* begin, const char* end)
    {
        char* b = const_cast<char*>(begin);
        setg(b, b, const_cast<char*>(end));
    }
};
