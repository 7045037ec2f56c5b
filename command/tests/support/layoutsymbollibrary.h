#pragma once

// A real library folder holding the special symbols of the automatic scheme layout: entries "node",
// "exit", "ground" and "access", each a small box whose parameter "electricSymbol" holds its name and
// whose electric symbol has named connection nodes, written by the library's own writers and read by a
// real library manager. The entries are registered as the library pane registers them, so that
// LibraryManager::getElectricSymbolByName finds them. Any of the four can be left out.

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/tests/compositionshapes.h"
#include "core/x/tests/viewtestsupport.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/metadata.h"
#include "system/settings/types/typeint.h"

// The library test helpers also compile picture bundles with the resource compiler, which these
// tests never do: its path is not configured for the command test programs.
#ifndef ZOK_RCC_EXECUTABLE
#define ZOK_RCC_EXECUTABLE "rcc"
#endif
#include "library/tests/librarymanagertestsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace cmdtest {

struct LayoutSymbolLibrary
{
    static constexpr int KEY = 11;

    /// The symbol each special name gets, in symbol coordinates (y up), first node at the origin.
    static std::shared_ptr<ElectricSymbol> symbolFor(const QString& name)
    {
        auto symbol = std::make_shared<ElectricSymbol>();
        if (name == QLatin1String("node")) {
            // A small square hanging from its node, which is its top-left corner.
            const QPointF corners[4] = {QPointF(0, 0), QPointF(0.2, 0), QPointF(0.2, -0.2), QPointF(0, -0.2)};
            for (int i = 0; i < 4; ++i)
                symbol->addFigure(std::make_shared<Segment2d>(corners[i], corners[(i + 1) % 4]));
            symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("J"));
        } else if (name == QLatin1String("exit")) {
            symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(0, -1)));
            symbol->addFigure(std::make_shared<Segment2d>(QPointF(-0.4, -1), QPointF(0.4, -1)));
            symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("X"));
        } else if (name == QLatin1String("ground")) {
            symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(0, -0.6)));
            symbol->addFigure(std::make_shared<Segment2d>(QPointF(-0.6, -0.6), QPointF(0.6, -0.6)));
            symbol->addFigure(std::make_shared<Segment2d>(QPointF(-0.3, -0.9), QPointF(0.3, -0.9)));
            symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("PE"));
        } else {
            // The feed: an arrow standing on its node, pointing down at it.
            symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(0, 1.5)));
            symbol->addFigure(std::make_shared<Segment2d>(QPointF(-0.3, 0.4), QPointF(0, 0)));
            symbol->addFigure(std::make_shared<Segment2d>(QPointF(0.3, 0.4), QPointF(0, 0)));
            symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("L"));
        }
        return symbol;
    }

    /// Writes the folder with the named symbols and loads it; ready() tells whether the manager read it.
    explicit LayoutSymbolLibrary(const QStringList& names = {QStringLiteral("node"), QStringLiteral("exit"),
                                                             QStringLiteral("ground"), QStringLiteral("access")})
    {
        if (!folder.isValid())
            return;
        settings.set(QStringLiteral("Library/Data base dir"), folder.path());
        settings.set(QStringLiteral("System/Memory/Use memory system"), false);
        settings.set(QStringLiteral("General/History length"), QVariant::fromValue(TypeInt(100, 0, 100, 1)));

        // A plain entry first: the look-up by name passes over entries without the parameter.
        addEntry(QStringLiteral("plain"), QString());
        for (const QString& name : names)
            addEntry(name, name);

        Library library;
        library.setLibraryKey(KEY);
        library.setVersion(1);
        library.setName(QStringLiteral("special symbols"));
        library.setMetaData(new Metadata(entries));
        if (!zokfiletest::writeFile(QDir(folder.path()).filePath(QStringLiteral("special.ydb")),
                                    managertest::libraryFile(librarytest::bodyBytes(library))))
            return;
        manager = std::make_unique<LibraryManager>(false);
        manager->loadAll();
        for (const CUID& cuid : cuids)
            if (auto entry = manager->getCompositionDataByCUID(cuid, false))
                if (entry->findParameter(QStringLiteral("electricSymbol")))
                    manager->addElectricSymbol(entry);
    }

    bool ready() const { return manager && manager->getStatus() == LibraryManager::StatusOk; }

    viewtest::SettingsScope settings;
    QTemporaryDir folder;
    QList<std::shared_ptr<CompositionData>> entries;
    QList<CUID> cuids;
    std::unique_ptr<LibraryManager> manager;

private:
    /// An entry with its part file written by the composition writer; symbolName empty: no parameter.
    void addEntry(const QString& file, const QString& symbolName)
    {
        const CUID cuid = librarytest::makeCuid(KEY);
        auto composition = compositiontest::boxComposition(file, 2.0);
        composition->setElectricSymbol(symbolFor(symbolName.isEmpty() ? QStringLiteral("node") : symbolName), 0);
        auto entry = std::make_shared<CompositionData>();
        entry->setCUID(cuid);
        entry->setname(file);
        entry->setDataFileName(file);
        if (!symbolName.isEmpty())
            entry->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false,
                                                         QStringLiteral("electricSymbol"), symbolName));
        entries.append(entry);
        cuids.append(cuid);
        composition->setCUID(cuid);
        EXPECT_TRUE(
            managertest::writePartFile(QDir(QDir(folder.path()).filePath(QString::number(KEY))), file, *composition));
    }
};

} // namespace cmdtest
