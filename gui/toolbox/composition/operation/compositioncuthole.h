#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/composition/operation/compositionoperation.h"

#include "core/model/projects/compositionhole.h"

#include <QList>
#include <QVariant>

#include <memory>

class CCompositionList;
class CComboList;
class CLength;
class CList;
class QLabel;

namespace cmd {
class CutHoles;
}

/// Cuts holes into one composition (the target) with the shapes of compositions the user picks in
/// the 3D designer, and removes holes the target already has. Nothing changes until OK, which runs
/// one "Cut holes" command on its own thread; Cancel changes nothing.
class WORKPANES_EXPORT CompositionCutHole : public CompositionOperation
{
    Q_OBJECT

public:
    CompositionCutHole(QList<QAction*> actions, Designer* designer, CompositionPtr composition,
                       CommandManager* commandManager, QWidget* parent);
    ~CompositionCutHole() override;

    CompositionPtr getTarget() const { return target; }
    CComboList* getHoleTypeList() const { return holeTypeList; }
    CComboList* getOrientationList() const { return orientationList; }
    CLength* getMarginEditor() const { return marginEditor; }
    QLabel* getHintLabel() const { return hintLabel; }
    CCompositionList* getNewHolesList() const { return newHolesList; }
    CList* getExistingHolesList() const { return existingHolesList; }
    QList<CompositionHole> getKeptHoles() const { return keptHoles; }
    /// The command OK handed to the command manager, or empty.
    std::shared_ptr<cmd::CutHoles> getLastCommand() const { return lastCommand; }

public slots:
    void designerClickRelease(gp_Pnt point) override;
    void holeTypeChange(QVariant data);
    void slotClose(bool force = false) override;
    void slotCutting();
    void slotCurrentChangedOnListExistingHoles();
    void slotRemoveItemsOnListExistingHoles(QList<QVariant> items);

protected:
    /// Escape while the new holes list has the focus does not cancel the panel.
    void callCancel() override;

private:
    CompositionPtr target;
    CComboList* holeTypeList = nullptr;
    CComboList* orientationList = nullptr;
    CLength* marginEditor = nullptr;
    QLabel* hintLabel = nullptr;
    CCompositionList* newHolesList = nullptr;
    CList* existingHolesList = nullptr;
    QList<CompositionHole> keptHoles;
    std::shared_ptr<cmd::CutHoles> lastCommand;
};
