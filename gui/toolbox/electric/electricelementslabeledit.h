#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/designerevent.h"

#include <QFont>
#include <QList>

#include <memory>

class CComboToolBox;
class CFontSetting;
class CToolList;
class CommandManager;
class ElectricElement;
class QLabel;
class QPushButton;
class QVBoxLayout;

/// Sets one custom label font on a set of electric elements. Every change of the font editor is applied
/// at once as a preview (a temporary command); OK applies the shown font once more and keeps all previews
/// as one undo step named after the page; Cancel withdraws them; "Restore default" withdraws them, gives
/// the elements back their default font and closes the panel with that single step.
class WORKPANES_EXPORT ElectricElementsLabelEdit : public DesignerEvent
{
    Q_OBJECT

public:
    /// The last argument is not used.
    ElectricElementsLabelEdit(Designer* designer, QList<std::shared_ptr<ElectricElement>> elements,
                              CommandManager* commandManager, QWidget* parent, bool unused = false);

    /// The dock's notice of hiding or showing the page; nothing to do here.
    Q_INVOKABLE virtual void deactivated(bool deactivate);

    CFontSetting* getFontEditor() const { return fontEditor; }
    QPushButton* getResetButton() const { return resetButton; }
    CToolList* getToolList() const { return toolList; }

signals:
    void change();

public slots:
    void slotFontChange();
    void slotReset();
    void slotClose(bool force = false) override;
    void slotCancel(bool force = false) override;

protected:
    virtual void close();
    virtual void cancel();
    /// The font the elements' labels show now: the first custom font, else the font of the first label,
    /// else the project's default font.
    QFont getFont(QList<std::shared_ptr<ElectricElement>> elements);

    CommandManager* commandManager = nullptr;
    QList<std::shared_ptr<ElectricElement>> elements;
    CToolList* toolList = nullptr;
    CComboToolBox* toolBox = nullptr;
    QVBoxLayout* layout = nullptr;
    QLabel* titleLabel = nullptr;
    CFontSetting* fontEditor = nullptr;
    bool cancelled = false;
    bool resetApplied = false;

private:
    QPushButton* resetButton = nullptr;
};
