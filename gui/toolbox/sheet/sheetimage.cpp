/*
 * Renders the project's 3D model from a chosen view and puts the picture on the sheet.
 * initialize() builds a button for each entry of viewButtonTable and a colour editor, then
 * connects both. A click brings the projection type to buttonProjectionClickData(), which takes
 * the previous picture off, has the sheet designer render a new one and adds it. A colour change
 * is stored in the shared static colour and goes through the same method with the current view.
 */
#include "gui/toolbox/sheet/sheetimage.h"

#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/x/designer/designersheet.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/component/ctoollist.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

/// The view buttons in the order of the group's rows (a row ends after `rowEnd`): text (translated as the main
/// window's view actions are), projection type, icon.
struct ViewButton
{
    // Only marked for translation here; initialize() translates it at run time in the same
    // context, MainFrame, and the two must agree for the text to be found.
    const char* text;
    int type;
    const char* icon;
    bool rowEnd;
};

// The type does not follow from the position: Left stands second with type 2, Back fourth with
// type 1. The row ends give rows of 3, 3, 3 and 2 buttons.
const ViewButton viewButtonTable[] = {
    {QT_TRANSLATE_NOOP("MainFrame", "Front"), 0, ":/icons/img/ico/view_front.png", false},
    {QT_TRANSLATE_NOOP("MainFrame", "Left"), 2, ":/icons/img/ico/view_left.png", false},
    {QT_TRANSLATE_NOOP("MainFrame", "Right"), 3, ":/icons/img/ico/view_right.png", true},
    {QT_TRANSLATE_NOOP("MainFrame", "Back"), 1, ":/icons/img/ico/view_back.png", false},
    {QT_TRANSLATE_NOOP("MainFrame", "Top"), 4, ":/icons/img/ico/view_top.png", false},
    {QT_TRANSLATE_NOOP("MainFrame", "Bottom"), 5, ":/icons/img/ico/view_bottom.png", true},
    {QT_TRANSLATE_NOOP("MainFrame", "Isometric"), 6, ":/icons/img/ico/view_isometric.png", false},
    {QT_TRANSLATE_NOOP("MainFrame", "Isometric mirror"), 8, ":/icons/img/ico/view_isometric_mirror.png", false},
    {QT_TRANSLATE_NOOP("MainFrame", "Dimetric"), 7, ":/icons/img/ico/view_dimetric.png", true},
    {QT_TRANSLATE_NOOP("MainFrame", "Dimetric mirror"), 9, ":/icons/img/ico/view_dimetric_mirror.png", false},
    {QT_TRANSLATE_NOOP("MainFrame", "User"), 10, ":/icons/img/ico/view_user.png", false},
};

} // namespace

QColor SheetImage::defaultBackGroundColor = QColor(Qt::transparent);

SheetImage::SheetImage(DesignerSheet* designer, CommandManager* commandManager, QWidget* parent)
    : BaseSheetEdit(designer, commandManager, parent)
{
    labelTitle->setText(tr("Inserting image from 3D designer"));
    initialize();
}

SheetImage::~SheetImage() = default;

void SheetImage::initialize()
{
    insertList = new CToolList(tr("Insert"), this, QVariant(0));
    mainLayout->addWidget(insertList);

    viewButtons = new CButtonsGroup(tr("Insert projection"), insertList, Qt::ToolButtonIconOnly);
    viewButtons->setCanBeNotCurrent(true);
    for (const ViewButton& view : viewButtonTable) {
        viewButtons->addButtons(QIcon(QString::fromLatin1(view.icon)),
                                QCoreApplication::translate("MainFrame", view.text), QVariant(view.type), true);
        if (view.rowEnd)
            viewButtons->addBreak();
    }
    insertList->addTool(viewButtons);

    backgroundEditor = new CColor(tr("Background color"), insertList, defaultBackGroundColor);
    backgroundEditor->setAlphaChannel(true);
    insertList->addTool(backgroundEditor);

    // Connected last, so that no signal sent during the setup above can place a picture.
    connect(viewButtons, &CButtonsGroup::signalClickData, this, &SheetImage::buttonProjectionClickData);
    connect(viewButtons, &CButtonsGroup::signalTurnOffCurrent, this, &SheetImage::buttonProjectionTurnOff);
    connect(backgroundEditor, &CColor::signalChange, this, &SheetImage::settingsChange);
}

void SheetImage::buttonProjectionClickData(QVariant data)
{
    currentChoice = data;
    if (!data.isValid())
        return;
    // The loop runs over a copy, because removeComponent() may change components meanwhile.
    const QList<SheetComponentPtr> inserted = components;
    for (const SheetComponentPtr& component : inserted)
        removeComponent(component);
    if (!sheetDesigner)
        return;
    const QImage picture = sheetDesigner->printScreen3D(static_cast<ModelviewProjection::ProjectionType>(data.toInt()),
                                                        defaultBackGroundColor);
    auto image = std::make_shared<ImageSheet>();
    image->setImage(picture);
    addComponent(image, true);
}

void SheetImage::buttonProjectionTurnOff(QVariant data)
{
    if (data != currentChoice)
        return;
    // Blocked so that setting the button from code cannot send a click, which would render the
    // picture anew.
    const QSignalBlocker blocker(viewButtons);
    viewButtons->setCurrent(data, false);
}

void SheetImage::settingsChange()
{
    // Stored first, because the click handler renders on the static colour, not on the editor's.
    // If the current data is invalid, the colour just waits for the next click.
    defaultBackGroundColor = backgroundEditor->getColor();
    buttonProjectionClickData(viewButtons->getCurrentData());
}
