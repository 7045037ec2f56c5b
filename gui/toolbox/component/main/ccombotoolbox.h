#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/main/cbasetoolboxstack.h"

class QComboBox;
class QGroupBox;

/// A page stack inside a group box whose page is chosen in a combo box; with a single page the
/// combo box disappears and the page title becomes the group box title.
class WORKPANES_EXPORT CComboToolBox : public CBaseToolBoxStack
{
    Q_OBJECT

public:
    explicit CComboToolBox(QWidget* parent = nullptr);

    using CBaseToolBoxStack::setCurrent;

    void setTitle(QString title) override;
    QString getTitle() override;
    void addCToolList(CToolList* page) override;
    /// An index outside the pages changes nothing.
    void setCurrent(int index) override;
    /// Orders the pages by their lowered titles, keeping pages of equal titles in their order.
    void sort() override;
    void hideChoiceWidget(bool hide) override;
    void disableToolList(CToolList* page, bool disable) override;
    /// Inserts the widget at the top of the group box, above the combo box.
    virtual void prependWidget(QWidget* widget);

    /// Flat (no frame) or framed group box.
    void groupBoxOFF(bool flat);
    QComboBox* getComboBox() const { return comboBox; }
    QGroupBox* getGroupBox() const { return groupBox; }

public slots:
    void slotCurrentIndexChange(int index);

private:
    QBoxLayout* groupLayout = nullptr;
    QGroupBox* groupBox = nullptr;
    QComboBox* comboBox = nullptr;
};
