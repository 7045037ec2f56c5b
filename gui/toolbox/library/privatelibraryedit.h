#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/library/baselibrarytoolbox.h"
#include "system/task.h"

#include <QDir>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class BaseFile;
class Composition;
class CompositionGroup;
class Designer;
class Project;
class PrivLibTreeWidget;
class QFileInfo;
class QTreeWidgetItem;

namespace Ui {
class PrivateLibraryEdit;
}

/// Process-wide notices of the private library that must reach their listeners also after the
/// panel that caused them is gone (a composition-group file written in the background).
class WORKPANES_EXPORT PrivateLibraryEvents : public QObject
{
    Q_OBJECT

public:
    static PrivateLibraryEvents* instance();

signals:
    /// The contents of the library folder have changed.
    void privateLibraryChange();
    /// A file the library asked for could not be written; it left the waiting list.
    void saveFailed(QString path, QString message);

private:
    PrivateLibraryEvents() = default;
};

/// Completion of one composition-group write: lives from the start of the write to its end,
/// independent of the panel that started it, and deletes itself afterwards.
class WORKPANES_EXPORT PrivateLibraryGroupWrite : public QObject
{
    Q_OBJECT

public:
    explicit PrivateLibraryGroupWrite(const QString& path);
    ~PrivateLibraryGroupWrite() override;

    QString getPath() const { return path; }
    bool isHandled() const { return handled; }

public slots:
    void slotFinishedWriteCompositionGroupProject(std::shared_ptr<BaseFile> file);

private:
    QString path;
    bool handled = false;
};

/// The private component library panel: the library folder as a tree of folders, compositions and
/// composition groups. Edits change only the tree; closing without Cancel brings the folder in line
/// with the tree and then, in the save modes, writes the composition or the group into it.
///
/// Mode 0 edits the library, mode 1 saves a composition, mode 2 saves a composition group.
class WORKPANES_EXPORT PrivateLibraryEdit : public BaseLibraryToolbox
{
    Q_OBJECT

public:
    PrivateLibraryEdit(Designer* designer, std::shared_ptr<Composition> composition, QWidget* parent = nullptr);
    PrivateLibraryEdit(Designer* designer, std::shared_ptr<CompositionGroup> group, QWidget* parent = nullptr);
    explicit PrivateLibraryEdit(QWidget* parent = nullptr);
    ~PrivateLibraryEdit() override;

    /// Absolute paths of the files asked to be written whose write has not been reported finished.
    static QStringList waitingToSave;

    /// Takes the path off the waiting list; done is true when that emptied the list.
    static void finishedCompositionSave(QString path, bool& done);

    int getMode() const { return mode; }
    QDir getLibraryDir() const { return libraryDir; }
    QString getDefaultName() const;
    Ui::PrivateLibraryEdit* getUi() const { return ui; }
    PrivLibTreeWidget* getTree() const;

    /// The folder an entry stands for (a file entry stands for its parent), absolute.
    QString getDirPathFromItem(QTreeWidgetItem* item) const;
    /// The path of a file entry relative to the library folder, from the entries' texts.
    static QString getPathFromItem(QTreeWidgetItem* item);
    /// The name the entry has on disk: the text, with ".ycf" or ".<identity>.ykp" for files.
    static QString expectedName(QTreeWidgetItem* item);

    QList<QTreeWidgetItem*> getCompositionItems() const;
    QList<QTreeWidgetItem*> getCompositionGroupItems() const;

    /// The folder name that new folder entries get.
    static QString defaultFolderName();

signals:
    void sinalSaveComposition(QString path, std::shared_ptr<Composition> composition, std::shared_ptr<Project> project);
    void privateLibraryChange();
    /// A background write of the library starts: the receiver may give it a progress row.
    void taskCreated(Task* task);

public slots:
    void setEditableNameCompositionMode();
    void slotClose(bool force = false) override;
    void slotCancel(bool force = false) override;
    void saveCompositionGroup(QString path, std::shared_ptr<CompositionGroup> group);

private slots:
    void on_lineEditCompositionName_textChanged(const QString& text);
    void on_treeWidget_itemSelectionChanged();
    void on_toolButtonAdd_clicked();
    void on_toolButtonAddInto_clicked();
    void on_toolButtonRemove_clicked();
    void on_treeWidget_itemChanged(QTreeWidgetItem* item, int column);

private:
    void setUp(const QString& title);
    void createLibraryTree(const QDir& dir, QTreeWidgetItem* parent);
    QTreeWidgetItem* addGroupItem(QTreeWidgetItem* parent, const QFileInfo& info);
    QTreeWidgetItem* addCompositionItem(QTreeWidgetItem* parent, const QFileInfo& info);
    QTreeWidgetItem* addCompositionGroupItem(QTreeWidgetItem* parent, const QFileInfo& info);
    QTreeWidgetItem* newFolderItem(QTreeWidgetItem* parent);

    void updatePrivateLibrary();
    void addComposition();
    void addCompositionGroup();
    QString targetFolder() const;

    Ui::PrivateLibraryEdit* ui = nullptr;
    QList<QTreeWidgetItem*> removedItems;
    std::shared_ptr<Composition> composition;
    std::shared_ptr<CompositionGroup> compositionGroup;
    Designer* designer = nullptr;
    int mode = 0;
    bool canceled = false;
    QDir libraryDir;
};
