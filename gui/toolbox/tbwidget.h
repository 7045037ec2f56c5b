#pragma once

// The workpanes library (gui/toolbox/): the tool dock and its panels. The frame and base of every tool
// panel, the value editors they use, and the panels of compositions, electric symbols and schemes,
// parameters, the private library, sheets and the permanent panel of each designer.

#include "workpanes_export.h"

#include "gui/toolbox/objectedited.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QWidget>

class Designer;
class Factor;
class QAction;
class QBoxLayout;
class QLabel;
class QScrollArea;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class TBChildWidget;

/// The frame in which the tool dock shows one tool panel: a scroll area holding the panel, a row of
/// buttons chosen by flags under it and a spacer that keeps both at the top. The buttons turn into
/// calls on the panel, then the frame asks the dock to close its page (signalClose). The same class
/// builds the factor form: a titled form of value editors over a list of `Factor`s, without a panel.
class WORKPANES_EXPORT TBWidget : public QWidget
{
    Q_OBJECT

public:
    enum EditWidgetType : qint32 {
        FactorFormType = 0,
        ElectricFigureType = 2,
        ElectricSchemeType = 3,
        CompositionPropertiesType = 5,
        CompositionOperationType = 6,
        SheetEditType = 7,
        PrivateLibraryType = 9,
        ModelPropertiesType = 10,
        ProjectParametersType = 11,
    };
    Q_ENUM(EditWidgetType)

    /// Button flags; the first four have the values of the toolkit's standard dialog buttons.
    enum ButtonFlag : qint32 {
        ButtonOk = 0x400,
        ButtonSave = 0x800,
        ButtonClose = 0x200000,
        ButtonCancel = 0x400000,
        ButtonUser1 = 0x10000000,
        ButtonUser2 = 0x20000000,
        ButtonUser3 = 0x40000000,
    };

    /// A frame around the panel, which becomes the frame's child.
    TBWidget(EditWidgetType type, int buttons, TBChildWidget* panel, QWidget* parent);
    /// A factor form: after count come count `Factor*` arguments. The designer is not consulted; the
    /// factors stay the caller's.
    TBWidget(Designer* designer, QWidget* parent, QString title, void* data, int buttons, int count, ...);
    ~TBWidget() override;

    TBChildWidget* getSourceWidget() const { return sourceWidget; }
    EditWidgetType getEditWidgetType() const { return editWidgetType; }
    /// The widget to put on a tab page: the frame itself.
    QWidget* getWidget() { return this; }
    void* getData() const { return data; }
    /// The buttons in ascending flag order.
    QList<QToolButton*> getButtons() const;
    /// The button of a flag, or null.
    QToolButton* getButton(int flag) const { return buttonsByFlag.value(flag, nullptr); }
    /// One new action per visible button (ascending flag order), child of its button; triggering it
    /// clicks the button.
    QList<QAction*> getButtonsAction() const;
    /// Takes the bottom spacer out, so that the panel can use the frame's full height.
    void removeSpaceritem();
    /// The editor widget of a factor of a factor form, or null.
    QWidget* getFactorWidget(Factor* factor) const { return factorWidgets.value(factor, nullptr); }
    QLabel* getTitleLabel() const { return titleLabel; }

    /// Neither has an effect; panels press the buttons through `ToolBoxButtonManager`.
    virtual void callOk();
    virtual void callCancel();

public slots:
    void slotClose(bool force);
    void slotSave(bool force = false);
    void slotOK(bool force = false);
    void slotCancel(bool force = false);
    void slotFactorChange(Factor* factor);
    void reloadFactors();
    void reloadFactor(ObjectEdited::TypeObject typeObject);
    void slotCallSetVisibleButton(int flag, bool visible);
    void slotCallSetEnableButton(int flag, bool enable);
    /// The spare buttons throw BaseException "Dopisac obsluge": no panel sets their flags.
    void slotUSR1();
    void slotUSR2();
    void slotUSR3();

signals:
    void signalClose(TBWidget* frame);
    void signalFactorChange();
    void signalChange();

private:
    void buildScrollArea();
    void createButtons(int buttons, QBoxLayout* layout);
    void createFactorEditor(Factor* factor);
    void restoreFactors();
    [[noreturn]] void throwSpareButton();

    TBChildWidget* sourceWidget = nullptr;
    EditWidgetType editWidgetType = FactorFormType;
    QMap<int, QToolButton*> buttonsByFlag;
    QLabel* titleLabel = nullptr;
    QVBoxLayout* outerLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* contentWidget = nullptr;
    QSpacerItem* bottomSpacer = nullptr;
    QBoxLayout* contentLayout = nullptr;
    void* data = nullptr;
    QHash<Factor*, QWidget*> factorWidgets;
    /// The factors with an editor, in construction order (Cancel restores them in this order).
    QList<Factor*> factorOrder;
};
