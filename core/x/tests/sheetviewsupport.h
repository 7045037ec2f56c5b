#pragma once

// Helpers of the sheet view and sheet designer tests: a shown sheet designer on a real A4 sheet of a
// real project, with the calibrated scene units, mouse events delivered to the view's viewport the way
// the application delivers them (ignored events go on to the designer), and a few real components.

#include "viewtestsupport.h"

#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/projectiondimmanager.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designersheet.h"
#include "core/x/xcore/xqtsheetcore.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QMouseEvent>
#include <QPen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace sheetview {

constexpr float CALIBRATED = 3.7792895f;

/// A sheet designer that records the scale steps the view asks for.
class RecordingSheetDesigner : public DesignerSheet
{
public:
    using DesignerSheet::DesignerSheet;

    void scaleSelectedSheetComponents(float factor, QPointF& from, QPointF& to,
                                      std::shared_ptr<SheetComponent> component,
                                      SheetComponent::RectPosition position) override
    {
        factors << factor;
        DesignerSheet::scaleSelectedSheetComponents(factor, from, to, component, position);
    }

    void press(QMouseEvent* event) { mousePressEvent(event); }
    void release(QMouseEvent* event) { mouseReleaseEvent(event); }
    void key(QKeyEvent* event) { keyPressEvent(event); }
    /// A wheel event made by a test is not spontaneous, so the application does not pass it on from
    /// the view to the designer: the test hands it over.
    void wheel(QWheelEvent* event) { wheelEvent(event); }

    QList<float> factors;
};

/// Keeps the class-wide values of the sheet classes as they were.
class SheetStatics
{
public:
    SheetStatics()
        : calibration(Sheet::calibrationMultiplier), zoomed(Sheet::zoomedMode), radius(ProjectionDimManager::pickRadius)
    {
    }
    ~SheetStatics()
    {
        Sheet::calibrationMultiplier = calibration;
        Sheet::zoomedMode = zoomed;
        ProjectionDimManager::pickRadius = radius;
    }

private:
    float calibration;
    bool zoomed;
    float radius;
};

class SheetViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Sheet::calibrationMultiplier = CALIBRATED;
        settings.set(QStringLiteral("General/Enable animations"), false);
        project = viewtest::makeProject();
        sheet = std::make_shared<Sheet>(project.get(), PaperSheet::A4);
        designer = std::make_unique<RecordingSheetDesigner>(project, sheet, nullptr, nullptr);
        designer->resize(800, 600);
        designer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(designer.get()));
        core = designer->getSheetCore();
        ASSERT_TRUE(core);
        core->setZoom(1.0f);
        core->centerOn(QPointF(300, 300));
    }
    void TearDown() override
    {
        designer.reset();
        selector()->unselectAllSheetComponents();
    }

    SelectionManager* selector() { return project->selector().get(); }
    QList<SheetComponentPtr> selected()
    {
        auto* list = selector()->getSelectedSheetComponents();
        return list ? *list : QList<SheetComponentPtr>();
    }

    QWidget* viewport() { return core->viewport(); }
    QPoint at(const QPointF& scenePoint) { return core->mapFromScene(scenePoint); }

    /// A mouse event sent to the viewport; ignored events travel on to the designer.
    void send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, QPointF(p), QPointF(viewport()->mapToGlobal(p)), button, buttons, modifiers);
        QApplication::sendEvent(viewport(), &event);
    }
    void move(QPoint p, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseMove, p, Qt::NoButton, buttons, modifiers);
    }
    void press(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, p, button, button, modifiers);
    }
    void release(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    }
    /// Move there, press and release.
    void click(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        move(p, Qt::NoButton, modifiers);
        press(p, modifiers);
        release(p);
    }

    std::shared_ptr<FigureSheet> figure(Figure::FigureType type, const QRectF& rect, bool filled)
    {
        auto f = std::make_shared<FigureSheet>(type, rect, QPen(Qt::black, 0.5), filled ? QBrush(Qt::red) : QBrush());
        sheet->addComponent(f);
        return f;
    }
    std::shared_ptr<TextSheet> text(const QString& value, const QPointF& position)
    {
        auto t = std::make_shared<TextSheet>(value, QFont(QStringLiteral("Arial"), 12), QColor(Qt::black));
        t->setPosition(float(position.x()), float(position.y()));
        sheet->addComponent(t);
        return t;
    }
    std::shared_ptr<ImageSheet> image(const QRectF& rect)
    {
        auto i = std::make_shared<ImageSheet>();
        QImage picture(int(rect.width()), int(rect.height()), QImage::Format_RGB32);
        picture.fill(Qt::green);
        i->setImage(picture);
        i->setPosition(float(rect.x()), float(rect.y()));
        sheet->addComponent(i);
        return i;
    }

    SheetStatics statics;
    viewtest::SettingsScope settings;
    std::shared_ptr<SwitchboardProject> project;
    std::shared_ptr<Sheet> sheet;
    std::unique_ptr<RecordingSheetDesigner> designer;
    XQTSheetCore* core = nullptr;
};

} // namespace sheetview
