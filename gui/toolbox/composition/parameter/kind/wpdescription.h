#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/composition/parameter/parameterwidget.h"

class PDescripton;
class QPlainTextEdit;

/// The editor of a long text parameter (PDescripton): a plain text edit. Constant parameters are
/// read-only and grey.
class WORKPANES_EXPORT WPDescription : public ParameterWidget
{
    Q_OBJECT

public:
    WPDescription(std::shared_ptr<Parameter> parameter, bool inPlace, QWidget* parent);
    ~WPDescription() override;

    void close() override;
    QPlainTextEdit* getTextEdit() const { return textEdit; }

public slots:
    void changeParameter() override;

private:
    std::shared_ptr<PDescripton> description;
    QPlainTextEdit* textEdit = nullptr;
};
