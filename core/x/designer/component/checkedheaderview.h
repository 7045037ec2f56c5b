#pragma once

#include "viewcraft_export.h"

#include <QHeaderView>

/// A header view with a check box in its first section that a click cycles through two or three
/// states, reporting each new state.
class VIEWCRAFT_EXPORT CheckedHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    CheckedHeaderView(Qt::Orientation orientation, bool threeState, QWidget* parent = nullptr);
    ~CheckedHeaderView() override;

    /// When enabled and different: stores the state and repaints section 0; no signal.
    void setCheckState(Qt::CheckState state);
    Qt::CheckState getCheckState() const { return checkState; }
    /// When enabled and different: stores the flag; a partial box then becomes checked. No signal.
    void setThreeState(bool value);
    bool isThreeState() const { return threeState; }

signals:
    void signalChangeCheckState(Qt::CheckState checkState);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QRect checkBoxRect(const QRect& sourceRect) const;

    bool threeState = false;
    Qt::CheckState checkState = Qt::Unchecked;
};
