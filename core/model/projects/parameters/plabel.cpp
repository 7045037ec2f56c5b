#include "core/model/projects/parameters/plabel.h"

#include "system/system.h"

#include <QDataStream>

PLabel::PLabel(ModifyType modifyType, Owner owner, bool inherited, const QString& key, const QString& text)
    : Parameter(modifyType, KindLabel, owner, inherited, key), labelText(text)
{
}

PLabel::PLabel(const PLabel& other) = default;
PLabel& PLabel::operator=(const PLabel& other) = default;
PLabel::~PLabel() = default;

void PLabel::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    serialize_common(stream);
    stream << labelText << emptyValue;
    write_end(stream);
}

bool PLabel::operator==(const PLabel& other) const
{
    return labelText == other.labelText && key == other.key && emptyValue == other.emptyValue &&
           modifyType == other.modifyType;
}

bool PLabel::equalsSameKind(const Parameter& other) const
{
    return *this == static_cast<const PLabel&>(other);
}

std::shared_ptr<Parameter> PLabel::clone() const
{
    return std::make_shared<PLabel>(*this);
}

QString PLabel::getShortContainDesc() const
{
    if (emptyValue)
        return QString();
    return System::getInstance()->libraryTranslateFunction(QStringLiteral("ParameterValue"), labelText);
}

void PLabel::setEmptyValue(bool empty)
{
    emptyValue = empty;
    if (empty)
        labelText = QString();
}

void PLabel::deserializePart(QDataStream& stream, int version)
{
    stream.setVersion(QDataStream::Qt_4_6);
    stream >> labelText;
    if (version > 3)
        stream >> emptyValue;
    if (version >= 2 && version <= 99)
        readSubParameters(stream, version);
}
