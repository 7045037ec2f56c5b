#pragma once

// Projects for the main window's tests, and a real window to show them in.
//
// ModelProject: a switchboard project of library and user compositions and composition groups:
//   library   "Terminal block 2.5 grey"  from the fixture library (CUID of docktest TERMINAL, key
//             ACCESSORIES_KEY), one model; never lists models
//   user      "Housing"                  user composition: sub-composition child, then models
//             userModel (visible), hiddenModel (hidden) and secretModel (secret, never listed)
//   child     "Door"                     below user, one model
//   privateLib"Private bracket"          from the private library (not editable)
//   blocked   "Blocked plate"            blocked (disabled item)
//   secret    "Secret part"              secret: never listed
//   symbol    "Symbol part"              stands for an electric symbol: never listed
//   group     "Rack"                     a group holding groupedA, subGroup, groupedB in this order
//   subGroup  "Shelf"                    holding subGrouped
//   top-level order: library, user, privateLib, blocked, secret, symbol, then the group.
//
// SchemeProject: a switchboard project with two schemes. scheme ("Power") holds every component kind:
//   userElement      user composition and user symbol: terminals a1, a2 (not drawable), label ownLabel
//   libraryElement   its composition from the library: no children
//   librarySymbolElement user composition, symbol from a library: no children
//   orphanElement    its composition is gone (getParentComposition empty)
//   grouped1, grouped2 members of group (an electric group); groupNode belongs to the group
//   block, wire (a2 to freeNode), wire2, freeNode (one wire: not drawable), lonelyNode (no wire: drawable),
//   secretNode (secret: never listed), labels freeLabel1, freeLabel2
//   second ("Control") is the richScheme of the scheme tests.
//
// SheetProject: a switchboard project with one sheet: a text, clones cloneA and cloneB (each other's
// connected clones; cloneA comes first), a group holding member1 and member2, two images, a second
// text, and a technical description with item1 (arrows visibleArrow and hiddenArrow) and item2 (no
// arrows). Arrows are sheet components too; they stand only under their item.
//
// ComplexSchemeProject: a complex project whose scheme holds the complex elements first and second,
// a wire between them, a free node, a user element, a block, a label and an electric group.
//
// ProjectWindow: a MainFrame built without libraries (preview), with its own ProjectManager. show...
// opens the project in a tab of mainTabs (once per project), adds a designer of the type and makes it
// current, and makes the project the manager's current one. Switchboard tabs are made without their
// 3D designer (the 3D designer needs OpenGL): their getProject() is null, and the model tree's designer
// is a plain designer of type 0. Complex tabs are real; with realSwitchboardTabs set (display tests),
// switchboard tabs are real too and showReal3D shows their own 3D designer.

// The model tests' project helpers read golden files from ZOK_TEST_DATA_DIR; nothing here reads them.
#ifndef ZOK_TEST_DATA_DIR
#define ZOK_TEST_DATA_DIR ""
#endif

#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/tests/librarydocksupport.h"

#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/model.h"
#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/complextestsupport.h"
#include "core/model/tests/schemetestsupport.h"
#include "core/model/tests/sheettestsupport.h"
#include "core/x/designer/designercomplex.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/designer/designerexport.h"
#include "core/x/designer/designersheet.h"
#include "core/x/tests/viewtestsupport.h"
#include "gui/frames/projectgui.h"
#include "gui/widgets/qtoverload/treewidget.h"

#include <QFont>
#include <QStringList>
#include <QTabWidget>
#include <QTreeWidgetItem>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace projecttest {

// ---- model objects

/// A user composition of that name; with a valid library CUID one from that library.
inline CompositionPtr namedComposition(const QString& name, const CUID& libraryCuid = CUID())
{
    auto c = std::make_shared<Composition>();
    c->setCompositionName(name);
    if (libraryCuid.isFromLibrary())
        c->setCUID(libraryCuid);
    return c;
}

/// The CUID of the fixture library's TERMINAL entry (a fresh one of that library without a library).
inline CUID fixtureLibraryCuid(const docktest::DockLibrary* library = nullptr)
{
    CUID cuid = library ? library->cuid(docktest::name::TERMINAL) : CUID();
    if (!cuid.isFromLibrary())
        cuid.setLibraryKey(docktest::ACCESSORIES_KEY);
    return cuid;
}

inline ModelPtr addModel(const CompositionPtr& composition)
{
    auto model = std::make_shared<Model>();
    composition->addModel(model);
    return model;
}

/// A switchboard project named "Big project" of n user compositions "Part i" with one model each.
inline std::shared_ptr<SwitchboardProject> manyCompositionsProject(int n, bool modelViewVisible)
{
    auto project = std::make_shared<SwitchboardProject>(modelViewVisible);
    project->setProjectName(QStringLiteral("Big project"));
    for (int i = 0; i < n; ++i) {
        auto c = namedComposition(QStringLiteral("Part %1").arg(i));
        addModel(c);
        project->addComposition(c, false);
    }
    return project;
}

struct ModelProject
{
    std::shared_ptr<SwitchboardProject> project;
    CompositionPtr library, user, child, privateLib, blocked, secret, symbol;
    ModelPtr libraryModel, userModel, hiddenModel, secretModel, childModel;
    CompositionPtr groupedA, groupedB, subGrouped;
    std::shared_ptr<CompositionGroup> group, subGroup;
};

/// The model project above; library gives the fixture library's identity to the library composition.
inline ModelProject makeModelProject(const docktest::DockLibrary* libraryFixture = nullptr)
{
    ModelProject f;
    f.project = std::make_shared<SwitchboardProject>(false);
    f.project->setProjectName(QStringLiteral("Model project"));

    f.library = namedComposition(QString::fromLatin1(docktest::name::TERMINAL), fixtureLibraryCuid(libraryFixture));
    f.libraryModel = addModel(f.library);

    f.user = namedComposition(QStringLiteral("Housing"));
    f.userModel = addModel(f.user);
    f.hiddenModel = addModel(f.user);
    f.hiddenModel->hide();
    f.secretModel = addModel(f.user);
    f.secretModel->setSecret(true);
    f.child = namedComposition(QStringLiteral("Door"));
    f.childModel = addModel(f.child);
    f.user->addComposition(f.child, false, true);

    f.privateLib = namedComposition(QStringLiteral("Private bracket"));
    f.privateLib->setFromPrivateLib(true);
    f.blocked = namedComposition(QStringLiteral("Blocked plate"));
    f.blocked->setBlocked(true);
    f.secret = namedComposition(QStringLiteral("Secret part"));
    f.secret->setSecret(true);
    f.symbol = namedComposition(QStringLiteral("Symbol part"));
    f.symbol->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                                    QStringLiteral("electricSymbol"), QStringLiteral("XS")));

    f.groupedA = namedComposition(QStringLiteral("Rail A"));
    f.groupedB = namedComposition(QStringLiteral("Rail B"));
    f.subGrouped = namedComposition(QStringLiteral("Shelf board"));
    for (const auto& c :
         {f.library, f.user, f.privateLib, f.blocked, f.secret, f.symbol, f.groupedA, f.groupedB, f.subGrouped})
        f.project->addComposition(c, false);

    f.subGroup = f.project->addCompositionGroup({f.subGrouped}, nullptr);
    f.subGroup->setName(QStringLiteral("Shelf"));
    f.group = f.project->addCompositionGroup({f.groupedA, f.subGroup, f.groupedB}, nullptr);
    f.group->setName(QStringLiteral("Rack")); // the sub-group left the top level for the rack
    return f;
}

/// An element of the two-terminal symbol at (x, y) standing for the composition (none when null).
inline std::shared_ptr<ElectricElement> placeElementOf(ElectricScheme& scheme, quint64 number, float x, float y,
                                                       const CompositionPtr& composition)
{
    auto element = schemetest::placeElement(scheme, number, x, y);
    if (composition)
        element->setParentComposition(composition);
    return element;
}

struct SchemeProject
{
    std::shared_ptr<SwitchboardProject> project;
    std::shared_ptr<ElectricScheme> scheme, second;
    CompositionPtr userComposition, libraryComposition, symbolComposition;
    std::shared_ptr<ElectricElement> userElement, libraryElement, librarySymbolElement, orphanElement;
    std::shared_ptr<ElectricElement> grouped1, grouped2;
    std::shared_ptr<ElectricGroup> group;
    std::shared_ptr<ElectricNode> a1, a2, freeNode, lonelyNode, secretNode, groupNode;
    std::shared_ptr<ElectricWire> wire, wire2;
    std::shared_ptr<ElectricBlock> block;
    std::shared_ptr<ElectricLabel> ownLabel, freeLabel1, freeLabel2;
};

inline SchemeProject makeSchemeProject(const docktest::DockLibrary* libraryFixture = nullptr)
{
    SchemeProject f;
    f.project = std::make_shared<SwitchboardProject>(false);
    f.project->setProjectName(QStringLiteral("Scheme project"));
    f.scheme = std::make_shared<ElectricScheme>();
    f.scheme->setElectricSchemeName(QStringLiteral("Power"));
    ElectricScheme& s = *f.scheme;

    f.userComposition = namedComposition(QStringLiteral("Relay K1"));
    f.libraryComposition =
        namedComposition(QString::fromLatin1(docktest::name::BREAKER), fixtureLibraryCuid(libraryFixture));
    f.symbolComposition = namedComposition(QStringLiteral("Relay K2"));
    for (const auto& c : {f.userComposition, f.libraryComposition, f.symbolComposition})
        f.project->addComposition(c, false);

    f.userElement = placeElementOf(s, 1, 0.0f, 0.0f, f.userComposition);
    f.a1 = f.userElement->getConnectedNodes().at(0);
    f.a2 = f.userElement->getConnectedNodes().at(1);
    f.ownLabel = std::make_shared<ElectricLabel>(QStringLiteral("K1 coil"), QFont());
    f.userElement->addElectricLabel(f.ownLabel);

    f.libraryElement = placeElementOf(s, 2, 10.0f, 0.0f, f.libraryComposition);
    f.librarySymbolElement = placeElementOf(s, 3, 20.0f, 0.0f, f.symbolComposition);
    f.librarySymbolElement->getElectricSymbol()->setSymbolId(docktest::BREAKER_SYMBOL_ID);
    {
        auto gone = namedComposition(QStringLiteral("Removed relay"));
        f.orphanElement = placeElementOf(s, 4, 30.0f, 0.0f, gone);
    } // the composition is gone: the element keeps only a weak reference

    f.grouped1 = placeElementOf(s, 5, 0.0f, 20.0f, f.userComposition);
    f.grouped2 = placeElementOf(s, 6, 10.0f, 20.0f, f.userComposition);
    f.group = std::make_shared<ElectricGroup>();
    f.group->groupElements({f.grouped1, f.grouped2});
    f.groupNode = std::make_shared<ElectricNode>(Vec2f(14.0f, 20.0f));
    s.addElectricNode(f.groupNode);
    f.group->addElectricNode(f.groupNode);
    s.addElectricGroup(f.group);

    f.block = std::make_shared<ElectricBlock>(QRectF(-2.0, -6.0, 40.0, 10.0));
    s.addElectricBlock(f.block);
    f.freeNode = std::make_shared<ElectricNode>(Vec2f(0.0f, -4.0f));
    s.addElectricNode(f.freeNode);
    f.wire = schemetest::connect(s, f.a2, f.freeNode);
    f.wire->setName(QStringLiteral("L1"));
    f.lonelyNode = std::make_shared<ElectricNode>(Vec2f(40.0f, -4.0f));
    s.addElectricNode(f.lonelyNode);
    f.wire2 = schemetest::connect(s, f.libraryElement->getConnectedNodes().at(1),
                                  f.librarySymbolElement->getConnectedNodes().at(0));
    f.secretNode = std::make_shared<ElectricNode>(Vec2f(50.0f, -4.0f));
    f.secretNode->setSecret(true);
    s.addElectricNode(f.secretNode);
    f.freeLabel1 = std::make_shared<ElectricLabel>(QStringLiteral("Main supply"), QFont());
    f.freeLabel2 = std::make_shared<ElectricLabel>(QStringLiteral("Notes"), QFont());
    s.addElectricLabel(f.freeLabel1);
    s.addElectricLabel(f.freeLabel2);
    s.updateSegmentsList();
    f.project->addElectricScheme(f.scheme);

    f.second = schemetest::richScheme(QStringLiteral("Control"));
    f.project->addElectricScheme(f.second);
    return f;
}

struct SheetProject
{
    std::shared_ptr<SwitchboardProject> project;
    std::shared_ptr<Sheet> sheet;
    std::shared_ptr<TextSheet> text, text2;
    std::shared_ptr<sheettest::RectComponent> cloneA, cloneB, member1, member2;
    std::shared_ptr<GroupSheet> group;
    std::shared_ptr<ImageSheet> image1, image2;
    std::shared_ptr<TechnicalDescriptionSheet> description;
    std::shared_ptr<DescriptionItem> item1, item2;
    std::shared_ptr<DescriptionArrowSheet> visibleArrow, hiddenArrow;
};

inline SheetProject makeSheetProject()
{
    SheetProject f;
    f.project = std::make_shared<SwitchboardProject>(false);
    f.project->setProjectName(QStringLiteral("Sheet project"));
    f.sheet = std::make_shared<Sheet>(f.project.get(), 4);
    Sheet& s = *f.sheet;

    f.text = std::make_shared<TextSheet>(QStringLiteral("Title"), QFont(), QColor(Qt::black));
    s.addComponent(f.text);
    f.cloneA = std::make_shared<sheettest::RectComponent>();
    f.cloneB = std::make_shared<sheettest::RectComponent>();
    f.cloneA->setCloned(true);
    f.cloneB->setCloned(true);
    f.cloneA->connectClone(f.cloneB);
    s.addComponent(f.cloneA);
    s.addComponent(f.cloneB);

    f.member1 = std::make_shared<sheettest::RectComponent>();
    f.member2 = std::make_shared<sheettest::RectComponent>();
    f.group = std::make_shared<GroupSheet>();
    s.addComponent(f.member1);
    s.addComponent(f.member2);
    f.group->connectComponent(f.member1);
    f.group->connectComponent(f.member2);
    s.addComponent(f.group);

    f.image1 = std::make_shared<ImageSheet>();
    f.image2 = std::make_shared<ImageSheet>();
    s.addComponent(f.image1);
    s.addComponent(f.image2);
    f.text2 = std::make_shared<TextSheet>(QStringLiteral("Remarks"), QFont(), QColor(Qt::black));
    s.addComponent(f.text2);

    f.description = std::make_shared<TechnicalDescriptionSheet>();
    f.item1 = std::make_shared<DescriptionItem>();
    f.item1->name = QStringLiteral("Relay K1");
    f.item2 = std::make_shared<DescriptionItem>();
    f.item2->name = QStringLiteral("Breaker Q1");
    f.visibleArrow = std::make_shared<DescriptionArrowSheet>();
    f.hiddenArrow = std::make_shared<DescriptionArrowSheet>();
    f.hiddenArrow->hide();
    f.item1->arrows = {f.visibleArrow, f.hiddenArrow};
    f.description->getItems()->append({f.item1, f.item2});
    s.addComponent(f.description);
    s.addComponent(f.visibleArrow);
    s.addComponent(f.hiddenArrow);

    f.project->addSheet(f.sheet);
    return f;
}

struct ComplexSchemeProject
{
    std::shared_ptr<ComplexProject> project;
    std::shared_ptr<ComplexScheme> scheme;
    std::shared_ptr<ComplexElement> first, second;
    std::shared_ptr<ElectricWire> joining;
    std::shared_ptr<ElectricNode> freeNode;
    std::shared_ptr<ElectricElement> element;
    std::shared_ptr<ElectricGroup> group;
    std::shared_ptr<ElectricBlock> block;
    std::shared_ptr<ElectricLabel> label;
};

inline ComplexSchemeProject makeComplexSchemeProject()
{
    ComplexSchemeProject f;
    f.project = std::make_shared<ComplexProject>();
    f.project->setProjectName(QStringLiteral("Complex project"));
    f.scheme = f.project->getComplexScheme();
    schemetest::SchemeBuilder b(f.scheme);
    f.first = b.complexElement(complextest::element(QStringLiteral("RG")), 0, 0);
    f.second = b.complexElement(complextest::element(QStringLiteral("RP")), 30, 0);
    const auto a = f.first->getConnectedNodes();
    const auto c = f.second->getConnectedNodes();
    if (!a.isEmpty() && !c.isEmpty()) {
        f.joining = ElectricWire::makeFromNodes(a.first(), c.first(), Segment::HORIZONTAL);
        f.scheme->addElectricWire(f.joining);
    }
    f.freeNode = b.node(60, -20);
    f.element = schemetest::placeElement(*f.scheme, 11, 0.0f, 40.0f);
    auto g1 = schemetest::placeElement(*f.scheme, 12, 20.0f, 40.0f);
    auto g2 = schemetest::placeElement(*f.scheme, 13, 30.0f, 40.0f);
    f.group = std::make_shared<ElectricGroup>();
    f.group->groupElements({g1, g2});
    f.scheme->addElectricGroup(f.group);
    f.block = std::make_shared<ElectricBlock>(QRectF(-5.0, -5.0, 50.0, 20.0));
    f.scheme->addElectricBlock(f.block);
    f.label = std::make_shared<ElectricLabel>(QStringLiteral("Feeders"), QFont());
    f.scheme->addElectricLabel(f.label);
    f.scheme->updateSegmentsList();
    return f;
}

// ---- reading trees

/// The texts of the items below the item, one line each, indented by two spaces per level.
inline QStringList outline(const QTreeWidgetItem* item, int depth = 0)
{
    QStringList lines;
    if (!item)
        return lines;
    for (int i = 0; i < item->childCount(); ++i) {
        const QTreeWidgetItem* child = item->child(i);
        lines << QString(depth * 2, QLatin1Char(' ')) + child->text(0);
        lines << outline(child, depth + 1);
    }
    return lines;
}

/// The whole tree as outline gives it (the root item on the first line).
inline QStringList outline(const QTreeWidget* tree)
{
    return tree ? outline(tree->invisibleRootItem()) : QStringList();
}

/// The texts of the item's direct children.
inline QStringList childTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; item && i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

/// The object the item keeps under the role of its kind, as a plain pointer (null when none).
template <typename T> T* objectOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, item->type()).value<std::shared_ptr<T>>().get() : nullptr;
}

/// The address of the object the item keeps under the role of its kind; null for a kind without one.
inline const void* objectAddress(const QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    const QVariant v = item->data(0, item->type());
    switch (item->type()) {
    case ITEM_PROJECT:
        return v.value<ProjectPtr>().get();
    case ITEM_COMPOSITION:
        return v.value<CompositionPtr>().get();
    case ITEM_MODEL:
        return v.value<ModelPtr>().get();
    case ITEM_COMPOSITION_GROUP:
        return v.value<std::shared_ptr<CompositionGroup>>().get();
    case ITEM_ELECTRIC_ELEMENT:
        return v.value<ElectricElementPtr>().get();
    case ITEM_ELECTRIC_SYMBOL:
        return v.value<ElectricSymbolPtr>().get();
    case ITEM_FIGURE2D:
        return v.value<std::shared_ptr<Figure2d>>().get();
    case ITEM_ELECTRIC_BLOCK:
        return v.value<ElectricBlockPtr>().get();
    case ITEM_ELECTRIC_LABEL:
        return v.value<ElectricLabelPtr>().get();
    case ITEM_ELECTRIC_WIRE:
        return v.value<ElectricWirePtr>().get();
    case ITEM_ELECTRIC_NODE:
        return v.value<ElectricNodePtr>().get();
    case ITEM_ELECTRIC_GROUP:
        return v.value<ElectricGroupPtr>().get();
    case ITEM_SHEET_COMPONENT:
        return v.value<SheetComponentPtr>().get();
    case ITEM_DESCRIPTION_ITEM:
        return v.value<std::shared_ptr<DescriptionItem>>().get();
    case ITEM_COMPLEX_ELEMENT:
        return v.value<std::shared_ptr<ComplexElement>>().get();
    default:
        return nullptr;
    }
}

/// Every item of the tree, depth first, whose kind is the type and whose object is the pointer (give
/// the object as the kind's own type: p.group.get() for a group).
inline QList<QTreeWidgetItem*> itemsFor(QTreeWidget* tree, int type, const void* object)
{
    QList<QTreeWidgetItem*> found;
    if (!tree)
        return found;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem* child = item->child(i);
            if (child->type() == type && objectAddress(child) == object)
                found << child;
            walk(child);
        }
    };
    walk(tree->invisibleRootItem());
    return found;
}

/// The single item for the object; null when there is none or more than one.
inline QTreeWidgetItem* itemFor(QTreeWidget* tree, int type, const void* object)
{
    const QList<QTreeWidgetItem*> found = itemsFor(tree, type, object);
    return found.size() == 1 ? found.first() : nullptr;
}

// ---- the window

class ProjectWindow
{
public:
    ProjectWindow()
    {
        registerProjectTreeMetaTypes();
        window = std::make_unique<MainFrame>(nullptr, nullptr, true, true);
        window->setProjectManager(&manager, false);
    }
    ~ProjectWindow()
    {
        // Tabs (and their designers) go with the window, before the manager.
        window.reset();
    }
    ProjectWindow(const ProjectWindow&) = delete;
    ProjectWindow& operator=(const ProjectWindow&) = delete;

    MainFrame* operator->() const { return window.get(); }
    MainFrame* get() const { return window.get(); }

    QTabWidget* mainTabs() const { return window->findChild<QTabWidget*>(QStringLiteral("mainTabs")); }
    TreeWidget* tree(const char* objectName) const
    {
        return window->findChild<TreeWidget*>(QString::fromLatin1(objectName));
    }
    TreeWidget* modelTree() const { return tree("projectModelTree"); }
    TreeWidget* electricTree() const { return tree("projectElectricTree"); }
    TreeWidget* sheetTree() const { return tree("projectSheetTree"); }
    TreeWidget* complexTree() const { return tree("projectComplexSchemeTree"); }

    /// The project's tab (made and placed in mainTabs on the first call); the project is added to
    /// the manager and gets a history.
    ProjectGUI* tab(const ProjectPtr& project)
    {
        for (const auto& open : tabs)
            if (open.first == project)
                return open.second;
        manager.addProject(project);
        window->getHistoryManager()->createProjectHistory(project);
        const bool real = project->isComplex() || realSwitchboardTabs;
        auto* made = new ProjectGUI(nullptr, real ? project : nullptr, window->getCommandManager());
        tabs.push_back({project, made});
        mainTabs()->addTab(made, project->getProjectName());
        return made;
    }

    /// Adds the designer to the project's tab and makes both current.
    template <typename T> T* show(const ProjectPtr& project, T* designer)
    {
        ProjectGUI* t = tab(project);
        t->addDesigner(designer);
        makeCurrent(project, designer);
        return designer;
    }

    /// Makes the project's tab and the designer current, and the project the manager's current one.
    void makeCurrent(const ProjectPtr& project, Designer* designer)
    {
        ProjectGUI* t = tab(project);
        mainTabs()->setCurrentWidget(t);
        manager.setCurrent(project, true);
        // An offscreen tab carries no project, so the window's tab change cannot choose its history.
        window->getHistoryManager()->changeCurrentProject(project);
        if (designer)
            t->setCurrentTab(designer);
    }

    /// A plain designer of type 0 standing for the project's 3D designer.
    viewtest::RecordingDesigner* show3D(const ProjectPtr& project)
    {
        return show(project, new viewtest::RecordingDesigner(project, Designer::DESIGNER_3D));
    }
    DesignerElectric* showScheme(const ProjectPtr& project, const std::shared_ptr<ElectricScheme>& scheme)
    {
        return show(project, new DesignerElectric(project, scheme, nullptr));
    }
    DesignerSheet* showSheet(const ProjectPtr& project, const std::shared_ptr<Sheet>& sheet)
    {
        return show(project, new DesignerSheet(project, sheet, nullptr, nullptr));
    }
    DesignerExport* showTable(const ProjectPtr& project) { return show(project, new DesignerExport(project)); }
    /// The switchboard project's own 3D designer (needs OpenGL: set realSwitchboardTabs first).
    Designer* showReal3D(const ProjectPtr& project)
    {
        ProjectGUI* t = tab(project);
        Designer* designer = t->getDesigner(0);
        makeCurrent(project, designer);
        return designer;
    }
    /// The complex project's own scheme designer (the first of its tab).
    Designer* showComplex(const std::shared_ptr<ComplexProject>& project)
    {
        ProjectGUI* t = tab(project);
        Designer* designer = t->getDesigner(0);
        makeCurrent(project, designer);
        return designer;
    }

    /// Closes the project: its tab leaves mainTabs and is deleted, the manager forgets the project.
    void close(const ProjectPtr& project)
    {
        for (auto it = tabs.begin(); it != tabs.end(); ++it) {
            if (it->first != project)
                continue;
            ProjectGUI* t = it->second;
            tabs.erase(it);
            // As the window's own close does: work queued for the tab's designers goes with them.
            window->getCommandManager()->dropCommandsOf(t->getDesigners());
            mainTabs()->removeTab(mainTabs()->indexOf(t));
            delete t;
            break;
        }
        window->getHistoryManager()->removeProjectHistory(project);
        manager.close(project);
    }

    /// Switchboard tabs made from now on are real ones, with their 3D designer (display tests only).
    bool realSwitchboardTabs = false;

    // Destroyed after the window.
    ProjectManager manager;
    std::unique_ptr<MainFrame> window;
    std::vector<std::pair<ProjectPtr, ProjectGUI*>> tabs;
};

} // namespace projecttest
