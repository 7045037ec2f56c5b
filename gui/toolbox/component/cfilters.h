#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"

#include <QHash>
#include <QList>
#include <QVariant>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QHBoxLayout;
class QLayout;
class QVBoxLayout;

/// One checkable text button per category, flowed into as many rows as the width needs; exactly
/// one category is current and each change is reported with its key.
class WORKPANES_EXPORT CCategories : public CTool
{
    Q_OBJECT

public:
    explicit CCategories(QWidget* parent = nullptr);
    CCategories(QString title, QWidget* parent = nullptr);

    void addCategory(QString text, QVariant key);
    void clearCategories();
    /// Silent.
    void setCurrentCategory(QVariant key);
    /// The row layouts of the last flow, top to bottom.
    const QList<QHBoxLayout*>& getRows() const { return rows; }
    const QList<QAbstractButton*>& getButtons() const { return buttons; }

signals:
    void signalChangeCurrentButton(QVariant data);

protected slots:
    void slotButtonToggled(QAbstractButton* button, bool checked);

protected:
    void init();
    void refresh();
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The index of the first button of each row, for the current width and the rows' spacing.
    QList<int> flow(int spacing) const;

    QLayout* mainLayout = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    QList<QHBoxLayout*> rows;
    QList<int> rowStarts; // the flow the rows were laid out by
    int laidOut = 0;      // the buttons it placed
    QList<QAbstractButton*> buttons;
    QHash<QAbstractButton*, QVariant> keys;
};

/// A column of check boxes; every toggle by the user is reported with the option's value.
class WORKPANES_EXPORT CFilter : public CTool
{
    Q_OBJECT

public:
    explicit CFilter(QWidget* parent = nullptr);
    CFilter(QString title, QWidget* parent = nullptr);

    /// Silent.
    void addOption(QString text, QVariant value, bool checked);
    /// Unordered: a set of the checked values.
    QList<QVariant> getCurrentOptions() const;
    /// Silent; every other box is unchecked.
    void setCurrentOptions(QList<QVariant> values);
    QVariant getData() const { return filterKey; }
    void setData(QVariant key) { filterKey = std::move(key); }

signals:
    void signalChangeOption(QVariant value, bool state);

protected slots:
    void slotCheckboxToggled(bool checked);

protected:
    void init();

private:
    QVariant filterKey;
    QVBoxLayout* layout = nullptr;
    QHash<QAbstractButton*, QVariant> options;
};

/// A column of radio buttons; a release of the mouse over an option reports its value.
class WORKPANES_EXPORT CRadioFilter : public CTool
{
    Q_OBJECT

public:
    explicit CRadioFilter(QWidget* parent = nullptr);
    CRadioFilter(QString title, QWidget* parent = nullptr);

    void addOption(QString text, QVariant value);
    void clearOptions();
    /// Invalid when no option is checked.
    QVariant getCurrentOption() const;
    /// Silent.
    void setCurrentOption(QVariant value);
    QVariant getData() const { return filterKey; }
    void setData(QVariant key) { filterKey = std::move(key); }
    QAbstractButton* getOptionButton(const QVariant& value) const;

signals:
    void signalChangeOption(QVariant value);

protected slots:
    void slotRadioToggled(QAbstractButton* button);

protected:
    void init();

private:
    QButtonGroup* buttonGroup = nullptr;
    QVariant filterKey;
    QBoxLayout* layout = nullptr;
    QHash<QAbstractButton*, QVariant> options;
};
