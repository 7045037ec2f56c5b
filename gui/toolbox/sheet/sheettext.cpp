/*
 * Places a text on a sheet or edits existing ones, with typing done in the view and the format set
 * in the panel. Format changes run as temporary edit commands on copies of the attributes, whereas
 * typing alters the text itself. Therefore startTyping() issues an unchanged edit as a starting
 * point, slotCancel() writes the saved expression back, and slotClose() records the typed one in a
 * last edit. typedText is the text that holds the cursor, and clicks in the designer return the
 * focus to it. The designer's translation stays disabled from initialize() to slotClose().
 */
#include "gui/toolbox/sheet/sheettext.h"

#include "command/cmd/editsheetcomponent.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/textgraphicsitem.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/x/designer/designersheet.h"
#include "core/x/xcore/xqtsheetcore.h"
#include "gui/toolbox/component/cfontsetting.h"
#include "gui/toolbox/component/crotate.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/component/main/ctabtoolbox.h"

#include <QLabel>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

SheetText::SheetText(DesignerSheet* designer, CommandManager* commandManager, const QList<QAction*>& actions,
                     QWidget* parent)
    : BaseSheetEdit(designer, commandManager, parent)
{
    labelTitle->setText(tr("Inserting text"));
    initialize();
    createActionButtons(actions);
}

SheetText::SheetText(const QList<SheetComponentPtr>& edited, DesignerSheet* designer, CommandManager* commandManager,
                     const QList<QAction*>& actions, QWidget* parent)
    : BaseSheetEdit(edited, designer, commandManager, parent)
{
    labelTitle->setText(tr("Editing texts"));
    initialize();
    createActionButtons(actions);

    QList<std::shared_ptr<TextSheet>> given;
    for (const SheetComponentPtr& component : edited)
        if (auto text = std::dynamic_pointer_cast<TextSheet>(component);
            text && component->getType() == SheetComponent::SCT_TEXT_SHEET_TYPE)
            given.append(text);
    if (given.isEmpty())
        return;
    // The controls can show one format only, so the first text stands for the whole list.
    showFormat(given.first());

    // Typing is possible only into one text placed on several pages: every edited text a clone
    // carrying the first one's text.
    sharedExpression = true;
    const QString first = given.first()->getExpression();
    // Three clones that all read "A1" can be typed into. If one reads "A2", or is no clone, only
    // the format can be changed and no text enters edit mode here.
    for (const auto& text : given) {
        if (text->getExpression() != first || !text->isCloned()) {
            sharedExpression = false;
            break;
        }
    }
    if (sharedExpression) {
        // Saved before typing starts, since slotCancel() puts this value back into every edited
        // text.
        savedExpression = first;
        startTyping(texts(), given.first());
    }
}

SheetText::SheetText(const SheetComponentPtr& edited, DesignerSheet* designer, CommandManager* commandManager,
                     const QList<QAction*>& actions, QWidget* parent)
    : BaseSheetEdit(edited, designer, commandManager, parent)
{
    labelTitle->setText(tr("Editing text"));
    initialize();
    createActionButtons(actions);

    auto text = std::dynamic_pointer_cast<TextSheet>(edited);
    if (!text || edited->getType() != SheetComponent::SCT_TEXT_SHEET_TYPE)
        return;
    showFormat(text);
    savedExpression = text->getExpression();
    startTyping({text}, text);
}

SheetText::~SheetText() = default;

void SheetText::initialize()
{
    toolBox = new CTabToolBox(this);
    mainLayout->addWidget(toolBox);
    settingsList = new CToolList(tr("Settings"), toolBox, QVariant(0));
    toolBox->addCToolList(settingsList);

    fontSetting = new CFontSetting(settingsList, CFontSetting::ALL);
    settingsList->addTool(fontSetting);
    rotate = new CRotate(settingsList, 0.0f, ROTATION_STEP);
    settingsList->addTool(rotate);

    connect(fontSetting, &CFontSetting::signalChange, this, &SheetText::fontSettingsChage);
    connect(rotate, &CRotate::sigRotateChange, this, &SheetText::rotateChange);
    // slotClose() enables translation again, so the two calls must stay paired.
    if (sheetDesigner)
        sheetDesigner->setTranslationDisabled(true);
}

void SheetText::createActionButtons(const QList<QAction*>&) {}

// Returns a new list of those components that have both the text type and the text class. Callers
// can therefore run commands inside their loops without disturbing the list they walk through.
QList<std::shared_ptr<TextSheet>> SheetText::texts() const
{
    QList<std::shared_ptr<TextSheet>> found;
    for (const SheetComponentPtr& component : components)
        if (component && component->getType() == SheetComponent::SCT_TEXT_SHEET_TYPE)
            if (auto text = std::dynamic_pointer_cast<TextSheet>(component))
                found.append(text);
    return found;
}

void SheetText::showFormat(const SheetComponentPtr& component)
{
    auto text = std::dynamic_pointer_cast<TextSheet>(component);
    if (!text)
        return;
    fontSetting->setFontValue(text->getFont());
    fontSetting->setColorValue(text->getColor());
    // The colour button cannot show transparency: a transparent background shows in its opaque hue.
    QColor background = text->getBackgroundColor();
    if (background.alpha() == 0)
        background.setAlpha(255);
    fontSetting->setBackgroundColorValue(background);
    fontSetting->setAlignment(text->getTextAlignment());
    rotate->setCurrentAngle(text->getAngle());
}

void SheetText::startTyping(const QList<std::shared_ptr<TextSheet>>& typed, const std::shared_ptr<TextSheet>& focused)
{
    // Typing changes the texts directly. An edit that keeps the texts as they are now goes first, so
    // that undoing the panel's step (or rejecting it) ends at the texts of before the panel, whatever
    // was typed before a later format change.
    // Typing into one text changes its clones as well.
    for (const auto& text : texts())
        runEdit(text, text->getAttributes());
    // Edit mode goes on only after the edits above have run, so typing starts from the state they
    // recorded.
    for (const auto& text : typed)
        text->setEditMode(true, true, true);
    typedText = focused;
    focusTypedText();
}

// The view takes the keyboard focus first and the text second, because Qt passes key presses to an
// item in a scene only while its view has the focus. Does nothing when no text is being typed
// into.
void SheetText::focusTypedText()
{
    if (!typedText)
        return;
    if (sheetDesigner)
        if (XQTSheetCore* view = sheetDesigner->getSheetCore())
            view->setFocus(Qt::OtherFocusReason);
    typedText->setEditFocus();
}

void SheetText::runEdit(const std::shared_ptr<TextSheet>& text, const SheetComponentPtr& attributes)
{
    executeTemporary(std::make_shared<cmd::EditSheetComponent>(text, attributes, sheetDesigner, false));
}

void SheetText::runFormatEdit(const std::shared_ptr<TextSheet>& text, const SheetComponentPtr& attributes)
{
    // The edit puts the text into the item again, which would send the cursor of a text being typed
    // into back to its start.
    TextGraphicsItem* item = text->isEditModeOn() ? text->getTextItem() : nullptr;
    const int anchor = item ? item->textCursor().anchor() : 0;
    const int position = item ? item->textCursor().position() : 0;
    runEdit(text, attributes);
    // Without edit mode there is no cursor to restore. If the edit gave the text another item, the
    // remembered cursor belongs to the old one and is dropped.
    if (!item || text->getTextItem() != item)
        return;
    QTextCursor cursor = item->textCursor();
    // characterCount() includes the closing paragraph mark, so the last cursor position is one
    // less: "abc" counts 4 and ends at 3, an empty document counts 1 and ends at 0.
    const int last = qMax(0, item->document()->characterCount() - 1);
    // The anchor is set first and the position then moved with KeepAnchor, which rebuilds a
    // selection in its own direction: anchor 5 and position 2 select the same three characters
    // with the cursor on the left.
    cursor.setPosition(qBound(0, anchor, last));
    cursor.setPosition(qBound(0, position, last), QTextCursor::KeepAnchor);
    item->setTextCursor(cursor);
}

void SheetText::drawText(gp_Pnt point)
{
    // The text starts out empty, which is what lets designerLeftClick() keep moving it until
    // something is typed.
    auto text = std::make_shared<TextSheet>(QString(), fontSetting->getFont(), fontSetting->getColor(),
                                            fontSetting->getBackgroundColor());
    text->setTextAlignment(fontSetting->getAlignment());
    text->setPosition(float(point.X()), float(point.Y()));
    addComponent(text, false);
    text->setEditMode(true, false, true);
    typedText = text;
    focusTypedText();
}

// The first click creates the text; later ones never add a second, they move an empty text or
// return the focus.
void SheetText::designerLeftClick(gp_Pnt point)
{
    if (components.isEmpty()) {
        drawText(point);
        return;
    }
    // An empty text still follows the clicks; once something is typed a click only refocuses it.
    std::shared_ptr<TextSheet> first = typedText;
    // No text holds the cursor when a list without a shared expression is edited. The first text
    // then serves for the test below, and focusTypedText() has nothing to do.
    if (!first) {
        const QList<std::shared_ptr<TextSheet>> all = texts();
        if (!all.isEmpty())
            first = all.first();
    }
    if (first && first->getText().isEmpty())
        first->setPosition(float(point.X()), float(point.Y()));
    focusTypedText();
}

void SheetText::designerDoubleLeftClick(gp_Pnt)
{
    // With no text placed, a double click confirms the panel.
    if (components.isEmpty())
        callOk();
    else
        focusTypedText();
}

// Each text receives all the values shown, not only the changed one: a new font size also gives
// texts of different colours the colour in the panel.
void SheetText::fontSettingsChage()
{
    for (const auto& text : texts()) {
        auto copy = std::dynamic_pointer_cast<TextSheet>(text->getAttributes());
        if (!copy)
            continue;
        copy->setFont(fontSetting->getFont());
        copy->setColor(fontSetting->getColor());
        copy->setTextAlignment(fontSetting->getAlignment());
        // The button shows a transparent background in its opaque hue: that hue keeps it transparent.
        QColor background = fontSetting->getBackgroundColor();
        // A background of (255, 255, 0, 0) shows as (255, 255, 0, 255). If the button still has
        // that hue, the transparent value is kept; picking (255, 0, 0, 255) makes the background
        // opaque red.
        const QColor present = copy->getBackgroundColor();
        if (present.alpha() == 0 && background.alpha() == 255 && background.red() == present.red() &&
            background.green() == present.green() && background.blue() == present.blue())
            background = present;
        copy->setBackgroundColor(background);
        runFormatEdit(text, copy);
    }
}

// The angle is read from the control, not from the argument, and set as an absolute value, so
// texts with different angles end up at the same one.
void SheetText::rotateChange(REAL)
{
    for (const auto& text : texts()) {
        SheetComponentPtr copy = text->getAttributes();
        copy->setAngle(rotate->getCurrentAngle());
        runFormatEdit(text, copy);
    }
}

// True for a single edited text or a list sharing one expression. In other lists savedExpression
// was never filled, and a newly drawn text has no earlier expression.
bool SheetText::restoresExpression() const
{
    return editing && (!listEditing || sharedExpression);
}

void SheetText::slotCancel(bool force)
{
    // Typing went into the texts without commands, so it is taken back here directly, before the
    // base class cancels.
    if (restoresExpression())
        for (const auto& text : texts())
            text->setExpression(savedExpression, false);
    BaseSheetEdit::slotCancel(force);
}

// Ends typing first, so that the expressions are complete when they are read below. The argument
// is ignored and the base class is called with false.
void SheetText::slotClose(bool)
{
    const QList<std::shared_ptr<TextSheet>> all = texts();
    // Only texts that were typed into take their item's text: the item of any other text shows the
    // filled-in parameters, not the text's expression.
    for (const auto& text : all)
        if (text->isEditModeOn())
            text->setEditMode(false, false, true);
    // Puts each text's expression into a last edit, so that the panel's commands end at what was
    // typed. After Cancel, or for a newly drawn text, this is skipped.
    if (!canceled && editing) {
        for (const auto& text : all) {
            auto copy = std::dynamic_pointer_cast<TextSheet>(text->getAttributes());
            if (!copy)
                continue;
            copy->setExpression(text->getExpression(), false);
            runEdit(text, copy);
        }
    }
    closeAllowed = true;
    BaseSheetEdit::slotClose(false);
    if (sheetDesigner) {
        // Done after the base class has closed the panel, so the labels are loaded from the
        // sheet's final state.
        if (auto sheet = sheetDesigner->getSheet())
            sheet->loadLabelsFromParameters();
        sheetDesigner->setTranslationDisabled(false);
    }
    typedText.reset();
}
