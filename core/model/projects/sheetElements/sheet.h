#pragma once

#include "corpus_export.h"

#include "core/model/projects/compositionpath.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/sheetElements/sheetpage.h"
#include "io/files/serializable.h"

#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QVector2D>

#include <memory>

class Project;
class QGraphicsItem;
class DimensionGraphicsElem;
class DimensionSheet;
class DimensionSheet2;
class GroupSheet;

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
    /// Depth of the paper of every page: behind everything.
    static constexpr float PAPER_DEPTH = -10000.0f;

    Sheet();
    /// A sheet whose first page has the paper format.
    explicit Sheet(qint32 paperFormat);
    Sheet(Project* project, qint32 paperFormat);
    /// A copy: format, depths, pages and copies of the components with their links (projections and
    /// their dimensions and arrows, descriptions and their arrows, groups and their members);
    /// publication and refresh marks; no parent project, scene or parameters.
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
    /// Refills the text components from the sheet's and then the project's parameters.
    void loadLabelsFromParameters();

    // --- scene ---
    QGraphicsScene* getScene() const { return scene; }
    void setScene(QGraphicsScene* value);
    void clearScene();
    /// Rebuilds the papers and every component in the scene and applies their depths again.
    void updateComponents(bool full);
    DimensionGraphicsElem* getVisibleDimElem() const { return visibleDimElem; }
    void setVisibleDimElem(DimensionGraphicsElem* elem) { visibleDimElem = elem; }

    // --- screen geometry (first view of the scene) ---
    QPointF getScreenCenter() const;
    static bool isVisibleOnScreen(const QRectF& rect, QGraphicsScene* scene);
    static bool isVisibleOnScreen(const SheetComponentPtr& component, QGraphicsScene* scene);
    QVector2D translationToCenterOfScreen(const SheetComponentPtr& component) const;
    static QVector2D translationToPosition(const SheetComponentPtr& component, QPointF point);
    static float rescaleGraphicsItem(QGraphicsItem* item, float width, float height);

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

    // === links, grouping and storage (sheet_links.cpp, sheet_storage.cpp) ===
    /// A new group of the components (see the other overload), added to the sheet; none is added for
    /// fewer than two components.
    std::shared_ptr<GroupSheet> groupComponents(QList<SheetComponentPtr> list);
    /// Takes into the group every listed component that is not grouped yet and is no description,
    /// description arrow or old dimension, then adds the group and selects it. Needs a parent project.
    void groupComponents(QList<SheetComponentPtr> list, std::shared_ptr<GroupSheet> group);
    /// Removes a group from the sheet; its members stay. Other kinds: a warning, nothing else.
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
    bool isEditionPublicationMode() const { return editionPublicationMode; }
    /// Saved on entering the edition-publication mode: the address and the catalogue number.
    QPair<QString, QString> getSavedPublicationPair() const { return savedPublication; }
    void setSavedPublicationPair(const QPair<QString, QString>& value) { savedPublication = value; }
    /// Paths of the compositions that the projections show, as stored with the sheet.
    QList<CompositionPath>* getCompositionPathsForProjections() { return &compositionsForProjections; }
    // === end of links, grouping and storage ===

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
    /// The paper enters the scene behind everything.
    void showPaper(const SheetPage& page);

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
    QString sheetName;
    bool editionPublicationMode = false;
    bool compareParameters = false;
    bool closed = false;
    int loadedVersion = 0;

    // === stored with the sheet (sheet_storage.cpp) ===
    bool technicalDescriptionFlag = false;
    QList<CompositionPath> compositionsForProjections;
    QPair<QString, QString> savedPublication;
    /// Positions of the components, set only while the sheet is written.
    const QHash<const SheetComponent*, int>* positionsWhileWriting = nullptr;
    // === end of stored with the sheet ===
};
