#pragma once

#include "workpanes_export.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class DesignerSheet;
class QLabel;
class QSpinBox;
class QToolButton;
class Sheet;

namespace Ui {
class SitesNavigator;
}

/// The strip along the edge of a sheet designer that moves between the pages of a multi-page sheet:
/// the current page number over the page count, buttons for the first, previous, next and last page,
/// and two buttons that only ask (by signal) for a new page or for the removal of the current one.
/// Page numbers count from 1, as the sheet's current page does. The page buttons act only while the
/// navigator is visible (the project tab sends its page actions to every sheet designer's navigator);
/// typed numbers and scroll reports are always followed.
class WORKPANES_EXPORT PagesNavigator : public QWidget
{
    Q_OBJECT

public:
    /// Builds the form with the designer (may be null) as parent, shows the page count and the sheet's
    /// current page; nothing is fitted while building.
    PagesNavigator(std::shared_ptr<Sheet> sheet, DesignerSheet* designer);
    ~PagesNavigator() override;

    /// The label shows "/" followed by the number.
    void setPagesNum(int number);
    /// The number in the page box.
    int getCurrentPageNumber() const;

    QToolButton* getAddNewButton() const;
    QToolButton* getRemoveCurrentButton() const;
    QToolButton* getFirstPageButton() const;
    QToolButton* getPreviousPageButton() const;
    QToolButton* getNextPageButton() const;
    QToolButton* getLastPageButton() const;
    QSpinBox* getCurrentPageBox() const;
    QLabel* getPagesNumberLabel() const;

    /// The page (1-based) that the walk over the vertical distances of the page centres from the view
    /// centre ends on: it goes on while the next page lies no farther than its predecessor (on a tie
    /// the later page wins) and stops at the first page that lies farther. 1 for an empty list.
    static int pageByDistances(const QList<float>& distances);

signals:
    void addNewPageRequest();
    void removeCurrentPageRequest();

public slots:
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    /// A typed number: below 1 shows 1, above the page count shows the last page; then that page is
    /// made current and fitted.
    void currentPageNumChanged(int number);
    void addNew();
    void removeCurrent();
    /// The sheet gained a page: the label and the designer's grid follow; the number stays.
    void newPageAdded();
    /// The sheet lost a page: the label and the grid follow, and a number past the new last page (in
    /// the box or in the sheet) is brought back to the last page.
    void pageRemoved();
    /// Takes the current page from the view's centre, without fitting.
    void updateCurrentPage();

protected:
    /// Number box, current page and fit, for the number.
    void fitPageNum(int number);
    /// Only the grid update (when there is a designer).
    void pagesNumChanged();

private:
    int pagesCount() const;
    void fit();
    /// Box := number; current page := number; fit.
    void goToPage(int number);

    Ui::SitesNavigator* ui;
    std::shared_ptr<Sheet> sheet;
    QPointer<DesignerSheet> designer;
};
