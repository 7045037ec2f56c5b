#pragma once

#include "workpanes_export.h"

#include "core/x/designer/designerelectric.h"
#include "gui/toolbox/designerevent.h"

#include <QPointF>
#include <QPointer>

#include <memory>

class CComboToolBox;
class CommandManager;
class ElectricElement;
class Figure2d;
class QLabel;
class QVBoxLayout;
struct TemporaryFigure;

/// The base of the panels that edit the symbol drawing of one electric element: while the panel is open
/// the element is in its editing state (the designer snaps to the element's figures, clicks do not change
/// the selection, elements cannot be moved); the working figure shaped by the derived tool is shown by a
/// temporary figure; OK adds that figure to the element's symbol by one undoable command, unless it is
/// degenerate (no extent: a point-like segment, a polygon without area, a circle without radius, an arc
/// whose points do not span a circle).
///
/// Editing an existing figure of the symbol: the derived tool shapes a copy of it while the figure itself
/// is hidden. OK gives the figure the copy's shape in one undoable step named by the title (its undo puts
/// the old shape back) and shows it again; a copy left degenerate or with the figure's own shape records
/// nothing. Cancel, or a panel deleted without closing, shows the figure unchanged.
class WORKPANES_EXPORT ElectricFigureDraw : public DesignerEvent
{
    Q_OBJECT

public:
    /// editing: put the element and the designer into the editing state (every figure tool passes true).
    ElectricFigureDraw(Designer* designer, std::shared_ptr<ElectricElement> element, CommandManager* commandManager,
                       QWidget* parent, bool editing);
    ~ElectricFigureDraw() override;

    /// The dock hides (true) or shows again (false) the panel's page: the element goes to view mode and
    /// back to editing mode, and the designer's clicks stop or start reaching the tool.
    Q_INVOKABLE virtual void deactivated(bool deactivate);

    std::shared_ptr<ElectricElement> getElement() const { return element; }
    std::shared_ptr<Figure2d> getWorkingFigure() const { return workingFigure; }
    /// The existing figure being edited; empty when a new figure is drawn.
    std::shared_ptr<Figure2d> getEditedFigure() const { return editedFigure; }
    TemporaryFigure* getTemporaryFigure() const { return temporaryFigure; }
    QLabel* getTitleLabel() const { return titleLabel; }
    CComboToolBox* getToolBox() const { return toolBox; }
    bool isStarted() const { return started; }
    bool isCancelled() const { return cancelled; }

    /// Whether the figure has an extent worth adding to a symbol.
    static bool isDegenerate(const Figure2d& figure);
    /// A designer point in the element's own coordinates.
    QPointF toElement(gp_Pnt point) const;

signals:
    /// The working figure changed.
    void change();

public slots:
    void slotClose(bool force = false) override;
    void slotCancel(bool force = false) override;

protected:
    /// Ends the panel: the OK or Cancel work of the base, the designer and the element given back, the
    /// panel deleted later.
    virtual void close();
    virtual void cancel();
    /// Called at the end of the figure tools' constructors; nothing to do here.
    void blockSerialization();
    /// Sets the designer's snapping mode back to the one saved at opening.
    void restoreSnappingMode();
    /// Makes the figure the edited one and hides it; returns the copy that the tool shapes (shown).
    std::shared_ptr<Figure2d> beginEditing(const std::shared_ptr<Figure2d>& figure);

    CComboToolBox* toolBox = nullptr;
    QVBoxLayout* layout = nullptr;
    QLabel* titleLabel = nullptr;
    CommandManager* commandManager = nullptr;
    std::shared_ptr<ElectricElement> element;
    std::shared_ptr<Figure2d> editedFigure;
    std::shared_ptr<Figure2d> workingFigure;
    TemporaryFigure* temporaryFigure = nullptr;
    DesignerElectric::CursorSnappingMode savedSnappingMode = DesignerElectric::SNAP_TO_OBJECTS;
    bool started = false;
    bool cancelled = false;

private:
    DesignerElectric* electricDesigner() const;

    bool editing = false;
    bool closed = false;
    QPointer<Designer> designerGuard;
    QPointer<CommandManager> managerGuard;
};
