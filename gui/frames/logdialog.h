#pragma once

#include "workbench_export.h"

#include <QDialog>

#include <memory>

namespace Ui {
class LogDialog;
}
class QTextDecoder;

/// Read-only view of what the current run wrote to the program's log file: a snapshot taken when
/// the viewer is built or refreshed.
///
/// A long log is read from its end: the viewer opens on the last TAIL_BYTES of the run's records, and the
/// earlier ones come in slices of EARLIER_BYTES, on showEarlierRecords or when the view is scrolled to its
/// top. A refresh appends what the log gained since the last read.
class WORKBENCH_EXPORT LogDialog : public QDialog
{
    Q_OBJECT

public:
    /// The most of the run's log read when the viewer opens.
    static constexpr qint64 TAIL_BYTES = 128 * 1024;
    /// The most read at once before the records shown.
    static constexpr qint64 EARLIER_BYTES = 64 * 1024;

    explicit LogDialog(QWidget* parent = nullptr);
    ~LogDialog() override;

    /// Reads the log again, so that an open viewer shows what was logged since: what the file gained is
    /// appended; a file that was replaced or emptied in the meantime is read anew.
    void updateLogContain();

    /// Whether records of this run before the shown ones are still to be read.
    bool hasEarlierRecords() const;
    /// Puts the next slice of earlier records before the shown ones.
    void showEarlierRecords();

private:
    /// Shows the end of the run's log afresh, or the open error.
    void readAnew();
    /// Reads the bytes of the log from the position to its end and appends them to the text.
    void appendNew();
    void scrolledTo(int value);
    void setTitle();

    Ui::LogDialog* form = nullptr;
    /// The run's log start the shown text belongs to, and the part of the file it shows; shownFrom is -1
    /// while the open error is shown.
    qint64 runStart = 0;
    qint64 shownFrom = -1;
    qint64 shownTo = 0;
    /// Decodes the appended bytes, so that a character cut by a write under way is completed next time.
    std::unique_ptr<QTextDecoder> decoder;
};
