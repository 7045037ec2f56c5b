#pragma once

// The "RCD" family library of the workbench tests: a real library folder written by the library's
// own writers (library body, part files by the composition writer, the library information file
// with the exchange index), read by a real LibraryManager.
//
// Default layout (library key RcdLibrary::KEY, entries in this list order, index = position):
//   0 "RCD R0": "Sensitivity" 30 mA   4 "RCD kit" (only with Layout::withKit): children R0 and R1
//   1 "RCD R1": "Sensitivity" 100 mA  5 "RCD broken" (only with Layout::withBroken): no part file,
//   2 "RCD R2": "Sensitivity" 300 mA    so loading it gives ok false
//   3 "RCD R3": "Sensitivity" 300 mA
// Every R entry carries the exchange parameters "Sensitivity" (kind 2, value in mA) and "Poles"
// (label, "2P") and the parameter "exchangeGroup" ("RCD"). The library information holds, for R0,
// the records (KEY, 1|2|3) -> "Sensitivity"; "Poles" has no records, so it has no variants.

#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/libraryinfo.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/metadata.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/tests/compositionprobe.h"
#include "core/model/tests/compositionshapes.h"
#include "io/files/zokfile.h"
#include "system/settings/settings.h"
#include "system/userinfo.h"
#include "testsupport/zokfile_testutil.h"

// The library helpers can also compile resource bundles, which these tests never do.
#ifndef ZOK_RCC_EXECUTABLE
#define ZOK_RCC_EXECUTABLE "rcc"
#endif
#include "library/tests/librarymanagertestsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace rcdtest {

/// One record of an entry's exchange index: the entry at targetIndex of the library libraryKey is a
/// variant of the owning entry in the parameter parameterKey.
struct IndexRecord
{
    int entry = 0; ///< owning entry (position in the library)
    int libraryKey = 0;
    int targetIndex = 0;
    QString parameterKey;
};

/// What the folder holds; the defaults are the layout described at the top of this file.
struct Layout
{
    /// "Sensitivity" of R0..R3 in mA; the size gives the number of R entries (at least 1).
    QList<float> sensitivityMilliAmps{30.0f, 100.0f, 300.0f, 300.0f};
    /// "Poles" of each R entry; missing positions take "2P".
    QStringList poles;
    /// Write "libraryInfo.ydi" with the index below.
    bool withLibraryInfo = true;
    /// Also store each entry's own records in the entry itself (CompositionData::getChangePackIndexes).
    bool indexInEntries = false;
    /// The index records; defaults to defaultIndex() when left empty and useDefaultIndex is set.
    QList<IndexRecord> index;
    bool useDefaultIndex = true;
    /// Adds "RCD kit" whose identity children are R0 and R1 (and whose part holds both).
    bool withKit = false;
    /// Adds "RCD broken" without a part file: the library gives no composition for it.
    bool withBroken = false;
};

class RcdLibrary
{
public:
    static constexpr int KEY = 31;
    static constexpr const char* SENSITIVITY = "Sensitivity";
    static constexpr const char* POLES = "Poles";
    static constexpr const char* GROUP = "exchangeGroup";

    /// R0 -> R1, R2, R3 under "Sensitivity".
    static QList<IndexRecord> defaultIndex()
    {
        return {{0, KEY, 1, SENSITIVITY}, {0, KEY, 2, SENSITIVITY}, {0, KEY, 3, SENSITIVITY}};
    }

    explicit RcdLibrary(const Layout& wanted = Layout()) : layout(wanted)
    {
        compositiontest::silenceKernel();
        UserInfo::initInstance(nullptr);
        if (!folder.isValid())
            return;
        Settings::getInstance()->setValue(QStringLiteral("Library/Data base dir"), folder.path());
        Settings::getInstance()->setValue(QStringLiteral("System/Memory/Use memory system"), false);
        if (layout.useDefaultIndex && layout.index.isEmpty())
            layout.index = defaultIndex();

        for (int i = 0; i < layout.sensitivityMilliAmps.size(); ++i) {
            const QString pole = i < layout.poles.size() ? layout.poles.at(i) : QStringLiteral("2P");
            addEntry(QStringLiteral("RCD R%1").arg(i), QStringLiteral("rcd_r%1").arg(i),
                     {sensitivity(layout.sensitivityMilliAmps.at(i)), poles(pole), group()}, true);
        }
        if (layout.withKit) {
            kitIndex = entries.size();
            addKit();
        }
        if (layout.withBroken) {
            brokenIndex = entries.size();
            addEntry(QStringLiteral("RCD broken"), QStringLiteral("rcd_broken"), {}, false);
        }
        for (const IndexRecord& record : layout.index) {
            if (layout.indexInEntries && record.entry >= 0 && record.entry < entries.size())
                entries.at(record.entry)
                    ->getChangePackIndexes()
                    ->addRecord(record.libraryKey, record.targetIndex, record.parameterKey);
        }
        write();
        manager = std::make_unique<LibraryManager>(false);
        manager->loadAll();
    }

    ~RcdLibrary()
    {
        manager.reset();
        Settings::getInstance()->restoreValue(QStringLiteral("Library/Data base dir"));
        Settings::getInstance()->restoreValue(QStringLiteral("System/Memory/Use memory system"));
    }

    RcdLibrary(const RcdLibrary&) = delete;
    RcdLibrary& operator=(const RcdLibrary&) = delete;

    bool ready() const { return manager && manager->getStatus() == LibraryManager::StatusOk; }

    /// The loaded library of the family.
    std::shared_ptr<Library> library() const { return manager->getLibraryByLibraryKey(KEY); }
    /// The entry at the position, as the loaded library holds it (the object the manager hands out).
    std::shared_ptr<CompositionData> entry(int index) const
    {
        const auto lib = library();
        if (!lib || index < 0 || index >= lib->getCompositionDataList()->size())
            return nullptr;
        return lib->getCompositionDataList()->at(index);
    }
    CUID cuid(int index) const { return originals.value(index)->getCUID(); }
    int kit() const { return kitIndex; }
    int broken() const { return brokenIndex; }
    int count() const { return entries.size(); }

    /// A new composition of the entry as the loader builds it (parameters, entry index and all).
    CompositionPtr compose(int index, bool withModels = true) const
    {
        const auto data = entry(index);
        if (!data)
            return nullptr;
        bool ok = false;
        auto composition =
            manager->getCompositionFromLibraryAndUpdate(data, ok, nullptr, nullptr, false, true, withModels, true);
        return ok ? composition : nullptr;
    }

    /// A composition as a project file holds it before loading: the identity alone.
    static CompositionPtr stored(const CUID& cuid, const QString& name = QStringLiteral("as stored"))
    {
        auto composition = std::make_shared<Composition>();
        composition->setCompositionName(name);
        composition->setCUID(cuid);
        return composition;
    }

    /// An entry whose identity names a library that is not loaded ("Library not found").
    static std::shared_ptr<CompositionData> unloadedLibraryEntry()
    {
        auto data = std::make_shared<CompositionData>();
        data->setCUID(librarytest::makeCuid(KEY + 1000));
        data->setname(QStringLiteral("RCD elsewhere"));
        data->setDataFileName(QStringLiteral("elsewhere"));
        return data;
    }

    /// Cuts every part file of the folder to its first bytes (the library reads them on demand).
    void truncatePartFiles(int keep = 16) const
    {
        QDir parts(partsPath());
        for (const QString& name : parts.entryList({QStringLiteral("*.ydbp")}, QDir::Files)) {
            QFile file(parts.filePath(name));
            if (file.open(QIODevice::ReadWrite))
                file.resize(qMin<qint64>(keep, file.size()));
        }
    }

    QString partsPath() const { return QDir(folder.path()).filePath(QString::number(KEY)); }

    /// The exchange parameter "Sensitivity" in mA.
    static std::shared_ptr<PValue> sensitivity(float milliAmps)
    {
        auto p = std::make_shared<PValue>(Parameter::Exchangeable, Parameter::OwnerAll, false, SENSITIVITY, milliAmps,
                                          PValue::ElectricCurrent, PValue::Milli, true);
        p->setDecimals(0);
        p->setMin(0);
        p->setMax(100000);
        return p;
    }
    /// The exchange label "Poles".
    static std::shared_ptr<PLabel> poles(const QString& text)
    {
        return std::make_shared<PLabel>(Parameter::Exchangeable, Parameter::OwnerAll, false, POLES, text);
    }
    static std::shared_ptr<PLabel> group()
    {
        return std::make_shared<PLabel>(Parameter::Exchangeable, Parameter::OwnerAll, false, GROUP,
                                        QStringLiteral("RCD"));
    }

    QTemporaryDir folder;
    Layout layout;
    std::unique_ptr<LibraryManager> manager;

private:
    void addEntry(const QString& name, const QString& file, const ParameterList& parameters, bool withPart)
    {
        auto data = std::make_shared<CompositionData>();
        const CUID id = librarytest::makeCuid(KEY);
        data->setCUID(id);
        data->setname(name);
        data->setDataFileName(file);
        for (const auto& parameter : parameters)
            data->addParameter(parameter);
        entries.append(data);
        originals.insert(entries.size() - 1, data);
        if (!withPart)
            return;
        auto part = compositiontest::Probe::make(name);
        part->addModel(compositiontest::boxModel(18, 85, 70));
        part->setCUID(id);
        EXPECT_TRUE(managertest::writePartFile(QDir(partsPath()), file, *part));
    }

    void addKit()
    {
        auto data = std::make_shared<CompositionData>();
        const CUID id = librarytest::makeCuid(KEY);
        data->setCUID(id);
        data->setname(QStringLiteral("RCD kit"));
        data->setDataFileName(QStringLiteral("rcd_kit"));
        data->getCuidChildren()->append(entries.at(0)->getCUID());
        data->getCuidChildren()->append(entries.at(1 % entries.size())->getCUID());
        entries.append(data);
        originals.insert(entries.size() - 1, data);

        auto part = compositiontest::Probe::make(QStringLiteral("RCD kit"));
        part->addModel(compositiontest::boxModel(40, 85, 70));
        part->setCUID(id);
        for (const CUID& child : *data->getCuidChildren()) {
            auto sub = compositiontest::Probe::make(QStringLiteral("kit child"));
            sub->setCUID(child);
            part->addComposition(sub, false, true);
        }
        EXPECT_TRUE(managertest::writePartFile(QDir(partsPath()), QStringLiteral("rcd_kit"), *part));
    }

    void write()
    {
        Library lib;
        lib.setLibraryKey(KEY);
        lib.setVersion(1);
        lib.setName(QStringLiteral("RCD"));
        lib.setMetaData(new Metadata(entries));
        EXPECT_TRUE(zokfiletest::writeFile(QDir(folder.path()).filePath(QStringLiteral("rcd.ydb")),
                                           managertest::libraryFile(librarytest::bodyBytes(lib))));
        if (!layout.withLibraryInfo)
            return;
        QMap<int, LibraryInfo::EntryMap> byLibrary;
        for (const IndexRecord& record : layout.index)
            byLibrary[KEY][record.entry].addRecord(record.libraryKey, record.targetIndex, record.parameterKey);
        LibraryInfo info;
        for (auto it = byLibrary.cbegin(); it != byLibrary.cend(); ++it)
            info.setExchangeInfo(it.key(), it.value());
        const QByteArray body = librarytest::written([&](QDataStream& out) { info.serialize(out); });
        zokfiletest::ContainerBytes container;
        container.tag = ZOKFile::typeTag(ZOKFile::LibraryInfoFile);
        container.formatVersion = ZOKFile::typeFormatVersion(ZOKFile::LibraryInfoFile);
        container.frames.append(ZOKFile::compress(body, 6));
        EXPECT_TRUE(
            zokfiletest::writeFile(QDir(folder.path()).filePath(QStringLiteral("libraryInfo.ydi")), container.bytes()));
    }

    QList<std::shared_ptr<CompositionData>> entries;
    QMap<int, std::shared_ptr<CompositionData>> originals;
    int kitIndex = -1;
    int brokenIndex = -1;
};

} // namespace rcdtest
