/*
 * Builds one text field per project parameter and gathers the edits in a map from parameter key to
 * text. Each field carries its key as tool data, which is how slotParameterChange knows what was
 * edited. slotClose replaces the base's handling: no temporary commands are issued here, so one
 * ordinary command takes the whole map.
 */
#include "gui/toolbox/project/projectparameters.h"

#include "command/cmd/projectchangeparameters.h"
#include "command/commandmanager.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "system/exceptions/baseexception.h"

#include <QLabel>
#include <QVBoxLayout>

ProjectParameters::ProjectParameters(Designer* designer, CommandManager* manager, QWidget* parent)
    : BaseProjectEdit(designer, manager, parent)
{
    labelTitle->setText(tr("Project parameters"));

    // Filled in by the program from the registration, never by the user.
    const QStringList readOnlyKeys{QStringLiteral("user_name")};

    QStringList keys;
    QStringList titles;
    Parameter::getProjectSpecialKeys(keys, titles);
    const QMap<QString, QString> displayNames = Parameter::getMapSpecialKeys(keys, titles);

    // Without a designer or project the panel stays a bare title with no fields, and closing it
    // does nothing.
    const ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    if (!project)
        return;
    for (const std::shared_ptr<Parameter>& parameter : project->getParameters()) {
        if (!parameter)
            continue;
        const QString key = parameter->getKey();
        if (parameter->getParameterKind() != Parameter::KindLabel)
            throw BaseException(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
                                QStringLiteral("Not implemented parameter kind (%1)").arg(key), __LINE__,
                                QStringLiteral(__FILE__), QStringLiteral("ProjectParameters::ProjectParameters"));
        // A key with no display name is shown as the key itself.
        auto* field = new CLabel(displayNames.value(key, key), this, parameter->getShortContainDesc());
        field->setToolData(key);
        if (readOnlyKeys.contains(key))
            field->setEnabled(false);
        mainLayout->addWidget(field);
        // Connected after the field got its starting text, so that text doesn't count as a change.
        connect(field, &CLabel::signalChange, this, &ProjectParameters::slotParameterChange);
    }
}

ProjectParameters::~ProjectParameters() = default;

void ProjectParameters::slotParameterChange()
{
    // Only a field of this panel carries a parameter key; a stray connection must not add an entry.
    auto* field = qobject_cast<CLabel*>(sender());
    if (!field || field->parent() != this)
        return;
    // A later edit of the same field overwrites the earlier one: "A" and then "AB" leaves one
    // entry, "AB". Typing the old text back still leaves an entry.
    changes.insert(field->getToolData().toString(), field->getText());
}

void ProjectParameters::slotClose(bool)
{
    if (canceled || changes.isEmpty() || !commandManager)
        return;
    commandManager->execute(std::make_shared<cmd::ProjectChangeParameters>(sourceDesigner, changes));
}
