/*
 * Implements the titled group box beneath the tool editors, with its frame switched through the
 * flat flag.
 */
#include "gui/toolbox/component/ctool.h"

#include "system/settings/settings.h"

CTool::CTool(QWidget* parent) : QGroupBox(parent) {}

CTool::CTool(const QString& title, QWidget* parent) : QGroupBox(parent)
{
    setTitle(title);
}

void CTool::setTitle(const QString& title)
{
    // QGroupBox::setTitle is not virtual, so a call through a QGroupBox pointer skips this
    // trimming.
    QGroupBox::setTitle(title.trimmed());
}

void CTool::setToolData(QVariant data)
{
    toolData = std::move(data);
}

QVariant CTool::getToolData() const
{
    return toolData;
}

void CTool::turnOffGroup()
{
    setFlat(true);
}

void CTool::turnOnGroup()
{
    setFlat(false);
}

QString CTool::getEditionStyle()
{
    Settings* settings = Settings::getInstance();
    // Joined without separators, so each stored text has to end its own declaration.
    return settings->getValue(QStringLiteral("Style.mode.edition.border")).toString() +
           settings->getValue(QStringLiteral("Style.mode.edition.background-color")).toString() +
           settings->getValue(QStringLiteral("Style.mode.edition.border-radius")).toString();
}
