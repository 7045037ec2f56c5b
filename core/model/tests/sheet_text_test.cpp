// The text component: expressions shared by clones, editing in place, its item in a scene, every
// stored version and damaged bodies.

#include "core/model/projects/sheetElements/sheetGraphicsItems/textgraphicsitem.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/tests/sheetbodies.h"
#include "core/model/tests/sheettestsupport.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/testenv.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <random>
#include <sys/resource.h>

using namespace sheettest;

namespace {

// Adds nothing to Calibrated; it only gives these tests a suite name of their own on top of that
// set-up.
class TextSheets : public Calibrated
{
};

// The background is not passed, so the constructor's default applies. The version table below
// expects that default to be white with zero alpha.
std::shared_ptr<TextSheet> makeText(const QString& text)
{
    return std::make_shared<TextSheet>(text, QFont(QStringLiteral("Arial"), 10), Qt::black);
}

/// Counts how often the edit frame is refitted, which every setText does once.
class CountingText : public TextSheet
{
public:
    using TextSheet::TextSheet;
    // Counts first and then forwards, so the base class still does its work and the component
    // behaves as a plain TextSheet.
    void updateEditions() override
    {
        ++refits;
        TextSheet::updateEditions();
    }
    int refits = 0;
};

TEST_F(TextSheets, expressionsLinesAndFirstWord)
{
    // The rows fit a rule of dollar signs in pairs: $a$b$ has three and is no expression, $a$$b$
    // has four and is one. The empty string has none and does not count either.
    const struct
    {
        const char* expression;
        bool is;
    } expressions[] = {{"", false}, {"$a", false}, {"$a$", true}, {"$a$b$", false}, {"$a$$b$", true}};
    auto text = makeText(QString());
    // One object takes all the rows in turn, so each value must also fully replace the one before
    // it, in the expression and in the displayed text.
    for (const auto& c : expressions) {
        text->setExpression(QString::fromLatin1(c.expression), false);
        EXPECT_EQ(text->isExpression(), c.is) << c.expression;
        EXPECT_EQ(text->getText(), QString::fromLatin1(c.expression)) << "the displayed text follows";
    }
    // Leading blanks are skipped and the next blank ends the word, so "  ab cd " gives "ab". A
    // line break does not end it: the three-line text comes back whole. Blank and empty texts give
    // an empty word but still count as one line.
    const struct
    {
        const char* text;
        const char* first;
        int lines;
    } texts[] = {{"  ab cd ", "ab", 1},
                 {"   ", "", 1},
                 {"", "", 1},
                 {"one\ntwo\nthree", "one\ntwo\nthree", 3},
                 {"word", "word", 1}};
    for (const auto& c : texts) {
        text->setText(QString::fromLatin1(c.text), false);
        EXPECT_EQ(text->getFirstTextLine(), QString::fromLatin1(c.first)) << c.text;
        EXPECT_EQ(text->countLinesNum(), c.lines) << c.text;
    }
}

TEST_F(TextSheets, anExpressionReachesEveryCloneOnce)
{
    auto a = std::make_shared<CountingText>(QStringLiteral("a"), QFont(), Qt::black);
    auto b = std::make_shared<CountingText>(QStringLiteral("b"), QFont(), Qt::black);
    auto c = std::make_shared<CountingText>(QStringLiteral("c"), QFont(), Qt::black);
    // Only a is handed its clones, yet the loop also starts from b and c, so a change has to
    // travel from whichever member receives it to the other two.
    a->connectClone(b);
    a->connectClone(c);
    for (CountingText* first : {a.get(), b.get(), c.get()}) {
        // Connecting the clones or an earlier pass may already have refitted a frame, so the
        // counters start from zero for the one call being measured.
        a->refits = b->refits = c->refits = 0;
        // The address makes the value different in each pass. With a fixed text, a clone that was
        // missed would still hold the right value from the pass before.
        const QString value = QStringLiteral("$user_name$ from %1").arg(quintptr(first));
        first->setExpression(value, false);
        for (CountingText* each : {a.get(), b.get(), c.get()}) {
            EXPECT_EQ(each->getExpression(), value);
            EXPECT_EQ(each->getText(), value);
            // Zero would mean that the change never arrived, two that it came back round through
            // the links.
            EXPECT_EQ(each->refits, 1) << "each clone is set once";
        }
    }
    // The links are undone while all three members are still alive.
    for (const auto& member : {a, b, c})
        member->clearConnectedComponents();
}

TEST_F(TextSheets, copiesAttributesAndClonesKeepTheTextButNotTheEditState)
{
    auto source = std::make_shared<TextSheet>(QStringLiteral("shown"), QFont(QStringLiteral("Courier New"), 14),
                                              Qt::red, QColor(10, 20, 30));
    source->setExpression(QStringLiteral("$contractor$"), false);
    source->setText(QStringLiteral("ACME"), false);
    source->setTextAlignment(Qt::AlignRight);
    source->setAngle(30);
    // Edit mode goes on last so that the clone has a state to leave behind. Entering it also puts
    // the raw expression into the displayed text, even without an item, which is why the clone is
    // compared with source->getText() and not with "ACME".
    source->setEditMode(true, false, false);
    auto copy = std::static_pointer_cast<TextSheet>(source->clone());
    EXPECT_EQ(copy->getType(), SheetComponent::SCT_TEXT_SHEET_TYPE);
    EXPECT_EQ(copy->getExpression(), source->getExpression());
    EXPECT_EQ(copy->getText(), source->getText());
    EXPECT_EQ(copy->getFont(), source->getFont());
    EXPECT_EQ(copy->getColor(), QColor(Qt::red));
    EXPECT_EQ(copy->getBackgroundColor(), QColor(10, 20, 30));
    EXPECT_EQ(copy->getTextAlignment(), Qt::Alignment(Qt::AlignRight));
    EXPECT_FALSE(copy->isEditModeOn());
    EXPECT_EQ(copy->getTextItem(), nullptr);

    // An attribute record: afterwards the displayed text is the source's expression.
    auto record = std::static_pointer_cast<TextSheet>(source->getAttributes());
    EXPECT_EQ(record->getExpression(), QStringLiteral("$contractor$"));
    EXPECT_EQ(record->getText(), QStringLiteral("$contractor$"));
    EXPECT_FLOAT_EQ(record->getAngle(), 30);
    auto target = makeText(QStringLiteral("old"));
    // Here the live source is passed directly instead of a record from getAttributes(), and the
    // outcome is the same: the displayed text becomes the expression. The target starts with
    // another text and font, so a match can only come from the copy.
    target->setAttributes(source);
    EXPECT_EQ(target->getText(), QStringLiteral("$contractor$"));
    EXPECT_EQ(target->getTextAlignment(), Qt::Alignment(Qt::AlignRight));
    EXPECT_EQ(target->getBackgroundColor(), QColor(10, 20, 30));
    EXPECT_EQ(target->getFont().family(), QStringLiteral("Courier New"));
}

TEST_F(TextSheets, itemShowsTextColoursAlignmentAndFixedLines)
{
    // Declared before the text, so the scene is destroyed after it.
    QGraphicsScene scene;
    auto text = std::make_shared<TextSheet>(QStringLiteral("first\nsecond"), QFont(QStringLiteral("Arial"), 12),
                                            Qt::blue, QColor(0, 255, 0));
    text->setPosition(20, 30);
    text->setAngle(15);
    text->setTextAlignment(Qt::AlignHCenter);
    // Position, angle and alignment are set before there is an item, so the new item has to pick
    // them all up from the component. The setters called further down check the other path, where
    // an existing item is updated.
    text->addToScene(&scene);
    TextGraphicsItem* item = text->getTextItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->scene(), &scene);
    EXPECT_EQ(item->getTextSheet(), text.get());
    EXPECT_EQ(item->toPlainText(), QStringLiteral("first\nsecond"));
    EXPECT_EQ(item->defaultTextColor(), QColor(Qt::blue));
    EXPECT_EQ(item->getBackgroundColor(), QColor(0, 255, 0));
    EXPECT_EQ(item->pos(), QPointF(20, 30));
    EXPECT_DOUBLE_EQ(item->rotation(), 15);
    EXPECT_EQ(item->textInteractionFlags(), Qt::NoTextInteraction);
    int blocks = 0;
    // Alignment and line height belong to the single block, not to the document, so both lines
    // must have been formatted. The mask drops any vertical flag before the comparison.
    for (QTextBlock block = item->document()->begin(); block.isValid(); block = block.next(), ++blocks) {
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(block.blockFormat().lineHeightType(), int(QTextBlockFormat::FixedHeight));
        EXPECT_DOUBLE_EQ(block.blockFormat().lineHeight(), System::calculateTextLineHeightPx(12));
    }
    EXPECT_EQ(blocks, 2);
    // The tolerance leaves no room for Qt's default document margin: 4 on each side would add 8 to
    // the height.
    EXPECT_NEAR(item->boundingRect().height(), 2 * System::calculateTextLineHeightPx(12), 2.0);

    text->setDepth(3.5f);
    EXPECT_DOUBLE_EQ(item->zValue(), 3.5);
    text->setColor(Qt::red);
    EXPECT_EQ(item->defaultTextColor(), QColor(Qt::red));
    text->setBackgroundColor(Qt::yellow);
    EXPECT_EQ(item->getBackgroundColor(), QColor(Qt::yellow));

    // The selection rectangle: the text's bounds, no handles, above everything.
    text->select();
    QGraphicsRectItem* frame = text->getGraphicsSelectionRect();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->rect(), item->boundingRect());
    // A pen of width 0 is cosmetic in Qt: it stays one pixel wide at any zoom.
    EXPECT_EQ(frame->pen().width(), 0);
    EXPECT_EQ(frame->pen().color(), QColor(0, 0, 255, 128));
    EXPECT_DOUBLE_EQ(frame->zValue(), 10000);
    EXPECT_DOUBLE_EQ(frame->rotation(), 15);
    EXPECT_TRUE(text->getGraphicsEditingRects()->isEmpty());
    text->setAngle(40);
    EXPECT_DOUBLE_EQ(item->rotation(), 40);
    EXPECT_DOUBLE_EQ(frame->rotation(), 40);

    // The text painted over its background.
    text->setAngle(0);
    // With the angle back at 0 the scene rectangle is the text's own rectangle. A turned text
    // would leave corners of its bounding box outside the background, and those would stay white.
    const QRectF area = item->sceneBoundingRect();
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), image.size()), area);
    painter.end();
    int yellow = 0;
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The background is one flat colour and can be compared exactly. Glyph edges are
            // blended with the yellow behind them, so red is a range: a half-covered pixel has a
            // green part near 128 and is not counted.
            yellow += c == QColor(Qt::yellow);
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_GT(yellow, image.width() * image.height() / 2);
    EXPECT_GT(red, 10);
    text->unselect();
    text->removeFromScene(&scene);
}

TEST_F(TextSheets, keepItemLeavesTheItemAndTheSelectionAlone)
{
    QGraphicsScene scene;
    auto text = makeText(QStringLiteral("short"));
    text->addToScene(&scene);
    text->select();
    text->setEditMode(true);
    QGraphicsRectItem* frame = text->getGraphicsSelectionRect();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(text->getEditFrame(), nullptr);
    // A copy of the rectangle, because the frame itself is changed in place later on.
    const QRectF before = frame->rect();
    // The item itself grew (the user typed); the component only records it.
    text->getTextItem()->setPlainText(QStringLiteral("a good deal longer"));
    text->setText(QStringLiteral("a good deal longer"), true);
    EXPECT_EQ(text->getText(), QStringLiteral("a good deal longer"));
    EXPECT_EQ(frame->rect(), before) << "the selection stays";
    EXPECT_EQ(text->getEditFrame()->rect(), text->getTextItem()->boundingRect()) << "the edit frame follows";

    // Without keepItem the item takes the text and the selection is refitted. The frame pointer
    // fetched earlier is used again, so it is the same rectangle object that has to follow.
    text->setText(QStringLiteral("x"), false);
    EXPECT_EQ(text->getTextItem()->toPlainText(), QStringLiteral("x"));
    EXPECT_EQ(frame->rect(), text->getTextItem()->boundingRect());
    text->setEditMode(false);
    text->unselect();
    text->removeFromScene(&scene);
}

TEST_F(TextSheets, editingShowsTheExpressionAndEndsWithTheEditOrWithoutIt)
{
    QGraphicsScene scene;
    auto text = makeText(QStringLiteral("$user_name$ drew it"));
    text->addToScene(&scene);
    text->setText(QStringLiteral("Anna drew it"), false); // filled from the parameters
    TextGraphicsItem* item = text->getTextItem();
    EXPECT_EQ(item->toPlainText(), QStringLiteral("Anna drew it"));

    // The second argument selects the whole text on entering. The third matters on leaving: true
    // takes over what the item holds, false drops it.
    text->setEditMode(true, true, false);
    EXPECT_TRUE(text->isEditModeOn());
    EXPECT_EQ(item->toPlainText(), QStringLiteral("$user_name$ drew it"));
    EXPECT_EQ(item->textInteractionFlags(), Qt::TextEditorInteraction);
    EXPECT_TRUE(item->textCursor().hasSelection()) << "select all";
    text->setEditFocus();
    // The End key clears the selection and moves the cursor behind the last character. Without it
    // the typed "!" would replace the selected text instead of being appended.
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    scene.sendEvent(item, &end);
    QKeyEvent bang(QEvent::KeyPress, Qt::Key_Exclam, Qt::NoModifier, QStringLiteral("!"));
    scene.sendEvent(item, &bang);
    EXPECT_EQ(text->getExpression(), QStringLiteral("$user_name$ drew it!")) << "typing reaches the component";

    // Abandoned: the kept expression comes back.
    text->setExpression(QStringLiteral("$user_name$ drew it"), false);
    // Typing had already changed the expression, so leaving without the edit is not enough to undo
    // it; the caller puts the old expression back first. Afterwards the raw expression is shown,
    // not the filled text from before the edit.
    text->setEditMode(false, false, false);
    EXPECT_FALSE(text->isEditModeOn());
    EXPECT_EQ(item->textInteractionFlags(), Qt::NoTextInteraction);
    EXPECT_EQ(text->getText(), QStringLiteral("$user_name$ drew it"));
    EXPECT_EQ(item->toPlainText(), QStringLiteral("$user_name$ drew it"));

    // Taken: what the item holds becomes the expression.
    text->setEditMode(true, false, false);
    item->setPlainText(QStringLiteral("by hand"));
    // The third argument makes the item's content the new expression as well as the new text, so
    // "$user_name$" is gone for good.
    text->setEditMode(false, false, true);
    EXPECT_EQ(text->getExpression(), QStringLiteral("by hand"));
    EXPECT_EQ(text->getText(), QStringLiteral("by hand"));

    // Without an item the raw expression is still shown.
    auto loose = makeText(QStringLiteral("$a$"));
    loose->setText(QStringLiteral("filled"), false);
    loose->setEditMode(true, false, false);
    EXPECT_EQ(loose->getText(), QStringLiteral("$a$"));
    text->removeFromScene(&scene);
}

TEST_F(TextSheets, aMegabyteOfTextAndAHugeFontDraw)
{
    QString big;
    const QString line = QStringLiteral("0123456789 abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ $key$\n");
    // A line has 71 characters, so the loop stops after 14,769 lines with 1,048,599 characters.
    // The measure is characters; in memory a QString needs two bytes for each.
    while (big.size() < 1024 * 1024)
        big += line;
    const struct
    {
        const char* what;
        QString text;
        int points;
        bool whole; // the whole text scaled into the image, else its top-left corner
    } cases[] = {{"1 MB", big, 10, false}, {"10,000 points", QStringLiteral("Wy"), 10000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QGraphicsScene scene;
        auto text =
            std::make_shared<TextSheet>(c.text, QFont(QStringLiteral("DejaVu Sans"), c.points), Qt::black, Qt::white);
        text->addToScene(&scene);
        text->select();
        QImage image(300, 300, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        // The long text is shown from a 600 by 600 corner at half size, where letters still leave
        // dark pixels. Fitting its thousands of lines into 300 pixels would blur them away. The
        // huge letters are the opposite case and must be shrunk as a whole.
        const QRectF source = c.whole ? text->getGlobalBoundingRect() : QRectF(0, 0, 600, 600);
        scene.render(&painter, QRectF(0, 0, 300, 300), source);
        painter.end();
        EXPECT_GT(text->getBoundingRect().width(), 300);
        // Every third pixel both ways gives 100 by 100 samples. Neither the grey fill nor the
        // half-transparent blue selection frame over white or grey is dark enough to pass the
        // limit of 60, so a hit comes from the glyphs.
        int black = 0;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                black += qGray(image.pixel(x, y)) < 60;
        EXPECT_GT(black, 0) << "text was drawn";
        text->unselect();
        text->removeFromScene(&scene);
    }
}

// --- storage ---

struct Fields
{
    // The defaults differ from what readText() constructs, so a field that the reader skips shows
    // up as a wrong value. Position is in stored units, which reading multiplies by CALIBRATED.
    float x = 10, y = 20, scale = 1;
    QString text = QStringLiteral("shown");
    QFont font = QFont(QStringLiteral("Arial"), 10);
    QColor color = Qt::darkGreen;
    QString expression = QStringLiteral("$sheetNumber$");
    QColor background = QColor(1, 2, 3, 4);
    qint32 alignment = Qt::AlignRight;
};

/// A body as the writer of that version stored it; versions of 100 and less have no block head.
QByteArray storedBody(int version, const Fields& f = Fields())
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    // The head takes 16 bytes: the version twice, four bytes each, and an eight-byte length that
    // is only a placeholder until the body is complete.
    if (version > 100)
        out << qint32(version) << qint32(version) << qint64(-1);
    // With stream version Qt_4_6 and the default precision, QDataStream writes a float as an
    // eight-byte double. Another stream version here could change the layout and make the bodies
    // unreadable.
    out << f.x << f.y << 0.0f << f.scale << 0.0f << 1.0f << false;
    // From version 13 the colour is stored twice, here and again after the font.
    if (version > 12)
        out << f.color;
    if (version > 14)
        out << false;
    out << f.text << f.font << f.color;
    if (version >= 10)
        out << f.expression;
    if (version >= 28)
        out << f.background;
    if (version >= 29)
        out << f.alignment;
    // Offset 8 skips the two version numbers. The length leaves out the head itself, so a body of
    // 216 bytes in all stores 200.
    if (version > 100) {
        QDataStream length(&bytes, QIODevice::ReadWrite);
        length.device()->seek(8);
        length << qint64(bytes.size() - 16);
    }
    return bytes;
}

std::shared_ptr<TextSheet> readText(const QByteArray& bytes, int version)
{
    auto text = std::make_shared<TextSheet>(QString(), QFont(), QColor());
    // Bodies above 100 carry their version in the head, so the number passed from outside stays at
    // 110 and a 104 body is recognised by its own bytes. Older ones have no head and depend on
    // this argument: 29 is passed as 29.
    readInto(*text, bytes, version > 100 ? 110 : version);
    return text;
}

TEST_F(TextSheets, currentBodyRoundTrips)
{
    auto text = std::make_shared<TextSheet>(QStringLiteral("one\ntwo"), QFont(QStringLiteral("Times New Roman"), 17),
                                            Qt::magenta, QColor(9, 8, 7, 6));
    text->setExpression(QStringLiteral("$designer_name$\ntwo"), false);
    // Must follow setExpression(), which overwrites the displayed text too. In the other order
    // both stored strings would be equal and mixing them up would go unnoticed.
    text->setText(QStringLiteral("Jan\ntwo"), false);
    text->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text->setPosition(30, 40);
    text->setScale(1.5f, false);
    text->setAngle(12);
    const QByteArray body = written(*text);
    qint64 end = 0;
    auto back = std::make_shared<TextSheet>(QString(), QFont(), QColor());
    // The four extra bytes stand for whatever follows in a stream. The reader has to stop exactly
    // at the end of its block and leave them unread.
    readInto(*back, body + QByteArray("tail"), 110, &end);
    EXPECT_EQ(end, body.size());
    EXPECT_EQ(back->getText(), QStringLiteral("Jan\ntwo"));
    EXPECT_EQ(back->getExpression(), QStringLiteral("$designer_name$\ntwo"));
    EXPECT_EQ(back->getFont(), text->getFont());
    EXPECT_EQ(back->getColor(), QColor(Qt::magenta));
    EXPECT_EQ(back->getBackgroundColor(), QColor(9, 8, 7, 6));
    EXPECT_EQ(back->getTextAlignment(), Qt::AlignRight | Qt::AlignVCenter);
    // The stored position is in uncalibrated units, so the conversion may cost some rounding;
    // hence a tolerance and not equality.
    EXPECT_NEAR(back->getPosition().x(), 30, 1e-4);
    EXPECT_NEAR(back->getPosition().y(), 40, 1e-4);
    EXPECT_FLOAT_EQ(back->getScale(), 1.5f);
    EXPECT_FLOAT_EQ(back->getAngle(), 12);
}

TEST_F(TextSheets, everyStoredVersionReadsByItsOwnRules)
{
    const QColor constructed(255, 255, 255, 0);
    const float k = CALIBRATED;
    // The rows lie on both sides of each change. Below 105 the scale moves into the font and is
    // then reported as 1; the sizes fit 10 points times scale times 3.75, cut to a whole number:
    // 37.5 gives 37, scale 2 gives 75, scale 1.2 gives 45. From 105 font and scale stay as stored.
    // The shift of 4 ends with 109.
    const struct
    {
        int version;
        float storedScale;
        int points;      // after reading
        float shift;     // added to the position, scene units
        bool expression; // stored expression kept
        bool background;
        bool alignment;
    } cases[] = {
        {9, 1.0f, 37, 4, false, false, false},         {10, 1.0f, 37, 4, true, false, false},
        {27, 1.0f, 37, 4, true, false, false},         {28, 1.0f, 37, 4, true, true, false},
        {29, 1.0f, 37, 4, true, true, true},           {100, 1.0f, 37, 4, true, true, true},
        {104, 1.0f, 37, 4, true, true, true},          {104, 2.0f, 75, 4, true, true, true},
        {104, 12.0f / 10.0f, 45, 4, true, true, true}, {105, 2.0f, 10, 4, true, true, true},
        {108, 1.0f, 10, 4, true, true, true},          {109, 1.0f, 10, 0, true, true, true},
        {110, 3.0f, 10, 0, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " scale " << c.storedScale);
        Fields f;
        f.scale = c.storedScale;
        auto text = readText(storedBody(c.version, f), c.version);
        EXPECT_EQ(text->getText(), QStringLiteral("shown"));
        EXPECT_EQ(text->getFont().pointSize(), c.points);
        EXPECT_FLOAT_EQ(text->getScale(), c.version < 105 ? 1.0f : c.storedScale);
        EXPECT_NEAR(text->getPosition().x(), 10 * k + c.shift, 1e-3);
        EXPECT_NEAR(text->getPosition().y(), 20 * k + c.shift, 1e-3);
        // Version 9 stores no expression, so the displayed text takes its place.
        EXPECT_EQ(text->getExpression(), c.expression ? QStringLiteral("$sheetNumber$") : QStringLiteral("shown"));
        EXPECT_EQ(text->getBackgroundColor(), c.background ? QColor(1, 2, 3, 4) : constructed);
        EXPECT_EQ(text->getTextAlignment(), c.alignment ? Qt::Alignment(Qt::AlignRight) : Qt::Alignment(Qt::AlignLeft));
        EXPECT_EQ(text->getColor(), QColor(Qt::darkGreen));
    }
    // An empty stored expression is the text.
    Fields empty;
    empty.expression.clear();
    EXPECT_EQ(readText(storedBody(110, empty), 110)->getExpression(), QStringLiteral("shown"));
}

TEST_F(TextSheets, newerIncompatibleBodyIsRefused)
{
    QByteArray body = storedBody(110);
    QDataStream patch(&body, QIODevice::ReadWrite);
    // Overwrites just the two version numbers at the start. The length and the content stay valid,
    // so the refusal can only come from the version.
    patch << qint32(111) << qint32(111);
    try {
        readText(body, 111);
        FAIL() << "read";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Versions are not compatible."));
    }
}

using sheetdamage::maxResidentKiB;

// True means that the body was read and the result could be cloned, false that it was refused with
// a BaseException. Another kind of exception is not caught here and fails the calling test.
bool textSurvives(const QByteArray& bytes, int version)
{
    static int reads = 0;
    // Keeps dump files from piling up over the thousands of reads. Every *.dmp file directly in
    // the temporary folder is removed, whoever wrote it.
    if (++reads % 200 == 0) {
        QDir folder(System::getTempPath());
        for (const QString& name : folder.entryList({QStringLiteral("*.dmp")}, QDir::Files))
            folder.remove(name);
    }
    try {
        // Cloning makes a component built from damaged bytes pass its values on once more, so a
        // bad value has a chance to show.
        readText(bytes, version)->clone();
        return true;
    } catch (const BaseException&) {
        return false;
    }
}

// A cut body throws, never reads as zeros; damaged ones give a component or a read error.
TEST_F(TextSheets, cutAndDamagedBodiesOfEveryVersionAreReadErrorsOrComponents)
{
    // The fixed seed gives the same damage in every run, so a failure can be repeated. A changed
    // list of versions or number of rounds shifts all damage that comes after it.
    std::mt19937 random(33);
    // Taken before the loop, so the limit at the end applies to the growth and not to what earlier
    // tests used.
    const long before = maxResidentKiB();
    int refused = 0;
    // The list has versions with and without each optional field; 101 is the first with a block
    // head. 5 and 9 share one layout.
    for (const int version : {5, 9, 10, 13, 15, 27, 28, 29, 100, 101, 104, 105, 108, 109, 110}) {
        SCOPED_TRACE(version);
        const QByteArray body = storedBody(version);
        // The whole body must read first; otherwise the refusals of its shortened copies would
        // prove nothing.
        ASSERT_TRUE(textSurvives(body, version));
        // Tries every shorter length, including the empty body. Without a block head there is no
        // length to check against, so the reader has to notice the end of the data by itself.
        for (int n = 0; n < body.size(); ++n)
            ASSERT_FALSE(textSurvives(body.left(n), version)) << "a cut body reads: " << n;
        for (int round = 0; round < 60; ++round) {
            QByteArray mutated = body;
            // Replaces one to four bytes. A position can be hit twice and a byte can get its old
            // value, so a mutated body may still be valid; that is why either outcome is accepted
            // and only the total of refusals is checked.
            for (int c = 1 + int(random() % 4); c > 0; --c)
                mutated[int(random() % unsigned(mutated.size()))] = char(random());
            refused += !textSurvives(mutated, version);
        }
    }
    // The text of the sheet bodies' list, damaged as the fuzz target damages it.
    EXPECT_FALSE(textSurvives(QByteArray::fromHex("0000006e0000006b7fffffffffffffff"), 110));
    // An intact body also has to pass through the shared reading function without an exception.
    EXPECT_NO_THROW(sheetbodies::read(sheetbodies::TEXT, storedBody(110)));
    EXPECT_GT(refused, 0);
    // The allowance starts from 256 MiB. A damaged length or count must not make the reader
    // reserve memory for data that is not there.
    EXPECT_LT(maxResidentKiB() - before, zoktest::residentAllowanceKiB(256 * 1024));
}

} // namespace
