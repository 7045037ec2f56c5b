#pragma once

// A real library folder for the drop tests: one library data base file written by the library's own
// body writer, its part files written by the composition writer, read by a real library manager. It
// holds a relay with a two-node symbol, a cabinet (a library composition holding a user child) and a
// terminal with a two-node symbol; groups of the private library are made of loaded relays. On
// request it also holds a rail: one 200 x 50 x 20 box, mutable along X and Y, with X zones that
// allow shortening it to 140 (for the resizing tests).

#include "core/model/compositiongroup.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/x/tests/viewtestsupport.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/metadata.h"
#include "support/fixtures.h"
#include "system/settings/types/typeint.h"

// The library test helpers also compile picture bundles with the resource compiler, which these
// tests never do: its path is not configured for the command test programs.
#ifndef ZOK_RCC_EXECUTABLE
#define ZOK_RCC_EXECUTABLE "rcc"
#endif
#include "library/tests/librarymanagertestsupport.h"

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>

#include <QTemporaryDir>

#include <memory>

namespace cmdtest {

struct DropLibrary
{
    static constexpr int KEY = 7;

    /// Writes the folder and loads it; ready() tells whether the manager read it. withRail adds
    /// the mutable rail entry (railCuid) to the three others.
    explicit DropLibrary(bool withRail = false)
    {
        if (!folder.isValid())
            return;
        settings.set(QStringLiteral("Library/Data base dir"), folder.path());
        settings.set(QStringLiteral("System/Memory/Use memory system"), false);
        settings.set(QStringLiteral("General/History length"), QVariant::fromValue(TypeInt(100, 0, 100, 1)));

        auto relay = boxComposition(QStringLiteral("relay"), 10.0);
        relay->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
        relayCuid = addEntry(QStringLiteral("relay"), relay);

        auto cabinet = boxComposition(QStringLiteral("cabinet"), 40.0);
        auto door = boxComposition(QStringLiteral("door"), 4.0); // a user composition inside
        door->translate(gp_Vec(40.0, 0.0, 0.0), true);
        cabinet->addComposition(door, false, true);
        cabinetCuid = addEntry(QStringLiteral("cabinet"), cabinet);

        auto terminal = boxComposition(QStringLiteral("terminal"), 2.0);
        terminal->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
        terminalCuid = addEntry(QStringLiteral("terminal"), terminal);

        if (withRail)
            railCuid = addRail();

        Library library;
        library.setLibraryKey(KEY);
        library.setVersion(1);
        library.setName(QStringLiteral("drops"));
        library.setMetaData(new Metadata(entries));
        if (!zokfiletest::writeFile(QDir(folder.path()).filePath(QStringLiteral("drops.ydb")),
                                    managertest::libraryFile(librarytest::bodyBytes(library))))
            return;
        manager = std::make_unique<LibraryManager>(false);
        manager->loadAll();
    }

    bool ready() const { return manager && manager->getStatus() == LibraryManager::StatusOk; }

    /// A composition as the library pane hands it over: the identity alone, loaded by the drop.
    static CompositionPtr stored(const CUID& cuid)
    {
        auto composition = std::make_shared<Composition>();
        composition->setCompositionName(QStringLiteral("as stored"));
        composition->setCUID(cuid);
        return composition;
    }

    /// A group of the private library holding two relays loaded from the library.
    std::shared_ptr<CompositionGroup> privateGroup()
    {
        auto group = std::make_shared<CompositionGroup>();
        group->setName(QStringLiteral("private pair"));
        for (int i = 0; i < 2; ++i) {
            auto relay = stored(relayCuid);
            bool ok = false;
            manager->loadComposition(relay, ok, nullptr, nullptr, false, true, false);
            EXPECT_TRUE(ok);
            relay->translate(gp_Vec(0.0, 15.0 * i, 0.0), true);
            group->addObject(relay);
        }
        LibraryManager::addPrivateUuid(group->getUuid());
        return group;
    }

    viewtest::SettingsScope settings;
    QTemporaryDir folder;
    QList<std::shared_ptr<CompositionData>> entries;
    CUID relayCuid, cabinetCuid, terminalCuid;
    CUID railCuid; ///< Only with the rail; otherwise a default identity.
    std::unique_ptr<LibraryManager> manager;

    /// A composition of the entry loaded by the manager, as a drop loads it.
    CompositionPtr load(const CUID& cuid)
    {
        auto composition = stored(cuid);
        bool ok = false;
        manager->loadComposition(composition, ok, nullptr, nullptr, false, true, false);
        EXPECT_TRUE(ok);
        return composition;
    }

private:
    /// The rail entry: its mutable axes are parameters of the entry and of its part file alike.
    CUID addRail()
    {
        auto rail = std::make_shared<Composition>();
        rail->setCompositionName(QStringLiteral("rail"));
        auto model = std::make_shared<Model>();
        model->setTopoShape(BRepPrimAPI_MakeBox(200, 50, 20).Shape());
        rail->addModel(model);
        const QString keys[3] = {QStringLiteral("mutableWidth"), QStringLiteral("mutableHeight"),
                                 QStringLiteral("mutableDepth")};
        const bool values[3] = {true, true, false};
        QList<std::shared_ptr<Parameter>> parameters;
        for (int i = 0; i < 3; ++i) {
            auto parameter =
                std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerModel3d, false, keys[i], values[i]);
            rail->addOrUpdateParameter(parameter);
            parameters << parameter->clone();
        }
        rail->resetDimensionsToOriginal(false);
        EXPECT_TRUE(rail->addMutableXArea(20, 60));
        EXPECT_TRUE(rail->addMutableXArea(100, 120));
        const CUID cuid = addEntry(QStringLiteral("rail"), rail);
        for (const auto& parameter : parameters)
            entries.last()->addParameter(parameter);
        return cuid;
    }

    /// An entry of the library with its part file written by the composition writer.
    CUID addEntry(const QString& file, const CompositionPtr& composition)
    {
        CUID cuid = librarytest::makeCuid(KEY);
        auto entry = std::make_shared<CompositionData>();
        entry->setCUID(cuid);
        entry->setname(file);
        entry->setDataFileName(file);
        entries.append(entry);
        composition->setCUID(cuid);
        EXPECT_TRUE(
            managertest::writePartFile(QDir(QDir(folder.path()).filePath(QString::number(KEY))), file, *composition));
        return cuid;
    }
};

} // namespace cmdtest
