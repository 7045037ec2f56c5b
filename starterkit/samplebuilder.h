#pragma once

// The builder of the sample project: a 3 x 400 V distribution board made from the starter library
// through the program's own commands, as a user makes it. Library entries are added through the
// electric-scheme designer (which adds the composition and its symbol), put in place by moves that
// snap by their mounting bonds, cut to length by the resize command; the scheme is wired by the wire
// commands; the sheet gets its projections, main dimensions, technical description and parts table
// from the sheet tools' commands; a valuation designer prices the board from the price list.
//
// Headless: no 3D viewer is made (the project works without its 3D view, as when the user switches
// "Work with modelview 3D" off), and the projections take the path without OpenGL.

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <memory>

class CommandManager;
class Composition;
class Designer;
class CompositionBond;
class DesignerElectric;
class DesignerExport;
class DesignerPrice;
class DesignerSheet;
class ElectricNode;
class HistoryManager;
class LibraryManager;
class ModelviewProjection;
class ProjectGUI;
class QTabWidget;
class SheetComponent;
class SwitchboardProject;

namespace cmd {
class Base;
}

namespace starterkit {

/// The name of the sample project and of its sheet.
constexpr const char* SAMPLE_NAME = "Distribution board 3 x 400 V";
constexpr const char* SAMPLE_SHEET_NAME = "Distribution board - general arrangement";
/// The drawing number in the title block of the sample's sheet.
constexpr const char* SAMPLE_DRAWING_NUMBER = "KPS-DB-0001";

/// What the sample holds once built, for the generator's own checks and its tests.
struct SampleSummary
{
    int compositions = 0; ///< top-level compositions of the project
    int elements = 0;     ///< symbols on the scheme
    int wires = 0;        ///< wires on the scheme
    int projections = 0;  ///< model-view projections on the sheet
    int dimensions = 0;   ///< dimensions on the sheet
    int descriptionItems = 0;
    int tableRows = 0;      ///< rows of the parts table on the sheet, header included
    QString valuationTotal; ///< the total of the valuation as the valuation designer shows it
};

class SampleBuilder
{
public:
    explicit SampleBuilder(LibraryManager* libraries);
    ~SampleBuilder();
    SampleBuilder(const SampleBuilder&) = delete;
    SampleBuilder& operator=(const SampleBuilder&) = delete;

    /// Builds the whole sample. False with the reason (naming the step) on the first failure.
    bool build(QString* error);

    std::shared_ptr<SwitchboardProject> getProject() const { return project; }
    DesignerElectric* getSchemeDesigner() const { return schemeDesigner; }
    DesignerSheet* getSheetDesigner() const { return sheetDesigner; }
    DesignerPrice* getValuationDesigner() const { return valuationDesigner; }
    SampleSummary getSummary() const { return summary; }
    /// The board as the front view shows it: every composition but the door.
    QList<std::shared_ptr<Composition>> getInterior() const;

private:
    struct Device;

    // ---- steps
    void setUpProject();
    void buildBoard();
    void wireScheme();
    void drawSheet();
    void priceBoard();

    // ---- 3D (samplebuilder.cpp)
    std::shared_ptr<Composition> addFromLibrary(const QString& name);
    /// Moves the part so that its bond of the type lands on the point, snapping onto the carrier's
    /// partner bond as a drag does; the move is recorded as the drag's command. Fails when the bond did
    /// not snap.
    void mount(const std::shared_ptr<Composition>& part, const QString& bondType,
               const std::shared_ptr<Composition>& carrier, const QString& carrierBondType, const gp_Pnt& where);
    /// Moves the part freely (a drag with snapping off).
    void slide(const std::shared_ptr<Composition>& part, const gp_Vec& shift);
    /// Cuts a part made to length (rail, duct, cover) to the length along its x axis.
    void cutToLength(const std::shared_ptr<Composition>& part, double length);
    std::shared_ptr<CompositionBond> bondOf(const std::shared_ptr<Composition>& composition, const QString& type) const;
    static gp_Pnt bondCentre(const std::shared_ptr<CompositionBond>& bond);
    /// A point of the bond's figure: its lowest-x end for a segment, its centre otherwise.
    static gp_Pnt bondStart(const std::shared_ptr<CompositionBond>& bond);

    // ---- scheme (samplebuilder_scheme.cpp)
    void placeSymbols();
    void drawWires();
    /// One wire from node a to node b through the bends (scheme frame, y up), added as the wire tool
    /// adds what it drew.
    void addWire(const std::shared_ptr<ElectricNode>& a, const std::shared_ptr<ElectricNode>& b,
                 const QList<QPointF>& bends);
    void checkScheme();

    // ---- sheet (samplebuilder_sheet.cpp)
    std::shared_ptr<ModelviewProjection> addProjection(int type, const QList<std::shared_ptr<Composition>>& shown,
                                                       const QPointF& position, float scale);
    void addMainDimensions();
    void addTechnicalDescription(const QPointF& position);
    /// Gives every item of the description its arrow, as the technical description panel does for a
    /// click on the item's composition in a view: the front view, or the side view for what the front
    /// view leaves out (the door).
    void pointDescriptionArrows();
    /// The parts table at position, or lower so that its bottom reaches bottom (scene units).
    void addPartsTable(const QPointF& position, double bottom);
    void moveTopLeft(const std::shared_ptr<SheetComponent>& component, const QPointF& position);

    // ---- commands
    /// Hands the command to the command manager and waits for its end; fails when it did not run or
    /// reported a failure.
    void run(const std::shared_ptr<cmd::Base>& command);
    [[noreturn]] void fail(const QString& reason) const;

    LibraryManager* libraries = nullptr;
    // The manager outlives the designers: they are destroyed with the tab below first.
    std::unique_ptr<CommandManager> commands;
    std::unique_ptr<HistoryManager> history;
    std::shared_ptr<SwitchboardProject> project;
    std::unique_ptr<QTabWidget> tabs;
    ProjectGUI* tab = nullptr;
    /// Stands for the 3D designer in the records of 3D moves (the project works without its 3D view).
    Designer* boardView = nullptr;
    DesignerElectric* schemeDesigner = nullptr;
    DesignerSheet* sheetDesigner = nullptr;
    DesignerExport* tableDesigner = nullptr;
    DesignerPrice* valuationDesigner = nullptr;
    std::shared_ptr<ModelviewProjection> frontView;
    std::shared_ptr<ModelviewProjection> sideView;

    QString step; ///< the step in progress, named in failures
    SampleSummary summary;

    // The board as placed.
    std::shared_ptr<Composition> enclosure;
    std::shared_ptr<Composition> plate;
    std::shared_ptr<Composition> door;
    QList<std::shared_ptr<Composition>> rails;
    QList<std::shared_ptr<Composition>> ducts;
    QList<std::shared_ptr<Composition>> covers;
    QList<std::shared_ptr<Device>> devices;
};

} // namespace starterkit
