/*
 * Exercises the project document from adding a composition to finding, replacing, grouping and
 * removing it, and checks the sheets, exports, schemes and parameters that a project holds.
 * Compositions receive their ids on entering a project, so the tests add first and read ids
 * afterwards. Lookups go by id along two routes: a filtered one that depends on a flag and on the
 * kind of parent, and one that reaches nested compositions regardless. Expected objects are
 * compared by pointer, so an equal copy would not pass. No project is shared between tests, which
 * may therefore run in any order.
 */
#include "core/model/compositiongroup.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/valuation.h"
#include "core/model/tests/projecttestsupport.h"
#include "core/model/tests/standins.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

using namespace projecttest;

namespace {

TEST(ProjectDocument, newProjectStartsEmptyAndRecording)
{
    auto project = OpenProject::make();
    EXPECT_EQ(project->getProjectName(), QStringLiteral("New project"));
    EXPECT_TRUE(project->hasDefaultName());
    EXPECT_EQ(project->getChangedFlag(), 0u);
    EXPECT_TRUE(project->getFilePath().isEmpty());
    EXPECT_EQ(project->getFileName(), QStringLiteral("New project"));
    // A project that has not been loaded from anything reports -1 rather than 0.
    EXPECT_EQ(project->getLastDeserializeVersion(), -1);
    EXPECT_EQ(project->getProjectType(), Project::SWITCHBOARD_PROJECT);
    EXPECT_TRUE(project->isEmpty());
    // Numbering starts at 1, and the exact ids expected in the next test depend on that.
    EXPECT_EQ(project->getNextnumId(), 1u);
    // With recording off the flag would stay 0, so a nonzero result here shows that a new project
    // records without being told to.
    project->updateChangedFlag(Project::CHANGED_SHEET);
    EXPECT_EQ(project->getChangedFlag(), quint32(Project::CHANGED_SHEET)) << "recording is on";
    // The lookup by name succeeds only if the type has been registered under exactly this name,
    // which merely declaring the alias does not do.
    EXPECT_TRUE(QMetaType::type("ProjectPtr") != QMetaType::UnknownType);
}

TEST(ProjectDocument, compositionsAreNumberedAndKeepTheirNumbers)
{
    auto project = OpenProject::make();
    // Numbering goes parent first, then children in list order: "first" gets 1, "a" gets 2 and "b"
    // gets 3.
    auto first = withChildren(composition("first"), {composition("a"), composition("b")});
    project->addComposition(first, false);
    EXPECT_EQ(number(first), 1u);
    EXPECT_EQ(number(first->getCompositions().at(0)), 2u);
    EXPECT_EQ(number(first->getCompositions().at(1)), 3u);

    auto arriving = withChildren(composition("arriving"), {composition("unnumbered")});
    // The id is set before the composition enters the project, as it is for one that arrives
    // already numbered. The counter stands at 4 here and has to jump past 10, otherwise later ids
    // could collide with the one brought in. The unnumbered child therefore gets 11 and the next
    // composition 12.
    arriving->setZOKId(ZOKID(arriving->getCUID(), 10));
    project->addComposition(arriving, false);
    EXPECT_EQ(number(arriving), 10u) << "an id read from a file stays";
    EXPECT_EQ(number(arriving->getCompositions().at(0)), 11u);

    auto next = composition("next");
    project->addComposition(next, false);
    EXPECT_EQ(number(next), 12u);
    // Each listed composition must be registered under the id it carries, whether the project
    // assigned that id or it came preset.
    for (const auto& c : project->getAllCompositions())
        EXPECT_EQ(project->getCompositionByZOKIDfromAll(c->getZOKID()), c);
}

TEST(ProjectDocument, subCompositionsAreFoundOnlyUnderUserParents)
{
    auto project = OpenProject::make();
    auto libraryChild = composition("in library part");
    auto userChild = composition("in user composition");
    // Apart from its name this parent differs from the user one only in the 3 passed to
    // composition(), and that alone decides whether the filtered lookup descends into it.
    auto library = withChildren(composition("library part", 3), {libraryChild});
    auto user = withChildren(composition("user"), {userChild});
    project->addComposition(library, false);
    project->addComposition(user, false);

    struct Case
    {
        const char* what;
        CompositionPtr child;
        bool withSub;
        CompositionPtr expected;
    };
    // The filtered lookup finds a child only when the flag asks for sub-compositions and the
    // parent is a user one. The third row shows that a user parent is not enough when the flag is
    // false.
    const Case cases[] = {
        {"library parent, with sub-compositions", libraryChild, true, nullptr},
        {"user parent, with sub-compositions", userChild, true, userChild},
        {"user parent, without", userChild, false, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(project->getCompositionByZOKID(c.child->getZOKID(), c.withSub), c.expected) << c.what;
        // This route ignores both the parent's kind and the flag, so it finds the child in all
        // three rows.
        EXPECT_EQ(project->getCompositionByZOKIDfromAll(c.child->getZOKID()), c.child) << c.what;
    }
    EXPECT_EQ(project->getCompositionByZOKID(user->getZOKID(), false), user);

    CompositionPath path;
    path.zokid = user->getZOKID();
    // A path starts at the composition named by zokid and goes down one level for each internal
    // id. With 40 appended the walk fails at the second step and gives null instead of the deepest
    // match, while an empty list stays at the start and gives the user composition itself.
    path.internalIds = {userChild->getInternalID()};
    EXPECT_EQ(project->getCompositionByCompositionPath(path), userChild);
    path.internalIds = {userChild->getInternalID(), 40};
    EXPECT_EQ(project->getCompositionByCompositionPath(path), nullptr) << "ids that lead nowhere";
    path.internalIds = {};
    EXPECT_EQ(project->getCompositionByCompositionPath(path), user);
}

TEST(ProjectDocument, replacedIdDoesNotOutliveTheComposition)
{
    auto project = OpenProject::make();
    auto old = composition("old");
    project->addComposition(old, false);
    const ZOKID oldId = old->getZOKID();
    // The nested composition is there so that the registry holds an entry for a child as well; it
    // must be gone too when the registry is checked at the end.
    auto replacement = withChildren(composition("new"), {composition("inner")});
    ASSERT_TRUE(project->replaceComposition(old, replacement));
    const ZOKID newId = replacement->getZOKID();
    ASSERT_FALSE(oldId == newId);
    // The replacement has an id of its own, yet the old id must keep resolving to it, so that
    // references stored under the old id still work. One object is thus registered under two ids,
    // while the project's list holds it once.
    EXPECT_EQ(project->getCompositionByZOKID(oldId, false), replacement);
    EXPECT_EQ(project->getCompositionByZOKID(newId, false), replacement);
    EXPECT_EQ(project->getCompositions(false), QList<CompositionPtr>{replacement});

    project->removeComposition(replacement, false);
    EXPECT_EQ(project->getCompositionByZOKIDfromAll(oldId), nullptr) << "the alias kept the composition findable";
    EXPECT_EQ(project->getCompositionByZOKIDfromAll(newId), nullptr);
    // The registry is inspected directly because a lookup by the two known ids would say nothing
    // about an entry left for "inner".
    EXPECT_TRUE(project->idRegistry.isEmpty());
}

TEST(ProjectDocument, anAliasGivesWayToTheOwnerOfTheId)
{
    // Undoing a replacement brings the old composition back under its own id: removing the
    // replacement afterwards must leave that entry alone.
    auto project = OpenProject::make();
    auto old = composition("old");
    project->addComposition(old, false);
    const ZOKID oldId = old->getZOKID();
    auto replacement = composition("new");
    ASSERT_TRUE(project->replaceComposition(old, replacement));
    // The old composition still carries oldId, which at this moment leads to the replacement.
    // Adding it again has to take that entry over, so from here on oldId no longer belongs to the
    // replacement.
    project->addComposition(old, false);
    EXPECT_EQ(project->getCompositionByZOKID(oldId, false), old);
    project->removeComposition(replacement, false);
    EXPECT_EQ(project->getCompositionByZOKID(oldId, false), old);
    EXPECT_EQ(project->getCompositions(false), QList<CompositionPtr>{old});
}

TEST(ProjectDocument, changeBitsReachSheetsAndExports)
{
    struct Case
    {
        quint32 bits;
        bool recording;
        bool modelviews;
        bool schemes;
        bool exportChanged;
    };
    // Bit 0x1 marks the sheet's model views and the export, 0x2 its electric schemes and the
    // export, and 0x8 the export alone; 0x4, 0x10 and 0x20 are recorded without marking either
    // object. The last row sends 0x1 | 0x2 with recording off, which must neither store the bits
    // nor pass them on.
    const Case cases[] = {
        {0x1, true, true, false, true},          {0x2, true, false, true, true},    {0x4, true, false, false, false},
        {0x8, true, false, false, true},         {0x10, true, false, false, false}, {0x20, true, false, false, false},
        {0x1 | 0x2, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Each row needs new objects, because bits accumulate in a project and a pending mark from
        // one row would spoil the next.
        auto project = OpenProject::make();
        auto sheet = std::make_shared<Sheet>(0);
        auto definition = std::make_shared<BaseExport>();
        project->addSheet(sheet);
        project->addExport(definition);
        // Recording is on while the sheet and the export are added, so the exact comparisons below
        // also require that adding them leaves no bits and no pending marks.
        project->setEnableChangedFlag(c.recording);
        project->updateChangedFlag(c.bits);
        const QString what = QStringLiteral("bits %1, recording %2").arg(c.bits).arg(c.recording);
        EXPECT_EQ(project->getChangedFlag(), c.recording ? c.bits : 0u) << qPrintable(what);
        EXPECT_EQ(project->isChangedAny(), c.recording) << qPrintable(what);
        EXPECT_EQ(sheet->isModelviewsRefreshPending(), c.modelviews) << qPrintable(what);
        EXPECT_EQ(sheet->isElectricSchemesRefreshPending(), c.schemes) << qPrintable(what);
        EXPECT_EQ(definition->projectIsChange(), c.exportChanged) << qPrintable(what);
    }
    auto project = OpenProject::make();
    project->updateChangedFlag(0x1);
    project->updateChangedFlag(0x10);
    EXPECT_EQ(project->getChangedFlag(), 0x11u) << "bits accumulate";
    project->resetChangedFlag();
    EXPECT_FALSE(project->isChangedAny());
}

TEST(ProjectDocument, listsAddAndRemoveByPointer)
{
    auto project = OpenProject::make();
    auto definition = std::make_shared<BaseExport>();
    auto kept = std::make_shared<BaseExport>();
    project->addExport(definition);
    project->addExport(kept);
    // Exports accept duplicates, so the list is now definition, kept, definition, and a single
    // removal must take out both outer entries.
    project->addExport(definition);
    project->removeCVSExport(definition);
    EXPECT_EQ(*project->getExports(), QList<std::shared_ptr<BaseExport>>{kept}) << "every occurrence goes";

    auto scheme = std::make_shared<ElectricScheme>();
    project->addElectricScheme(scheme);
    project->addElectricScheme(scheme);
    project->addElectricScheme(nullptr);
    ASSERT_EQ(project->getElectricSchemes()->size(), 1) << "a scheme is added once";
    // addElectricScheme refuses a duplicate, so the second entry is appended straight to the list
    // the project hands out. Removal then has two equal pointers to choose from and takes one,
    // unlike the export removal above.
    project->getElectricSchemes()->append(scheme);
    project->removeElectricScheme(scheme);
    EXPECT_EQ(project->getElectricSchemes()->size(), 1) << "only the first occurrence goes";

    auto valuation = std::make_shared<Valuation>();
    project->addValuation(valuation);
    project->addValuation(valuation);
    EXPECT_EQ(project->getValuations().size(), 1);
    project->removeValuation(valuation);
    EXPECT_TRUE(project->getValuations().isEmpty());

    auto sheet = std::make_shared<Sheet>(0);
    project->addSheet(sheet);
    project->addSheet(sheet);
    EXPECT_EQ(project->getSheets()->size(), 1);
    // Adding a sheet sets its link to the project and removing it clears the link, so the two
    // calls have to keep the list and the link in step.
    EXPECT_EQ(sheet->getParentProject(), project.get());
    project->removeSheet(sheet);
    EXPECT_EQ(sheet->getParentProject(), nullptr);

    // This sheet outlives its project, because the test holds its own shared pointer. If the
    // project did not clear the link on destruction, the sheet would point to freed memory after
    // the inner block.
    auto other = std::make_shared<Sheet>(0);
    {
        auto temporary = OpenProject::make();
        temporary->addSheet(other);
    }
    EXPECT_EQ(other->getParentProject(), nullptr) << "a destroyed project leaves no link behind";
}

TEST(ProjectDocument, groupsKeepOrDropTheirMembers)
{
    for (const bool keep : {true, false}) {
        auto project = OpenProject::make();
        auto a = composition("a");
        auto b = withChildren(composition("b"), {composition("b1")});
        auto c = composition("c");
        project->addComposition(a, false);
        project->addComposition(b, false);
        project->addComposition(c, false);
        const ZOKID idA = a->getZOKID();
        const ZOKID idB1 = b->getCompositions().at(0)->getZOKID();
        // Grouping takes a and b out of the top level and puts the group at the end, turning a, b,
        // c into c, group. The members then appear in getCompositions only when its argument is
        // true, after the ungrouped ones.
        auto group = project->addCompositionGroup({a, b}, nullptr);
        ASSERT_TRUE(group);
        EXPECT_EQ(project->getObjects3D(), (QList<std::shared_ptr<Object3D>>{c, group}));
        EXPECT_EQ(project->findCompositionGroup(a), group);
        EXPECT_EQ(project->getCompositions(false), QList<CompositionPtr>{c});
        EXPECT_EQ(project->getCompositions(true), (QList<CompositionPtr>{c, a, b}));

        // With keep the group dissolves and its members return to the top level at the end, with
        // the same ids and their children still registered. Without it the members go too, and so
        // must the registry entry of the nested b1, not just those of a and b.
        project->removeCompositionGroup(group, keep, false);
        if (keep) {
            EXPECT_EQ(project->getObjects3D(), (QList<std::shared_ptr<Object3D>>{c, a, b})) << "members at the end";
            EXPECT_EQ(a->getZOKID(), idA) << "ids unchanged";
            EXPECT_EQ(project->getCompositionByZOKIDfromAll(idB1), b->getCompositions().at(0));
        } else {
            EXPECT_EQ(project->getObjects3D(), (QList<std::shared_ptr<Object3D>>{c}));
            EXPECT_EQ(project->getCompositionByZOKIDfromAll(idA), nullptr);
            EXPECT_EQ(project->getCompositionByZOKIDfromAll(idB1), nullptr);
        }
    }
}

TEST(ProjectDocument, removalFindsCompositionsAtAnyLevel)
{
    auto project = OpenProject::make();
    auto inner = composition("inner");
    auto top = withChildren(composition("top"), {inner});
    auto lone = composition("lone");
    project->addComposition(top, false);
    project->addComposition(lone, false);

    // This overload gets just the address of an id and must find out where the composition sits. A
    // nested one has to leave its parent's list, a top one the project's own; both cases follow.
    ZOKID innerId = inner->getZOKID();
    project->removeComposition(&innerId);
    EXPECT_TRUE(top->getCompositions().isEmpty()) << "a sub-composition is removed by its parent";
    ZOKID loneId = lone->getZOKID();
    project->removeComposition(&loneId);
    EXPECT_EQ(project->getCompositions(true), QList<CompositionPtr>{top});
    EXPECT_EQ(project->getCompositionByZOKIDfromAll(loneId), nullptr);

    auto child = composition("child");
    project->addCompositionToComposition(top, child, true, false);
    EXPECT_EQ(child->getParentComposition(), top);
    EXPECT_EQ(project->getCompositionByZOKID(child->getZOKID(), true), child);
    project->removeComposition(child, true);
    EXPECT_EQ(project->getCompositionByZOKIDfromAll(child->getZOKID()), nullptr);
    EXPECT_TRUE(top->getCompositions().isEmpty());
}

TEST(ProjectDocument, castsCheckTheProjectType)
{
    auto switchboard = std::make_shared<SwitchboardProject>();
    auto complex = std::make_shared<ComplexProject>();
    EXPECT_EQ(switchboard->asSwitchBoardProject(), switchboard.get());
    EXPECT_EQ(complex->asComplexProject(), complex.get());
    EXPECT_TRUE(complex->isComplex());
    try {
        // A try block is used because EXPECT_THROW does not look at the message or type code. If
        // the cast returns normally, the next line records the failure.
        switchboard->asComplexProject();
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Próba rzutowania na projekt kompleksowy - nieprawidłowy typ"));
        EXPECT_EQ(e.getType(), 0x3000000);
    }
    try {
        complex->asSwitchBoardProject();
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Próba rzutowania na projekt rozdzielnicy - nieprawidłowy typ"));
        EXPECT_EQ(e.getType(), 0x2000000);
    }
    // This changes the stored type but not the class of the object. A cast that went by the stored
    // type would hand out a ComplexProject pointer to a SwitchboardProject, so the class itself
    // has to be checked.
    switchboard->setProjectType(Project::COMPLEX_PROJECT);
    EXPECT_THROW(switchboard->asComplexProject(), BaseException) << "the type alone does not make the class";
}

TEST(ProjectDocument, parametersByKey)
{
    auto project = OpenProject::make();
    // Two parameters share the key "k" and differ in value, so the pointer comparisons below show
    // which of them a lookup or a removal picks.
    auto a = std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false, QStringLiteral("k"),
                                      QStringLiteral("1"));
    auto b = std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false, QStringLiteral("k"),
                                      QStringLiteral("2"));
    project->addParameter(a);
    project->addParameter(b);
    EXPECT_EQ(project->getKeysList(), (QList<QString>{"k", "k"}));
    EXPECT_EQ(project->getParameterByKey(QStringLiteral("k")), a);
    project->removeParameter(QStringLiteral("K"));
    EXPECT_EQ(project->getParameters().size(), 2) << "keys compare case-sensitively";
    // One call removes only the first match: a goes, and b stays under the same key.
    project->removeParameter(QStringLiteral("k"));
    EXPECT_EQ(project->getParameters(), ParameterList{b});
}

TEST(ProjectDocument, filePathKeepsTheSystemSeparators)
{
    auto project = OpenProject::make();
    project->setFilePath(QStringLiteral("/p/Projekty/Szafa 2.ykp"));
    EXPECT_EQ(project->getFilePath(), QStringLiteral("/p/Projekty/Szafa 2.ykp"));
    // The file name loses its directory and its extension but keeps the space, so the path above
    // gives "Szafa 2".
    EXPECT_EQ(project->getFileName(), QStringLiteral("Szafa 2"));
}

} // namespace

namespace {

TEST(ProjectDocument, schemeElementsComeBackWithTheirComposition)
{
    // How an undone removal restores the scheme: the element map taken before the removal is
    // handed back with the composition.
    auto project = OpenProject::make();
    auto scheme = std::make_shared<ElectricScheme>();
    auto other = std::make_shared<ElectricScheme>();
    project->addElectricScheme(scheme);
    project->addElectricScheme(other);
    auto c = composition("with symbol");
    c->setElectricSymbol(std::make_shared<ElectricSymbol>(), 0);
    auto element = std::make_shared<TestElectricElement>();
    auto node = std::make_shared<TestElectricNode>();
    element->connectNode(node);
    // The mark is cleared by hand so that the true expected further down has to come from
    // addComposition.
    node->setElementChild(false);
    element->setParentComposition(c);

    // The map names the scheme each element belongs to. With two schemes in the project, this is
    // what steers the element into the first and leaves the other empty.
    const Project::ElementMap elements{{element, scheme}};
    project->addComposition(c, elements, false);
    EXPECT_TRUE(node->ElectricComponent::isElementChild());
    // The node is not in the map; it reaches the scheme through its connection to the element.
    EXPECT_EQ(scheme->getElectricNodes(), QList<std::shared_ptr<ElectricNode>>{node});
    EXPECT_EQ(scheme->getElectricElements(), QList<std::shared_ptr<ElectricElement>>{element});
    EXPECT_TRUE(other->getElectricElements().isEmpty());
    EXPECT_TRUE(project->exists(std::shared_ptr<ElectricComponent>(element)));
    EXPECT_TRUE(project->exists(std::shared_ptr<ElectricComponent>(node)));
    EXPECT_FALSE(project->exists(std::shared_ptr<ElectricComponent>(std::make_shared<TestElectricNode>())));
    EXPECT_EQ(project->getAllElectricElements(c), elements);
    EXPECT_TRUE(project->getAllElectricElements(composition("unbound")).isEmpty());

    project->removeComposition(c, false);
    project->addComposition(c, elements, false);
    EXPECT_EQ(scheme->getElectricElements().size(), 1) << "an element already there is not added twice";
    EXPECT_EQ(scheme->getElectricNodes().size(), 1);

    // Elements find their compositions again by id.
    auto unbound = std::make_shared<TestElectricElement>();
    // This element knows its composition by id alone and has no parent pointer yet. It sits in the
    // second scheme, so the call below has to go through more than the first one to bind it.
    unbound->setZOKId(c->getZOKID());
    other->addElectricElement(unbound);
    project->setElectricSymbolsForAllElectricSchemes();
    EXPECT_EQ(unbound->getParentComposition(), c);
}

} // namespace
