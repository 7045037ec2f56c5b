#pragma once

#include "corpus_export.h"

#include "core/model/projects/sheetElements/papersheet.h"

#include <QPointF>

#include <memory>

/// One page of a sheet: its place and size in scene units and its paper. Copies share the paper.
class CORPUS_EXPORT SheetPage
{
public:
    SheetPage(PaperSheet::PaperFormat format, PaperSheet::PaperOrientation orientation);
    SheetPage(const SheetPage& other) = default;
    SheetPage& operator=(const SheetPage& other) = default;
    virtual ~SheetPage();

    QPointF getPosition() const { return position; }
    /// Moves the page and its paper so that the top-left corner is at p.
    void setPosition(const QPointF& p);
    QPointF center() const { return pageCenter; }
    /// Takes width, height and centre from the paper again.
    void calculatePageCenter();

    float top() const { return float(position.y()); }
    float bottom() const { return float(position.y() + height); }
    float getWidth() const { return width; }
    float getHeight() const { return height; }
    /// The page height plus a gap of 5 % of it.
    double step() const;

    /// One step down or up, with the paper.
    void moveDown();
    void moveUp();

    PaperSheet::PaperFormat getPaperFormat() const { return paperSheet->getPaperFormat(); }
    PaperSheet::PaperOrientation getPaperOrientation() const { return paperSheet->getPaperOrientation(); }
    void setPaperFormat(PaperSheet::PaperFormat format);
    void setPaperOrientation(PaperSheet::PaperOrientation orientation);
    std::shared_ptr<PaperSheet> getPaperSheet() const { return paperSheet; }

    int getPageNo() const { return pageNo; }
    void setPageNo(int value) { pageNo = value; }

private:
    void moveBy(double dy);

    QPointF position;
    QPointF pageCenter;
    float width = 0.0f;
    float height = 0.0f;
    int pageNo = 0;
    std::shared_ptr<PaperSheet> paperSheet;
};
