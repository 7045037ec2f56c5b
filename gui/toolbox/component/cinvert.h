#pragma once

#include "workpanes_export.h"

#include <QIcon>
#include <QString>
#include <QWidget>

class QToolButton;

/// A two-state "invert" button, checked at start, that reports +1 (checked) or -1.
class WORKPANES_EXPORT CInvert : public QWidget
{
    Q_OBJECT

public:
    /// The button reads the translated "Invert".
    explicit CInvert(QWidget* parent = nullptr);
    CInvert(QString text, QWidget* parent);

    bool isChecked() const;
    /// Reports nothing.
    void setChecked(bool checked);
    /// 1 when checked, -1 when not.
    int getState() const;
    QString getText() const;
    /// Shows the icon with the text beside it.
    void setIcon(const QIcon& icon);

signals:
    void signalChange(int state);

public slots:
    void slotChangeInvert();
    /// Clicks the button from code, as the user does.
    void slotSetChangeInvert();

private:
    void build(const QString& text);

    QToolButton* button = nullptr;
};
