/*
 * Writes the given texts into the project's label parameters and keeps the texts they replace. A
 * run swaps the command's map for those former texts, so the reversal is simply another command of
 * this class built from the map. That makes the order matter: the reversal has to be asked for
 * after the run, since before it the map still holds the new texts.
 */
#include "command/cmd/projectchangeparameters.h"

#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"

namespace cmd {

ProjectChangeParameters::ProjectChangeParameters(Designer* designer, const QMap<QString, QString>& parameterTexts)
    : Base(designer), parameterTexts(parameterTexts)
{
    setName(tr("Edit project parameters"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

ExecutionStatus ProjectChangeParameters::execute()
{
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    QMap<QString, QString> former;
    if (project) {
        for (const auto& parameter : project->getParameters()) {
            if (!parameter || parameter->getParameterKind() != Parameter::KindLabel)
                continue;
            // A key with no matching label parameter never gets into the former texts, so the undo
            // leaves it alone too.
            auto found = parameterTexts.constFind(parameter->getKey());
            if (found == parameterTexts.constEnd())
                continue;
            auto label = std::dynamic_pointer_cast<PLabel>(parameter);
            if (!label)
                continue;
            // The label's own text, not its translated display text: undo must give back what was
            // stored, whatever the library translation shows.
            former.insert(parameter->getKey(), label->getLabelText());
            label->setLabelText(found.value());
        }
    }
    // With a label "a" that reads "old", the map {a: new} becomes {a: old} here, ready for the
    // reversal.
    parameterTexts = former;
    // The sheets' texts that show project parameters follow them.
    if (project)
        project->loadSheetLabelsFromParameters();
    markProjectInfoChanged();
    return EXECUTED;
}

std::shared_ptr<Base> ProjectChangeParameters::getReversed()
{
    auto reversed = std::make_shared<ProjectChangeParameters>(designer, parameterTexts);
    reversed->setReverse(!isReverse());
    return reversed;
}

} // namespace cmd
