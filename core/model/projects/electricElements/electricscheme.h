#pragma once

#include "corpus_export.h"

#include "io/files/serializable.h"

#include <QList>

#include <memory>

class ElectricBlock;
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

protected:
    QList<std::shared_ptr<ElectricElement>> elements;
    QList<std::shared_ptr<ElectricGroup>> groups;
    QList<std::shared_ptr<ElectricWire>> wires;
    QList<std::shared_ptr<ElectricNode>> nodes;
    QList<std::shared_ptr<ElectricLabel>> labels;
    QList<std::shared_ptr<ElectricBlock>> blocks;
};
