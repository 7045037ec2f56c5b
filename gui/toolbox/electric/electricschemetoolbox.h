#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/tbchildwidget.h"

#include <gp_Pnt.hxx>

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CComboToolBox;
class CommandManager;
class Designer;
class ElectricScheme;
class QLabel;
class QVBoxLayout;

/// The base of the tool panels that draw on the scheme of an electric-scheme designer: a title line over
/// a page chooser, the designer's mouse and Shift signals turned into virtual hooks, rectangle selection
/// off while the tool is active, and by default one undo step (named after the title) made of the
/// temporary commands the tool executed.
class WORKPANES_EXPORT ElectricSchemeToolBox : public TBChildWidget
{
    Q_OBJECT

public:
    /// Where the tools read the keyboard modifiers (Shift alone changes the shaping of wires).
    using ModifiersSource = std::function<Qt::KeyboardModifiers()>;

    ElectricSchemeToolBox(Designer* designer, CommandManager* commandManager, QWidget* parent);
    ~ElectricSchemeToolBox() override;

    Designer* getDesigner() const { return designer; }
    std::shared_ptr<ElectricScheme> getElectricScheme() const { return scheme; }
    CommandManager* getCommandManager() const { return commandManager; }
    CComboToolBox* getToolBox() const { return toolBox; }
    QLabel* getTitleLabel() const { return titleLabel; }
    /// The title text, also the name of the undo step of the default close.
    QString getTitle() const;
    bool isCancelled() const { return cancelled; }
    bool isActive() const { return active; }

    /// The dock tells the tool that its page or designer lost (true) or regained (false) attention.
    Q_INVOKABLE virtual void deactivated(bool deactivated);

    /// Replaces the source of keyboard modifiers; an empty source restores the application's state.
    static void setModifiersSource(ModifiersSource source);
    /// The keyboard modifiers held now, from the replaceable source.
    static Qt::KeyboardModifiers keyboardModifiers();
    /// Exactly Shift is held (no other modifier).
    static bool onlyShiftHeld();

signals:
    /// The tool changed the scheme.
    void change();

public slots:
    void slotClose(bool force = false) override;
    void slotCancel(bool force = false) override;
    void forceCloseAfterAction() override;
    void slotComboToolBoxChangeCurrent(int current);
    void slotDesignerLeftClick(gp_Pnt point);
    void slotDesignerLeftClickRelease(gp_Pnt point);
    void slotDesignerDragTo(gp_Pnt point);
    void slotDesignerMoveTo(gp_Pnt point);
    void slotDesignerDoubleClick(gp_Pnt point);
    void slotDesignerPressShift();
    void slotDesignerReleaseShift();
    virtual void slotSettingsChange();

protected:
    /// OK work: unless cancelled, confirms the temporary commands as one step; then deletes the tool later.
    virtual void close();
    virtual void cancel();
    virtual void comboToolBoxChangeCurrent(int current);
    virtual void designerLeftClick(gp_Pnt point);
    virtual void designerLeftClickRelease(gp_Pnt point);
    virtual void designerDragTo(gp_Pnt point);
    virtual void designerMoveTo(gp_Pnt point);
    /// Presses OK of the hosting page.
    virtual void designerDoubleClick(gp_Pnt point);
    virtual void designerPressShift();
    virtual void designerReleaseShift();

    void initializeConnect();
    void removeConnect();

    QVBoxLayout* layout = nullptr;
    QLabel* titleLabel = nullptr;
    Designer* designer = nullptr;
    std::shared_ptr<ElectricScheme> scheme;
    CommandManager* commandManager = nullptr;
    CComboToolBox* toolBox = nullptr;
    bool cancelled = false;
    bool active = true;
    /// The finishing step ran (set by every close, also of the derived tools); a tool deleted before
    /// it settles its temporary commands in the destructor.
    bool closed = false;

private:
    QPointer<Designer> designerGuard;
    QPointer<CommandManager> managerGuard;
};
