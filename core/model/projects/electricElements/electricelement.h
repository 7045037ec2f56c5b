#pragma once

#include "core/model/projects/compositionpath.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricplacement.h"
#include "core/model/projects/zokid.h"

#include <QFont>
#include <QPainterPath>

#include <gp_Trsf.hxx>

#include <algorithm>

class Composition;
class ElectricLabel;
class ElectricSymbol;
class ElectricWire;
class Figure2d;
struct TemporaryFigure;

/// A symbol instance on a scheme, standing for one composition of the project: it draws the
/// composition's symbol at its placement, owns the labels shown beside it and holds the nodes that
/// wires attach to. It knows its composition by CUID, ZOKID and path and by a weak pointer.
class CORPUS_EXPORT ElectricElement : public ElectricComponent
{
public:
    static constexpr int VERSION = 109;
    static constexpr int COMPATIBLE_VERSION = 108;

    ElectricElement();
    /// For a reader that fills the element from its record at once: as the default constructor, except
    /// that the identities are placeholders for the record's own (no random salt is drawn for them); a
    /// record too old to hold a ZOKID or a composition path gets fresh ones as the default constructor
    /// gives them.
    struct FromRecord
    {
    };
    explicit ElectricElement(FromRecord);
    ElectricElement(const CUID& cuid, std::shared_ptr<ElectricSymbol> symbol);
    /// A fresh component sharing the symbol, with cloned labels; no path, no parent, no nodes.
    ElectricElement(const ElectricElement& other);
    ~ElectricElement() override;

    /// The element that shows the composition's symbol on a scheme: the symbol, the composition as its
    /// parent, the labels read from the composition's parameters and its bounding rectangle; no nodes.
    static std::shared_ptr<ElectricElement> forComposition(std::shared_ptr<Composition> composition,
                                                           std::shared_ptr<ElectricSymbol> symbol);

    // QGraphicsItem
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ElectricComponent
    std::shared_ptr<ElectricComponent> clone() const override;
    /// Moves the element and its nodes.
    void translate(const Vec2f& d, bool partOfLargerMove) override;
    /// Moves the element only.
    void translateTotal(const Vec2f& d) override;
    void rotate(float degrees) override;
    /// (right edge, vertical centre) of the bounding rectangle.
    QPointF getIDPosition() const override;
    void connectNode(std::shared_ptr<ElectricNode> node) override;
    using ElectricComponent::connectNode;
    void disconnectNode(std::shared_ptr<ElectricNode> node) override;
    using ElectricComponent::disconnectNode;
    void select() override;
    void unselect() override;
    void show() override;
    void hide() override;
    void rebuildBoundingRect() override;
    QSet<QPointF> getGridSnapPoints() const override;

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    // Element operations that groups and complex elements replace
    virtual void addElectricLabel(std::shared_ptr<ElectricLabel> label);
    virtual void removeELectricLabel(std::shared_ptr<ElectricLabel> label);
    /// Fills the label texts from the composition's parameters.
    virtual void loadLabelsFromParameters();
    virtual QString getElectricElementTrName();
    /// Symbol coordinates to scheme coordinates; needs a symbol.
    virtual gp_Trsf getTransformation() const;
    virtual QList<std::shared_ptr<ElectricLabel>> getAllElectricLabels() const;

    // Identities and composition
    CUID* getCUID() { return &cuid; }
    void setCUID(const CUID& value) { cuid = value; }
    const ZOKID& getZOKID() const { return zokid; }
    void setZOKId(const ZOKID& value);
    /// A scheme counts itself here when the element enters its element list and leaves the count when
    /// the element leaves it. A change of the id of an element some scheme holds is counted in
    /// heldZOKIDChanges, so that the schemes' id indexes know to read the ids again.
    void countHolder(bool holds) { holders = holds ? holders + 1 : std::max(0, holders - 1); }
    static quint64 heldZOKIDChanges();
    CompositionPath getCompositionPath() const { return compositionPath; }
    void setCompositionPath(const CompositionPath& value) { compositionPath = value; }
    std::shared_ptr<Composition> getParentComposition() const { return parentComposition.lock(); }
    /// Stores the composition and takes its path, ZOKID and CUID.
    void setParentComposition(std::shared_ptr<Composition> composition);
    std::shared_ptr<ElectricSymbol> getElectricSymbol() const { return electricSymbol; }
    /// Stores the symbol and takes clones of its labels.
    void setElectricSymbol(std::shared_ptr<ElectricSymbol> symbol);
    QString getStrongElectricName() const;
    bool hasStrongElectricName() const;
    bool isSpecialElectricSymbol() const;
    QString getSpecialElectricSymbolName() const;

    // Labels
    QList<std::shared_ptr<ElectricLabel>>* getElectricLabels() { return &labels; }
    void insertElectricLabel(std::shared_ptr<ElectricLabel> label, int index);
    bool areLabelsVisible() const { return labelsVisible; }
    void setVisibleLabels(bool value) { labelsVisible = value; }
    QList<QRectF>* getLabelsBRects() { return &labelRects; }
    QFont* getCustomFont() const { return customFont.get(); }
    void setCustomFont(const QFont& font);
    void resetCustomFont();

    // Nodes
    void addElectricNode(std::shared_ptr<ElectricNode> node);
    void insertElectricNode(int index, std::shared_ptr<ElectricNode> node);
    /// Removes the node from the list; with fromSymbol also its position from the symbol.
    void removeElectricNode(std::shared_ptr<ElectricNode> node, bool fromSymbol);
    QList<std::shared_ptr<ElectricWire>> getConnectedWires() const;
    bool isEmpty() const;

    // Flags and temporary figures
    bool isEdited() const { return edited; }
    void setEditMode() { edited = true; }
    void setViewMode();
    bool isGrouped() const { return grouped; }
    void setGrouped(bool value) { grouped = value; }
    /// The item is visible and the element is not grouped.
    bool isVisible() const;
    bool drawAllNodesMode() const { return drawAllNodes; }
    void setDrawAllNodesMode(bool value) { drawAllNodes = value; }
    bool getVerticalMirror() const { return verticalMirror; }
    QList<TemporaryFigure*>* getTemporaryFigures() { return &temporaryFigures; }
    void addTemporaryFigure(TemporaryFigure* figure) { temporaryFigures.append(figure); }
    void removeTemporaryFigure(TemporaryFigure* figure) { temporaryFigures.removeOne(figure); }
    void clearTemporaryFigures() { temporaryFigures.clear(); }

    // Geometry
    QPointF mapToGlobal(const QPointF& p) const;
    QPointF mapFromGlobal(const QPointF& p) const;
    void reversePlacementTransformation(QPointF& p) const;
    void reversePlacementTransformation(gp_Pnt& p) const;
    ElectricPlacement getPlacement() const { return placement; }
    /// Replaces position and angle; nodes are not moved.
    void setPlacement(const ElectricPlacement& value);
    /// Nodes are not moved.
    void setPosition(const QPointF& p);
    /// Mirrors left to right, moving the paired nodes and keeping the scene-rectangle centre.
    void setVerticalMirror(bool value);
    /// Turns the symbol's figures by the placement angle and sets the angle to 0.
    void applyRotationPermanent();
    void updateAltGridSnapPoints();
    bool importDXF(const QString& path, QList<std::shared_ptr<Figure2d>>& figures);

protected:
    /// Whether a label at that rotation (with the element's) is turned by a further 180 degrees.
    static bool labelFlipped(float itemRotation, float labelRotation);

    /// Every change of zokid is followed by this call.
    void zokidChanged();

    CUID cuid;
    ZOKID zokid;
    int holders = 0;
    CompositionPath compositionPath;
    /// The identities (CUID, ZOKID, composition path) are the placeholders of a reader's element until a
    /// record replaces them.
    bool identityPlaceholders = false;
    std::weak_ptr<Composition> parentComposition;
    std::shared_ptr<ElectricSymbol> electricSymbol;
    ElectricPlacement placement;
    bool edited = false;
    QList<TemporaryFigure*> temporaryFigures;
    QList<std::shared_ptr<ElectricLabel>> labels;
    QList<QRectF> labelRects;
    bool labelsVisible = true;
    bool verticalMirror = false;
    bool grouped = false;
    QSet<QPointF> altGridSnapPoints;
    bool drawAllNodes = false;
    std::unique_ptr<QFont> customFont;
    QRectF symbolRect;
    QPainterPath shapePath;
};

inline uint qHash(const std::shared_ptr<ElectricElement>& element, uint seed = 0)
{
    const quintptr p = quintptr(element.get());
    return uint((p >> 31) ^ p) ^ seed;
}
