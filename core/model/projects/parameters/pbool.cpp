#include "core/model/projects/parameters/pbool.h"

#include <QCoreApplication>
#include <QDataStream>

PBool::PBool(ModifyType modifyType, Owner owner, bool inherited, const QString& key, bool value)
    : Parameter(modifyType, KindBool, owner, inherited, key), value(value)
{
}

PBool::PBool(const PBool& other) = default;
PBool& PBool::operator=(const PBool& other) = default;
PBool::~PBool() = default;

void PBool::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    serialize_common(stream);
    stream << value;
    write_end(stream);
}

bool PBool::operator==(const PBool& other) const
{
    return key == other.key && value == other.value && emptyValue == other.emptyValue && modifyType == other.modifyType;
}

bool PBool::equalsSameKind(const Parameter& other) const
{
    return *this == static_cast<const PBool&>(other);
}

std::shared_ptr<Parameter> PBool::clone() const
{
    return std::make_shared<PBool>(*this);
}

QString PBool::getShortContainDesc() const
{
    return value ? QCoreApplication::translate("QApplication", "yes")
                 : QCoreApplication::translate("QApplication", "no");
}

void PBool::deserializePart(QDataStream& stream, int version)
{
    Q_UNUSED(version);
    stream.setVersion(QDataStream::Qt_4_6);
    stream >> value;
}
