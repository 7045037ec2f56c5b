// Labels and the text item that edits them.

#include "core/model/models/figures/circle2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/textgraphicsitem.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/objectstreams.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <iterator>
#include <random>

using electrictest::SwitchesGuard;

// Checks that a label keeps its text, expression, font, place and rotation in step with the Qt
// item that draws it. Positions are held with y pointing up, while the item's own pos() has y
// negated, so several tests read both. Bare labels suffice for the value checks; painting and
// editing need a QGraphicsScene that the label has joined. Tests that write the static scale,
// style or draw mode create a SwitchesGuard first. The editor is tested through the label that
// opens it and then as an item of its own.
TEST(ElectricLabel, expressionsAndFirstLine)
{
    ElectricLabel label(QStringLiteral("  Q1 main switch"), QFont());
    EXPECT_TRUE(label.getExpression().isEmpty());
    EXPECT_FALSE(label.isExpression());
    // Leading blanks are skipped and the text is cut at the next blank, so the result is the first
    // word, not the whole line.
    EXPECT_EQ(label.getFirstTextLine(), QStringLiteral("Q1"));
    // The table separates closed markers from open ones: "$a$ $b" has three dollar signs and is no
    // expression although it starts with a closed pair, while "$a$ $b$" has four and is one.
    const struct
    {
        const char* expression;
        bool is;
    } cases[] = {{"", false}, {"$a", false}, {"$a$", true}, {"$a$ $b", false}, {"$a$ $b$", true}, {"plain", false}};
    for (const auto& c : cases) {
        label.setExpression(QString::fromLatin1(c.expression));
        EXPECT_EQ(label.isExpression(), c.is) << c.expression;
        // Setting an expression also replaces the shown text, whether or not the string counts as
        // an expression.
        EXPECT_EQ(label.getLabel(), QString::fromLatin1(c.expression));
    }
    label.setLabel(QString());
    EXPECT_EQ(label.getFirstTextLine(), QString());
}

TEST(ElectricLabel, rectangleIsTheLaidOutTextScaledAndOffset)
{
    // labelScale is a static member, so a value written here would otherwise reach the labels of
    // later tests.
    SwitchesGuard guard;
    ElectricLabel label(QStringLiteral("K12 contactor"), QFont(QStringLiteral("Arial"), 10));
    const QRectF unscaled = label.unscaledBoundingRect();
    ASSERT_GT(unscaled.width(), 0);
    EXPECT_EQ(unscaled.topLeft(), QPointF(0, 0));
    label.setOffset(QPointF(2, 0));
    label.rebuildBoundingRect();
    const QRectF r = label.boundingRect();
    // The offset is added after scaling. Were it scaled too, the left edge would be at 2 * 0.01 =
    // 0.02.
    EXPECT_DOUBLE_EQ(r.left(), 2);
    // The test has not set labelScale yet, so 0.01 is the value it must have on entry.
    EXPECT_NEAR(r.width(), unscaled.width() * 0.01, 1e-6);
    EXPECT_NEAR(r.height(), unscaled.height() * 0.01, 1e-6);
    ElectricLabel::labelScale = 0.02f;
    label.rebuildBoundingRect();
    EXPECT_NEAR(label.boundingRect().width(), unscaled.width() * 0.02, 1e-6);
}

// Labels of fonts that differ in one attribute each, made in a random order (so that every font follows
// every other), each take the size of their own text laid out afresh in their own font, never a size
// measured for the font before them.
TEST(ElectricLabel, rectangleFollowsEachFontInAnyOrder)
{
    // Each font starts from the same base inside the lambda, so the changes do not add up from
    // entry to entry. The parameter is a plain function pointer, so the lambdas passed in must not
    // capture anything.
    auto font = [](void (*change)(QFont&)) {
        QFont f(QStringLiteral("DejaVu Sans"), 10);
        change(f);
        return f;
    };
    // A failure prints the index into this list: 0 is the base font, 4 the bold weight, 10 the
    // style name. Entries 4 and 10 both ask for bold, but through different attributes.
    const QFont fonts[] = {
        font([](QFont&) {}),
        font([](QFont& f) { f.setFamily(QStringLiteral("DejaVu Serif")); }),
        font([](QFont& f) { f.setPointSizeF(14.5); }),
        font([](QFont& f) { f.setPixelSize(21); }),
        font([](QFont& f) { f.setWeight(QFont::Bold); }),
        font([](QFont& f) { f.setStyle(QFont::StyleItalic); }),
        font([](QFont& f) { f.setFixedPitch(true); }),
        font([](QFont& f) { f.setStyleHint(QFont::Monospace); }),
        font([](QFont& f) { f.setUnderline(true); }),
        font([](QFont& f) { f.setStrikeOut(true); }),
        font([](QFont& f) { f.setStyleName(QStringLiteral("Bold")); }),
    };
    const QString texts[] = {QStringLiteral("K12 contactor"), QStringLiteral("WWWWWW"), QStringLiteral("il1")};
    // With a fixed seed and plain remainders the picks are the same on every run and with every
    // standard library; the results of the standard distributions may differ between libraries.
    std::mt19937 random(20261230u);
    // The 11 fonts form 121 ordered pairs, and 300 rounds give 299 successions of one font after
    // another.
    for (int round = 0; round < 300; ++round) {
        const int f = int(random() % std::size(fonts));
        const QString& text = texts[random() % std::size(texts)];
        QTextDocument fresh;
        // Qt's default margin of 4 would make the reference 8 units wider and higher than a label
        // laid out without a margin.
        fresh.setDocumentMargin(0);
        fresh.setDefaultFont(fonts[f]);
        fresh.setPlainText(text);
        const ElectricLabel label(text, fonts[f]);
        ASSERT_EQ(label.unscaledBoundingRect().size(), fresh.size()) << "font " << f << ", round " << round;
    }
}

TEST(ElectricLabel, rotationWrapsOnce)
{
    // The sum is brought back by one turn only when it leaves the range 0 to 360: 350 + 30 = 380
    // becomes 20, and 10 - 30 = -20 becomes 340. Exactly 360 stays 360 and does not turn into 0.
    const struct
    {
        float before, delta, after;
    } cases[] = {{350, 30, 20}, {10, -30, 340}, {350, 10, 360}};
    for (const auto& c : cases) {
        ElectricLabel label;
        label.setRotation(c.before);
        label.rotate(c.delta);
        EXPECT_FLOAT_EQ(label.getRotation(), c.after);
        // The qualified call reads Qt's own rotation, which must follow the label's value with the
        // same sign, unlike y in the position.
        EXPECT_FLOAT_EQ(float(label.QGraphicsItem::rotation()), c.after);
    }
}

TEST(ElectricLabel, elementLabelMovesInSymbolCoordinates)
{
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Circle2d>(QPointF(0, 0), 1.0f));
    auto element = std::make_shared<ElectricElement>(CUID(), symbol);
    element->setPlacement(ElectricPlacement(Vec2f(5, 5), 90));
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("X"), QFont());
    element->addElectricLabel(label);
    label->translate(Vec2f(1, 0), false);
    // Turned back by 90 degrees: the scheme's +x is the symbol's +y for a clockwise turn.
    EXPECT_NEAR(label->getPosition().x(), 0, 1e-5);
    EXPECT_NEAR(label->getPosition().y(), 1, 1e-5);
    // The way back to the scheme must undo the turn: the element's origin (5, 5) plus the
    // requested step (1, 0) is (6, 5), although the label stores (0, 1).
    const gp_Pnt global = label->getGlobalPosition();
    EXPECT_NEAR(global.X(), 6, 1e-5);
    EXPECT_NEAR(global.Y(), 5, 1e-5);

    // Without an element there is nothing to turn back, so the step is stored as given and just
    // the item's y is negated.
    ElectricLabel free(QStringLiteral("F"), QFont());
    free.translate(Vec2f(1, 2), false);
    EXPECT_EQ(free.getPosition(), QPointF(1, 2));
    EXPECT_EQ(free.pos(), QPointF(1, -2));
}

TEST(ElectricLabel, copiesComparisonsAndAttributes)
{
    ElectricLabel label(QStringLiteral("t"), QFont(QStringLiteral("Arial"), 8), gp_Pnt(1, 2, 0));
    label.setExpression(QStringLiteral("$name$"));
    label.setRotation(30);
    label.setTextAlignment(Qt::AlignHCenter);
    ElectricLabel copy(label);
    EXPECT_TRUE(copy == label);
    EXPECT_EQ(copy.getTextAlignment(), Qt::Alignment(Qt::AlignHCenter));
    EXPECT_EQ(copy.getElectricComponentID(), QStringLiteral("undefined_0"));
    copy.setPosition(QPointF(9, 9));
    EXPECT_FALSE(copy == label);
    // The copy now differs in position alone. The second argument decides whether position counts,
    // and operator== does count it.
    EXPECT_TRUE(copy.isEqual(&label, false));
    EXPECT_FALSE(copy.isEqual(&label, true));

    auto target = std::make_shared<ElectricLabel>();
    // A component of another type is accepted as a source but changes nothing.
    target->copyAttributes(std::make_shared<ElectricNode>());
    EXPECT_TRUE(target->getExpression().isEmpty());
    // The source was built at (1, 2), so a copied position would show up in the check for (0, 0)
    // below.
    target->copyAttributes(std::make_shared<ElectricLabel>(label));
    EXPECT_EQ(target->getExpression(), QStringLiteral("$name$"));
    EXPECT_FLOAT_EQ(target->getRotation(), 30);
    EXPECT_EQ(target->getPosition(), QPointF(0, 0)) << "position is not copied";
}

TEST(ElectricLabel, recordRoundTripAndOlderAlignment)
{
    ElectricLabel label(QString(), QFont(QStringLiteral("Arial"), 11));
    label.setExpression(QStringLiteral("$type$ $rated$"));
    label.setPosition(QPointF(2.5, -1));
    label.setRotation(90);
    label.setTextAlignment(Qt::AlignRight);
    ElectricLabel back;
    objectstest::readBytes(back, objectstest::storedBytes(label), 110);
    EXPECT_EQ(back.getExpression(), label.getExpression());
    // The text was empty at construction, and setExpression filled it, so the label comes back
    // showing the expression.
    EXPECT_EQ(back.getLabel(), label.getExpression());
    EXPECT_EQ(back.getFont(), label.getFont());
    EXPECT_EQ(back.getPosition(), QPointF(2.5, -1));
    // Reading must also move the Qt item, with y negated: a stored (2.5, -1) puts it at (2.5, 1).
    EXPECT_EQ(back.pos(), QPointF(2.5, 1));
    EXPECT_FLOAT_EQ(back.getRotation(), 90);
    EXPECT_EQ(back.getTextAlignment(), Qt::Alignment(Qt::AlignRight));
    // Nothing calls rebuildBoundingRect after the read, so reading itself has to leave a rectangle
    // that fits the new text and font.
    EXPECT_EQ(back.boundingRect(), label.boundingRect());

    // Version 23 has no alignment: the label keeps its own.
    QByteArray v23;
    {
        // The payload is built in a buffer of its own because the header before it carries its
        // size, known only once all fields are written.
        QByteArray payload;
        QDataStream p(&payload, QIODevice::WriteOnly);
        // The layout of a streamed QFont depends on the stream version, so the version is set
        // before the first field. The header holds plain integers and does not need it.
        p.setVersion(QDataStream::Qt_4_6);
        p << QFont() << QStringLiteral("old") << QPointF(1, 1) << 0.0 << QStringLiteral("l_1");
        QDataStream out(&v23, QIODevice::WriteOnly);
        out << qint32(23) << qint32(23) << qint64(payload.size());
        // Raw bytes are needed here: streaming the QByteArray with << would put a length in front
        // of the payload.
        out.writeRawData(payload.constData(), payload.size());
    }
    ElectricLabel older;
    older.setTextAlignment(Qt::AlignHCenter);
    objectstest::readBytes(older, v23, 110);
    EXPECT_EQ(older.getTextAlignment(), Qt::Alignment(Qt::AlignHCenter));
    EXPECT_EQ(older.getLabel(), QStringLiteral("old"));
    EXPECT_EQ(older.getElectricComponentID(), QStringLiteral("l_1"));
}

TEST(ElectricLabel, paintsInTheStyleColourWithoutLayingOutAgain)
{
    SwitchesGuard guard;
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::DARK);
    // The area of 20 by 10 units is drawn on 200 by 100 pixels, 10 pixels a unit. At scale 0.1 one
    // unit of laid out text thus covers one pixel, which makes the letters big enough to count.
    ElectricLabel::labelScale = 0.1f;
    QGraphicsScene scene;
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("MMM"), QFont(QStringLiteral("Arial"), 20));
    // The negated y puts the item at (1, 1), inside the rendered area, which starts at (0, 0) and
    // runs downwards.
    label->setPosition(QPointF(1, -1));
    label->addToScene(&scene);
    const QRectF area(0, 0, 20, 10);
    QImage image = electrictest::render(scene, area, QSize(200, 100), Qt::black);
    const int white = electrictest::pixelsOf(image, Qt::white);
    EXPECT_GT(white, 50);
    label->select();
    image = electrictest::render(scene, area, QSize(200, 100), Qt::black);
    // No white pixel may remain: selection recolours the whole text instead of adding a mark
    // beside it.
    EXPECT_EQ(electrictest::pixelsOf(image, Qt::white), 0);
    EXPECT_GT(electrictest::pixelsOf(image, QColor(255, 0, 0)), 50);
    label->unselect();
    ElectricScheme::drawMode = false; // rendering for export: black text
    // The background turns white as well, since black text could not be counted on black.
    image = electrictest::render(scene, area, QSize(200, 100), Qt::white);
    EXPECT_GT(electrictest::pixelsOf(image, Qt::black), 50);
    label->removeFromScene();
}

TEST(ElectricLabel, typingInEditModeChangesTheExpression)
{
    QGraphicsScene scene;
    auto label = std::make_shared<ElectricLabel>(QString(), QFont());
    label->setExpression(QStringLiteral("Q"));
    label->addToScene(&scene);
    // The editor is created in the label's own scene, so the label has to be added to the scene
    // before edit mode is turned on.
    label->setEditMode(true);
    TextGraphicsItem* editor = label->getEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->scene(), &scene);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Q"));
    EXPECT_EQ(editor->textInteractionFlags(), Qt::TextEditorInteraction);
    // Everything is selected: typing replaces it.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("K"));
    // sendEvent hands the key straight to the item, so neither a view nor keyboard focus is
    // needed.
    scene.sendEvent(editor, &typed);
    QKeyEvent one(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    scene.sendEvent(editor, &one);
    // K replaces the selected Q and 1 follows it. The expression is already up to date while the
    // editor is still open.
    EXPECT_EQ(label->getExpression(), QStringLiteral("K1"));
    EXPECT_EQ(label->getLabel(), QStringLiteral("K1"));

    // Pasting changes the document by another way than typed keys and must reach the label too.
    // The cursor stands after K1, so the result is K1-2.
    QApplication::clipboard()->setText(QStringLiteral("-2"));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    scene.sendEvent(editor, &paste);
    EXPECT_EQ(label->getExpression(), QStringLiteral("K1-2"));

    label->setEditMode(false);
    EXPECT_EQ(label->getEditor(), nullptr);
    // The one item left is the label: the editor has gone from the scene as well as from
    // getEditor().
    EXPECT_EQ(scene.items().size(), 1);
    label->removeFromScene();
}

TEST(TextGraphicsItem, interactionAlignmentAndBackground)
{
    TextGraphicsItem item(QStringLiteral("one\ntwo"));
    EXPECT_EQ(item.getLabel(), nullptr);
    EXPECT_EQ(item.textInteractionFlags(), Qt::NoTextInteraction);
    // White with alpha 0, so an item draws no visible background until a colour is set.
    EXPECT_EQ(item.getBackgroundColor(), QColor(255, 255, 255, 0));
    EXPECT_EQ(item.document()->documentMargin(), 0);

    item.setTextInteractionFlags(Qt::TextSelectableByMouse);
    item.setTextInteraction(false);
    EXPECT_EQ(item.textInteractionFlags(), Qt::TextSelectableByMouse) << "only the editor interaction is undone";
    item.setTextInteractionFlags(Qt::NoTextInteraction);
    // With the second argument true, turning the editor on also selects text; turning it off below
    // drops that selection.
    item.setTextInteraction(true, true);
    EXPECT_EQ(item.textInteractionFlags(), Qt::TextEditorInteraction);
    EXPECT_TRUE(item.textCursor().hasSelection());
    item.setTextInteraction(false);
    EXPECT_EQ(item.textInteractionFlags(), Qt::NoTextInteraction);
    EXPECT_FALSE(item.textCursor().hasSelection());

    item.setAlignment(Qt::AlignRight);
    // Alignment belongs to each text block, and the line break in the text makes two blocks, so
    // both have to be changed, not just the one at the cursor.
    for (QTextBlock block = item.document()->begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.blockFormat().alignment(), Qt::Alignment(Qt::AlignRight));

    item.setBackgroundColor(QColor(0, 0, 255));
    QGraphicsScene scene;
    scene.addItem(&item);
    const QImage image =
        electrictest::render(scene, item.boundingRect(), item.boundingRect().size().toSize(), Qt::white);
    // The glyphs cover part of the blue, hence a bound of half the pixels and not all of them.
    EXPECT_GT(electrictest::pixelsOf(image, QColor(0, 0, 255)), image.width() * image.height() / 2);
    // A QGraphicsScene deletes the items it still holds. The scene ends before the item here, and
    // the item lives on the stack, so it must be taken out first.
    scene.removeItem(&item);
}
