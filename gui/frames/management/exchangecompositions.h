#pragma once

#include "workbench_export.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/compositionpath.h"
#include "core/model/projects/parameters/parameter.h"
#include "library/libraries/compositiondata.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class CommandManager;
class CompositionLoadingManager;
class ElectricGroup;
class ElectricScheme;
class Designer;
class Library;
class LibraryManager;
class QAction;
class QMenu;
class QTabWidget;

namespace cmd {
class Base;
}

/// Offers the exchange of selected library compositions for other variants of their library family:
/// caches the variants of every loaded library entry, decides whether the exchange is offered for a
/// selection and builds the exchange menu from the cached variants.
class WORKBENCH_EXPORT ExchangeCompositions : public QObject
{
    Q_OBJECT

public:
    /// One variant of a library entry.
    struct ChangePack
    {
        std::shared_ptr<CompositionData> compositionData;
        std::shared_ptr<Parameter> parameter;
        int actionDataIndex = -1;
    };

    /// The cached variants of one library entry.
    struct CompositionChangePacks
    {
        std::shared_ptr<CompositionData> libraryEntry;
        QList<ChangePack> changePacks;
    };

    /// What an exchange-menu action carries: element i of compositions is replaced by element i of
    /// compositionDatas; parameter is the chosen value.
    struct ActionPack
    {
        QList<std::shared_ptr<CompositionData>> compositionDatas;
        QList<CompositionPtr> compositions;
        std::shared_ptr<Parameter> parameter;
    };

    ExchangeCompositions(CompositionLoadingManager* loadingManager, LibraryManager* libraryManager, QMenu* exchangeMenu,
                         CommandManager* commandManager, QTabWidget* projectTabs);
    ~ExchangeCompositions() override;

    /// Called each time before the exchange menu is filled: its new sub-menus start with the enabled
    /// state the menu then has.
    void setBeforeFilling(std::function<void()> call) { beforeFilling = std::move(call); }

    /// Caches the variants of the composition's library entry and of all its library sub-compositions.
    /// Safe to call from several threads at once.
    void addComposition(CompositionPtr composition, bool checkCache);

    /// The variants of the entry read from its stored exchange index.
    QList<ChangePack> createChangePackList(std::shared_ptr<CompositionData> entry, std::shared_ptr<Library> library);
    /// Builds the exchange index of the entry from the loaded libraries (nothing is stored).
    CompositionData::ChangePackIndexes createChangePackIndexes(std::shared_ptr<CompositionData> entry,
                                                               QList<std::shared_ptr<CompositionData>>* candidates);

    /// True when a orders before b: by parameter title, then by value.
    static bool changePackComparison(const ChangePack& a, const ChangePack& b);

    /// Decides whether the exchange is offered for the selection and builds or clears the menu.
    bool isExchange(Designer* designer, QList<CompositionPtr> compositions);
    bool isExchange(Designer* designer, CompositionPtr composition);

    /// Exchanges each composition for the newest version of its library entry (always by loading the
    /// entry anew). Compositions without a library entry are left as they are.
    void updateToLatestVersion(Designer* designer, QList<CompositionPtr> compositions);

    int getExchangeMode() const { return exchangeMode; }
    Designer* getCurrentDesigner() const { return currentDesigner; }

signals:
    void signalRefreshProjectTree();
    void signalExchangeFinished();

public slots:
    void slotExchange(QAction* action);
    void updateUserSettings();
    void slotFinishedExchangedCompositionLoad(Designer* designer, QList<CompositionPtr> oldComp,
                                              QList<CompositionPtr> loadComp, bool status, QString exchangeKey);

protected:
    /// Changes in place the compositions whose target entry has their identity (or an inner composition
    /// of the target's identity, for an inherited parameter) and loads the targets of the rest;
    /// datas[i] is the target of compositions[i]; a null parameter is an update to the latest version.
    void exchange(QList<std::shared_ptr<CompositionData>> datas, QList<CompositionPtr> compositions,
                  std::shared_ptr<Parameter> parameter);
    /// Notes in every technical description of the project that newPath now takes oldPath's place.
    void saveExchangeInfoForTechnicalDescriptions(CompositionPath oldPath, CompositionPath newPath);
    /// Notes the parameters a composition had before its first in-place change since the last update
    /// of the sheets' projections.
    void saveExchangeInfoForTechnicalDescriptions(CompositionPath path,
                                                  QList<std::shared_ptr<Parameter>> parametersBefore);

    QList<ChangePack> getChangePackList(std::shared_ptr<CompositionData> entry, bool sameCuidOnly);
    QList<ChangePack> getCommon(const QList<ChangePack>& packs, const QList<ChangePack>& other);
    QList<ChangePack> getCommon(const QList<ChangePack>& packs, const ParameterList& parameters);
    ParameterList getCommon(const ParameterList& parameters, const ParameterList& other);
    QList<ChangePack> getCurrentProviderChangePacks(const QList<ChangePack>& packs);
    QList<ChangePack> sortChangePacks(QList<ChangePack> packs);
    ParameterList getParameters(const QList<ChangePack>& packs);
    bool isAlreadyHaveCompositionData(std::shared_ptr<CompositionData> entry);
    bool isSpecialParameterKey(const QString& key);
    bool containCompositionFromElectricGroup(QList<CompositionPtr> compositions);
    bool notCompleteElectricalGroups(const QList<CompositionPtr>& compositions);

    void createExchangeActions(QList<CompositionPtr> compositions, ParameterList commonParameters);
    void clearMenu(QMenu* menu);
    void addActionsForCurrentValue(QHash<QString, QMenu*>& menus, QString label, ParameterList parameters, bool checked,
                                   bool enabled);
    void addActionsForUnexchangeable(QHash<QString, QMenu*>& menus, QString label, ParameterList parameters,
                                     bool checked, bool enabled);
    QVariant getDataActionPack(QList<CompositionPtr> compositions, ChangePack pack);
    QVariant getDataActionPack(QList<CompositionPtr> compositions, std::shared_ptr<CompositionData> entry,
                               std::shared_ptr<Parameter> parameter, bool preferSameEntry);
    QList<std::shared_ptr<CompositionData>> getExchangeCompositionData(std::shared_ptr<CompositionData> entry,
                                                                       std::shared_ptr<Parameter> parameter,
                                                                       bool preferSameEntry);
    QList<std::shared_ptr<CompositionData>>
    getExchangeCompositionData(CompositionPtr composition, std::shared_ptr<Parameter> parameter, bool preferSameEntry);

private:
    /// Hands the command to the command manager; false when the manager dropped it unqueued (the user
    /// declined the question of a published project).
    bool executeCommand(const std::shared_ptr<cmd::Base>& command);
    /// The position of the entry in its library's entry list, or -1.
    int entryListIndex(const std::shared_ptr<CompositionData>& entry) const;
    /// The entry of the composition's library at its entry list index; null when there is none.
    std::shared_ptr<CompositionData> libraryEntryOf(const CompositionPtr& composition) const;
    /// The parameter sub-menu of p's key; a new one goes to the top of the exchange menu.
    QMenu* parameterMenuFor(QHash<QString, QMenu*>& menus, const std::shared_ptr<Parameter>& p, bool enabled);
    /// Hands this object to the loading manager's loaders and takes the exchange loads' results.
    void registerWithLoadingManager();
    void addChangePack(std::shared_ptr<Parameter> parameter, ParameterList parameters,
                       std::shared_ptr<CompositionData> candidate, QList<ChangePack>& packs);

    QPointer<CompositionLoadingManager> loadingManager;
    LibraryManager* libraryManager = nullptr;
    QMenu* exchangeMenu = nullptr;
    CommandManager* commandManager = nullptr;
    QTabWidget* projectTabs = nullptr;
    std::function<void()> beforeFilling;
    int exchangeMode = 1;
    Designer* currentDesigner = nullptr;

    mutable QMutex cacheMutex;
    QList<CompositionChangePacks> changePackCache;
    /// Entry object -> position of its first record in changePackCache.
    QHash<const CompositionData*, int> cacheIndex;
};

Q_DECLARE_METATYPE(ExchangeCompositions::ActionPack)
