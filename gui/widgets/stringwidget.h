#pragma once

#include "gadgets_export.h"

#include "gui/widgets/typewidget.h"

#include <QPointer>
#include <QVariant>

class QLabel;
class QLineEdit;
class QVBoxLayout;

/// A labelled line edit for a text setting; in upper-case mode the text is turned into capitals
/// before it is reported.
class GADGETS_EXPORT StringWidget : public TypeWidget
{
    Q_OBJECT

public:
    StringWidget(QString key, QString value, bool upperCase);
    ~StringWidget() override;

    /// The container (label above the line edit).
    QWidget* getWidget() override;
    QLineEdit* getLineEdit() const { return lineEdit; }

signals:
    /// The text, on every change (typed or set).
    void signalValueChange(QString key, QVariant value);
    /// The text, when editing finishes (Return or loss of focus).
    void signalEditFinished(QString key, QVariant value);

private slots:
    void slotValueChange(QString text);
    void slotEditFinished();

private:
    QString key;
    bool upperCase = false;
    QPointer<QWidget> container;
    QVBoxLayout* layout = nullptr;
    QLabel* label = nullptr;
    QLineEdit* lineEdit = nullptr;
};
