#include "io/dxf/tables/dxfheader.h"

#include "io/dxf/dxfreader.h"
#include "io/dxf/dxfwriter.h"

DxfHeader::DxfHeader() = default;

DxfHeader::~DxfHeader() = default;

DxfHeaderValue* DxfHeader::store(const QString& name)
{
    auto& slot = variables[name];
    slot = std::make_unique<DxfHeaderValue>();
    return slot.get();
}

std::unique_ptr<DxfHeaderValue> DxfHeader::take(const QString& name)
{
    const auto it = variables.find(name);
    if (it == variables.end())
        return nullptr;
    std::unique_ptr<DxfHeaderValue> found = std::move(it->second);
    variables.erase(it);
    if (found.get() == currentValue)
        currentValue = nullptr;
    return found;
}

void DxfHeader::addString(const QString& name, const QString& value)
{
    store(name)->setString(value);
}

void DxfHeader::addInt(const QString& name, int value)
{
    store(name)->setInt(value);
}

void DxfHeader::addDouble(const QString& name, double value)
{
    store(name)->setDouble(value);
}

void DxfHeader::addCoord(const QString& name, const DxfCoord& value)
{
    store(name)->setCoord(new DxfCoord(value));
}

const DxfHeaderValue* DxfHeader::value(const QString& name) const
{
    const auto it = variables.find(name);
    return it == variables.end() ? nullptr : it->second.get();
}

void DxfHeader::clearVariables()
{
    variables.clear();
    currentValue = nullptr;
}

bool DxfHeader::takeCoord(const QString& name, DxfCoord& value)
{
    const auto found = take(name);
    if (!found || found->kind != DxfHeaderValue::COORD)
        return false;
    value = *found->getCoord();
    return true;
}

bool DxfHeader::takeDouble(const QString& name, double& value)
{
    const auto found = take(name);
    if (!found || found->kind != DxfHeaderValue::DOUBLE)
        return false;
    value = found->getDouble();
    return true;
}

bool DxfHeader::takeInt(const QString& name, int& value)
{
    const auto found = take(name);
    if (!found || found->kind != DxfHeaderValue::INT)
        return false;
    value = found->getInt();
    return true;
}

bool DxfHeader::takeString(const QString& name, QString& value)
{
    const auto found = take(name);
    if (!found || found->kind != DxfHeaderValue::STRING)
        return false;
    value = found->stringValue;
    return true;
}

void DxfHeader::parseCode(int code, DxfReader* reader)
{
    if (code == 9) {
        currentName = reader->getString();
        currentValue = store(currentName);
        return;
    }
    if (!currentValue)
        return;
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 7:
    case 8:
    case 390:
        currentValue->setString(reader->getString());
        break;
    case 10:
        currentValue->setCoord(new DxfCoord(reader->getDouble(), 0, 0));
        break;
    case 20:
        if (currentValue->kind == DxfHeaderValue::COORD)
            currentValue->getCoord()->y = reader->getDouble();
        break;
    case 30:
        if (currentValue->kind == DxfHeaderValue::COORD)
            currentValue->getCoord()->z = reader->getDouble();
        break;
    case 40:
    case 50:
        currentValue->setDouble(reader->getDouble());
        break;
    case 62:
    case 70:
    case 280:
    case 370:
    case 380:
        currentValue->setInt(reader->getInt());
        break;
    case 290:
        currentValue->setInt(reader->getBool() ? 1 : 0);
        break;
    default:
        break;
    }
}

void DxfHeader::write(DxfWriter* writer)
{
    writer->writeString(2, QStringLiteral("HEADER"));
    // The file uses R2000 records (LWPOLYLINE, subclass markers, handles); a reader that is not told
    // the version takes it for an older file and ignores the code page below.
    writer->writeString(9, QStringLiteral("$ACADVER"));
    writer->writeString(1, QStringLiteral("AC1015"));
    writer->writeString(9, QStringLiteral("$DWGCODEPAGE"));
    writer->writeString(3, writer->getdwgcodepage());

    const auto coord3 = [&](const char* name, DxfCoord fallback) {
        DxfCoord c = fallback;
        if (!takeCoord(QLatin1String(name), c))
            c = fallback;
        writer->writeString(9, QLatin1String(name));
        writer->writeDouble(10, c.x);
        writer->writeDouble(20, c.y);
        writer->writeDouble(30, c.z);
    };
    const auto coord2 = [&](const char* name, double x, double y, bool always) {
        DxfCoord c(x, y, 0);
        const bool found = takeCoord(QLatin1String(name), c);
        if (!found && !always)
            return;
        if (!found)
            c = DxfCoord(x, y, 0);
        writer->writeString(9, QLatin1String(name));
        writer->writeDouble(10, c.x);
        writer->writeDouble(20, c.y);
    };
    const auto integer = [&](const char* name, int fallback, bool always) {
        int v = fallback;
        const bool found = takeInt(QLatin1String(name), v);
        if (!found && !always)
            return;
        if (!found)
            v = fallback;
        writer->writeString(9, QLatin1String(name));
        writer->writeInt(70, v);
    };
    const auto real = [&](const char* name, double fallback) {
        double v = fallback;
        if (!takeDouble(QLatin1String(name), v))
            v = fallback;
        writer->writeString(9, QLatin1String(name));
        writer->writeDouble(40, v);
    };
    const auto text = [&](const char* name, int code, const QString& fallback) {
        QString v = fallback;
        if (!takeString(QLatin1String(name), v))
            v = fallback;
        writer->writeString(9, QLatin1String(name));
        writer->writeString(code, v);
    };

    coord3("$INSBASE", DxfCoord(0, 0, 0));
    coord3("$EXTMIN", DxfCoord(1e20, 1e20, 1e20));
    coord3("$EXTMAX", DxfCoord(-1e20, -1e20, -1e20));
    coord2("$LIMMIN", 0, 0, true);
    coord2("$LIMMAX", 420, 297, true);
    integer("$ORTHOMODE", 0, true);
    real("$LTSCALE", 1.0);
    text("$TEXTSTYLE", 7, QStringLiteral("STANDARD"));
    real("$DIMASZ", 2.5);
    real("$DIMEXO", 0.625);
    real("$DIMEXE", 1.25);
    real("$DIMTXT", 2.5);
    real("$DIMTSZ", 0);
    integer("$DIMAUNIT", 0, true);
    integer("$DIMADEC", 0, true);
    text("$DIMSTYLE", 2, QStringLiteral("STANDARD"));
    real("$DIMGAP", 0.625);
    integer("$DIMTIH", 0, true);
    integer("$LUNITS", 2, true);
    integer("$LUPREC", 4, true);
    integer("$AUNITS", 0, true);
    integer("$AUPREC", 2, true);
    integer("$SPLINESEGS", 8, true);
    integer("$GRIDMODE", 0, false);
    integer("$SNAPSTYLE", 0, false);
    coord2("$GRIDUNIT", 0, 0, false);
    coord2("$VIEWCTR", 0, 0, false);
    coord3("$PINSBASE", DxfCoord(0, 0, 0));
    coord2("$PLIMMIN", 0, 0, true);
    coord2("$PLIMMAX", 297, 210, true);
    integer("$INSUNITS", 0, true);
    real("$PSVPSCALE", 0);
}
