/*
 * Checks how a project names, finds and lists its compositions and sheets, using small trees built
 * in memory. Most tests fill a fresh project, ask it one kind of question and compare the answer,
 * including its order, with a fixed list. That order follows from the sequence of addComposition()
 * calls and from the nesting made with withChildren(), so changing the setup changes the expected
 * lists. The last test writes to the shared Settings object and puts the former value back.
 */
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/tests/projecttestsupport.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"

#include <gtest/gtest.h>

using namespace projecttest;

namespace {

std::shared_ptr<Parameter> label(const QString& key, const QString& text)
{
    return std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false, key, text);
}

// The compositions are added at the top level in the order of the names, so a test can reach them
// by index.
std::shared_ptr<OpenProject> projectHolding(const QStringList& names)
{
    auto project = OpenProject::make();
    for (const QString& name : names)
        project->addComposition(composition(name), false);
    return project;
}

// A counter at the end of the name is cut off first, then the bare name is tried, then 1, 2 and so
// on until one is free.
TEST(ProjectNames, freeNamesTakeTheLowestCounter)
{
    // Names in held belong to compositions of the project; names in given were handed out already
    // without being in it. Both count as taken.
    struct Case
    {
        QStringList held;
        QString name;
        QStringList given;
        QString expected;
    };
    // For "Plate (3)" the base is "Plate"; that and "Plate (1)" are taken, so "Plate (2)" fills
    // the gap. "Door (5)" alone goes back to plain "Door". Case matters, so "door" does not block
    // "Door", and "(x)" is not a number and stays part of the name.
    const Case cases[] = {
        {{"Plate", "Plate (1)", "Plate (3)"}, "Plate", {}, "Plate (2)"},
        {{"Plate", "Plate (1)", "Plate (3)"}, "Plate (3)", {}, "Plate (2)"},
        {{"Door (5)"}, "Door (5)", {}, "Door"},
        {{}, "Door  (12)", {}, "Door"},
        {{}, "Door", {"Door"}, "Door (1)"},
        {{"door"}, "Door", {}, "Door"},
        {{"Box"}, "Box (x)", {}, "Box (x)"},
        {{"Box"}, "Box", {"Box (1)", "Box (2)"}, "Box (3)"},
    };
    for (const Case& c : cases) {
        auto project = projectHolding(c.held);
        EXPECT_EQ(project->fixedCompositionName(c.name, c.given), c.expected)
            << qPrintable(c.name) << " with " << qPrintable(c.held.join(", "));
    }
}

TEST(ProjectNames, compositionsTakeFreeNamesDownTheirTree)
{
    auto project = projectHolding({"Plate", "Rail"});
    auto pasted = withChildren(composition("Plate"), {composition("Rail"), composition("Rail")});
    QStringList names;
    // The list collects the names as they are given, parent before children. It keeps the two
    // equal children apart: the first takes "Rail (1)", which is not in the project, so only the
    // list can tell the second to use "Rail (2)".
    project->fixedCompositionName(pasted, &names);
    EXPECT_EQ(pasted->getCompositionName(), QStringLiteral("Plate (1)"));
    EXPECT_EQ(pasted->getCompositions().at(0)->getCompositionName(), QStringLiteral("Rail (1)"));
    EXPECT_EQ(pasted->getCompositions().at(1)->getCompositionName(), QStringLiteral("Rail (2)"));
    EXPECT_EQ(names, (QStringList{"Plate (1)", "Rail (1)", "Rail (2)"}));

    // The number makes this a library composition, which is left alone although "Plate" is taken
    // in the project.
    auto library = composition("Plate", 2);
    project->fixedCompositionName(library, nullptr);
    EXPECT_EQ(library->getCompositionName(), QStringLiteral("Plate")) << "a library composition keeps its name";

    // A composition of the project counts its own name as taken.
    auto held = project->getCompositions(false).at(1);
    project->fixedCompositionName(held, nullptr);
    // Its own "Rail" blocks the bare name. The pasted tree was never added to the project, so
    // "Rail (1)" is still free here.
    EXPECT_EQ(held->getCompositionName(), QStringLiteral("Rail (1)"));

    EXPECT_EQ(projectHolding({"New composition"})->getNameForNewComposition(), QStringLiteral("New composition (1)"));
    EXPECT_EQ(OpenProject::make()->getNameForNewComposition(), QStringLiteral("New composition"));
}

TEST(ProjectNames, fileNameIsTheLastPartWithoutTheExtension)
{
    struct Case
    {
        QString path;
        QString expected;
    };
    // Both kinds of slash separate folders. The extension is matched in lower case and is taken
    // out even from the middle, so "a.ykp.bak" gives "a.bak" while "UPPER.YKP" stays whole. A path
    // without a file name falls back to the project's name.
    const Case cases[] = {
        {"/p/Projekty/Szafa 2.ykp", "Szafa 2"}, {"D:\\a\\b.ykp", "b"}, {"a.ykp.bak", "a.bak"},
        {"/p/UPPER.YKP", "UPPER.YKP"},          {"///", "unnamed"},    {"", "unnamed"},
    };
    for (const Case& c : cases) {
        auto project = OpenProject::make();
        project->setProjectName(QStringLiteral("unnamed"));
        project->setFilePath(c.path);
        EXPECT_EQ(project->getFileName(), c.expected) << qPrintable(c.path);
        EXPECT_FALSE(project->hasDefaultName());
    }
}

// Entries are numbered from 1 across the whole tree. The second library composition sits inside a
// user composition, yet it becomes elem2, because its holder takes no number.
TEST(ProjectLookups, compositionsDataOfLibraryCompositions)
{
    auto project = OpenProject::make();
    EXPECT_TRUE(project->getCompositionsData().isEmpty());
    auto first = composition("first", 1);
    first->addParameter(label(QStringLiteral("colour"), QStringLiteral("red")));
    auto second = composition("second", 1);
    second->addParameter(label(QStringLiteral("size"), QStringLiteral("M")));
    auto user = withChildren(composition("user"), {second});
    project->addComposition(first, false);
    project->addComposition(user, false);

    const auto data = project->getCompositionsData();
    EXPECT_EQ(data.value("elem1_name"), first->getCompositionTranslateName());
    EXPECT_EQ(data.value("elem1_cuid"), first->getCUID().asString());
    EXPECT_EQ(data.value("elem2_name"), second->getCompositionTranslateName());
    // The data key is built from the parameter's title, not from its key "size", so the title is
    // asked for here instead of being written out.
    const QString title = second->findParameter(QStringLiteral("size"))->getTitle();
    EXPECT_EQ(data.value("elem2_param_" + title), QStringLiteral("M"));
    EXPECT_FALSE(data.contains("elem3_name")) << "the user composition is not an entry of its own";
}

// Each argument shows one rule: a symbol is left out, a virtual composition gives way to its
// children, a user composition follows its children, and a library composition is listed without
// what is inside it.
TEST(ProjectLookups, compositionsForTechnicalDescription)
{
    auto symbol = composition("symbol");
    symbol->addParameter(label(QStringLiteral("electricSymbol"), QStringLiteral("x")));
    auto inVirtual = composition("in virtual", 1);
    auto virtualOne = withChildren(composition("virtual"), {inVirtual});
    virtualOne->addParameter(std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                                     QStringLiteral("virtualComposition"), true));
    auto libraryChild = composition("library child", 1);
    auto userChild = composition("user child");
    auto user = withChildren(composition("user"), {libraryChild, userChild});
    auto library = withChildren(composition("library", 2), {composition("inside library", 2)});

    QStringList names;
    for (const auto& c : Project::getCompositionsForTehcnicalDescription({symbol, virtualOne, user, library}))
        names.append(c->getCompositionName());
    EXPECT_EQ(names, (QStringList{"in virtual", "library child", "user child", "user", "library"}));
}

TEST(ProjectLookups, countsAndSearchesByIdentity)
{
    auto project = OpenProject::make();
    auto part = composition("part", 4);
    auto again = composition("part again", 4);
    // The two now share one identity while keeping different names, like two uses of the same
    // library element.
    again->setCUID(part->getCUID());
    auto holder = withChildren(composition("holder"), {again});
    project->addComposition(part, false);
    project->addComposition(holder, false);

    // The composition asked about is not in the project at all; a user identity gives 1 without
    // being counted.
    EXPECT_EQ(project->getCompositionCount(composition("user")->getCUID()), 1) << "a user identity counts 1";
    EXPECT_EQ(project->getCompositionCount(part->getCUID()), 2);
    // With two matches the single lookup gives the first one, the top-level part, and the list
    // below gives both.
    EXPECT_EQ(project->getCompositionByCUID(part->getCUID()), part);
    EXPECT_EQ(project->getCompositionsByCUID(part->getCUID()), (QList<CompositionPtr>{part, again}));
    EXPECT_EQ(project->getCompositionByCUID(composition("nowhere", 9)->getCUID()), nullptr);
    EXPECT_TRUE(project->contains(again));
    EXPECT_FALSE(project->contains(composition("outside")));
    // Top level here means not inside another library composition: the second part counts although
    // a user composition holds it.
    EXPECT_EQ(project->getTopLevelLibraryCompositions(), (QList<CompositionPtr>{part, again}));
    EXPECT_EQ(project->getAllCompositionNames(), (QStringList{"part", "holder", "part again"}));
    // The holder is missing because it has a child; compositions at the ends of the tree remain.
    EXPECT_EQ(project->getLowLevelCompositions(), (QList<CompositionPtr>{part, again}));

    // The names differ and the comparison still holds, so names do not count. One additional
    // parameter is enough to end the equality.
    EXPECT_TRUE(Project::isEqualCompositions(part, again));
    again->addParameter(label(QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_FALSE(Project::isEqualCompositions(part, again));
}

/// A technical description whose given names the test sets.
class Description : public TechnicalDescriptionSheet
{
public:
    void giveName(const CompositionPath& path) { addNewName(path, QStringLiteral("given")); }
    void setPattern(const QString& pattern) { namePattern = pattern; }
};

// Puts components straight into the sheet's own list, so a test can prepare a sheet without
// loading or drawing one.
class SheetWith : public Sheet
{
public:
    SheetWith() : Sheet(0) {}
    void add(const std::shared_ptr<SheetComponent>& component) { components.append(component); }
};

TEST(ProjectLookups, languageChangeRenamesUnnamedDescriptionItems)
{
    auto project = OpenProject::make();
    auto named = composition("named");
    auto plain = composition("plain");
    project->addComposition(named, false);
    project->addComposition(plain, false);
    // Only the ZOKID is filled in; the other parts of the path keep their defaults.
    const auto pathOf = [](const CompositionPtr& c) {
        CompositionPath path;
        path.zokid = c->getZOKID();
        return path;
    };
    CompositionPath nowhere;
    // It shares the identity of an existing composition but has a number that no composition here
    // carries, so the search for it finds nothing.
    nowhere.zokid = ZOKID(plain->getCUID(), 99);

    auto description = std::make_shared<Description>();
    // A name given for this path protects the item from being renamed when the language changes.
    description->giveName(pathOf(named));
    const auto item = [](const char* name, const QList<CompositionPath>& paths) {
        auto made = std::make_shared<DescriptionItem>();
        made->name = QString::fromUtf8(name);
        made->paths = paths;
        return made;
    };
    *description->getItems() = {item("old", {pathOf(plain)}), item("kept: named", {pathOf(named)}),
                                item("kept: no path", {}), item("kept: nothing found", {nowhere})};
    auto patterned = std::make_shared<Description>();
    // A description with a name pattern keeps its items' names, even though this path has no given
    // name, just like the item that is renamed.
    patterned->setPattern(QStringLiteral("$name$"));
    *patterned->getItems() = {item("kept: pattern", {pathOf(plain)})};
    auto sheet = std::make_shared<SheetWith>();
    sheet->add(description);
    sheet->add(patterned);
    project->addSheet(sheet);

    project->updateLanguage();
    // Item 0 is the one that meets all conditions: no pattern, no given name, and a path that
    // leads to a composition. Items 1 to 3 each miss one of the last two.
    EXPECT_EQ(description->getItems()->at(0)->name, plain->getCompositionTranslateName());
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(description->getItems()->at(i)->name.startsWith(QStringLiteral("kept"))) << i;
    EXPECT_EQ(patterned->getItems()->at(0)->name, QStringLiteral("kept: pattern"));
    // A component is found through the sheets of the project, so the one added to the sheet exists
    // and a newly made one does not.
    EXPECT_TRUE(project->exists(std::shared_ptr<SheetComponent>(description)));
    EXPECT_FALSE(project->exists(std::make_shared<SheetComponent>()));
}

TEST(ProjectLookups, publishedSheets)
{
    auto project = OpenProject::make();
    auto draft = std::make_shared<Sheet>(0);
    auto published = std::make_shared<Sheet>(0);
    published->setPublished(true, QStringLiteral("https://example.invalid/p/1"));
    project->addSheet(draft);
    // A null pointer is accepted when the number of the sheet is not wanted.
    EXPECT_FALSE(project->hasPublishedSheet(nullptr));
    project->addSheet(published);
    // A text that no sheet could have given, so an untouched argument differs from one that was
    // set to an empty number.
    QString number = QStringLiteral("unchanged");
    EXPECT_TRUE(project->hasPublishedSheet(&number));
    EXPECT_EQ(number, QString()) << "a sheet without a number gives an empty one";
    // Withdraws the published state from the project's sheets and clears the address with it.
    project->clearPublicAttribute();
    EXPECT_FALSE(published->isPublished());
    EXPECT_TRUE(published->getPublicationAddress().isEmpty());
    EXPECT_FALSE(project->hasPublishedSheet(nullptr));
}

TEST(ProjectLookups, defaultsComeFromTheSettings)
{
    Settings* settings = Settings::getInstance();
    const QString key = QStringLiteral("Project/Default new project type");
    // Kept to be written back after the loop. The checks inside are EXPECT, which do not leave the
    // test on failure, so the restoring line is reached.
    const QVariant before = settings->getValue(key);
    struct Case
    {
        qint32 index;
        Project::ProjectType expected;
    };
    // Index 0 gives a switchboard project; 1 and 2 both give a complex one.
    for (const Case& c : {Case{0, Project::SWITCHBOARD_PROJECT}, Case{2, Project::COMPLEX_PROJECT},
                          Case{1, Project::COMPLEX_PROJECT}}) {
        // Each round starts from the saved value and changes the current index alone, so the list
        // of choices stays intact.
        SelectionList choice = before.value<SelectionList>();
        choice.setCurrent(c.index);
        settings->setValue(key, QVariant::fromValue(choice));
        EXPECT_EQ(Project::getDefaultProjectType(), c.expected) << c.index;
    }
    settings->setValue(key, before);

    const QFont font = Project::getDefaultFont();
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(font.weight(), QFont::Normal);
}

} // namespace
