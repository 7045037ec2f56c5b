/*
 * Keeps three things in step for a sheet designer: the number in the page box, the sheet's current
 * page and the view fitted to it. The page buttons go through goToPage and typed numbers through
 * currentPageNumChanged; both end by setting the sheet's page and fitting the view. Adding or
 * removing a page is only requested by signal, and the sheet's own signals then update the label,
 * the grid and, after a removal, the number. Scrolling comes in the other way through
 * updateCurrentPage, which sets box and sheet but leaves the view alone.
 */
#include "gui/toolbox/sheet/pagesnavigator.h"

#include "ui_pagesnavigator.h"

#include "core/model/grid.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/x/designer/designersheet.h"

#include <QSignalBlocker>

#include <cmath>

PagesNavigator::PagesNavigator(std::shared_ptr<Sheet> sheet, DesignerSheet* designer)
    : QWidget(designer), ui(new Ui::SitesNavigator), sheet(std::move(sheet)), designer(designer)
{
    ui->setupUi(this);
    setPagesNum(pagesCount());
    // The number is put in before the box is connected, so building fits nothing.
    if (this->sheet)
        ui->currentPage->setValue(this->sheet->getCurrentPage());

    connect(ui->firstPage, &QToolButton::clicked, this, &PagesNavigator::firstPage);
    connect(ui->previous, &QToolButton::clicked, this, &PagesNavigator::previousPage);
    connect(ui->next, &QToolButton::clicked, this, &PagesNavigator::nextPage);
    connect(ui->lastPage, &QToolButton::clicked, this, &PagesNavigator::lastPage);
    connect(ui->currentPage, QOverload<int>::of(&QSpinBox::valueChanged), this, &PagesNavigator::currentPageNumChanged);
    connect(ui->removeCurrent, &QToolButton::clicked, this, &PagesNavigator::removeCurrent);
    connect(ui->addNew, &QToolButton::clicked, this, &PagesNavigator::addNew);
    // The parameter named sheet was moved into the member and is empty by now, hence this->sheet.
    if (this->sheet) {
        connect(this->sheet.get(), &Sheet::signalNewPageAdded, this, &PagesNavigator::newPageAdded);
        connect(this->sheet.get(), &Sheet::signalPageRemoved, this, &PagesNavigator::pageRemoved);
    }
}

PagesNavigator::~PagesNavigator()
{
    delete ui;
}

void PagesNavigator::setPagesNum(int number)
{
    ui->pagesNumber->setText(QStringLiteral("/") + QString::number(number));
}

int PagesNavigator::getCurrentPageNumber() const
{
    return ui->currentPage->value();
}

QToolButton* PagesNavigator::getAddNewButton() const
{
    return ui->addNew;
}

QToolButton* PagesNavigator::getRemoveCurrentButton() const
{
    return ui->removeCurrent;
}

QToolButton* PagesNavigator::getFirstPageButton() const
{
    return ui->firstPage;
}

QToolButton* PagesNavigator::getPreviousPageButton() const
{
    return ui->previous;
}

QToolButton* PagesNavigator::getNextPageButton() const
{
    return ui->next;
}

QToolButton* PagesNavigator::getLastPageButton() const
{
    return ui->lastPage;
}

QSpinBox* PagesNavigator::getCurrentPageBox() const
{
    return ui->currentPage;
}

QLabel* PagesNavigator::getPagesNumberLabel() const
{
    return ui->pagesNumber;
}

// Distances 900, 300, 300, 700 give 3: page 2 is nearer than page 1, the tie moves on to page 3,
// and 700 ends the walk. Later entries are not looked at, so the result is the nearest page only
// when the distances fall and then rise, as they do for pages laid out in order along y.
int PagesNavigator::pageByDistances(const QList<float>& distances)
{
    int result = 1;
    for (int i = 1; i < distances.size(); ++i) {
        if (distances[i] > distances[i - 1])
            break;
        result = i + 1;
    }
    return result;
}

// The 0 for a missing sheet makes lastPage return early and switches off the upper bound in
// currentPageNumChanged.
int PagesNavigator::pagesCount() const
{
    return sheet ? sheet->getPagesCount() : 0;
}

void PagesNavigator::fit()
{
    if (designer)
        designer->fitViewToScene();
}

void PagesNavigator::goToPage(int number)
{
    // The box runs currentPageNumChanged when its value really changes; the steps below repeat what
    // it did, which leaves the same page fitted.
    ui->currentPage->setValue(number);
    if (sheet)
        sheet->setCurrentPage(number);
    fit();
}

void PagesNavigator::firstPage()
{
    if (!isVisible())
        return;
    goToPage(1);
}

void PagesNavigator::previousPage()
{
    if (!isVisible())
        return;
    const int value = ui->currentPage->value();
    if (value <= 1)
        return;
    goToPage(value - 1);
}

void PagesNavigator::nextPage()
{
    if (!isVisible())
        return;
    const int value = ui->currentPage->value();
    if (value >= pagesCount())
        return;
    goToPage(value + 1);
}

void PagesNavigator::lastPage()
{
    if (!isVisible())
        return;
    const int count = pagesCount();
    if (count < 1)
        return;
    goToPage(count);
}

// Correcting the box changes its value and so runs this slot again, nested, with the number in
// range; the outer call then repeats the page change and the fit for the same number. With 5
// pages, a 9 that arrives here leads to a nested call with 5, and both calls end on page 5.
void PagesNavigator::currentPageNumChanged(int number)
{
    if (number <= 0) {
        number = 1;
        ui->currentPage->setValue(number);
    } else if (number > pagesCount() && pagesCount() > 0) {
        number = pagesCount();
        ui->currentPage->setValue(number);
    }
    if (sheet)
        sheet->setCurrentPage(number);
    fit();
}

void PagesNavigator::addNew()
{
    if (!isVisible())
        return;
    emit addNewPageRequest();
}

void PagesNavigator::removeCurrent()
{
    if (!isVisible())
        return;
    emit removeCurrentPageRequest();
}

void PagesNavigator::fitPageNum(int number)
{
    goToPage(number);
}

void PagesNavigator::pagesNumChanged()
{
    if (designer && sheet && designer->getGrid())
        designer->getGrid()->setPositions(sheet->getPagesPositions());
}

void PagesNavigator::newPageAdded()
{
    setPagesNum(pagesCount());
    pagesNumChanged();
}

void PagesNavigator::pageRemoved()
{
    setPagesNum(pagesCount());
    pagesNumChanged();
    // Neither the box nor the sheet may point past the new last page: the box is corrected first
    // (its change makes the page current and fits it), then the sheet when it still points past.
    const int count = pagesCount();
    // With no page left there is no last page to return to, so box and sheet keep their numbers.
    if (count < 1)
        return;
    if (ui->currentPage->value() > count)
        ui->currentPage->setValue(count);
    if (sheet && sheet->getCurrentPage() > count) {
        sheet->setCurrentPage(count);
        fit();
    }
}

void PagesNavigator::updateCurrentPage()
{
    if (!sheet)
        return;
    const QPointF centre = sheet->getScreenCenter();
    const QList<SheetPage> pages = sheet->getPages();
    if (pages.isEmpty())
        return;
    QList<float> distances;
    distances.reserve(pages.size());
    for (const SheetPage& page : pages)
        distances.append(float(std::fabs(centre.y() - page.center().y())));
    const int result = pageByDistances(distances);
    {
        // With the box's signals blocked currentPageNumChanged does not run, so the view is not
        // fitted and stays where it was scrolled to. That is also why the sheet has to be told the
        // page separately below.
        const QSignalBlocker blocker(ui->currentPage);
        ui->currentPage->setValue(result);
    }
    sheet->setCurrentPage(result);
}
