#pragma once

#include "workbench_export.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAction;
class QTreeWidgetItem;
class TypeWidget;

namespace Ui {
class SettingsFrame;
}

/// The generic editor of every key of the settings store (grouped by the "/" of the key paths) and
/// of the keyboard shortcuts of the given actions. Changes are collected and written only by Apply,
/// which accepts the dialog; Cancel or closing rejects it. The dialog deletes itself when closed.
class WORKBENCH_EXPORT SettingsFrame : public QDialog
{
    Q_OBJECT

public:
    /// The actions whose shortcuts can be edited (those with an object name); not owned.
    explicit SettingsFrame(QList<QAction*> actions, QWidget* parent = nullptr);
    ~SettingsFrame() override;

    /// True once Restore default was pressed in this process; the main window then stores no
    /// window state on quit.
    static bool isRestoreDefault();

    /// The stored splitter state is applied only when it is one the form's splitter could have
    /// written itself; anything else (truncated, damaged) leaves the default splitter.
    static bool isUsableSplitterState(const QByteArray& state);

signals:
    void settingsChange();

public slots:
    void showSettings(QTreeWidgetItem* item, int column);
    void slotValueChange(QString key, QVariant value);
    void slotShortcutChange(QString key, QVariant value);
    void slotUnitChange(QString key, QVariant value);
    void slotSelectionListChange(QString key, QVariant value);
    void slotVariantSelectionListChange(QString key, QVariant value);
    void on_lineEditFilter_textChanged(QString text);
    void on_toolButtonApply_clicked();
    void on_toolButtonCancel_clicked();
    void slotblockAction();
    void slotunblockAction();
    void on_toolButtonRestoreDefaultSetting_clicked();

private:
    void addLstShortcuts();
    void createTree(const QString& filter);
    QStringList filterKeys(const QString& prefix, const QString& text) const;
    QString getUserVisibleKey(const QString& key) const;
    QAction* getAction(const QString& key) const;
    static QString getNewVersionShortcutKey(const QString& key);
    void clearMainWidget();
    void showWidgetsSettings(const QString& path);

    TypeWidget* createValueEditor(const QString& key);
    TypeWidget* createShortcutEditor(const QString& key);
    /// Asks whether a shortcut may be taken from its present holder; true for Yes.
    bool confirmTakeOver(const QString& text);
    /// Puts the editor of the key back to the last text recorded for it, recording nothing.
    void restoreShortcutEditor(const QString& key);
    /// Empties another key's shortcut and records the empty shortcut for it.
    void clearOtherShortcut(const QString& key);
    void setDefaultSplitter();

    Ui::SettingsFrame* form = nullptr;
    QStringList keyList;
    QStringList visibleKeyList;
    QList<QAction*> actionList;
    QHash<QString, QString> shortcutNames;
    QHash<QString, QVariant> pendingValues;
    QHash<QString, QString> pendingShortcuts;
    QHash<QString, TypeWidget*> editors;
    QMap<QString, QWidget*> shownEditors;

    /// The text each shortcut editor held last without objection (its initial text, then every
    /// recorded one): a refused combination puts it back.
    QHash<QString, QString> acceptedShortcuts;
    /// Set while an editor is put back, so that the text change it causes records nothing.
    bool restoringShortcut = false;
    /// The enabled state of each action before slotblockAction, put back by slotunblockAction.
    QList<QPair<QPointer<QAction>, bool>> blockedActions;
    bool actionsBlocked = false;

    static bool restoreFlag;
};
