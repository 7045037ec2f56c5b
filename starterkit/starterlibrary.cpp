// The starter library writer. Every file is written by the program's own writers: the library bodies
// by Library, the containers by LibraryFile and ZOKFile (the data bases signed on the way), the part
// files by Composition::serializeComposition followed by LibraryEntry's thumbnail blocks, the symbols
// by LibrarySymbols, the exchange information by LibraryInfo and the bond types by
// BaseCompositionBonds. The symbol pictures are compiled into a resource bundle by the toolkit's
// resource compiler, the only writer of that format.
//
// The content comes from starter_library.csv; see the comment at its top for the columns.

#include "starterkit/starterlibrary.h"

#include "starterkit/startershapes.h"
#include "starterkit/startersymbols.h"
#include "starterkit/startertable.h"
#include "starterkit/starterthumbnails.h"
#include "tools/thumbnailgenerator.h"

#include "core/model/color.h"
#include "core/model/material.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "io/files/basecompositionbonds.h"
#include "io/files/basefile.h"
#include "io/files/libraryfile.h"
#include "io/files/signature.h"
#include "io/files/zokfile.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/libraryentry.h"
#include "library/libraries/libraryinfo.h"
#include "library/libraries/librarysymbols.h"
#include "library/libraries/metadata.h"
#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUuid>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace starterkit {

namespace {

/// What each family's data base is: its library key (the library dock shows a library on the pages that
/// name its key) and its name (the cabinet wizard looks for the cabinets by the name "Obudowy").
struct FamilyLibrary
{
    Family family;
    int key;
    const char* name;
    const char* file;
};

const QList<FamilyLibrary>& familyLibraries()
{
    static const QList<FamilyLibrary> list{
        {Family::Cabinets, 696284742, "Obudowy", "starter_cabinets"},
        {Family::Accessories, 1095401450, "Akcesoria", "starter_accessories"},
        {Family::Equipment, 5275, "Aparatura elektryczna", "starter_equipment"},
        {Family::Symbols, 1658848360, "Symbole elektryczne", "starter_symbols"},
        // No page registers this key: its entries carry "electricSymbol" and go to the base symbols page.
        {Family::BaseSymbols, 1766050201, "Podstawowe symbole elektryczne", "starter_base_symbols"},
    };
    return list;
}

const char* const BONDS_FILE = "bonds.ycb";
const char* const PRICES_FILE = "prices.csv";
const char* const CURRENCY = "PLN";
/// The creation time every starter identity carries (1 January 2026): identities stay the same from
/// one build to the next, so projects made with the starter library find their parts again.
constexpr qint64 IDENTITY_TIME = 1767225600000LL;
/// The namespace of the starter identities' salts.
const QUuid IDENTITY_NAMESPACE(QStringLiteral("{6f1d2a3c-8b54-4e0f-9c7a-2d5e8f1b3a47}"));

/// An error with its text, thrown inside the writer and turned into the false result at its edge.
struct Failure
{
    QString text;
};

[[noreturn]] void fail(const QString& text)
{
    throw Failure{text};
}

QString partText(const TablePart& part)
{
    return QStringLiteral("line %1 (\"%2\")").arg(part.line).arg(part.name);
}

/// The identity of an entry: the same for the same library and name in every build. The name it is made
/// of is the entry's English one (its library translation), which the entries were first written under:
/// the library's own texts turning Polish must not take the parts away from the projects that hold them.
CUID stableCuid(int libraryKey, const QString& name, int models)
{
    const QString salt = QUuid::createUuidV5(IDENTITY_NAMESPACE, QStringLiteral("%1/%2").arg(libraryKey).arg(name))
                             .toString(QUuid::WithoutBraces);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << qint32(libraryKey) << quint32(STARTER_LIBRARY_VERSION) << CUID::compositionKeyOf(0, models, name) << salt
            << IDENTITY_TIME;
    }
    CUID cuid;
    QDataStream in(bytes);
    in >> cuid;
    if (in.status() != QDataStream::Ok)
        fail(QStringLiteral("the identity of \"%1\" could not be made").arg(name));
    cuid.setCompositionVersion(1);
    return cuid;
}

std::shared_ptr<PLabel> label(Parameter::ModifyType type, const QString& key, const QString& text)
{
    return std::make_shared<PLabel>(type, Parameter::OwnerAll, false, key, text);
}

std::shared_ptr<PValue> value(Parameter::ModifyType type, const QString& key, double amount, PValue::BaseUnits unit,
                              PValue::MetricPrefixes prefix, int decimals)
{
    auto p = std::make_shared<PValue>(type, Parameter::OwnerAll, false, key, float(amount), unit, prefix, true);
    p->setDecimals(decimals);
    p->setMin(0.0f);
    p->setMax(1000000.0f);
    return p;
}

QString numberText(double v)
{
    return QString::number(v, 'g', 6);
}

/// A number as the library's Polish texts write it: with a decimal comma.
QString polishNumberText(double v)
{
    return numberText(v).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString key(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

/// The mark of a terminal on the scheme: PE for a protective earth terminal, N for a neutral one
/// (blue), X (the letter of terminals) for a feed-through one.
QString terminalDesignation(const TablePart& part)
{
    const QString colour = part.characteristic.toLower();
    if (part.symbol == QLatin1String("pe") || colour == QLatin1String("green-yellow") || colour == QLatin1String("pe"))
        return QStringLiteral("PE");
    if (colour == QLatin1String("blue") || colour == QLatin1String("n"))
        return QStringLiteral("N");
    return QStringLiteral("X");
}

/// The parameters of an entry: what the parts table, the valuation, the exchange and the cabinet
/// wizard read.
ParameterList partParameters(const TablePart& part)
{
    const auto E = Parameter::Exchangeable;
    const auto C = Parameter::Constant;
    const bool exchange = !part.exchange.isEmpty();
    const auto exchangeable = exchange ? E : C;
    ParameterList list;
    if (!part.order.isEmpty()) {
        list << label(C, QStringLiteral("serialNumber"), part.order)
             << label(C, QStringLiteral("cdn_code"), part.order);
    }
    if (exchange)
        list << label(E, QStringLiteral("exchangeGroup"), part.exchange);

    switch (part.kind) {
    case PartKind::Enclosure:
    case PartKind::Board:
        // The cabinet wizard asks for these, in this order.
        list << value(E, QStringLiteral("wysoko\u015b\u0107"), part.height, PValue::Length, PValue::Milli, 0)
             << value(E, QStringLiteral("szeroko\u015b\u0107"), part.width, PValue::Length, PValue::Milli, 0)
             << value(E, QStringLiteral("g\u0142\u0119boko\u015b\u0107"), part.depth, PValue::Length, PValue::Milli, 0)
             << value(E, QStringLiteral("ilo\u015b\u0107 kom\u00f3r"), std::max(1, part.compartments),
                      PValue::Undefined, PValue::NoPrefix, 0);
        if (!part.roof.isEmpty())
            list << label(E, QStringLiteral("daszek"), part.roof);
        if (!part.surface.isEmpty())
            list << label(E, QStringLiteral("typ powierzchni"), part.surface);
        break;
    case PartKind::Rail:
    case PartKind::Duct:
    case PartKind::DuctCover:
        list << std::make_shared<PBool>(C, Parameter::OwnerAll, false, QStringLiteral("mutableWidth"), true)
             << value(C, QStringLiteral("d\u0142ugo\u015b\u0107"), part.width, PValue::Length, PValue::Milli, 0);
        // A duct and its cover are exchanged for another width of the duct.
        if (part.kind != PartKind::Rail)
            list << value(exchangeable, key(keys::DUCT_WIDTH), part.height, PValue::Length, PValue::Milli, 0);
        break;
    case PartKind::Door:
        list << std::make_shared<PBool>(C, Parameter::OwnerAll, false, QStringLiteral("front"), true);
        break;
    default:
        break;
    }

    // A terminal is exchanged for another cross-section; its rated current follows from it.
    if (part.current > 0.0)
        list << value(part.kind == PartKind::Terminal ? C : exchangeable, key(keys::RATED_CURRENT), part.current,
                      PValue::ElectricCurrent, PValue::NoPrefix, part.current < 10.0 ? 1 : 0);
    if (part.kind == PartKind::Modular && !part.characteristic.isEmpty())
        list << label(exchangeable, key(keys::CHARACTERISTIC), part.characteristic);
    const bool modular = part.kind == PartKind::Modular || part.kind == PartKind::CombBusbar;
    if (part.poles > 0 && modular)
        list << value(exchangeable, key(keys::POLES), part.poles, PValue::Undefined, PValue::NoPrefix, 0);
    if (part.residual > 0.0)
        list << value(exchangeable, key(keys::RATED_RESIDUAL_CURRENT), part.residual, PValue::ElectricCurrent,
                      PValue::Milli, 0);
    if (part.section > 0.0)
        list << label(exchangeable, key(keys::CROSS_SECTION),
                      QStringLiteral("%1 mm\u00b2").arg(polishNumberText(part.section)));
    if (part.voltage > 0.0)
        list << value(C, key(keys::RATED_VOLTAGE), part.voltage, PValue::Voltage, PValue::NoPrefix, 0);
    if (modular)
        list << value(C, key(keys::MODULES), std::round(part.width / 17.5 * 2.0) / 2.0, PValue::Undefined,
                      PValue::NoPrefix, 1);
    if (part.family == Family::BaseSymbols)
        list << label(C, QStringLiteral("electricSymbol"), part.symbol);
    // What a terminal's symbol shows on the scheme: the short mark of the terminal (a terminal strip
    // reads X X X N PE), not its name, which would run over the terminals beside it; a terminal bar's
    // symbol is a terminal's.
    if (part.kind == PartKind::Terminal || part.kind == PartKind::TerminalBar)
        list << label(C, QString::fromLatin1(TERMINAL_DESIGNATION_KEY), terminalDesignation(part));
    // The name the symbols' labels show on the scheme.
    list << label(C, QStringLiteral("compositionName"), part.name);
    QStringList words{part.name.toLower()};
    if (!part.order.isEmpty())
        words << part.order;
    words << part.path;
    list << label(C, QStringLiteral("keywords"), words.join(QLatin1Char(' ')));
    return list;
}

Material materialOf(const QColor& colour)
{
    return Material(Graphic3d_NOM_PLASTIC, Color(float(colour.redF()), float(colour.greenF()), float(colour.blueF())));
}

QByteArray written(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_4_6);
    write(out);
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

/// Writes a side file of the library folder through the container writer.
void writeContainer(const QString& path, ZOKFile::Type type, const QByteArray& body)
{
    auto file = std::make_shared<ZOKFile>(type);
    const int result = file->write(path, body, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
    if (result != 0 || (file->getStatus() & BaseFile::STATUS_ERROR) || !QFileInfo::exists(path))
        fail(QStringLiteral("cannot write %1: %2").arg(path, file->getErrorString()));
}

/// The symbol drawings of the library: one per symbol kind and number of poles.
class SymbolStore
{
public:
    /// The id of the symbol (drawn and stored when first asked for); -1 for no symbol.
    int idOf(const QString& kind, int poles, bool second, const TablePart& part)
    {
        if (kind.isEmpty())
            return -1;
        if (!symbolKinds().contains(kind)) {
            fail(QStringLiteral("%1, column %2 (symbol): unknown symbol \"%3\" (known: %4)")
                     .arg(partText(part))
                     .arg(tableColumns().indexOf(QStringLiteral("symbol")) + 1)
                     .arg(kind, symbolKinds().join(QStringLiteral(", "))));
        }
        const QString key = QStringLiteral("%1/%2/%3").arg(kind).arg(poles).arg(second);
        if (ids.contains(key))
            return ids.value(key);
        const SymbolDrawing drawing = drawSymbol(kind, poles, second);
        if (!drawing.symbol)
            return -1;
        const int id = symbols.addNewSymbol(drawing.symbol, drawing.name, drawing.description);
        drawing.symbol->setSymbolType(second ? ElectricSymbol::SECOND_SYMBOL : ElectricSymbol::FIRST_SYMBOL);
        ids.insert(key, id);
        pictures.insert(id, ThumbnailGenerator().generateThumbnailForElectricSymbol(
                                std::make_shared<ElectricSymbol>(*drawing.symbol), THUMBNAIL_SIZE, THUMBNAIL_SIZE));
        return id;
    }

    std::shared_ptr<ElectricSymbol> symbol(int id) const { return symbols.getSymbolById(id); }
    QImage picture(int id) const { return pictures.value(id); }

    /// Compiles the pictures into the resource bundle of the symbols file (":/symbols/<id>.png").
    void compilePictures()
    {
        QTemporaryDir folder;
        if (!folder.isValid())
            fail(QStringLiteral("cannot make a temporary folder for the symbol pictures"));
        const QDir dir(folder.path());
        QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">");
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
            const QString local = QStringLiteral("%1.png").arg(it.key());
            if (it.value().isNull() || !it.value().save(dir.filePath(local), "PNG"))
                fail(QStringLiteral("the picture of symbol %1 could not be made").arg(it.key()));
            qrc += QStringLiteral("<file alias=\"symbols/%1.png\">%1.png</file>").arg(it.key());
        }
        qrc += QStringLiteral("</qresource></RCC>");
        writeFile(dir.filePath(QStringLiteral("symbols.qrc")), qrc.toUtf8());

        QString rcc = QDir(QLibraryInfo::location(QLibraryInfo::BinariesPath)).filePath(QStringLiteral("rcc"));
        if (!QFileInfo(rcc).isExecutable())
            rcc = QStandardPaths::findExecutable(QStringLiteral("rcc"));
        if (rcc.isEmpty())
            fail(QStringLiteral("the resource compiler rcc of the toolkit was not found"));
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(rcc, {QStringLiteral("-binary"), QStringLiteral("-o"), QStringLiteral("symbols.rcc"),
                            QStringLiteral("symbols.qrc")});
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            fail(QStringLiteral("the resource compiler failed on the symbol pictures: %1")
                     .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
        }
        QFile bundle(dir.filePath(QStringLiteral("symbols.rcc")));
        if (!bundle.open(QIODevice::ReadOnly))
            fail(QStringLiteral("the resource compiler wrote no bundle: %1").arg(bundle.errorString()));
        symbols.setResources(bundle.readAll());
    }

    QByteArray body()
    {
        return written([this](QDataStream& out) { symbols.serialize(out); });
    }

private:
    LibrarySymbols symbols;
    QHash<QString, int> ids;
    QMap<int, QImage> pictures;
};

/// The bond-type table: the starter bonds are of the new kind, typed by their names.
class StarterBondTypes : public BaseCompositionBonds
{
public:
    QByteArray body()
    {
        for (const char* name :
             {bondtype::RAIL, bondtype::ON_RAIL, bondtype::PLATE_FACE, bondtype::ON_PLATE, bondtype::PLATE_SEAT,
              bondtype::PLATE_BACK, bondtype::DOOR_SEAT, bondtype::DOOR_BACK, bondtype::DUCT_TOP, bondtype::COVER_BACK})
            addBondNewType(QString::fromLatin1(name));
        return written([this](QDataStream& out) { serialize(out); });
    }
};

/// One entry of a library in the making.
struct Entry
{
    TablePart part;
    std::shared_ptr<CompositionData> data;
    ParameterList parameters;
};

/// Builds the part file of an entry and fills the entry's record.
void writePart(const QDir& partsDir, Entry& entry, int libraryKey, SymbolStore& symbols)
{
    const TablePart& part = entry.part;
    PartGeometry geometry;
    try {
        geometry = buildGeometry(part);
    } catch (const std::string& text) {
        fail(QStringLiteral("%1: %2").arg(partText(part), QString::fromStdString(text)));
    }

    const CUID cuid = stableCuid(libraryKey, part.identity, geometry.pieces.size());
    auto data = std::make_shared<CompositionData>();
    data->setCUID(cuid);
    data->setname(part.name);
    data->sethierarchy(part.path);
    data->generateNewFileId();
    entry.parameters = partParameters(part);
    for (const auto& p : entry.parameters)
        data->addParameter(p->clone());

    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(part.name);
    for (const ShapePiece& piece : geometry.pieces) {
        auto model = std::make_shared<Model>();
        model->setTopoShape(piece.shape);
        model->setMaterial(materialOf(piece.colour));
        composition->addModel(model);
    }
    for (const BondDef& bond : geometry.bonds)
        composition->addCompositionBond(makeBond(bond));
    if (geometry.stretchTo > geometry.stretchFrom)
        composition->addMutableXArea(float(geometry.stretchFrom), float(geometry.stretchTo));
    for (const auto& p : entry.parameters)
        composition->addParameter(p->clone());
    composition->setCUID(cuid);

    const int first = symbols.idOf(part.symbol, part.poles, false, part);
    const int second = hasSecondSymbol(part.symbol) ? symbols.idOf(part.symbol, part.poles, true, part) : -1;
    data->setContainElectricSymbol(first > 0);
    QImage electricPicture;
    if (first > 0) {
        data->setElectricSymbolId(first, ElectricSymbol::FIRST_SYMBOL);
        data->setAncientElectricSymbolId(first, ElectricSymbol::FIRST_SYMBOL);
        composition->setElectricSymbol(symbols.symbol(first), ElectricSymbol::FIRST_SYMBOL);
        electricPicture = symbols.picture(first);
    }
    if (second > 0) {
        data->setElectricSymbolId(second, ElectricSymbol::SECOND_SYMBOL);
        data->setAncientElectricSymbolId(second, ElectricSymbol::SECOND_SYMBOL);
        auto coil = symbols.symbol(second);
        coil->setSymbolType(ElectricSymbol::SECOND_SYMBOL);
        composition->setElectricSymbol(coil, ElectricSymbol::SECOND_SYMBOL);
    }

    QImage picture = paintThumbnail(geometry.pieces);
    if (picture.isNull())
        picture = electricPicture;
    LibraryEntry pictures;
    if (!picture.isNull())
        pictures.setCompositionThumbnails({picture});
    if (!electricPicture.isNull())
        pictures.setElectricThumbnails({electricPicture});

    QByteArray bytes;
    try {
        bytes = written([&](QDataStream& out) { composition->serializeComposition(out, true); });
        const QByteArray compositionBlock =
            picture.isNull() ? QByteArray()
                             : written([&](QDataStream& out) { pictures.serializeCompositionThumbnails(out); });
        const QByteArray electricBlock =
            electricPicture.isNull() ? QByteArray()
                                     : written([&](QDataStream& out) { pictures.serializeElectricThumbnails(out); });
        data->setNewThumbnailHandling(true);
        data->setCompositionThumbnailPosition(bytes.size());
        data->setCompositionThumbnailSize(compositionBlock.size());
        data->setElectricThumbnailPosition(bytes.size() + compositionBlock.size());
        data->setElectricThumbnailSize(electricBlock.size());
        bytes += compositionBlock + electricBlock;
    } catch (const BaseException& e) {
        fail(QStringLiteral("%1: the part could not be stored: %2").arg(partText(part), e.getMessage()));
    }
    writeFile(partsDir.filePath(data->getDataFileName() + QStringLiteral(".ydbp")), bytes);
    entry.data = data;
}

/// The variants of every entry of an exchange group: the entries of the same group and the same
/// exchange parameter keys that differ from it in exactly one of them (the change packs the exchange
/// menu offers).
LibraryInfo::EntryMap exchangeInformation(int libraryKey, const QList<Entry>& entries)
{
    auto exchangeParameters = [](const Entry& e) {
        ParameterList list;
        for (const auto& p : e.parameters)
            if (p->getModifyType() == Parameter::Exchangeable && !Parameter::getSpecialKeys().contains(p->getKey()))
                list << p;
        return list;
    };
    LibraryInfo::EntryMap map;
    for (int i = 0; i < entries.size(); ++i) {
        const Entry& e = entries.at(i);
        if (e.part.exchange.isEmpty())
            continue;
        const ParameterList own = exchangeParameters(e);
        QStringList keys = Parameter::getKeysList(own);
        keys.sort();
        CompositionData::ChangePackIndexes indexes;
        for (const auto& p : own) {
            for (int j = 0; j < entries.size(); ++j) {
                const Entry& c = entries.at(j);
                if (j == i || c.part.exchange != e.part.exchange)
                    continue;
                const ParameterList theirs = exchangeParameters(c);
                QStringList theirKeys = Parameter::getKeysList(theirs);
                theirKeys.sort();
                if (theirKeys != keys)
                    continue;
                bool others = true;
                for (const auto& q : own) {
                    const auto match = Parameter::findParameter(q->getKey(), theirs);
                    const bool same = match && Parameter::isEqualKeyAndValue(match, q);
                    if (q == p ? same : !same) {
                        others = false;
                        break;
                    }
                }
                if (others)
                    indexes.addRecord(libraryKey, j, p->getKey());
            }
        }
        if (!indexes.isEmpty())
            map.insert(i, indexes);
    }
    return map;
}

/// Writes one family's data base and its part files into the folder.
void writeLibrary(const QDir& folder, const FamilyLibrary& family, QList<Entry>& entries, SymbolStore& symbols,
                  const QByteArray& key, LibraryInfo& info)
{
    const QDir partsDir(folder.filePath(QString::number(family.key)));
    if (!QDir().mkpath(partsDir.path()))
        fail(QStringLiteral("cannot make the folder %1").arg(partsDir.path()));
    QList<std::shared_ptr<CompositionData>> list;
    for (Entry& entry : entries) {
        writePart(partsDir, entry, family.key, symbols);
        list << entry.data;
    }
    info.setExchangeInfo(family.key, exchangeInformation(family.key, entries));

    Library library;
    library.setLibraryKey(family.key);
    library.setVersion(STARTER_LIBRARY_VERSION);
    library.setName(QString::fromLatin1(family.name));
    library.setMetaData(new Metadata(list));
    auto header = library.getMetadataStructure();
    header->author = QStringLiteral("ZOK2_starterkit");

    const QString path =
        folder.filePath(QString::fromLatin1(family.file) + ZOKFile::typeExtension(ZOKFile::LibraryDataFile));
    auto file = std::make_shared<LibraryFile>();
    file->setLibraryHeaderData(header);
    file->setPrivateKey(key);
    const int result =
        file->write(path, library.serializeWithoutLibraryEntries(), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
    if (result != 0 || (file->getStatus() & BaseFile::STATUS_ERROR) || !QFileInfo::exists(path))
        fail(QStringLiteral("cannot write the library %1: %2").arg(path, file->getErrorString()));
}

/// The price list in the form the valuation reads: "Kod;Cena;Waluta", one line per orderable part.
QByteArray priceList(const QList<TablePart>& parts)
{
    QByteArray text = "Kod;Cena;Waluta\n";
    for (const TablePart& part : parts) {
        if (part.order.isEmpty() || part.price.isEmpty())
            continue;
        text += QStringLiteral("%1;%2;%3\n").arg(part.order, part.price, QString::fromLatin1(CURRENCY)).toUtf8();
    }
    return text;
}

/// Copies a compiled library translation into the folder; one the toolkit cannot load is refused, so
/// that the program never meets it.
void copyTranslation(const QString& path, const QDir& folder)
{
    const QString name = QFileInfo(path).fileName();
    if (!name.startsWith(QLatin1String("lib-")) || !name.endsWith(QLatin1String(".qm")))
        fail(QStringLiteral("%1 is no library translation (lib-<language>.qm)").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read the library translation %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    QTranslator probe;
    if (!probe.load(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()) || probe.isEmpty())
        fail(QStringLiteral("the library translation %1 cannot be loaded").arg(path));
    writeFile(folder.filePath(name), bytes);
}

/// Checks that data signed with the key verifies with the public key built into the program.
void checkKey(const QByteArray& key)
{
    const QString advice = QStringLiteral(
        "the build signs the starter library with ZOK2_LIBRARY_SIGNING_KEY and builds ZOK2_LIBRARY_PUBLIC_KEY into "
        "the program; they must be the two halves of one key pair (configure the build again to make a new pair)");
    const QByteArray probe("starter library signing probe");
    bool valid = false;
    try {
        valid = Signature::checkSignature(probe, Signature::signData(probe, key), Signature::getPublicKey());
    } catch (const BaseException& e) {
        fail(QStringLiteral("the signing key cannot be used (%1): %2").arg(e.getMessage(), advice));
    }
    if (!valid)
        fail(QStringLiteral("the signing key does not match the public key built into the program: %1").arg(advice));
}

/// The names the starter writes into a library folder; anything else in the folder is kept.
QStringList starterNames(const LibraryOptions& options)
{
    QStringList names{QString::fromLatin1(BONDS_FILE), QString::fromLatin1(PRICES_FILE),
                      QStringLiteral("libraryInfo") + ZOKFile::getLibraryInfoExtension(),
                      QStringLiteral("symbols") + ZOKFile::getLibrarySymbolsExtension()};
    for (const FamilyLibrary& family : familyLibraries()) {
        names << QString::fromLatin1(family.file) + ZOKFile::typeExtension(ZOKFile::LibraryDataFile)
              << QString::number(family.key);
    }
    for (const QString& translation : options.translationFiles)
        names << QFileInfo(translation).fileName();
    return names;
}

/// Puts the written folder in the place of the output folder. Entries of the old folder that the
/// starter does not write move over to the new one first; any failure puts everything back.
void swapIn(const QString& written, const QString& output, const LibraryOptions& options)
{
    const QDir old(output);
    QStringList moved;
    auto moveBack = [&] {
        for (const QString& name : moved)
            QDir().rename(QDir(written).filePath(name), old.filePath(name));
    };
    if (old.exists()) {
        const QStringList ours = starterNames(options);
        for (const QString& name : old.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (ours.contains(name))
                continue;
            if (!QDir().rename(old.filePath(name), QDir(written).filePath(name))) {
                moveBack();
                fail(QStringLiteral("cannot carry %1 over into the new library folder").arg(old.filePath(name)));
            }
            moved << name;
        }
    }
    const QString retired = output + QStringLiteral(".old-") + QUuid::createUuid().toString(QUuid::Id128);
    if (old.exists() && !QDir().rename(output, retired)) {
        moveBack();
        fail(QStringLiteral("cannot move the old library folder %1 aside").arg(output));
    }
    if (!QDir().rename(written, output)) {
        if (QFileInfo::exists(retired))
            QDir().rename(retired, output);
        moveBack();
        fail(QStringLiteral("cannot move the new library folder into place at %1").arg(output));
    }
    if (QFileInfo::exists(retired))
        QDir(retired).removeRecursively();
}

void write(const LibraryOptions& options)
{
    if (options.outputDir.isEmpty())
        fail(QStringLiteral("no library folder to write was given"));
    checkKey(options.signingKeyPem);

    QList<TablePart> parts;
    QString tableError;
    if (!readTable(options.tablePath, &parts, &tableError))
        fail(tableError);

    const QString output = QDir::cleanPath(QDir(options.outputDir).absolutePath());
    const QFileInfo outputInfo(output);
    if (!QDir().mkpath(outputInfo.absolutePath()))
        fail(QStringLiteral("cannot make the folder %1").arg(outputInfo.absolutePath()));
    QTemporaryDir staging(outputInfo.absolutePath() + QLatin1Char('/') + outputInfo.fileName() +
                          QStringLiteral(".new-XXXXXX"));
    if (!staging.isValid())
        fail(QStringLiteral("cannot make a folder beside %1: %2").arg(output, staging.errorString()));
    const QDir folder(staging.path());
    // A temporary folder is private to its owner; the library folder is read by every user of the program.
    QFile::setPermissions(staging.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);

    SymbolStore symbols;
    LibraryInfo info;
    for (const FamilyLibrary& family : familyLibraries()) {
        QList<Entry> entries;
        for (const TablePart& part : parts)
            if (part.family == family.family)
                entries.append(Entry{part, nullptr, {}});
        if (!entries.isEmpty())
            writeLibrary(folder, family, entries, symbols, options.signingKeyPem, info);
    }
    symbols.compilePictures();
    writeContainer(folder.filePath(QStringLiteral("symbols") + ZOKFile::getLibrarySymbolsExtension()),
                   ZOKFile::LibrarySymbolsFile, symbols.body());
    writeContainer(folder.filePath(QStringLiteral("libraryInfo") + ZOKFile::getLibraryInfoExtension()),
                   ZOKFile::LibraryInfoFile, written([&](QDataStream& out) { info.serialize(out); }));
    StarterBondTypes bonds;
    writeContainer(folder.filePath(QString::fromLatin1(BONDS_FILE)), ZOKFile::BondTypesFile, bonds.body());
    writeFile(folder.filePath(QString::fromLatin1(PRICES_FILE)), priceList(parts));

    for (const QString& translation : options.translationFiles)
        copyTranslation(translation, folder);

    swapIn(folder.path(), output, options);
    staging.setAutoRemove(false);
}

} // namespace

QList<LibraryText> libraryTexts(const QList<TablePart>& parts)
{
    QList<LibraryText> texts;
    QSet<QString> seen;
    auto add = [&](const QString& context, const QString& text) {
        if (!text.isEmpty() && !seen.contains(context + QLatin1Char('\n') + text)) {
            seen.insert(context + QLatin1Char('\n') + text);
            texts.append({context, text});
        }
    };
    for (const FamilyLibrary& family : familyLibraries())
        if (std::any_of(parts.cbegin(), parts.cend(), [&](const TablePart& p) { return p.family == family.family; }))
            add(QStringLiteral("Library"), QString::fromLatin1(family.name));
    const QStringList hiddenKeys = Parameter::getUnvisibleSpecialKeys();
    QStringList untranslatedValues = Parameter::getUntranslateValueKey();
    untranslatedValues << Parameter::getSerialNumberParameterKey();
    for (const TablePart& part : parts) {
        // The drawings of the symbols file under their names and descriptions; the special symbols of the
        // scheme layout are found by their names, which stay as they are.
        if (!part.symbol.isEmpty())
            for (const bool second : {false, true}) {
                if (second && !hasSecondSymbol(part.symbol))
                    continue;
                const SymbolDrawing drawing = drawSymbol(part.symbol, part.poles, second);
                if (part.family != Family::BaseSymbols)
                    add(QStringLiteral("Symbol"), drawing.name);
                add(QStringLiteral("Symbol"), drawing.description);
            }
        add(QStringLiteral("Composition"), part.name);
        for (const QString& level : part.path)
            add(QStringLiteral("Hierarchy"), level);
        for (const auto& p : partParameters(part)) {
            if (!hiddenKeys.contains(p->getKey()))
                add(QStringLiteral("Parameter"), p->getKey());
            if (const auto* text = dynamic_cast<const PLabel*>(p.get()))
                if (!untranslatedValues.contains(p->getKey()))
                    add(QStringLiteral("ParameterValue"), text->getLabelText());
        }
    }
    return texts;
}

bool writeStarterLibrary(const LibraryOptions& options, QString* error)
{
    try {
        write(options);
        return true;
    } catch (const Failure& failure) {
        if (error)
            *error = failure.text;
    } catch (const BaseException& e) {
        if (error)
            *error = QStringLiteral("the starter library could not be written: %1").arg(e.getMessage());
    } catch (const std::exception& e) {
        if (error)
            *error =
                QStringLiteral("the starter library could not be written: %1").arg(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace starterkit
