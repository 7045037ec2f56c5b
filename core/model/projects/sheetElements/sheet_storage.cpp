// Storage of a sheet: the sheet body (version 104, readable back to version 8), the component factory
// and the references between components (clone families, the projection of a dimension or an arrow,
// the arrows of a description item, the members of a group), and the conversion of old dimensions.
#include "core/model/projects/sheetElements/sheet.h"

#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionarc.h"
#include "core/model/projects/compositionedge.h"
#include "core/model/projects/compositionpoint.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/electricschemegroup.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/projects/sheetElements/sheetlinks_p.h"
#include "core/model/projects/sheetElements/sheetstreams.h"
#include "core/model/projects/sheetElements/tablesheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QDataStream>
#include <QSet>
#include <algorithm>

#include <cmath>
#include <limits>

namespace {

// A field added to the end of the body needs a higher number here and a gate in deserialize(), as
// the edition data has with v > 103. Without the gate an older sheet would be read past the fields
// it holds.
constexpr int SHEET_VERSION = 104;
constexpr int SHEET_COMPATIBLE_VERSION = 102;

// Ceilings of the counts a stored sheet declares. Each count is also checked against the bytes left.
constexpr qint64 MAX_PAGES = 1000;
constexpr qint64 MAX_RECORDS = 200000;
constexpr qint64 MAX_REFERENCES = 200000;
constexpr qint64 MAX_PATHS = 200000;
// Stored size of one record number or one nested count. With it a declared count of 1000
// references needs 4000 bytes left in the stream, so a damaged count is caught before memory is
// reserved for it.
constexpr qint64 INT32_BYTES = 4;

/// A count of positions or entries: 0 or less reads as nothing; more must fit into what is left.
int readBoundedCount(QDataStream& stream, qint64 minItemBytes, qint64 maxCount)
{
    const qint32 count = streamlimits::readInt32(stream);
    if (count <= 0)
        return 0;
    return int(Serializable::checkedCount(stream, count, minItemBytes, maxCount));
}

// Reads a count and then that many record numbers, without judging the numbers: -1 or a number
// past the last record comes through as it is. Sheet::deserialize() filters them when it resolves
// the references. The caller sets the stream version first.
QList<int> readPositions(QDataStream& stream)
{
    const int count = readBoundedCount(stream, INT32_BYTES, MAX_REFERENCES);
    QList<int> positions;
    positions.reserve(count);
    for (int i = 0; i < count; ++i)
        positions.append(streamlimits::readInt32(stream));
    return positions;
}

/// What a component record of the sheet body refers to, by record number.
struct Record
{
    // Null when the type was unknown or the record was dropped. The Record itself stays in the
    // list either way, because references count records and a removed slot would shift the later
    // numbers.
    SheetComponentPtr component;
    // Decides whether the component joins the sheet and whether other records may refer to it.
    bool kept = false;
    // Record number of the projection of a dimension or an arrow. It means something only together
    // with hasProjection, and may be -1 there too, when no projection was found at writing.
    int projection = -1;
    bool hasProjection = false;
    // Pairs of an item's index in its description and the record numbers of that item's arrows.
    QList<QPair<int, QList<int>>> itemArrows;
    QList<int> members;
    QList<int> clones;
};

/// Old data named a dimension's compositions by their ids: name them by their paths in the project.
void convertTargetsToPaths(const std::shared_ptr<DimensionSheet>& dimension, Project* project)
{
    // Without a project there is nothing to look the ids up in, so the targets keep them.
    if (!project)
        return;
    for (const auto& target : {dimension->getFirstPrimitive(), dimension->getSecondPrimitive()}) {
        // An empty id marks a target that is absent by id or already named by its path, so running
        // the conversion twice changes nothing more.
        if (!target || target->getZOKID().isEmpty())
            continue;
        const std::shared_ptr<Composition> composition = project->getCompositionByZOKID(target->getZOKID(), true);
        if (!composition)
            continue;
        // The id is cleared only once its composition has been found. A target whose composition
        // is gone keeps its id, so what it referred to is not lost.
        target->setZOKID(ZOKID());
        target->setPath(composition->buildInternalPath());
    }
}

/// Breaks the links the records made among themselves, so that a failed read frees them.
void releaseRecords(QList<Record>& records)
{
    // Linked components hold each other through shared pointers, so emptying the list alone would
    // leave such a ring alive. The links are cut first, then the list lets go of its own pointers.
    for (Record& record : records)
        if (record.component)
            record.component->clearConnectedComponents();
    records.clear();
}

} // namespace

// --- component factory ---

SheetComponentPtr SheetComponent::deserialize_child(QDataStream& stream, int version)
{
    // The stream version fixes how Qt types are encoded. It is set again after nested reads and
    // writes throughout this storage code, because they share the stream and the format must not
    // depend on the version they leave behind.
    stream.setVersion(QDataStream::Qt_4_6);
    const qint32 code = streamlimits::readInt32(stream);
    SheetComponentPtr component;
    // Each case makes a component with starting values only; the call to its deserialize() below
    // then reads the body. A new component type needs a case here as well as in the record
    // switches of Sheet::serialize() and Sheet::deserialize(), which handle its references.
    switch (code) {
    case SCT_PAPER_SHEET_TYPE:
        component = std::make_shared<PaperSheet>(PaperSheet::A4);
        break;
    case SCT_ELECTRIC_SCHEME_PROJECTION_TYPE:
        component = std::make_shared<ElectricSchemeProjection>();
        break;
    case SCT_MODELVIEW_PROJECTION_TYPE: {
        auto projection = std::make_shared<ModelviewProjection>();
        projection->init();
        component = projection;
        break;
    }
    case SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE:
        component = sheetlinks::newDescription();
        break;
    case SCT_DESCRIPTION_ARROW_SHEET_TYPE:
        component = std::make_shared<DescriptionArrowSheet>();
        break;
    case SCT_DIMENSION_SHEET_TYPE:
        component = std::make_shared<DimensionSheet>();
        break;
    case SCT_ELECTRIC_SCHEME_GROUP_TYPE:
        component = std::make_shared<ElectricSchemeGroup>();
        break;
    case SCT_TEXT_SHEET_TYPE:
        component = std::make_shared<TextSheet>(QString(), QFont(), QColor());
        break;
    case SCT_FIGURE_SHEET_TYPE:
        component = std::make_shared<FigureSheet>();
        break;
    case SCT_IMAGE_SHEET_TYPE:
        component = std::make_shared<ImageSheet>();
        break;
    case SCT_TABLE_SHEET_TYPE:
        component = std::make_shared<TableSheet>();
        break;
    case SCT_GROUP_SHEET_TYPE:
        component = std::make_shared<GroupSheet>();
        break;
    case SCT_DIMENSION_SHEET2_TYPE:
        component = std::make_shared<DimensionSheet2>();
        break;
    default:
        break;
    }
    if (!component) {
        // Without a component nothing reads the body: skip it by its block head, or give up where
        // the data has no heads, instead of reading the following records out of step.
        if (version <= LAST_VERSION_WITHOUT_HEAD)
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, Serializable::SUBCODE_CORRUPT,
                      QStringLiteral("Sheet component of unknown type %1 in data without block heads").arg(code));
        Serializable skipped;
        skipped.ignoreSerializedData(stream, version, std::numeric_limits<int>::max());
        // Null tells the caller that the body was passed over. Sheet::deserialize() leaves that
        // record empty and goes on.
        return nullptr;
    }
    component->deserialize(stream, version);
    return component;
}

// --- writing ---

int Sheet::storedPosition(const SheetComponentPtr& component) const
{
    // Gives -1 for a null component and, during a write, for one that is not in the sheet. Inside
    // serialize() the answer comes from the hash made there; at other times the list is searched.
    if (!component)
        return -1;
    if (positionsWhileWriting)
        return positionsWhileWriting->value(component.get(), -1);
    return findIndex(component);
}

// Writes the count and then the sorted positions. A clone outside the sheet still takes its place
// as -1: clones at 7, 3 and one elsewhere are stored as 3, -1, 3, 7, the first number being the
// count. Reading drops the -1.
void Sheet::serializeClonesData(SheetComponentPtr component, QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_6);
    // In list order: the family's own order depends on its history, and equal sheets give equal bytes.
    QList<int> positions;
    component->forEachConnectedClone([&](const SheetComponentPtr& clone) { positions.append(storedPosition(clone)); });
    std::sort(positions.begin(), positions.end());
    stream << qint32(positions.size());
    for (int position : positions)
        stream << qint32(position);
}

// Returns bare record numbers and links nothing, since a clone may be stored after the record that
// names it. deserialize() connects the families once all records are read.
QList<int> Sheet::unserializeClonesData(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_6);
    return readPositions(stream);
}

// The order of the writes is the format: head, sheet fields, records, description flag,
// parameters, published flag, paths, publication data. deserialize() reads them in the same order,
// so a change here needs its counterpart there. A throw midway leaves a partly written stream,
// which the caller has to discard.
void Sheet::serialize(QDataStream& stream)
{
    // Positions come from one hash made per write: a reference costs O(1), not a search of the list.
    QHash<const SheetComponent*, int> positions;
    positions.reserve(components.size());
    // If a component stands in the list twice, its first position is the one that references use.
    for (int i = 0; i < components.size(); ++i)
        if (components[i] && !positions.contains(components[i].get()))
            positions.insert(components[i].get(), i);
    // Clears the member pointer on every way out, including the throw for a wrong scheme below;
    // otherwise storedPosition() would go on using a hash that no longer exists. The guard is
    // declared after the hash, so it is destroyed before it.
    struct Positions
    {
        Sheet& sheet;
        ~Positions() { sheet.positionsWhileWriting = nullptr; }
    } scope{*this};
    positionsWhileWriting = &positions;

    write_begin(stream, SHEET_VERSION, SHEET_COMPATIBLE_VERSION);
    stream << sheetName << qint32(type) << qint32(paperFormat) << qint32(pages.size()) << qint32(paperOrientation);

    // The number of records goes ahead of the records, so this loop must skip exactly the
    // components that the writing loop skips. A differing condition would make the reader take the
    // wrong number of records.
    qint32 stored = 0;
    for (const SheetComponentPtr& component : qAsConst(components))
        if (component && component->canBeSerialized())
            ++stored;
    stream << stored;

    // Any type other than 0 writes a template: descriptions and their arrows become empty
    // placeholders, and old and new dimensions are stored without references.
    const bool asTemplate = type != 0;
    SheetComponentPtr descriptionPlaceholder;
    SheetComponentPtr arrowPlaceholder;
    for (const SheetComponentPtr& component : qAsConst(components)) {
        if (!component || !component->canBeSerialized())
            continue;
        const SheetComponent::SheetComponentType kind = component->getType();
        // The placeholder keeps the declared record count true while the content stays out. It is
        // made at the first need and written again for each further description. The continue also
        // skips the arrow and clone lists, which matches readClones = false on the reading side.
        if (asTemplate && kind == SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE) {
            if (!descriptionPlaceholder)
                descriptionPlaceholder = sheetlinks::newDescription();
            SheetComponent::serialize_child(stream, descriptionPlaceholder);
            continue;
        }
        if (asTemplate && kind == SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE) {
            if (!arrowPlaceholder)
                arrowPlaceholder = std::make_shared<DescriptionArrowSheet>();
            SheetComponent::serialize_child(stream, arrowPlaceholder);
            continue;
        }
        SheetComponent::serialize_child(stream, component);
        stream.setVersion(QDataStream::Qt_4_6);
        switch (kind) {
        case SheetComponent::SCT_ELECTRIC_SCHEME_PROJECTION_TYPE: {
            auto projection = std::dynamic_pointer_cast<ElectricSchemeProjection>(component);
            // Position of the scheme in the project's list, so the third scheme is stored as 2. It
            // stays -1 when there is no project or no match; in a complex project the reader takes
            // -1 for the complex scheme.
            qint32 index = -1;
            if (projection && parentProject) {
                const auto* schemes = parentProject->getElectricSchemes();
                for (int i = 0; i < schemes->size(); ++i)
                    if (projection->getElectricScheme() && schemes->at(i) == projection->getElectricScheme()) {
                        index = i;
                        break;
                    }
                // In a switchboard project a projection that is not static must point at one of
                // the project's schemes. The write is abandoned here, because a stored -1 would
                // make the reader drop the projection.
                if (index < 0 && parentProject->getProjectType() == Project::SWITCHBOARD_PROJECT &&
                    !projection->isStatic())
                    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_CANNOT_BUILD, 0,
                              QStringLiteral("Wrong electric scheme pointer"));
            }
            stream << index;
            break;
        }
        case SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE: {
            // Nested lists: the number of items, then for each item its arrow count and positions.
            // Two items, the first with arrows at 4 and 5 and the second with none, are stored as
            // 2, 2, 4, 5, 0. An arrow not found is written as -1 so that the counts stay true.
            const QList<QList<SheetComponentPtr>> items = sheetlinks::itemArrows(component);
            stream << qint32(items.size());
            for (const QList<SheetComponentPtr>& arrows : items) {
                stream << qint32(arrows.size());
                for (const SheetComponentPtr& arrow : arrows) {
                    const qint32 at = storedPosition(arrow);
                    if (at < 0)
                        ZOK_LOG(EMessage::WARN, QStringLiteral("Cannot find DescriptionArrowSheet while serializing"));
                    stream << at;
                }
            }
            break;
        }
        case SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE: {
            // The reader takes two numbers for an arrow, and the second is always -1 here. An
            // arrow written this way is therefore kept on reading only if a description record
            // comes before it, so the order of the components matters.
            const qint32 at = storedPosition(sheetlinks::projectionOf(component));
            if (at < 0)
                ZOK_LOG(EMessage::WARN, QStringLiteral("Cannot find SheetComponent while serializing"));
            stream << at << qint32(-1);
            break;
        }
        case SheetComponent::SCT_DIMENSION_SHEET_TYPE:
        case SheetComponent::SCT_DIMENSION_SHEET2_TYPE: {
            // This continue belongs to the loop over the components, not to the switch, so
            // serializeClonesData() below is skipped as well. The reader relies on that for
            // templates.
            if (asTemplate)
                continue; // the body alone: no projection, no clone list
            const qint32 at = storedPosition(sheetlinks::projectionOf(component));
            if (at < 0)
                ZOK_LOG(EMessage::WARN,
                        QStringLiteral("Cannot find ModelviewProjection for DimensionSheet while serializing"));
            stream << at;
            break;
        }
        case SheetComponent::SCT_GROUP_SHEET_TYPE: {
            // Members are stored by position, nested groups among them; their own bodies are
            // separate records of the sheet.
            const QList<SheetComponentPtr> members =
                std::static_pointer_cast<GroupSheet>(component)->getGroupedComponents();
            stream << qint32(members.size());
            for (const SheetComponentPtr& member : members)
                stream << qint32(storedPosition(member));
            break;
        }
        default:
            break;
        }
        // The clone list closes the record, after the references of its kind. The reader expects
        // it in this place for versions above 16.
        serializeClonesData(component, stream);
    }

    SheetComponentPtr firstDescription;
    for (const SheetComponentPtr& component : qAsConst(components))
        if (component && component->isType(SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE)) {
            firstDescription = component;
            break;
        }
    // Worked out afresh from the components at each write, whatever the member held before.
    technicalDescriptionFlag = firstDescription != nullptr;
    stream.setVersion(QDataStream::Qt_4_6);
    stream << technicalDescriptionFlag;
    // A sheet of type 1 stores the look of its first description here, since the placeholder
    // record was written without it. The block must keep its shape of font, number, two floats,
    // font, number, because deserialize() steps over it field by field.
    if (technicalDescriptionFlag && type == 1) {
        const sheetlinks::DescriptionLook look = sheetlinks::descriptionLook(firstDescription);
        stream << look.font << look.width << float(look.position.x()) << float(look.position.y()) << QFont()
               << qint32(0);
    }

    stream << qint32(parameters.size());
    for (const std::shared_ptr<Parameter>& parameter : qAsConst(parameters))
        parameter->serialize(stream);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << published;
    stream << qint32(compositionsForProjections.size());
    for (CompositionPath path : qAsConst(compositionsForProjections))
        path.serialize(stream);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << publicationAddress << editionPublicationMode << savedPublicationData.catalogNumber
           << savedPublicationData.address;
    // Writing as a template holds for one write: the next serialize() is an ordinary one unless
    // type is set again. The stored value is not affected, as it went out with the sheet fields.
    type = 0;
    write_end(stream);
}

// --- reading ---

void Sheet::deserialize(QDataStream& stream, int outer)
{
    // Expects a fresh sheet: pages, components and paths are added to those already there. outer
    // is the version of the surrounding data and decides whether this body begins with a bare
    // number or a block head.
    stream.setVersion(QDataStream::Qt_4_6);
    int v = 0;
    if (outer <= LAST_VERSION_WITHOUT_HEAD) {
        v = streamlimits::readInt32(stream);
        // A bare version stands for data without heads; anything else cannot be read by it.
        if (v < 0 || v > LAST_VERSION_WITHOUT_HEAD)
            streamlimits::throwCorrupt(stream);
    } else {
        // A head opened here has to be closed by read_end() at the end of the method; the bare
        // version above has no such counterpart.
        v = read_begin(stream, outer, SHEET_VERSION);
    }
    loadedVersion = v;
    stream.setVersion(QDataStream::Qt_4_6);

    if (v > 8)
        stream >> sheetName;
    type = streamlimits::readInt32(stream);
    setPaperSize(streamlimits::readInt32(stream));
    if (v > 14) {
        // Pages have no bytes of their own in the stream, so the fixed ceiling is what bounds this
        // count. The loop starts at 1 because the first page is taken to exist: a count of 3 adds
        // two pages, and 1, 0 or a negative count adds none.
        const qint32 pageCount = streamlimits::readInt32(stream);
        if (pageCount > MAX_PAGES)
            streamlimits::throwCorrupt(stream);
        for (qint32 i = 1; i < pageCount; ++i)
            addNewPage(pages.size(), true);
        const qint32 orientation = streamlimits::readInt32(stream);
        paperOrientation = orientation;
        for (SheetPage& page : pages)
            page.setPaperOrientation(orientation);
        // Positions and the scene rectangle are worked out last, once the number of pages, the
        // paper size and the orientation are settled.
        updatePagesPositions();
        updateSceneRect();
    }

    const bool asTemplate = type != 0;
    // The least a record can take: its type code plus a block head, or plus 8 bytes in data
    // without heads. In the latter case 1200 bytes left allow at most 100 records.
    const qint64 minRecordBytes = INT32_BYTES + (v > LAST_VERSION_WITHOUT_HEAD ? HEAD_SIZE : 8);
    const int recordCount = readBoundedCount(stream, minRecordBytes, MAX_RECORDS);
    QList<Record> records;
    bool descriptionRead = false;
    // From here to the catch the components may already be linked to one another while a later
    // read fails. The records are kept in one list so that the handler can reach them all.
    try {
        records.reserve(recordCount);
        int lastDescription = -1; // record number of the last description kept
        QList<std::shared_ptr<ElectricScheme>>* schemes = parentProject ? parentProject->getElectricSchemes() : nullptr;

        for (int i = 0; i < recordCount; ++i) {
            // The slot is added before the component is read, so record i sits at index i even
            // when the component turns out unknown or unwanted.
            records.append(Record());
            Record& record = records.last();
            record.component = SheetComponent::deserialize_child(stream, v);
            const SheetComponentPtr& component = record.component;
            stream.setVersion(QDataStream::Qt_4_6);
            if (!component)
                continue;
            // Must be false exactly where the writer leaves out the clone list, or the next record
            // would be read from the wrong place.
            bool readClones = true;
            switch (component->getType()) {
            case SheetComponent::SCT_ELECTRIC_SCHEME_PROJECTION_TYPE: {
                // With three schemes, 0 to 2 pick one of them. In a complex project -1 picks the
                // complex scheme. A static projection is kept with whatever number it has, without
                // a scheme being set. Any other projection is dropped, but only after its clone
                // list is read, so the stream stays in step.
                const qint32 s = streamlimits::readInt32(stream);
                auto projection = std::static_pointer_cast<ElectricSchemeProjection>(component);
                auto* complex = dynamic_cast<ComplexProject*>(parentProject);
                if (schemes && s >= 0 && s < schemes->size()) {
                    projection->setElectricScheme(schemes->at(s), false);
                    projection->setSchemeIndex(s);
                    record.kept = true;
                } else if (s == -1 && complex && parentProject->getProjectType() == Project::COMPLEX_PROJECT) {
                    projection->setElectricScheme(complex->getComplexScheme(), false);
                    projection->setSchemeIndex(-1);
                    record.kept = true;
                } else if (projection->isStatic()) {
                    projection->setSchemeIndex(s);
                    record.kept = true;
                }
                break;
            }
            case SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE:
                // A sheet of type 1 takes over the projection without the paths it was stored
                // with.
                if (type == 1)
                    std::static_pointer_cast<ModelviewProjection>(component)->clearPaths();
                record.kept = true;
                break;
            case SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE: {
                // Set before the template check on purpose: a template drops the placeholder, yet
                // the block after the records is present because a description was written.
                descriptionRead = true;
                if (asTemplate) {
                    readClones = false;
                    break;
                }
                // An item takes at least 4 bytes, its own arrow count, even when it has no arrows.
                const int items = readBoundedCount(stream, INT32_BYTES, MAX_REFERENCES);
                for (int j = 0; j < items; ++j)
                    record.itemArrows.append(qMakePair(j, readPositions(stream)));
                record.kept = true;
                lastDescription = i;
                break;
            }
            case SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE: {
                if (asTemplate) {
                    readClones = false;
                    break;
                }
                const qint32 p = streamlimits::readInt32(stream);
                const qint32 q = streamlimits::readInt32(stream);
                record.projection = p;
                record.hasProjection = true;
                // Either both numbers name something, or a description has been kept earlier in
                // the sheet. Whether an item really holds the arrow is settled at the end, where
                // unheld arrows are removed.
                record.kept = (p >= 0 && q >= 0) || lastDescription >= 0;
                break;
            }
            case SheetComponent::SCT_DIMENSION_SHEET_TYPE:
            case SheetComponent::SCT_DIMENSION_SHEET2_TYPE:
                if (asTemplate) {
                    readClones = false;
                    break;
                }
                record.projection = streamlimits::readInt32(stream);
                record.hasProjection = true;
                // A dimension is kept even if its projection is -1 or cannot be resolved; the
                // isValid() pass at the end has the last word.
                record.kept = true;
                if (v < 25 && component->isType(SheetComponent::SCT_DIMENSION_SHEET_TYPE))
                    convertTargetsToPaths(std::static_pointer_cast<DimensionSheet>(component), parentProject);
                break;
            case SheetComponent::SCT_ELECTRIC_SCHEME_GROUP_TYPE:
                if (schemes)
                    std::static_pointer_cast<ElectricSchemeGroup>(component)->setElectricSchemes(schemes);
                record.kept = true;
                break;
            case SheetComponent::SCT_TEXT_SHEET_TYPE:
            case SheetComponent::SCT_FIGURE_SHEET_TYPE:
            case SheetComponent::SCT_IMAGE_SHEET_TYPE:
            case SheetComponent::SCT_TABLE_SHEET_TYPE:
                record.kept = true;
                break;
            case SheetComponent::SCT_GROUP_SHEET_TYPE:
                record.members = readPositions(stream);
                record.kept = true;
                break;
            default:
                readClones = false;
                break;
            }
            if (readClones && v > 16)
                record.clones = unserializeClonesData(stream);
            // Frees the unwanted component at once but leaves its numbered slot.
            if (!record.kept)
                record.component.reset();
        }

        // Every reference names a record; it is used only when that record was kept and holds the
        // kind the reference expects.
        const auto recordAt = [&records](int r) -> SheetComponentPtr {
            // With five records, 0 to 4 can be found, while -1 and 5 give null, as does a record
            // that was dropped.
            return r >= 0 && r < records.size() && records[r].kept ? records[r].component : nullptr;
        };
        // References are resolved in passes after the last record is read, since a dimension or an
        // arrow may come before its projection in the list.
        for (Record& record : records) {
            if (!record.kept || !record.hasProjection)
                continue;
            const SheetComponentPtr target = recordAt(record.projection);
            if (target && target->isType(SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE))
                sheetlinks::setProjection(record.component, std::dynamic_pointer_cast<ModelviewProjection>(target));
        }
        for (Record& record : records) {
            if (!record.kept || !record.component->isType(SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE))
                continue;
            // An item without arrows and a negative number are logged; a number that leads to no
            // kept arrow is passed over silently. In each case the description itself stays.
            for (const auto& item : qAsConst(record.itemArrows)) {
                if (item.second.isEmpty())
                    ZOK_LOG(EMessage::ERR, QStringLiteral("Brak strzałki dla itemu opisu technicznego"));
                for (int r : item.second) {
                    if (r < 0) {
                        ZOK_LOG(EMessage::ERR, QStringLiteral("Ujemny indeks strzałki opisu dla itemu opisu"));
                        continue;
                    }
                    const SheetComponentPtr arrow = recordAt(r);
                    if (arrow && arrow->isType(SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE))
                        sheetlinks::appendItemArrow(record.component, item.first, arrow);
                }
            }
        }
        for (Record& record : records) {
            if (!record.kept)
                continue;
            // Only components of the same type become clones, and a record naming itself is
            // ignored. Two records that list each other are connected from both sides.
            for (int r : qAsConst(record.clones)) {
                const SheetComponentPtr clone = recordAt(r);
                if (clone && clone != record.component && clone->getType() == record.component->getType())
                    record.component->connectClone(clone);
            }
        }
        // Components join the sheet in record order. The groups are filled afterwards, when their
        // members are already in the sheet.
        for (Record& record : records)
            if (record.kept)
                addComponent(record.component);
        for (Record& record : records) {
            if (!record.kept || !record.component->isType(SheetComponent::SCT_GROUP_SHEET_TYPE))
                continue;
            auto group = std::static_pointer_cast<GroupSheet>(record.component);
            for (int r : qAsConst(record.members)) {
                const SheetComponentPtr member = recordAt(r);
                // A group never takes itself or a group that holds it: that would close a loop.
                bool loop = member == group;
                // Climbs from this group through its parents and stops if it meets the member. Say
                // group 3 already holds group 5 and record 5 lists 3: the climb from 5 reaches 3,
                // so the link is refused. The climb ends because no loop was let in before. The
                // local outer is the parent group here, not the version parameter.
                for (SheetComponentPtr up = group->getParentGroup(); member && up && !loop;) {
                    loop = up == member;
                    auto outer = std::dynamic_pointer_cast<GroupSheet>(up);
                    up = outer ? outer->getParentGroup() : nullptr;
                }
                if (!member || loop) {
                    ZOK_LOG(EMessage::WARN, QStringLiteral("Nieprawidlowy indeks elementu do grupowania"));
                    continue;
                }
                group->connectComponent(member);
            }
        }
    } catch (...) {
        releaseRecords(records);
        throw;
    }
    // On success the links stay; only the extra pointers held by the records are given up.
    records.clear();

    stream.setVersion(QDataStream::Qt_4_6);
    bool storedFlag = false;
    stream >> storedFlag;
    streamlimits::requireOk(stream);
    // The flag follows the records actually read. The stored one is read just to move the stream
    // past it.
    technicalDescriptionFlag = descriptionRead;
    if (type == 1) {
        modelviewsRefreshPending = true;
        electricSchemesRefreshPending = true;
    }
    // Steps over the block that serialize() writes for a type 1 sheet with a description. The
    // values are not used, but leaving them unread would shift the parameters and all that
    // follows.
    if (descriptionRead && type == 1) {
        sheetstreams::readFont(stream);
        streamlimits::readInt32(stream);
        float ignored = 0.0f;
        stream >> ignored >> ignored;
        sheetstreams::readFont(stream);
        streamlimits::readInt32(stream);
    }
    if (v > 9)
        parameters = Parameter::unserializeParametersList(stream, v > LAST_VERSION_WITHOUT_HEAD ? 101 : 3);
    stream.setVersion(QDataStream::Qt_4_6);
    if (v > 13)
        stream >> published;
    if (v > 19) {
        // A path takes at least a block head, or 4 bytes in data without heads; that bounds the
        // declared count before any path is read.
        const int count = readBoundedCount(stream, v > LAST_VERSION_WITHOUT_HEAD ? HEAD_SIZE : INT32_BYTES, MAX_PATHS);
        for (int i = 0; i < count; ++i) {
            CompositionPath path;
            path.deserialize(stream, v);
            compositionsForProjections.append(path);
        }
        stream.setVersion(QDataStream::Qt_4_6);
    }
    if (v > 102)
        stream >> publicationAddress;
    if (v > 103) {
        QString catalogue;
        QString address;
        stream >> editionPublicationMode >> catalogue >> address;
        savedPublicationData.address = address;
        savedPublicationData.catalogNumber = catalogue;
        // Edition mode needs a catalogue number, so an empty one switches it off whatever the
        // stored flag says.
        if (catalogue.isEmpty())
            editionPublicationMode = false;
    }
    // The >> reads above do not throw on a short stream. QDataStream keeps its first error status,
    // so this one check covers them all.
    streamlimits::requireOk(stream);

    // Invalid components go, and so do arrows that no description item holds.
    QSet<const SheetComponent*> heldArrows;
    // Both loops run over a copy of the list, because removeComponent() changes the original. An
    // invalid description is removed before its arrows are collected, so they go too unless
    // another description holds them.
    for (const SheetComponentPtr& component : QList<SheetComponentPtr>(components)) {
        if (!component->isValid()) {
            removeComponent(component);
            continue;
        }
        for (const QList<SheetComponentPtr>& arrows : sheetlinks::itemArrows(component))
            for (const SheetComponentPtr& arrow : arrows)
                heldArrows.insert(arrow.get());
    }
    // Needs the finished set, hence a second loop: an arrow may stand in the list before the
    // description that holds it.
    for (const SheetComponentPtr& component : QList<SheetComponentPtr>(components))
        if (component->isType(SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE) &&
            !heldArrows.contains(component.get()))
            removeComponent(component);

    if (outer > LAST_VERSION_WITHOUT_HEAD)
        read_end(stream);
}

// --- conversion of old dimensions ---

namespace {

/// The measured item of one target of an old dimension; null for an absent target or an unknown kind.
DimensionGraphicsItemPtr convertedTarget(const std::shared_ptr<CompositionGeomPrimitive>& target,
                                         const std::shared_ptr<ModelviewProjection>& projection, Project* project,
                                         bool& missing)
{
    // Two kinds of null leave this function. An absent target or an unknown kind leaves missing
    // untouched and the conversion goes on; a target that names something lost sets missing, and
    // the caller gives up. The caller also guarantees a project and a projection.
    if (!target)
        return nullptr;
    const std::shared_ptr<Composition> composition = project->getCompositionByCompositionPath(target->getPath());
    if (!composition) {
        missing = true;
        return nullptr;
    }
    const gp_Trsf placement = composition->getPlacement().getTransformation();
    // A stored point is rotation × placement × own point, placement applied first. With a
    // placement of +10 along X and a quarter turn about Z, the own point (1, 0, 0) is stored as
    // (0, 11, 0); the inverse leads through (11, 0, 0) back to (1, 0, 0).
    gp_Trsf rotation;
    rotation.SetRotation(projection->getProjectionQuaternion());
    // The stored points lie in the projection's rotated frame: back into the composition's own.
    const gp_Trsf back = rotation.Multiplied(placement).Inverted();
    const CompositionPath path = composition->buildInternalPath();
    switch (target->getType()) {
    case CompositionGeomPrimitive::POINT:
        if (auto point = std::dynamic_pointer_cast<CompositionPoint>(target))
            return std::make_shared<DimensionGraphicsItem>(point->getPoint().Transformed(back), path, placement,
                                                           projection, QColor(Qt::black));
        break;
    case CompositionGeomPrimitive::EDGE:
        if (auto edge = std::dynamic_pointer_cast<CompositionEdge>(target))
            return std::make_shared<DimensionGraphicsItem>(edge->getStartPoint().Transformed(back),
                                                           edge->getEndPoint().Transformed(back), path, placement,
                                                           projection, QColor(Qt::black));
        break;
    case CompositionGeomPrimitive::ARC:
        if (auto arc = std::dynamic_pointer_cast<CompositionArc>(target)) {
            // A closed arc is a full circle, given by centre, normal and radius. An open one needs
            // its start, middle and end points to tell which part of the circle is meant.
            if (arc->isClosed()) {
                // A stored radius that is not a positive number (a damaged or crafted file) makes no circle:
                // the kernel would refuse it with an exception. The target counts as lost, and the old
                // dimension is kept.
                const double radius = arc->getRadius();
                gp_Vec axis = arc->getNormal().Transformed(back);
                // Written as !(x > 0) because a comparison with NaN is false, so NaN is refused
                // along with zero and negatives; isfinite() catches infinity. The length of the
                // axis has to be checked before Normalize() and gp_Dir, which raise an exception
                // for a vector of almost no length.
                if (!(radius > 0) || !std::isfinite(radius) || !(axis.Magnitude() > gp::Resolution()) ||
                    !std::isfinite(axis.Magnitude())) {
                    missing = true;
                    return nullptr;
                }
                axis.Normalize();
                const gp_Circ circle(gp_Ax2(arc->getCenter().Transformed(back), gp_Dir(axis)), arc->getRadius());
                return std::make_shared<DimensionGraphicsItem>(circle, path, placement, projection, QColor(Qt::black));
            }
            return std::make_shared<DimensionGraphicsItem>(
                arc->getStartPoint().Transformed(back), arc->getMiddlePoint().Transformed(back),
                arc->getEndPoint().Transformed(back), arc->getCenter().Transformed(back), path, placement, projection,
                QColor(Qt::black));
        }
        break;
    }
    return nullptr;
}

} // namespace

// Builds a new dimension and returns it without putting it into the sheet; replacing the old one
// is left to the caller. Null means that the conversion is not possible, and nothing half
// converted is returned.
std::shared_ptr<DimensionSheet2> Sheet::dimensionSheetToDimensionSheet2(std::shared_ptr<DimensionSheet> old,
                                                                        Project* project)
{
    if (!old || !project)
        return nullptr;
    const std::shared_ptr<ModelviewProjection> projection = old->getModelviewProjection();
    // Without the projection its rotation is unknown and the stored points cannot be taken back.
    if (!projection)
        return nullptr;
    bool missing = false;
    // Both calls share the one flag, which is only ever set to true, so a loss in either target is
    // seen below. A dimension with a first target and no second one still converts, with second
    // left null.
    const DimensionGraphicsItemPtr first = convertedTarget(old->getFirstPrimitive(), projection, project, missing);
    const DimensionGraphicsItemPtr second = convertedTarget(old->getSecondPrimitive(), projection, project, missing);
    if (missing)
        return nullptr;
    // Type and kind are carried over by their numeric values, so the enumerations of the two
    // dimension classes have to stay numbered alike.
    auto converted =
        std::make_shared<DimensionSheet2>(first, second, old->getThirdPoint(), old->getFont(), old->getColor(),
                                          old->getDrawUnit(), DimensionSheet2::DimensionType(old->getDimensionType()),
                                          DimensionSheet2::DimensionKind(old->getDimensionKind()));
    converted->copyCommonData(old);
    // Set after the common data is copied, so the projection used for the conversion is the one
    // that stands.
    converted->setModelviewProjection(projection);
    return converted;
}
