#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/zokid.h"

#include <QPointer>

#include <memory>

class Composition;

namespace cmd {

/// Cuts the holes a composition already lists once more ("Update holes"), as after loading a project
/// or library compositions, whose shapes come without holes. A copy made when the command starts is
/// cut on the command's own thread and then takes the place of the composition under the same
/// identity. Not undoable: the history never records it.
class EDITKIT_EXPORT UpdateCompositionHoles : public Base
{
    Q_OBJECT

public:
    UpdateCompositionHoles(std::shared_ptr<Composition> composition, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    std::shared_ptr<Composition> getComposition() const { return composition; }
    /// The work copy between prepare and the replacement; empty otherwise.
    std::shared_ptr<Composition> getNewComposition() const { return newComposition; }

protected:
    /// Shows the holes on the displayed composition while the cut runs.
    void setHoleVisualisation();
    /// Puts the cut copy into the project in place of the composition under its identity.
    void replaceComposition();

private:
    void hidePreview();

    /// The designer widget while it lives: the overlay and the preview are taken off it even after
    /// the manager stopped listing it.
    QPointer<Designer> view;
    std::shared_ptr<Composition> composition;
    ZOKID zokId;
    std::shared_ptr<Composition> newComposition;
    bool previewShown = false;
    bool waitShown = false;
    bool replaced = false;
};

} // namespace cmd
