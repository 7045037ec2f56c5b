#pragma once

// Internal to the 3D model and electric scheme panels: the properties widgets of their two exchange
// widgets, the tab indexes they keep in the settings and the page chosen by a selection count.

#include "gui/toolbox/composition/parameter/wexchange.h"
#include "system/settings/settings.h"

#include "gui/toolbox/composition/parameter/compositionproperties.h"
#include "gui/widgets/tabtextfit.h"

#include <QObject>
#include <QStackedWidget>
#include <QString>
#include <QTabWidget>

#include <memory>

class CommandManager;
class ElectricScheme;
class LibraryManager;

namespace permanent {

/// The page of a selection count: 0 for none (or a negative count), 1 for one, 2 for more.
inline int pageForCount(int count)
{
    return count <= 0 ? 0 : (count == 1 ? 1 : 2);
}

/// Sets the tab stored under the key; an index the tab widget does not have changes nothing.
inline void openStoredTab(QTabWidget* tabs, const QString& key)
{
    bool ok = false;
    const int index = Settings::getInstance()->getValue(key).toInt(&ok);
    if (ok && index >= 0 && index < tabs->count())
        tabs->setCurrentIndex(index);
}

inline void storeTab(QTabWidget* tabs, const QString& key)
{
    Settings::getInstance()->setValue(key, tabs->currentIndex());
}

/// A hidden properties widget of the kind (0 3D model, 1 electric) for the exchange widget, its
/// "signalUpdate()" reaching the panel's reloadProperties().
template <class Panel>
void attachProperties(Panel* panel, WExchange* exchange, int kind, LibraryManager* libraryManager,
                      CommandManager* commandManager)
{
    auto* properties = new CompositionProperties(panel);
    properties->hide();
    properties->initialize(static_cast<CompositionProperties::PropertiesType>(kind), libraryManager);
    properties->setCommandManager(commandManager);
    exchange->setPropertiesWidget(properties);
    QObject::connect(properties, &CompositionProperties::signalUpdate, panel, &Panel::reloadProperties);
}

inline void passScheme(WExchange* exchange, const std::shared_ptr<ElectricScheme>& scheme)
{
    if (CompositionProperties* properties = exchange->getPropertiesWidget())
        properties->setElectricScheme(scheme);
}

/// The tabs of the single and several selection pages, stored under their keys and opened from them.
inline void storeTabs(QTabWidget* single, const QString& singleKey, QTabWidget* few, const QString& fewKey)
{
    storeTab(single, singleKey);
    storeTab(few, fewKey);
}

/// Also keeps both tab bars' titles whole in the narrow tool dock (TabTextFit).
inline void openStoredTabs(QTabWidget* single, const QString& singleKey, QTabWidget* few, const QString& fewKey)
{
    TabTextFit::install(single);
    TabTextFit::install(few);
    openStoredTab(single, singleKey);
    openStoredTab(few, fewKey);
}

/// The properties widgets of both exchange widgets of a panel (see attachProperties()).
template <class Panel>
void attachProperties(Panel* panel, WExchange* single, WExchange* few, int kind, LibraryManager* libraryManager,
                      CommandManager* commandManager)
{
    attachProperties(panel, single, kind, libraryManager, commandManager);
    attachProperties(panel, few, kind, libraryManager, commandManager);
}

inline void passScheme(WExchange* single, WExchange* few, const std::shared_ptr<ElectricScheme>& scheme)
{
    passScheme(single, scheme);
    passScheme(few, scheme);
}

/// Updates the exchange widget of the page shown (1 single, 2 several); the empty page has none.
inline void updateShownExchange(int page, WExchange* single, WExchange* few, QMenu* menu, Designer* designer,
                                const QList<std::shared_ptr<Composition>>& compositions)
{
    switch (page) {
    case 1:
        single->update(menu, designer, compositions);
        break;
    case 2:
        few->update(menu, designer, compositions);
        break;
    default:
        break;
    }
}

} // namespace permanent
