#pragma once

#include "workbench_export.h"

#include "tools/sheet/sheettemplates.h"

#include <QDialog>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class BaseFile;
class Project;
class QTreeWidget;
class QTreeWidgetItem;

/// The modal choice of the template of a new drawing sheet: "Empty template" first (current), then the
/// templates of the system folder and of the user folder, each with its absolute path as the item's data.
/// An item shows "reading..." until its file has been read in the background, then the name of the sheet
/// stored in it; a file that cannot be read keeps "reading..." and can still be chosen. A double click
/// accepts.
class WORKBENCH_EXPORT SheetTemplateDialog : public QDialog
{
    Q_OBJECT

public:
    /// The project is not consulted.
    explicit SheetTemplateDialog(QWidget* parent = nullptr, Project* project = nullptr);
    /// Reads still on their way are disconnected first: their ends never reach a dialog that is gone.
    ~SheetTemplateDialog() override;

    /// Runs the dialog: the chosen template's path when it was accepted (empty for the empty
    /// template), empty when it was rejected; QDialog::result tells the two empty answers apart.
    QString getTemplate();

    QTreeWidget* getTree() const { return tree; }
    /// Template reads started and not yet taken by slotFinishedReadTemplate.
    int getPendingReads() const { return int(pendingReads.size()); }

protected:
    /// One item per file, in order, and the read of its sheet name started.
    void addTemplateItems(const QList<QFileInfo>& files);
    /// Starts the background read of the template file; its end arrives in slotFinishedReadTemplate.
    void startOpeningName(QString path);
    /// The template item (never the empty-template item) whose data is the path, or null.
    QTreeWidgetItem* findItemData(QString path);
    /// Connects a double click on an item to accept, as the constructor does.
    void initConnection();

protected slots:
    /// Reads the sheet stored in the finished file and shows its name on the file's item; a failed or
    /// damaged read only logs a warning and leaves the item as it was.
    void slotFinishedReadTemplate(std::shared_ptr<BaseFile> file);

private:
    void readTaken(const BaseFile* file);

    SheetTemplates templates;
    QTreeWidget* tree = nullptr;
    /// The reads started and not yet ended, kept to be disconnected when the dialog goes first.
    std::vector<std::pair<const BaseFile*, std::weak_ptr<BaseFile>>> pendingReads;
};
