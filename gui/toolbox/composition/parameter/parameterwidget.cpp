/*
 * Provides the frame that the value editors share: a titled group box, a layout for one editing
 * widget, and the pointers to the given and the edited parameter. A derived editor sets the edited
 * object and its widget in its constructor, stores edits in changeParameter() and writes them back
 * in close().
 */
#include "gui/toolbox/composition/parameter/parameterwidget.h"

#include "core/model/projects/parameters/parameter.h"
#include "system/logger/emessage.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QVBoxLayout>

ParameterWidget::ParameterWidget(std::shared_ptr<Parameter> parameter, bool inPlace, QWidget* parent)
    : QWidget(parent), inPlace(inPlace), parameter(std::move(parameter))
{
    registerParameterMetaType();

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ParameterWidget"));
    resize(400, 300);
    verticalLayoutMain = new QVBoxLayout(this);
    verticalLayoutMain->setObjectName(QStringLiteral("verticalLayoutMain"));
    verticalLayoutMain->setSpacing(0);
    verticalLayoutMain->setContentsMargins(0, 0, 0, 0);
    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setFlat(true);
    groupBox->setStyleSheet(QString());
    groupBox->setTitle(QCoreApplication::translate("ParameterWidget", "Title"));
    verticalLayoutMain->addWidget(groupBox);
    verticalLayout = new QVBoxLayout(groupBox);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    // The constructor argument of the same name was moved from and is null here, so the member
    // must be read through this->. Without a parameter the placeholder title stays.
    if (this->parameter)
        groupBox->setTitle(this->parameter->getTitle());
}

ParameterWidget::~ParameterWidget() = default;

QString ParameterWidget::getTitle() const
{
    return groupBox->title();
}

void ParameterWidget::setModifyWidget(QWidget* widget)
{
    if (modifyWidget) {
        // removeWidget() only ends the layout's control; the widget keeps its parent, which still
        // owns it.
        verticalLayout->removeWidget(modifyWidget);
        // Still a child of the group box unless a host moved it: keep it from being drawn over
        // the new one.
        if (modifyWidget->parentWidget() == groupBox)
            modifyWidget->hide();
        ZOK_LOG(EMessage::INFO, QStringLiteral("Poprzedni widget został usunięty"));
    }
    if (widget)
        verticalLayout->addWidget(widget);
    modifyWidget = widget;
}

void ParameterWidget::close() {}

void ParameterWidget::cancel()
{
    // The editors' close() takes the empty pointer as a sign to write nothing. In place this
    // undoes nothing, as the edits are already in the given parameter.
    tempParameter.reset();
}

void ParameterWidget::updateCurrentValue()
{
    ZOK_LOG(EMessage::WARN, QStringLiteral("Brak implementacji metody"));
}

void ParameterWidget::registerParameterMetaType()
{
    static const int id = qRegisterMetaType<std::shared_ptr<Parameter>>("std::shared_ptr<Parameter>");
    Q_UNUSED(id);
}
