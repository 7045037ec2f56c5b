/*
 * Tests how a Library finds its entries: by exchangeable parameter keys, by group and by identity.
 * The matching tests fill the library's exchange indexes by hand and compare the returned sets.
 * The last test instead reads a serialized body, so its entries are new objects and are compared
 * by CUID. It covers empty groups, default entries, versions of one composition and clashes of
 * data file names.
 */
#include "library/tests/librarymanagertestsupport.h"

#include "core/model/projects/parameters/plabel.h"
#include "system/system.h"

using namespace managertest;

namespace {

std::shared_ptr<Parameter> label(const QString& key)
{
    return std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, key, QStringLiteral("v"));
}

// Keeps the order of the keys, which matters because getMatched treats an unknown first key
// differently from an unknown later one.
QList<std::shared_ptr<Parameter>> labels(const QStringList& keys)
{
    QList<std::shared_ptr<Parameter>> list;
    for (const QString& key : keys)
        list.append(label(key));
    return list;
}

/// A library whose exchange indexes name entries by their exchangeable keys and groups.
class LibraryMatching : public ::testing::Test
{
protected:
    // Files a new entry under each key and, if a group is given, under that group. The entry goes
    // into the indexes alone and not into the library's metadata.
    std::shared_ptr<CompositionData> entry(const QStringList& keys, const QString& group = QString())
    {
        auto e = std::make_shared<CompositionData>();
        for (const QString& key : keys) {
            // The map holds pointers, and value() gives null for a missing key, so the set has to
            // exist before the insert below.
            if (!library.exchangeParameterEntries.contains(key))
                library.exchangeParameterEntries.insert(key, new Library::EntrySet());
            library.exchangeParameterEntries.value(key)->insert(e);
        }
        if (!group.isEmpty()) {
            if (!library.exchangeGroupEntries.contains(group))
                library.exchangeGroupEntries.insert(group, new Library::EntrySet());
            library.exchangeGroupEntries.value(group)->insert(e);
        }
        return e;
    }

    Library library;
};

} // namespace

TEST_F(LibraryMatching, subsetOrSupersetOfTheKeys)
{
    const auto onlyA = entry({"a"});
    const auto aAndC = entry({"a", "c"});
    const auto all = entry({"a", "b", "c"});
    const auto onlyC = entry({"c"});
    const Library::EntrySet matched = library.getMatched2(labels({"a", "b"}), QString());
    // For the keys a and b, {a} matches as a subset and {a, b, c} as a superset. {a, c} is
    // neither, since it lacks b and adds c, and {c} shares no key.
    EXPECT_EQ(matched, Library::EntrySet({onlyA, all}));
    // An empty request matches nothing, although every key set is a superset of the empty one.
    EXPECT_TRUE(library.getMatched2({}, QString()).isEmpty());
}

TEST_F(LibraryMatching, allKeysAndTheGroup)
{
    const auto ab = entry({"a", "b"}, "G");
    const auto a = entry({"a"}, "H");
    struct Case
    {
        QStringList keys;
        QString group;
        Library::EntrySet expected;
    };
    // Key a alone finds both entries, and group G narrows that to ab. A group nobody has gives an
    // empty result, unlike an unknown later key, which is passed over.
    const QList<Case> cases = {
        {{"a"}, "", {ab, a}},        // an empty group text does not restrict
        {{"a", "b"}, "", {ab}},      // every key carried
        {{"a", "zzz"}, "", {ab, a}}, // a later key nobody carries restricts nothing
        {{"zzz", "a"}, "", {}},      // a first key nobody carries gives nothing
        {{"a"}, "G", {ab}},          {{"a"}, "none", {}}, {{}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.keys.join(',') + "/" + c.group).toStdString());
        EXPECT_EQ(library.getMatched(labels(c.keys), c.group), c.expected);
    }
}

TEST(LibraryEntries, groupsIdentitiesAndFileNames)
{
    System::getInstance()->initLocale(); // the component provider the entries are tested against
    auto make = [](const CUID& cuid, const QString& file, bool hidden, bool removed) {
        auto e = std::make_shared<CompositionData>();
        e->setCUID(cuid);
        e->setDataFileName(file);
        e->setHide(hidden);
        e->setRemoved(removed);
        return e;
    };
    const CUID removedOne = librarytest::makeCuid(4);
    const CUID hiddenOne = librarytest::makeCuid(4);
    const CUID visible = librarytest::makeCuid(4);
    // The same composition in version 2: the two CUIDs differ only in the version number, and both
    // entries share the file name "v".
    CUID visibleTwo = visible;
    visibleTwo.setCompositionVersion(2);
    const QList<std::shared_ptr<CompositionData>> entries = {
        make(removedOne, "r", false, true), make(hiddenOne, "h", true, false), make(visible, "v", false, false),
        make(visibleTwo, "v", false, false)};
    Library library;
    librarytest::readBody(library, libraryBody(4, 1, "lib", entries));

    // Removed entries don't count, so a group holding nothing else is empty. One visible entry in
    // a subgroup is enough to make the parent non-empty.
    Metadata::GroupItem removedOnly;
    removedOnly.cuids = {removedOne};
    EXPECT_TRUE(library.groupIsEmpty(&removedOnly, true));
    Metadata::GroupItem withSub;
    withSub.cuids = {removedOne};
    auto* sub = new Metadata::GroupItem();
    sub->cuids = {visible};
    withSub.subGroups.append(sub);
    EXPECT_FALSE(library.groupIsEmpty(&withSub, true));

    // The order matters: with true the hidden and the removed entry are skipped and the third is
    // chosen, with false the hidden first one is taken.
    Metadata::GroupItem hiddenFirst;
    hiddenFirst.cuids = {hiddenOne, removedOne, visible};
    ASSERT_TRUE(library.getDefaultCompositinData(&hiddenFirst, true));
    EXPECT_EQ(library.getDefaultCompositinData(&hiddenFirst, true)->getCUID(), visible);
    EXPECT_EQ(library.getDefaultCompositinData(&hiddenFirst, false)->getCUID(), hiddenOne);

    // With false the version is ignored and both versions are found; with true only the exact one
    // is.
    EXPECT_EQ(library.getCompositionDatas(visible, false).size(), 2);
    EXPECT_EQ(library.getCompositionDatas(visibleTwo, true).size(), 1);
    const auto base = library.getBaseCompositionDatas();
    // Four entries give three, because the two versions count once, represented by version 1.
    // Hidden and removed entries are included.
    ASSERT_EQ(base.size(), 3);
    EXPECT_EQ(base.last()->getCUID().getCompositionVersion(), 1u);
    EXPECT_TRUE(library.validateCompositionDataFileName(base.last()));
    // A different composition that reuses the file name of the hidden entry is refused, so hiding
    // an entry does not free its name. The check above passes although both versions of that
    // composition use "v".
    auto clash = make(librarytest::makeCuid(4), "h", false, false);
    EXPECT_FALSE(library.validateCompositionDataFileName(clash));
}
