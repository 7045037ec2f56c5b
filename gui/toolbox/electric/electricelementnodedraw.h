#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/figure/electric/electricfiguredraw.h"

#include <QList>
#include <QPointer>

#include <memory>

class CBool;
class CLabel;
class ElectricNode;
class ElectricScheme;
namespace cmd {
class Base;
}

/// Places one named connection node in the symbol of an electric element, or moves and renames a node
/// the symbol has. A press puts the node at the designer's point (scheme coordinates: the node command
/// takes the element's placement off for the symbol's record), a further press moves it there, a double
/// click places it and presses OK. Every change is a temporary command; OK merges them into one step,
/// Cancel withdraws them. While the panel holds a node, the node is secret and left out of storage.
class WORKPANES_EXPORT ElectricElementNodeDraw : public ElectricFigureDraw
{
    Q_OBJECT

public:
    /// Adding a node to the element's symbol.
    ElectricElementNodeDraw(Designer* designer, std::shared_ptr<ElectricElement> element,
                            CommandManager* commandManager, QWidget* parent);
    /// Editing (moving, renaming) a node of the element's symbol.
    ElectricElementNodeDraw(Designer* designer, std::shared_ptr<ElectricElement> element,
                            CommandManager* commandManager, std::shared_ptr<ElectricNode> node, QWidget* parent);
    ~ElectricElementNodeDraw() override;

    /// The dock hides (true) or shows again (false) the page: the held node goes out of sight or back,
    /// and the designer's presses stop or start reaching the panel.
    void deactivated(bool deactivate) override;

    CLabel* getNameEditor() const { return nameEditor; }
    CBool* getComplexSwitch() const { return complexSwitch; }
    QList<std::shared_ptr<ElectricNode>> getNodes() const { return nodes; }

public slots:
    /// The name or the flag changed: the held node takes them through a temporary edit.
    void slotChange();

protected:
    void designerLeftClick(gp_Pnt point) override;
    void designerDoubleLeftClick(gp_Pnt point) override;
    void designerMoveTo(gp_Pnt point) override;
    void close() override;
    void cancel() override;

    void initWidget();
    /// Takes the held node out of the symbol by a temporary command and lets it go.
    void removeNode();

private:
    /// The node is the panel's: secret and left out of storage (true), or given back (false).
    static void hold(const std::shared_ptr<ElectricNode>& node, bool held);
    void executeTemporary(const std::shared_ptr<cmd::Base>& command);

    std::shared_ptr<ElectricScheme> scheme;
    CLabel* nameEditor = nullptr;
    CBool* complexSwitch = nullptr;
    QList<std::shared_ptr<ElectricNode>> nodes;
    QPointer<Designer> liveDesigner; ///< null once the designer is gone
    bool finished = false;
};
