#pragma once

#include "gadgets_export.h"

#include <QDialog>

namespace Ui {
class DialogGetText;
}

/// A one-line text input without buttons: Return accepts (an empty line too), Escape rejects.
class GADGETS_EXPORT DialogGetText : public QDialog
{
    Q_OBJECT

public:
    explicit DialogGetText(QWidget* parent = nullptr);
    ~DialogGetText() override;

    void setTextInfo(QString prompt);
    void setUserText(QString text);
    QString getUserText() const;
    Ui::DialogGetText* getUi() const { return ui; }

private:
    Ui::DialogGetText* ui;
};
