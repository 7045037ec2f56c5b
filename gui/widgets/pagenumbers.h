#pragma once

#include "gadgets_export.h"

#include <QWidget>

class QAbstractButton;

namespace Ui {
class PageNumbers;
}

/// A compact pager: page 1, the pages around the current one and the last page as flat checkable
/// number buttons, "..." where pages are left out. A click makes that page current.
class GADGETS_EXPORT PageNumbers : public QWidget
{
    Q_OBJECT

public:
    explicit PageNumbers(QWidget* parent = nullptr);
    ~PageNumbers() override;

    /// The page count and the current page; a current page of 0 or less keeps the previous one.
    void setCount(int count, int current);
    void setCurrent(int current);
    int getCurrent() const { return current; }

    Ui::PageNumbers* getUi() const { return ui; }

signals:
    void sigCurrentChanged(int page);

protected slots:
    void changeCurrentButton(QAbstractButton* button);

protected:
    void updateVisible();

private:
    int current = 1;
    int count = 1;
    Ui::PageNumbers* ui;
};
