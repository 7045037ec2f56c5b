/*
 * Previews a font on a list of elements through temporary commands and settles them when the panel
 * ends. A change in the font editor and a press of the reset button each execute a temporary
 * SetCustomFont command. close() then rejects the temporary commands or confirms them as one,
 * steered by two flags: cancelled and resetApplied. cancel() merely sets its flag, so it has to
 * run before close() for the previews to be withdrawn.
 */
#include "gui/toolbox/electric/electricelementslabeledit.h"

#include "command/cmd/designer/designerElectric/setcustomfont.h"
#include "command/commandmanager.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/project.h"
#include "gui/toolbox/component/cfontsetting.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "gui/toolbox/titlestyle.h"
#include "system/logger/emessage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ElectricElementsLabelEdit::ElectricElementsLabelEdit(Designer* designer,
                                                     QList<std::shared_ptr<ElectricElement>> elements,
                                                     CommandManager* commandManager, QWidget* parent, bool unused)
    : DesignerEvent(designer, parent)
{
    Q_UNUSED(unused)
    cancelled = false;
    resetApplied = false;
    this->elements = std::move(elements);
    this->commandManager = commandManager;

    layout = new QVBoxLayout(this);
    titleLabel = new QLabel(this);
    panelstyle::applyTitleStyle(titleLabel);
    layout->addWidget(titleLabel);
    toolBox = new CComboToolBox(this);
    layout->addWidget(toolBox);

    toolList = new CToolList(tr("Electric elements font edit"), toolBox, QVariant(0));
    fontEditor = new CFontSetting(toolList, CFontSetting::FAMILY | CFontSetting::SIZE | CFontSetting::STYLE);
    // The start font is set before the signals are connected, so filling the editor runs no
    // command. The member is read because the parameter was moved from above.
    fontEditor->setFontValue(getFont(this->elements));
    toolList->addTool(fontEditor);
    resetButton = new QPushButton(tr("Restore default"), toolList);
    toolList->addWidget(resetButton);
    toolBox->addCToolList(toolList);

    connect(fontEditor, &CFontSetting::signalChange, this, &ElectricElementsLabelEdit::slotFontChange);
    connect(resetButton, &QPushButton::released, this, &ElectricElementsLabelEdit::slotReset);
}

QFont ElectricElementsLabelEdit::getFont(QList<std::shared_ptr<ElectricElement>> elements)
{
    // Two passes, so that a custom font on the third element wins over the plain label font of the
    // first.
    for (const auto& element : elements)
        if (element && element->getCustomFont())
            return *element->getCustomFont();
    for (const auto& element : elements) {
        if (!element)
            continue;
        const QList<std::shared_ptr<ElectricLabel>> labels = element->getAllElectricLabels();
        if (!labels.isEmpty() && labels.first())
            return labels.first()->getFont();
    }
    return Project::getDefaultFont();
}

void ElectricElementsLabelEdit::deactivated(bool deactivate)
{
    Q_UNUSED(deactivate)
}

void ElectricElementsLabelEdit::slotFontChange()
{
    // A font chosen after a reset counts again, so close() may apply it.
    resetApplied = false;
    if (fontEditor->getFontName().isEmpty()) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie wybrano czcionki"));
        return;
    }
    if (!commandManager)
        return;
    auto command = std::make_shared<cmd::SetCustomFont>(elements, fontEditor->getFont(), sourceDesigner);
    command->setTemporary(true);
    commandManager->execute(command);
}

void ElectricElementsLabelEdit::slotReset()
{
    if (commandManager) {
        // Earlier previews go first, which leaves the reset as the one temporary command to
        // confirm.
        commandManager->rejectAllTemporary();
        auto command = std::make_shared<cmd::SetCustomFont>(elements, sourceDesigner);
        command->setTemporary(true);
        commandManager->execute(command);
    }
    // Must be set before callOk(): close() would otherwise run slotFontChange() and lay the
    // editor's font over the reset.
    resetApplied = true;
    callOk();
}

void ElectricElementsLabelEdit::slotClose(bool force)
{
    Q_UNUSED(force)
    close();
}

void ElectricElementsLabelEdit::slotCancel(bool force)
{
    Q_UNUSED(force)
    cancel();
}

void ElectricElementsLabelEdit::cancel()
{
    cancelled = true;
}

void ElectricElementsLabelEdit::close()
{
    if (!commandManager)
        return;
    if (cancelled) {
        commandManager->rejectAllTemporary();
        return;
    }
    // With an empty font name slotFontChange() adds nothing, and the previews made so far are
    // confirmed as they are.
    if (!resetApplied)
        slotFontChange();
    commandManager->confirmTemporaryAsOne(toolList->getTitle(), true, sourceDesigner);
}
