#pragma once

#include <ios>
#include <streambuf>

/// A read-only stream buffer over a block of memory, so that the kernel's stream readers can read
/// bytes taken from a data stream without a copy. It can be asked for and moved to a position,
/// which the kernel's binary shape reader does.
class membuf : public std::basic_streambuf<char>
{
public:
    membuf(const char* begin, const char* end)
    {
        char* b = const_cast<char*>(begin);
        setg(b, b, const_cast<char*>(end));
    }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir way, std::ios_base::openmode which) override
    {
        if (!(which & std::ios_base::in))
            return pos_type(off_type(-1));
        off_type base = 0;
        if (way == std::ios_base::cur)
            base = gptr() - eback();
        else if (way == std::ios_base::end)
            base = egptr() - eback();
        const off_type target = base + offset;
        if (target < 0 || target > egptr() - eback())
            return pos_type(off_type(-1));
        setg(eback(), eback() + target, egptr());
        return pos_type(target);
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode which) override
    {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }
};
