#pragma once

#include "system/task.h"

#include <QMutex>
#include <QPointer>
#include <QString>
#include <QStringList>

class MainFrame;

/// Hands files between instances of the program. A second instance writes its file arguments to the
/// hand-over file ".zok2_olfl" in the private temporary folder and exits; the running instance's
/// watcher thread polls the file once a second, takes its paths and, once a main window is set, has
/// the window open them on the user-interface thread. The first instance's own command-line files go
/// the same way.
class OpenLaterWatcher : public Task
{
    Q_OBJECT

public:
    /// Starts the polling thread at once.
    OpenLaterWatcher();
    ~OpenLaterWatcher() override;

    /// Appends the absolute path of the file (relative paths resolved against the current folder).
    void addFile(const QString& path);
    /// Writes the pending list to the hand-over file and empties the list; false when it could not.
    bool save();
    /// Reads the hand-over file into the pending list and removes it; false when there was none.
    bool reload();
    /// From now on the pending files are handed to this window.
    void setMainFrame(MainFrame* mainFrame);

    QStringList getProjectFiles() const;
    QStringList getCompositionFiles() const;
    QStringList getFilesWithSuffix(const QString& suffix) const;

    /// The hand-over file's path.
    static QString getHandOverPath();

signals:
    void openFiles();

public slots:
    void openFilesRequested();

protected:
    void run() override;
};
