#pragma once

// The stored sheet-component bodies that the robustness test and the fuzz target feed with damaged
// data: one kind per selector value. Later component kinds are appended to the list.

#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
// --- sheet dimension (second generation) ---
#include "core/model/projects/sheetElements/dimensionsheet2.h"
// --- end sheet dimension ---
// --- first-generation dimension and dimension manager ---
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/projectiondimmanager.h"
// --- end first-generation dimension ---
#include "core/model/projects/sheetElements/electricschemegroup.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/imagesheet.h"
// --- model-view projection ---
#include "core/model/projects/sheetElements/modelviewprojection.h"
// --- end model-view projection ---
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/tablesheet.h"
// technical description
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "system/system.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>

#include <memory>
#include <random>
#include <sys/resource.h>

namespace sheetbodies {

enum Kind {
    PAPER,
    IMAGE,
    TABLE,
    GROUP,
    TEXT,
    FIGURE,
    ARROW,
    SCHEME_PROJECTION,
    SCHEME_GROUP,
    // --- sheet dimension (second generation) ---
    DIMENSION2,
    // --- end sheet dimension ---
    // --- model-view projection ---
    MODELVIEW_PROJECTION,
    // --- end model-view projection ---
    // --- first-generation dimension ---
    DIMENSION,
    // --- end first-generation dimension ---
    // technical description
    DESCRIPTION,
    KIND_COUNT
};

inline SheetComponentPtr make(int kind)
{
    switch (kind % KIND_COUNT) {
    case PAPER:
        return std::make_shared<PaperSheet>(PaperSheet::A4);
    case IMAGE:
        return std::make_shared<ImageSheet>();
    case TABLE:
        return std::make_shared<TableSheet>();
    case TEXT:
        return std::make_shared<TextSheet>(QString(), QFont(), QColor());
    case FIGURE:
        return std::make_shared<FigureSheet>();
    case ARROW:
        return std::make_shared<DescriptionArrowSheet>();
    case SCHEME_PROJECTION:
        return std::make_shared<ElectricSchemeProjection>();
    case SCHEME_GROUP:
        return std::make_shared<ElectricSchemeGroup>();
    // --- sheet dimension (second generation) ---
    case DIMENSION2:
        return std::make_shared<DimensionSheet2>();
    // --- end sheet dimension ---
    // --- model-view projection ---
    case MODELVIEW_PROJECTION: {
        auto projection = std::make_shared<ModelviewProjection>();
        projection->init();
        return projection;
    }
    // --- end model-view projection ---
    // --- first-generation dimension ---
    case DIMENSION:
        return std::make_shared<DimensionSheet>();
    // --- end first-generation dimension ---
    // technical description
    case DESCRIPTION:
        return std::make_shared<TechnicalDescriptionSheet>();
    default:
        return std::make_shared<GroupSheet>();
    }
}

/// Reads the body into a new component of the kind; throws BaseException for bad data.
inline SheetComponentPtr read(int kind, const QByteArray& bytes, int outerVersion = 110)
{
    SheetComponentPtr component = make(kind);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    component->deserialize(stream, outerVersion);
    // What a sheet does with a component read back: copy it and measure it.
    component->clone();
    component->getBoundingRect();
    return component;
}

// --- dimension manager ---
/// Fuzz selector bytes from this value on feed the dimension manager's stream instead of a body.
constexpr int DIMENSION_MANAGER_SELECTOR = 0xF0;

/// Reads a dimension manager's stream and runs its initialisations without a projection (nothing is
/// drawn); throws BaseException for bad data.
inline void readDimensionManager(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_4_6);
    ProjectionDimManager manager;
    manager.deserialize(stream);
    manager.initialize();
    ProjectionDimManager copy(manager);
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    QDataStream back(&out);
    copy.serialize(back);
}
// --- end dimension manager ---

} // namespace sheetbodies

// --- damaging stored bodies (robustness tests) ---
namespace sheetdamage {

/// Peak resident size of this process in KiB.
inline long maxResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// Every refused read leaves a dump in the private temporary folder; keep the folder small.
inline void dropDumps()
{
    QDir folder(System::getTempPath());
    for (const QString& name : folder.entryList({QStringLiteral("*.dmp")}, QDir::Files))
        folder.remove(name);
}

/// Changes one to four bytes of bytes at or after keep: a random value, 0xFF or one bit flipped.
inline void mutate(QByteArray& bytes, std::mt19937& random, int keep = 0)
{
    const int changes = 1 + int(random() % 4);
    for (int c = 0; c < changes; ++c) {
        const int at = keep + int(random() % unsigned(bytes.size() - keep));
        switch (random() % 3) {
        case 0:
            bytes[at] = char(random());
            break;
        case 1:
            bytes[at] = char(0xFF);
            break;
        default:
            bytes[at] = char(bytes[at] ^ (1 << (random() % 8)));
        }
    }
}

} // namespace sheetdamage
// --- end damaging stored bodies ---
