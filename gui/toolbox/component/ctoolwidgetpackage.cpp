/*
 * Puts the given widget into a flat, titled tool with narrow margins; a null widget leaves the
 * tool empty.
 */
#include "gui/toolbox/component/ctoolwidgetpackage.h"

#include <QVBoxLayout>

CToolWidgetPackage::CToolWidgetPackage(QString title, QWidget* widget, QWidget* parent) : CTool(parent)
{
    setTitle(title);
    turnOffGroup();
    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(4, 4, 4, 4);
    setLayout(layout);
    if (widget)
        layout->addWidget(widget);
}
