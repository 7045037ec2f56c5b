#pragma once

#include "workbench_export.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/parameter.h"
#include "library/libraries/compositiondata.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class CommandManager;
class CompositionLoadingManager;
class Designer;
class Library;
class LibraryManager;
class QAction;
class QMenu;
class QTabWidget;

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
    /// The entry of the composition's library at its entry list index; null when there is none.
    std::shared_ptr<CompositionData> libraryEntryOf(const CompositionPtr& composition) const;
    /// The parameter sub-menu of p's key; a new one goes to the top of the exchange menu.
    QMenu* parameterMenuFor(QHash<QString, QMenu*>& menus, const std::shared_ptr<Parameter>& p, bool enabled);
    /// Hands this object to the loading manager's loaders and takes the exchange loads' results.
    void registerWithLoadingManager();
    void addChangePack(std::shared_ptr<Parameter> parameter, ParameterList parameters,
                       std::shared_ptr<CompositionData> candidate, QList<ChangePack>& packs);

    CompositionLoadingManager* loadingManager = nullptr;
    LibraryManager* libraryManager = nullptr;
    QMenu* exchangeMenu = nullptr;
    CommandManager* commandManager = nullptr;
    QTabWidget* projectTabs = nullptr;
    int exchangeMode = 1;
    Designer* currentDesigner = nullptr;

    mutable QMutex cacheMutex;
    QList<CompositionChangePacks> changePackCache;
    /// Entry object -> position of its first record in changePackCache.
    QHash<const CompositionData*, int> cacheIndex;
};

Q_DECLARE_METATYPE(ExchangeCompositions::ActionPack)
