#pragma once

#include "corpus_export.h"

#include "core/model/projects/carriedblock.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/sheetElements/sheetpage.h"
#include "io/files/serializable.h"

#include <QGraphicsScene>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector2D>

#include <memory>

class Project;
class QGraphicsItem;
class DimensionGraphicsElem;

/// One drawing sheet of a project: pages of one paper format and orientation laid out one below the
/// other, and the components placed on them. Its stored block is carried as read and written back
/// unchanged.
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
    /// A copy: format, depths, pages and copies of the components; publication, refresh marks and the
    /// carried block; no parent project, scene or parameters.
    Sheet(const Sheet& other);
    ~Sheet() override;
    std::shared_ptr<Sheet> clone() const;

    /// Writes the carried block; a sheet that carries nothing is refused with a BaseException.
    void serialize(QDataStream& stream) override;
    /// Takes the next block whole; a block without a head or a damaged one is refused with a
    /// BaseException.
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
    void clearParameterValue(const QString& key);
    /// Refills the text components from the parameters.
    void loadLabelsFromParameters() {}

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

signals:
    void signalNewPageAdded();
    void signalPageRemoved();
    void signalUpdatingProjectionsFinished();

protected:
    QList<std::shared_ptr<SheetComponent>> components;

private:
    /// The paper enters the scene behind everything.
    void showPaper(const SheetPage& page);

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
    CarriedBlock storedBlock{QStringLiteral("Sheet")};
};
