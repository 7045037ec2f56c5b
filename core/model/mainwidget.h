#pragma once

#include "corpus_export.h"

#include <QWidget>

/// Base of the widgets shown as the working area of a project tab. Designers set their kind to
/// designer; the tool dock reads the kind to choose its panels.
class CORPUS_EXPORT MainWidget : public QWidget
{
    Q_OBJECT

public:
    enum MainWidgetType : qint32 { UNKNOWN_TYPE = 0, DESIGNER_TYPE = 1, SOLUTIONS_TYPE = 2 };

    explicit MainWidget(QWidget* parent = nullptr);
    ~MainWidget() override;

    MainWidgetType getMainWidgetType() const { return mainWidgetType; }
    bool isDesignerType() const { return mainWidgetType == DESIGNER_TYPE; }
    bool isUnknownType() const { return mainWidgetType == UNKNOWN_TYPE; }

protected:
    MainWidgetType mainWidgetType = UNKNOWN_TYPE;
};
