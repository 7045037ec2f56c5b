#pragma once

#include <QByteArray>

/// The tests' hooks into the program that make work stall for good: the work marks that it has begun
/// by creating a file and then never ends, as work stuck in the modelling kernel does. Only a build
/// with the tests calls it.
class TestStall
{
public:
    /// Creates the file named by marker, then sleeps for ever, deaf to any request to stop.
    [[noreturn]] static void holdForGood(const QByteArray& marker);
};
