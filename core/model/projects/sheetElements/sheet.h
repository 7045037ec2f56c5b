#pragma once

#include "corpus_export.h"

#include "core/model/projects/compositionpath.h"
// --- projection refresh and dimension pass ---
#include "core/model/projects/compositionarc.h"
#include "core/model/projects/compositionedge.h"
#include "core/model/projects/compositionpoint.h"
// --- end ---
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/sheetElements/sheetpage.h"
#include "io/files/serializable.h"

#include <QDate>
#include <QGraphicsScene>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QVector2D>

#include <TopoDS_Shape.hxx>

#include <functional>
#include <memory>

class Project;
class QPainter;
class QGraphicsItem;
class DimensionGraphicsElem;
class DimensionSheet;
class DimensionSheet2;
class GroupSheet;
// --- projection refresh and dimension pass ---
class Composition;
class CompositionGeomPrimitive;
class ElectricScheme;
class ModelviewProjection;
// --- end ---

// --- output and publication (sheet_output.cpp) ---
class QPrinter;
struct ExportMetadata;

/// What a published sheet keeps while it is reworked for an update of its publication.
struct PublicationData
{
    QString address;       ///< the published address before the edition began
    QString catalogNumber; ///< the catalogue number before the edition began
};
// --- end of output and publication ---

/// One drawing sheet of a project: pages of one paper format and orientation laid out one below the
/// other, and the components placed on them.
class CORPUS_EXPORT Sheet : public QObject, public Serializable
{
    Q_OBJECT

public:
    /// 0 an ordinary sheet, 1 a sheet template.
    using SheetType = qint32;

    /// Scene units per millimetre of paper: 1 until calibrate runs, then 3.7792895.
    static float calibrationMultiplier;
    /// False while a sheet is rendered for output (printing, PDF, image).
    static bool drawingMode;
    /// True while the sheet is shown in its magnifier view.
    static bool zoomedMode;
    /// The last scene position of the mouse in the magnifier.
    static QPointF zoomCursorPosition;
    /// Depth of the paper of every page: behind everything.
    static constexpr float PAPER_DEPTH = -10000.0f;

    Sheet();
    /// A sheet whose first page has the paper format.
    explicit Sheet(qint32 paperFormat);
    Sheet(Project* project, qint32 paperFormat);
    /// A copy: format, depths, pages and copies of the components with their links (projections and
    /// their dimensions and arrows, descriptions and their arrows, groups and their members);
    /// publication; no refresh marks, parent project, scene or parameters.
    Sheet(const Sheet& other);
    ~Sheet() override;
    std::shared_ptr<Sheet> clone() const;

    /// Writes the sheet body (version 104): pages, components with their references, parameters,
    /// publication. A template (type 1) leaves out what ties it to the project's compositions and is an
    /// ordinary sheet (type 0) afterwards. See sheet_storage.cpp.
    void serialize(QDataStream& stream) override;
    /// Reads a body of versions 8 to 104 into a sheet just constructed whose parent project is set;
    /// version is the enclosing data's. Damaged or cut data ends in a BaseException.
    void deserialize(QDataStream& stream, int version) override;

    // --- identity ---
    QString getSheetName() const { return sheetName; }
    void setSheetName(const QString& name) { sheetName = name; }
    SheetType getType() const { return type; }
    void setType(SheetType value) { type = value; }
    int getCurrentPage() const { return currentPage; }
    void setCurrentPage(int value) { currentPage = value; }
    bool getCompareParameters() const { return compareParameters; }
    void setCompareParameters(bool value) { compareParameters = value; }
    /// Forgets the scene; the items stay where they are.
    void close();
    bool isClosed() const { return closed; }
    /// Prints the screen's resolutions and sets the calibration multiplier.
    static void calibrate();

    // --- components ---
    /// The sheet's own list of components, in insertion order (paper components are not in it).
    QList<std::shared_ptr<SheetComponent>>* getComponents() { return &components; }
    bool containsSheetComponent(const std::shared_ptr<SheetComponent>& component) const;
    void addComponent(SheetComponentPtr component);
    /// Inserts at index, adds to the scene and gives the component its depth (0: in front).
    void insertComponent(int index, SheetComponentPtr component);
    /// As insertComponent, with the scene left to the caller when enterScene is false.
    void insertComponent(int index, const SheetComponentPtr& component, bool enterScene);
    void removeComponent(SheetComponentPtr component);
    int findIndex(const SheetComponentPtr& component) const;
    QList<SheetComponentPtr> getComponentsByGraphicsItem(QGraphicsItem* item, QPointF point, bool byArrowHead);
    SheetComponentPtr getComponentByGraphicsEditingRect(QGraphicsItem* item, SheetComponent::RectPosition& position);
    SheetComponentPtr getComponentByGraphicsSelectionRect(QGraphicsItem* item);
    /// pageNo counts from 1 and is clamped to the pages.
    QList<SheetComponentPtr> getComponentsFromPageNo(int pageNo);

    // --- stacking order ---
    void moveBack(QList<SheetComponentPtr>& list);
    void moveFront(QList<SheetComponentPtr>& list);
    float nextMaxDepth();
    float nextMinDepth();
    float getMaxDepth() const { return maxDepth; }
    float getMinDepth() const { return minDepth; }

    // --- pages ---
    /// Inserts a page at index (out of range: appends). Unless loading, the pages and components
    /// below move down one step and every clone family gets a member on the new page.
    void addNewPage(int index, bool loading);
    void addNewPage(bool loading);
    /// Removes the page and its components and moves what lies below up one step; the last page stays.
    void removePage(int index);
    void removeLastPage();
    QList<SheetPage> getPages() const { return pages; }
    int getPagesCount() const { return pages.size(); }
    SheetPage lastPage() const { return pages.last(); }
    /// The page, or page 0 for an index out of range.
    SheetPage getSiteNo(int index) const;
    QList<QPointF> getPagesPositions() const;
    int findPageByPosition(const QPointF& point) const;
    int findPageByComponent(const SheetComponentPtr& component) const;

    qint32 getPaperFormat() const { return paperFormat; }
    PaperSheet::PaperFormat getPaperSize() const { return paperFormat; }
    void setPaperSize(PaperSheet::PaperFormat format);
    PaperSheet::PaperOrientation getPaperOrientation() const { return paperOrientation; }
    void setPaperOrientation(PaperSheet::PaperOrientation orientation);
    int getQTPaperOrientation() const { return paperOrientation == PaperSheet::LANDSCAPE ? 1 : 0; }
    /// Width and height of page 0 in scene units.
    void getPaperSize(float& width, float& height) const;
    void getPaperSizeMM(double& width, double& height) const;
    QRectF getAllSitesRect() const;
    void updatePagesPositions();
    void updateSceneRect();
    QList<QRectF> findEmptySpaces() const { return {}; }

    // --- parameters ---
    void addParameter(std::shared_ptr<Parameter> parameter) { parameters.append(parameter); }
    ParameterList getParameters() const { return parameters; }
    QList<QString> getKeysList() const { return Parameter::getKeysList(parameters); }
    /// Removes every parameter with the key.
    void removeParameter(const QString& key);
    /// A new label parameter, or the text of the existing label.
    void setLabelParameterValue(const QString& key, const QString& text);
    /// The value of the sheet parameter "sheetNumber"; empty when there is none.
    QString getCatalogNumber() const;
    /// Clears the value of the sheet parameter with the key and refills the texts.
    void clearParameterValue(const QString& key);
    /// Refills the text components from the sheet's and then the project's parameters; a title block key
    /// that neither gives a value for takes the sheet's own (TitleBlock::ownValue).
    void loadLabelsFromParameters();
    /// The day the sheet was made, kept among its parameters; invalid for a sheet that never got one.
    QDate getMadeDate() const;
    void setMadeDate(const QDate& day);

    // --- scene ---
    QGraphicsScene* getScene() const { return scene; }
    void setScene(QGraphicsScene* value);
    void clearScene();
    /// Rebuilds the papers and every component in the scene and applies their depths again.
    void updateComponents(bool full);
    DimensionGraphicsElem* getVisibleDimElem() const { return visibleDimElem; }
    /// Hides the element shown so far and shows this one; null is taken as unsetVisibleDimElem.
    void setVisibleDimElem(DimensionGraphicsElem* elem);

    // --- screen geometry (first view of the scene) ---
    QPointF getScreenCenter() const;
    static bool isVisibleOnScreen(const QRectF& rect, QGraphicsScene* scene);
    static bool isVisibleOnScreen(const SheetComponentPtr& component, QGraphicsScene* scene);
    QVector2D translationToCenterOfScreen(const SheetComponentPtr& component) const;
    static QVector2D translationToPosition(const SheetComponentPtr& component, QPointF point);
    static float rescaleGraphicsItem(QGraphicsItem* item, float width, float height);
    /// Brings a shown component of the sheet into the drawing area of its page (getDrawingAreas): one
    /// larger than the area is scaled down to the scale at which it fits, then it is moved the least
    /// distance that puts it inside; one that lies inside already stays where it is. The page is the one
    /// under its centre, else the one nearest to it.
    void fitIntoPage(const SheetComponentPtr& component);
    /// Where a drawing may stand on a page (0-based), as rectangles of the scene, each one whole: inside
    /// the frame (the largest rectangle figure covering half the page or more), above and beside the
    /// title block (the largest rectangle in the frame's lower right corner), clear of both lines; on a
    /// page without a frame, inside a margin of 10 mm. Measured on the shown components. Empty for a
    /// page that does not exist.
    QList<QRectF> getDrawingAreas(int pageIndex);

    // --- publication and refresh marks ---
    bool isPublished() const { return published; }
    QString getPublicationAddress() const { return publicationAddress; }
    void setPublished(bool value, const QString& address);

    /// Marks the scheme projections for a later refresh.
    void refreshElectricSchemesLater() { electricSchemesRefreshPending = true; }
    /// Marks the model-view projections for a later refresh.
    void refreshModlviewsLater() { modelviewsRefreshPending = true; }
    bool isElectricSchemesRefreshPending() const { return electricSchemesRefreshPending; }
    bool isModelviewsRefreshPending() const { return modelviewsRefreshPending; }

    Project* getParentProject() const { return parentProject; }
    /// The owning project; none clears it.
    void setParentProject(Project* project) { parentProject = project; }
    /// Re-binds the scheme projections from the source project's schemes to those at the same
    /// positions in the parent project; throws when the two projects differ in type.
    void updateElectricSchemePointers(const std::shared_ptr<Project>& source);

    // ===== Projection refresh and dimension pass (sheet_refresh.cpp, sheet_dimensioning.cpp) =====
    // Prepare and finish run on the user-interface thread; the projections' bindings and drawings and
    // the dimension pass's primitive tables are computed elsewhere in between (see
    // ProjectionUpdateGuard below).

    /// Clears both refresh marks (the user declined a refresh).
    void disableRefreshLater();
    /// Lowers the marks that no projection of their kind is left to answer, then tells whether a mark
    /// is still raised.
    bool needToRefreshProjections();
    /// True between a prepare that went ahead and the finish of a model-view projection update.
    bool isUpdatingProjectionsState() const { return updatingProjectionsState; }
    void setUpdatingProjectionsState(bool value) { updatingProjectionsState = value; }
    /// Emits signalUpdatingProjectionsFinished; the update command calls it from its own thread.
    void _sendSignalUpdatingProjectionsFinished();

    bool hasModelviewProjections() const;
    /// A scheme group, or a scheme projection that is not static (any with includeStatic).
    bool hasElectricSchemeProjections(bool includeStatic) const;
    /// True when a scheme projection or a scheme group shows that very scheme object.
    bool hasElectricSchemeProjection(const std::shared_ptr<ElectricScheme>& scheme) const;
    /// Every model-view projection in list order; progressLength, when given, grows by 1 for each
    /// orthogonal projection and by 2 for each other one.
    QList<std::shared_ptr<ModelviewProjection>> getModelviewProjections(int* progressLength = nullptr) const;
    /// The scheme of each scheme projection and all schemes of each group, in component order.
    QList<std::shared_ptr<ElectricScheme>> getElectricSchemesFromProjections() const;
    /// One entry per stored path, empty where the parent project no longer has it; empty without a
    /// parent project.
    QList<std::shared_ptr<Composition>> getCompositionsForProjections() const;
    bool areHiddenLineVisible() const { return hiddenLineVisible; }

    /// Rebuilds the list of compositions the projections cover from the given compositions.
    void updateCompositionsForProjections(const QList<std::shared_ptr<Composition>>& compositions);
    /// Paths of the compositions of the list, or below it, that are the same library item as the
    /// target (with equal parameters when compareParameters); a match is not searched further.
    QList<CompositionPath> countCompositions(const std::shared_ptr<Composition>& target,
                                             const QList<std::shared_ptr<Composition>>* compositions,
                                             bool compareParameters) const;
    /// First phase of a model-view update: false (nothing changes) unless a model-view refresh is
    /// pending; otherwise takes the dimensions off the scene, puts placeholders in place of the
    /// projections, rebuilds their compositions and marks the sheet updating. The argument removes
    /// nothing.
    bool prepareToUpdateModelviewProjections(bool removeCollected);
    /// As above; with bindProjections false the projections are not bound again here: the caller binds
    /// each one (ModelviewProjection::set with the parent project) before computing its drawing, off
    /// the user-interface thread.
    bool prepareToUpdateModelviewProjections(bool removeCollected, bool bindProjections);
    /// Last phase: the dimension pass, then the marks and the updating state go down. Needs the
    /// parent project. Emits nothing.
    void finishUpdatingModelviewProjections();
    /// As above; with sceneLater the old dimensions the pass re-attaches as new ones are on the sheet,
    /// with their depths, but wait off the scene until showWaitingDimensions puts them in.
    void finishUpdatingModelviewProjections(bool sceneLater);
    /// Puts up to most of the re-attached dimensions that wait off the scene into it, in the order they
    /// were made (one no longer on the sheet is left out); returns how many still wait.
    int showWaitingDimensions(int most);
    /// Computes the drawing of every model-view projection, in list order.
    void updateModelviewProjections();
    void hideHiddenLines();
    void showHiddenLines();
    /// Removes the non-static scheme projections whose scheme left the parent project and re-adds the
    /// others; runs when the scheme mark is raised or force is set, and lowers the mark.
    void updateElectricSchemeProjections(bool force);
    /// On a complex project, removes the kinds it cannot hold (2 to 6).
    void removeIncompatibleProjectComponents();

    /// Re-attaches the new-kind dimensions of one projection to its moved compositions and fits their
    /// type to the projection's view.
    void updateDimensionsByProjection(const std::shared_ptr<ModelviewProjection>& projection);
    /// Adds to each description item the paths of further identical compositions of the project.
    void updateTechnicalDescriptionPaths(const std::shared_ptr<Project>& project);
    bool containsTechnicalDescription() const;
    /// While set, a re-bound old dimension must also keep its length; cleared by every finish.
    bool isCheckDimensionLengths() const { return checkDimensionLengths; }
    void setCheckDimensionLengths(bool value) { checkDimensionLengths = value; }
    /// Hides and forgets the element shown; nothing when none is shown.
    void unsetVisibleDimElem();

    /// Primitive tables of one dimension pass, per composition (by object identity).
    struct PrimitiveTables
    {
        QHash<const Composition*, QHash<int, CompositionPoint>> points;
        QHash<const Composition*, QHash<int, int>> aliases;
        QHash<const Composition*, QHash<int, CompositionArc>> arcs;
        QHash<const Composition*, QHash<int, CompositionEdge>> edges;
        /// The compositions the tables were computed from, held so that no other object takes their place.
        QList<std::shared_ptr<Composition>> owners;
    };
    /// Copies of the primitives the old dimensions are bound to, taken on the sheet's thread when an
    /// update is prepared.
    QList<std::shared_ptr<CompositionGeomPrimitive>> dimensionPrimitives() const;
    /// What one composition's tables are computed from, taken on the sheet's thread: its path and the
    /// shape of all its models, so that the update's worker reads no live composition.
    struct PrimitiveSource
    {
        std::shared_ptr<Composition> owner; ///< the key of the tables; not read off the sheet's thread
        CompositionPath path;
        TopoDS_Shape shape;
    };
    static PrimitiveSource primitiveSourceOf(const std::shared_ptr<Composition>& composition);
    /// The sources of the compositions owning the primitives, once each, on the sheet's thread (the parent
    /// project is read).
    QList<PrimitiveSource> dimensionSources(const QList<std::shared_ptr<CompositionGeomPrimitive>>& primitives);
    /// The tables of the sources, computed on the caller's thread (the update's worker): nothing of the
    /// project is read.
    PrimitiveTables computeDimensionTables(const QList<PrimitiveSource>& sources);
    /// Tables the next dimension pass starts from rather than computing them itself.
    void handOverPrimitiveTables(PrimitiveTables tables) { handedOverTables = std::move(tables); }

protected:
    void addCompositionForProjections(const std::shared_ptr<Composition>& composition, bool descendVirtual,
                                      bool descendUser);
    /// Re-binds an old dimension to the renumbered primitives of its compositions: empty on success
    /// (the dimension back on the scene unless show is false), else the dimension alone (left off the
    /// scene, primitives unchanged).
    QList<SheetComponentPtr> updateDimension(std::shared_ptr<DimensionSheet>& dimension,
                                             std::shared_ptr<Composition>& first, std::shared_ptr<Composition>& second,
                                             std::shared_ptr<CompositionGeomPrimitive>& firstCopy,
                                             std::shared_ptr<CompositionGeomPrimitive>& secondCopy,
                                             PrimitiveTables& tables, bool show = true);
    /// Fills the four tables of the composition once per pass (the points table tells it is done).
    void ensurePrimitiveTables(const std::shared_ptr<Composition>& composition, PrimitiveTables& tables);
    /// Computes the source's tables into the pass's tables.
    void addPrimitiveTables(const PrimitiveSource& source, PrimitiveTables& tables);
    /// Computes one composition's tables from its source; the pass calls it at most once per composition.
    virtual void computePrimitiveTables(const PrimitiveSource& source, QHash<int, CompositionPoint>* points,
                                        QHash<int, int>* aliases, QHash<int, CompositionArc>* arcs,
                                        QHash<int, CompositionEdge>* edges);
    /// The dimension pass of finishUpdatingModelviewProjections.
    void updateDimensionsAfterRefresh();

public:
    // ===== end of projection refresh and dimension pass =====

public:
    // === links, grouping and storage (sheet_links.cpp, sheet_storage.cpp) ===
    /// A new group of the components (see the other overload), added to the sheet; none is added for
    /// fewer than two components.
    std::shared_ptr<GroupSheet> groupComponents(QList<SheetComponentPtr> list);
    /// Whether the component may join a group: it is in none yet and is no technical description,
    /// description arrow or dimension.
    static bool canBeGrouped(const SheetComponentPtr& component);
    /// Takes into the group every listed component that is not grouped yet and is no description,
    /// description arrow or old dimension, then adds the group (at `index` of the sheet's list, at its end
    /// when negative) and selects it. Needs a parent project.
    void groupComponents(QList<SheetComponentPtr> list, std::shared_ptr<GroupSheet> group, int index = -1);
    /// Unselects a group and removes it from the sheet; its members stay. Other kinds: a warning, nothing
    /// else.
    void ungroupComponents(SheetComponentPtr component);
    /// Releases the group's members (into the outer group when the group is nested); the group stays.
    void ungroupComponentsWithoutRemoving(SheetComponentPtr component);
    /// The new-kind dimension equal to an old one; empty when a measured composition is not in the
    /// project or the old dimension has no projection.
    static std::shared_ptr<DimensionSheet2> dimensionSheetToDimensionSheet2(std::shared_ptr<DimensionSheet> old,
                                                                            Project* project);
    /// Whether a technical description was met when the sheet was last written or read.
    bool getTechnicalDescriptionFlag() const { return technicalDescriptionFlag; }
    /// Version of the body the sheet was read from (0 when it was not read).
    int getLoadedVersion() const { return loadedVersion; }
    /// Paths of the compositions that the projections show, as stored with the sheet.
    QList<CompositionPath>* getCompositionPathsForProjections() { return &compositionsForProjections; }
    // === end of links, grouping and storage ===

    // --- output and publication (sheet_output.cpp) ---
    /// Working images of generateImage stay within this many pixels.
    static constexpr qint64 MAX_RENDER_PIXELS = 64LL * 1000 * 1000;
    /// Resource of the picture QR-code images show while the sheet is not published.
    static const QString QR_PLACEHOLDER;

    /// All pages into one PDF file (colorMode 0 grey scale, 1 colour); false when anything failed,
    /// without a scene or when the file cannot be written (no file is left then).
    bool exportToPDF(QString path, int colorMode, ExportMetadata& metadata);
    /// Page 1 as an image file of the format of the suffix, with the texts "Title", "Creator",
    /// "Producer" and "Author"; false when the image cannot be made or written (no file is left then).
    bool exportToImage(QString path, ExportMetadata& metadata);
    /// The sheet as a DXF file; false when it could not be written (no file is left then).
    bool exportToDxf(QString path, ExportMetadata& metadata);
    /// Prints the pages of the printer's page range (all pages for any other range); throws
    /// BaseException "Error while printing" when painting cannot start or there is no scene.
    void print(QPrinter* printer);
    /// Page page (from 1, clamped) at the screen scale, w x h pixels; drawn larger (at most 4x, never
    /// beyond MAX_RENDER_PIXELS but never below 1x) and reduced smoothly. A null image without a scene
    /// or when the picture cannot be made.
    QImage generateImage(int page);
    /// How many times larger than w x h generateImage draws a page: 4, or less so that the working
    /// image stays within MAX_RENDER_PIXELS, never below 1.
    static int supersampling(int w, int h);

    bool isEditionPublicationMode() const { return editionPublicationMode; }
    /// On: saves the catalogue number and the address and unpublishes the sheet. Off: forgets them.
    void setEditionPublicationMode(bool on);
    PublicationData getSavedPublicationData() const { return savedPublicationData; }
    /// Only for reading stored sheets.
    void setSavedPublicationData(const PublicationData& data) { savedPublicationData = data; }
    /// The label "sheetNumber" takes the number (added when missing); a parameter of that key that is
    /// not a label is left alone. Texts are refilled from the parameters.
    void setPublishCatalogNumber(QString number);
    /// Renews the picture of every QR-code image: the published address when it may be encoded (an
    /// https address on the service's host that fits a QR symbol), the placeholder otherwise.
    void updateQRcode();
    /// Whether the address may go into the QR codes printed on the sheets.
    static bool isEncodableAddress(const QString& address);
    // --- end of output and publication ---

signals:
    void signalNewPageAdded();
    void signalPageRemoved();
    void signalUpdatingProjectionsFinished();

protected:
    QList<std::shared_ptr<SheetComponent>> components;

    // === storage helpers (sheet_storage.cpp) ===
    /// The component's clone list: a count and the positions of the other family members.
    void serializeClonesData(SheetComponentPtr component, QDataStream& stream);
    /// A stored clone list; a count of 0 or less gives an empty list. Counts beyond the data left fail.
    static QList<int> unserializeClonesData(QDataStream& stream);
    // === end of storage helpers ===

private:
    QList<QRectF> drawingAreas(int pageIndex, const SheetComponent* except);
    /// The paper enters the scene behind everything.
    void showPaper(const SheetPage& page);
    /// The component's items leave the scene; its selection frame, handles and edit frame are freed.
    void leaveScene(const SheetComponentPtr& component);

    // === kind-dependent steps (sheet_links.cpp) ===
    /// Second pass of the copy: links between the copies (copies[i] is the copy of the source's
    /// component i, null where none was made).
    void relinkCopies(const Sheet& source, const QList<SheetComponentPtr>& copies);
    /// Last step of insertion: a dimension or arrow joins its projection.
    void linkInserted(const SheetComponentPtr& component);
    /// First step of removal: a dimension or arrow leaves its projection, a group frees its members.
    void unlinkRemoved(const SheetComponentPtr& component);
    /// updateComponents without rebuilding: keeps a projection's drawing under a placeholder image.
    bool keepsDrawingOnUpdate(const SheetComponentPtr& component);
    /// Picking by arrow head: whether a match at the point is taken.
    static bool takesPick(const SheetComponentPtr& component, QPointF point, bool byArrowHead);
    /// Position of the component in the list while the sheet is written (from a hash made once per
    /// write), -1 when it is not in the list.
    int storedPosition(const SheetComponentPtr& component) const;
    // === end of kind-dependent steps ===

    /// Gives an inserted component its number among those of its kind: the one it has when no other
    /// component of the kind on the sheet has it, else the lowest free one.
    void numberInserted(const SheetComponentPtr& component);
    /// Frees the number of a removed component for the next one of its kind.
    void releaseNumber(const SheetComponentPtr& component);
    /// The numbers in use per kind (SheetComponent::kindName) and the lowest one that may be free.
    struct KindNumbers
    {
        QSet<quint32> used;
        quint32 firstFree = 1;
    };
    QHash<QString, KindNumbers> kindNumbers;

    qint32 paperFormat = 0;
    PaperSheet::PaperOrientation paperOrientation = PaperSheet::PORTRAIT;
    QList<SheetPage> pages;
    ParameterList parameters;
    bool published = false;
    QString publicationAddress;
    bool electricSchemesRefreshPending = false;
    bool modelviewsRefreshPending = false;
    Project* parentProject = nullptr;
    QPointer<QGraphicsScene> scene;
    DimensionGraphicsElem* visibleDimElem = nullptr;
    SheetType type = 0;
    int currentPage = 1;
    float maxDepth = 0.0f;
    float minDepth = 0.0f;
    bool updatingProjectionsState = false;
    bool hiddenLineVisible = false;
    bool checkDimensionLengths = true;
    /// Computed by the update's worker, used up by the next dimension pass.
    PrimitiveTables handedOverTables;
    /// Set while a finish keeps its re-attached dimensions off the scene; those wait here.
    bool dimensionsSceneLater = false;
    QList<SheetComponentPtr> dimensionsOffScene;
    QString sheetName;
    bool editionPublicationMode = false;
    bool compareParameters = false;
    bool closed = false;
    int loadedVersion = 0;

    // === stored with the sheet (sheet_storage.cpp) ===
    bool technicalDescriptionFlag = false;
    QList<CompositionPath> compositionsForProjections;
    /// Positions of the components, set only while the sheet is written.
    const QHash<const SheetComponent*, int>* positionsWhileWriting = nullptr;
    // === end of stored with the sheet ===

    // --- output and publication (sheet_output.cpp) ---
    /// Renders one page (index from 0) onto the whole paint device, without its paper frame.
    void renderPage(QPainter& painter, int index);
    PublicationData savedPublicationData;
    // --- end of output and publication ---
};

// ===== Projection refresh: one update of a sheet's model-view projections =====
/// Holds one model-view projection update of a sheet from its first to its last phase, on every path:
/// made, it runs the scheme check and the prepare phase; destroyed, it runs the finish phase (when
/// the prepare went ahead and the sheet has a parent project) and emits the sheet's finished signal
/// exactly once. Both phases run on the sheet's thread: from another thread through a blocking
/// rendezvous, so that thread's owner (the user-interface thread) must keep serving events. A scope
/// left without done() (an exception while computing) still finishes, keeps the model-view refresh
/// pending for the next time and logs what happened.
class CORPUS_EXPORT ProjectionUpdateGuard
{
public:
    explicit ProjectionUpdateGuard(std::shared_ptr<Sheet> sheet);
    /// With bindProjections false the prepare phase leaves the binding of each projection to its caller
    /// (see Sheet::prepareToUpdateModelviewProjections); with true the guard binds them on the thread
    /// that made it, once the prepare is back. Either way the destructor computes the dimension pass's
    /// primitive tables on its own thread and hands them to the finish.
    ProjectionUpdateGuard(std::shared_ptr<Sheet> sheet, bool bindProjections);
    ~ProjectionUpdateGuard();
    ProjectionUpdateGuard(const ProjectionUpdateGuard&) = delete;
    ProjectionUpdateGuard& operator=(const ProjectionUpdateGuard&) = delete;

    /// True when the prepare phase went ahead: the projections are to be computed.
    bool isPrepared() const { return prepared; }
    /// Every projection was computed; the finish is the normal one.
    void done() { completed = true; }
    std::shared_ptr<Sheet> getSheet() const { return sheet; }

    /// Runs the function on the sheet's thread and waits for it; rethrows what it threw.
    static void runOnSheetThread(Sheet* sheet, const std::function<void()>& function);

private:
    /// The finish phase and the finished signal, run once on the way out.
    void leave();

    std::shared_ptr<Sheet> sheet;
    /// The parent project, kept alive while this thread reads it; let go on the sheet's thread.
    std::shared_ptr<Project> heldProject;
    /// What the old dimensions are bound to, taken when the update was prepared.
    QList<std::shared_ptr<CompositionGeomPrimitive>> primitives;
    bool prepared = false;
    bool completed = false;
};
// ===== end of projection refresh guard =====
