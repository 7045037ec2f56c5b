#pragma once

#include "corpus_export.h"

#include "core/model/projects/carriedblock.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/sheetElements/sheetpage.h"
#include "io/files/serializable.h"

#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector2D>

#include <memory>

class Project;
class QPainter;
class QGraphicsItem;
class DimensionGraphicsElem;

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

    // --- output and publication (sheet_output.cpp) ---
    /// Renders one page (index from 0) onto the whole paint device, without its paper frame.
    void renderPage(QPainter& painter, int index);
    PublicationData savedPublicationData;
    // --- end of output and publication ---
};
