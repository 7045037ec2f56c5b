/*
 * Keeps a page's stored position, size and centre in step with its paper: moves shift the paper's
 * rectangle as well, and each change of place, format or orientation ends in calculatePageCenter.
 */
#include "core/model/projects/sheetElements/sheetpage.h"

SheetPage::SheetPage(PaperSheet::PaperFormat format, PaperSheet::PaperOrientation orientation)
    : paperSheet(std::make_shared<PaperSheet>(format))
{
    paperSheet->setPaperOrientation(orientation);
    calculatePageCenter();
}

SheetPage::~SheetPage() = default;

void SheetPage::calculatePageCenter()
{
    width = paperSheet->width();
    height = paperSheet->height();
    pageCenter = QPointF(position.x() + width * 0.5, position.y() + height * 0.5);
}

double SheetPage::step() const
{
    // A page 200 high gives a step of 210.
    const double h = height;
    return h + 0.05 * h;
}

void SheetPage::moveBy(double dy)
{
    position.ry() += dy;
    paperSheet->setPaperRect(paperSheet->getPaperRect().translated(0.0, dy));
    calculatePageCenter();
}

void SheetPage::moveDown()
{
    moveBy(step());
}

void SheetPage::moveUp()
{
    moveBy(-step());
}

void SheetPage::setPosition(const QPointF& p)
{
    position = p;
    const QRectF rect = paperSheet->getPaperRect();
    // The shift is measured from the paper's own corner, not from the old position, so page and
    // paper coincide afterwards even if they differed before.
    paperSheet->setPaperRect(rect.translated(p - rect.topLeft()));
    calculatePageCenter();
}

void SheetPage::setPaperFormat(PaperSheet::PaperFormat format)
{
    paperSheet->setPaperFormat(format);
    calculatePageCenter();
}

void SheetPage::setPaperOrientation(PaperSheet::PaperOrientation orientation)
{
    paperSheet->setPaperOrientation(orientation);
    calculatePageCenter();
}
