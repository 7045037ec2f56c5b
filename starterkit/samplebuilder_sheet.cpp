// The sample's builder: the drawing sheet (front and side views with their main dimensions, the
// technical description and the parts table) and the valuation.

#include "starterkit/samplebuilder.h"

#include "starterkit/samplebuilder_p.h"

#include "command/cmd/adddesigner.h"
#include "command/cmd/addsheetcomponent.h"
#include "command/cmd/createmodelviewprojection.h"
#include "command/cmd/designer/designerTable/edittable.h"
#include "command/cmd/designer/editdesignersettings.h"
#include "command/cmd/move.h"
#include "command/cmd/setprojectlabel.h"
#include "command/commandmanager.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetpage.h"
#include "core/model/projects/sheetElements/tablesheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/sheetElements/titleblock.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designerexport.h"
#include "core/x/designer/designerprice.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/component/cdimensioning.h"
#include "gui/toolbox/component/cprojectionproperties.h"
#include "gui/toolbox/component/csheettechnicaldescitems.h"
#include "gui/toolbox/component/ctechnicaldescripton.h"
#include "gui/toolbox/sheet/sheettechnicaldescription.h"
#include "io/files/zokfile.h"
#include "starterkit/startertemplates.h"

#include <Bnd_Box.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>
#include <Precision.hxx>
#include <gp_Lin.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Trsf.hxx>

#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QLineF>
#include <QTreeWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace starterkit {

namespace {

/// Millimetres of paper in scene units.
double mm(double value)
{
    return value * double(Sheet::calibrationMultiplier);
}

/// The drawing scale of the views: 1:5.
constexpr float VIEW_SCALE = 0.2f;

/// How far above the page's lower edge the drawing ends: the frame's margin (10 mm), the title block's
/// three rows (30 mm) and a gap.
constexpr double TITLE_BLOCK_CLEARANCE_MM = 45.0;

/// Where a click in a model-view projection hits a composition: the compositions the view shows are
/// looked at along the view's direction. A spot of a composition is seen when nothing the view shows
/// stands in front of it there, and covered when the composition lies under the spot behind another.
class ViewPicker
{
public:
    ViewPicker(std::shared_ptr<ModelviewProjection> view, const QList<std::shared_ptr<Composition>>& shown)
        : view(std::move(view))
    {
        // Sheet points are (k x, -k y) of the view frame, in which the viewer looks down its z axis.
        toView.SetRotation(this->view->getProjectionQuaternion());
        toWorld = toView.Inverted();
        for (const auto& composition : shown) {
            const Bnd_Box box = composition ? composition->getBoundingBox(true, true) : Bnd_Box();
            if (box.IsVoid())
                continue;
            Body body;
            body.composition = composition;
            double x0, y0, z0, x1, y1, z1;
            box.Get(x0, y0, z0, x1, y1, z1);
            for (int corner = 0; corner < 8; ++corner)
                body.box.Add(
                    gp_Pnt((corner & 1) ? x1 : x0, (corner & 2) ? y1 : y0, (corner & 4) ? z1 : z0).Transformed(toView));
            bodies.push_back(std::move(body));
        }
    }

    std::shared_ptr<ModelviewProjection> getView() const { return view; }

    /// The rectangle the composition covers on the sheet; empty when the view does not show it.
    QRectF outlineOf(const std::shared_ptr<Composition>& target) const
    {
        for (const Body& body : bodies)
            if (body.composition == target)
                return outline(body.box);
        return QRectF();
    }

    /// The rectangle the whole view covers on the sheet.
    QRectF outline() const
    {
        QRectF all;
        for (const Body& body : bodies)
            all |= outline(body.box);
        return all;
    }

    /// The sheet point of a spot of the composition, the one nearest to the middle of its outline in
    /// the view and at least apart from every point of taken; seen: only a spot where nothing covers
    /// the composition. None when there is no such spot.
    std::optional<QPointF> pointOf(const std::shared_ptr<Composition>& target, bool seen, const QList<QPointF>& taken,
                                   double apart)
    {
        const auto own = std::find_if(bodies.begin(), bodies.end(),
                                      [&target](const Body& body) { return body.composition == target; });
        if (own == bodies.end())
            return std::nullopt;
        double u0, v0, w0, u1, v1, w1;
        own->box.Get(u0, v0, w0, u1, v1, w1);
        for (int cell : cellOrder()) {
            const double u = u0 + (u1 - u0) * ((cell % CELLS) + 0.5) / CELLS;
            const double v = v0 + (v1 - v0) * ((cell / CELLS) + 0.5) / CELLS;
            const QPointF point = view->mapFrom3D(gp_Pnt(u, v, 0.0).Transformed(toWorld));
            if (std::any_of(taken.begin(), taken.end(),
                            [&](const QPointF& other) { return QLineF(point, other).length() < apart; }))
                continue;
            gp_Pnt hit;
            if (seen ? nearestBody(u, v, hit) == &*own : meets(*own, line(u, v), hit))
                return view->mapFrom3D(hit);
        }
        return std::nullopt;
    }

private:
    struct Body
    {
        std::shared_ptr<Composition> composition;
        Bnd_Box box; ///< in the view frame
        std::shared_ptr<IntCurvesFace_ShapeIntersector> faces;
    };

    QRectF outline(const Bnd_Box& box) const
    {
        double u0, v0, w0, u1, v1, w1;
        box.Get(u0, v0, w0, u1, v1, w1);
        return QRectF(view->mapFrom3D(gp_Pnt(u0, v0, 0.0).Transformed(toWorld)),
                      view->mapFrom3D(gp_Pnt(u1, v1, 0.0).Transformed(toWorld)))
            .normalized();
    }

    /// Cells of a grid over an outline, from the middle outwards.
    static constexpr int CELLS = 24;
    static std::vector<int> cellOrder()
    {
        std::vector<std::pair<double, int>> order;
        for (int i = 0; i < CELLS * CELLS; ++i) {
            const double du = (i % CELLS + 0.5) / CELLS - 0.5;
            const double dv = (i / CELLS + 0.5) / CELLS - 0.5;
            order.emplace_back(du * du + dv * dv, i);
        }
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<int> cells;
        for (const auto& entry : order)
            cells.push_back(entry.second);
        return cells;
    }

    /// The line of sight through (u, v) of the view frame, running towards the viewer: along it the
    /// largest parameter is the point seen first.
    gp_Lin line(double u, double v) const
    {
        return gp_Lin(gp_Pnt(u, v, 0.0).Transformed(toWorld), gp_Dir(gp_Vec(0.0, 0.0, 1.0).Transformed(toWorld)));
    }

    /// Whether the line meets the body; hit: where the viewer would meet it first.
    static bool meets(Body& body, const gp_Lin& sight, gp_Pnt& hit, double* parameter = nullptr)
    {
        if (!body.faces) {
            body.faces = std::make_shared<IntCurvesFace_ShapeIntersector>();
            body.faces->Load(body.composition->makeCompoundShape(false, true, true), Precision::Confusion());
        }
        body.faces->Perform(sight, -Precision::Infinite(), Precision::Infinite());
        if (!body.faces->IsDone() || body.faces->NbPnt() == 0)
            return false;
        int first = 1;
        for (int i = 2; i <= body.faces->NbPnt(); ++i)
            if (body.faces->WParameter(i) > body.faces->WParameter(first))
                first = i;
        hit = body.faces->Pnt(first);
        if (parameter)
            *parameter = body.faces->WParameter(first);
        return true;
    }

    /// The body the viewer sees first through (u, v), with the point where it is seen.
    const Body* nearestBody(double u, double v, gp_Pnt& hit)
    {
        const gp_Lin sight = line(u, v);
        const Body* nearest = nullptr;
        double best = -Precision::Infinite();
        for (Body& body : bodies) {
            double bu0, bv0, bw0, bu1, bv1, bw1;
            body.box.Get(bu0, bv0, bw0, bu1, bv1, bw1);
            if (u < bu0 || u > bu1 || v < bv0 || v > bv1 || bw1 <= best)
                continue;
            gp_Pnt point;
            double parameter = 0.0;
            if (meets(body, sight, point, &parameter) && parameter > best) {
                best = parameter;
                hit = point;
                nearest = &body;
            }
        }
        return nearest;
    }

    std::shared_ptr<ModelviewProjection> view;
    gp_Trsf toView;
    gp_Trsf toWorld;
    std::vector<Body> bodies;
};

} // namespace

void SampleBuilder::drawSheet()
{
    // A new sheet from the starter kit's A3 landscape template, read as "Add sheet" reads a template
    // file: its frame and title block, whose tokens the project's parameters fill.
    const auto kinds = sheetTemplateKinds();
    const auto a3 = std::find_if(kinds.begin(), kinds.end(), [](const SheetTemplateKind& kind) {
        return kind.format == PaperSheet::A3 && kind.orientation == PaperSheet::LANDSCAPE;
    });
    if (a3 == kinds.end())
        fail(QStringLiteral("the starter kit has no A3 landscape template"));
    auto sheet = std::make_shared<Sheet>(0);
    sheet->setParentProject(project.get());
    {
        QDataStream stream(templateBody(*a3));
        stream.setVersion(QDataStream::Qt_4_6);
        sheet->deserialize(stream, ZOKFile::typeFormatVersion(ZOKFile::TemplateFile));
        if (stream.status() != QDataStream::Ok)
            fail(QStringLiteral("the A3 template cannot be read"));
    }
    sheet->removeIncompatibleProjectComponents();
    // The template's mark goes as the sheet tools take it off when such a sheet first shows: the views
    // below are made for the compositions they are to show.
    sheet->setType(0);
    sheet->setSheetName(QString::fromUtf8(SAMPLE_SHEET_NAME));
    auto add = std::make_shared<cmd::AddDesigner>(sheet, nullptr, project, QString::fromUtf8(SAMPLE_SHEET_NAME),
                                                  tab->getTabWidget(), tab);
    sheetDesigner = qobject_cast<DesignerSheet*>(add->getDesigner());
    if (!sheetDesigner)
        fail(QStringLiteral("no sheet designer"));
    commands->addActiveDesigner(sheetDesigner);
    run(add);
    sheet = sheetDesigner->getSheet();
    if (!sheet || sheet->getPaperSize() != PaperSheet::A3 || sheet->getPaperOrientation() != PaperSheet::LANDSCAPE)
        fail(QStringLiteral("the sheet did not take the template's A3 landscape format"));

    // What the title block shows, as the project's parameters.
    const QPair<const char*, QString> parameters[] = {
        {TitleBlock::TITLE, QStringLiteral("General arrangement")},
        {TitleBlock::DRAWING_NUMBER, QString::fromUtf8(SAMPLE_DRAWING_NUMBER)},
        {TitleBlock::PROJECT_NAME, QString::fromUtf8(SAMPLE_NAME)},
        {TitleBlock::DESIGNER, QStringLiteral("Korvan Panel Studio")},
        {TitleBlock::DATE, QStringLiteral("2026-01-15")},
        {TitleBlock::SCALE, QStringLiteral("1:%1").arg(qRound(1.0 / double(VIEW_SCALE)))},
        {TitleBlock::SHEET_NUMBER, QStringLiteral("1")},
        {TitleBlock::SHEET_COUNT, QStringLiteral("1")},
    };
    for (const auto& parameter : parameters)
        run(std::make_shared<cmd::SetProjectLabel>(sheetDesigner, QString::fromLatin1(parameter.first),
                                                   parameter.second));

    const SheetPage page = sheet->getSiteNo(0);
    const QPointF corner = page.getPosition();

    // The front view shows the board with its door off and its duct covers on; the side view shows
    // the whole enclosure from the left.
    const QList<std::shared_ptr<Composition>> front = getInterior();
    const QList<std::shared_ptr<Composition>> side = project->getCompositions(true);
    const sample::Box board = sample::boxOf(enclosure);
    const double frontWidth = mm(board.width() * VIEW_SCALE);
    const double frontHeight = mm(board.height() * VIEW_SCALE);
    const double depth = mm(sample::boxOf(door).z1 * VIEW_SCALE);
    // The views start clear of the frame (20 mm from the left edge), their dimensions included.
    const QPointF frontCentre = corner + QPointF(mm(40.0) + frontWidth / 2.0, mm(30.0) + frontHeight / 2.0);
    const QPointF sideCentre = frontCentre + QPointF(frontWidth / 2.0 + mm(40.0) + depth / 2.0, 0.0);
    frontView = addProjection(ModelviewProjection::PT_FRONT, front, frontCentre, VIEW_SCALE);
    sideView = addProjection(ModelviewProjection::PT_LEFT, side, sideCentre, VIEW_SCALE);
    addMainDimensions();

    // The description at the top right, its arrows on the views, the parts table under it.
    const double right = sideCentre.x() + depth / 2.0 + mm(25.0);
    addTechnicalDescription(QPointF(right, corner.y() + mm(20.0)));
    pointDescriptionArrows();
    double below = corner.y() + mm(20.0);
    for (const auto& component : *sheet->getComponents())
        if (auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component))
            if (QGraphicsTextItem* text = description->getTextItem())
                below = std::max(below, text->sceneBoundingRect().bottom());
    // Down to the title block in the frame's lower right corner, clear of it.
    addPartsTable(QPointF(right, below + mm(10.0)), page.bottom() - mm(TITLE_BLOCK_CLEARANCE_MM));

    summary.projections = sheet->getModelviewProjections().size();
}

QList<std::shared_ptr<Composition>> SampleBuilder::getInterior() const
{
    QList<std::shared_ptr<Composition>> shown;
    if (project)
        for (const auto& composition : project->getCompositions(true))
            if (composition != door)
                shown << composition;
    return shown;
}

std::shared_ptr<ModelviewProjection> SampleBuilder::addProjection(int type,
                                                                  const QList<std::shared_ptr<Composition>>& shown,
                                                                  const QPointF& position, float scale)
{
    // What the projections tool hands to its command, with the tool's own defaults.
    CProjectionProperties properties;
    properties.setScale(scale);
    auto command = std::make_shared<cmd::CreateModelviewProjection>(
        shown, ModelviewProjection::ProjectionType(type), gp_Vec(0.0, 0.0, 1.0), gp_Vec(0.0, 1.0, 0.0),
        properties.isHideFronts(), properties.getLineSize(), properties.getScale(), properties.getColor(),
        sheetDesigner, QList<QPointF>{position}, properties.isTransparencyEnabled());
    run(command);
    const auto made = command->getModelviewProjections();
    if (made.isEmpty() || !made.first())
        fail(QStringLiteral("the projection of type %1 was not put on the sheet").arg(type));
    // The drawing must hold the board's edges, not only a placeholder.
    if (made.first()->isUpdating() || made.first()->getLines().isEmpty())
        fail(QStringLiteral("the projection of type %1 is empty").arg(type));
    return made.first();
}

void SampleBuilder::addMainDimensions()
{
    // The dimensioning tool's main dimensions of each view, with the tool's settings.
    CDimensioning editor;
    auto sheet = sheetDesigner->getSheet();
    for (const auto& projection : sheet->getModelviewProjections()) {
        const auto dimensions = projection->buildMainDimensions();
        if (dimensions.isEmpty())
            fail(QStringLiteral("a view has no main dimensions"));
        for (const auto& dimension : dimensions) {
            if (!dimension)
                continue;
            dimension->setFont(editor.getFont());
            dimension->setDrawUnit(editor.showUnit());
            dimension->setColor(editor.getColor());
            dimension->setUseOffset(editor.useOffset());
            dimension->setLineOffset(editor.getLineOffset());
            dimension->setUnit(editor.getUnit());
            run(std::make_shared<cmd::AddSheetComponent>(dimension, sheetDesigner));
            ++summary.dimensions;
        }
    }
}

void SampleBuilder::addTechnicalDescription(const QPointF& position)
{
    // The technical description tool: a new description, then "Auto generate" attaches every row.
    CTechnicalDescripton editor(sheetDesigner);
    QObject::connect(&editor, &CTechnicalDescripton::signalExecuteCommand,
                     [this](std::shared_ptr<cmd::Base> command) { run(command); });
    QObject::connect(editor.getDescItemsManager(), &CSheetTechnicalDescItems::signalExecuteCommand,
                     [this](std::shared_ptr<cmd::Base> command) { run(command); });
    auto description = std::make_shared<TechnicalDescriptionSheet>(
        editor.getFont(), 200, QCoreApplication::translate("SheetTechnicalDescription", "Technical description:"));
    description->setColor(editor.getColor());
    run(std::make_shared<cmd::AddSheetComponent>(description, sheetDesigner));
    editor.getDescItemsManager()->setTechnicalDescriptionSheet(description);
    editor.getDescItemsManager()->attachAll();
    summary.descriptionItems = description->getItems()->size();
    if (summary.descriptionItems == 0)
        fail(QStringLiteral("the technical description lists nothing"));
    moveTopLeft(description, position);
}

void SampleBuilder::pointDescriptionArrows()
{
    auto sheet = sheetDesigner->getSheet();
    std::shared_ptr<TechnicalDescriptionSheet> description;
    for (const auto& component : *sheet->getComponents())
        if ((description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component)))
            break;
    if (!description || !frontView || !sideView)
        fail(QStringLiteral("no description and views to point at"));

    // The panel opens on the sheet's description; the designer reports to it what a user's clicks
    // give: the click on a composition in a view (the point and the composition under it), the moves
    // of the mouse that carry the arrow's number to its place, the click that leaves it there.
    SheetTechnicalDescription panel(sheetDesigner, commands.get());
    if (panel.getDescriptionEditor()->getDescItemsManager()->getTechcnicalDescSheet() != description)
        fail(QStringLiteral("the technical description panel does not open on the sheet's description"));
    if (!panel.getDescriptionEditor()->drawArrow())
        fail(QStringLiteral("the technical description panel draws no arrows"));
    // What each view shows, as it keeps it.
    auto shownIn = [this](const std::shared_ptr<ModelviewProjection>& view) {
        QList<std::shared_ptr<Composition>> shown;
        for (const CompositionPath& path : view->getCompositionPaths())
            if (const auto composition = project->getCompositionByCompositionPath(path))
                shown << composition;
        return shown;
    };
    ViewPicker front(frontView, shownIn(frontView));
    ViewPicker side(sideView, shownIn(sideView));
    // Each arrow on a spot of its own where there is one: a part seen in the front view, else in the
    // side view, else where it lies under what covers it in the front view (a duct under its cover).
    struct Try
    {
        ViewPicker* picker;
        bool seen;
        bool apart;
    };
    const Try tries[] = {{&front, true, true}, {&side, true, true},   {&front, true, false},
                         {&side, true, false}, {&front, false, true}, {&front, false, false}};
    QList<QPointF> tips;
    QList<QRectF> labels;
    QSizeF labelSize(mm(4.0), mm(4.0));

    const QList<std::shared_ptr<DescriptionItem>> items = *description->getItems();
    for (const auto& item : items) {
        if (!item)
            continue;
        // A group of equal parts is pointed at through the first of them that the view shows.
        std::shared_ptr<Composition> target;
        const Try* attempt = nullptr;
        std::optional<QPointF> tip;
        for (const Try& each : tries) {
            for (const CompositionPath& path : qAsConst(item->paths)) {
                const auto composition = project->getCompositionByCompositionPath(path);
                if (composition &&
                    (tip = each.picker->pointOf(composition, each.seen, tips, each.apart ? mm(10.0) : 0.0))) {
                    target = composition;
                    attempt = &each;
                    break;
                }
            }
            if (tip)
                break;
        }
        if (!tip)
            fail(QStringLiteral("no view shows \"%1\"").arg(item->name));
        tips << *tip;

        // The number stands where it leaves the drawing readable: beside the tip on the open plate for
        // the enclosure and the plate, which hold everything else; to the right of a part as tall as
        // the view (the door seen from the side); above every other part, its arrow straight down.
        const QRectF part = attempt->picker->outlineOf(target);
        const QRectF whole = attempt->picker->outline();
        QPointF text;
        if (part.width() > whole.width() / 2.0 && part.height() > whole.height() / 2.0)
            text = *tip + QPointF(mm(6.0), -mm(6.0));
        else if (part.height() > whole.height() / 2.0)
            text = QPointF(part.right() + mm(5.0), tip->y() - mm(3.0));
        else
            text = QPointF(tip->x(), part.top() - mm(4.0));
        // Never on a number placed before.
        for (int moved = 0; moved < 8; ++moved) {
            const QRectF room(text - QPointF(labelSize.width(), labelSize.height()) / 2.0, labelSize);
            if (std::none_of(labels.begin(), labels.end(),
                             [&room](const QRectF& other) { return other.intersects(room); }))
                break;
            text.ry() -= labelSize.height();
        }

        const int before = item->arrows.size();
        emit sheetDesigner->signalNewDescriptionItem(*tip, QList<std::shared_ptr<Composition>>{target},
                                                     attempt->picker->getView());
        emit sheetDesigner->signalMoveTo(gp_Pnt(text.x(), text.y(), 0.0));
        emit sheetDesigner->signalClicked(gp_Pnt(text.x(), text.y(), 0.0));
        if (item->arrows.size() != before + 1 || !item->arrows.last() ||
            !sheet->getComponents()->contains(item->arrows.last()))
            fail(QStringLiteral("\"%1\" got no arrow").arg(item->name));
        const QRectF placed = item->arrows.last()->getGlobalBoundingRect();
        labels << placed;
        labelSize = labelSize.expandedTo(placed.size());
    }
    // OK: the arrows become one step.
    panel.slotClose();
    project->selector()->unselectAll();
}

void SampleBuilder::moveTopLeft(const std::shared_ptr<SheetComponent>& component, const QPointF& position)
{
    // Dragged on the sheet until its top left corner stands on the position.
    const QPointF shift = position - component->getGlobalBoundingRect().topLeft();
    if (std::abs(shift.x()) + std::abs(shift.y()) < 1e-6)
        return;
    run(std::make_shared<cmd::Move>(QList<std::shared_ptr<SheetComponent>>{component},
                                    gp_Vec(shift.x(), shift.y(), 0.0), sheetDesigner, true));
}

void SampleBuilder::addPartsTable(const QPointF& position, double bottom)
{
    // A table designer lists the board's parts, grouped; its table goes onto the sheet.
    auto add =
        std::make_shared<cmd::AddDesigner>(project, QString(), tab->getTabWidget(), tab, int(Designer::DESIGNER_TABLE));
    tableDesigner = qobject_cast<DesignerExport*>(add->getDesigner());
    if (!tableDesigner)
        fail(QStringLiteral("no table designer"));
    commands->addActiveDesigner(tableDesigner);
    run(add);
    // Parts only (no wires), one row per part with its quantity; the columns: number, name, order number.
    run(std::make_shared<cmd::EditTable>(tableDesigner, -1, true));
    if (!tableDesigner->isGroupCompositions())
        run(std::make_shared<cmd::EditTable>(tableDesigner, int(cmd::EditTable::GROUP_COMPOSITIONS), true, true));
    const QString order = QStringLiteral("serialNumber");
    for (const BaseExport::ColumnData& column : tableDesigner->getBaseExport()->getColumns())
        if (column.type == BaseExport::ParameterColumn && column.id != order)
            run(std::make_shared<cmd::EditColumn>(tableDesigner, column, int(cmd::EditColumn::REMOVE), true));
    if (!tableDesigner->getBaseExport()->containParameterColumn(order)) {
        BaseExport::ColumnData column;
        column.type = BaseExport::ParameterColumn;
        column.id = order;
        column.title = QStringLiteral("Order number");
        auto add = std::make_shared<cmd::EditColumn>(tableDesigner, column, int(cmd::EditColumn::ADD), true);
        const int name = tableDesigner->getBaseExport()->getColumnNameIdIndex(BaseExport::COMPOSITION_NAME_ID,
                                                                              BaseExport::CompositionNameColumn);
        add->setPosition(name < 0 ? -1 : name + 1);
        run(add);
    }
    const auto rows = tableDesigner->getBaseExport()->getTabels();
    if (rows.size() < 2)
        fail(QStringLiteral("the parts table is empty"));

    CProjectionProperties properties;
    auto table = std::make_shared<TableSheet>(QFont(), rows);
    table->setTableLineStyle(properties.getTablePenStyle());
    table->setTableLineWidth(properties.getTableWidth());
    table->setCellsLineStyle(properties.getTableCellsPenStyle());
    table->setCellsLineWidth(properties.getTableCellsWidth());
    table->setFont(properties.getTableFont());
    table->setColor(properties.getFillColor());
    table->setDrawBorders(properties.getDrawBorder());
    table->setFontColor(properties.getFontColor());
    table->setLinesColor(properties.getBorderColor());
    run(std::make_shared<cmd::AddSheetComponent>(table, sheetDesigner, position));
    // Down to the page's lower margin: the window's fonts may wrap the description's leaders onto more lines
    // than here, and the table stays clear of the description however it wraps.
    const double height = table->getGlobalBoundingRect().height();
    moveTopLeft(table, QPointF(position.x(), std::max(position.y(), bottom - height)));
    summary.tableRows = rows.size();
}

void SampleBuilder::priceBoard()
{
    // A valuation designer prices the board from the price list.
    auto add =
        std::make_shared<cmd::AddDesigner>(project, QString(), tab->getTabWidget(), tab, int(Designer::DESIGNER_PRICE));
    valuationDesigner = qobject_cast<DesignerPrice*>(add->getDesigner());
    if (!valuationDesigner)
        fail(QStringLiteral("no valuation designer"));
    commands->addActiveDesigner(valuationDesigner);
    run(add);
    valuationDesigner->updateValuation();
    QTreeWidget* table = valuationDesigner->getValuationTable();
    const int rows = table->topLevelItemCount();
    if (rows < 2)
        fail(QStringLiteral("the valuation lists nothing"));
    QStringList unpriced;
    for (int i = 0; i < rows - 1; ++i)
        if (table->topLevelItem(i)->text(2) == QLatin1String("###"))
            unpriced << table->topLevelItem(i)->text(1);
    if (!unpriced.isEmpty())
        fail(QStringLiteral("the price list has no price for %1").arg(unpriced.join(QStringLiteral(", "))));
    summary.valuationTotal = table->topLevelItem(rows - 1)->text(4);
}

} // namespace starterkit
