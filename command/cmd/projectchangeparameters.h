#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QMap>
#include <QString>

namespace cmd {

/// Sets the texts of the project's own label parameters in one step.
class EDITKIT_EXPORT ProjectChangeParameters : public Base
{
    Q_OBJECT

public:
    /// The map goes from parameter key to the new text.
    ProjectChangeParameters(Designer* designer, const QMap<QString, QString>& parameterTexts);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

    /// Before a run the texts to set; after it the labels' former own texts.
    QMap<QString, QString> getParameterTexts() const { return parameterTexts; }

private:
    QMap<QString, QString> parameterTexts;
};

} // namespace cmd
