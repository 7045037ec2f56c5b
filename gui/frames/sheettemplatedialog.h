#pragma once

#include "workbench_export.h"

#include "tools/sheet/sheettemplates.h"

#include <QDialog>
#include <QFileInfo>
#include <QList>
#include <QString>

class Project;
class QTreeWidget;
class QTreeWidgetItem;

/// The modal choice of the template of a new drawing sheet: "Empty template" first (current), then the
/// templates of the system folder and of the user folder, each under its file's base name with its
/// absolute path as the item's data. A double click accepts.
class WORKBENCH_EXPORT SheetTemplateDialog : public QDialog
{
    Q_OBJECT

public:
    /// The project is not consulted.
    explicit SheetTemplateDialog(QWidget* parent = nullptr, Project* project = nullptr);
    ~SheetTemplateDialog() override;

    /// Runs the dialog: the chosen template's path when it was accepted (empty for the empty
    /// template), empty when it was rejected; QDialog::result tells the two empty answers apart.
    QString getTemplate();

    QTreeWidget* getTree() const { return tree; }

protected:
    void addTemplateItems(const QList<QFileInfo>& files);

private:
    SheetTemplates templates;
    QTreeWidget* tree = nullptr;
};
