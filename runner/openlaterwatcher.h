#pragma once

#include "system/task.h"

#include <QMutex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>

class MainFrame;

/// Hands files between instances of the program. A second instance writes its file arguments to the
/// hand-over file ".zok2_olfl" in the private temporary folder and exits; the running instance's
/// watcher thread polls the file once a second, takes its paths and, once a main window is set, has
/// the window open them on the user-interface thread. The first instance's own command-line files go
/// the same way.
///
/// The file is outside input and two processes share it without a lock, so both sides keep to these
/// rules: a writer builds the whole list in a sibling file and links it into place only when no other
/// list waits there (an unread list is taken into the new one, never overwritten); the reader first
/// claims the file by renaming it, so it never reads a file that is still being written. Files are
/// opened without following symbolic links; a line over MAX_LINE_BYTES or a file over MAX_FILE_BYTES
/// is dropped with a log line.
class OpenLaterWatcher : public Task
{
    Q_OBJECT

public:
    /// Longest line (one path, without its line end) that is taken from the hand-over file.
    static constexpr qint64 MAX_LINE_BYTES = 4096;
    /// Largest hand-over file that is read; a larger one is removed unread.
    static constexpr qint64 MAX_FILE_BYTES = 1024 * 1024;
    /// Time between two looks at the hand-over file.
    static constexpr int POLL_INTERVAL_MS = 1000;

    /// Starts the polling thread at once.
    OpenLaterWatcher();
    /// Stops the thread (cooperatively) before the object goes.
    ~OpenLaterWatcher() override;

    /// Appends the absolute path of the file (relative paths resolved against the current folder).
    void addFile(const QString& path);
    /// Writes the pending list to the hand-over file and empties the list; false when it could not
    /// (the list is then kept, holding also any unread list that was taken from the file, so that a
    /// further call writes everything).
    bool save();
    /// Reads the hand-over file into the pending list and removes it; false when there was none or it
    /// could not be opened.
    bool reload();
    /// From now on the pending files are handed to this window.
    void setMainFrame(MainFrame* mainFrame);

    QStringList getProjectFiles() const;
    QStringList getCompositionFiles() const;
    QStringList getFilesWithSuffix(const QString& suffix) const;
    /// A copy of the pending list.
    QStringList getPendingFiles() const;

    /// Stops the polling thread at its next safe point and waits for it; the watcher cannot be started
    /// again.
    void cancel() override;

    /// The hand-over file's path.
    static QString getHandOverPath();

signals:
    void openFiles();

public slots:
    void openFilesRequested();

protected:
    void run() override;

private:
    void appendPending(const QStringList& paths);

    mutable QMutex pendingMutex; // guards pendingList: the thread appends, the user-interface thread takes
    QStringList pendingList;
    QPointer<MainFrame> mainFrame; // user-interface thread only
    std::atomic<bool> mainFrameSet{false};

    QMutex stopMutex; // with stopCondition: the thread's sleep, cut short by cancel
    QWaitCondition stopCondition;
    std::atomic<bool> stopRequested{false};
};
