#pragma once

#include "corpus_export.h"

#include "core/model/projects/carriedblock.h"
#include "io/files/serializable.h"

#include <QList>

#include <memory>

class Composition;
class ElectricBlock;
class ElectricComponent;
class Project;
class ElectricElement;
class ElectricGroup;
class ElectricLabel;
class ElectricNode;
class ElectricWire;
class Segment;
struct TemporaryFigure;

/// One electrical scheme of a project: its components, each kind in a list of its own.
class CORPUS_EXPORT ElectricScheme : public Serializable, public std::enable_shared_from_this<ElectricScheme>
{
public:
    ElectricScheme();
    ~ElectricScheme() override;

    /// A copy of the scheme. The stored block is carried along; the components are not copied yet.
    ElectricScheme(const ElectricScheme& other);

    /// Writes the carried block; a scheme that carries nothing is refused with a BaseException.
    void serialize(QDataStream& stream) override;
    /// Takes the next block whole; a block without a head or a damaged one is refused with a
    /// BaseException.
    void deserialize(QDataStream& stream, int version) override;

    /// Adds the element unless one with the same ZOKID is already there.
    void addElectricElement(std::shared_ptr<ElectricElement> element);
    /// Appends the node unless it is already there.
    void addElectricNode(std::shared_ptr<ElectricNode> node);
    /// True for any component of the scheme.
    virtual bool containsElectricComponent(std::shared_ptr<ElectricComponent> component);
    /// The element whose composition it is; null when none.
    std::shared_ptr<ElectricElement> getElectricElement(std::shared_ptr<Composition> composition) const;
    /// Binds each element to its composition in the project and to that composition's symbol.
    void setSymbolsForElements(Project* project);

    /// Copies of the component lists. Elements include grouped ones (see ElectricElement::isGrouped);
    /// labels are the free labels only.
    QList<std::shared_ptr<ElectricNode>> getElectricNodes() const { return nodes; }
    QList<std::shared_ptr<ElectricWire>> getElectricWires() const { return wires; }
    QList<std::shared_ptr<ElectricElement>> getElectricElements() const { return elements; }
    QList<std::shared_ptr<ElectricLabel>> getElectricLabels() const { return labels; }
    QList<std::shared_ptr<ElectricBlock>> getElectricBlocks() const { return blocks; }
    QList<std::shared_ptr<ElectricGroup>> getElectricGroups() const { return groups; }

    /// Scene units per millimetre: 1 until the program calibrates it at start-up.
    static float calibrationMultiplier;

    // Drawing switches and calibration
    /// Sets calibrationMultiplier to 3.7792895 (the float of bit pattern 4071DFE1), once at start-up.
    static void calibrate();
    /// How far a moved wire segment snaps onto a short neighbour, scheme units.
    static float segmentSnapRadius;
    /// Off while several components are dragged.
    static bool enableNodeToSegmentsSnapping;
    /// Off while an image is rendered: nodes then keep their full size.
    static bool drawMode;
    static bool drawBoundings;
    static bool drawElectricId;
    // End of drawing switches and calibration

    // Editing: wiring, removal, grouping, symbols and visibility
    /// Splits the wire at the node lying on the segment (the wire's selected segment when none is given):
    /// the wire keeps the part before the node, a new wire right after it in the list takes the rest.
    /// A segment that is not the wire's is refused with a log record; nothing changes then.
    void addNodeToWire(std::shared_ptr<ElectricWire> wire, std::shared_ptr<ElectricNode> node,
                       std::shared_ptr<Segment> segment);
    /// Moves the element so that its first terminal lies on the wire's end node 1 and ends the wire (and
    /// every other wire at that node) on the terminal; the old end node leaves the scheme.
    void endWireWithSymbol(std::shared_ptr<ElectricWire> wire, std::shared_ptr<ElectricElement> element);
    /// endWireWithSymbol with the composition's element, when the scheme has one.
    void endsWithSymbol(std::shared_ptr<ElectricWire> wire, std::shared_ptr<Composition> composition);
    /// Detaches an element (or group) of the scheme from its terminals; terminals nothing else holds go.
    void unconnectElectricElement(std::shared_ptr<ElectricElement> element);
    /// Gives the element a private copy of each terminal it shares; the other components keep theirs.
    void unconnectElementLeaveNodes(std::shared_ptr<ElectricElement> element);
    /// The wire owning the segment as of the last updateSegmentsList; null when none.
    std::shared_ptr<ElectricWire> getWireWithSegment(std::shared_ptr<Segment> segment) const;

    /// Removals take the first entry holding the component out of its list, free its id and take it out
    /// of the scene. Connections are left as they are: detach first where that matters.
    void removeElectricElement(std::shared_ptr<ElectricElement> element);
    void removeElectricNode(std::shared_ptr<ElectricNode> node);
    void removeElectricWire(std::shared_ptr<ElectricWire> wire);
    void removeElectricLabel(std::shared_ptr<ElectricLabel> label);
    void removeElectricBlock(std::shared_ptr<ElectricBlock> block);
    void removeElectricGroup(std::shared_ptr<ElectricGroup> group);
    /// Takes the first entry out of the list; the figure is not destroyed.
    void removeTemporaryFigure(TemporaryFigure* figure);
    /// Removes a mixed list by kind, one pass over each of the scheme's lists; the list is only read.
    virtual void removeElectricComponents(QList<std::shared_ptr<ElectricComponent>>* components);

    /// Makes a new group of the elements and adds it to the scheme.
    std::shared_ptr<ElectricGroup> groupElements(QList<std::shared_ptr<ElectricElement>> members);
    /// Fills the given group with the elements; the group list is not changed.
    void groupElements(QList<std::shared_ptr<ElectricElement>> members, std::shared_ptr<ElectricGroup> group);
    /// Dissolves the group: each member is shown again with fresh nodes at its symbol's node positions.
    void ungroupElements(std::shared_ptr<ElectricGroup> group);
    /// The first group holding the element; null when none.
    std::shared_ptr<ElectricGroup> findElectricGroup(std::shared_ptr<ElectricElement> element) const;

    /// Hides a visible element of the scheme, leaving the wires their nodes.
    void hideElectricElement(std::shared_ptr<ElectricElement> element);
    /// Shows a hidden element of the scheme; it is not reconnected.
    void showElectricElement(std::shared_ptr<ElectricElement> element);

    // End of editing

    // Export: image and DXF

    // End of export

protected:
    QList<std::shared_ptr<ElectricElement>> elements;
    QList<std::shared_ptr<ElectricGroup>> groups;
    QList<std::shared_ptr<ElectricWire>> wires;
    QList<std::shared_ptr<ElectricNode>> nodes;
    QList<std::shared_ptr<ElectricLabel>> labels;
    QList<std::shared_ptr<ElectricBlock>> blocks;

    // State of editing
    /// Takes the members out of the drawing and off their terminals, marks them grouped and returns the
    /// top composition they all share (null when they differ or one has none).
    std::shared_ptr<Composition> prepareGroupMembers(const QList<std::shared_ptr<ElectricElement>>& members);
    /// Fills the groups read from a file with the top-level elements their ZOKIDs or paths name; groups
    /// that already have members only renew their symbol.
    void rebuildStoredGroups();
    // End of state of editing

private:
    CarriedBlock storedBlock{QStringLiteral("ElectricScheme")};
};
