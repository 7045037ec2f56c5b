#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/permanent/basepermanent.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class CommandManager;
class Composition;
class Designer;
class ElectricScheme;
class QMenu;
class QToolButton;
class WExchange;

namespace Ui {
class ElectricPermament;
}

/// The permanent panel of the electric scheme designer. Shown by the tool dock while no tool panel is
/// open. Its three pages follow the number of selected scheme elements: the grid level and the scheme
/// generation with nothing selected, rotate, mirror and properties for one element, rotate and the
/// common properties for several. The grid level is the one setting the panel changes itself.
class WORKPANES_EXPORT ElectricPermament : public QWidget, public BasePermanent
{
    Q_OBJECT
    Q_INTERFACES(BasePermanent)

public:
    ElectricPermament(CommandManager* commandManager, QWidget* parent);
    /// Stores the current tab of both tab widgets for the next panel.
    ~ElectricPermament() override;

    /// Shows the stored grid level (writing nothing) and opens the stored tabs.
    void loadCurrentSettings() override;

    /// Page 0 for a count of 0 or less, page 1 for one element, page 2 for more.
    void setElectricElementCount(int count);
    /// Keeps the arguments and refreshes the exchange widget of the page shown (none on page 0).
    void updateProperties(QMenu* menu, Designer* designer, QList<std::shared_ptr<Composition>> compositions);
    /// Hands the scheme to the properties widgets of both exchange widgets.
    void setElectricScheme(std::shared_ptr<ElectricScheme> scheme);
    /// Enables or disables "Rotate left" of the single-selection page, and nothing else.
    void setEnabledRotate(bool enabled);

    QToolButton* getTBRotateRight() const;
    QToolButton* getTBRotateLeft() const;
    QToolButton* getTElectricMirror() const;
    QToolButton* getTArrangement() const;

    WExchange* getExchangeSingle() const;
    WExchange* getExchangeFew() const;
    Ui::ElectricPermament* getUi() const { return ui; }

    /// How many times the property widget was built.
    int getPropertiesBuildCount() const { return propertiesBuildCount; }

signals:
    /// The grid level was changed by the user and written to the settings.
    void settingsChange();

public slots:
    /// Repeats the last updateProperties.
    void reloadProperties();
    void on_spinBoxGridStep_valueChanged(int value);

protected:
    /// Creates the properties widgets of both exchange widgets (electric kind).
    void initializePropertiesWidget() override;

private:
    QPointer<QMenu> menu;
    QPointer<Designer> designer;
    QList<std::shared_ptr<Composition>> compositions;
    Ui::ElectricPermament* ui = nullptr;
    int propertiesBuildCount = 0;
};
