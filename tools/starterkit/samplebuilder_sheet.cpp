// The sample's builder: the drawing sheet (front and side views with their main dimensions, the
// technical description and the parts table) and the valuation.

#include "tools/starterkit/samplebuilder.h"

#include "tools/starterkit/samplebuilder_p.h"

#include "command/cmd/adddesigner.h"
#include "command/cmd/addsheetcomponent.h"
#include "command/cmd/createmodelviewprojection.h"
#include "command/cmd/designer/designerTable/edittable.h"
#include "command/cmd/designer/editdesignersettings.h"
#include "command/cmd/move.h"
#include "command/commandmanager.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetpage.h"
#include "core/model/projects/sheetElements/tablesheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designerexport.h"
#include "core/x/designer/designerprice.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/component/cdimensioning.h"
#include "gui/toolbox/component/cprojectionproperties.h"
#include "gui/toolbox/component/csheettechnicaldescitems.h"
#include "gui/toolbox/component/ctechnicaldescripton.h"

#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QTreeWidget>

namespace starterkit {

namespace {

/// Millimetres of paper in scene units.
double mm(double value)
{
    // Model lengths have to be multiplied by VIEW_SCALE before they come here: a board 500 mm wide
    // at 0.2 takes mm(100.0) on the sheet.
    return value * double(Sheet::calibrationMultiplier);
}

/// The drawing scale of the views: 1:5.
constexpr float VIEW_SCALE = 0.2f;

} // namespace

// Works in a fixed order because later steps measure earlier ones: the dimensions are built from
// the projections on the sheet, and the parts table is placed below the finished description text.
// Every change to the sheet goes through run() as a command.
void SampleBuilder::drawSheet()
{
    // A new sheet as the "Add sheet" action makes it, then A3 landscape from the sheet settings.
    auto sheet = std::make_shared<Sheet>(project.get(), 0);
    // The name goes to the sheet and again to the command below, both from the same constant, so
    // the two agree.
    sheet->setSheetName(QString::fromUtf8(SAMPLE_SHEET_NAME));
    auto add = std::make_shared<cmd::AddDesigner>(sheet, nullptr, project, QString::fromUtf8(SAMPLE_SHEET_NAME),
                                                  tab->getTabWidget(), tab);
    // The designer is taken from the command before the command runs, because it has to be
    // registered as the active one first. The parts table and the valuation follow the same order.
    sheetDesigner = qobject_cast<DesignerSheet*>(add->getDesigner());
    // The lines below use the pointer unchecked, so they depend on fail() not returning. The other
    // checks in these methods depend on that as well.
    if (!sheetDesigner)
        fail(QStringLiteral("no sheet designer"));
    commands->addActiveDesigner(sheetDesigner);
    run(add);
    run(std::make_shared<cmd::EditDesignerSettings>(sheetDesigner, int(PaperSheet::A3),
                                                    cmd::EditDesignerSettings::PAPER_FORMAT));
    run(std::make_shared<cmd::EditDesignerSettings>(sheetDesigner, int(PaperSheet::LANDSCAPE),
                                                    cmd::EditDesignerSettings::PAPER_ORIENTATION));
    // From here on the sheet is the one the designer holds, which is the one the format commands
    // worked on. Reading its paper size back shows whether those commands took effect.
    sheet = sheetDesigner->getSheet();
    if (!sheet || sheet->getPaperSize() != PaperSheet::A3)
        fail(QStringLiteral("the sheet did not take the A3 format"));

    // All positions below are offsets from this page's corner, so the layout follows the page
    // wherever it lies in the scene.
    const SheetPage page = sheet->getSiteNo(0);
    const QPointF corner = page.getPosition();

    // The front view shows the board with its door off and its duct covers on; the side view shows
    // the whole enclosure from the left.
    const QList<std::shared_ptr<Composition>> front = getInterior();
    // Unlike the front list, this one keeps the door, so the side view shows it closed on the
    // enclosure.
    const QList<std::shared_ptr<Composition>> side = project->getCompositions(true);
    const sample::Box board = sample::boxOf(enclosure);
    const double frontWidth = mm(board.width() * VIEW_SCALE);
    const double frontHeight = mm(board.height() * VIEW_SCALE);
    // Takes the door's z1 as the whole depth, not the door's own thickness. This fits as long as
    // the enclosure starts at z = 0.
    const double depth = mm(sample::boxOf(door).z1 * VIEW_SCALE);
    // Views are placed by their centres, so half of each size is added to the margins. A board 600
    // mm wide is 120 mm on paper and its centre lies 25 + 60 = 85 mm from the page corner. With a
    // depth of 200 mm, 40 on paper, the side view's centre follows at 85 + 60 + 40 + 20 = 205 mm,
    // which leaves a gap of 40 mm between the views.
    const QPointF frontCentre = corner + QPointF(mm(25.0) + frontWidth / 2.0, mm(30.0) + frontHeight / 2.0);
    const QPointF sideCentre = frontCentre + QPointF(frontWidth / 2.0 + mm(40.0) + depth / 2.0, 0.0);
    addProjection(ModelviewProjection::PT_FRONT, front, frontCentre, VIEW_SCALE);
    addProjection(ModelviewProjection::PT_LEFT, side, sideCentre, VIEW_SCALE);
    addMainDimensions();

    // The description at the top right, the parts table under it.
    const double right = sideCentre.x() + depth / 2.0 + mm(25.0);
    addTechnicalDescription(QPointF(right, corner.y() + mm(20.0)));
    // Starts at the top of the description and only grows, down to the lowest text edge found. The
    // height depends on how many rows were attached, so it is measured here and not assumed.
    double below = corner.y() + mm(20.0);
    for (const auto& component : *sheet->getComponents())
        if (auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component))
            if (QGraphicsTextItem* text = description->getTextItem())
                below = std::max(below, text->sceneBoundingRect().bottom());
    addPartsTable(QPointF(right, below + mm(10.0)));

    // The title under the views.
    addText(QString::fromUtf8(SAMPLE_NAME), 14, true,
            QPointF(corner.x() + mm(25.0), frontCentre.y() + frontHeight / 2.0 + mm(22.0)));
    // Rounding matters: 0.2f is slightly more than 0.2, so the quotient is just under 5 and a
    // plain cast to int would print 1:4.
    addText(QStringLiteral("Scale 1:%1").arg(qRound(1.0 / double(VIEW_SCALE))), 10, false,
            QPointF(corner.x() + mm(25.0), frontCentre.y() + frontHeight / 2.0 + mm(32.0)));

    // Counted on the sheet itself, so the summary reports what is really there.
    summary.projections = sheet->getModelviewProjections().size();
}

// Leaves out the door by comparing pointers, so other parts stay even if they look alike. Without
// a project the list is empty.
QList<std::shared_ptr<Composition>> SampleBuilder::getInterior() const
{
    QList<std::shared_ptr<Composition>> shown;
    if (project)
        for (const auto& composition : project->getCompositions(true))
            if (composition != door)
                shown << composition;
    return shown;
}

void SampleBuilder::addProjection(int type, const QList<std::shared_ptr<Composition>>& shown, const QPointF& position,
                                  float scale)
{
    // What the projections tool hands to its command, with the tool's own defaults.
    CProjectionProperties properties;
    properties.setScale(scale);
    // The position list has one entry because one view is wanted; the checks below look at the
    // first projection made.
    auto command = std::make_shared<cmd::CreateModelviewProjection>(
        shown, ModelviewProjection::ProjectionType(type), gp_Vec(0.0, 0.0, 1.0), gp_Vec(0.0, 1.0, 0.0),
        properties.isHideFronts(), properties.getLineSize(), properties.getScale(), properties.getColor(),
        sheetDesigner, QList<QPointF>{position}, properties.isTransparencyEnabled());
    run(command);
    // The projections can be asked for only after the command has run. The emptiness test comes
    // first because first() must not be called on an empty list.
    const auto made = command->getModelviewProjections();
    if (made.isEmpty() || !made.first())
        fail(QStringLiteral("the projection of type %1 was not put on the sheet").arg(type));
    // The drawing must hold the board's edges, not only a placeholder.
    if (made.first()->isUpdating() || made.first()->getLines().isEmpty())
        fail(QStringLiteral("the projection of type %1 is empty").arg(type));
}

// Needs the projections on the sheet already, since it walks those and lets each build its own
// dimensions.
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
            // Null entries are passed over and not counted, so summary.dimensions equals the
            // number of add commands run here.
            if (!dimension)
                continue;
            // The look is set before the command runs, so the dimension arrives on the sheet
            // complete and needs no further edit commands.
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
    // The editor only emits its commands, so both connections must exist before attachAll() or its
    // rows would go nowhere. The lambdas are called directly during the emit, and the connections
    // end with the local editor.
    QObject::connect(&editor, &CTechnicalDescripton::signalExecuteCommand,
                     [this](std::shared_ptr<cmd::Base> command) { run(command); });
    QObject::connect(editor.getDescItemsManager(), &CSheetTechnicalDescItems::signalExecuteCommand,
                     [this](std::shared_ptr<cmd::Base> command) { run(command); });
    // The heading is looked up in the "SheetTechnicalDescription" translation context, so it
    // follows the interface language.
    auto description = std::make_shared<TechnicalDescriptionSheet>(
        editor.getFont(), 200, QCoreApplication::translate("SheetTechnicalDescription", "Technical description:"));
    description->setColor(editor.getColor());
    run(std::make_shared<cmd::AddSheetComponent>(description, sheetDesigner));
    // The manager must know the description before attachAll(), which has no argument to say where
    // the rows belong.
    editor.getDescItemsManager()->setTechnicalDescriptionSheet(description);
    editor.getDescItemsManager()->attachAll();
    summary.descriptionItems = description->getItems()->size();
    if (summary.descriptionItems == 0)
        fail(QStringLiteral("the technical description lists nothing"));
    // Moved last, when the rows are in and the bounding box has its final size.
    moveTopLeft(description, position);
}

// The add command already gets the position, but the move afterwards makes the top left corner of
// the visible box stand there, whatever point of the text the command places.
void SampleBuilder::addText(const QString& text, int points, bool bold, const QPointF& position)
{
    QFont font(QStringLiteral("Arial"), points);
    font.setBold(bold);
    auto component = std::make_shared<TextSheet>(text, font, QColor(Qt::black));
    run(std::make_shared<cmd::AddSheetComponent>(component, sheetDesigner, position));
    moveTopLeft(component, position);
}

// Works for any component already on the sheet. A box whose corner is at (10, 20) and should be at
// (25, 50) is moved by (15, 30).
void SampleBuilder::moveTopLeft(const std::shared_ptr<SheetComponent>& component, const QPointF& position)
{
    // Dragged on the sheet until its top left corner stands on the position.
    const QPointF shift = position - component->getGlobalBoundingRect().topLeft();
    // A component that is already in place gets no move command; the tolerance absorbs rounding in
    // the subtraction.
    if (std::abs(shift.x()) + std::abs(shift.y()) < 1e-6)
        return;
    run(std::make_shared<cmd::Move>(QList<std::shared_ptr<SheetComponent>>{component},
                                    gp_Vec(shift.x(), shift.y(), 0.0), sheetDesigner, true));
}

void SampleBuilder::addPartsTable(const QPointF& position)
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
    // Asked first, so a designer that already groups its parts gets no further command.
    if (!tableDesigner->isGroupCompositions())
        run(std::make_shared<cmd::EditTable>(tableDesigner, int(cmd::EditTable::GROUP_COMPOSITIONS), true, true));
    const QString order = QStringLiteral("serialNumber");
    // Only parameter columns are removed, and the order number is spared. Columns of other types,
    // such as the part name, are not touched.
    for (const BaseExport::ColumnData& column : tableDesigner->getBaseExport()->getColumns())
        if (column.type == BaseExport::ParameterColumn && column.id != order)
            run(std::make_shared<cmd::EditColumn>(tableDesigner, column, int(cmd::EditColumn::REMOVE), true));
    // Added only when the loop above left no such column, so the table never gets it twice from
    // here.
    if (!tableDesigner->getBaseExport()->containParameterColumn(order)) {
        BaseExport::ColumnData column;
        column.type = BaseExport::ParameterColumn;
        column.id = order;
        column.title = QStringLiteral("Order number");
        auto add = std::make_shared<cmd::EditColumn>(tableDesigner, column, int(cmd::EditColumn::ADD), true);
        const int name = tableDesigner->getBaseExport()->getColumnNameIdIndex(BaseExport::COMPOSITION_NAME_ID,
                                                                              BaseExport::CompositionNameColumn);
        // Puts the column right after the name: with the name at index 1 it goes to 2. When there
        // is no name column, -1 is passed instead of an index.
        add->setPosition(name < 0 ? -1 : name + 1);
        run(add);
    }
    // Read after all column edits, because the sheet's table is built from these rows. A single
    // row counts as empty, since it would be just the heading.
    const auto rows = tableDesigner->getBaseExport()->getTabels();
    if (rows.size() < 2)
        fail(QStringLiteral("the parts table is empty"));

    CProjectionProperties properties;
    // The empty font is only a start value; the tool's table font replaces it a few lines below.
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
    moveTopLeft(table, position);
    // Counts all rows handed to the table, the heading included.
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
    // The table is read straight after this call, so the valuation has to be brought up to date
    // first.
    valuationDesigner->updateValuation();
    QTreeWidget* table = valuationDesigner->getValuationTable();
    // The last row holds the total and the rows before it hold the parts. With 5 rows, 0 to 3 are
    // checked for prices and row 4 gives the total, so fewer than 2 rows means no parts.
    const int rows = table->topLevelItemCount();
    if (rows < 2)
        fail(QStringLiteral("the valuation lists nothing"));
    QStringList unpriced;
    // A part without a price shows "###" in column 2. All such parts are collected before failing,
    // so one message names them all.
    for (int i = 0; i < rows - 1; ++i)
        if (table->topLevelItem(i)->text(2) == QLatin1String("###"))
            unpriced << table->topLevelItem(i)->text(1);
    if (!unpriced.isEmpty())
        fail(QStringLiteral("the price list has no price for %1").arg(unpriced.join(QStringLiteral(", "))));
    // Kept as the text shown in the table, with its formatting, not as a number.
    summary.valuationTotal = table->topLevelItem(rows - 1)->text(4);
}

} // namespace starterkit
