#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"

#include <QList>
#include <QPointer>

class QVBoxLayout;

/// A collapsible section: a flat, checkable group whose check box shows or hides the widgets put
/// into it. Starts collapsed.
class WORKPANES_EXPORT CAdvanced : public CTool
{
    Q_OBJECT

public:
    CAdvanced(QString title, QWidget* parent = nullptr);

    /// Adds the widget, shown only while the section is expanded.
    void addWidget(QWidget* widget);
    bool isAdvancedExpanded() const { return expanded; }
    void setExpanded(bool value);
    /// Remembers the current state for restoreStateExpanded.
    void saveStateExpanded();
    /// Puts the saved state back; nothing before a save.
    void restoreStateExpanded();

public slots:
    void slotClicked(bool checked);

signals:
    void signalExpanded(bool expanded);

private:
    QVBoxLayout* layout = nullptr;
    QList<QPointer<QWidget>> widgets;
    bool expanded = false;
    int savedState = 0;
};
