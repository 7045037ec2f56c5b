#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/composition/operation/compositionoperation.h"

#include "core/model/projects/bonddepth.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <gp_Trsf.hxx>

#include <memory>

class BondTypeWidget;
class CBondDepth;
class CButtonsGroup;
class CButtonsTabGroup;
class CCompBondFigures;
class CValue;
class QCheckBox;
class QToolBox;
class QToolButton;

namespace cmd {
class Base;
}

/// The "Composition bonds" panel: edits the mounting bonds of one composition in the 3D designer.
/// The user picks sub-shapes of the composition to make bonds (points, control points, centre points
/// of planes, segments, planes, a point between two picks or a segment between two picked points),
/// chooses the type, depth and connection rules new bonds get, and changes or removes bonds through
/// the two bond lists. Every change runs as a temporary command on copies of the bonds; OK records
/// them as one "Edit composition bonds" step, Cancel rejects them and puts the composition's initial
/// bond objects back. The user's choices are remembered for the process in the static members.
class WORKPANES_EXPORT CompBondsSetting : public CompositionOperation
{
    Q_OBJECT

public:
    CompBondsSetting(QList<QAction*> actions, Designer* designer, CompositionPtr composition,
                     CommandManager* commandManager, QWidget* parent);
    ~CompBondsSetting() override;

    /// Escape: ends taking types from the scene when that is on; keeps the panel open while a bond
    /// list has the keyboard focus; otherwise cancels the page.
    void callCancel() override;

    // Remembered choices, shared by all panels of the process.
    static QSet<QString> bondTypeSave;
    static QList<QSet<QString>> groupBondTypeSave;
    static int depthSimplyIndexSave;
    static bool depthAdvancedSettings;
    static int dephValueSave;
    static BondDepth::DepthLevel depthLevelSave;
    static int maximumConnectionCountSave;
    static float connectionRadiusValueSave;
    static int mainTabIndexSave;
    static QVariant currentTabGroupButtonSave;
    static QVariant currentButtonGroupForSegmentPointsSave;
    static bool checkBoxPointBetweenPointsStateSave;
    static bool checkBoxSegmenttBetweenPointsStateSave;
    /// Puts every remembered choice back to its value at program start.
    static void resetRememberedSettings();

    QList<CompositionBondPtr> getInitialBonds() const { return initialBonds; }
    bool usesOldBonds() const { return oldBonds; }
    CompositionPtr getComposition() const { return composition; }
    CCompBondFigures* getOldBondList() const { return oldBondList; }
    CCompBondFigures* getNewBondList() const { return newBondList; }
    CValue* getMaxConnectionEditor() const { return maxConnectionEditor; }
    CValue* getConnectionRadiusEditor() const { return connectionRadiusEditor; }
    CBondDepth* getDepthEditor() const { return depthEditor; }
    CButtonsTabGroup* getSelectionTypeGroup() const { return selectionTypeGroup; }
    CButtonsGroup* getSegmentPointsGroup() const { return segmentPointsGroup; }
    QCheckBox* getPointBetweenPointsBox() const { return pointBetweenPointsBox; }
    QCheckBox* getSecondPointBetweenPointsBox() const { return secondPointBetweenPointsBox; }
    QList<CompositionBondPtr> getPendingPicks() const { return pendingPicks; }
    QList<CompositionBondPtr> getPendingSegmentEnds() const { return pendingSegmentEnds; }
    QToolBox* getPageBox() const { return pageBox; }
    QToolButton* getGetTypesButton() const { return getTypesButton; }
    BondTypeWidget* getBondTypeWidget() const { return bondTypeWidget; }
    BondTypeWidget* getConnectedWithWidget() const { return connectedWithWidget; }
    BondTypeWidget* getPickingWidget() const { return pickingWidget; }
    bool isPicking() const { return picking; }
    bool isSegmentMode() const { return segmentMode; }
    int getKnownBondCount() const { return knownBondCount; }

signals:
    void sigSetBondTypeFromScene(QSet<QString> types);
    void sigFinishedGettingBondTypes();

public slots:
    void slotClose(bool force = false) override;
    void changeBond(CompositionBondPtr before, CompositionBondPtr after);
    void changeBond(QList<CompositionBondPtr> before, QList<CompositionBondPtr> after);
    /// Configures a bond the last click made (or combines pending picks into one).
    void updateBond();
    void changeDepth();
    void changeCurrentBondType();
    void showContextforListBonds();
    void showContextforComplexListBonds();
    void deleteBond(bool ifHasFocus = true);
    void deleteComplexBond(bool ifHasFocus = true);
    void actionDelete() override;
    void buttonsGroupChange(QVariant data);
    void specialSegmentButtonsGroupChange(QVariant data);
    void slotChangeStatePointBetweenPoints(bool checked);
    void slotCurrentTabChange(QString title);
    /// Starts (true) or ends (false) taking bond types from a bond picked in the scene.
    void gettingBondTypeFromSceneMode(bool mode);
    void designerSelectedCompositionBond(CompositionBondPtr bond);
    void toolboxCurrentPageChange(int index);
    void newBondCreated(CompositionBondPtr bond);

public:
    /// The base's, then the pending picks are dropped, picking ends and the designer's clicks stop
    /// reaching the panel while it is hidden.
    void deactivated(bool deactivated) override;

protected:
    void addNewToolBoxPage(QList<QWidget*> widgets, QString title);
    /// One page of the tool box per type of the old connection table.
    void createBondsType();
    /// The designer's selection mode for the current pick kind and check boxes.
    int getSelectionMode();
    void initialConnects(bool connect);
    /// Drops the pending picks (and with all the pending segment ends) by temporary commands.
    void removeTempBonds(bool all);
    /// Refills both bond lists from the composition; each shows only when it has rows.
    void updateBondFigures();

private:
    /// Every step that ends taking types from the scene. A starter (the button or type widget that
    /// starts picking anew) keeps its checked state.
    void endPicking(QObject* starter = nullptr);
    /// Runs the command as a temporary (preview) command.
    void executeTemporary(const std::shared_ptr<cmd::Base>& command);
    /// Adds the bond by a temporary command, so that OK's step holds it.
    void addBondTemporarily(const CompositionBondPtr& bond);
    /// Copies of the bonds taken at the composition's identity placement.
    QList<CompositionBondPtr> copiesAtIdentity(const QList<CompositionBondPtr>& bonds);
    /// The inverse of the composition's placement.
    gp_Trsf inversePlacement() const;
    /// The depth, count and menu actions of a bond list's context menu, applied to its selection.
    void runListContextMenu(CCompBondFigures* list, bool withTypes);
    void saveRememberedSettings();
    void setCrossCursor(bool on);

    QList<CompositionBondPtr> initialBonds;
    bool oldBonds = false;
    CompositionPtr composition;
    CCompBondFigures* oldBondList = nullptr;
    CCompBondFigures* newBondList = nullptr;
    CValue* maxConnectionEditor = nullptr;
    CValue* connectionRadiusEditor = nullptr;
    CBondDepth* depthEditor = nullptr;
    QStringList selectionTabTitles;
    CButtonsTabGroup* selectionTypeGroup = nullptr;
    QCheckBox* pointBetweenPointsBox = nullptr;
    QList<CompositionBondPtr> pendingPicks;
    QList<CompositionBondPtr> pendingSegmentEnds;
    QToolBox* pageBox = nullptr;
    QToolButton* getTypesButton = nullptr;
    BondTypeWidget* bondTypeWidget = nullptr;
    BondTypeWidget* connectedWithWidget = nullptr;
    BondTypeWidget* pickingWidget = nullptr;
    Designer::SelectionMode savedSelectionMode = Designer::SELECTION_DEFAULT;
    bool picking = false;
    bool segmentMode = false;
    CButtonsGroup* segmentPointsGroup = nullptr;
    QCheckBox* secondPointBetweenPointsBox = nullptr;
    int knownBondCount = 0;
    /// This panel holds one cross override cursor.
    bool crossCursorHeld = false;
};
