#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/composition.h"

#include <QList>
#include <QPair>

#include <memory>

class CompositionGroup;
class SheetComponent;

namespace cmd {

/// The look of one composition before a show-all or a hide, show or transparency change.
struct CompositionVisibilityState
{
    bool transparent = false;
    bool visible = true;
    bool userVisible = true;
};

/// Hides or shows compositions, composition groups, the project's front elements or sheet
/// components; in its transparency forms makes compositions transparent or opaque again.
class EDITKIT_EXPORT ShowHide : public Base
{
    Q_OBJECT

public:
    using SheetComponentPtr = std::shared_ptr<SheetComponent>;
    using CompositionGroupPtr = std::shared_ptr<CompositionGroup>;

    // Transparency forms ("Set transparency" / "Reset transparency"); they mark the 3D view at once.
    ShowHide(Designer* designer, const QList<CompositionPtr>& compositions, bool hide);
    ShowHide(Designer* designer, CompositionPtr composition, bool hide);
    ShowHide(Designer* designer, const QList<CompositionGroupPtr>& groups, bool hide);
    ShowHide(Designer* designer, CompositionGroupPtr group, bool hide);
    // Sheet component forms ("Hide sheet component" / "Show sheet component").
    ShowHide(Designer* designer, const QList<SheetComponentPtr>& components, bool hide);
    ShowHide(Designer* designer, SheetComponentPtr component, bool hide);
    // Visibility forms ("Hide" / "Show", or "Hide fronts" / "Show fronts").
    ShowHide(const QList<CompositionPtr>& compositions, bool hide, bool userVisibility, bool fronts,
             Designer* designer);
    ShowHide(CompositionPtr composition, bool hide, bool userVisibility, bool fronts, Designer* designer);
    ShowHide(const QList<CompositionGroupPtr>& groups, bool hide, bool userVisibility, bool fronts, Designer* designer);
    ShowHide(CompositionGroupPtr group, bool hide, bool userVisibility, bool fronts, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    /// 1 done; 8 when there is nothing to change or the program shuts down.
    ExecutionStatus execute() override;

    bool isHide() const { return hide; }
    bool isTransparency() const { return transparency; }

private:
    void nameVisibility();
    void nameTransparency();
    /// The model work, on the user-interface thread.
    void showCompositions();
    /// Notes how every composition (and group) the run works on looks now, for the reversal.
    void rememberLooks(const QList<CompositionPtr>& working);
    /// Gives every noted composition and group the look it had (the reversal of a first run).
    void restoreLooks();

    bool hide = true;
    bool userVisibility = false;
    bool fronts = false;
    bool transparency = false;
    QList<CompositionPtr> compositions;
    QList<SheetComponentPtr> sheetComponents;
    QList<CompositionGroupPtr> compositionGroups;
    /// Looks before the run: a selection in which some were already hidden (or transparent) gets back
    /// exactly what it had, not the opposite state for all.
    QList<QPair<CompositionPtr, CompositionVisibilityState>> formerLooks;
    QList<QPair<CompositionGroupPtr, bool>> formerGroupLooks;
    /// Set on a reversal: the run puts the former looks back.
    bool restoring = false;
};

/// Shows every composition of the project; its reversal puts back the visibility and transparency
/// each had before.
class EDITKIT_EXPORT ShowAllComponents : public Base
{
    Q_OBJECT

public:
    explicit ShowAllComponents(Designer* designer);
    ShowAllComponents(const QList<CompositionPtr>& compositions,
                      const QList<std::shared_ptr<CompositionVisibilityState>>& states, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    bool isRestoring() const { return restoring; }
    QList<std::shared_ptr<CompositionVisibilityState>> getStates() const { return states; }

private:
    void showAllCompositions();

    QList<CompositionPtr> compositions;
    QList<std::shared_ptr<CompositionVisibilityState>> states;
    bool restoring = false;
    bool changedLooks = false; ///< the last run changed a composition's look
};

} // namespace cmd
