// Storage of the common part of a project, its copies, and the header records of project files.

#include "core/model/projects/project.h"

#include "core/model/compositiongroup.h"
#include "core/model/models/model.h"
#include "core/model/object3d.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemeparser.h"
#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/pguid.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/storedmembers.h"
#include "core/model/projects/valuation.h"
#include "core/model/selectionmanager.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/task.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>
#include <QScopeGuard>

#include <exception>

namespace {

/// The paper format of sheets made to read a stored sheet into.
constexpr qint32 FIRST_PAPER_FORMAT = 0;
/// Smallest stored object of a version-107 list: its type and two flags.
constexpr qint64 MIN_OBJECT_BYTES = 4 + 1 + 1;

// The count is signed in the file and is checked against the smallest size an item can have, so a
// corrupt number is caught here and not in the loops that run up to it.
qint32 readCount(QDataStream& stream, qint64 minItemBytes)
{
    qint32 count = 0;
    stream >> count;
    return qint32(Serializable::checkedCount(stream, count, minItemBytes));
}

/// A list of lists of int32 in the stream's list form, every count bounded by the bytes left.
QList<QList<qint32>> readLegacyTable(QDataStream& stream)
{
    quint32 rows = 0;
    stream >> rows;
    // A row takes at least 4 bytes, since even an empty list starts with its own 32-bit count.
    Serializable::checkedCount(stream, qint64(rows), 4);
    QList<QList<qint32>> table;
    for (quint32 i = 0; i < rows; ++i)
        table.append(streamlimits::readIntList(stream));
    return table;
}

// QDataStream does not throw when data runs out, it only changes its status. The check therefore
// comes between the read and the use of the flag.
bool readBool(QDataStream& stream)
{
    bool value = false;
    stream >> value;
    streamlimits::requireOk(stream);
    return value;
}

} // namespace

// Gives the format number under which a project of this version stored its compositions. The tests
// run from the newest down, because a headed version also passes the two tests below: project
// version 1 gives 1, 5 gives 2, 7 gives 3, and a headed version gives 101.
int Project::compositionVersionFor(int projectVersion)
{
    if (projectVersion > LAST_VERSION_WITHOUT_HEAD)
        return 101;
    if (projectVersion >= 7)
        return 3;
    if (projectVersion >= 2)
        return 2;
    return 1;
}

// ---- writing

void Project::serialize(QDataStream& stream)
{
    // The order of the writes below is the format itself: deserialize reads the same fields in the
    // same order. A field added here needs a higher VERSION and a read there under a matching
    // version test, or everything stored after it is read out of step.
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    pguid->serialize(stream);
    stream << projectName;
    writeObjects(stream);

    stream << qint32(electricSchemes.size());
    for (const auto& scheme : electricSchemes)
        scheme->serialize(stream);

    // The stored count must equal the number of sheets written after it, so both loops ask the
    // same question. With three sheets of which one cannot be stored, 2 is written; writing 3
    // would make the reader take the export list for a sheet.
    qint32 storedSheets = 0;
    for (const auto& sheet : sheets)
        storedSheets += sheet->canBeSerialized() ? 1 : 0;
    stream << storedSheets;
    for (const auto& sheet : sheets) {
        if (sheet->canBeSerialized())
            sheet->serialize(stream);
    }

    stream << qint32(exports.size());
    for (const auto& definition : exports)
        definition->serialize(stream);
    stream << frontElementsHidden;
    stream << qint32(parameters.size());
    for (const auto& parameter : parameters)
        parameter->serialize(stream);
    stream << qint32(valuations.size());
    for (const auto& valuation : valuations)
        valuation->serialize(stream);
    stream << providerId;
    write_end(stream);
}

// Each object becomes a 32-bit type, two one-byte flags and its body. Those six leading bytes are
// what MIN_OBJECT_BYTES counts when readObjects bounds the list.
void Project::writeObjects(QDataStream& stream)
{
    stream << qint32(objects3D.size());
    for (const auto& object : objects3D) {
        // For anything but a composition this is null and the flags keep their defaults. They are
        // written all the same, so that every entry has one layout; readObjects does not use them
        // for a group.
        const auto composition = object->getObject3DType() == Object3D::COMPOSITION_TYPE
                                     ? std::dynamic_pointer_cast<Composition>(object)
                                     : nullptr;
        bool transparent = false;
        bool visible = true;
        if (composition) {
            transparent = composition->isTransparencyOn();
            // A front element hidden only because the project hides front elements is stored as
            // visible: the flag hides it again when the project is read. The flag is asked first: the
            // front parameter is looked up by name (its dynamic parameters built on the way), which for
            // every composition of a large project was a sixth of the record's time.
            visible = (frontElementsHidden && composition->getUserVisibility() && composition->isFrontElement()) ||
                      composition->isVisible();
        }
        stream << qint32(object->getObject3DType()) << transparent << visible;
        object->serialize(stream);
    }
}

// ---- reading

void Project::deserialize(QDataStream& stream, int version)
{
    changedFlag = 0;
    changedFlagEnabled = false;
    readDamage.clear();
    // The version returned here, not the parameter, steers every version test below and is passed
    // on to the parts.
    const int v = read_begin(stream, version, VERSION);
    lastDeserializeVersion = v;

    // Read into a local first: if the read throws, the identity held so far is untouched. The
    // assignment then overwrites the existing PGUID object instead of replacing it, so whoever
    // shares the pointer sees the new value.
    PGUID identity;
    identity.deserialize(stream, v);
    *pguid = identity;
    stream >> projectName;
    streamlimits::requireOk(stream);
    legacyTable.clear();
    // The table has to be consumed where it was stored, or the object list after it would be read
    // from the wrong place. Version 50 has it here, 103 has it here and once more near the end,
    // and 106 has none; serialize does not write it.
    if (v >= 24 && v <= 105)
        legacyTable = readLegacyTable(stream);

    {
        // The models' damage is told with the rest of the project's, once the whole of it is known.
        const bool held = Model::holdDamageWarnings(true);
        // Puts back the earlier setting and not simply false, so a caller that already holds the
        // warnings keeps holding them. The guard also does this when readObjects throws.
        const auto release = qScopeGuard([held] { Model::holdDamageWarnings(held); });
        readObjects(stream, v);
    }
    noteDamagedModels();
    // A project that lost parts of its file differs from it: closing or quitting asks to save it.
    if (!readDamage.isEmpty())
        markUnsaved();

    // Schemes and sheets hold graphics items, sheets and valuations are QObjects: what follows the 3D
    // objects is made on the user-interface thread, also when a worker reads the project (the worker
    // waits meanwhile; on the user-interface thread this runs at once).
    std::exception_ptr failure;
    // An exception must not escape into the event handling of another thread. It is caught inside
    // the call, carried out in failure and rethrown on the thread that called deserialize.
    // Capturing by reference works because the caller waits until the call is done.
    Task::runOnUserInterfaceThread([&] {
        try {
            // A stored scheme, sheet or definition of a headed version is at least a block head.
            const qint64 minBlock = v > LAST_VERSION_WITHOUT_HEAD ? HEAD_SIZE : 1;
            const qint32 schemeCount = readCount(stream, minBlock);
            for (qint32 i = 0; i < schemeCount; ++i) {
                auto scheme = std::make_shared<ElectricScheme>();
                scheme->deserialize(stream, v);
                addElectricScheme(scheme);
            }
            // Each test below names the first version that stored the part. A version 10 record
            // has schemes, sheets and exports and nothing of the later parts; reading the hidden
            // flag from it, which came with 11, would run past its own data. A part that is absent
            // leaves its member as it was.
            if (v >= 3) {
                const qint32 sheetCount = readCount(stream, minBlock);
                for (qint32 i = 0; i < sheetCount; ++i) {
                    auto sheet = std::make_shared<Sheet>(FIRST_PAPER_FORMAT);
                    sheet->setParentProject(this);
                    sheet->deserialize(stream, v);
                    // Appended without the refill of addSheet: the texts are filled once below, when
                    // the project's parameters have been read too.
                    sheets.append(sheet);
                }
            }
            if (v >= 9)
                readExports(stream, v);
            if (v >= 11)
                frontElementsHidden = readBool(stream);
            // Parameter lists have their own format numbers, like compositions: 3 before the block
            // heads and 101 with them.
            if (v >= 18)
                parameters = Parameter::unserializeParametersList(stream, v <= LAST_VERSION_WITHOUT_HEAD ? 3 : 101);
            if (v >= 25) {
                const qint32 count = readCount(stream, minBlock);
                for (qint32 i = 0; i < count; ++i) {
                    auto valuation = std::make_shared<Valuation>();
                    valuation->deserialize(stream, v);
                    addValuation(valuation);
                }
            }
            if (v >= 102) {
                // Read into a local so that providerId changes only after the stream has been
                // checked.
                QString provider;
                stream >> provider;
                streamlimits::requireOk(stream);
                providerId = provider;
            }
            // The second place of the table, in versions 103 and 104 only. What is read here
            // replaces the table read near the start.
            if (v == 103 || v == 104)
                legacyTable = readLegacyTable(stream);
            // This needs the sheets and the parameters together, so it has to stay behind both
            // reads.
            loadSheetLabelsFromParameters();
            read_end(stream);
            changedFlagEnabled = true;

            const auto parser = ElectricSchemeParser::parser();
            for (const auto& scheme : electricSchemes) {
                QString report;
                parser->checkTopology(scheme, report, true);
            }
        } catch (...) {
            failure = std::current_exception();
        }
    });
    if (failure)
        std::rethrow_exception(failure);
}

// Three layouts are read here. From 107 on there is one list of typed objects, groups included, in
// which damage is noted per object; 106 has one list of compositions with two flags each; older
// versions have two lists of compositions, one after the other. In all three, compositions end in
// takeReadComposition.
void Project::readObjects(QDataStream& stream, int v)
{
    const int compositionVersion = compositionVersionFor(v);
    if (v >= 107) {
        const qint32 count = readCount(stream, MIN_OBJECT_BYTES);
        for (qint32 i = 0; i < count; ++i) {
            // A damaged object costs that object: the rest of the project is read on after it.
            QString name;
            // Besides the object this fills name, which the damage note uses. A group sets it only
            // after its deserialize has returned, so a group that throws leaves it empty and is
            // noted by position: index 2 becomes "object 3 of the project".
            const auto readObject = [&](QDataStream& s, qint32 type) -> std::shared_ptr<Object3D> {
                name.clear();
                if (type == Object3D::COMPOSITION_TYPE)
                    return Composition::unserialize(s, compositionVersion, true, false, &name);
                if (type == Object3D::COMPOSITION_GROUP_TYPE) {
                    auto group = std::make_shared<CompositionGroup>();
                    group->deserialize(s, v);
                    name = group->getName();
                    return group;
                }
                ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, SUBCODE_CORRUPT,
                          QCoreApplication::translate("Project", "an object of unknown type %1").arg(type));
            };
            // The third argument marks the last entry. After it comes the scheme list and not
            // another object, so the end of that entry cannot be recognised in the same way as the
            // others.
            const StoredMembers::Member member =
                StoredMembers::read(stream, v, i + 1 == count, readObject, &StoredMembers::blockListStartsHere);
            // Noted before the test for a missing object: damage can come with an object that was
            // partly read or with none at all, and both must reach the list.
            if (!member.damage.isEmpty())
                readDamage.append(ReadDamage{
                    name.isEmpty() ? QCoreApplication::translate("Project", "object %1 of the project").arg(i + 1)
                                   : name,
                    member.damage});
            if (!member.object)
                continue;
            // The static casts below rely on readObject, which returns either a composition or a
            // group and throws for any other type. A new object type needs a branch there and
            // here.
            if (member.object->getObject3DType() == Object3D::COMPOSITION_TYPE) {
                takeReadComposition(std::static_pointer_cast<Composition>(member.object), member.transparent,
                                    member.visible);
            } else {
                const auto group = std::static_pointer_cast<CompositionGroup>(member.object);
                readDamage.append(group->takeReadDamage());
                addCompositionGroup(group);
            }
        }
        return;
    }
    if (v == 106) {
        // At least the two one-byte flags stand before each composition.
        const qint32 count = readCount(stream, 2);
        for (qint32 i = 0; i < count; ++i) {
            const bool transparent = readBool(stream);
            const bool visible = readBool(stream);
            takeReadComposition(Composition::unserialize(stream, compositionVersion, true, false), transparent,
                                visible);
        }
        return;
    }
    // Both lists have the same entry layout, and it grew with the versions: the flags came with 5
    // and the id with 10. A version 4 entry is just the composition, which is then taken as opaque
    // and visible.
    for (int list = 0; list < 2; ++list) {
        const qint32 count = readCount(stream, 1);
        for (qint32 i = 0; i < count; ++i) {
            ZOKID stored;
            if (v >= 10)
                stored.deserialize(stream, v);
            bool transparent = false;
            bool visible = true;
            if (v >= 5) {
                transparent = readBool(stream);
                visible = readBool(stream);
            }
            auto composition = Composition::unserialize(stream, compositionVersion, true, false);
            // The id stored beside the composition is only a fallback; one that the composition
            // read for itself stays.
            if (composition && v >= 10 && composition->getZOKID().isEmpty())
                composition->setZOKId(stored);
            takeReadComposition(composition, transparent, visible);
        }
    }
}

// Adds one note per composition, however many of its models are damaged: the break stops at the
// first. The top composition is put in front of its own list so that its models are looked at too.
// It walks the compositions already added to the project, so it has to run after readObjects.
void Project::noteDamagedModels()
{
    for (const auto& top : getCompositions(true)) {
        QList<CompositionPtr> all = top->getAllLevelsCompositions(false);
        all.prepend(top);
        for (const auto& composition : all) {
            for (const auto& model : composition->getModels()) {
                if (model->isDamaged()) {
                    readDamage.append(ReadDamage{composition->getCompositionName(),
                                                 QCoreApplication::translate("Project", "its 3D model is damaged "
                                                                                        "and is not shown")});
                    break;
                }
            }
        }
    }
}

// The common end of every layout in readObjects. A null composition is passed over, and the
// reading goes on with the next entry.
void Project::takeReadComposition(const std::shared_ptr<Composition>& composition, bool transparent, bool visible)
{
    if (!composition)
        return;
    // Transparency first: a hidden composition refuses it, and would lose it on the next save.
    if (transparent)
        composition->setTransparency();
    if (!visible)
        composition->hide();
    addComposition(composition, true);
}

// Before the block heads, each definition was stored as a byte array, whose 32-bit length explains
// the minimum of 4. It is read through a stream of its own, so a definition that uses fewer bytes
// than its array does not shift the entries after it.
void Project::readExports(QDataStream& stream, int v)
{
    const qint32 count = readCount(stream, v > LAST_VERSION_WITHOUT_HEAD ? HEAD_SIZE : 4);
    for (qint32 i = 0; i < count; ++i) {
        auto definition = std::make_shared<BaseExport>();
        if (v <= LAST_VERSION_WITHOUT_HEAD) {
            QByteArray bytes;
            stream >> bytes;
            streamlimits::requireOk(stream);
            QDataStream inner(bytes);
            // A new QDataStream starts with the newest format of the Qt in use and takes nothing
            // over from the outer stream, so the old format must be set before the first read.
            inner.setVersion(QDataStream::Qt_4_6);
            definition->deserialize(inner, v);
        } else {
            definition->deserialize(stream, v);
        }
        addExport(definition);
    }
}

QList<std::shared_ptr<Model>> Project::getStoredModels() const
{
    QList<std::shared_ptr<Model>> stored;
    for (const auto& composition : getCompositions(true))
        composition->appendStoredModels(stored);
    return stored;
}

// ---- copies

void Project::clone_function(ProjectPtr source)
{
    // A null source leaves this project exactly as it was.
    if (!source)
        return;
    // What belongs to one open project starts afresh here: selection, numbering, path and change
    // flag. With an empty path the copy does not pass for the file of the source.
    nextNumId = 1;
    selectionManager = std::make_shared<SelectionManager>();
    // The copy has the same identity value in an object of its own. Sharing the pointer would let
    // a later deserialize of one project overwrite the identity of the other.
    pguid = std::make_shared<PGUID>(*source->pguid);
    projectName = source->projectName;
    projectType = source->projectType;
    lastDeserializeVersion = source->lastDeserializeVersion;
    filePath.clear();
    selected = false;
    changedFlag = 0;
    gui = nullptr;
    compositionBondsAddingMode = false;
    compositionBondFiguresVisible = false;
    creationTime = source->creationTime;

    for (const auto& composition : source->getCompositions(true)) {
        auto copy = std::dynamic_pointer_cast<Composition>(composition->clone());
        if (!copy)
            continue;
        // The ids are carried over before the copy is added, so it enters this project under the
        // ids of the source.
        copy->copyAllZOKIDs(composition);
        addComposition(copy, true);
    }
    for (const auto& scheme : source->electricSchemes)
        electricSchemes.append(std::make_shared<ElectricScheme>(*scheme));
    for (const auto& sheet : source->sheets) {
        auto copy = std::make_shared<Sheet>(*sheet);
        copy->setParentProject(this);
        sheets.append(copy);
        // Comes after the schemes have been copied and the new parent is set, since the copied
        // sheet is to refer to the schemes of this project. Copying sheets before schemes would
        // leave nothing to point to.
        copy->updateElectricSchemePointers(source);
    }
    for (const auto& definition : source->exports)
        exports.append(definition->clone());
    frontElementsHidden = source->frontElementsHidden;
    // Setting the flag alone does not hide anything. The call applies it to the compositions,
    // which is why it follows the loop that adds them.
    if (frontElementsHidden)
        hideFrontElements();
    legacyTable = source->legacyTable;
}

// ---- header records

bool Project::readProjectDataFromPath(const QString& path, std::shared_ptr<ProjectHeaderData>& header)
{
    // On every false return the caller's header stays untouched; it is assigned only after the
    // file was read and has yielded a header.
    if (!QFileInfo::exists(path))
        return false;
    auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
    if (!file->readProjectHeaderData(path) || !file->getProjectHeaderData())
        return false;
    header = file->getProjectHeaderData();
    return true;
}

// Keeps the same rule as readProjectDataFromPath: header changes only on success. The file is
// opened as the complex kind and asked for the complex header.
bool Project::readComplexProjectDataFromPath(const QString& path, std::shared_ptr<ComplexProjectHeaderData>& header)
{
    if (!QFileInfo::exists(path))
        return false;
    auto file = std::make_shared<ZOKFile>(ZOKFile::ComplexProjectFile);
    if (!file->readProjectHeaderData(path) || !file->getComplexProjectHeaderData())
        return false;
    header = file->getComplexProjectHeaderData();
    return true;
}
