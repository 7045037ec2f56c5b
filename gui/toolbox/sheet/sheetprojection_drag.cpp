// The drag of the projections panel's buttons onto the sheet and the drops the sheet designer hands
// back: a drop replaces what the panel placed by new components under the pointer.
#include "gui/toolbox/sheet/sheetprojection.h"

#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/cprojectionproperties.h"
#include "gui/toolbox/component/ctabeditors.h"
#include "gui/toolbox/sheet/projectiondrag.h"

#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/x/designer/designersheet.h"
#include "system/logger/emessage.h"

#include <QDrag>
#include <QGuiApplication>
#include <QPointer>
#include <QToolButton>

#include <algorithm>

namespace {

/// The projection types a model-view drop accepts (ModelviewProjection::ProjectionType).
bool isProjectionType(int type)
{
    return type >= ModelviewProjection::PT_FRONT && type <= ModelviewProjection::PT_USER;
}

/// The sheet page under a drop position; -1 outside every page or without a sheet.
int sheetPageAt(DesignerSheet* designer, QPointF position)
{
    std::shared_ptr<Sheet> sheet = designer->getSheet();
    return sheet ? sheet->findPageByPosition(position) : -1;
}

} // namespace

void SheetProjection::buttonProjectionTabGroupReleasedData(QVariant data)
{
    // A drag begins only when the pointer left the button with the left button still held; a plain
    // release has no button held any more.
    if (QGuiApplication::mouseButtons() != Qt::LeftButton || !projectionButtons)
        return;
    bool known = false;
    const int pageKey = projectionButtons->getCurrentTabData().toInt(&known);
    if (!known) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Unsupported data type"));
        return;
    }
    QIcon icon;
    if (CButtonsGroup* group = projectionButtons->getButtonGroup(pageKey))
        if (QToolButton* button = group->getButtonFromData(data))
            icon = button->icon();

    switch (pageKey) {
    case PageModel:
        if (!properties || properties->getSelectedCompositions().isEmpty())
            return;
        break;
    case PageElectric:
    case PageTable:
        break;
    default:
        ZOK_LOG(EMessage::WARN, QStringLiteral("Unsupported data type"));
        return;
    }

    QPointer<QDrag> drag = projectiondrag::buildDrag(this, pageKey, data.toInt(), icon);
    if (!drag)
        return;
    projectiondrag::run(drag);
    if (drag)
        drag->deleteLater();
}

QList<QPointF> SheetProjection::caluclatePositions(QPointF position, int page)
{
    if (componentInfos.isEmpty())
        return {position};
    QList<QPointF> positions = getPositions();
    DesignerSheet* designer = liveDesigner();
    std::shared_ptr<Sheet> sheet = designer ? designer->getSheet() : nullptr;
    int anchor = -1;
    if (sheet)
        for (int i = 0; i < positions.size(); ++i)
            if (sheet->findPageByPosition(positions.at(i)) == page)
                anchor = i;
    if (anchor < 0)
        return positions;
    const QPointF offset = position - positions.at(anchor);
    for (QPointF& point : positions)
        point += offset;
    positions[anchor] = position;
    return positions;
}

void SheetProjection::slotDragModelviewProjection(ModelviewProjection::ProjectionType type, QPointF position)
{
    // The type comes from drag data that any program may offer.
    DesignerSheet* designer = liveDesigner();
    if (!designer || !designer->isVisible() || !isProjectionType(int(type)))
        return;
    ProjectPtr project = designer->getProject();
    if (!project)
        return;
    if (project->isEmpty()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Projekt nie zawiera kompozycji"));
        return;
    }
    const QList<CompositionPtr> selected = properties ? properties->getSelectedCompositions() : QList<CompositionPtr>();
    if (selected.isEmpty())
        return;
    const int page = sheetPageAt(designer, position);
    if (page < 0)
        return;

    uncheckAllProjectionButtonsWithoutCurrent();
    removeAllComponents();
    const QList<QPointF> positions =
        componentInfos.size() >= 2 ? caluclatePositions(position, page) : QList<QPointF>{position};
    startCreateModelviewProjection(type, selected, positions);
}

void SheetProjection::slotDragElectricSchemeProjection(int index, QPointF position)
{
    DesignerSheet* designer = liveDesigner();
    if (!designer || !designer->isVisible())
        return;
    ProjectPtr project = designer->getProject();
    if (!project)
        return;
    const int schemes = project->getElectricSchemes()->size();
    const bool complex = project->getProjectType() == Project::COMPLEX_PROJECT;
    const bool switchboard = project->getProjectType() == Project::SWITCHBOARD_PROJECT;
    // The index comes from drag data that any program may offer: all schemes, one scheme of the
    // project, or the complex scheme of a complex project.
    const bool accepted = index == -1 || (index >= 0 && index < schemes) || (index == -2 && complex);
    if (!accepted || (!complex && !switchboard))
        return;
    const int page = sheetPageAt(designer, position);
    if (page < 0)
        return;

    // One replacement per placed component (removeAllComponents records one position each). The new
    // components are made first: a refused drop (no scheme, an empty scheme) leaves the placed ones.
    const int count = std::max(1, int(components.size()));
    // All schemes stay all schemes; one scheme of a complex project is shown as its complex scheme.
    const int schemeIndex = index == -1 ? -1 : (complex ? -2 : index);
    const QList<SheetComponentPtr> created = createElectricComponents(schemeIndex, count);
    if (created.isEmpty())
        return;

    placeDropped(created, position, page);
}

void SheetProjection::slotDragTableProjection(int index, QPointF position)
{
    DesignerSheet* designer = liveDesigner();
    if (!designer || !designer->isVisible())
        return;
    ProjectPtr project = designer->getProject();
    if (!project || index < 0 || index >= project->getExports()->size())
        return;
    const int page = sheetPageAt(designer, position);
    if (page < 0)
        return;

    const int count = std::max(1, int(components.size()));
    const QList<SheetComponentPtr> created = createTableComponents(index, count);
    if (created.isEmpty())
        return;

    placeDropped(created, position, page);
}

void SheetProjection::placeDropped(const QList<SheetComponentPtr>& created, QPointF position, int page)
{
    uncheckAllProjectionButtonsWithoutCurrent();
    removeAllComponents();
    // The positions follow the components just taken off, so they are worked out after the removal.
    addComponents(created, caluclatePositions(position, page), isClonedToAllPages());
    componentInfos.clear();
    fitTablesIntoPages(created);
}
