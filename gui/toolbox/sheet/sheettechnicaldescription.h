#pragma once

#include "workpanes_export.h"

#include "core/model/projects/compositionpath.h"
#include "gui/toolbox/component/ctechnicaldescripton.h"
#include "gui/toolbox/sheet/basesheetedit.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>

#include <memory>

class Composition;
class DescriptionArrowSheet;
class ModelviewProjection;
class TechnicalDescriptionSheet;
struct DescriptionItem;

namespace cmd {
class Base;
}

/// The sheet panel of technical descriptions: a numbered list of compositions (sheet component type 3)
/// whose items point at their compositions with arrows (type 4) drawn over the model-view projections.
/// It adds a description when the sheet has none, turns clicks on compositions into items with arrows,
/// applies the editor's look (font, colour, arrow style, naming) to the description and its arrows and
/// keeps the editor and its items tree in step with the sheet. Every change, also those the editor and
/// the items tree hand out, runs as a temporary command: OK confirms them as one undo step, Cancel
/// rejects them all.
class WORKPANES_EXPORT SheetTechnicalDescription : public BaseSheetEdit
{
    Q_OBJECT

public:
    /// The panel of the technical description action: the sheet's first description, or a new one.
    SheetTechnicalDescription(DesignerSheet* designer, CommandManager* commandManager, QWidget* parent = nullptr);
    /// Editing one technical description.
    SheetTechnicalDescription(const SheetComponentPtr& edited, DesignerSheet* designer, CommandManager* commandManager,
                              QWidget* parent = nullptr);
    ~SheetTechnicalDescription() override;

    // read access for the hosting code and the tests
    CTechnicalDescripton* getDescriptionEditor() const { return descriptionEditor; }
    std::shared_ptr<DescriptionArrowSheet> getCurrentArrow() const { return currentArrow; }
    std::shared_ptr<TechnicalDescriptionSheet> getEditedDescription() const { return editedDescription; }
    QPointF getArrowAnchor() const { return arrowAnchor; }
    QHash<CompositionPath, QString> getSavedNames() const { return savedNames; }

public slots:
    void slotSelectDescriptionItems(std::shared_ptr<DescriptionItem> descItem);
    /// A click on compositions reported by the designer: an item for one of them, with an arrow that
    /// starts at the click point.
    void newDescriptionItem(QPointF point, QList<std::shared_ptr<Composition>> comps,
                            std::shared_ptr<ModelviewProjection> projection);
    void technicalDescToolButtonClicked(CTechnicalDescripton::ActionButtonType buttonType);
    void changeCurrentDescriptionSheetEdit(std::shared_ptr<TechnicalDescriptionSheet> description);
    /// Applies the editor's look to the current description and all its arrows.
    void technicalDescriptionChange();
    /// Renames the items by the editor's naming pattern.
    void technicalDescriptionNameParameterKey();
    /// Runs a command of the editor or the items tree as a temporary one, before the emit returns.
    void executeCommand(std::shared_ptr<cmd::Base> command);

    void slotClose(bool force = false) override;
    void slotSettingsChange() override;

protected:
    void designerLeftClick(gp_Pnt point) override;
    void designerMoveTo(gp_Pnt point) override;

    void initialize();
    void addNewTechnicalDescription();
    /// The panel offers no action buttons of its own.
    void createActionButtons();
    /// Loads the description's look into the editor without the editor reporting it.
    void updateToolTechnicalDescSettings(std::shared_ptr<TechnicalDescriptionSheet> description);

private:
    /// The designer's selection mode from the editor's switches: 16 to 19.
    void applySelectionMode();
    /// Appends the description and every arrow of its items to the edited components (each once).
    void takeDescriptionComponents(const std::shared_ptr<TechnicalDescriptionSheet>& description);
    /// Clears the project's selection and selects the component with the given mode.
    void selectOnly(const SheetComponentPtr& component);

    CTechnicalDescripton* descriptionEditor = nullptr;
    std::shared_ptr<DescriptionArrowSheet> currentArrow;
    QHash<CompositionPath, QString> savedNames;
    std::shared_ptr<TechnicalDescriptionSheet> editedDescription;
    QPointF arrowAnchor;
};
