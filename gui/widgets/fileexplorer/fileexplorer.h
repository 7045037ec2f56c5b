#pragma once

#include "fileiconprovider.h"
#include "gadgets_export.h"

#include <QModelIndex>
#include <QStringList>
#include <QWidget>

class QFileSystemModel;
class QMenu;

namespace Ui {
class FileExplorer;
}

/// A small file browser panel: one folder at a time, moves between folders (parent, the file-system
/// root, desktop, default projects and compositions folders), opens project and composition files
/// through its signals, shows container files by their header thumbnails and keeps the default
/// folders and the icon size in the settings.
class GADGETS_EXPORT FileExplorer : public QWidget
{
    Q_OBJECT

public:
    explicit FileExplorer(QWidget* parent = nullptr);
    ~FileExplorer() override;

    void setCurrentProjectDir();
    void setCurrentCompositionsDir();
    void openFile(const QModelIndex& index);

    /// The context menu for a position of the tree view's viewport, built fresh; the caller owns it.
    QMenu* createContextMenu(const QPoint& pos);
    /// Shows the folder (its index in the model becomes the root).
    void showFolder(const QString& path);
    QString currentFolder();

    QFileSystemModel* getModel();
    Ui::FileExplorer* getUi();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sigOpenProjects(QStringList paths);
    void sigOpenCompositions(QStringList paths);
    /// A STEP or IGES model was activated: the main window imports it.
    void sigImportFiles(QStringList paths);

private slots:
    void on_treeView_activated(const QModelIndex& index);
    void on_toolButtonToMyComputer_released();
    void on_toolButtonToParentDir_released();
    void on_toolButtonToProjects_released();
    void on_toolButtonToDesktop_released();
    void on_toolButtonIncreaseIconSize_released();
    void on_toolButtonDecreaseIconSize_released();
    void on_treeView_customContextMenuRequested(const QPoint& pos);
    void slotPathChanged(QModelIndex index);

private:
    /// Makes the model, opens the stored projects folder and sets the buttons' icons, once.
    void prepare();
    /// Shown, and some of it inside its window's area (a dock behind another's tab lies outside).
    bool withinWindow() const;
    void showIndex(const QModelIndex& index);
    void showSettingFolder(const QString& key);
    void setIconEdge(int edge);

    QFileSystemModel* model = nullptr;
    FileIconProvider iconProvider;
    Ui::FileExplorer* ui;
};
