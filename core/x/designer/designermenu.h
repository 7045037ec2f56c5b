#pragma once

#include "viewcraft_export.h"

#include <QList>
#include <QWidget>

class Designer;
class QPropertyAnimation;
class QToolButton;

/// A frameless, half-transparent strip of tool buttons along the top edge of a designer: copies of a
/// tool panel's buttons, each click passed on to the panel's button. Fades in and out; fade-ins and
/// fade-outs nest, so the menu fades out when the last request ends.
class VIEWCRAFT_EXPORT DesignerMenu : public QWidget
{
    Q_OBJECT

public:
    explicit DesignerMenu(Designer* designer);
    ~DesignerMenu() override;

    /// Replaces the copies; the menu fades out when the first supplied button is destroyed.
    void connectButtons(const QList<QToolButton*>& buttons);
    bool isMenuVisible() const { return menuVisible; }
    /// The window opacity the next fade-in ends at.
    void setMenuOpacity(float value) { menuOpacity = value; }
    float getMenuOpacity() const { return menuOpacity; }
    /// Fade-ins not yet matched by a fade-out.
    int getShowCount() const { return showCount; }
    QList<QToolButton*> getButtons() const { return buttons; }
    /// Along the designer's top edge, spanning its width.
    void updateGeometry();

public slots:
    void showAnimated();
    void hideAnimated();
    void slotSetButtonsVisibility(int type, bool val);
    void slotSetButtonsEnable(int type, bool val);

private slots:
    void designerMoveEvent();
    void designerResizeEvent();
    void designerShowEvent();
    void designerHideEvent();
    void slotAnimationShowFinished();
    void slotAnimationHideFinished();

private:
    Designer* designer = nullptr;
    QWidget* buttonRow = nullptr;
    QPropertyAnimation* showAnimation = nullptr;
    QPropertyAnimation* hideAnimation = nullptr;
    QList<QToolButton*> buttons;
    bool menuVisible = false;
    float menuOpacity = 0.7f;
    int showCount = 0;
};
