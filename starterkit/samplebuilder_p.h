#pragma once

// What the sample's builder files share: the board's parts list, its layout figures and the failure
// that ends a build.

#include "starterkit/samplebuilder.h"
#include "starterkit/startershapes.h"

#include "core/x/designer/designer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class Composition;
class ElectricElement;

namespace starterkit {

namespace sample {

/// The 3D designer of a project worked on without its 3D view: it has no viewer, so it only names the
/// designer type in the records of moves made in 3D.
class BoardView : public Designer
{
public:
    BoardView(ProjectPtr project, QWidget* parent) : Designer(std::move(project), parent, true)
    {
        designerType = DESIGNER_3D;
        hide();
    }
    void fitViewToScene() override {}
    gp_Pnt cursorToScenePosition(int, int) override { return gp_Pnt(0.0, 0.0, 0.0); }
};

/// Ends a build with the reason.
struct Failure
{
    QString reason;
};

/// A composition's box in project space.
struct Box
{
    bool valid = false;
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    double depth() const { return z1 - z0; }
};
Box boxOf(const std::shared_ptr<Composition>& composition);

/// The bond types the board is put together by.
namespace bond {
using namespace starterkit::bondtype;
}

/// Layout figures of the board, in millimetres.
namespace layout {
constexpr double PLATE_MARGIN = 30.0; ///< from the plate's side edges to the rails and ducts
constexpr double ROW_GAP = 60.0;      ///< between the rows of ducts, devices and terminals
constexpr double RAIL_MARGIN = 15.0;  ///< from the rail's end to the first part on it
constexpr double GROUP_GAP = 9.0;     ///< between groups of parts on one rail
} // namespace layout

/// What a part of the board does in the circuit.
enum class Role { MainSwitch, Rcd, Breaker, SupplyTerminal, OutgoingTerminal, EndBracket };

/// One outgoing circuit: its breaker, the phases it takes and what it feeds.
struct Circuit
{
    QString breaker;    ///< library entry
    QStringList phases; ///< "L1", "L2", "L3"
    QString purpose;
};
QList<Circuit> circuits();

/// One part clipped on a rail, in the order of its rail from the left.
struct Part
{
    QString entry;        ///< library entry
    int row = 0;          ///< 0 the device rail, 1 the terminal rail
    double gapBefore = 0; ///< free rail before it
    Role role = Role::EndBracket;
    int circuit = -1;  ///< breakers and outgoing terminals: index into circuits()
    QString conductor; ///< terminals: "L1", "L2", "L3", "N" or "PE"
};
/// The parts on the rails: main switch, RCD and breakers on rail 1; supply terminals, then the
/// outgoing terminals of every circuit, between end brackets, on rail 2.
QList<Part> boardParts();

} // namespace sample

struct SampleBuilder::Device
{
    sample::Part part;
    std::shared_ptr<Composition> composition;
    std::shared_ptr<ElectricElement> element;
};

} // namespace starterkit
