/*
 * Builds small composition libraries in a test folder, lets LibraryManager read them back, and
 * checks which parameters an entry ends up with from itself and its child entries. A test adds
 * child entries before the parents that name them, calls load() to write and read the folder, and
 * then asks the manager about entries by identity. The results checked are the value, the
 * inherited level counted from the asking entry, and the table that records which child gave each
 * key. PlainWalk computes the same merge by walking every path, and the random test at the end
 * holds the manager's results against it.
 */
#include "library/tests/librarymanagertestsupport.h"

#include "core/model/projects/parameters/plabel.h"
#include "system/userinfo.h"

#include <QRandomGenerator>
#include <QSignalSpy>

using namespace managertest;
using librarytest::LogCapture;

namespace {

// The inherited flag decides whether the parameter is handed up to entries that contain this one;
// with false it stays with its own entry. The Constant default keeps a label out of the exchange
// parameter lists.
std::shared_ptr<Parameter> label(const QString& key, const QString& text, bool inherited = true,
                                 Parameter::ModifyType modify = Parameter::Constant)
{
    return std::make_shared<PLabel>(modify, Parameter::OwnerAll, inherited, key, text);
}

/// A library folder whose entries name their children by identity; the manager reads it back, so
/// the entries compared are those the manager holds.
class LibraryParameters : public ManagerFolder
{
protected:
    // One key serves both the identities made by add() and the library body written by load(), so
    // the entries belong to the library they are stored in.
    static constexpr int KEY = 3;

    void SetUp() override
    {
        ManagerFolder::SetUp();
        UserInfo::initInstance(nullptr);
    }

    /// An entry of the library with the parameters and children given; returns its identity.
    CUID add(const QString& name, const ParameterList& parameters, const QList<CUID>& children = {})
    {
        auto entry = std::make_shared<CompositionData>();
        // A parent needs the identities of its children, so children are added first. The entry
        // only joins the list here; the manager knows nothing of it until load().
        const CUID cuid = librarytest::makeCuid(KEY);
        entry->setCUID(cuid);
        entry->setname(name);
        entry->setDataFileName(name);
        for (const auto& parameter : parameters)
            entry->addParameter(parameter);
        // Only identities are stored, with no check that an entry exists for them. This is what
        // lets a test name a child that no library holds.
        for (const CUID& child : children)
            entry->addChildCUID(child);
        entries.append(entry);
        return cuid;
    }

    /// Writes the library and reads the folder.
    LibraryManager& load()
    {
        // Writes the entries collected so far, so an add() after this call has no effect until the
        // next load(). The list is not emptied here, and a test that loads in a loop has to clear
        // it itself.
        put("params.ydb", libraryFile(libraryBody(KEY, 1, "params", entries)));
        // The assignment destroys the manager of an earlier load(), so a reference returned by
        // that call is no longer valid.
        manager = std::make_unique<LibraryManager>(false);
        manager->loadAll();
        return *manager;
    }

    // Gives the object held by the current manager, not the one in the entries list. It needs a
    // load() first, since manager is null before that.
    std::shared_ptr<CompositionData> entry(const CUID& cuid) const
    {
        return manager->getCompositionDataByCUID(cuid, false);
    }

    QList<std::shared_ptr<CompositionData>> entries;
    std::unique_ptr<LibraryManager> manager;
};

/// A child as the merge sees it: its colour and the level it holds it at (0: its own, 1: from a
/// child entry of its own).
struct ChildColour
{
    QString value;
    int level;
};

/// The inherited computation exactly as written, without reuse: every path is walked.
class PlainWalk
{
public:
    // Keeps a reference to the manager, so a new walk has to be made after each load().
    explicit PlainWalk(LibraryManager& manager) : manager(manager) {}

    // Starts from the entry's own handed-up parameters and merges in the result of each child, in
    // child order. The recursion has no guard against cycles, so the entries must form none. The
    // owner table is passed down unchanged, and the walks of the children therefore write into it
    // before this entry decides about a key.
    ParameterList inherited(const std::shared_ptr<CompositionData>& entry, LibraryManager::ParameterOwners* owners)
    {
        ParameterList result = entry->getInheritedParameters(true);
        // Maps a key to the level at which two different values met. The level is kept, not just
        // the key, because a value from a smaller level may still come in later.
        QHash<QString, int> blocked;
        for (const CUID& childCuid : qAsConst(*entry->getCuidChildren())) {
            const auto child = manager.getCompositionDataByCUID(childCuid, true);
            if (!child)
                continue;
            for (const auto& p : inherited(child, owners)) {
                const QString key = p->getKey();
                // The level as this entry sees it: a child's own parameter has level 0 there and 1
                // here, and one the child took from its own child has 1 there and 2 here.
                const int level = p->getInheritedLevel() + 1;
                // An own parameter keeps the children's values out even when it is not handed up
                // itself. In that case the key is missing from the result altogether.
                if (entry->findParameter(key))
                    continue;
                const auto v = Parameter::findParameter(key, result);
                if (!v) {
                    // A key that was never blocked gives 999999, which is above the levels that
                    // occur. After a conflict at level 1, values at level 1 or 2 are both skipped.
                    if (blocked.value(key, 999999) <= level)
                        continue;
                    // The level is raised on a clone, so the object in the child's result keeps
                    // the level that is right for the child.
                    auto clone = p->clone();
                    clone->increaseInheritedLevel();
                    result.append(clone);
                    // The owner is the direct child through which the key arrived, even if the
                    // value was defined further down.
                    if (owners)
                        owners->insert(key, child);
                } else if (Parameter::isEqual(v, p)) {
                    // With equal values the parameter stays as it is, level included, and only the
                    // owner moves to the nearer child. Red held at level 2 and met again at level
                    // 1 stays at 2 but gets the second child as owner.
                    if (v->getInheritedLevel() > level && owners) {
                        owners->remove(key);
                        owners->insert(key, child);
                    }
                } else if (v->getInheritedLevel() == level) {
                    // Different values at the same level cancel each other: the key leaves the
                    // result and the owner table, and the block stops later children at this level
                    // or deeper from bringing it back.
                    Parameter::removeParameter(result, key);
                    if (owners)
                        owners->remove(key);
                    blocked.insert(key, v->getInheritedLevel());
                } else if (v->getInheritedLevel() < level) {
                    // The deeper of two different values replaces the nearer one: red at level 1
                    // gives way to blue at level 2. In the opposite case, with the held value
                    // deeper, no branch applies and it stays.
                    Parameter::removeParameter(result, key);
                    auto clone = p->clone();
                    clone->increaseInheritedLevel();
                    result.append(clone);
                    if (owners) {
                        // Removing first also drops the owners that the child's own walk has just
                        // written for this key.
                        owners->remove(key);
                        owners->insert(key, child);
                    }
                }
            }
        }
        return result;
    }

    LibraryManager::ParameterTable all(const std::shared_ptr<CompositionData>& entry,
                                       LibraryManager::ParameterOwners* owners)
    {
        ParameterList list;
        // Own parameters that are handed up are left out here, because inherited() already starts
        // with them and they would be listed twice.
        for (const auto& p : entry->getParameters(false))
            if (!p->isInherited())
                list.append(p->clone());
        list += inherited(entry, owners);
        LibraryManager::ParameterTable table;
        for (const auto& p : qAsConst(list))
            table.insert(p->getKey(), p);
        return table;
    }

private:
    LibraryManager& manager;
};

// Gives one text such as "colour=red@1 size=10@0", so that a failed comparison shows the whole
// difference in value and level at once.
QString describe(const LibraryManager::ParameterTable& table)
{
    QStringList lines;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        lines << QStringLiteral("%1=%2@%3")
                     .arg(it.key(), it.value()->getShortContainDesc())
                     .arg(it.value()->getInheritedLevel());
    // The lines are sorted so that the text depends on the contents alone and not on the table's
    // iteration order.
    lines.sort();
    return lines.join(QLatin1Char(' '));
}

// Lists every owner the table holds for a key, as in "fromB:b", so a surplus owner left by a
// child's computation makes the texts differ too.
QString describe(const LibraryManager::ParameterOwners& owners)
{
    QStringList lines;
    for (const QString& key : owners.uniqueKeys()) {
        QStringList names;
        for (const auto& entry : owners.values(key))
            names << entry->getname();
        lines << key + QLatin1Char(':') + names.join(QLatin1Char(','));
    }
    return lines.join(QLatin1Char(' '));
}

} // namespace

// The expected values fix the merge rule: equal values keep the first one found, of two different
// values the deeper one stays whatever the child order, and different values at one depth remove
// the key.
TEST_F(LibraryParameters, nearestColourWinsAndConflictsAtOneDepthBlockTheKey)
{
    // The owner table is shared with the children's own computations, so a child's child may be
    // the last owner of a key its parent kept.
    struct Case
    {
        const char* name;
        QList<ChildColour> children;
        QString value; ///< empty: the key is absent
        // Counted from the root: 1 for a colour the child holds itself, 2 for one held by the
        // child's own child.
        int level;
        QString owner; ///< the entry a lookup of the key gives; empty: none
    };
    // In the first case red and blue meet at level 1 and block the key, which also clears its
    // owner. The computation of child2 then records child2g, and the root skips green because 2 is
    // not below 1. So the key is absent while an owner remains.
    const QList<Case> cases{
        {"red and blue at one depth: absent, deeper green ignored",
         {{"red", 0}, {"blue", 0}, {"green", 1}},
         "",
         0,
         "child2g"},
        {"green alone comes through", {{"green", 1}}, "green", 2, "child0"},
        {"equal red deeper first: kept with its level", {{"red", 1}, {"red", 0}}, "red", 2, "child1"},
        {"equal red nearer first", {{"red", 0}, {"red", 1}}, "red", 1, "child1g"},
        {"deeper blue replaces nearer red", {{"red", 0}, {"blue", 1}}, "blue", 2, "child1"},
        {"deeper blue first keeps", {{"blue", 1}, {"red", 0}}, "blue", 2, "child0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        entries.clear();
        QList<CUID> children;
        for (int i = 0; i < c.children.size(); ++i) {
            const ChildColour& child = c.children.at(i);
            const QString name = QStringLiteral("child%1").arg(i);
            if (child.level == 0) {
                children << add(name, {label("colour", child.value)});
            } else {
                // The colour sits one entry further down, and the child between holds no
                // parameters, so it can only pass the value on.
                const CUID grand = add(name + QStringLiteral("g"), {label("colour", child.value)});
                children << add(name, {}, {grand});
            }
        }
        // The root's own size has to come through in every case, which shows that a blocked colour
        // removes nothing else.
        const CUID root = add("root", {label("size", "10")}, children);
        load();

        LibraryManager::ParameterOwners owners;
        const ParameterList inherited = manager->getAllInheritedParameters(entry(root), &owners);
        const auto colour = Parameter::findParameter("colour", inherited);
        if (c.value.isEmpty()) {
            EXPECT_FALSE(colour);
        } else {
            ASSERT_TRUE(colour);
            EXPECT_EQ(colour->getShortContainDesc(), c.value);
            EXPECT_EQ(colour->getInheritedLevel(), c.level);
        }
        const auto owner = owners.value("colour");
        EXPECT_EQ(owner ? owner->getname() : QString(), c.owner);
        EXPECT_TRUE(Parameter::findParameter("size", inherited));
    }
}

// Red and blue would block each other at level 1, but the root's own green is decided first. It
// shows among the inherited parameters only when it is handed up, and among all parameters in both
// rounds.
TEST_F(LibraryParameters, ownColourBeatsEveryChild)
{
    for (const bool handedUp : {false, true}) {
        SCOPED_TRACE(handedUp);
        entries.clear();
        const CUID red = add("red", {label("colour", "red")});
        const CUID blue = add("blue", {label("colour", "blue")});
        const CUID root = add("root", {label("colour", "green", handedUp)}, {red, blue});
        load();
        LibraryManager::ParameterOwners owners;
        const auto inherited =
            Parameter::findParameter("colour", manager->getAllInheritedParameters(entry(root), &owners));
        EXPECT_EQ(inherited ? inherited->getShortContainDesc() : QString(), handedUp ? "green" : "");
        // Neither child has children of its own, so nothing below writes an owner, and the root
        // takes no colour from them.
        EXPECT_FALSE(owners.contains("colour"));
        const auto all = manager->getAllParameters(entry(root), nullptr, false);
        ASSERT_TRUE(all.contains("colour"));
        EXPECT_EQ(all.value("colour")->getShortContainDesc(), "green");
        EXPECT_EQ(all.value("colour")->getInheritedLevel(), 0);
    }
}

TEST_F(LibraryParameters, childEntryCycleIsCutWithOneRecord)
{
    // a -> b -> a, and c contains itself.
    const CUID a = librarytest::makeCuid(KEY);
    const CUID b = add("b", {label("fromB", "2")}, {a});
    // Entry a is put together by hand, because b had to name its identity before the entry existed
    // and add() makes a fresh identity on every call.
    auto first = std::make_shared<CompositionData>();
    first->setCUID(a);
    first->setname("a");
    first->addParameter(label("fromA", "1"));
    first->addChildCUID(b);
    entries.append(first);
    const CUID c = librarytest::makeCuid(KEY);
    auto self = std::make_shared<CompositionData>();
    self->setCUID(c);
    self->setname("c");
    self->addParameter(label("fromC", "3"));
    self->addChildCUID(c);
    entries.append(self);
    load();

    // Capturing starts after load(), so only messages from the parameter computations are counted.
    LogCapture log;
    LibraryManager::ParameterOwners owners;
    const ParameterList fromA = manager->getAllInheritedParameters(entry(a), &owners);
    // The path a, b, a is cut at the second a: fromA is a's own at level 0 and fromB comes from b
    // at level 1.
    EXPECT_EQ(fromA.size(), 2);
    ASSERT_TRUE(Parameter::findParameter("fromA", fromA));
    EXPECT_EQ(Parameter::findParameter("fromA", fromA)->getInheritedLevel(), 0);
    ASSERT_TRUE(Parameter::findParameter("fromB", fromA));
    EXPECT_EQ(Parameter::findParameter("fromB", fromA)->getInheritedLevel(), 1);
    // The cut occurrence contributes nothing. Had it given b its parameters, an owner for fromA
    // would stand here as well.
    EXPECT_EQ(describe(owners), "fromB:b");
    EXPECT_EQ(log.messages().filter("contains itself").size(), 1);

    const ParameterList fromC = manager->getAllInheritedParameters(entry(c), nullptr);
    ASSERT_EQ(fromC.size(), 1);
    EXPECT_EQ(fromC.first()->getInheritedLevel(), 0);
    EXPECT_EQ(log.messages().filter("contains itself").size(), 1);
}

TEST_F(LibraryParameters, unresolvableChildIsLoggedAndSkipped)
{
    // The first child is an identity without an entry and the second is a real one, so the test
    // also shows that the loop goes on after the failure. The two parameters expected are own and
    // k.
    const CUID root = add("root", {label("own", "1")}, {librarytest::makeCuid(KEY), add("kid", {label("k", "2")})});
    load();
    LogCapture log;
    const ParameterList list = manager->getAllInheritedParameters(entry(root), nullptr);
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(log.messages().filter("Nie można odnaleźć kompozycji na podstawie CUID").size(), 1);
}

TEST_F(LibraryParameters, cachedParametersAreTheSameObjectsWhateverTheOwnerTable)
{
    // The label own is not handed up, so it appears only because getAllParameters adds the entry's
    // own parameters to the inherited ones.
    const CUID root = add("root", {label("own", "1", false)}, {add("kid", {label("k", "2")})});
    load();
    LibraryManager::ParameterOwners first;
    const auto once = manager->getAllParameters(entry(root), &first, true);
    ASSERT_EQ(once.size(), 2);
    EXPECT_EQ(describe(first), "k:kid");
    LibraryManager::ParameterOwners other;
    const auto twice = manager->getAllParameters(entry(root), &other, true);
    // The second call is answered from the cache and computes nothing, so a caller that needs the
    // owners cannot rely on a cached call to fill the table.
    EXPECT_TRUE(other.isEmpty());
    ASSERT_EQ(twice.size(), 2);
    // Compares pointers, not values: both calls have to hand out the same objects.
    for (const QString& key : once.keys())
        EXPECT_EQ(twice.value(key), once.value(key)) << key.toStdString();
    // Without the cache the objects are new.
    EXPECT_NE(manager->getAllParameters(entry(root), nullptr, false).value("own"), once.value("own"));
}

TEST_F(LibraryParameters, exchangeParametersOfALeafComeInheritedFirst)
{
    // The label plain is added before handed, yet handed is expected first, so the order follows
    // the inherited flag and not the order of adding. The constant fixed is left out although it
    // is handed up.
    const CUID leaf = add("leaf", {label("plain", "p", false, Parameter::Exchangeable),
                                   label("handed", "h", true, Parameter::Exchangeable), label("fixed", "f", true)});
    load();
    const ParameterList exchange = manager->getAllExchangeParameters(entry(leaf));
    EXPECT_EQ(Parameter::getKeysList(exchange), (QList<QString>{"handed", "plain"}));
}

TEST_F(LibraryParameters, exchangeIndexesTakeGroupsByValueAndOtherExchangeKeys)
{
    const CUID grouped =
        add("grouped", {label("exchangeGroup", "A", false, Parameter::Exchangeable),
                        label("width", "600", false, Parameter::Exchangeable), label("fixed", "f", false)});
    // This exchangeGroup is constant, unlike the one above, and still has to appear in the group
    // index under B.
    const CUID other = add("other", {label("exchangeGroup", "B", false)});
    load();
    // The second call has to leave the indexes as the first one built them.
    manager->updateParameterToCompositionMap();
    manager->updateParameterToCompositionMap();
    const auto library = manager->getLibraryByLibraryKey(KEY);
    ASSERT_TRUE(library->exchangeGroupEntries.contains("A"));
    EXPECT_EQ(*library->exchangeGroupEntries.value("A"), Library::EntrySet({entry(grouped)}));
    EXPECT_EQ(*library->exchangeGroupEntries.value("B"), Library::EntrySet({entry(other)}));
    // The group key is not indexed as an ordinary exchange parameter, and fixed is missing because
    // it is constant.
    EXPECT_EQ(library->exchangeParameterEntries.keys(), QStringList{"width"});
    EXPECT_EQ(*library->exchangeParameterEntries.value("width"), Library::EntrySet({entry(grouped)}));
}

TEST_F(LibraryParameters, parametersLoadIntoLibrarySubCompositionsOnly)
{
    const CUID kid = add("kid", {label("kidOwn", "k", false), label("handed", "h")});
    const CUID deep = add("deep", {label("deepOwn", "d", false)});
    const CUID top = add("top", {label("topOwn", "t", false)}, {kid});
    load();

    auto user = std::make_shared<Composition>();
    auto library = std::make_shared<Composition>();
    library->setCUID(top);
    user->addComposition(library, false, false);
    // A composition without an identity stands between user and hidden. The call on user must not
    // reach through it, so hidden stays empty although its identity names a loaded entry.
    auto innerUser = std::make_shared<Composition>();
    auto hidden = std::make_shared<Composition>();
    hidden->setCUID(deep);
    innerUser->addComposition(hidden, false, false);
    user->addComposition(innerUser, false, false);

    manager->loadParameters(user, nullptr);
    EXPECT_TRUE(user->getParameters().isEmpty());
    EXPECT_TRUE(hidden->getParameters().isEmpty());
    EXPECT_TRUE(library->containsParameter("topOwn"));
    const auto handed = library->findParameter("handed");
    ASSERT_TRUE(handed);
    EXPECT_TRUE(handed->isInheritedFromOther());
    // The label handed belongs to kid, one step below top, hence level 1; kidOwn is not handed up
    // and must not arrive.
    EXPECT_EQ(handed->getInheritedLevel(), 1);
    EXPECT_FALSE(library->containsParameter("kidOwn"));
}

TEST_F(LibraryParameters, cachingReportsEveryLibrary)
{
    add("one", {label("a", "1")});
    put("other.ydb", libraryFile(libraryBody(KEY + 1, 1, "other")));
    load();
    // Connected after load(), because loading reports its progress through the same signal and
    // would be counted too.
    QSignalSpy progress(manager.get(), &LibraryManager::signalLoadingLibraryProgress);
    manager->cacheParameter();
    ASSERT_EQ(progress.count(), 2);
    // The library other comes first although its key is the greater one, so the order does not
    // follow the library keys.
    EXPECT_EQ(progress.at(0).at(0).toString(), "Loading parameters: other (1 of 2)");
    EXPECT_EQ(progress.at(1).at(0).toString(), "Loading parameters: params (2 of 2)");
}

TEST_F(LibraryParameters, reusedChildResultsEqualThePlainWalkOnRandomTrees)
{
    // A fixed seed gives the same trees on every run, so a failing round can be repeated.
    QRandomGenerator random(2811);
    const QStringList keys{"colour", "size", "mount", "ip"};
    // Two values only, so that both equal values and conflicts come up often between siblings.
    const QStringList values{"a", "b"};
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        entries.clear();
        // Levels of shared entries: every entry of a level may name any entry of the level below,
        // so that entries are reached along many paths.
        QList<QList<CUID>> levels;
        // Gives 2 to 5 levels, since bounded(4) yields 0 to 3; the width below is 1 to 4 entries
        // in the same way.
        const int depth = 2 + int(random.bounded(4));
        for (int level = 0; level < depth; ++level) {
            QList<CUID> row;
            const int width = 1 + int(random.bounded(4));
            for (int i = 0; i < width; ++i) {
                ParameterList parameters;
                for (const QString& key : keys) {
                    if (random.bounded(3) == 0)
                        continue;
                    // Three of four labels on average are handed up; the rest test own parameters
                    // that keep the children's values out.
                    parameters << label(key, values.at(int(random.bounded(2))), random.bounded(4) != 0);
                }
                QList<CUID> children;
                // Children come from the level directly below only, so no cycle can arise, which
                // PlainWalk requires.
                if (!levels.isEmpty()) {
                    for (const CUID& below : levels.last())
                        if (random.bounded(3) != 0)
                            children << below;
                }
                row << add(QStringLiteral("e%1_%2").arg(level).arg(i), parameters, children);
            }
            levels << row;
        }
        load();
        PlainWalk plain(*manager);
        // The tops share children, so results computed for one top can be reused for the next,
        // while each top gets fresh owner tables.
        for (const CUID& top : levels.last()) {
            LibraryManager::ParameterOwners expectedOwners;
            LibraryManager::ParameterOwners owners;
            const auto expected = plain.all(entry(top), &expectedOwners);
            // Even rounds use the cache and odd rounds do not, so both ways are held against the
            // same reference.
            const auto actual = manager->getAllParameters(entry(top), &owners, round % 2 == 0);
            EXPECT_EQ(describe(actual), describe(expected));
            // Reusing a child's result must also leave the same owners that a full walk of that
            // child would have written.
            EXPECT_EQ(describe(owners), describe(expectedOwners));
        }
    }
}
