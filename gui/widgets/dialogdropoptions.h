#pragma once

#include "gadgets_export.h"

#include <QDialog>

namespace Ui {
class DialogDropOptions;
}

/// Asks how many copies of a dropped library composition to insert (1 to 99). Return or the button
/// accept; Escape rejects; the count is answered either way.
class GADGETS_EXPORT DialogDropOptions : public QDialog
{
    Q_OBJECT

public:
    explicit DialogDropOptions(QWidget* parent = nullptr);
    ~DialogDropOptions() override;

    int getCompositionsCount() const;
    Ui::DialogDropOptions* getUi() const { return ui; }

public slots:
    void done(int result) override;

private:
    /// Set while the dialog closes: the focus leaving the spin box then is no confirmation.
    bool closing = false;
    Ui::DialogDropOptions* ui;
};
