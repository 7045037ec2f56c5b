#pragma once

// The project file of the sample: written and read through the program's own container and project
// storage, and brought up to date with the libraries the way opening a project does.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

class LibraryManager;
class Project;
class SwitchboardProject;

namespace starterkit {

/// Writes the project into a project container at path (a sibling temporary file renamed over the
/// target when complete). The header carries the project's name, date and count of compositions and,
/// when thumbnail is not null, that picture. False with the reason when anything failed.
bool writeProjectFile(const std::shared_ptr<Project>& project, const QString& path, const QImage& thumbnail,
                      QString* error);

/// Reads a switchboard project file as the program opens one: container, then project body. Null with
/// the reason when the file is no sound project file.
std::shared_ptr<SwitchboardProject> readProjectFile(const QString& path, QString* error);

/// The body of a project file as stored after its header (the project's record, uncompressed). Empty
/// with the reason when the file cannot be read as a project file.
QByteArray readProjectFileBody(const QString& path, QString* error);

/// Loads the library content (models, symbols, parameters) of every composition of a project just
/// read, as opening a project does. False with the reason when a composition cannot be built.
bool loadProjectCompositions(const std::shared_ptr<Project>& project, LibraryManager* libraries, QString* error);

/// The project's stored body (what a project file holds after its header).
QByteArray projectBody(const std::shared_ptr<Project>& project);

} // namespace starterkit
