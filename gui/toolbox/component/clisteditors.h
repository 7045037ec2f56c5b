#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class ListWidget;
class QComboBox;
class QVBoxLayout;

/// One choice among items that each carry a data value; reports the chosen item's data.
class WORKPANES_EXPORT CComboList : public CTool
{
    Q_OBJECT

public:
    CComboList(QString title, QWidget* parent = nullptr, bool editable = false);

    /// The first item of an empty list becomes current and is reported.
    void addItem(QString text, QVariant data = QVariant(), QIcon icon = QIcon());
    /// Exact, case-sensitive; -1 when no item holds the data.
    int findData(QVariant data) const;
    /// Invalid without a current item.
    QVariant getCurrentData() const;
    QString getCurrentText() const;
    /// Every matching item in turn, so the last match ends current; no match keeps the current one.
    void setCurrentData(QVariant data);
    /// The first item of exactly that text; no match leaves no item current.
    void setCurrentText(QString text);
    void setItemText(int index, QString text);
    QComboBox* getComboBox() const { return comboBox; }

public slots:
    void changeCurrent(int index);

signals:
    void signalCurrentDataChanged(QVariant data);
    void signalEditTextChanged(QString text);

private:
    QVBoxLayout* layout = nullptr;
    QComboBox* comboBox = nullptr;
};

/// A sorted list of items with data; the user removes the selected ones with Delete or the context
/// menu, and the owner hears which items went.
class WORKPANES_EXPORT CList : public CTool
{
    Q_OBJECT

public:
    CList(QString title, QWidget* parent = nullptr);

    void addItem(QString text, QVariant data);
    QList<QVariant> getAllDatas() const;
    QList<QVariant> getSelectedDatas() const;
    QVariant getCurrentData() const;
    /// None of the removals below reports anything.
    void removeAll(QString text);
    void removeAll(QVariant data);
    void removeAll();
    void clearList();
    ListWidget* getListWidget() const { return listWidget; }

signals:
    void signalSelectionChange();
    void signalRemoveItems(QStringList list);
    void signalRemoveItems(QList<QVariant> list);

protected slots:
    void slotPressDeleteOnList();
    void slotClickedRBOnList();

private:
    /// Takes out every item and reports them as the Delete key does.
    void removeAllReported();

    ListWidget* listWidget = nullptr;
};
