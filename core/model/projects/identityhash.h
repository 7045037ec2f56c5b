#pragma once

#include <QtGlobal>

namespace identityhash {

/// Mixes one more value into a running hash. Unlike a product, a zero value or a zero hash does not
/// wipe out what was mixed in before.
inline uint combine(uint hash, uint value)
{
    return hash ^ (value + 0x9e3779b9u + (hash << 6) + (hash >> 2));
}

inline uint combine64(uint hash, quint64 value)
{
    return combine(combine(hash, uint(value)), uint(value >> 32));
}

/// The finaliser of MurmurHash3: near keys land far apart and every bit of the key counts, so that
/// keys in runs spread over an open-addressed table.
inline quint64 mix64(quint64 key)
{
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    key *= 0xc4ceb9fe1a85ec53ULL;
    key ^= key >> 33;
    return key;
}

} // namespace identityhash
