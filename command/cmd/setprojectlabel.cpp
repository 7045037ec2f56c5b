/*
 * Writes a text into a project's label parameter, creating the parameter if the key is unknown.
 * execute leaves behind what getReversed needs, either added or former, so the reversal must be
 * built after the run. Changes are followed by reloading the sheet labels and marking the project
 * info.
 */
#include "command/cmd/setprojectlabel.h"

#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"

namespace cmd {

SetProjectLabel::SetProjectLabel(Designer* designer, const QString& key, const QString& text)
    : Base(designer), key(key), text(text)
{
    setName(tr("Edit project parameters"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

ExecutionStatus SetProjectLabel::execute()
{
    const ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    if (!project)
        return NOT_EXECUTED;
    if (removeAdded) {
        project->removeParameter(key);
        project->loadSheetLabelsFromParameters();
        markProjectInfoChanged();
        return EXECUTED;
    }
    std::shared_ptr<Parameter> parameter = project->getParameterByKey(key);
    if (!parameter && added) {
        // A redo puts the very parameter back.
        added->setLabelText(text);
        project->addParameter(added);
        project->loadSheetLabelsFromParameters();
        markProjectInfoChanged();
        return EXECUTED;
    }
    if (!parameter) {
        added = std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false, key, text);
        project->addParameter(added);
        project->loadSheetLabelsFromParameters();
        markProjectInfoChanged();
        return EXECUTED;
    }
    // For a parameter of another type the cast gives null; like an unchanged text, that ends the
    // run before former is overwritten.
    auto label = std::dynamic_pointer_cast<PLabel>(parameter);
    if (!label || label->getLabelText() == text)
        return NOT_EXECUTED;
    former = label->getLabelText();
    label->setLabelText(text);
    // Clearing added sends getReversed to its last branch, which gives the former text back; left
    // set, it would make undo remove a parameter that was there before this run.
    added.reset();
    // The sheets' texts that show project parameters follow them.
    project->loadSheetLabelsFromParameters();
    markProjectInfoChanged();
    return EXECUTED;
}

std::shared_ptr<Base> SetProjectLabel::getReversed()
{
    // Adding "A" reverses to a removal, whose own reversal adds the same parameter again; changing
    // "A" to "B" reverses to a plain command with text "A".
    std::shared_ptr<SetProjectLabel> reversed;
    if (removeAdded) {
        reversed = std::make_shared<SetProjectLabel>(designer, key, text);
        reversed->added = added;
    } else if (added) {
        reversed = std::make_shared<SetProjectLabel>(designer, key, text);
        reversed->added = added;
        reversed->removeAdded = true;
    } else {
        reversed = std::make_shared<SetProjectLabel>(designer, key, former);
    }
    reversed->setReverse(!isReverse());
    return reversed;
}

} // namespace cmd
