#pragma once

// One edit checked the way a user meets it: it is one undo step, it raises the project's unsaved mark
// with the right parts, undo gives back the stored bytes of before and redo those of after, and the
// mark follows the saved state through undo and redo, also when the save came after the edit.
//
// The checks reach the program through a RoundTripDriver, so that the same round trip runs on a bench
// of a real CommandManager and HistoryManager (roundTripDriver below) or through the main window (the
// workbench tests build a driver of their own from its undo, redo and save).

#include "support/commandtestsupport.h"

#include "core/model/projects/project.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>
#include <string>

namespace cmdtest {

/// How a round trip works the program. Every call returns once the program is idle again (the
/// commands it started have ended).
struct RoundTripDriver
{
    std::function<void()> undo;
    std::function<void()> redo;
    /// The project's stored bytes now.
    std::function<QByteArray()> bytes;
    /// The project's unsaved mark.
    std::function<bool()> changed;
    /// Takes the present state as the saved one, as a save that ended well does.
    std::function<void()> save;
    /// How many steps undo can take back; optional.
    std::function<int()> undoSteps;
    /// The project's change bits (Project::getChangedFlag); optional.
    std::function<quint32()> changeBits;
};

/// What the edit is expected to do.
struct RoundTripExpectation
{
    /// The stored bytes differ after the edit (an edit of what the file does not hold leaves them).
    bool changesBytes = true;
    /// The change bits the edit leaves on a saved project; 0 checks only that some are set.
    quint32 bits = 0;
};

/// Saves, runs the action (which hands over the edit and waits for its end), then undo, redo, a save
/// of the edited state, undo and redo; the project is left in the edited, saved state. Each step checks
/// the stored bytes against those of before or after the edit and the unsaved mark against whether
/// they differ from the saved ones.
inline ::testing::AssertionResult commandRoundTrip(const RoundTripDriver& driver, const std::function<void()>& action,
                                                   RoundTripExpectation expect = RoundTripExpectation())
{
    std::string problems;
    const auto fail = [&problems](const std::string& text) { problems += "\n  " + text; };
    const auto checkState = [&](const char* step, const QByteArray& bytes, bool changed) {
        if (driver.bytes() != bytes)
            fail(std::string(step) + ": the stored bytes are not those expected");
        if (driver.changed() != changed)
            fail(std::string(step) + ": the unsaved mark is " + (changed ? "down" : "up"));
    };

    driver.save();
    const QByteArray before = driver.bytes();
    const int stepsBefore = driver.undoSteps ? driver.undoSteps() : 0;
    if (driver.changed())
        fail("before: the project is marked unsaved right after a save");

    action();
    const QByteArray after = driver.bytes();
    if (expect.changesBytes && after == before)
        fail("the edit left the stored bytes as they were");
    if (!expect.changesBytes && after != before)
        fail("the edit changed the stored bytes");
    if (driver.undoSteps && driver.undoSteps() != stepsBefore + 1)
        fail("the edit is not one undo step (" + std::to_string(driver.undoSteps() - stepsBefore) + " steps)");
    if (expect.changesBytes && !driver.changed())
        fail("the edit left the project marked saved");
    if (driver.changeBits && expect.bits != 0 && driver.changeBits() != expect.bits)
        fail("the edit marked the parts " + std::to_string(driver.changeBits()) + ", expected " +
             std::to_string(expect.bits));
    if (!problems.empty())
        return ::testing::AssertionFailure() << problems; // undo would only repeat the first fault

    driver.undo();
    checkState("undo", before, false);
    driver.redo();
    checkState("redo", after, expect.changesBytes);

    driver.save();
    driver.undo();
    checkState("undo after a save", before, expect.changesBytes);
    driver.redo();
    checkState("redo after a save", after, false);

    if (problems.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problems;
}

/// A driver over a bench of the command tests (Bench, SchemeBench or one of their kind: members
/// project, manager and history, steps undo and redo).
template <typename BenchType> RoundTripDriver roundTripDriver(BenchType& bench)
{
    RoundTripDriver driver;
    driver.undo = [&bench] { bench.undo(); };
    driver.redo = [&bench] { bench.redo(); };
    driver.bytes = [&bench] { return storedBytes(*bench.project); };
    driver.changed = [&bench] { return bench.project->isChangedAny(); };
    driver.save = [&bench] { bench.project->markSaved(); };
    driver.undoSteps = [&bench] {
        CommandsHistory* history = bench.history.getProjectHistory(bench.project);
        return history ? history->getCurrentIndex() : 0;
    };
    driver.changeBits = [&bench] { return bench.project->getChangedFlag(); };
    return driver;
}

/// The round trip of one command handed to the bench's manager.
template <typename BenchType>
::testing::AssertionResult commandRoundTrip(BenchType& bench, const std::shared_ptr<cmd::Base>& command,
                                            RoundTripExpectation expect = RoundTripExpectation())
{
    const ::testing::AssertionResult result = commandRoundTrip(
        roundTripDriver(bench), [&bench, &command] { bench.run(command); }, expect);
    if (result)
        return result;
    return ::testing::AssertionFailure() << "\"" << command->getName().toStdString() << "\":" << result.message();
}

} // namespace cmdtest
