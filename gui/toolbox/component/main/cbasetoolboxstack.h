#pragma once

#include "workpanes_export.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

class CToolList;
class QAction;
class QBoxLayout;

/// The base of the page stacks of the tool panels: the pages (`CToolList`), the current page and
/// the report of a page change. The order of the virtual operations is part of the interface.
class WORKPANES_EXPORT CBaseToolBoxStack : public QWidget
{
    Q_OBJECT

public:
    explicit CBaseToolBoxStack(QWidget* parent = nullptr);
    ~CBaseToolBoxStack() override;

    virtual void setTitle(QString title) = 0;
    virtual QString getTitle() = 0;
    virtual void addCToolList(CToolList* page) = 0;
    /// The first page of that key; an unknown key changes nothing.
    virtual void setCurrent(QVariant key);
    virtual void setCurrent(CToolList* page);
    /// Switches the page without `signalCurrentIndexChange`.
    virtual void setCurrent(int index) = 0;
    /// Throws "Not implemented for this type" unless the stack sorts.
    virtual void sort();
    /// Throws "Not implemented for this type" unless the stack has a choice widget.
    virtual void hideChoiceWidget(bool hide);
    virtual void disableToolList(CToolList* page, bool disable);

    /// The current page; null without pages.
    CToolList* getCurrent();
    /// The current page's key; invalid without pages.
    QVariant getCurrentData();
    /// The stack's own page list; null before the first page.
    QList<CToolList*>* getLists();
    /// One new action per page (parent: the stack) with the title as text and the key as data.
    QList<QAction*> getActions();

signals:
    void signalCurrentIndexChange(int index);

protected:
    QBoxLayout* layout = nullptr;
    QList<CToolList*>* pages = nullptr;
    int currentIndex = -1;
};
