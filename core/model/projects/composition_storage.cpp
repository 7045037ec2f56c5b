// Storage of a composition: the composition stream of version 110, the reader of every older form
// of it, the quick read of a composition file's identity and the version pack.

#include "core/model/projects/composition.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/model.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/compositionbox.h"
#include "core/model/projects/parameters/parametermodifylistmanager.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/versionpack.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS.hxx>

#include <QDataStream>

#include <cmath>

namespace {

// The writer puts this number in the head of both the composition block and the box block, and the
// reader's version tests below count up to it. A change of the layout needs a new number here and
// a matching test in the reader, since fields are read by position.
constexpr int VERSION = 110;
constexpr int COMPATIBLE_VERSION = 110;
/// Stream versions written before the block framing carry the composition's own version next.
constexpr int FIRST_OWN_VERSION = 3;
constexpr int LAST_OWN_VERSION = 99;
/// Sub-compositions nest this deep at most in a stream.
constexpr int MAX_COMPOSITION_NESTING = 64;
/// Largest stored box or tube size accepted (mm): a kilometre.
constexpr float MAX_BOX_SIZE = 1e6f;

// Maps a composition version to the version of its parameter list: 3 gives 1, 13 gives 2, 14 and
// 100 give 3, 101 and 110 give 101. The tests run from the highest limit down, so their order
// matters.
int parameterVersionFor(int v)
{
    if (v > 100)
        return 101;
    if (v >= 14)
        return 3;
    if (v >= 4)
        return 2;
    return 1;
}

/// Smallest stored form of one element of a counted list.
qint64 minimalItemBytes(int v)
{
    // Forms with a block head need at least that head for an element, older ones are taken as four
    // bytes. The result is a lower bound for checking a count, not a distance to skip by.
    return v > Serializable::LAST_VERSION_WITHOUT_HEAD ? Serializable::HEAD_SIZE : 4;
}

// Reads a list length and passes it through checkedCount with the smallest element size before a
// caller starts to loop. The stream state is tested first, so a failed read is not taken for an
// empty list.
qint32 readCount(QDataStream& stream, qint64 minItemBytes)
{
    qint32 count = 0;
    stream >> count;
    streamlimits::requireOk(stream);
    return qint32(Serializable::checkedCount(stream, count, minItemBytes));
}

void readFloats(QDataStream& stream, QList<float>& list)
{
    // A QDataStream at its default double precision stores a float as eight bytes, hence the
    // element size here.
    const qint32 count = readCount(stream, 8);
    for (qint32 i = 0; i < count; ++i) {
        float value = 0;
        stream >> value;
        list.append(value);
    }
    streamlimits::requireOk(stream);
}

void writeFloats(QDataStream& stream, const QList<float>& list)
{
    stream << qint32(list.size());
    for (float value : list)
        stream << value;
}

Placement readPlacement(QDataStream& stream)
{
    float x = 0, y = 0, z = 0, qw = 1, qx = 0, qy = 0, qz = 0;
    stream >> x >> y >> z >> qw >> qx >> qy >> qz;
    streamlimits::requireOk(stream);
    // The stream holds w first, while gp_Quaternion takes x, y, z, w. The same swap is made in
    // readQuaternion, and writeQuaternion puts w first to match.
    return Placement(gp_Vec(x, y, z), gp_Quaternion(qx, qy, qz, qw));
}

gp_Quaternion readQuaternion(QDataStream& stream)
{
    float w = 1, x = 0, y = 0, z = 0;
    stream >> w >> x >> y >> z;
    streamlimits::requireOk(stream);
    return gp_Quaternion(x, y, z, w);
}

void writeQuaternion(QDataStream& stream, const gp_Quaternion& q)
{
    stream << float(q.W()) << float(q.X()) << float(q.Y()) << float(q.Z());
}

void writeSymbol(QDataStream& stream, const std::shared_ptr<ElectricSymbol>& symbol)
{
    stream << qint32(symbol ? 1 : 0);
    if (!symbol)
        return;
    // The model is cleared on a copy, so that writing a library symbol leaves the composition's
    // own symbol object in place. The flag written before tells readSymbol whether a symbol
    // follows at all.
    ElectricSymbol copy(*symbol);
    if (copy.isFromLibrary())
        copy.clearModel();
    copy.serialize(stream);
}

// Counterpart of writeSymbol: a flag of 0 gives a null pointer, any other value is followed by a
// symbol. The callers pass type 0 for the first symbol of a composition and type 1 for the second.
std::shared_ptr<ElectricSymbol> readSymbol(QDataStream& stream, int v, int symbolType)
{
    qint32 flag = 0;
    stream >> flag;
    streamlimits::requireOk(stream);
    if (flag == 0)
        return nullptr;
    auto symbol = std::make_shared<ElectricSymbol>(symbolType);
    symbol->deserialize(stream, v);
    return symbol;
}

/// The older resizable form: three flags, the dimensions and three unused values.
void readOlderResizableBlock(QDataStream& stream, float& x, float& y, float& z)
{
    bool unusedFlag = false;
    float unused = 0;
    stream >> unusedFlag >> unusedFlag >> unusedFlag >> x >> y >> z >> unused >> unused >> unused;
    streamlimits::requireOk(stream);
}

// Depth of the running unserialize calls, which recurse once per level of children. It is kept per
// thread, so loads running at the same time do not add to each other's depth.
thread_local int compositionNesting = 0;

/// Framing of the box block that follows the stream of a type-2 composition.
class BoxBlock : public Serializable
{
public:
    float x = 200, y = 200, z = 200;
    qint32 boxType = 0;

    /// Opens a composition block for a quick look at its head.
    int beginRead(QDataStream& stream, int outerVersion) { return read_begin(stream, outerVersion, VERSION); }

    void serialize(QDataStream& stream) override
    {
        write_begin(stream, VERSION, COMPATIBLE_VERSION);
        stream << x << y << z << boxType;
        write_end(stream);
    }
    void deserialize(QDataStream& stream, int version) override
    {
        const int blockVersion = read_begin(stream, version, VERSION);
        stream >> x >> y >> z;
        // One NaN resets all three sizes: 100, NaN, 50 becomes 200, 200, 200. Infinite values pass
        // here and are refused later in readBoxBlock.
        if (std::isnan(x) || std::isnan(y) || std::isnan(z))
            x = y = z = 200;
        // Blocks up to version 15 hold no box type, and boxType keeps its initial 0.
        if (blockVersion > 15)
            stream >> boxType;
        streamlimits::requireOk(stream);
        read_end(stream);
    }
};

} // namespace

// Children are written through this method too, so the request for library content made to
// serializeComposition reaches the top composition alone and is not handed down the tree.
void Composition::serialize(QDataStream& stream)
{
    serializeComposition(stream, false);
}

void Composition::serializeComposition(QDataStream& stream, bool withLibraryContent)
{
    // The box block goes after the closed composition block, not inside it. The reader relies on
    // this order: it calls read_end on the composition first and only then reads the box block.
    writeCompositionStream(stream, withLibraryContent);
    if (type == CT_BOX)
        writeBoxBlock(stream, xDimension, yDimension, zDimension, 0);
}

void Composition::writeBoxBlock(QDataStream& stream, float x, float y, float z, qint32 boxType)
{
    BoxBlock block;
    block.x = x;
    block.y = y;
    block.z = z;
    block.boxType = boxType;
    block.serialize(stream);
}

// Selects the models that go into the stream. The writer takes both the count and the elements
// from this one list; counting the models member instead would give a wrong number as soon as one
// model cannot be serialized.
QList<std::shared_ptr<Model>> Composition::storedOwnModels(bool withLibraryContent) const
{
    QList<std::shared_ptr<Model>> stored;
    if (!writesOwnContent(withLibraryContent))
        return stored;
    for (const auto& model : models) {
        if (model->canBeSerialized())
            stored.append(model);
    }
    return stored;
}

// Collects models in the order in which serialize puts them into the stream: those of the
// composition itself, then those of its children, depth first.
void Composition::appendStoredModels(QList<std::shared_ptr<Model>>& stored) const
{
    stored.append(storedOwnModels(false));
    for (const CompositionPtr& child : compositions)
        child->appendStoredModels(stored);
}

void Composition::writeCompositionStream(QDataStream& stream, bool withLibraryContent)
{
    // Decides on both the models and the bonds, which are left out together. No flag in the stream
    // tells of it: the reader works it out again from its own arguments and isFromLibrary, so the
    // two sides must agree.
    const bool whole = writesOwnContent(withLibraryContent);
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    cuid.serialize(stream);
    zokid.serialize(stream);
    const gp_Vec location = placement.getLocation();
    const gp_Quaternion orientation = placement.getOrientation();
    stream << float(location.X()) << float(location.Y()) << float(location.Z());
    writeQuaternion(stream, orientation);
    stream << compositionName;
    if (whole) {
        const QList<std::shared_ptr<Model>> stored = storedOwnModels(withLibraryContent);
        stream << qint32(stored.size());
        for (const auto& model : stored)
            model->serialize(stream);
    }
    stream << qint32(compositions.size());
    // Going through serialize lets a child of type CT_BOX append its box block right behind its
    // own stream, where the reader of the child expects it.
    for (const CompositionPtr& child : compositions)
        child->serialize(stream);
    writeSymbol(stream, electricSymbol);
    serializeParameters(stream);
    parameterModifyListManager->serialize(stream);
    if (whole)
        serializeCompositionBonds(stream);
    stream << qint32(type) << base;
    stream << qint32(holes.size());
    for (CompositionHole& hole : holes)
        hole.serialize(stream);
    stream << qint32(cuttingAreas.size());
    for (const TopoDS_Face& face : cuttingAreas) {
        // Each face is wrapped in a FigureShape for storage; readTypeAndTail unwraps it again and
        // refuses a shape that is not a face.
        FigureShape figure(face);
        figure.serialize(stream);
    }
    writeFloats(stream, mutableXAreas);
    writeFloats(stream, mutableYAreas);
    writeFloats(stream, mutableZAreas);
    stream << strongElectricName;
    writeSymbol(stream, secondElectricSymbol);
    writeQuaternion(stream, rotationOrigin);
    stream << xDimension << yDimension << zDimension;
    write_end(stream);
}

// Reads one composition with its subtree and returns it, or a CompositionBox built from it when
// the stored type is CT_BOX. The fields come in the order of writeCompositionStream, with extra or
// absent ones chosen by version. With loadModels false the models are passed over in the stream.
// The string behind nameRead is set as soon as the name is known, so a caller has it even if a
// later field fails; the short library form has no name and leaves it alone.
CompositionPtr Composition::unserialize(QDataStream& stream, int version, bool loadModels, bool loadLibraryData,
                                        QString* nameRead)
{
    streamlimits::NestingGuard nesting(compositionNesting, MAX_COMPOSITION_NESTING, stream);
    const bool withLibraryContent = loadLibraryData;
    auto composition = std::make_shared<Composition>();
    Composition& c = *composition;

    int v = c.read_begin(stream, version, VERSION);
    // For a head version from 3 to 99 the version that counts is the next integer: a head of 5
    // followed by 18 makes all later tests run with 18. A head of 110 is used directly.
    if (v >= FIRST_OWN_VERSION && v <= LAST_OWN_VERSION) {
        qint32 own = 0;
        stream >> own;
        streamlimits::requireOk(stream);
        v = own;
    }
    c.storedVersion = v;

    // The identity has to be in place before the isFromLibrary tests below, which choose the form
    // that is read next.
    CUID identity = c.cuid;
    identity.deserialize(stream, v);
    c.setCUID(identity);

    // Before version 110 a library composition was stored in a short form of its own, without
    // name, models, children or bonds. From 110 on it shares the common layout and just lacks
    // models and bonds.
    if (!withLibraryContent && v < VERSION && c.isFromLibrary()) {
        const qint32 storedType = unserializeLibraryComposition(composition, stream, v);
        c.read_end(stream);
        // A library box is followed by its box block in this form too: it is read as for a box of today.
        if (storedType == CT_BOX)
            return readBoxBlock(composition, stream, v);
        return composition;
    }
    const bool whole = withLibraryContent || !c.isFromLibrary();

    if (v > 8) {
        ZOKID id;
        id.deserialize(stream, v);
        c.zokid = id;
    }
    // Version 110 does not store this id. Children get theirs from their position in the list once
    // the parent has been read.
    if (v >= 10 && v <= 109) {
        stream >> c.internalId;
        streamlimits::requireOk(stream);
    }
    c.placement = readPlacement(stream);
    stream >> c.compositionName;
    streamlimits::requireOk(stream);
    if (nameRead)
        *nameRead = c.compositionName;

    if (whole) {
        const qint32 count = readCount(stream, minimalItemBytes(v));
        for (qint32 i = 0; i < count; ++i) {
            auto model = std::make_shared<Model>();
            if (loadModels) {
                model->deserialize(stream, v);
                if (model->isDamaged())
                    ZOK_LOG(EMessage::WARN, QStringLiteral("The model of composition \"%1\" is damaged: it is kept "
                                                           "as it was stored and shows nothing")
                                                .arg(c.compositionName));
                c.addModel(model);
            } else if (!model->ignoreSerializedData(stream, v, 102)) {
                // If the model could not be skipped it is read in full to move the stream past it.
                // It is not added to the composition, so it goes away at the end of the pass.
                model->deserialize(stream, v);
            }
        }
    }
    // Forms before 110 hold two counted lists of children one after the other; both end up in the
    // same list here. Reading just one of them would leave the stream in front of the second
    // count.
    const int lists = v < VERSION ? 2 : 1;
    for (int list = 0; list < lists; ++list) {
        const qint32 count = readCount(stream, minimalItemBytes(v));
        for (qint32 i = 0; i < count; ++i) {
            // Library content is not asked for here, which matches the writer: children are
            // written without it even when the top composition is written with it.
            const CompositionPtr child = unserialize(stream, v, loadModels, false);
            if (child)
                c.addComposition(child, !c.context.IsNull(), false);
        }
    }

    c.electricSymbol = readSymbol(stream, v, 0);
    c.unserializeParameters(stream, parameterVersionFor(v));
    // The manager is created even for versions up to 6, which store none, because the writer calls
    // it without a null test. It gets the parameters after they have been read.
    c.parameterModifyListManager = std::make_unique<ParameterModifyListManager>();
    if (v > 6)
        c.parameterModifyListManager->deserialize(stream, v);
    c.parameterModifyListManager->setParameters(c.getParameters(false));

    if (whole) {
        const qint32 count = readCount(stream, minimalItemBytes(v));
        for (qint32 i = 0; i < count; ++i) {
            auto bond = std::make_shared<CompositionBond>();
            try {
                bond->deserialize(stream, v);
            } catch (const BaseException& e) {
                ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") +
                                            QStringLiteral("Exception while deserializing composition bond") +
                                            e.getMessage());
                // The failure is logged and passed on: after a broken bond the position in the
                // stream is unknown, so the rest of the composition cannot be read.
                throw;
            }
            c.bonds.append(bond);
            bond->setParentComposition(composition);
        }
    }

    c.readTypeAndTail(stream, v);
    c.read_end(stream);

    if (c.type == CT_BOX)
        return readBoxBlock(composition, stream, v);
    // Numbers the children 1, 2, 3 and so on in list order, replacing ids read from older forms.
    c.generateInternalIDForAll();
    return composition;
}

// Reads the type and what follows it. Each test admits the fields that a version has: 107, for
// example, has the second symbol, the version pack flag and the rotation origin, but no dimensions
// at the end.
void Composition::readTypeAndTail(QDataStream& stream, int v)
{
    qint32 storedType = 0;
    stream >> storedType;
    streamlimits::requireOk(stream);
    // Before 108 a resizable composition carried its dimensions right behind the type. They are
    // taken over and the composition becomes a plain one; from 108 on the dimensions stand at the
    // end of the tail.
    if (v < 108 && storedType == CT_RESIZABLE) {
        readOlderResizableBlock(stream, xDimension, yDimension, zDimension);
        storedType = CT_COMPOSITION;
    }
    // The number is checked before the cast, so no value outside the enumeration gets into type.
    if (storedType < CT_COMPOSITION || storedType > CT_BOX)
        streamlimits::throwCorrupt(stream);
    type = CompositionType(storedType);
    if (v > 1)
        stream >> base;
    if (v > 5) {
        const qint32 count = readCount(stream, minimalItemBytes(v));
        for (qint32 i = 0; i < count; ++i) {
            CompositionHole hole;
            hole.deserialize(stream, v);
            holes.append(hole);
        }
    }
    if (v > 11) {
        const qint32 count = readCount(stream, minimalItemBytes(v));
        for (qint32 i = 0; i < count; ++i) {
            if (v < 100) {
                qint32 unused = 0;
                stream >> unused;
            }
            FigureShape figure;
            figure.deserialize(stream, v);
            const TopoDS_Shape shape = figure.topoShape();
            // IsNull comes first because asking a null shape for its type raises a kernel
            // exception. TopoDS::Face would likewise raise one for another kind of shape, so the
            // test turns both cases into a BaseException.
            if (shape.IsNull() || shape.ShapeType() != TopAbs_FACE)
                ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA,
                          Serializable::SUBCODE_CORRUPT, QStringLiteral("A cutting area is not a face"));
            cuttingAreas.append(TopoDS::Face(shape));
        }
    }
    if (v > 12) {
        readFloats(stream, mutableXAreas);
        readFloats(stream, mutableYAreas);
        readFloats(stream, mutableZAreas);
    }
    if (v > 16)
        stream >> strongElectricName;
    if (v == 18)
        stream >> fromPrivateLib;
    streamlimits::requireOk(stream);
    if (v > 102)
        secondElectricSymbol = readSymbol(stream, v, 1);
    if (v == 104) {
        float unused = 0;
        stream >> unused >> unused >> unused >> unused;
    }
    if (v >= 106 && v <= 109)
        readVersionPackFlag(stream, v);
    if (v > 106)
        rotationOrigin = readQuaternion(stream);
    if (v > 107)
        stream >> xDimension >> yDimension >> zDimension;
    streamlimits::requireOk(stream);
}

// A version pack follows for a flag of 1 alone; with another value nothing more is read and
// versionPack stays as it was.
void Composition::readVersionPackFlag(QDataStream& stream, int v)
{
    qint32 flag = 0;
    stream >> flag;
    streamlimits::requireOk(stream);
    if (flag == 1) {
        auto pack = std::make_shared<VersionPack>();
        pack->deserialize(stream, v);
        versionPack = pack;
    }
}

// Turns a composition that has been read into a box and completes it from the block behind its
// stream. The caller must return the box in place of the composition it passed in.
CompositionPtr Composition::readBoxBlock(const CompositionPtr& composition, QDataStream& stream, int v)
{
    const auto box = CompositionBox::makeFromComposition(composition, true);
    box->zokid = composition->zokid;
    BoxBlock block;
    block.deserialize(stream, v);
    // The stored sizes become a kernel solid and its mesh: sizes the kernel refuses, or so large that
    // meshing them would not end, are damaged data.
    for (const float size : {block.x, block.y, block.z})
        if (!std::isfinite(size) || std::abs(size) > MAX_BOX_SIZE)
            streamlimits::throwCorrupt(stream);
    // A negative size passes the test above, which looks at the magnitude: 1000000 is accepted,
    // 1000001 is not.
    box->setBoxSize(block.x, block.y, block.z);
    box->setBoxType(CompositionBox::BoxType(block.boxType));
    // OCC_CATCH_SIGNALS lets a signal raised inside the kernel arrive as a Standard_Failure where
    // the kernel is built to convert signals. Either way the caller sees the corrupt-data error
    // and no kernel exception.
    try {
        OCC_CATCH_SIGNALS
        box->updateBox();
    } catch (const Standard_Failure&) {
        streamlimits::throwCorrupt(stream);
    }
    return box;
}

// Reads the short library form from behind the identity up to its end. The stored type is returned
// and not set on the composition, because the caller needs it to know whether a box block follows.
qint32 Composition::unserializeLibraryComposition(const CompositionPtr& composition, QDataStream& stream, int v)
{
    Composition& c = *composition;
    if (v > 8) {
        ZOKID id;
        id.deserialize(stream, v);
        c.zokid = id;
    }
    if (v > 9) {
        stream >> c.internalId;
        streamlimits::requireOk(stream);
    }
    c.placement = readPlacement(stream);
    const int parameterVersion = parameterVersionFor(v);
    c.unserializeParameters(stream, parameterVersion);
    // These versions hold a second parameter list. Its entries are marked as inherited before they
    // are merged into the composition's own parameters.
    if (v >= 20 && v <= 101) {
        for (const auto& parameter : Parameter::unserializeParametersList(stream, parameterVersion)) {
            parameter->setInheritedFromOther(true);
            c.addOrUpdateParameter(parameter);
        }
    }
    c.parameterModifyListManager = std::make_unique<ParameterModifyListManager>();
    if (v > 6)
        c.parameterModifyListManager->deserialize(stream, v);
    c.parameterModifyListManager->setParameters(c.getParameters(false));

    qint32 unusedType = 0;
    stream >> unusedType;
    streamlimits::requireOk(stream);
    if (v < 108 && unusedType == CT_RESIZABLE)
        readOlderResizableBlock(stream, c.xDimension, c.yDimension, c.zDimension);
    if (v > 1)
        stream >> c.base;
    if (v > 5) {
        const qint32 count = readCount(stream, minimalItemBytes(v));
        for (qint32 i = 0; i < count; ++i) {
            CompositionHole hole;
            hole.deserialize(stream, v);
            c.holes.append(hole);
        }
    }
    if (v == 18) {
        stream >> c.fromPrivateLib;
    } else {
        // The order differs from readTypeAndTail: here the dimensions come before the rotation
        // origin, and the origin starts with 109, not 107. Version 108 thus has flag and
        // dimensions, 109 has all three.
        if (v > 105)
            c.readVersionPackFlag(stream, v);
        if (v > 107)
            stream >> c.xDimension >> c.yDimension >> c.zDimension;
        if (v > 108)
            c.rotationOrigin = readQuaternion(stream);
    }
    streamlimits::requireOk(stream);
    return unusedType;
}

// Reads a file just far enough to learn its identity. Both output arguments are assigned last, so
// they keep their old values when the result is false. No exception leaves the method; a failure
// inside the try block is logged.
bool Composition::readCompositionDataFromPath(const QString& path, std::shared_ptr<CompositionHeaderData>& header,
                                              CUID& identity)
{
    try {
        auto file = std::make_shared<ZOKFile>(ZOKFile::CompositionFile);
        file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
        if (!(file->getStatus() & BaseFile::STATUS_COMPLETE) || (file->getStatus() & BaseFile::STATUS_ERROR))
            return false;
        std::unique_ptr<QDataStream> stream(file->getDataStreamToRead());
        // Serves only to open the head of the composition block, which is framed like a box block;
        // its sizes are not used.
        BoxBlock scratch;
        int v = scratch.beginRead(*stream, file->getFileFormatVersion());
        if (v >= FIRST_OWN_VERSION && v <= LAST_OWN_VERSION) {
            qint32 own = 0;
            *stream >> own;
            streamlimits::requireOk(*stream);
            v = own;
        }
        CUID read;
        read.deserialize(*stream, v);
        // Files of format versions before 11 carry no header record: the caller gets an empty one
        // rather than none.
        const std::shared_ptr<CompositionHeaderData> record = file->getCompositionHeaderData();
        header = record ? record : std::make_shared<CompositionHeaderData>();
        identity = read;
        return true;
    } catch (const BaseException& e) {
        ZOK_LOG(EMessage::ERR,
                QStringLiteral("Blad podczas proby odczytu informacji naglowkowych z pliku kompozycji: %1")
                    .arg(e.getMessage()));
    } catch (...) {
        ZOK_LOG(EMessage::ERR,
                QStringLiteral("Nieznany blad podczas proby odczytu informacji naglowkowych z pliku kompozycji."));
    }
    return false;
}

// Builds a tree of packs that mirrors the tree of children, in the same order. A missing symbol is
// recorded as -1.
std::shared_ptr<VersionPack> Composition::buildVersionPack() const
{
    auto pack = std::make_shared<VersionPack>();
    pack->setCompositionVersion(int(cuid.getCompositionVersion()));
    pack->setFirstSymbolId(electricSymbol ? electricSymbol->getSymbolId() : -1);
    pack->setSecondSymbolId(secondElectricSymbol ? secondElectricSymbol->getSymbolId() : -1);
    for (const CompositionPtr& child : compositions)
        pack->addChild(child->buildVersionPack());
    return pack;
}

void Composition::createVersionPack()
{
    versionPack = buildVersionPack();
}

// Hands out a copy, so replacing values in the result does not alter the stored pack. Null means
// that no pack was read or created.
std::shared_ptr<VersionPack> Composition::getVersionPack() const
{
    return versionPack ? std::make_shared<VersionPack>(*versionPack) : nullptr;
}

QDataStream& operator<<(QDataStream& stream, const CompositionPtr& composition)
{
    if (!composition)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, Serializable::SUBCODE_WRITE_FAILED,
                  QStringLiteral("An empty composition cannot be written"));
    composition->serialize(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CompositionPtr& composition)
{
    // The target is assigned after the whole read has succeeded; if unserialize throws, it keeps
    // its old value. Models are loaded, the content of library compositions is not requested.
    composition = Composition::unserialize(stream, VERSION, true, false);
    return stream;
}
