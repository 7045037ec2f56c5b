#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class CompositionGroup;
class ElectricElement;

namespace cmd {

/// Gives a new name to a composition, a composition group, the composition behind a scheme element,
/// the project or a designer. Any text, the empty one included, is applied as given.
class EDITKIT_EXPORT Rename : public Base
{
    Q_OBJECT

public:
    Rename(Designer* designer, std::shared_ptr<ElectricElement> element, const QString& oldName, const QString& newName,
           QWidget* namesWidget);
    Rename(Designer* designer, const QString& oldName, const QString& newName, QWidget* namesWidget);
    Rename(CompositionPtr composition, const QString& oldName, const QString& newName, Designer* designer,
           QWidget* namesWidget);
    Rename(std::shared_ptr<CompositionGroup> group, const QString& oldName, const QString& newName, Designer* designer,
           QWidget* namesWidget);
    Rename(ProjectPtr project, const QString& oldName, const QString& newName, Designer* designer,
           QWidget* namesWidget);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    QString getOldName() const { return oldName; }
    QString getNewName() const { return newName; }

signals:
    void refreshNames();

private:
    /// Group bits, designer, and the signal to the widget's refreshNames slot when it has one.
    void setUp(const QString& caption);

    QString oldName;
    QString newName;
    CompositionPtr composition;
    ProjectPtr project;
    std::shared_ptr<ElectricElement> electricElement;
    std::shared_ptr<CompositionGroup> compositionGroup;
    QPointer<QWidget> namesWidget;
};

} // namespace cmd
