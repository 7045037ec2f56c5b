#include "core/model/projects/parameters/pdescripton.h"

#include "system/system.h"

#include <QDataStream>

PDescripton::PDescripton(ModifyType modifyType, Owner owner, bool inherited, const QString& key, const QString& text)
    : Parameter(modifyType, KindDescription, owner, inherited, key), descripton(text)
{
}

PDescripton::PDescripton(const PDescripton& other) = default;
PDescripton& PDescripton::operator=(const PDescripton& other) = default;
PDescripton::~PDescripton() = default;

void PDescripton::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    serialize_common(stream);
    stream << descripton;
    write_end(stream);
}

bool PDescripton::operator==(const PDescripton& other) const
{
    return descripton == other.descripton && key == other.key && emptyValue == other.emptyValue &&
           modifyType == other.modifyType;
}

bool PDescripton::equalsSameKind(const Parameter& other) const
{
    return *this == static_cast<const PDescripton&>(other);
}

std::shared_ptr<Parameter> PDescripton::clone() const
{
    return std::make_shared<PDescripton>(*this);
}

QString PDescripton::getShortContainDesc() const
{
    return System::getInstance()->libraryTranslateFunction(QStringLiteral("ParameterValue"), descripton);
}

void PDescripton::deserializePart(QDataStream& stream, int version)
{
    Q_UNUSED(version);
    stream.setVersion(QDataStream::Qt_4_6);
    stream >> descripton;
}
