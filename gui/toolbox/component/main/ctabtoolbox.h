#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/main/cbasetoolboxstack.h"

class QLabel;
class QTabWidget;

/// A page stack that shows its first page directly and turns all pages into tabs from the second
/// page on, with an optional bold title line above them.
class WORKPANES_EXPORT CTabToolBox : public CBaseToolBoxStack
{
    Q_OBJECT

public:
    explicit CTabToolBox(QWidget* parent = nullptr);

    using CBaseToolBoxStack::setCurrent;

    /// Shows the title line exactly when the title is not empty.
    void setTitle(QString title) override;
    QString getTitle() override;
    void addCToolList(CToolList* page) override;
    void setCurrent(int index) override;
    /// Disables or enables the page's tab (nothing while there are no tabs).
    void disableToolList(CToolList* page, bool disable) override;
    /// Inserts the widget right below the title line, above the pages.
    virtual void prependWidget(QWidget* widget);

    QTabWidget* getTabWidget() const { return tabWidget; }
    QLabel* getTitleLabel() const { return titleLabel; }

protected slots:
    void slotCurrentIndexChange(int index);

protected:
    void createTabWidget();

private:
    QLabel* titleLabel = nullptr;
    QTabWidget* tabWidget = nullptr;
};
