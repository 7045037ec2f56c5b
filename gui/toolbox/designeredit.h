#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/designerevent.h"

#include <gp_Pnt.hxx>

class CToolbuttonTabWidget;
class QLabel;
class QVBoxLayout;
namespace cmd {
class Base;
}

/// A designer-driven panel with a bold title and a stack of sub-tool buttons. Keys pressed in the
/// panel reach the designer-key hooks (keypad Enter, not Return); Shift repeats the last move.
class WORKPANES_EXPORT DesignerEdit : public DesignerEvent
{
    Q_OBJECT

public:
    DesignerEdit(Designer* designer, QWidget* parent);
    ~DesignerEdit() override;

    QLabel* getTitleLabel() const { return titleLabel; }
    CToolbuttonTabWidget* getToolStack() const { return toolStack; }

    void designerPressEnter() override;
    void designerPressDelete() override;
    void designerPressEsc() override;

public slots:
    virtual void comboTBCurrentIndexChange(int index);
    void slotClose(bool force = false) override;
    void slotCancel(bool force = false) override;

signals:
    void signalChangeParameters();
    void sigExecuteCmd(cmd::Base* command);

protected:
    /// Emits signalChangeParameters.
    virtual void refresh();
    void designerPressOrReleaseShift() override;
    void keyPressEvent(QKeyEvent* event) override;

    QVBoxLayout* editLayout = nullptr;
    QLabel* titleLabel = nullptr;
    CToolbuttonTabWidget* toolStack = nullptr;
    gp_Pnt lastMovePoint{0.0, 0.0, 0.0};
};
