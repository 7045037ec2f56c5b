#pragma once

#include "workbench_export.h"

#include "core/model/projects/project.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class Parameter;

namespace Ui {
class NewProject;
}

/// The form in which the user starts a new project: type, name and project attributes. It creates
/// nothing itself; it reports the chosen type, and its name and attribute table are what a new
/// project takes (after a reset, the defaults of every new project).
class WORKBENCH_EXPORT NewProject : public QWidget
{
    Q_OBJECT

public:
    explicit NewProject(QWidget* parent = nullptr);
    ~NewProject() override;

    /// Name "New project" and one row per special project key; the type and 3D choices stay.
    void resetForm();
    QString getProjectName() const;
    /// One label parameter per table row, in row order; special keys by their key, others by name.
    QList<std::shared_ptr<Parameter>> getAttributes() const;

signals:
    void signalCancel();
    void signalCreateNewProject(Project::ProjectType type);

public slots:
    /// Appends a row; an empty name adds nothing.
    void addParameter(QString name, QString value, bool editable = true);
    void cancel();
    void createNewProject();
    void showThisDialogChanged();
    void workWith3dViewChanged(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui::NewProject* form = nullptr;
    /// Display name of each special project key shown in the table to that key.
    QHash<QString, QString> displayNames;
};
