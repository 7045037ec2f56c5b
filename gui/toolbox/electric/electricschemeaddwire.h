#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/electric/electricschemetoolbox.h"

#include "core/model/models/figures/segment.h"

#include <QList>
#include <QPointer>

#include <memory>

class CBool;
class CComboList;
class CDrawSetting;
class CFontSetting;
class CLabel;
class CLength;
class ElectricComponent;
class ElectricNode;
class ElectricWire;

/// The wire tool: draws chains of wires on the designer's scheme ("Add wire"), each leg following the
/// mouse as an L of axis-parallel segments or, with Shift alone, one horizontal, vertical or 45-degree
/// segment; a click on a node ends the wire there and starts the next one from it. Every close records
/// the wires that stay in the scheme as one step "Add electric wire". Built for one existing wire it
/// edits that wire's parameters ("Edit wire"), recorded as one edit on OK.
class WORKPANES_EXPORT ElectricSchemeAddWire : public ElectricSchemeToolBox
{
    Q_OBJECT

public:
    /// Drawing.
    ElectricSchemeAddWire(Designer* designer, CommandManager* commandManager, QWidget* parent);
    /// Editing the given wire.
    ElectricSchemeAddWire(Designer* designer, std::shared_ptr<ElectricWire> wire, CommandManager* commandManager,
                          QWidget* parent);
    ~ElectricSchemeAddWire() override;

    /// The wire to insert a symbol into: while nothing of the current wire is fixed yet, the last drawn
    /// wire with both end nodes; otherwise the current wire (possibly empty).
    std::shared_ptr<ElectricWire> getCurrentElectricWire() const;

    Q_INVOKABLE void deactivated(bool deactivated) override;
    void forceCloseAfterAction() override;
    void slotSettingsChange() override;

    bool isEditMode() const { return editMode; }
    int getClickCount() const { return clickCount; }
    QList<std::shared_ptr<ElectricWire>> getDrawnWires() const { return drawnWires; }
    QList<std::shared_ptr<ElectricNode>> getCreatedNodes() const { return createdNodes; }
    QList<std::shared_ptr<Segment>> getCurrentLeg() const { return currentLeg; }
    int getWireType() const { return wireType; }

    CComboList* getNameWidget() const { return nameWidget; }
    CBool* getDisplayNameWidget() const { return displayNameWidget; }
    CLength* getLengthWidget() const { return lengthWidget; }
    CComboList* getVeinsWidget() const { return veinsWidget; }
    CDrawSetting* getStyleWidget() const { return styleWidget; }
    CLabel* getDescriptionWidget() const { return descriptionWidget; }
    CFontSetting* getDescriptionFontWidget() const { return descriptionFontWidget; }

public slots:
    void slotWireSettingsUpdate();
    void slotSetParametersValueToCurrentWire();

protected:
    void close() override;
    void cancel() override;
    void comboToolBoxChangeCurrent(int current) override;
    void designerLeftClickRelease(gp_Pnt point) override;
    void designerDragTo(gp_Pnt point) override;
    void designerMoveTo(gp_Pnt point) override;
    void designerDoubleClick(gp_Pnt point) override;
    void designerPressShift() override;
    void designerReleaseShift() override;

    void initWidget();
    void updateParameterValue();
    void restoreUserDefinedWireSettings();
    void saveUserDefinedWireSettings();
    void createNewElectricWire();
    void addWire(std::shared_ptr<ElectricWire> wire);
    std::shared_ptr<ElectricNode> getElectricNode(gp_Pnt point, bool create);
    /// A segment of non-zero length with its orientation derived from the direction; else empty.
    std::shared_ptr<Segment> addSegment(gp_Pnt from, gp_Pnt to);
    /// A segment of the given orientation, whatever its length.
    std::shared_ptr<Segment> addSegment(gp_Pnt from, gp_Pnt to, Segment::Orientation orientation);

private:
    void shape(const gp_Pnt& point, bool forShift);
    /// Makes the current wire end exactly at the point.
    void reachPoint(const gp_Pnt& point);
    /// Reshapes the leg just fixed, when it runs over a node, through a symbol or along another net's
    /// wire, into the shortest route of fewest bends that keeps off all of them.
    void routeCurrentLeg();
    void dropCurrentLeg();
    /// Name check of the node against the wire: the node, or a separate node at its place on a conflict.
    std::shared_ptr<ElectricNode> checkedNode(const std::shared_ptr<ElectricNode>& node,
                                              const std::shared_ptr<ElectricWire>& wire);
    std::shared_ptr<ElectricNode> createNode(const gp_Pnt& point);
    void removeFromScheme(const std::shared_ptr<ElectricWire>& wire);
    /// Records the drawn wires still in the scheme as one step and gives the designer back its switches.
    void finishDrawing();
    /// The finishing step of every close, without the deletion.
    void closeNow();
    /// A step may still be recorded: the designer exists and the manager holds it as active.
    bool canRecord() const;
    /// Takes back everything the tool changed (drawn wires, its nodes, names given to wires that were
    /// there, the edited wire's properties) and gives the scheme and designer back their switches.
    void rollBack();

    std::shared_ptr<ElectricWire> savedCopy;
    bool editMode = false;
    bool ignoreNextRelease = false;
    bool shiftShaping = false;
    CDrawSetting* styleWidget = nullptr;
    CFontSetting* descriptionFontWidget = nullptr;
    CLabel* descriptionWidget = nullptr;
    QList<std::shared_ptr<ElectricWire>> drawnWires;
    CComboList* veinsWidget = nullptr;
    CComboList* nameWidget = nullptr;
    CLength* lengthWidget = nullptr;
    CBool* displayNameWidget = nullptr;
    QList<std::shared_ptr<ElectricNode>> createdNodes;
    std::shared_ptr<ElectricWire> currentWire;
    int wireType = 0;
    QList<std::shared_ptr<Segment>> previousLeg;
    gp_Pnt previousClick;
    int clickCount = 0;
    gp_Pnt lastClick;
    gp_Pnt lastMousePoint;
    QList<std::shared_ptr<Segment>> currentLeg;
    /// Every node the tool put into the scheme, kept past the clearing of the created nodes so that the
    /// recorded step takes them out on undo.
    QList<std::shared_ptr<ElectricNode>> addedNodes;
    /// A wire that was in the scheme before the tool opened and that the name check renamed: its
    /// attributes from before the first rename and the drawn wires whose check renamed it.
    struct RenamedWire
    {
        std::shared_ptr<ElectricWire> wire;
        std::shared_ptr<ElectricComponent> attributesBefore;
        QString nameBefore;
        QList<std::shared_ptr<ElectricWire>> causes;
    };
    QList<RenamedWire> renamedWires;
    bool finished = false;
    /// Tell the destructor whether the designer and the manager still exist.
    QPointer<Designer> designerGuard;
    QPointer<CommandManager> managerGuard;
};
