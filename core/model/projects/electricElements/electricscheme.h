#pragma once

#include "corpus_export.h"

#include "core/model/geometry/vec2f.h"
#include "core/model/projects/electricElements/electricidmanager.h"
#include "core/model/projects/electricElements/listpositions.h"
#include "core/model/projects/electricElements/nodeplaces.h"
#include "core/model/projects/electricElements/wireends.h"
#include "core/model/projects/zokid.h"
#include "io/files/serializable.h"

#include <QGraphicsScene>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

struct ExportMetadata;
class Composition;
class ElectricBlock;
class ElectricComponent;
class ElectricElement;
class ElectricGroup;
class ElectricLabel;
class ElectricNode;
class ElectricWire;
class PowerConnectionTree;
class Project;
class QGraphicsItem;
class QPrinter;
class Segment;
class ZOKID;
struct TemporaryFigure;

/// One electrical scheme of a project. It owns its components, each kind in a list of its own, gives
/// each one an id from its own id manager, shows them in stacking order on a scene, snaps them to the
/// grid, copies itself without the components a tool has blocked, and answers look-ups.
///
/// Held by a shared pointer (ElectricSchemePtr, a registered meta-type). Used by one thread at a time.
class CORPUS_EXPORT ElectricScheme : public Serializable, public std::enable_shared_from_this<ElectricScheme>
{
public:
    enum SchemeType : qint32 {
        ELECTRIC_SCHEME = 0,
        COMPLEX_SCHEME = 1,
    };
    /// Line types: the choices of the setting "Electric scheme/Electric scheme type".
    static constexpr qint32 SINGLE_LINE = 0;
    static constexpr qint32 MULTI_LINE = 1;
    /// Current version of the stored record and the oldest one a reader must support.
    static constexpr int VERSION = 102;
    static constexpr int COMPATIBLE_VERSION = 101;

    /// An empty scheme; the line type follows the setting "Electric scheme/Electric scheme type".
    ElectricScheme();
    /// An independent scheme of copies of the source's writable components, linked like the source's;
    /// no name, no scene, no power tree, the source's line type. Ids are given afresh.
    ElectricScheme(const ElectricScheme& other);
    ElectricScheme& operator=(const ElectricScheme&) = delete;
    /// Breaks the cycles between components and nodes; the components live on where still held.
    ~ElectricScheme() override;

    /// Writes the record (version 102): name, nodes, elements, wires, labels, blocks, groups with the
    /// connections as node indices, line type. Components whose serialization is blocked are left out.
    void serialize(QDataStream& stream) override;
    /// Reads a record of any known version into a scheme made by the default constructor, rebuilds and
    /// repairs the connections and brings the ids in line. A cut or damaged record is a BaseException.
    void deserialize(QDataStream& stream, int version) override;

    /// True when no element or node is visible and there are no wires, blocks, labels or groups.
    virtual bool isEmpty();
    /// True for a component of one of the six lists or a label carried by an element or group.
    virtual bool containsElectricComponent(std::shared_ptr<ElectricComponent> component);
    /// The component that is this graphics item; nodes, elements, groups, labels, wires, blocks in turn.
    virtual std::shared_ptr<ElectricComponent> getComponentByGraphicsItem(QGraphicsItem* item) const;
    /// Shows every component on the scene in stacking order (nodes 100, wires 99, elements, labels and
    /// groups 98, blocks -100); grouped elements and groups get their level but stay out of the scene.
    virtual void setScene(QGraphicsScene* scene);
    /// The scene shown on; null when none was set or it has been destroyed since.
    QGraphicsScene* getScene() const;

    // Adding and inserting. The add operations ignore a duplicate: an element with the ZOKID of one
    // already there, a node or wire that is already there. Inserting takes an index in 0..size and
    // tests nothing. Each registers the component with the id manager.
    void addElectricElement(std::shared_ptr<ElectricElement> element);
    void addElectricNode(std::shared_ptr<ElectricNode> node);
    void addElectricWire(std::shared_ptr<ElectricWire> wire);
    void addElectricLabel(std::shared_ptr<ElectricLabel> label);
    void addElectricBlock(std::shared_ptr<ElectricBlock> block);
    void addElectricGroup(std::shared_ptr<ElectricGroup> group, bool withMembers = true);
    void insertElectricElement(int index, std::shared_ptr<ElectricElement> element);
    void insertElectricNode(int index, std::shared_ptr<ElectricNode> node);
    void insertElectricWire(int index, std::shared_ptr<ElectricWire> wire);
    void insertElectricLabel(std::shared_ptr<ElectricLabel> label, int index);
    void insertElectricBlock(std::shared_ptr<ElectricBlock> block, int index);
    void insertElectricGroup(std::shared_ptr<ElectricGroup> group, int index, bool withMembers = true);

    // Grid
    /// The point snapped to the nearest multiple of the grid step 1.89 / 2^(10 - grid level).
    QPointF correctPointToGrid(const QPointF& point) const;
    /// Moves the components together, with their nodes (each node once), so that one of their snap
    /// points lies on the grid; returns the offset applied, (0, 0) when they have no snap points.
    Vec2f correcPositionToGrid(QList<std::shared_ptr<ElectricComponent>> components);
    /// The grid step of the current setting "Electric scheme/Grid level".
    static float gridStep();

    // Segments
    /// Maps every segment of every wire to its wire; run after segments change. While a
    /// SegmentsTableDeferral is held the table is only marked as owed.
    void updateSegmentsList();
    /// Makes an owed segment table now, from the wires as they stand. A holder of a deferral calls it
    /// before it changes wires without a following updateSegmentsList, so that the table comes out as
    /// the last updateSegmentsList would have made it.
    void flushSegmentsTable();
    /// Holds back the segment table over a run of edits that each end with updateSegmentsList: the
    /// table is made once, when the last deferral ends (or when it is read).
    class CORPUS_EXPORT SegmentsTableDeferral
    {
    public:
        explicit SegmentsTableDeferral(const std::shared_ptr<ElectricScheme>& scheme);
        ~SegmentsTableDeferral();
        SegmentsTableDeferral(const SegmentsTableDeferral&) = delete;
        SegmentsTableDeferral& operator=(const SegmentsTableDeferral&) = delete;

    private:
        std::shared_ptr<ElectricScheme> scheme;
    };
    /// The segments of the table, in the order of a table made afresh from the wires in list order.
    QList<std::shared_ptr<Segment>> getSegments() const;

    // Clean state of the wiring
    /// Marks the wiring clean (no node on a wire it does not end at, no duplicate wire, no free two-way
    /// node that joins its wires) as of this count of edit runs (cmd::Base::editRuns). A copy, a read
    /// and the scheme's own operations other than adding, inserting and removing wires, nodes and
    /// elements drop the mark; those note the component they changed.
    void markWiringClean(quint64 editRuns);
    void dropWiringCleanMark();
    /// Notes a component an edit changed behind the scheme's back (a moved element), so that the mark
    /// holds only for a pass that is handed it.
    void noteEditedComponent(const ElectricComponent* component);
    /// True when the wiring was marked clean at this count of edit runs and every component changed
    /// through the scheme since is one of those the check accepts.
    bool isWiringCleanApartFrom(quint64 editRuns, const std::function<bool(const ElectricComponent*)>& accepts) const;
    /// Grows with every change the scheme's own operations make or are told of (each one that drops the
    /// clean mark or notes a component), marked or not: a reader that walks the scheme over several turns
    /// compares it between them to notice an edit.
    quint64 wiringChanges() const { return wiringChangeCount; }

    // Temporary figures of editing tools: not owned.
    void addTemporaryFigure(TemporaryFigure* figure);
    void clearTemporaryFigures();
    QList<TemporaryFigure*>* getTemporaryFigures() { return &temporaryFigures; }

    // Look-ups
    /// The element standing for the composition, else for a composition below it; empty when the
    /// composition has no first electric symbol.
    std::shared_ptr<ElectricElement> getElectricElement(std::shared_ptr<Composition> composition) const;
    /// The first element with a label rectangle holding the scene point.
    std::shared_ptr<ElectricComponent> pickElementByLabel(const QPointF& scenePoint) const;
    std::shared_ptr<ElectricElement> findElementByZOKID(const ZOKID& id) const;
    /// Elements, wires, nodes, labels, blocks, groups, each list in order.
    QList<std::shared_ptr<ElectricComponent>> getAllComponentsList() const;
    /// The keys of all wires' parameters, once each, in order of first appearance.
    QStringList getAllExistWiresParameterKeys() const;
    /// The scene rectangle of all visible scene items, or without a scene of the visible components.
    QRectF getBoundingRect() const;

    /// Binds each element to its composition in the project and to that composition's symbol.
    void setSymbolsForElements(Project* project);

    // Lists and simple state
    /// Copies of the component lists. Elements include grouped ones (see ElectricElement::isGrouped);
    /// labels are the free labels only.
    QList<std::shared_ptr<ElectricNode>> getElectricNodes() const { return nodes; }
    QList<std::shared_ptr<ElectricWire>> getElectricWires() const { return wires; }
    QList<std::shared_ptr<ElectricElement>> getElectricElements() const { return elements; }
    QList<std::shared_ptr<ElectricLabel>> getElectricLabels() const { return labels; }
    QList<std::shared_ptr<ElectricBlock>> getElectricBlocks() const { return blocks; }
    QList<std::shared_ptr<ElectricGroup>> getElectricGroups() const { return groups; }
    /// The index of the first entry of the wire (node) list holding it, -1 when none; in logarithmic
    /// time while the list changes by appends and removals.
    int indexOfElectricWire(const std::shared_ptr<ElectricWire>& wire) const;
    int indexOfElectricNode(const std::shared_ptr<ElectricNode>& node) const;
    /// The indexes of the nodes standing in the closed rectangle, ascending, from the node places kept
    /// with the node list (no walk over the list once they are made); false, with none, when some node
    /// stands twice in the list.
    bool indexesOfElectricNodesIn(const QRectF& rect, QVector<int>& indexes) const;
    /// The wires of the list without node 0 or node 1, in list order, from the ends kept with the wire
    /// list (no walk over the list once they are made); false, with none, when some wire stands twice
    /// in the list.
    bool electricWiresMissingAnEnd(QList<std::shared_ptr<ElectricWire>>& missing) const;
    /// The wires of the list with a segment whose box (wireSegmentBox) holds one of the points, each
    /// once, in no particular order, from the segment places kept with the wire list (once they are
    /// made, only the wires that came or changed since the last question are looked at); false, with
    /// none, when some wire stands twice in the list.
    bool electricWiresThrough(const QVector<QPointF>& points, std::vector<const ElectricWire*>& through) const;
    /// Where the wire stands in the list's order as a slot (see ListPositions::slotFor): slots keep
    /// their order and values while wires are appended and removed, and are given anew when
    /// electricWireSlotRound moves; -1 when the wire is not listed.
    int electricWireSlot(const ElectricWire* wire) const;
    /// The slot the next wire appended takes.
    int nextElectricWireSlot() const;
    quint64 electricWireSlotRound() const;
    /// False when some wire stands twice in the list.
    bool electricWiresListedOnce() const;
    /// The index of the last entry holding the component in the list of its kind, -1 when none; in
    /// logarithmic time for nodes and wires, a scan of the list for the other kinds.
    int lastIndexOfElectricComponent(const std::shared_ptr<ElectricComponent>& component) const;
    int lastIndexOfElectricComponent(const ElectricComponent* component) const;

    QString getElectricShemeName() const { return name; }
    void setElectricSchemeName(const QString& value) { name = value; }
    SchemeType getSchemeType() const { return schemeType; }
    /// SINGLE_LINE or MULTI_LINE.
    qint32 getLineType() const { return lineType; }
    void setLineType(qint32 value) { lineType = value; }
    std::shared_ptr<PowerConnectionTree> getPowerConnectionTree() const { return powerConnectionTree; }
    void setPowerConnectionTree(std::shared_ptr<PowerConnectionTree> tree) { powerConnectionTree = tree; }
    bool isAutoRemoveZeroLenghtSegmentsOn() const { return autoRemoveZeroLengthSegments; }
    void setAutoRemoveZeroLenghtSegments(bool value) { autoRemoveZeroLengthSegments = value; }
    /// Forces every node to be drawn, or not.
    void setNodesForceDraw(bool value);
    /// True when an element bears that strong electric name; false for an empty name.
    bool isStrongName(const QString& name) const;
    /// Summed length of the wires of that name, millimetres.
    float countSummaryWiresLength(const QString& name) const;
    /// The id manager of this scheme.
    ElectricIDManager* getIDManager() { return &idManager; }

    // ---- Radii of the scheme's view, written by the electric view on every change of scale
    /// How far the cursor snaps to nodes, segment ends, wires, block edges and guides, scheme units.
    float cursorSnappingRadius = 0.1f;
    /// How far dragged nodes snap to standing nodes, wires and guides, and how far a snap holds.
    float nodeSnappingRadius = 0.1f;
    /// The scale of the view showing the scheme (1 in a new scheme; copied with the scheme).
    float viewScale = 1.0f;
    // ---- End of radii of the scheme's view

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
    /// The scheme drawn on white into a width x height image, fitted and centred; with doubled it is
    /// drawn at twice the size and scaled down. Throws a BaseException for a size below 1.
    QImage generateImage(int width, int height, bool doubled = false);
    /// Writes the scheme as an image file (format by the suffix) in the export colours, 128 pixels per
    /// scheme unit within the bounds of exportImageSize, with the metadata as image texts. False for an
    /// empty scheme or a failed write; the file is replaced only when the whole image was written.
    bool exportToImage(const QString& path, ExportMetadata& metadata);
    /// Writes the scheme as a DXF drawing. False when the writer fails; the file is then left as it was.
    bool exportToDxf(const QString& path, ExportMetadata& metadata);
    /// Writes the scheme as a one-page PDF through a scheme projection: the paper format (Qt's page-size
    /// numbering, as PaperSheet::PaperFormat), no margins, colour mode and orientation of QPrinter, the
    /// metadata as document name, creator and print program. No printer is named. False on any failure.
    bool exportToPDF(const QString& path, int colorMode, qint32 format, int orientation, ExportMetadata& metadata);
    /// Draws the scheme through a scheme projection onto the whole page of a printer the caller has set
    /// up. Throws a BaseException "Error while printing" when painting cannot start on it.
    void print(QPrinter* printer);
    /// The image size for a scheme of that size: 128 pixels per unit, lowered uniformly to at most
    /// MAX_IMAGE_SIDE pixels a side and MAX_IMAGE_PIXELS pixels in all.
    static QSize exportImageSize(const QSizeF& schemeSize);
    static constexpr int IMAGE_PIXELS_PER_UNIT = 128;
    static constexpr int MAX_IMAGE_SIDE = 16384;
    static constexpr qint64 MAX_IMAGE_PIXELS = 64LL * 1024 * 1024;
    // End of export

protected:
    /// A scheme of that type: ComplexScheme builds itself on it.
    explicit ElectricScheme(SchemeType type);

    /// Registers a component that joins the scheme.
    void registerComponent(const std::shared_ptr<ElectricComponent>& component);

    SchemeType schemeType = ELECTRIC_SCHEME;
    qint32 lineType = SINGLE_LINE;
    QList<std::shared_ptr<ElectricElement>> elements;
    /// How many listed elements carry each id, made when first asked and kept while no held element's
    /// id changed (ElectricElement::heldZOKIDChanges); enterElement and leaveElement keep it and the
    /// elements' holder counts as the list changes.
    mutable QHash<ZOKID, int> elementIds;
    mutable bool elementIdsMade = false;
    mutable quint64 elementIdsAt = 0;
    bool holdsElementId(const ZOKID& id) const;
    void enterElement(const std::shared_ptr<ElectricElement>& element);
    void leaveElement(const std::shared_ptr<ElectricElement>& element);
    QList<std::shared_ptr<ElectricGroup>> groups;
    QList<std::shared_ptr<ElectricWire>> wires;
    QList<std::shared_ptr<ElectricNode>> nodes;
    QList<std::shared_ptr<ElectricLabel>> labels;
    QList<std::shared_ptr<ElectricBlock>> blocks;
    QList<TemporaryFigure*> temporaryFigures;
    QHash<std::shared_ptr<Segment>, std::shared_ptr<ElectricWire>> segmentsToWires;
    int segmentsDeferrals = 0;
    bool segmentsOwed = false;
    bool autoRemoveZeroLengthSegments = true;
    QString name;
    /// Not owned: a scene destroyed by its designer reads as none.
    QPointer<QGraphicsScene> scene;
    ElectricIDManager idManager;
    std::shared_ptr<PowerConnectionTree> powerConnectionTree;

    // State of editing
    /// Takes the members out of the drawing and off their terminals, marks them grouped and returns the
    /// top composition they all share (null when they differ or one has none).
    std::shared_ptr<Composition> prepareGroupMembers(const QList<std::shared_ptr<ElectricElement>>& members);
    /// Fills the groups read from a file with the top-level elements their ZOKIDs or paths name; groups
    /// that already have members only renew their symbol.
    void rebuildStoredGroups();
    // End of state of editing

public:
    /// The membership tests of the add operations: node and wire objects by address, in constant time.
    /// Rebuilt from the lists whenever a list's length was changed behind the scheme's own operations.
    bool holdsNode(const ElectricNode* node);
    bool holdsWire(const ElectricWire* wire);

private:
    struct TabledWire;
    void setSceneOf(const std::shared_ptr<ElectricComponent>& component, qreal z);
    void makeSegmentsTable();
    /// The table from every wire's segments, in list order, and the segments each wire had then.
    void rebuildSegmentsTable();
    /// Brings the table up to the wires as they stand by redoing only the wires whose segment lists
    /// changed and those that left or came; false (the table half done) when a segment is held by
    /// two wires, which only the whole table in list order settles.
    bool syncSegmentsTable();
    /// Brings the table up to the wires while the list holds the wires recorded, in their order:
    /// only the wires whose segments stamps moved are looked at. False when a rebuild must settle it.
    bool syncKeptWires();
    enum class RecordedSync { UNTRUSTED, DONE, HALF_DONE };
    /// Brings the table up to the wires from what the wire ends recorded since the last table (the wires
    /// that came, left or moved their segments stamps), without a walk over the list; UNTRUSTED (nothing
    /// done) when the record may have missed a change, HALF_DONE as syncSegmentsTable's false.
    RecordedSync syncRecordedWires(bool listKept);
    /// The table is up to the wires: the ends' record starts again from here.
    void restartRecord();
    /// The wire holds the segments recorded for it; the recorded stamp follows the wire's then.
    static bool stillHolds(TabledWire& tabled, const ElectricWire& wire);
    /// Redoes the table entries of the reshaped wires; false (the table half done) as syncSegmentsTable.
    bool redoTabledWires(const QList<std::shared_ptr<ElectricWire>>& reshaped);
    /// Takes the wire's recorded segments that the table still gives it out of the table.
    void dropTabledWire(const ElectricWire* wire, const TabledWire& tabled);
    /// Records the wires in list order with their stamps, for the next update.
    void recordTabledOrder();
    /// The table changed: the order kept for getSegments no longer holds.
    void tableChanged(bool inListOrder);

    // Storage steps
    void readComponents(QDataStream& stream, int v);
    void repairConnections();

    /// How often each object stands in one of the lists (insert allows it twice). Kept in step by the
    /// scheme's own insertions and removals; rebuilt from the list when its length no longer matches.
    template <class T> struct HeldCount
    {
        QHash<const T*, int> counts;
        int total = 0;
        template <class List> void sync(const List& list)
        {
            if (total == list.size())
                return;
            counts.clear();
            counts.reserve(list.size());
            for (const auto& held : list)
                ++counts[held.get()];
            total = list.size();
        }
        void invalidate() { total = -1; }
        /// Room for as many more insertions, while the counts follow the list.
        void reserve(int more)
        {
            if (total >= 0)
                counts.reserve(counts.size() + std::max(0, more));
        }
        void inserted(const T* held, int sizeBefore)
        {
            if (total != sizeBefore)
                return;
            ++counts[held];
            ++total;
        }
        void removed(const T* held, int sizeBefore)
        {
            if (total != sizeBefore)
                return;
            auto it = counts.find(held);
            if (it == counts.end())
                return;
            if (--it.value() == 0)
                counts.erase(it);
            --total;
        }
    };
    struct WiringCleanMark
    {
        bool set = false;
        quint64 editRuns = 0;
        QSet<const ElectricComponent*> changed;
    };
    WiringCleanMark wiringClean;
    quint64 wiringChangeCount = 0;
    /// The segments a wire had when the segment table last looked at it, by address (the table's keys
    /// keep them alive), and the wire's segments stamp then.
    struct TabledWire
    {
        std::vector<const Segment*> segments;
        quint64 stamp = 0;
        quint64 look = 0;
    };
    /// Every wire of the table with its segments, while no segment is held by two wires.
    QHash<const ElectricWire*, TabledWire> tabledWires;
    /// The wires' segments stamps in list order when the table was made, so that a wire whose segments
    /// changed is found by one walk without a look-up.
    std::vector<quint64> tabledStamps;
    /// The wires in list order when the table was made, for the order of its segments.
    std::vector<const ElectricWire*> tabledOrder;
    /// True while the table's own order is that of a table made afresh (it was, and only lookups
    /// came since); else getSegments takes the order from the wires' recorded segments.
    bool tableInListOrder = false;
    /// getSegments' answer, kept until the table changes.
    mutable QList<std::shared_ptr<Segment>> orderedSegments;
    mutable bool orderedSegmentsMade = false;
    /// The segments clock of all wires when the table was made: while it stands, no segment list
    /// changed anywhere and an update has nothing to do.
    quint64 tabledClock = 0;
    bool tableMade = false;
    /// Changes of the wire list, and their count and the list's size when the stamps were recorded.
    quint64 wireListEdits = 0;
    quint64 tabledWireListEdits = 0;
    int tabledWireCount = -1;
    bool tableTracked = false;
    quint64 tableLooks = 0;
    /// The readings of the wire ends when their record started again; 0 when it did not.
    quint64 tabledReadings = 0;
    HeldCount<ElectricNode> nodeSet;
    HeldCount<ElectricWire> wireSet;
    mutable ListPositions<ElectricNode> nodePositions;
    mutable ListPositions<ElectricWire> wirePositions;
    /// Each copy of a scheme has places of its own.
    std::shared_ptr<NodePlaces> nodePlaces = std::make_shared<NodePlaces>();
    std::shared_ptr<WireEnds> wireEnds = std::make_shared<WireEnds>();
};

using ElectricSchemePtr = std::shared_ptr<ElectricScheme>;
Q_DECLARE_METATYPE(ElectricSchemePtr)

/// Schemes are hashed by object identity: the held address p folded as ((p >> 31) xor p).
inline uint qHash(const std::shared_ptr<ElectricScheme>& scheme, uint seed = 0)
{
    const quintptr p = quintptr(scheme.get());
    return uint((p >> 31) ^ p) ^ seed;
}
