#pragma once

#include "workpanes_export.h"

#include "command/cmd/composition/resizecomposition.h"
#include "gui/toolbox/composition/operation/compositionoperation.h"

class CLabel;
class CLength;

/// The panel that changes the length, width and height of one resizable composition: an ordinary
/// library composition that can be cut shorter along its mutable axes, or a box or cylinder
/// composition (which it may also rename). Editor changes and arrow drags preview on the
/// composition at once; OK records one "Resize composition" step, Cancel puts the start dimensions
/// back without a history entry. The resize command runs on its own thread.
class WORKPANES_EXPORT CompositionResizing : public CompositionOperation
{
    Q_OBJECT

public:
    /// 0 ordinary composition, 1 box, 2 cylinder.
    enum ShapeKind : int { OrdinaryShape = 0, BoxShape = 1, CylinderShape = 2 };

    CompositionResizing(QList<QAction*> actions, Designer* designer, CompositionPtr composition,
                        CommandManager* commandManager, QWidget* parent);
    ~CompositionResizing() override;

    int getShapeKind() const { return shapeKind; }
    CLength* getXEditor() const { return xEditor; }
    CLength* getYEditor() const { return yEditor; }
    CLength* getZEditor() const { return zEditor; }
    CLength* getStepEditor() const { return stepEditor; }
    /// Null for an ordinary composition.
    CLabel* getNameEditor() const { return nameEditor; }
    float getStartX() const { return startX; }
    float getStartY() const { return startY; }
    float getStartZ() const { return startZ; }

public slots:
    void designerDrag(gp_Pnt point) override;
    void slotCancel(bool force = false) override;
    void slotClose(bool force = false) override;
    void slotXchange();
    void slotYchange();
    void slotZchange();
    void slotStepChange();

private:
    /// One editor of a mutable axis, added to the page; null for an axis that is not mutable.
    CLength* makeAxisEditor(int axis, const QString& title, const char* changeSlot);
    /// Hands an editor value to the composition as a preview and redraws.
    void previewAxis(int axis, CLength* editor);
    /// The name OK gives a box or cylinder composition; null when the name stays (also for an
    /// ordinary composition). Outside the private library a taken name becomes a free one.
    QString newCompositionName() const;

    int shapeKind = OrdinaryShape;
    CompositionPtr composition;
    CLength* xEditor = nullptr;
    CLength* yEditor = nullptr;
    CLength* zEditor = nullptr;
    CLength* stepEditor = nullptr;
    CLabel* nameEditor = nullptr;
    float startX = 0.0f;
    float startY = 0.0f;
    float startZ = 0.0f;
    /// The composition before the panel measured it: Cancel and the undo of OK put it back.
    cmd::ResizeOpeningState opening;
};
