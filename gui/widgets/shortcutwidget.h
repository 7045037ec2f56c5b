#pragma once

#include "gadgets_export.h"

#include "gui/widgets/typewidget.h"

#include <QPointer>
#include <QVariant>

class LineEditShortcut;
class QLabel;
class QVBoxLayout;

/// A labelled shortcut field for a key of the group "Shortcuts". The name is the action text without
/// its mnemonic "&"; the label shows the name's part after the last "/".
class GADGETS_EXPORT ShortcutWidget : public TypeWidget
{
    Q_OBJECT

public:
    ShortcutWidget(QString key, QString actionText, QString shortcut, QString toolTip);
    ~ShortcutWidget() override;

    /// The container (label above the field).
    QWidget* getWidget() override;
    /// Replaces the shortcut text; reported like a typed change.
    void setEdit(QString text) override;
    /// The action text without "&".
    QString getName() const { return name; }
    LineEditShortcut* getLineEdit() const { return lineEdit; }

signals:
    void signalValueChange(QString key, QVariant value);
    void signalEditFinished(QString key, QVariant value);
    void signalIn();
    void signalOut();

private slots:
    void slotValueChange(QString text);

private:
    QString name;
    QString key;
    QPointer<QWidget> container;
    QVBoxLayout* layout = nullptr;
    QLabel* label = nullptr;
    LineEditShortcut* lineEdit = nullptr;
};
