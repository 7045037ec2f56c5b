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

} // namespace identityhash
