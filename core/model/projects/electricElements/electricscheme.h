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

    // End of state of editing

private:
    CarriedBlock storedBlock{QStringLiteral("ElectricScheme")};
};
