// The editable text item: its context menu answered as a user would (the real clipboard, menus found
// through the active popup), paste shortcuts and drops that take plain text only, and the drag
// handle of an element's label.

#include "core/model/models/figures/circle2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/textgraphicsitem.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/tests/electrictestsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Read as HTML, this would become a bold x and an image loaded from a file. Taken as plain text it
// keeps every character, so comparing the item's text with this constant tells the two apart.
const QString MARKUP = QStringLiteral("<b>x</b><img src=\"file:///etc/hostname\">");

/// Answers the popup menus shown while an event is handled: step receives each newly shown menu and
/// returns true once it has given its last answer. The active popup is looked for on every pass of
/// the menu's own event loop.
class PopupAnswers
{
public:
    // Must be created before the event that opens the menu, because the menu's own loop blocks the
    // sender until it closes. The slot captures this, so the object has to stay in scope until the
    // event has been handled; destroying it ends the timer and the connection.
    explicit PopupAnswers(std::function<bool(QMenu*)> step) : step(std::move(step))
    {
        timer.setInterval(1);
        clock.start();
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // The timer is not stopped in this branch, so if closing one popup uncovers another,
            // such as the menu behind a submenu, the next tick closes that one as well.
            if (clock.elapsed() > 60000) {
                // A failure guard only: a menu nobody answers would hold the test for ever.
                ADD_FAILURE() << "a menu was left unanswered";
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                return;
            }
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // The cast gives null when there is no popup or it is not a menu. The same menu is met
            // again on every tick while it stays open, so it is handed to the step only once.
            if (!menu || menu == last || !menu->isVisible())
                return;
            // Remembered before the step runs, so that a tick arriving while the step is still
            // handling events does not pass it the same menu again.
            last = menu;
            ++seen;
            // The parameter of the constructor has the same name and is not captured, hence the
            // explicit this. A step that returns false keeps the timer going for the next menu, as
            // when a submenu is opened.
            if (this->step(menu))
                timer.stop();
        });
        timer.start();
    }

    // Counts the menus handed to the step, so a test can tell that none, one, or a menu and its
    // submenu appeared.
    int seen = 0;

private:
    std::function<bool(QMenu*)> step;
    QTimer timer;
    QElapsedTimer clock;
    // A QPointer turns null when its menu is destroyed. With a plain pointer, a new menu created
    // at the same address would be taken for the one already answered and would stay open.
    QPointer<QMenu> last;
};

// Looks for the exact text among the direct entries only; those of a submenu have to be looked up
// in the submenu itself. Gives null if there is none, which
// specialKeysInsertTheKeyBetweenDollarSigns uses to tell the two menus apart.
QAction* actionOf(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Sent straight to the widget, so it works without keyboard focus. No key release follows.
void press(QWidget* widget, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

/// Chooses the entry with the keyboard, as a user would.
void choose(QMenu* menu, const QString& text)
{
    // The assertion macro returns from the function without a value, which is why choose is void.
    QAction* action = actionOf(menu, text);
    ASSERT_NE(action, nullptr) << text.toStdString();
    // Return triggers whatever entry is active, so the entry has to be made active first.
    menu->setActiveAction(action);
    press(menu, Qt::Key_Return);
}

/// A right-click on the item; whatever menus appear are answered by answers.
bool rightClick(QGraphicsScene& scene, QGraphicsItem* item)
{
    // Goes straight to the item, with no search for what lies under the point. If a menu opens,
    // the call returns only after that menu has closed, so a PopupAnswers object must already be
    // waiting.
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setReason(QGraphicsSceneContextMenuEvent::Mouse);
    event.setPos(item->boundingRect().center());
    event.setScenePos(item->mapToScene(event.pos()));
    event.setScreenPos(QPoint(100, 100));
    // Events start out accepted. Cleared here, the flag returned below is true only if the item
    // took the event.
    event.setAccepted(false);
    scene.sendEvent(item, &event);
    return event.isAccepted();
}

bool sendKey(QGraphicsScene& scene, QGraphicsItem* item, int key, Qt::KeyboardModifiers modifiers,
             const QString& text = QString())
{
    // The event starts accepted, so false means that the item explicitly passed it on. By default
    // it carries no text, so a key sent this way types no character by itself.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    scene.sendEvent(item, &event);
    return event.isAccepted();
}

/// Nothing of the document is an image or any other object.
bool onlyText(QTextDocument* document)
{
    // Visits every fragment of every block; object type 0 is Qt's value for ordinary text. The
    // search of the generated HTML at the end is a second, independent look for images.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat() || it.fragment().charFormat().objectType() != 0)
                return false;
    return !document->toHtml().contains(QLatin1String("<img"));
}

/// A text component in a scene, its item being edited.
class TextItemMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clipboard is shared by the whole application, so it is emptied before and after each
        // test; otherwise one test's text would enable "Paste" in the next.
        QApplication::clipboard()->clear();
        component = std::make_shared<TextSheet>(QStringLiteral("abc"), QFont(QStringLiteral("Arial"), 10), Qt::black);
        // The item is asked for only after the component has joined the scene. A failed assertion
        // here keeps the test body from running with a null item.
        component->addToScene(&scene);
        item = component->getTextItem();
        ASSERT_NE(item, nullptr);
    }
    void TearDown() override
    {
        // The component takes its item out while the scene still exists.
        component->removeFromScene(&scene);
        QApplication::clipboard()->clear();
    }

public:
    // Public because the paste cases below get the fixture as a TextItemMenus reference, and
    // through that type the derived test class could not reach protected members.
    QGraphicsScene scene;
    std::shared_ptr<TextSheet> component;
    // Borrowed from the component, which provides it; the fixture never deletes it.
    TextGraphicsItem* item = nullptr;
};

TEST_F(TextItemMenus, withoutInteractionTheRightClickGoesToTheStandardHandling)
{
    // Only a fallback: if a menu did open, it would be closed at once and counted instead of
    // blocking the test.
    PopupAnswers answers([](QMenu* menu) {
        menu->close();
        return true;
    });
    EXPECT_FALSE(rightClick(scene, item)) << "left to the text item's own handling, which passes it on";
    // A menu shown without a loop of its own would not be counted by the timer, so it is looked
    // for directly as well.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(answers.seen, 0);
}

TEST_F(TextItemMenus, copyNeedsASelectionAndPasteAClipboardText)
{
    component->setEditMode(true, false, false);
    // Both flags start as true, so the false expected later can only have been read from the menu.
    bool copyEnabled = true;
    bool pasteEnabled = true;
    QStringList entries;
    {
        // The entries and their state are read inside the step, while the menu is surely alive.
        // Escape then closes it without choosing anything. The inner block ends this helper before
        // the next one is created.
        PopupAnswers answers([&](QMenu* menu) {
            for (QAction* action : menu->actions())
                entries.append(action->text());
            copyEnabled = actionOf(menu, QStringLiteral("Copy"))->isEnabled();
            pasteEnabled = actionOf(menu, QStringLiteral("Paste"))->isEnabled();
            press(menu, Qt::Key_Escape);
            return true;
        });
        EXPECT_TRUE(rightClick(scene, item));
        EXPECT_EQ(answers.seen, 1);
    }
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("Special keys")}));
    EXPECT_FALSE(copyEnabled);
    EXPECT_FALSE(pasteEnabled);
    // Ctrl+V with an empty clipboard inserts nothing.
    EXPECT_TRUE(sendKey(scene, item, Qt::Key_V, Qt::ControlModifier));
    EXPECT_EQ(item->toPlainText(), QStringLiteral("abc"));
    EXPECT_EQ(component->getExpression(), QStringLiteral("abc"));

    // All selected: "Copy" puts it on the clipboard.
    component->setEditMode(false, false, false);
    // Edit mode is left and entered again, this time with the second argument true, which selects
    // the whole text.
    component->setEditMode(true, true, false);
    {
        PopupAnswers answers([&](QMenu* menu) {
            copyEnabled = actionOf(menu, QStringLiteral("Copy"))->isEnabled();
            choose(menu, QStringLiteral("Copy"));
            return true;
        });
        rightClick(scene, item);
    }
    EXPECT_TRUE(copyEnabled);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));

    // "Paste" replaces the selection and hands the text to the component.
    QApplication::clipboard()->setText(QStringLiteral("$contractor$ 7"));
    {
        // The whole text is still selected from before, so the pasted text takes the place of
        // "abc" instead of joining it.
        PopupAnswers answers([&](QMenu* menu) {
            pasteEnabled = actionOf(menu, QStringLiteral("Paste"))->isEnabled();
            choose(menu, QStringLiteral("Paste"));
            return true;
        });
        rightClick(scene, item);
    }
    EXPECT_TRUE(pasteEnabled);
    EXPECT_EQ(item->toPlainText(), QStringLiteral("$contractor$ 7"));
    EXPECT_EQ(component->getExpression(), QStringLiteral("$contractor$ 7"));
    // The key between the dollar signs is not replaced by a value here: text and expression read
    // the same.
    EXPECT_EQ(component->getText(), QStringLiteral("$contractor$ 7"));
}

TEST_F(TextItemMenus, onlyControlVIsTheItemsPaste)
{
    component->setEditMode(true, false, false);
    QApplication::clipboard()->setText(QStringLiteral("Z"));
    EXPECT_FALSE(sendKey(scene, item, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier))
        << "Ctrl+Shift+V goes to the default handling, which does not take it";
    EXPECT_EQ(item->toPlainText(), QStringLiteral("abc"));
    EXPECT_TRUE(sendKey(scene, item, Qt::Key_V, Qt::ControlModifier));
    // Nothing was selected and the cursor stood at the start, so "Z" lands in front of "abc".
    EXPECT_EQ(item->toPlainText(), QStringLiteral("Zabc"));
    EXPECT_EQ(component->getExpression(), QStringLiteral("Zabc"));
}

TEST_F(TextItemMenus, specialKeysInsertTheKeyBetweenDollarSigns)
{
    component->setEditMode(true, false, false);
    QStringList entries;
    {
        // The step runs twice. The first menu has the "Special keys" entry, so its submenu is
        // listed and opened; the submenu has no such entry, the lookup gives null, and the key is
        // chosen there.
        PopupAnswers answers([&](QMenu* menu) {
            if (QAction* keys = actionOf(menu, QStringLiteral("Special keys"))) {
                for (QAction* entry : keys->menu()->actions())
                    entries.append(entry->text());
                menu->setActiveAction(keys); // opens the submenu, answered next
                // If making the entry active has not shown the submenu yet, the Right key opens
                // it. Pressing it only when needed avoids sending the key to a menu that is
                // already open.
                if (!keys->menu()->isVisible())
                    press(menu, Qt::Key_Right);
                return false;
            }
            choose(menu, QStringLiteral("$user_name$ - User name"));
            return true;
        });
        rightClick(scene, item);
        // The main menu and the submenu each count once.
        EXPECT_EQ(answers.seen, 2);
    }
    EXPECT_EQ(entries,
              (QStringList{QStringLiteral("$sheetNumber$ - Published sheet number"),
                           QStringLiteral("$user_name$ - User name"), QStringLiteral("$designer_name$ - Designer name"),
                           QStringLiteral("$contractor$ - Contractor name")}));
    EXPECT_EQ(item->toPlainText(), QStringLiteral("$user_name$abc"));
    // The map leads from the visible entry to the bare key; the dollar signs are added on
    // insertion.
    EXPECT_EQ(item->getSpecialKeyEntries().value(QStringLiteral("$user_name$ - User name")),
              QStringLiteral("user_name"));
    // The component follows at the next key press.
    EXPECT_EQ(component->getExpression(), QStringLiteral("abc"));
    // End carries no text and so changes nothing in the item, but handling the key passes the
    // inserted text on to the component.
    sendKey(scene, item, Qt::Key_End, Qt::NoModifier);
    EXPECT_EQ(component->getExpression(), QStringLiteral("$user_name$abc"));
}

TEST(TextGraphicsItem, specialKeysDependOnTheOwner)
{
    // The label is created before the item that holds a raw pointer to it, so it is destroyed
    // after it.
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("L"), QFont());
    TextGraphicsItem free(QStringLiteral("free"), nullptr, nullptr);
    TextGraphicsItem ofLabel(QStringLiteral("label"), nullptr, label.get());
    const struct
    {
        const char* owner;
        TextGraphicsItem* item;
        QStringList keys;
    } cases[] = {{"none", &free, {}}, {"label", &ofLabel, {QStringLiteral("$user_name$ - User name")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner);
        QGraphicsScene scene;
        scene.addItem(c.item);
        // Without text interaction the item would not show its own menu, as the first test of the
        // fixture shows.
        c.item->setTextInteraction(true);
        QStringList entries;
        bool disabled = false;
        {
            PopupAnswers answers([&](QMenu* menu) {
                QMenu* keys = actionOf(menu, QStringLiteral("Special keys"))->menu();
                for (QAction* entry : keys->actions())
                    entries.append(entry->text());
                // An entry that is disabled and one whose submenu is empty both count as offering
                // nothing.
                disabled = !actionOf(menu, QStringLiteral("Special keys"))->isEnabled() || keys->isEmpty();
                press(menu, Qt::Key_Escape);
                return true;
            });
            rightClick(scene, c.item);
        }
        EXPECT_EQ(entries, c.keys);
        EXPECT_EQ(disabled, c.keys.isEmpty());
        // A scene deletes the items it still holds. These live on the stack, so they have to be
        // taken out before the scene ends.
        scene.removeItem(c.item);
    }
}

// Markup on the clipboard or in a drop is never interpreted: it cannot name resources to load.
TEST_F(TextItemMenus, pastesAndDropsArePlainText)
{
    // The same string is offered as HTML and as plain text, so the result shows which of the two
    // was read. The clipboard takes ownership of the data, hence the new without a delete.
    const auto richClipboard = [] {
        auto* data = new QMimeData;
        data->setHtml(MARKUP);
        data->setText(MARKUP);
        QApplication::clipboard()->setMimeData(data);
    };
    const struct
    {
        const char* how;
        // Each way of pasting gets the fixture as an argument, so that one loop can apply the same
        // checks to all of them.
        std::function<void(TextItemMenus&)> paste;
    } cases[] = {
        {"Ctrl+V", [](TextItemMenus& t) { sendKey(t.scene, t.item, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](TextItemMenus& t) { sendKey(t.scene, t.item, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"menu",
         [](TextItemMenus& t) {
             PopupAnswers answers([](QMenu* menu) {
                 choose(menu, QStringLiteral("Paste"));
                 return true;
             });
             rightClick(t.scene, t.item);
         }},
        {"drop",
         [](TextItemMenus& t) {
             // Here the data may live on the stack: the event only refers to it and is handled
             // before the function returns.
             QMimeData data;
             data.setHtml(MARKUP);
             data.setText(MARKUP);
             QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
             drop.setMimeData(&data);
             drop.setPos(t.item->boundingRect().center());
             drop.setScenePos(t.item->mapToScene(drop.pos()));
             // The source offers a move and proposes it. The item has to change the action to a
             // copy itself, since a source that sees a completed move would remove its own text.
             drop.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
             drop.setProposedAction(Qt::MoveAction);
             drop.setDropAction(Qt::MoveAction);
             t.scene.sendEvent(t.item, &drop);
             EXPECT_TRUE(drop.isAccepted());
             EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << "the source keeps what was dragged";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Each round starts from an empty text and a newly entered edit mode, so nothing pasted in
        // the round before can satisfy the checks.
        component->setExpression(QString(), false);
        component->setEditMode(true, true, false);
        richClipboard();
        c.paste(*this);
        // Interpreted markup would lose its tags in the plain text and fail here.
        EXPECT_EQ(item->toPlainText(), MARKUP);
        EXPECT_TRUE(onlyText(item->document()));
        EXPECT_EQ(component->getExpression(), MARKUP);
        component->setEditMode(false, false, false);
    }
    component->setExpression(QStringLiteral("abc"), false);

    // Markup alone is no text: nothing arrives.
    component->setEditMode(true, true, false);
    // This time there is only HTML and no text form beside it. The whole "abc" is selected, so the
    // checks also show that a refused drop or paste does not delete the selection.
    QMimeData markupOnly;
    markupOnly.setHtml(MARKUP);
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&markupOnly);
    drop.setPos(item->boundingRect().center());
    scene.sendEvent(item, &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(item->toPlainText(), QStringLiteral("abc"));
    auto* html = new QMimeData;
    html->setHtml(MARKUP);
    QApplication::clipboard()->setMimeData(html);
    sendKey(scene, item, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(item->toPlainText(), QStringLiteral("abc"));
    EXPECT_TRUE(onlyText(item->document()));
}

// Adding the label to the element is what makes it draggable; compare
// aLabelOfNoElementHasNoHandle. The callers hold the returned element for as long as they use the
// label.
std::shared_ptr<ElectricElement> elementWithLabel(const std::shared_ptr<ElectricLabel>& label)
{
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Circle2d>(QPointF(0, 0), 1.0f));
    auto element = std::make_shared<ElectricElement>(CUID(), symbol);
    element->addElectricLabel(label);
    return element;
}

// Sends a press and one move but no release, so the caller can still see the drag in progress. The
// distance is added to scene and item positions alike, which is right only for an item that is
// neither scaled nor rotated.
void dragBy(QGraphicsScene& scene, QGraphicsItem* item, QPointF from, QPointF by)
{
    QGraphicsSceneMouseEvent down(QEvent::GraphicsSceneMousePress);
    down.setButton(Qt::LeftButton);
    down.setButtons(Qt::LeftButton);
    down.setPos(from);
    down.setScenePos(item->mapToScene(from));
    down.setButtonDownScenePos(Qt::LeftButton, down.scenePos());
    scene.sendEvent(item, &down);
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setButtons(Qt::LeftButton);
    move.setLastScenePos(down.scenePos());
    move.setScenePos(down.scenePos() + by);
    move.setPos(from + by);
    move.setLastPos(from);
    move.setButtonDownScenePos(Qt::LeftButton, down.scenePos());
    scene.sendEvent(item, &move);
}

TEST(TextGraphicsItem, theHandleDragsALabelOfAnElement)
{
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("K1"), QFont());
    auto element = elementWithLabel(label);
    label->setPosition(QPointF(1, 2));
    QGraphicsScene scene;
    auto* item = new TextGraphicsItem(QStringLiteral("K1"), nullptr, label.get());
    scene.addItem(item);
    // Deliberately not the label's own position (1, 2): the drag must shift both by the same
    // distance, not copy one to the other.
    item->setPos(30, 40);
    QGraphicsEllipseItem* handle = item->getHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->parentItem(), item);
    // The square reaches from -15 to 0 in both directions, so its lower right corner touches the
    // item's origin. A press at (-5, -5) hits it, one at (5, 5) does not.
    EXPECT_EQ(handle->rect(), QRectF(-15, -15, 15, 15));
    EXPECT_EQ(handle->pen().color(), QColor(Qt::white));
    EXPECT_EQ(handle->pen().width(), 0);
    EXPECT_EQ(handle->brush().style(), Qt::NoBrush);
    EXPECT_TRUE(handle->flags() & QGraphicsItem::ItemIgnoresTransformations);
    EXPECT_EQ(handle->cursor().shape(), Qt::SizeAllCursor);

    dragBy(scene, item, QPointF(-5, -5), QPointF(10, 5));
    EXPECT_TRUE(item->isDragging());
    // The drag is 10 to the right and 5 down. The label goes from (1, 2) to (1 + 10, 2 - 5) = (11,
    // -3), the item from (30, 40) to (40, 45).
    EXPECT_EQ(label->getPosition(), QPointF(11, -3)) << "the label's y axis points up";
    EXPECT_EQ(item->pos(), QPointF(40, 45));

    // A press on the text itself is no drag.
    dragBy(scene, item, QPointF(5, 5), QPointF(10, 5));
    // The first drag was never released, so this press also has to end the state it left behind.
    EXPECT_FALSE(item->isDragging());
    EXPECT_EQ(label->getPosition(), QPointF(11, -3));
    // Deleting the item takes it out of the scene, so the scene does not delete it a second time.
    delete item;

    // The label's own editor gets the handle too.
    label->setEditMode(true);
    ASSERT_NE(label->getEditor(), nullptr);
    EXPECT_NE(label->getEditor()->getHandle(), nullptr);
    label->setEditMode(false);
}

// button is the one that caused the event and buttons are those held down afterwards: a move has
// no causing button, and a release of the left button leaves none held.
void mouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// In a view the handle keeps its screen size: it is hit where it is drawn, however small the text is
// scaled, and the moves after the press reach the item.
TEST(TextGraphicsItem, theHandleIsHitWhereTheViewDrawsIt)
{
    for (const bool editing : {false, true}) {
        SCOPED_TRACE(editing ? "editing" : "not editing");
        auto label = std::make_shared<ElectricLabel>(QStringLiteral("K1"), QFont());
        auto element = elementWithLabel(label);
        label->setPosition(QPointF(0, 0));
        // A fixed scene rectangle, so that the view does not shift as items are added or moved. At
        // zoom 2 its 200 units match the 400 pixels of the view.
        QGraphicsScene scene(-100, -100, 200, 200);
        QGraphicsView view(&scene);
        view.resize(400, 400);
        view.scale(2, 2);
        view.show();
        auto* item = new TextGraphicsItem(QStringLiteral("K1"), nullptr, label.get());
        // The text shrinks to a hundredth. If the handle shrank with it, the press 7 pixels away
        // from the origin would miss.
        item->setScale(0.01);
        scene.addItem(item);
        if (editing)
            item->setTextInteraction(true);
        view.centerOn(0, 0);
        const QPoint origin = view.mapFromScene(item->pos());
        // The handle covers 15 pixels up and to the left of the origin, so 7 pixels each way is
        // about its middle.
        const QPoint onHandle = origin - QPoint(7, 7);
        // Unlike dragBy, this goes through the viewport, so the view itself must find the handle
        // and keep sending the later moves to the item.
        mouse(view.viewport(), QEvent::MouseButtonPress, onHandle, Qt::LeftButton, Qt::LeftButton);
        EXPECT_TRUE(item->isDragging());
        mouse(view.viewport(), QEvent::MouseMove, onHandle + QPoint(20, 10), Qt::NoButton, Qt::LeftButton);
        mouse(view.viewport(), QEvent::MouseButtonRelease, onHandle + QPoint(20, 10), Qt::LeftButton, Qt::NoButton);
        // 20 x 10 pixels at zoom 2 are 10 x 5 scene units.
        EXPECT_NEAR(item->pos().x(), 10, 1e-6);
        EXPECT_NEAR(item->pos().y(), 5, 1e-6);
        EXPECT_NEAR(label->getPosition().x(), 10, 1e-6);
        // Down on the screen is positive in the scene and negative for the label: 10 pixels down
        // give 5 for the item and -5 here.
        EXPECT_NEAR(label->getPosition().y(), -5, 1e-6);
        delete item;
    }
}

TEST(TextGraphicsItem, aLabelOfNoElementHasNoHandle)
{
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("free"), QFont());
    label->setPosition(QPointF(1, 2));
    QGraphicsScene scene;
    auto* item = new TextGraphicsItem(QStringLiteral("free"), nullptr, label.get());
    scene.addItem(item);
    EXPECT_EQ(item->getHandle(), nullptr);
    // The same gesture that moves the label of an element in theHandleDragsALabelOfAnElement;
    // without a handle neither label nor item may move.
    dragBy(scene, item, QPointF(-5, -5), QPointF(10, 5));
    EXPECT_FALSE(item->isDragging());
    EXPECT_EQ(label->getPosition(), QPointF(1, 2));
    EXPECT_EQ(item->pos(), QPointF(0, 0));
    delete item;
}

TEST(TextGraphicsItem, doubleClickSelectsTheWordWhileEditing)
{
    QGraphicsScene scene;
    auto* item = new TextGraphicsItem(QStringLiteral("alpha beta"), nullptr, nullptr);
    scene.addItem(item);
    item->setTextInteraction(true);
    QTextCursor cursor = item->textCursor();
    // "beta" covers positions 6 to 10, so 8 is in the middle of the word. textCursor() returns a
    // copy, which takes effect only once it is set back.
    cursor.setPosition(8);
    item->setTextCursor(cursor);
    // The event is given no position, so the word must come from the text cursor; the point (0, 0)
    // lies nowhere near "beta".
    QGraphicsSceneMouseEvent twice(QEvent::GraphicsSceneMouseDoubleClick);
    twice.setButton(Qt::LeftButton);
    twice.setButtons(Qt::LeftButton);
    scene.sendEvent(item, &twice);
    EXPECT_EQ(item->textCursor().selectedText(), QStringLiteral("beta"));
    delete item;
}

} // namespace
