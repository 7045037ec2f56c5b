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
class ModelPermanent;
}

/// The permanent panel of the 3D designer. Shown by the tool dock while no tool panel is open. Its
/// three pages follow the number of selected compositions: project buttons with nothing selected,
/// the operations and properties of one composition, the group operations and common properties of
/// several. The buttons carry no logic: the main window connects each one to its own action.
class WORKPANES_EXPORT ModelPermanent : public QWidget, public BasePermanent
{
    Q_OBJECT
    Q_INTERFACES(BasePermanent)

public:
    ModelPermanent(CommandManager* commandManager, QWidget* parent);
    /// Stores the current tab of both tab widgets for the next panel.
    ~ModelPermanent() override;

    /// Sets both tab widgets to the tabs stored in the settings (an index out of range changes nothing).
    void loadCurrentSettings() override;

    /// Page 0 for a count of 0 or less, page 1 for one composition, page 2 for more.
    void setCompositionSelectionCount(int count);
    /// Keeps the arguments and refreshes the exchange widget of the page shown (none on page 0).
    void updateProperties(QMenu* menu, Designer* designer, QList<std::shared_ptr<Composition>> compositions);
    /// Hands the scheme to the properties widgets of both exchange widgets.
    void setElectricScheme(std::shared_ptr<ElectricScheme> scheme);
    /// Puts the composition assistant into its tab.
    void setAssistantWidget(QWidget* widget);

    QToolButton* getTBAddElectricScheme() const;
    QToolButton* getTBAddSheet() const;
    QToolButton* getTBAddTable() const;
    QToolButton* getTBAddValuation() const;
    QToolButton* getTBCabinetSelectionWizard() const;
    QToolButton* getTBSampleSolutions() const;
    QToolButton* getTBRotate() const;
    QToolButton* getTBResize() const;
    QToolButton* getTBCutHoles() const;
    QToolButton* getTBUnmerge() const;
    QToolButton* getTBHide() const;
    QToolButton* getTBTransparent() const;
    QToolButton* getTBFindComposition() const;
    QToolButton* getTBMerge() const;
    QToolButton* getTBRotateSecond() const;

    WExchange* getExchangeSingle() const;
    WExchange* getExchangeFew() const;
    Ui::ModelPermanent* getUi() const { return ui; }

    /// How many times the property widget was built.
    int getPropertiesBuildCount() const { return propertiesBuildCount; }

public slots:
    /// Repeats the last updateProperties.
    void reloadProperties();

protected:
    /// Creates the properties widgets of both exchange widgets (3D model kind).
    void initializePropertiesWidget() override;

private:
    QPointer<QMenu> menu;
    QPointer<Designer> designer;
    QList<std::shared_ptr<Composition>> compositions;
    Ui::ModelPermanent* ui = nullptr;
    int propertiesBuildCount = 0;
};
