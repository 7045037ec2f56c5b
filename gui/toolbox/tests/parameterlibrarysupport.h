#pragma once

// Library compositions with parameters for the parameter panel tests: a library folder written by
// the library writer (entries with their parameters and part files written by the composition
// writer), read by a real LibraryManager, and compositions built from its entries by the manager.

// The library helpers also compile resource bundles with the rcc of the library tests, which these
// tests never do.
#ifndef ZOK_RCC_EXECUTABLE
#define ZOK_RCC_EXECUTABLE "rcc"
#endif
#include "library/tests/librarymanagertestsupport.h"

#include "gui/toolbox/composition/parameter/compositionproperties.h"
#include "gui/toolbox/composition/parameter/parameterwidget.h"

#include "core/model/projects/project.h"

#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/pcompositionmap.h"
#include "core/model/projects/parameters/pdescripton.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "system/userinfo.h"

#include <QHash>

#include <gtest/gtest.h>

namespace paramtest {

/// A library of key 7 whose entries carry the parameters given.
class LibraryCompositions
{
public:
    static constexpr int KEY = 7;

    LibraryCompositions()
    {
        compositiontest::silenceKernel();
        UserInfo::initInstance(nullptr);
        Settings::getInstance()->setValue(QStringLiteral("Library/Data base dir"), folder.path());
        Settings::getInstance()->setValue(QStringLiteral("System/Memory/Use memory system"), false);
    }
    ~LibraryCompositions()
    {
        manager.reset();
        Settings::getInstance()->restoreValue(QStringLiteral("Library/Data base dir"));
        Settings::getInstance()->restoreValue(QStringLiteral("System/Memory/Use memory system"));
    }

    bool valid() const { return folder.isValid(); }

    /// An entry named name with the parameters and a part file holding a small box composition.
    CUID add(const QString& name, const ParameterList& parameters)
    {
        auto entry = std::make_shared<CompositionData>();
        const CUID cuid = librarytest::makeCuid(KEY);
        entry->setCUID(cuid);
        entry->setname(name);
        entry->setDataFileName(name);
        for (const auto& parameter : parameters)
            entry->addParameter(parameter);
        entries.append(entry);

        auto part = compositiontest::Probe::make(name);
        part->addModel(compositiontest::boxModel(10, 20, 30));
        part->setCUID(cuid);
        managertest::writePartFile(QDir(QDir(folder.path()).filePath(QString::number(KEY))), name, *part);
        return cuid;
    }

    /// Writes the library and lets a new manager read the folder.
    LibraryManager& load()
    {
        QDir().mkpath(folder.path());
        zokfiletest::writeFile(QDir(folder.path()).filePath(QStringLiteral("params.ydb")),
                               managertest::libraryFile(managertest::libraryBody(KEY, 1, "params", entries)));
        manager = std::make_unique<LibraryManager>(false);
        manager->loadAll();
        return *manager;
    }

    /// A new composition of the entry, as the library manager builds it with its parameters.
    std::shared_ptr<Composition> compose(const CUID& cuid)
    {
        const auto entry = manager->getCompositionDataByCUID(cuid, false);
        if (!entry)
            return nullptr;
        bool ok = false;
        return manager->getCompositionFromLibraryAndUpdate(entry, ok, nullptr, nullptr, false, true, true, false);
    }

    /// Loads the library and puts one composition of each entry into the project.
    QList<std::shared_ptr<Composition>> place(const ProjectPtr& project, const QList<CUID>& cuids)
    {
        load();
        QList<std::shared_ptr<Composition>> placed;
        for (const CUID& cuid : cuids) {
            auto composition = compose(cuid);
            EXPECT_TRUE(composition);
            if (!composition)
                continue;
            project->addComposition(composition, false);
            placed.append(composition);
        }
        return placed;
    }

    QTemporaryDir folder;
    QList<std::shared_ptr<CompositionData>> entries;
    std::unique_ptr<LibraryManager> manager;
};

/// The editor of the panel's parameter of the key, if the panel shows one.
inline ParameterWidget* propertyWidget(const CompositionProperties& panel, const QString& key)
{
    for (ParameterWidget* w : panel.getPropertyWidgets())
        if (w->getParameter()->getKey() == key)
            return w;
    return nullptr;
}

inline std::shared_ptr<PLabel> label(const QString& key, const QString& text,
                                     Parameter::ModifyType modify = Parameter::Unlimited)
{
    return std::make_shared<PLabel>(modify, Parameter::OwnerAll, false, key, text);
}

inline std::shared_ptr<PValue> value(const QString& key, float number, int decimals = 2,
                                     Parameter::ModifyType modify = Parameter::Unlimited,
                                     PValue::BaseUnits unit = PValue::Power,
                                     PValue::MetricPrefixes prefix = PValue::NoPrefix)
{
    auto p = std::make_shared<PValue>(modify, Parameter::OwnerAll, false, key, number, unit, prefix, true);
    p->setDecimals(decimals);
    p->setMin(0);
    p->setMax(100000);
    return p;
}

inline std::shared_ptr<PDescripton> description(const QString& key, const QString& text,
                                                Parameter::ModifyType modify = Parameter::Unlimited)
{
    return std::make_shared<PDescripton>(modify, Parameter::OwnerAll, false, key, text);
}

inline std::shared_ptr<PBool> yesNo(const QString& key, bool answer,
                                    Parameter::ModifyType modify = Parameter::Unlimited)
{
    return std::make_shared<PBool>(modify, Parameter::OwnerAll, false, key, answer);
}

inline std::shared_ptr<PCompositionMap> combinations(const QString& key, const QStringList& names,
                                                     const QString& current,
                                                     Parameter::ModifyType modify = Parameter::Unlimited)
{
    auto p = std::make_shared<PCompositionMap>(modify, Parameter::OwnerAll, false, key);
    for (int i = 0; i < names.size(); ++i)
        p->addCombination(names.at(i), QList<int>{i + 1});
    p->setCurrentCombinationName(current);
    return p;
}

/// A label of the old list format: the value classes keep no list of values any more.
class ListedLabel : public PLabel
{
public:
    ListedLabel(const QString& key, const QString& text, Parameter::ModifyType modify = Parameter::ValueList)
        : PLabel(modify, Parameter::OwnerAll, false, key, text)
    {
    }
    void setValuesForCListType(const ParameterList& list) override { values = list; }
    ParameterList getValuesForCListType() const override { return values; }
    std::shared_ptr<Parameter> clone() const override { return std::make_shared<ListedLabel>(*this); }

    ParameterList values;
};

inline std::shared_ptr<ListedLabel> listedLabel(const QString& key, const QString& current, const QStringList& texts)
{
    auto p = std::make_shared<ListedLabel>(key, current);
    for (const QString& text : texts)
        p->values.append(std::make_shared<PLabel>(Parameter::ValueList, Parameter::OwnerAll, false, key, text));
    return p;
}

} // namespace paramtest
