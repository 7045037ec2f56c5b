#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/sheet/basesheetedit.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVariant>

#include <gp_Pnt.hxx>

#include <memory>

class CBool;
class CButtonsGroup;
class CColor;
class CDrawSetting;
class CTabToolBox;
class CToolList;
class CValue;
class CommandManager;
class DesignerSheet;
class FigureSheet;
class QAction;

/// The sheet panel that draws figures (chains of segments, rectangles and ellipses) and edits the pen
/// and fill of placed ones. Every figure and every settings change is a temporary command; OK confirms
/// them as one undo step. OK during a segment chain only ends the chain and keeps the panel open.
/// The two statics insert an image file and the project's QR code as undo steps of their own.
class WORKPANES_EXPORT SheetDrawing : public BaseSheetEdit
{
    Q_OBJECT

public:
    /// Figure tools, keyed by the button data.
    enum Tool : int { ToolSegment = 0, ToolRectangle = 1, ToolEllipse = 2 };

    /// Drawing new figures with the tools of the actions ("actionSegment", "actionRectangle", "actionCircle").
    SheetDrawing(DesignerSheet* designer, CommandManager* commandManager, const QList<QAction*>& actions,
                 QWidget* parent = nullptr);
    /// Editing several figures; the first one fills the settings.
    SheetDrawing(const QList<SheetComponentPtr>& components, DesignerSheet* designer, CommandManager* commandManager,
                 const QList<QAction*>& actions, QWidget* parent = nullptr);
    /// Editing one figure.
    SheetDrawing(const SheetComponentPtr& component, DesignerSheet* designer, CommandManager* commandManager,
                 const QList<QAction*>& actions, QWidget* parent = nullptr);
    ~SheetDrawing() override;

    /// Asks for an image file (Qt's own dialog) and adds it to the sheet as an undo step of its own.
    static void loadImage(DesignerSheet* designer, CommandManager* commandManager);
    /// Adds the project's QR code picture to the sheet as an undo step of its own.
    static void insetProjectQrCode(DesignerSheet* designer, CommandManager* commandManager);

    /// The rectangle spanned by a drag from a to b. With exactly Shift held it becomes a square of the
    /// smaller side that keeps its corner at a.
    static QRectF dragRect(const gp_Pnt& a, const gp_Pnt& b, Qt::KeyboardModifiers modifiers);
    /// The segment from a towards b as a rectangle from a (top-left) to the end (bottom-right), not
    /// normalised. With exactly Shift held the end snaps to the horizontal, vertical or 45-degree line
    /// nearest to b; a tie goes to the diagonal.
    static QRectF segmentRect(const gp_Pnt& a, const gp_Pnt& b, Qt::KeyboardModifiers modifiers);

    // ---- read access for the main window and tests
    CTabToolBox* getToolBox() const { return toolBox; }
    /// Null when editing.
    CToolList* getDrawList() const { return drawList; }
    /// Null when editing.
    CButtonsGroup* getFigureButtons() const { return figureButtons; }
    /// Null when editing.
    CColor* getFillColor() const { return fillColor; }
    /// Null when editing.
    CBool* getUseBackgroundColor() const { return useBackgroundColor; }
    /// Null when editing.
    CValue* getLineSize() const { return lineSize; }
    CToolList* getSettingsList() const { return settingsList; }
    CDrawSetting* getDrawSetting() const { return drawSetting; }
    std::shared_ptr<FigureSheet> getCurrentFigure() const { return currentFigure; }
    const QList<std::shared_ptr<FigureSheet>>& getSegments() const { return segments; }
    QPointF getSegmentEnd() const { return segmentEnd; }

public slots:
    void buttonDrawClickData(QVariant data);
    void drawSettingsChange();
    void slotBaseColorChanged();
    void slotUseBackgroundColorChanged(bool enable);
    void slotBaseLineWidthChanged();
    void slotClose(bool force = false) override;
    /// Always marks the panel cancelled, also after OK kept it open to end a chain.
    void slotCancel(bool force = false) override;

protected:
    void designerLeftClick(gp_Pnt point) override;
    void designerDoubleLeftClick(gp_Pnt point) override;
    void designerMoveTo(gp_Pnt point) override;

    void initialize(bool drawing);
    void createActionButtons(const QList<QAction*>& actions);
    /// `dragRect` with the keyboard modifiers held now.
    QRectF createRect(gp_Pnt a, gp_Pnt b);
    /// `segmentRect` with the keyboard modifiers held now; remembers the end in `segmentEnd`.
    QRectF createRectToLine(gp_Pnt a, gp_Pnt b);
    void drawLine(gp_Pnt point);
    void drawRect(gp_Pnt point);
    void drawElipse(gp_Pnt point);
    /// Loads an edited figure's pen, brush and line ends into the settings; other components are ignored.
    void setProperties(SheetComponentPtr component);

    gp_Pnt startPoint;
    CTabToolBox* toolBox = nullptr;
    CToolList* drawList = nullptr;
    CButtonsGroup* figureButtons = nullptr;
    CColor* fillColor = nullptr;
    CBool* useBackgroundColor = nullptr;
    CValue* lineSize = nullptr;
    QPointF segmentEnd;
    CToolList* settingsList = nullptr;
    CDrawSetting* drawSetting = nullptr;
    std::shared_ptr<FigureSheet> currentFigure;
    QList<std::shared_ptr<FigureSheet>> segments;

private:
    /// Makes a figure of the type at the point with the settings' pen and brush, and adds it.
    void startFigure(int figureType, const gp_Pnt& point);
    bool currentIsSegment() const;
};
