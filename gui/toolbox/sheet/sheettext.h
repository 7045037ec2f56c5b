#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/sheet/basesheetedit.h"

#include "core/x/designer/designer.h"

#include <QList>
#include <QString>

#include <memory>

class CFontSetting;
class CRotate;
class CTabToolBox;
class CToolList;
class QAction;
class TextSheet;

/// The sheet panel for text boxes: inserts one text where the user clicks, or edits existing ones.
/// Typing happens in the text item on the sheet; the panel holds the format and rotation editors.
/// Every format change runs as a temporary command; the typed text joins them when the panel closes,
/// so OK makes one undo step and Cancel leaves the sheet as it was. While the panel is open the
/// components of the sheet cannot be dragged.
class WORKPANES_EXPORT SheetText : public BaseSheetEdit
{
    Q_OBJECT

public:
    /// Rotation step of the "right" and "left" buttons, in degrees.
    static constexpr float ROTATION_STEP = 45.0f;

    /// Insertion of a new text at the first click.
    SheetText(DesignerSheet* designer, CommandManager* commandManager, const QList<QAction*>& actions = {},
              QWidget* parent = nullptr);
    /// Editing several texts: typing is possible only when all of them are clones carrying one text.
    SheetText(const QList<SheetComponentPtr>& edited, DesignerSheet* designer, CommandManager* commandManager,
              const QList<QAction*>& actions = {}, QWidget* parent = nullptr);
    /// Editing one text (and its clones); its text is selected so that typing replaces it.
    SheetText(const SheetComponentPtr& edited, DesignerSheet* designer, CommandManager* commandManager,
              const QList<QAction*>& actions = {}, QWidget* parent = nullptr);
    ~SheetText() override;

    // read access for the hosting code and the tests
    CTabToolBox* getToolBox() const { return toolBox; }
    CToolList* getSettingsList() const { return settingsList; }
    CFontSetting* getFontSetting() const { return fontSetting; }
    CRotate* getRotate() const { return rotate; }
    bool isSharedExpression() const { return sharedExpression; }
    QString getSavedExpression() const { return savedExpression; }
    /// The text that typing goes to (null while inserting before the first click, or when the edited
    /// texts cannot be typed into).
    std::shared_ptr<TextSheet> getTypedText() const { return typedText; }

public slots:
    /// Applies the format editor's font, colours and alignment to every text.
    void fontSettingsChage();
    /// Gives every text the rotation editor's accumulated angle.
    void rotateChange(REAL change);
    void slotCancel(bool force = false) override;
    void slotClose(bool force = false) override;

protected:
    void initialize();
    /// The panel offers no action buttons.
    void createActionButtons(const QList<QAction*>& actions);
    /// Inserts a new empty text at the point, in edit mode.
    void drawText(gp_Pnt point);
    void designerLeftClick(gp_Pnt point) override;
    void designerDoubleLeftClick(gp_Pnt point) override;

private:
    /// The text components among `components`, in order.
    QList<std::shared_ptr<TextSheet>> texts() const;
    /// Loads the text's format into the editors.
    void showFormat(const SheetComponentPtr& component);
    /// Edit mode with everything selected for the typed texts, the keyboard focus on the focused one.
    void startTyping(const QList<std::shared_ptr<TextSheet>>& typed, const std::shared_ptr<TextSheet>& focused);
    /// The view takes the keyboard focus and the typed text the edit focus.
    void focusTypedText();
    /// Runs a temporary edit of the text towards the attribute copy.
    void runEdit(const std::shared_ptr<TextSheet>& text, const SheetComponentPtr& attributes);
    /// A format edit; a text being typed into keeps its cursor and selection.
    void runFormatEdit(const std::shared_ptr<TextSheet>& text, const SheetComponentPtr& attributes);
    /// Whether Cancel puts the saved text back: one text, or clones carrying one text.
    bool restoresExpression() const;

    CTabToolBox* toolBox = nullptr;
    CToolList* settingsList = nullptr;
    CFontSetting* fontSetting = nullptr;
    CRotate* rotate = nullptr;
    bool sharedExpression = false;
    QString savedExpression;
    std::shared_ptr<TextSheet> typedText;
};
