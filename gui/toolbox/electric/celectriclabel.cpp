/*
 * Lets the user rotate a scheme label and set its font and alignment, writing each change straight
 * into the label and then refreshing the designer. The owner hands over a label with
 * setElectricLabel, then either loads the controls from it or pushes their values into it. Until a
 * label is set, the change slots do nothing.
 */
#include "gui/toolbox/electric/celectriclabel.h"

#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/project.h"
#include "gui/toolbox/component/cadvanced.h"
#include "gui/toolbox/component/cfontsetting.h"
#include "gui/toolbox/component/crotate.h"

#include <QSignalBlocker>

namespace {

/// Family, size, style and alignment.
constexpr int fontRows = CFontSetting::FAMILY | CFontSetting::SIZE | CFontSetting::STYLE | CFontSetting::ALIGNMENT;
/// Complex schemes are drawn at a larger scale: their labels need fonts this many times larger.
constexpr int complexFontFactor = 5;

} // namespace

CElectricLabel::CElectricLabel(Designer* designer, QWidget* parent)
    : CToolList(QString(), parent, 0), designer(designer)
{
    rotateWidget = new CRotate(this, 0, 45);
    addTool(rotateWidget);
    connect(rotateWidget, SIGNAL(sigRotateChange(REAL)), this, SLOT(slotRotateChange(REAL)));
    advanced = new CAdvanced(tr("Advanced"), this);
    addTool(advanced);
    fontWidget = new CFontSetting(advanced, fontRows);
    advanced->addWidget(fontWidget);
    // A default size of 10 becomes 50 in a complex project. The slot is connected only after this
    // scaling.
    if (designer && designer->getProject() && designer->getProject()->isComplex())
        fontWidget->setSize(fontWidget->getSize() * complexFontFactor);
    connect(fontWidget, &CFontSetting::signalChange, this, &CElectricLabel::slotFontChange);
}

void CElectricLabel::setElectricLabel(std::shared_ptr<ElectricLabel> value)
{
    // The page never lifts the block itself: the owner must call unblockSerialization on the label
    // when editing ends.
    label = std::move(value);
    // A label being edited is not written when the project is saved meanwhile.
    if (label)
        label->blockSerialization();
}

void CElectricLabel::refreshDesigner()
{
    if (designer)
        designer->refresh();
}

void CElectricLabel::slotChangeLabel(QString desc)
{
    if (!label)
        return;
    label->setExpression(desc);
    refreshDesigner();
}

void CElectricLabel::slotRotateChange(REAL angle)
{
    if (!label)
        return;
    label->rotate(angle);
    refreshDesigner();
}

void CElectricLabel::slotFontChange()
{
    if (!label)
        return;
    label->setFont(fontWidget->getFont());
    label->setTextAlignment(fontWidget->getAlignment());
    refreshDesigner();
}

void CElectricLabel::updateFontInLabel()
{
    slotFontChange();
}

void CElectricLabel::updateFontInWidget()
{
    if (!label)
        return;
    // Without the blocker, a change signal from setFontValue would run slotFontChange, which would
    // write the widget's old alignment into the label before it is read below.
    const QSignalBlocker blocker(fontWidget);
    fontWidget->setFontValue(label->getFont());
    fontWidget->setAlignment(label->getTextAlignment() & Qt::AlignHorizontal_Mask);
}

void CElectricLabel::setDescriptionTip(QString tip)
{
    Q_UNUSED(tip)
}

void CElectricLabel::setFocusForDescription() {}
