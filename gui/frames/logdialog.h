#pragma once

#include "workbench_export.h"

#include <QDialog>

namespace Ui {
class LogDialog;
}

/// Read-only view of what the current run wrote to the program's log file: a snapshot taken when
/// the viewer is built or refreshed.
class WORKBENCH_EXPORT LogDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LogDialog(QWidget* parent = nullptr);
    ~LogDialog() override;

    /// Reads the log again, so that an open viewer shows what was logged since.
    void updateLogContain();

private:
    Ui::LogDialog* form = nullptr;
};
