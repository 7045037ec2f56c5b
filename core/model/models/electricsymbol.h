#pragma once

#include "corpus_export.h"

#include "core/model/geometry/vec2f.h"
#include "io/files/serializable.h"

#include <QByteArray>
#include <QGraphicsItem>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <gp_Pnt.hxx>

#include <memory>

class DxfImportTally;
class ElectricLabel;
class ElectricPlacement;
class Figure;
class Figure2d;

/// The drawing of an electrical symbol: 2D figures (y up), named typed connection nodes, the connection
/// points of complex elements and the label templates that placed elements copy. Elements draw it;
/// compositions, projects and the library's symbol file store it.
class CORPUS_EXPORT ElectricSymbol : public QGraphicsItem, public Serializable
{
public:
    static constexpr int VERSION = 108;
    static constexpr int COMPATIBLE_VERSION = 107;

    /// Kind of a connection point: stored, copied and compared only.
    enum NodeType : qint32 {
        NODE_TYPE_DEFAULT = 0,
    };
    /// Slot of the symbol in its composition: 0 the first, any other value the second.
    enum SymbolType : qint32 {
        FIRST_SYMBOL = 0,
        SECOND_SYMBOL = 1,
    };

    ElectricSymbol();
    explicit ElectricSymbol(int symbolType);
    /// Clones the figures and labels; a fresh item without parent and with an empty painter path.
    ElectricSymbol(const ElectricSymbol& other);
    ElectricSymbol& operator=(const ElectricSymbol& other);
    ~ElectricSymbol() override;

    // QGraphicsItem and drawing
    QRectF boundingRect() const override;
    /// Draws the visible figures; a selected figure in blue.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    /// Draws one figure with the painter's pen and brush, y negated.
    void drawFigure(const std::shared_ptr<Figure2d>& figure, QPainter* painter) const;
    void rebuildBoundingRect();
    void rebuildPainterPath();
    QPainterPath getPainterPath() const { return painterPath; }

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    // Figures
    void addFigure(std::shared_ptr<Figure2d> figure);
    void removeFigure(std::shared_ptr<Figure2d> figure);
    QList<std::shared_ptr<Figure2d>> getFigures() const { return figures; }

    // Connection nodes; a placement brings the position back into symbol coordinates first.
    void addNodePosition(Vec2f position, const ElectricPlacement* placement, const QString& name,
                         NodeType nodeType = NODE_TYPE_DEFAULT);
    void removeNodePosition(Vec2f position, const ElectricPlacement* placement);
    void setNodeName(const QString& name, int index);
    void setNodeName(const QString& name, const Vec2f& position);
    void setNodeType(NodeType nodeType, int index);
    void setNodeType(NodeType nodeType, const Vec2f& position);
    QList<Vec2f> getNodePositions() const { return nodePositions; }
    QList<QString> getNodeNames() const { return nodeNames; }
    QList<NodeType> getNodeTypes() const { return nodeTypes; }

    // Complex nodes
    void addComplexNodePosition(Vec2f position, const ElectricPlacement* placement, const QString& name);
    void removeComplexNodePosition(Vec2f position, const ElectricPlacement* placement);
    QList<Vec2f> getComplexNodePositions() const { return complexNodePositions; }
    QList<QString> getComplexNodeNames() const { return complexNodeNames; }

    // Labels
    void addElectricLabel(std::shared_ptr<ElectricLabel> label);
    void removeElectricLabel(std::shared_ptr<ElectricLabel> label);
    void removeElectricLabelAt(int index);
    QList<std::shared_ptr<ElectricLabel>>* getLabels() { return &labels; }

    // Identity and attributes
    QString getElectricName() const { return electricName; }
    void setElectricName(const QString& value) { electricName = value; }
    int getSymbolId() const { return symbolId; }
    void setSymbolId(int value) { symbolId = value; }
    /// True for a symbol of the library's store (a positive id).
    bool isFromLibrary() const { return symbolId > 0; }
    SymbolType getSymbolType() const { return symbolType; }
    void setSymbolType(SymbolType value) { symbolType = value; }
    void setSymbolType(int value) { symbolType = SymbolType(value); }
    gp_Pnt getCenterOfGravity() const { return centerOfGravity; }
    /// Puts back a centre taken before (the figure commands' undo); the figures are not looked at.
    void setCenterOfGravity(const gp_Pnt& value) { centerOfGravity = value; }

    /// Removes figures, nodes, complex nodes and labels and resets the centre; keeps name, id and type.
    void clearModel();
    /// Reads a DXF drawing, centres it on the origin and adds its figures; false when reading fails.
    bool importDXF(const QString& path, QList<std::shared_ptr<Figure2d>>& figures, DxfImportTally* tally = nullptr);
    /// Logs "Not implemented".
    void exportDXF(const QString& path);
    /// Whether both drawings are the same; each difference found adds a line to the report.
    bool isEqualWith(std::shared_ptr<ElectricSymbol> other, QString& report) const;
    /// The symbol's record as serialize writes it.
    QByteArray getStoredBlock();

    /// A 2D figure of an old 3D sketch figure; empty for kinds without a 2D counterpart.
    static std::shared_ptr<Figure2d> convertTo2d(std::shared_ptr<Figure> figure);

protected:
    void recalculateCenterOfGravity();
    void revertTransform(Vec2f& position, const ElectricPlacement& placement) const;

private:
    void copyFrom(const ElectricSymbol& other);
    static void serializeFigure(QDataStream& stream, const std::shared_ptr<Figure2d>& figure);
    static std::shared_ptr<Figure2d> deserializeFigure(QDataStream& stream);
    /// Calls visit(from, to) for each chord of an arc; false when the arc draws nothing.
    template <class Visit> static bool arcChords(const std::shared_ptr<Figure2d>& figure, Visit visit);

    QList<std::shared_ptr<Figure2d>> figures;
    QList<Vec2f> nodePositions;
    QList<QString> nodeNames;
    QList<NodeType> nodeTypes;
    QList<Vec2f> complexNodePositions;
    QList<QString> complexNodeNames;
    gp_Pnt centerOfGravity = gp_Pnt(0, 0, 0);
    QString electricName = QStringLiteral("Electric element");
    QList<std::shared_ptr<ElectricLabel>> labels;
    QRectF boundingRectangle;
    qint32 symbolId = -1;
    SymbolType symbolType = FIRST_SYMBOL;
    QPainterPath painterPath;
};

inline uint qHash(const std::shared_ptr<ElectricSymbol>& symbol, uint seed = 0)
{
    const quintptr p = quintptr(symbol.get());
    return uint((p >> 31) ^ p) ^ seed;
}
