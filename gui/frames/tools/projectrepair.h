#pragma once

#include "workbench_export.h"

#include <QString>

class MainFrame;
class Project;
class ProjectManager;

/// A developer's batch that brings a folder of downloaded sample solutions up to date in the running
/// main window. Each subfolder of the root holds "url.txt" (the address the solution is published
/// under) and "project.ykp". For each subfolder, in name order, the project is opened, its first sheet
/// marked as published under the address, the whole project updated and saved as "new_project.ykp"
/// beside it; the names of its compositions that come from no library go to "kompozycje anonimowe.txt".
/// The name of the last processed subfolder is kept in "lastProject.txt" in the root, and a new run
/// goes on after it. A run stops after 50 projects so that a long folder is worked through in batches.
///
/// Progress and problems go to the toolkit's message log. Nothing in the program calls it.
namespace ProjectRepair {

constexpr const char* URL_FILE = "url.txt";
constexpr const char* PROJECT_FILE = "project.ykp";
constexpr const char* REPAIRED_FILE = "new_project.ykp";
constexpr const char* ANONYMOUS_FILE = "kompozycje anonimowe.txt";
constexpr const char* PROGRESS_FILE = "lastProject.txt";
/// Projects of one run.
constexpr int BATCH_SIZE = 50;
/// The longest wait for an opened project to stand ready, in ms.
constexpr int READY_WAIT_MS = 300000;

/// The list of the project's compositions that come from no library, as the complete project update shows
/// it and the batch writes it: the lowest-level ones, then the top-level ones (with grouped compositions),
/// each part under its Polish heading and left out when empty; empty when there are none.
WORKBENCH_EXPORT QString anonymousCompositionsReport(Project& project);

/// "downloaded_solutions" in the per-user data folder.
WORKBENCH_EXPORT QString defaultRoot();

/// Runs the batch over the root's subfolders: 0 when every subfolder has been processed, -1 when the
/// run stopped early (after BATCH_SIZE projects, at a subfolder without a readable "url.txt", or at a
/// project that could not be saved or did not become ready within readyWaitMs) or the root does not
/// exist.
///
/// A project that cannot be read, or that has no sheet, is skipped with a log line and counts as
/// processed.
WORKBENCH_EXPORT int run(MainFrame* mainFrame, ProjectManager* projects, const QString& root = defaultRoot(),
                         int readyWaitMs = READY_WAIT_MS);

} // namespace ProjectRepair
