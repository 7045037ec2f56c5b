#pragma once

#include "workpanes_export.h"

#include <QList>
#include <QStackedWidget>
#include <QVariant>

/// A stack of pages keyed by caller values: each added widget sits at the top of a page of its own,
/// pages are switched by key and the key of the page shown is reported.
class WORKPANES_EXPORT CStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit CStackedWidget(QWidget* parent = nullptr);

    /// Wraps the widget in a new page; returns the stack's index of the page.
    int addWidget(QWidget* widget, QVariant data);
    /// The key of the page shown; invalid (and logged) when that page is not one of the added ones.
    QVariant getCurrentData();
    /// Re-keys the page that wraps the widget.
    void setDataForWidget(QWidget* widget, QVariant data);

public slots:
    /// Shows the first page of that key; an unknown key changes nothing.
    void setCurrentData(QVariant data);
    /// Shows the page (as returned by the stack, not the wrapped widget) and reports its key.
    void setCurrentWidget(QWidget* widget);

signals:
    void signalCurrentDataChange(QVariant data);

private:
    QList<QWidget*> pages;
    QList<QVariant> keys;
};
