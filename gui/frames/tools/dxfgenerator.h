#pragma once

#include "workbench_export.h"

#include <QObject>
#include <QString>
#include <QStringList>

class LibraryManager;
class MainFrame;

/// A developer's batch tool that draws every entry of the libraries "Obudowy", "Obudowy metal" and
/// "Zestawy" to DXF: for each entry a front view ("front.dxf"), a front view with the fronts hidden
/// ("front_open.dxf") and an isometric view ("isometric.dxf"), in a folder tree below the output root
/// that mirrors the library's catalogue (library name, catalogue levels, entry name). Every run appends
/// its lines to the report "Results.txt" in the output root. The program offers no menu entry for it.
///
/// Runs in the calling thread and returns when the whole batch is done; it keeps no state between
/// runs but the report.
class WORKBENCH_EXPORT DXFGenerator : public QObject
{
public:
    static constexpr const char* REPORT_NAME = "Results.txt";
    static constexpr const char* FRONT_NAME = "front.dxf";
    static constexpr const char* FRONT_OPEN_NAME = "front_open.dxf";
    static constexpr const char* ISOMETRIC_NAME = "isometric.dxf";

    /// The libraries drawn, in this order.
    static QStringList libraryNames();
    /// "dxf_generator" in the per-user data folder.
    static QString defaultOutputRoot();

    /// Draws the libraries of the main window's library manager below the output root.
    explicit DXFGenerator(MainFrame* mainFrame, QObject* parent = nullptr,
                          const QString& outputRoot = defaultOutputRoot());
    /// Draws the libraries of that manager (not owned) below the output root.
    DXFGenerator(LibraryManager* libraryManager, const QString& outputRoot, QObject* parent = nullptr);

    /// Runs the whole batch.
    void generate();

    QString getOutputRoot() const { return outputRoot; }

    /// The folder of an entry: the root, the library name, the catalogue levels and the entry name. A
    /// name that is empty, "." or ".." or holds a path separator stands as a plain folder name (separators
    /// and the dot names become "_"), so that no library name leads out of the root.
    static QString entryFolder(const QString& root, const QString& library, const QStringList& catalogue,
                               const QString& entry);

private:
    MainFrame* mainFrame = nullptr;
    LibraryManager* libraryManager = nullptr;
    QString outputRoot;
};
