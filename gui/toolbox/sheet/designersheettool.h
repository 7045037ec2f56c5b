#pragma once

#include "workpanes_export.h"

#include "core/model/projects/compositionpath.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class CommandManager;
class Composition;
class DesignerSheet;

/// Keeps a sheet in step with its project. Every time its sheet designer is shown it decides whether
/// the sheet's projections need a refresh, asks the user where a question is called for and runs the
/// refresh as a "Designer sheet update" command. On the first showing of a sheet just added to the
/// project it fills a sheet made from a template with all compositions of the project instead.
///
/// The compositions new to the sheet are those the project would list for the sheet's projections
/// that the sheet's own list does not hold. Finding them leaves the sheet's list alone; the list
/// follows the project only when a refresh runs, so compositions the user has not taken in yet are
/// offered again at every later showing.
class WORKPANES_EXPORT DesignerSheetTool : public QObject
{
    Q_OBJECT

public:
    using CompositionPtr = std::shared_ptr<Composition>;

    DesignerSheetTool(CommandManager* commandManager, DesignerSheet* designer, QObject* parent = nullptr);
    ~DesignerSheetTool() override;

    /// Fills a template sheet (type 1) with all compositions of the project and makes it an ordinary
    /// sheet; an ordinary sheet is refreshed, with the new compositions when the user wants them.
    /// Nothing while the sheet updates its projections.
    void updateTemplate();

    /// True until the first showing has been handled.
    bool isFirstShow() const { return firstShow; }

    /// The paths of the candidates that are not among the shown compositions (compared as objects),
    /// in the order of the candidates. One pass over each list through a hash set.
    static QList<CompositionPath> newCompositionPaths(const QList<CompositionPtr>& shown,
                                                      const QList<CompositionPtr>& candidates);

private slots:
    void designerShowEvent();

private:
    struct NewCompositions
    {
        bool sheetShowedNone = true;
        QList<CompositionPath> paths;
    };

    /// What the sheet shows against what the project would give it now; changes nothing.
    NewCompositions findNewCompositions() const;
    /// The compositions the project would list for the sheet's projections, by the sheet's own rules.
    QList<CompositionPtr> candidateCompositions() const;
    /// Drops stale scheme projections, lets the sheet's list follow the project and runs the update
    /// adding the paths to every model-view projection.
    void refresh(const QList<CompositionPath>& paths);
    void fit();

    CommandManager* commandManager = nullptr;
    QPointer<DesignerSheet> designer;
    bool firstShow = true;
};
