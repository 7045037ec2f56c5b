#pragma once

// The sample project: a finished 3 x 400 V distribution board built from the starter library through
// the program's own commands, installed as a local sample solution.

#include <QString>

namespace starterkit {

/// The sub-folder of the solutions folder that holds the sample project.
constexpr const char* SAMPLE_FOLDER = "distribution-board-3x400V";

struct SampleOptions
{
    QString libraryDir;   ///< the starter library's folder (already written)
    QString solutionsDir; ///< the folder "solutions" beside the program
};

/// Loads the starter library, builds the sample project and writes SAMPLE_FOLDER with "project.ykp",
/// "metadata.txt" and the thumbnails. False with the reason in error on any failure; an earlier sample
/// stays as it was.
bool writeSampleProject(const SampleOptions& options, QString* error);

} // namespace starterkit
