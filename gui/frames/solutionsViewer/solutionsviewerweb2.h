#pragma once

#include "workbench_export.h"

#include "gui/frames/solutionsViewer/solutionswidget2.h"

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

class NetworkManager;
class QNetworkReply;
class ThumbsDownloader;

/// The sample solutions of the maker's web service: categories and filters, pages of solutions and
/// their thumbnails come as JSON replies and pictures; a chosen project file is downloaded and handed
/// to the main window as a temporary project. The service offers solutions only for Poland.
///
/// Every address is the service's own: the list requests go to SERVICE_PATH, and project files and
/// thumbnails named by a reply are fetched only from the service's scheme, host and port. A project
/// file is opened only from a 2xx answer of at most MAX_PROJECT_BYTES; otherwise the error is shown
/// and nothing is opened.
class WORKBENCH_EXPORT SolutionsViewerWeb2 : public SolutionsWidget2
{
    Q_OBJECT

public:
    static constexpr const char* SERVICE_PATH = "/solutionsviewer";
    static constexpr qint64 MAX_PROJECT_BYTES = qint64(64) * 1024 * 1024;

    SolutionsViewerWeb2(QObject* taskManager, QWidget* parent = nullptr);
    ~SolutionsViewerWeb2() override;

    /// The network source is always offered.
    static bool hasNetworkSolutions() { return true; }

    /// The interface locale's name up to its first underscore ("pl" for pl_PL).
    static QString getLanguageCode();
    /// The tool panel's category in decimal; empty when none is chosen.
    QString getCurrentCategoryText() const;
    /// The tool panel's ticked value ids, each followed by a comma ("3,7,"); empty when none.
    QString getFiltersText() const;
    /// The address of the categories-and-filters request, and of a page of solutions.
    QUrl metaAddress() const;
    QUrl dataAddress(bool withPage) const;

    bool isMetaLoaded() const { return metaLoaded; }
    NetworkManager* getNetworkManager() const { return networkManager; }
    ThumbsDownloader* getThumbsDownloader() const { return thumbsDownloader; }
    /// Thumbnail addresses asked for and not yet delivered.
    int pendingThumbnailCount() const { return thumbnails.size(); }

signals:
    /// A project download has ended, whether or not a project was handed on.
    void projectDownloaded();

public slots:
    void loadSolutions(bool reload) override;
    void search() override;
    void slotChangeCategoryFromMainWidget(QVariant categoryID) override;
    void slotChangeCategory(QVariant categoryID) override;
    void slotChangeFilter(QVariant valueID, bool value) override;
    void slotChangeCurrentPage(int page) override;
    void slotChangeCurrentThumbnailMode(QAbstractButton* b) override;
    void slotClearFilters() override;

protected slots:
    void downloadingSolutionsMetaFinished();
    void downloadingSolutionsDataFinished();
    void downloadingThumbnailFinished(QString url, QImage image);
    void downloadingProjectFinished();
    void downloadingProjectToComplexFinished();
    void downloadProject();
    void addProjectToComplexScheme();

protected:
    void initializeNetworkManager();
    void downloadSolutionsMeta();
    void downloadSolutionsData(bool withPage);
    void downloadProjectFromRecord(SolutionRecord2* record, bool toComplex);
    void downloadThumbnail(SolutionRecord2* record, int mode);

private:
    /// Posts to the address with the client identifier as the only form field.
    QNetworkReply* post(const QUrl& address);
    void parseSolutionsMeta(const QByteArray& body);
    void parseSolutionsData(const QByteArray& body);
    void readDownloadedProject(bool toComplex);
    /// Ends a project download that opens nothing: the reason (when given) is shown, the overlay hidden.
    void refuseProject(const QString& reason);
    /// Aborts the reply once it brings more than maxBytes; the reply is then marked too large.
    void limitReply(QNetworkReply* reply, qint64 maxBytes);

    bool metaLoaded = false;
    /// A project download runs (its local event loop is on the stack).
    bool projectDownloadRunning = false;
    NetworkManager* networkManager = nullptr;
    ThumbsDownloader* thumbsDownloader = nullptr;
    /// Thumbnail address to (mode, card) of the pictures still on their way.
    QHash<QString, QPair<int, QPointer<SolutionRecord2>>> thumbnails;
};
