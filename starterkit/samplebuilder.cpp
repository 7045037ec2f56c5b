// The sample's builder: the command bench, the project tab, and the board in 3D.

#include "starterkit/samplebuilder.h"

#include "starterkit/samplebuilder_p.h"
#include "starterkit/starterlibrary.h"

#include "command/cmd/base.h"
#include "command/cmd/composition/resizecomposition.h"
#include "command/cmd/composition/updatecompositionholes.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/move.h"
#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/object3d.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designerelectric.h"
#include "gui/frames/projectgui.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "system/exceptions/baseexception.h"

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace starterkit {

using CompositionPtr = std::shared_ptr<Composition>;

namespace sample {

Box boxOf(const CompositionPtr& composition)
{
    Box result;
    if (!composition)
        return result;
    const Bnd_Box box = composition->getBoundingBox(true, true);
    if (box.IsVoid())
        return result;
    box.Get(result.x0, result.y0, result.z0, result.x1, result.y1, result.z1);
    result.valid = true;
    return result;
}

QList<Circuit> circuits()
{
    const QString b10 = QString::fromUtf8(names::MCB_B10_1P);
    const QString b16 = QString::fromUtf8(names::MCB_B16_1P);
    const QString c16 = QString::fromUtf8(names::MCB_C16_3P);
    const QString l1 = QStringLiteral("L1"), l2 = QStringLiteral("L2"), l3 = QStringLiteral("L3");
    return {{b10, {l1}, QStringLiteral("Lighting 1")}, {b10, {l2}, QStringLiteral("Lighting 2")},
            {b10, {l3}, QStringLiteral("Lighting 3")}, {b16, {l1}, QStringLiteral("Sockets 1")},
            {b16, {l2}, QStringLiteral("Sockets 2")},  {b16, {l3}, QStringLiteral("Sockets 3")},
            {b16, {l1}, QStringLiteral("Sockets 4")},  {c16, {l1, l2, l3}, QStringLiteral("Three-phase outlet")}};
}

QList<Part> boardParts()
{
    const QString terminal = QString::fromUtf8(names::TERMINAL_4);
    const QString pe = QString::fromUtf8(names::PE_TERMINAL_4);
    const QString n = QString::fromUtf8(names::N_TERMINAL_4);
    const QString bracket = QString::fromUtf8(names::END_BRACKET);
    auto part = [](const QString& entry, int row, Role role, int circuit = -1, const QString& conductor = QString(),
                   double gap = 0.0) {
        Part p;
        p.entry = entry;
        p.row = row;
        p.role = role;
        p.circuit = circuit;
        p.conductor = conductor;
        p.gapBefore = gap;
        return p;
    };
    QList<Part> parts;
    parts << part(QString::fromUtf8(names::MAIN_SWITCH), 0, Role::MainSwitch)
          << part(QString::fromUtf8(names::RCD), 0, Role::Rcd, -1, QString(), layout::GROUP_GAP);
    const QList<Circuit> all = circuits();
    for (int i = 0; i < all.size(); ++i)
        parts << part(all.at(i).breaker, 0, Role::Breaker, i, QString(), i == 0 ? layout::GROUP_GAP : 0.0);

    // The supply terminals first: L1 L2 L3 N PE; then per circuit its phases, N and PE.
    parts << part(bracket, 1, Role::EndBracket);
    for (const char* phase : {"L1", "L2", "L3"})
        parts << part(terminal, 1, Role::SupplyTerminal, -1, QString::fromLatin1(phase));
    parts << part(n, 1, Role::SupplyTerminal, -1, QStringLiteral("N"))
          << part(pe, 1, Role::SupplyTerminal, -1, QStringLiteral("PE")) << part(bracket, 1, Role::EndBracket);
    for (int i = 0; i < all.size(); ++i) {
        for (const QString& phase : all.at(i).phases)
            parts << part(terminal, 1, Role::OutgoingTerminal, i, phase);
        if (all.at(i).phases.size() == 1)
            parts << part(n, 1, Role::OutgoingTerminal, i, QStringLiteral("N"));
        parts << part(pe, 1, Role::OutgoingTerminal, i, QStringLiteral("PE"));
    }
    parts << part(bracket, 1, Role::EndBracket);
    return parts;
}

} // namespace sample

// ------------------------------------------------------------------------------------------- the bench

SampleBuilder::SampleBuilder(LibraryManager* libraries)
    : libraries(libraries), commands(std::make_unique<CommandManager>())
{
    history = std::make_unique<HistoryManager>(commands.get());
    commands->setHistoryManager(history.get());
}

SampleBuilder::~SampleBuilder()
{
    // Nothing may run once the designers go.
    if (commands) {
        QElapsedTimer timer;
        timer.start();
        while ((commands->runningCount() > 0 || commands->waitingCount() > 0) && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    devices.clear();
    delete tab;
    tab = nullptr;
    tabs.reset();
    if (project && project->selector())
        project->selector()->unselectAll();
}

void SampleBuilder::fail(const QString& reason) const
{
    throw sample::Failure{step.isEmpty() ? reason : QStringLiteral("%1: %2").arg(step, reason)};
}

bool SampleBuilder::build(QString* error)
{
    // A question that nobody is there to answer would stop the build for good: every modal box that
    // shows up is closed at once and ends the build with its text.
    QStringList boxes;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&boxes] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        boxes << QStringLiteral("%1: %2").arg(box->windowTitle(), box->text());
        box->done(QMessageBox::Cancel);
    });
    watch.start();

    QString reason;
    try {
        step = QStringLiteral("setting up the project");
        setUpProject();
        step = QStringLiteral("building the board");
        buildBoard();
        step = QStringLiteral("wiring the scheme");
        wireScheme();
        step = QStringLiteral("drawing the sheet");
        drawSheet();
        step = QStringLiteral("pricing the board");
        priceBoard();
        step.clear();
    } catch (const sample::Failure& failure) {
        reason = failure.reason;
    } catch (const BaseException& e) {
        reason = QStringLiteral("%1: %2").arg(step, e.getMessage());
    } catch (const Standard_Failure& e) {
        reason =
            QStringLiteral("%1: the modelling kernel failed: %2").arg(step, QString::fromLatin1(e.GetMessageString()));
    } catch (const std::exception& e) {
        reason = QStringLiteral("%1: %2").arg(step, QString::fromLocal8Bit(e.what()));
    }
    watch.stop();
    if (reason.isEmpty() && !boxes.isEmpty())
        reason = QStringLiteral("the program asked a question while the sample was built: %1")
                     .arg(boxes.join(QStringLiteral("; ")));
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return false;
    }
    return true;
}

void SampleBuilder::run(const std::shared_ptr<cmd::Base>& command)
{
    bool ended = false;
    bool taken = false;
    QObject context;
    QEventLoop loop;
    commands->executeThen(command, &context, [&](bool finished) {
        ended = true;
        taken = finished;
        loop.quit();
    });
    if (!ended) {
        // The long commands (projections, holes, resizing) run on threads of their own; a generous
        // limit keeps a command that never ends from holding the build for good.
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(300000);
        loop.exec();
    }
    if (!ended)
        fail(QStringLiteral("the command \"%1\" did not end").arg(command->getName()));
    if (!taken)
        fail(QStringLiteral("the command \"%1\" was not run").arg(command->getName()));
    const qint32 status = command->getStatus();
    if (status & (cmd::STATUS_FAILED | cmd::STATUS_TERMINATED) || command->hasThrown()) {
        const QString text = command->getErrorString();
        fail(QStringLiteral("the command \"%1\" failed%2")
                 .arg(command->getName(), text.isEmpty() ? QString() : QStringLiteral(": ") + text));
    }
}

void SampleBuilder::setUpProject()
{
    if (!libraries || libraries->getStatus() != LibraryManager::StatusOk)
        fail(QStringLiteral("the starter library is not loaded"));
    // A new switchboard project as the program makes one, worked on without its 3D view.
    ProjectManager manager;
    project = std::dynamic_pointer_cast<SwitchboardProject>(manager.createNew(Project::SWITCHBOARD_PROJECT));
    manager.close(project);
    if (!project)
        fail(QStringLiteral("no new project"));
    project->setModelview3dVisible(false);
    project->setProjectName(QString::fromUtf8(SAMPLE_NAME));
    history->createProjectHistory(project);

    // The project tab and the designer of its scheme, as opening a project makes them.
    tabs = std::make_unique<QTabWidget>();
    tab = new ProjectGUI(nullptr, nullptr, commands.get());
    tabs->addTab(tab, project->getProjectName());
    auto scheme = std::make_shared<ElectricScheme>();
    project->addElectricScheme(scheme);
    boardView = new sample::BoardView(project, tabs.get());
    schemeDesigner = new DesignerElectric(project, scheme, tab->getTabWidget());
    tab->addDesigner(schemeDesigner);
    commands->addActiveDesigner(schemeDesigner);
}

// ------------------------------------------------------------------------------------------- 3D: helpers

CompositionPtr SampleBuilder::addFromLibrary(const QString& name)
{
    std::shared_ptr<CompositionData> entry;
    for (const auto& library : *libraries->getlibraries()) {
        if (!library)
            continue;
        for (const auto& candidate : *library->getCompositionDataList())
            if (candidate && candidate->getname() == name) {
                entry = candidate;
                break;
            }
        if (entry)
            break;
    }
    if (!entry)
        fail(QStringLiteral("the library has no entry \"%1\"").arg(name));
    // The composition as the loader of a library drop builds it.
    bool ok = false;
    CompositionPtr composition =
        libraries->getCompositionFromLibraryAndUpdate(entry, ok, nullptr, nullptr, false, true, true, true);
    if (!ok || !composition)
        fail(QStringLiteral("the library entry \"%1\" cannot be loaded: %2").arg(name, libraries->getErrorInfo()));

    // What the main window does with a finished load for the current designer: add it (beside what
    // is there, symbol and all), then cut the holes the load has given it.
    run(std::make_shared<cmd::AddObject3D>(QList<Object3DPtr>{composition}, schemeDesigner, libraries, false, true, tab,
                                           true));
    if (composition->hasHoles())
        run(std::make_shared<cmd::UpdateCompositionHoles>(composition, schemeDesigner));
    if (!project->contains(composition))
        fail(QStringLiteral("\"%1\" did not reach the project").arg(name));
    return composition;
}

std::shared_ptr<CompositionBond> SampleBuilder::bondOf(const CompositionPtr& composition, const QString& type) const
{
    if (!composition)
        return nullptr;
    for (const auto& bond : composition->getCompositionBondsByAttributes(1, true))
        if (bond && bond->getBondComplexType().getTypes().contains(type))
            return bond;
    fail(QStringLiteral("\"%1\" has no mounting bond \"%2\"").arg(composition->getCompositionName(), type));
}

gp_Pnt SampleBuilder::bondCentre(const std::shared_ptr<CompositionBond>& bond)
{
    const TopoDS_Shape shape = bond ? bond->get3dShape() : TopoDS_Shape();
    if (shape.IsNull())
        return gp_Pnt();
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    if (box.IsVoid())
        return gp_Pnt();
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    // The box of a point or a line is widened by the kernel's tolerance on both sides alike.
    return gp_Pnt((x0 + x1) / 2.0, (y0 + y1) / 2.0, (z0 + z1) / 2.0);
}

gp_Pnt SampleBuilder::bondStart(const std::shared_ptr<CompositionBond>& bond)
{
    const TopoDS_Shape shape = bond ? bond->get3dShape() : TopoDS_Shape();
    if (shape.IsNull() || shape.ShapeType() != TopAbs_EDGE)
        return bondCentre(bond);
    gp_Pnt best;
    double lowest = std::numeric_limits<double>::max();
    for (TopExp_Explorer explorer(shape, TopAbs_VERTEX); explorer.More(); explorer.Next()) {
        const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(explorer.Current()));
        if (p.X() < lowest) {
            lowest = p.X();
            best = p;
        }
    }
    return best;
}

void SampleBuilder::mount(const CompositionPtr& part, const QString& bondType, const CompositionPtr& carrier,
                          const QString& carrierBondType, const gp_Pnt& where)
{
    const auto moving = bondOf(part, bondType);
    const auto target = bondOf(carrier, carrierBondType);
    const QString what = part->getCompositionName();

    // A drag in the 3D view seen from the front: the part is selected, the snapping lists are made
    // for it, the drag brings its bond to the place, where it snaps onto its partner; releasing the
    // mouse records the move.
    SelectionManager* selector = project->selector().get();
    selector->unselectAll();
    selector->selectObject3D(part, SelectionManager::SelectionMode(0));
    CompositionBond::setProjectionVector(gp_Vec(0.0, 0.0, -1.0));
    CompositionBond::initializeSnappingMechanism();
    project->initializeSnappingLists();
    if (!project->getSnappedList().contains(moving) || !project->getSnappToList().contains(target)) {
        project->clearSnappingLists();
        selector->unselectAll();
        fail(QStringLiteral("\"%1\" finds no partner for its bond \"%2\"").arg(what, bondType));
    }
    const gp_Vec request(bondCentre(moving), where);
    const gp_Vec applied = project->translateSelectedCompositions(request);
    const bool snapped = moving->isConnectedWith(target) || target->isConnectedWith(moving);
    project->clearSnappingLists();
    CompositionBond::setBondState(CompositionBond::Free);
    const QList<Object3DPtr> moved{part};
    if (applied.Magnitude() > 1e-5)
        run(std::make_shared<cmd::Move>(moved, applied, boardView, false));
    selector->unselectAll();
    if (!snapped)
        fail(QStringLiteral("\"%1\" did not snap onto \"%2\" (%3 mm off)")
                 .arg(what, carrier->getCompositionName())
                 .arg(bondCentre(moving).Distance(where), 0, 'f', 2));
}

void SampleBuilder::slide(const CompositionPtr& part, const gp_Vec& shift)
{
    if (shift.Magnitude() < 1e-6)
        return;
    run(std::make_shared<cmd::Move>(QList<Object3DPtr>{part}, shift, boardView, true));
}

void SampleBuilder::cutToLength(const CompositionPtr& part, double length)
{
    if (!part->isXmutable())
        fail(QStringLiteral("\"%1\" cannot be cut to length").arg(part->getCompositionName()));
    // As the resizing panel does: measure the part as it is, then resize to the new length.
    const cmd::ResizeOpeningState opening = cmd::ResizeOpeningState::capture(*part);
    part->resetDimensionsToOriginal(false);
    const float x = part->getXdimension();
    const float y = part->getYdimension();
    const float z = part->getZdimension();
    if (length > double(part->getOriginalXdimension()) + 1e-3)
        fail(QStringLiteral("\"%1\" is shorter than %2 mm").arg(part->getCompositionName()).arg(length));
    auto resize = std::make_shared<cmd::ResizeComposition>(part, x, y, z, float(length), y, z, nullptr);
    resize->setOpeningState(opening, false);
    run(resize);
    const sample::Box box = sample::boxOf(part);
    if (!box.valid || std::abs(box.width() - length) > 0.5)
        fail(QStringLiteral("\"%1\" is %2 mm long after cutting it to %3 mm")
                 .arg(part->getCompositionName())
                 .arg(box.width(), 0, 'f', 1)
                 .arg(length));
}

// ------------------------------------------------------------------------------------------ 3D: board

void SampleBuilder::buildBoard()
{
    const QString plateBack = QString::fromLatin1(sample::bond::PLATE_BACK);
    const QString plateSeat = QString::fromLatin1(sample::bond::PLATE_SEAT);
    const QString plateFace = QString::fromLatin1(sample::bond::PLATE_FACE);
    const QString onPlate = QString::fromLatin1(sample::bond::ON_PLATE);
    const QString rail = QString::fromLatin1(sample::bond::RAIL);
    const QString onRail = QString::fromLatin1(sample::bond::ON_RAIL);

    // The enclosure first: it stays where the library puts it, back on the wall (z = 0).
    enclosure = addFromLibrary(QString::fromUtf8(names::ENCLOSURE));
    plate = addFromLibrary(QString::fromUtf8(names::PLATE));
    mount(plate, plateBack, enclosure, plateSeat, bondCentre(bondOf(enclosure, plateSeat)));
    door = addFromLibrary(QString::fromUtf8(names::DOOR));
    const QString doorBack = QString::fromLatin1(sample::bond::DOOR_BACK);
    const QString doorSeat = QString::fromLatin1(sample::bond::DOOR_SEAT);
    mount(door, doorBack, enclosure, doorSeat, bondCentre(bondOf(enclosure, doorSeat)));

    const sample::Box plateBox = sample::boxOf(plate);
    const double face = bondCentre(bondOf(plate, plateFace)).Z();
    const double centreX = (plateBox.x0 + plateBox.x1) / 2.0;
    const double length = std::floor((plateBox.width() - 2.0 * sample::layout::PLATE_MARGIN) / 5.0) * 5.0;

    // The rows from the top: duct, devices on rail 1, duct, terminals on rail 2, duct. Each row's
    // height comes from its parts, the whole stack stands in the middle of the plate.
    auto mainSwitch = addFromLibrary(QString::fromUtf8(names::MAIN_SWITCH));
    const double deviceHeight = sample::boxOf(mainSwitch).height();
    auto firstTerminal = addFromLibrary(QString::fromUtf8(names::TERMINAL_4));
    const double terminalHeight = sample::boxOf(firstTerminal).height();

    for (int i = 0; i < 3; ++i)
        ducts << addFromLibrary(QString::fromUtf8(names::DUCT));
    const double ductHeight = sample::boxOf(ducts.first()).height();
    const double gap = sample::layout::ROW_GAP;
    const double stack = 3.0 * ductHeight + deviceHeight + terminalHeight + 4.0 * gap;
    double top = (plateBox.y0 + plateBox.y1) / 2.0 + stack / 2.0;
    QList<double> ductAxes;
    QList<double> railAxes;
    ductAxes << top - ductHeight / 2.0;
    top -= ductHeight + gap;
    railAxes << top - deviceHeight / 2.0;
    top -= deviceHeight + gap;
    ductAxes << top - ductHeight / 2.0;
    top -= ductHeight + gap;
    railAxes << top - terminalHeight / 2.0;
    top -= terminalHeight + gap;
    ductAxes << top - ductHeight / 2.0;

    // A part cut to length keeps the bond of its full length until a 3D view brings its bonds up to
    // date, and a bond that crosses the plate's outline does not snap: the part is snapped on uncut,
    // its bond across the whole plate, then cut, then slid along the plate to its place with snapping
    // off (as with Shift held).
    const QList<gp_Pnt> ductPlaces{gp_Pnt(centreX, ductAxes.at(0), face), gp_Pnt(centreX, ductAxes.at(1), face),
                                   gp_Pnt(centreX, ductAxes.at(2), face)};
    auto mountCut = [&](const CompositionPtr& part, const gp_Pnt& place) {
        mount(part, onPlate, plate, plateFace, place);
        cutToLength(part, length);
        const sample::Box body = sample::boxOf(part);
        slide(part, gp_Vec(place.X() - (body.x0 + body.x1) / 2.0, 0.0, 0.0));
    };
    for (int i = 0; i < ducts.size(); ++i)
        mountCut(ducts.at(i), ductPlaces.at(i));
    for (int i = 0; i < 2; ++i) {
        auto part = addFromLibrary(QString::fromUtf8(names::RAIL));
        mountCut(part, gp_Pnt(centreX, railAxes.at(i), face));
        rails << part;
    }
    const QString ductTop = QString::fromLatin1(sample::bond::DUCT_TOP);
    const QString coverBack = QString::fromLatin1(sample::bond::COVER_BACK);
    for (const CompositionPtr& duct : ducts) {
        // Both bonds are as long as the uncut parts and begin at the parts' left ends: centre on centre
        // puts the cover's left end on the duct's, and the cut makes it as long.
        auto cover = addFromLibrary(QString::fromUtf8(names::DUCT_COVER));
        mount(cover, coverBack, duct, ductTop, bondCentre(bondOf(duct, ductTop)));
        cutToLength(cover, length);
        covers << cover;
    }

    // Devices on rail 1 and terminals on rail 2, each row in the middle of its rail, left to right,
    // each part clipped on at its place.
    QList<std::shared_ptr<Device>> row1;
    QList<std::shared_ptr<Device>> row2;
    for (const sample::Part& wanted : sample::boardParts()) {
        auto device = std::make_shared<Device>();
        device->part = wanted;
        devices << device;
        (wanted.row == 0 ? row1 : row2) << device;
    }
    // The two parts added first to measure the rows are the first of their kinds in the rows.
    for (const auto& device : row1)
        if (device->part.entry == QString::fromUtf8(names::MAIN_SWITCH)) {
            device->composition = mainSwitch;
            break;
        }
    for (const auto& device : row2)
        if (device->part.entry == QString::fromUtf8(names::TERMINAL_4)) {
            device->composition = firstTerminal;
            break;
        }
    auto placeRow = [&](const QList<std::shared_ptr<Device>>& row, const CompositionPtr& carrier) {
        QList<double> widths;
        double total = 0.0;
        for (const auto& device : row) {
            if (!device->composition)
                device->composition = addFromLibrary(device->part.entry);
            widths << sample::boxOf(device->composition).width();
            total += device->part.gapBefore + widths.last();
        }
        const sample::Box body = sample::boxOf(carrier);
        if (total > body.width() - 2.0 * sample::layout::RAIL_MARGIN)
            fail(QStringLiteral("the row of %1 parts is %2 mm long, the rail only %3 mm")
                     .arg(row.size())
                     .arg(total, 0, 'f', 0)
                     .arg(body.width(), 0, 'f', 0));
        const gp_Pnt axis = bondCentre(bondOf(carrier, rail));
        double x = (body.x0 + body.x1 - total) / 2.0;
        for (int i = 0; i < row.size(); ++i) {
            x += row.at(i)->part.gapBefore;
            mount(row.at(i)->composition, onRail, carrier, rail, gp_Pnt(x + widths.at(i) / 2.0, axis.Y(), axis.Z()));
            x += widths.at(i);
        }
    };
    placeRow(row1, rails.at(0));
    placeRow(row2, rails.at(1));
    summary.compositions = project->getCompositions(true).size();
}

} // namespace starterkit
