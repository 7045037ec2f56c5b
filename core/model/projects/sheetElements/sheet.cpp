#include "core/model/projects/sheetElements/sheet.h"

#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "system/exceptions/baseexception.h"

Sheet::Sheet() = default;

Sheet::Sheet(qint32 paperFormat) : paperFormat(paperFormat) {}

Sheet::Sheet(const Sheet& other)
    : QObject(), Serializable(other), paperFormat(other.paperFormat),
      parameters(Parameter::cloneList(other.parameters)), published(other.published),
      publicationAddress(other.publicationAddress), electricSchemesRefreshPending(other.electricSchemesRefreshPending),
      modelviewsRefreshPending(other.modelviewsRefreshPending), storedBlock(other.storedBlock)
{
}

Sheet::~Sheet() = default;

void Sheet::serialize(QDataStream& stream)
{
    storedBlock.write(stream);
}

void Sheet::deserialize(QDataStream& stream, int version)
{
    storedBlock.read(stream, version);
}

bool Sheet::containsSheetComponent(const std::shared_ptr<SheetComponent>& component) const
{
    return component && components.contains(component);
}

QString Sheet::getCatalogNumber() const
{
    const auto number = Parameter::findParameter(QStringLiteral("sheetNumber"), parameters);
    return number ? number->getShortContainDesc() : QString();
}

void Sheet::clearParameterValue(const QString& key)
{
    if (const auto parameter = Parameter::findParameter(key, parameters))
        parameter->clearValue();
}

void Sheet::setPublished(bool value, const QString& address)
{
    published = value;
    publicationAddress = address;
}

void Sheet::updateElectricSchemePointers(const std::shared_ptr<Project>& source)
{
    if (!source || !parentProject)
        return;
    if (source->getProjectType() != parentProject->getProjectType())
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_ARGUMENT, 0,
                  QStringLiteral("Sheet: the scheme projections cannot be moved to a project of another type"));
    // The sheet holds no scheme projections of its own yet: nothing to re-bind.
}
