#pragma once

#include "workpanes_export.h"

#include "core/x/designer/designer.h"
#include "gui/toolbox/component/ctoollist.h"

#include <QString>

#include <memory>

class CAdvanced;
class CFontSetting;
class CRotate;
class ElectricLabel;

/// The editor page of a free scheme label: rotation in steps of 45 degrees and, in an "Advanced"
/// section, the font and text alignment. A label under edit is kept out of saved files until it is
/// handed back. In a complex project the font size shown is five times the usual one, because such
/// schemes are drawn at a larger scale.
class WORKPANES_EXPORT CElectricLabel : public CToolList
{
    Q_OBJECT

public:
    CElectricLabel(Designer* designer, QWidget* parent);

    /// Keeps the label and blocks its serialization.
    void setElectricLabel(std::shared_ptr<ElectricLabel> label);
    std::shared_ptr<ElectricLabel> getElectricLabel() const { return label; }
    /// Gives the label the font and alignment of the page.
    void updateFontInLabel();
    /// Shows the label's font and alignment.
    void updateFontInWidget();
    void setDescriptionTip(QString tip);
    void setFocusForDescription();

    CRotate* getRotateWidget() const { return rotateWidget; }
    CAdvanced* getAdvanced() const { return advanced; }
    CFontSetting* getFontWidget() const { return fontWidget; }

public slots:
    void slotChangeLabel(QString desc);
    void slotRotateChange(REAL angle);
    void slotFontChange();

private:
    void refreshDesigner();

    Designer* designer = nullptr;
    std::shared_ptr<ElectricLabel> label;
    CRotate* rotateWidget = nullptr;
    CAdvanced* advanced = nullptr;
    CFontSetting* fontWidget = nullptr;
};
