#pragma once

#include "workbench_export.h"

#include "core/model/mainwidget.h"
#include "core/model/projects/project.h"
#include "gui/frames/solutionsViewer/localsolutionsexplorerfiles.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>

class CCategories;
class NetworkManager;
class PageNumbers;
class QAbstractButton;
class QAction;
class QButtonGroup;
class QGridLayout;
class QIODevice;
class QLabel;
class QLineEdit;
class QNetworkReply;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class SolutionList2;
class SolutionPermanent;
class WaitWidget;

/// One sample solution as a card: a thumbnail (3D model, electric scheme or sheet) over the name,
/// and an open button with a menu shown while the mouse is over the card.
class WORKBENCH_EXPORT SolutionRecord2 : public QWidget
{
    Q_OBJECT

public:
    /// Thumbnails are shown at most this size.
    static constexpr int THUMBNAIL_WIDTH = 320;
    static constexpr int THUMBNAIL_HEIGHT = 240;

    explicit SolutionRecord2(QWidget* parent = nullptr);
    ~SolutionRecord2() override;

    void setName(const QString& value);
    void setUrl(const QString& value) { data.url = value; }
    void setSheetName(const QString& value) { data.sheetName = value; }
    void setProjectFilePath(const QString& value) { data.projectFilePath = value; }
    void setPublishedDate(const QString& value) { data.publishedDate = value; }
    void setServerId(int value) { data.serverId = value; }
    void setThumbnail3DPath(const QString& value) { data.thumbnail3DPath = value; }
    void setThumbnailElectricPath(const QString& value) { data.thumbnailElectricPath = value; }
    void setThumbnailSheetPath(const QString& value) { data.thumbnailSheetPath = value; }
    void setData(const SolutionRecordData& value);

    const SolutionRecordData& getData() const { return data; }
    QString getName() const { return data.name; }
    QString getProjectFilePath() const { return data.projectFilePath; }
    QString getThumbnail3DPath() const { return data.thumbnail3DPath; }
    QString getThumbnailElectricPath() const { return data.thumbnailElectricPath; }
    QString getThumbnailSheetPath() const { return data.thumbnailSheetPath; }
    /// The thumbnail field of a mode (0 3D, 1 electric, 2 sheet); empty for any other mode.
    QString getThumbnailPath(int mode) const;

    /// Marks the mode loaded (also for a null image) and shows a non-null image scaled to the
    /// thumbnail size.
    void set3DThumbnail(const QImage& image);
    void setElectricThumbnail(const QImage& image);
    void setSheetThumbnail(const QImage& image);
    /// set3DThumbnail, setElectricThumbnail or setSheetThumbnail by mode; nothing for another mode.
    void setThumbnail(int mode, const QImage& image);
    bool hasThumbnail(int mode) const { return thumbnailLoaded.value(mode, false); }
    /// Shows the page of the mode; other values are ignored.
    void setCurrentThumbnail(int mode);
    int getCurrentThumbnail() const;
    /// The label of a mode's page (label3D for an unknown mode).
    QLabel* thumbnailLabel(int mode) const;

    QToolButton* getOpenButton() const { return toolButtonOpenProject; }
    QAction* getOpenAction() const { return actionOpenProject; }
    QAction* getAddToComplexAction() const { return actionAddToComplex; }

signals:
    void downloadProject();
    void addProjectToComplexScheme();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setupForm();
    void placeOpenButton();

    QAction* actionOpenProject = nullptr;
    QAction* actionAddToComplex = nullptr;
    SolutionRecordData data;
    QMap<int, bool> thumbnailLoaded;

    QStackedWidget* stackedWidgetThumbnails = nullptr;
    QLabel* label3D = nullptr;
    QLabel* labelElectric = nullptr;
    QLabel* labelSheet = nullptr;
    QLabel* labelProjectName = nullptr;
    QToolButton* toolButtonOpenProject = nullptr;
};

/// The grid of cards: as many columns of thumbnail width as fit, placed in one pass by updateLayout.
class WORKBENCH_EXPORT SolutionList2 : public QWidget
{
    Q_OBJECT

public:
    explicit SolutionList2(QWidget* parent = nullptr);
    ~SolutionList2() override;

    /// Appends the card; it is placed by the next updateLayout.
    void addRecord(SolutionRecord2* record);
    QList<SolutionRecord2*> getRecords() const { return records; }
    /// Takes every card out of the grid and schedules it for deletion.
    void clearRecords();
    void updateLayout();
    void showThumbnails(int mode);
    /// Columns that the current width holds.
    int columnCount() const;
    QGridLayout* gridLayout() const { return grid; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QGridLayout* grid = nullptr;
    QList<SolutionRecord2*> records;
};

/// Fetches thumbnails, at most PARALLEL_DOWNLOADS at a time, in first-in first-out order. Only
/// addresses of the web service's own scheme, host and port are fetched; a picture is taken only from
/// a 2xx answer of at most MAX_IMAGE_BYTES. Every queued address is answered once by
/// sigThumbDownloaded, with a null image when nothing usable arrived.
class WORKBENCH_EXPORT ThumbsDownloader : public QObject
{
    Q_OBJECT

public:
    static constexpr int PARALLEL_DOWNLOADS = 3;
    static constexpr qint64 MAX_IMAGE_BYTES = qint64(64) * 1024 * 1024;
    /// A picture declaring more pixels than this is not decoded.
    static constexpr qint64 MAX_IMAGE_PIXELS = qint64(32) * 1024 * 1024;

    /// Decodes the reader's picture, the format taken from the content; null when it is no picture or
    /// declares more than MAX_IMAGE_PIXELS.
    static QImage readImage(QIODevice* device);

    ThumbsDownloader(NetworkManager* networkManager, QObject* parent = nullptr);
    ~ThumbsDownloader() override;

    void downloadImage(const QString& address);

    int runningCount() const { return running; }
    int queuedCount() const { return queue.size(); }
    /// True when the address has the web service's scheme, host and port.
    static bool isServiceAddress(const QUrl& address);

signals:
    void sigThumbDownloaded(QString url, QImage image);

public slots:
    void downloadingNexImageFinished();

private:
    void startDownloads();
    /// Sends the next acceptable queued address; false when the queue held none.
    bool sendNext();

    int limit = PARALLEL_DOWNLOADS;
    int running = 0;
    NetworkManager* networkManager = nullptr;
    QQueue<QString> queue;
};

/// The sample-solutions browser common to both sources: search line, category buttons, thumbnail
/// modes, page bar and card grid, and the tool panel it fills and listens to. A realisation loads
/// categories, filters and pages; a chosen solution reaches the main window as a temporary project.
class WORKBENCH_EXPORT SolutionsWidget2 : public MainWidget
{
    Q_OBJECT

public:
    /// Pages of the stacked widget.
    enum Page { SOLUTIONS_PAGE = 0, EMPTY_PAGE = 1, NOT_FOUND_PAGE = 2 };

    SolutionsWidget2(QObject* taskManager, QWidget* parent = nullptr);
    ~SolutionsWidget2() override;

    /// The tool panel (a SolutionPermanent, or null) whose category and filter signals reach the view.
    void setToolWidget(QObject* toolWidget);
    SolutionPermanent* getToolWidget() const;

    /// Refills the tool panel from the categories, filters and current choices.
    void udateToolboxWidget();
    /// One button per top-level category on the view's own category page.
    void updateCategoriesWidget();
    /// Writes the project bytes to a new file in the temporary folder and hands its path on.
    void saveTemporaryProject(const QByteArray& data, bool forComplex);

    // Read access for the realisations and the tests.
    QList<SolutionCategory> getCategories() const { return categories; }
    QList<SolutionFilter> getFilters() const { return filters; }
    QVariant getCurrentCategory() const { return currentCategory; }
    QList<QVariant> getCurrentFilterValues() const { return currentFilterValues; }
    int getThumbnailMode() const { return thumbnailMode; }
    QString getTemporaryFilePath() const { return temporaryFilePath; }
    WaitWidget* getWaitWidget() const { return waitWidget; }
    QObject* getTaskManager() const { return taskManager; }
    SolutionList2* getSolutionsList() const { return solutionsList; }
    PageNumbers* getPageNumbers() const { return widgetPages; }
    CCategories* getCategoriesWidget() const { return widgetCCategories; }
    QStackedWidget* getStackedWidget() const { return stackedWidget; }
    QLineEdit* getFilterEdit() const { return filter; }
    QToolButton* getSearchButton() const { return toolButtonSearch; }
    QLabel* getResourceLabel() const { return labelResource; }

signals:
    void temporaryProjectSaved(QString tmpFilePath, bool synchronizeOpen = false, bool saveDirectory = false);
    void temporaryProjectSavedForComplex(QString tmpFilePath);

public slots:
    virtual void loadSolutions(bool reload) = 0;
    virtual void search();
    void searchTextChanged(const QString& text);
    virtual void slotNetworkManagerError(QString errorText);
    void temporaryProjectReaded(ProjectPtr project);
    void mainframeMoved();
    virtual void slotChangeCategoryFromMainWidget(QVariant categoryID);
    virtual void slotChangeCategory(QVariant categoryID);
    virtual void slotChangeFilter(QVariant valueID, bool value);
    virtual void slotChangeCurrentPage(int page);
    virtual void slotChangeCurrentThumbnailMode(QAbstractButton* b);
    virtual void slotClearFilters();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    void connectToolWidget();
    void disconnectToolWidget();

    QPointer<SolutionPermanent> toolWidget;
    WaitWidget* waitWidget = nullptr;
    QObject* taskManager = nullptr;
    QString temporaryFilePath;
    int thumbnailMode = 0;
    QList<SolutionCategory> categories;
    QList<SolutionFilter> filters;
    QVariant currentCategory;
    QList<QVariant> currentFilterValues;

    // The form.
    QLabel* label = nullptr;
    QLabel* labelResource = nullptr;
    QLineEdit* filter = nullptr;
    QToolButton* toolButtonSearch = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QToolButton* toolButtonThumb3D = nullptr;
    QToolButton* toolButtonThumbScheme = nullptr;
    QToolButton* toolButtonThumbScheet = nullptr;
    QButtonGroup* buttonGroupThumbOption = nullptr;
    PageNumbers* widgetPages = nullptr;
    QScrollArea* scrollArea = nullptr;
    SolutionList2* solutionsList = nullptr;
    CCategories* widgetCCategories = nullptr;
    QLabel* label_2 = nullptr;
    QToolButton* toolButtonClearFilter = nullptr;

private:
    void setupForm();
};
