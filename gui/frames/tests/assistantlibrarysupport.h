#pragma once

// Libraries for the composition assistant's tests: library folders written by the library's own
// writers (bodies with a connection table, part files written by the composition writer), read by a
// real LibraryManager; and a stand-in library dock that shows a chosen set of entries.
//
//   assisttest::Folder folder;
//   const int base = folder.add(assisttest::OBUDOWY, "Enclosure", {"Szafy"}, assisttest::size(800, 2000, 300));
//   const int plate = folder.add(assisttest::PARTS, "Plate", {"Plates"}, assisttest::size(600, 1800, 250));
//   folder.connect(base, plate);
//   folder.write();                              // then: a manager over folder.path(), or loadInto(manager)

#include "gui/frames/libraries/baselibraryframe.h"
#include "gui/widgets/librarytreewidgetitem.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"

#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/metadata.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/tests/compositionprobe.h"
#include "core/model/tests/compositionshapes.h"
#include "system/settings/settings.h"
#include "system/userinfo.h"
#include "testsupport/zokfile_testutil.h"

#ifndef ZOK_RCC_EXECUTABLE
#define ZOK_RCC_EXECUTABLE "rcc"
#endif
#include "library/tests/librarymanagertestsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace assisttest {

/// Library keys of the fixture; the names are what the assistant looks at.
constexpr int OBUDOWY = 8101; ///< "Obudowy": enclosures, measured
constexpr int ZESTAWY = 8102; ///< "Zestawy": sets, measured
constexpr int PARTS = 8103;   ///< "Osprzęt": not measured

inline QString libraryName(int key)
{
    switch (key) {
    case OBUDOWY:
        return QStringLiteral("Obudowy");
    case ZESTAWY:
        return QStringLiteral("Zestawy");
    default:
        return QString::fromUtf8("Osprzęt %1").arg(key);
    }
}

/// A length parameter in millimetres.
inline std::shared_ptr<Parameter> length(const QString& key, float millimetres)
{
    return std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerModel3d, false, key, millimetres,
                                    PValue::Length, PValue::Milli, true);
}

/// "modelWidth", "modelHeight" and "modelDepth"; a negative value leaves that one out.
inline ParameterList size(float width, float height, float depth)
{
    ParameterList list;
    if (width >= 0)
        list.append(length(QStringLiteral("modelWidth"), width));
    if (height >= 0)
        list.append(length(QStringLiteral("modelHeight"), height));
    if (depth >= 0)
        list.append(length(QStringLiteral("modelDepth"), depth));
    return list;
}

/// A folder of libraries with entries and connections, written on demand.
class Folder
{
public:
    Folder()
    {
        compositiontest::silenceKernel();
        UserInfo::initInstance(nullptr);
        EXPECT_TRUE(folder.isValid());
    }

    /// Adds an entry to the library of the key (created on first use); its index.
    int add(int key, const QString& name, const QStringList& path = {}, const ParameterList& parameters = {},
            bool withPart = true)
    {
        auto data = std::make_shared<CompositionData>();
        data->setCUID(librarytest::makeCuid(key));
        data->setname(name);
        data->sethierarchy(path);
        data->setDataFileName(QStringLiteral("part_%1").arg(entries.size()));
        for (const auto& parameter : parameters)
            data->addParameter(parameter);
        entries.append(data);
        keys.append(key);
        parts.append(withPart);
        return entries.size() - 1;
    }

    /// The library's connection table links the entry `from` to the entry `to`.
    void connect(int from, int to) { links.append(qMakePair(from, to)); }

    /// Writes every library body and part file.
    void write()
    {
        QMap<int, QList<std::shared_ptr<CompositionData>>> byKey;
        for (int i = 0; i < entries.size(); ++i)
            byKey[keys.at(i)].append(entries.at(i));
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
            Library lib;
            lib.setLibraryKey(it.key());
            lib.setVersion(1);
            lib.setName(libraryName(it.key()));
            lib.setMetaData(new Metadata(it.value()));
            for (const auto& link : qAsConst(links))
                if (keys.at(link.first) == it.key())
                    lib.addCompositionConnection(entries.at(link.first)->getCUID(), entries.at(link.second)->getCUID());
            EXPECT_TRUE(zokfiletest::writeFile(QDir(path()).filePath(QStringLiteral("lib%1.ydb").arg(it.key())),
                                               managertest::libraryFile(librarytest::bodyBytes(lib))));
        }
        for (int i = 0; i < entries.size(); ++i) {
            if (!parts.at(i))
                continue;
            auto part = compositiontest::Probe::make(entries.at(i)->getname());
            part->addModel(compositiontest::boxModel(20, 30, 40));
            part->setCUID(entries.at(i)->getCUID());
            EXPECT_TRUE(managertest::writePartFile(QDir(QDir(path()).filePath(QString::number(keys.at(i)))),
                                                   entries.at(i)->getDataFileName(), *part));
        }
    }

    /// A manager that reads only this folder.
    std::unique_ptr<LibraryManager> manager()
    {
        Settings::getInstance()->setValue(QStringLiteral("Library/Data base dir"), path());
        Settings::getInstance()->setValue(QStringLiteral("System/Memory/Use memory system"), false);
        auto made = std::make_unique<LibraryManager>(false);
        made->loadAll();
        Settings::getInstance()->restoreValue(QStringLiteral("Library/Data base dir"));
        Settings::getInstance()->restoreValue(QStringLiteral("System/Memory/Use memory system"));
        return made;
    }

    /// Adds this folder's libraries to a manager that already holds others.
    void loadInto(LibraryManager* target) const { target->loadLibrary(QDir(path()), false); }

    QString path() const { return folder.path(); }
    CUID cuid(int index) const { return entries.at(index)->getCUID(); }
    int count() const { return entries.size(); }

private:
    QTemporaryDir folder;
    QList<std::shared_ptr<CompositionData>> entries;
    QList<int> keys;
    QList<bool> parts;
    QList<QPair<int, int>> links;
};

/// The library dock as the assistant sees it: an item for every entry it is told to show, titled by
/// the entry's name and carrying the entry in role 1100.
class Dock : public BaseLibraryFrame
{
public:
    explicit Dock(LibraryManager* manager) : BaseLibraryFrame(manager, nullptr, nullptr) {}
    ~Dock() override { qDeleteAll(items); }

    void show(const std::shared_ptr<CompositionData>& entry)
    {
        auto* item = new LibraryTreeWidgetItem(librarytree::ENTRY);
        item->setText(0, entry->getname());
        item->setData(0, librarytree::ENTRY, QVariant::fromValue(entry));
        items.append(item);
        registerItem(entry, item);
    }
    /// Shows every entry of every library of the manager.
    void showAll()
    {
        for (const auto& library : *libraryManager->getlibraries())
            for (const auto& entry : *library->getCompositionDataList())
                show(entry);
    }

    /// Records the threads that asked for copies: only the user-interface thread may.
    QTreeWidgetItem* getLibraryModel3DItemCopy(std::shared_ptr<CompositionData> entry) override
    {
        copyThreads.insert(QThread::currentThread());
        return BaseLibraryFrame::getLibraryModel3DItemCopy(std::move(entry));
    }

    void createLibraryTree() override {}
    QList<QTreeWidgetItem*> getLibraryItemsCopy(QString) override { return {}; }
    bool isCompositionSelected() override { return false; }
    void slotSearch(QString) override {}
    void slotPrivateLibraryChange() override {}

    QSet<QThread*> copyThreads;

private:
    QList<QTreeWidgetItem*> items;
};

} // namespace assisttest
