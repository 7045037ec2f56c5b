// Groups of elements: grouping, members joining and leaving, the count label, the symbol taken from the
// members, copies, and the stored record of every version (members as ZOKIDs, paths or whole elements).

#include "core/model/models/figures/circle2d.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/objectstreams.h"

using electrictest::twoTerminalSymbol;

namespace {

/// Elements standing for compositions named "Breaker 1", "Breaker 2", ... with the two-terminal symbol.
class GroupFixture : public ::testing::Test
{
protected:
    std::shared_ptr<ElectricElement> member(int number)
    {
        auto composition = std::make_shared<Composition>();
        composition->setCompositionName(QStringLiteral("Breaker %1").arg(number));
        composition->getZOKID().setNumId(quint64(100 + number));
        // An element does not keep its composition alive, so the fixture holds it for the length
        // of the test. Without this list the composition would end with this method and the names,
        // parameters and paths taken from it would be lost.
        compositions.append(composition);
        auto element = std::make_shared<ElectricElement>();
        element->setElectricSymbol(twoTerminalSymbol());
        element->setParentComposition(composition);
        return element;
    }

    // Numbers start at 1, so members(3) stands for Breaker 1 to Breaker 3 with ids 101 to 103.
    QList<std::shared_ptr<ElectricElement>> members(int count)
    {
        QList<std::shared_ptr<ElectricElement>> list;
        for (int i = 1; i <= count; ++i)
            list.append(member(i));
        return list;
    }

    QList<std::shared_ptr<Composition>> compositions;
};

// Reads the expression rather than the displayed text, as the expression is what the group writes
// its count into.
QString countText(const ElectricGroup& group)
{
    return group.getGroupLabel()->getExpression();
}

} // namespace

TEST_F(GroupFixture, groupingThreeNamesTheGroupAndCountsThem)
{
    ElectricGroup group;
    EXPECT_EQ(group.getType(), ElectricComponent::ELECTRIC_GROUP_TYPE);
    EXPECT_EQ(group.getGroupLabel()->getFont().family(), QStringLiteral("Arial"));
    EXPECT_EQ(group.getGroupLabel()->getFont().pointSize(), 12);
    EXPECT_FALSE(group.isLabelSet());

    const auto three = members(3);
    group.groupElements(three);
    EXPECT_EQ(group.getElectricElements(), three);
    EXPECT_EQ(countText(group), QStringLiteral("x3"));
    // The name comes from the first member's composition, with (G) put in front.
    EXPECT_EQ(group.getElectricElementTrName(), QStringLiteral("(G)Breaker 1"));
    for (const auto& element : three)
        EXPECT_TRUE(element->isGrouped());
    ASSERT_TRUE(group.getElectricSymbol());
    EXPECT_NE(group.getElectricSymbol(), three.first()->getElectricSymbol()) << "the group draws a copy";
    EXPECT_EQ(group.getElectricSymbol()->getFigures().size(), 1);
    EXPECT_EQ(group.getGroupLabel()->getParentElement(), &group);
    EXPECT_TRUE(group.getGroupLabel()->isElementChild());
    EXPECT_EQ(group.getPaths().size(), 3);
    // After the first grouping, paths stand in the order of the members.
    EXPECT_EQ(group.getPaths().at(1), three.at(1)->getCompositionPath());

    // The second grouping keeps the label's text, appends paths and keeps the name.
    const auto two = QList<std::shared_ptr<ElectricElement>>{member(7), member(8)};
    // Members are replaced while paths pile up: 2 members but 3 + 2 = 5 paths. After a second
    // grouping an index into one list therefore no longer fits the other.
    group.groupElements(two);
    EXPECT_EQ(group.getElementsCount(), 2);
    EXPECT_EQ(countText(group), QStringLiteral("x3"));
    EXPECT_EQ(group.getPaths().size(), 5);
    EXPECT_EQ(group.getElectricElementTrName(), QStringLiteral("(G)Breaker 1"));
    // Adding and removing refresh the count.
    group.updateCountLabel();
    EXPECT_EQ(countText(group), QStringLiteral("x2"));
}

TEST_F(GroupFixture, groupingNothingGivesAnEmptyNamedGroup)
{
    ElectricGroup group;
    // With no first member to copy from, the group still gets a symbol of its own, just without
    // figures, and a fixed name in place of a composition's.
    group.groupElements({});
    EXPECT_EQ(countText(group), QStringLiteral("x0"));
    EXPECT_EQ(group.getElectricElementTrName(), QStringLiteral("(G)EMPTY"));
    ASSERT_TRUE(group.getElectricSymbol());
    EXPECT_TRUE(group.getElectricSymbol()->getFigures().isEmpty());
    EXPECT_TRUE(group.isLabelSet());
}

TEST_F(GroupFixture, membersJoinAndLeave)
{
    ElectricGroup group;
    const auto a = member(1);
    group.addElectricElement(a);
    EXPECT_EQ(countText(group), QStringLiteral("x1"));
    ASSERT_TRUE(group.getElectricSymbol());
    EXPECT_NE(group.getElectricSymbol(), a->getElectricSymbol());
    EXPECT_TRUE(a->isGrouped());
    // Kept so that the pointer can be compared after the second member joins. A fresh copy at that
    // point would have another address even if it looked the same.
    const auto symbolAfterFirst = group.getElectricSymbol();

    const auto b = member(2);
    b->setElectricSymbol(std::make_shared<ElectricSymbol>());
    group.addElectricElement(b);
    EXPECT_EQ(countText(group), QStringLiteral("x2"));
    EXPECT_EQ(group.getElectricSymbol(), symbolAfterFirst) << "only the first member gives its symbol";
    EXPECT_TRUE(group.containsElement(b));

    const auto stranger = member(3);
    // Removing an element that is not a member must change neither the members nor the paths;
    // dropping a path anyway would put the two lists out of step.
    group.removeElement(stranger);
    EXPECT_EQ(group.getElementsCount(), 2);
    EXPECT_EQ(group.getPaths().size(), 2);

    // Leaving undoes what joining did: the count drops, the path goes, and the element is no
    // longer marked as grouped. After both have left the label reads x0 and is not blank.
    group.removeElement(b);
    group.removeElement(a);
    EXPECT_EQ(countText(group), QStringLiteral("x0"));
    EXPECT_FALSE(a->isGrouped());
    EXPECT_FALSE(b->isGrouped());
    EXPECT_FALSE(group.containsElement(a));
    EXPECT_TRUE(group.getPaths().isEmpty());
}

TEST_F(GroupFixture, updateSymbolTakesTheFirstMemberThatHasOne)
{
    auto a = std::make_shared<ElectricElement>(); // no symbol
    auto b = member(2);
    auto bSymbol = std::make_shared<ElectricSymbol>(*twoTerminalSymbol());
    // The extra circle makes this symbol recognisable: it has 2 figures, while the plain
    // two-terminal symbol of the third member has 1.
    bSymbol->addFigure(std::make_shared<Circle2d>(QPointF(1, 1), 0.5));
    b->setElectricSymbol(bSymbol);
    auto c = member(3);
    ElectricGroup group;
    // The search has to step over a null entry and a member without a symbol before it reaches the
    // third entry, so neither may end it or be dereferenced.
    group.setElectricElements({nullptr, a, b, c});
    group.updateSymbol();
    ASSERT_TRUE(group.getElectricSymbol());
    EXPECT_NE(group.getElectricSymbol(), bSymbol);
    EXPECT_EQ(group.getElectricSymbol()->getFigures().size(), 2) << "B's symbol, not C's";

    // No member with a symbol: nothing changes.
    ElectricGroup bare;
    bare.setElectricElements({a});
    bare.updateSymbol();
    EXPECT_FALSE(bare.getElectricSymbol());
}

TEST_F(GroupFixture, labelsFollowTheFirstMembersComposition)
{
    auto symbol = twoTerminalSymbol();
    auto rated = std::make_shared<ElectricLabel>();
    rated->setExpression(QStringLiteral("$rated$"));
    symbol->addElectricLabel(rated);
    // This has to be the first call to member in the test, because compositions.first() below is
    // taken to be this element's composition.
    auto first = member(1);
    first->setElectricSymbol(symbol);
    // The parameter is added before grouping, since grouping alone must be enough to turn $rated$
    // into 25 A in the group's labels.
    compositions.first()->addParameter(std::make_shared<PLabel>(
        Parameter::Unlimited, Parameter::OwnerElectricScheme, false, QStringLiteral("rated"), QStringLiteral("25 A")));

    ElectricGroup group;
    group.groupElements({first, member(2)});
    // getElectricLabels holds only the labels that come from the symbol, so it has 1 entry here,
    // while getAllElectricLabels adds the count label and has 2.
    ASSERT_EQ(group.getElectricLabels()->size(), 1);
    EXPECT_TRUE(group.getElectricLabels()->first()->getLabel().contains(QStringLiteral("25 A")));
    // The count label comes after the element labels, unless drawing leaves it out.
    EXPECT_EQ(group.getAllElectricLabels().size(), 2);
    EXPECT_EQ(group.getAllElectricLabels().last(), group.getGroupLabel());
    ElectricGroup::bRectIgnoreGroupLabel = true;
    EXPECT_EQ(group.getAllElectricLabels().size(), 1);
    // The switch is static and so shared by all groups. Left on, it would hide the count label
    // from tests that run later in the same process.
    ElectricGroup::bRectIgnoreGroupLabel = false;
}

TEST_F(GroupFixture, theCountLabelCannotBeRemovedOnlyReplaced)
{
    electrictest::LogRecords log;
    ElectricGroup group;
    group.groupElements(members(2));
    const auto original = group.getGroupLabel();

    // A group is never left without a count label: removing it puts a new one in its place, with
    // the text built from the current 2 members and the group as parent.
    group.removeELectricLabel(original);
    EXPECT_NE(group.getGroupLabel(), original);
    EXPECT_EQ(group.getGroupLabel()->getExpression(), QStringLiteral("x2"));
    EXPECT_EQ(group.getGroupLabel()->getParentElement(), &group);

    auto other = std::make_shared<ElectricLabel>(QStringLiteral("other"), QFont());
    // Passing a label that does not belong to the group does not leave the group unchanged. A copy
    // of that label becomes the count label, and a warning is logged.
    group.removeELectricLabel(other);
    EXPECT_EQ(group.getGroupLabel()->getLabel(), QStringLiteral("other")) << "a copy of the given label";
    EXPECT_NE(group.getGroupLabel(), other);
    if (log.available()) {
        // One record in all: replacing the group's own label above must not have logged this
        // warning.
        EXPECT_EQ(log.count(QStringLiteral("Proba usuniecia etykiety innej niz etykieta glowna grupy"), EMessage::WARN),
                  1);
    }

    auto chosen = std::make_shared<ElectricLabel>(QStringLiteral("x9"), QFont());
    group.addElectricLabel(chosen);
    // Adding takes over the very object passed in, unlike the removal above, which copies it. The
    // caller and the group then share this label.
    EXPECT_EQ(group.getGroupLabel(), chosen);
    EXPECT_EQ(chosen->getParentElement(), &group);
}

TEST_F(GroupFixture, aCopyHasTheNamePathsAndLabelButNoMembers)
{
    ElectricGroup group;
    group.groupElements(members(3));
    // An explicitly set name is stored as given, without the (G) that grouping puts in front of a
    // derived name.
    group.setElectricElementName(QStringLiteral("Feeders"));
    const auto copy = std::static_pointer_cast<ElectricGroup>(group.clone());
    EXPECT_EQ(copy->getType(), ElectricComponent::ELECTRIC_GROUP_TYPE);
    EXPECT_EQ(copy->getElectricElementTrName(), QStringLiteral("Feeders"));
    EXPECT_EQ(copy->getPaths(), group.getPaths());
    EXPECT_EQ(copy->getElementsCount(), 0);
    EXPECT_NE(copy->getGroupLabel(), group.getGroupLabel());
    // The text is copied and not recounted: it says x3 although the copy has 0 members.
    EXPECT_EQ(copy->getGroupLabel()->getExpression(), QStringLiteral("x3"));
    EXPECT_EQ(copy->getGroupLabel()->getParentElement(), copy.get());
    // The copy starts with the label not marked as set, the same state a newly made group has.
    EXPECT_FALSE(copy->isLabelSet());

    // Selecting marks the count label as the selected parent's.
    copy->select();
    EXPECT_TRUE(copy->getGroupLabel()->isParentSelected());
    copy->unselect();
    EXPECT_FALSE(copy->getGroupLabel()->isParentSelected());
}

TEST_F(GroupFixture, theShapeCoversTheCountLabel)
{
    ElectricGroup group;
    group.groupElements(members(2));
    const QRectF label = group.getGroupLabel()->boundingRect();
    const QPointF p = group.getGroupLabel()->getPosition();
    // The label's position is in scheme coordinates with y up, so its y is negated; its bounding
    // rectangle already has y down and is added as it is. For a position of (1, 2) and a rectangle
    // centred at (3, -1) the point is (4, -3).
    const QPointF inside(p.x() + label.center().x(), -p.y() + label.center().y());
    EXPECT_TRUE(group.shape().contains(inside));
}

// ---- stored record ----

TEST_F(GroupFixture, theCurrentRecordBringsTheMembersBack)
{
    ElectricGroup group;
    group.groupElements(members(3));
    group.setElectricElementName(QStringLiteral("Feeders"));
    group.setPosition(QPointF(4, -2));
    // A text that no count could produce. If reading rebuilt the label from the 3 members, it
    // would come back as x3 and the check below would fail.
    group.getGroupLabel()->setExpression(QStringLiteral("3 x 16 A"));
    const QByteArray bytes = objectstest::storedBytes(group);

    ElectricGroup read;
    objectstest::readBytes(read, bytes, ElectricGroup::VERSION);
    ASSERT_EQ(read.getElementsCount(), 3);
    for (const auto& m : read.getElectricElements()) {
        EXPECT_TRUE(m->isGrouped());
        // The qualified call asks the graphics item's own flag. Being grouped and having this flag
        // set are separate states, and members read back must have both.
        EXPECT_TRUE(m->QGraphicsItem::isVisible());
    }
    EXPECT_EQ(read.getElectricElements().at(2)->getCompositionPath(),
              group.getElectricElements().at(2)->getCompositionPath());
    EXPECT_EQ(read.getElectricElementTrName(), QStringLiteral("Feeders"));
    EXPECT_EQ(read.getGroupLabel()->getExpression(), QStringLiteral("3 x 16 A"));
    EXPECT_EQ(read.getGroupLabel()->getParentElement(), &read);
    // The text that was read counts as set, in contrast to the label of a newly made or cloned
    // group.
    EXPECT_TRUE(read.isLabelSet());
    EXPECT_EQ(read.getPlacement().getPosition().x(), 4.0f);
    EXPECT_EQ(read.getPlacement().getPosition().y(), -2.0f);
    // The scene's y is the scheme's y negated, so -2 in the placement is 2 for the item. Reading
    // has to move the item as well as fill the placement.
    EXPECT_EQ(read.pos(), QPointF(4, 2));
    EXPECT_EQ(read.getElectricComponentID(), ElectricComponent::UNDEFINED_ID) << "the scheme gives the id";
    // The members came back whole, so there are no paths left to look them up by.
    EXPECT_TRUE(read.getPaths().isEmpty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(read.getElectricElements().at(i)->getZOKID() == group.getElectricElements().at(i)->getZOKID());
        EXPECT_TRUE(*read.getElectricElements().at(i)->getCUID() == *group.getElectricElements().at(i)->getCUID());
    }
    // Storing the read group again must give the same bytes. This covers fields not checked one by
    // one, and an identity created afresh during reading would show up as a difference.
    EXPECT_EQ(objectstest::storedBytes(read), bytes) << "the members' identities are the record's";
}

namespace {

/// Old records have no block heads: their fields follow one another as the reader of that version reads.
void writeOldCuid(QDataStream& out, int version, qint32 compositionKey)
{
    // Versions from 23 on have one more 32-bit number in front. Of the versions used here, 50 has
    // it while 9 and 20 do not.
    if (version >= 23)
        out << qint32(0);
    // The explicit integer types fix how many bytes each field takes. The last one follows from
    // the key: key 7 gives 1007.
    out << qint32(-1) << quint32(0) << compositionKey << QStringLiteral("salt") << qint64(1000 + compositionKey);
}

void writeOldZokid(QDataStream& out, int version, quint64 number)
{
    // The number comes before the CUID. The key is the same for all of them, so records written
    // here differ only by number.
    out << number;
    writeOldCuid(out, version, 7);
}

void writeOldPath(QDataStream& out, int version, quint64 number)
{
    writeOldZokid(out, version, number);
    out << qint32(1) << qint32(3);
}

/// A group of two members (numbers 21 and 22) named "Bank" whose count label has no point size.
QByteArray oldGroupRecord(int version, qint32 storedCount = 2)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // From Qt_4_6 on the stream writes float and double alike in its set precision, double by
    // default, so each 2.5f below takes eight bytes. An older stream version would write four and
    // shift every later field.
    out.setVersion(QDataStream::Qt_4_6);
    writeOldCuid(out, version, 7);
    writeOldZokid(out, version, 11);
    out << 2.5f << -4.0f << 90.0f << QStringLiteral("g_3") << true;
    writeOldPath(out, version, 11);
    // The stored count is independent of the two members written after it, so a test can claim
    // more members than there are.
    out << storedCount;
    for (quint64 number : {21, 22}) {
        // Up to version 20 a member is a bare ZOKID; later versions store a path, which is a ZOKID
        // followed by two more numbers. The tests use 20 and 50 to take one version from each
        // side.
        if (version <= 20)
            writeOldZokid(out, version, number);
        else
            writeOldPath(out, version, number);
    }
    out << QStringLiteral("Bank");
    QFont pixelFont(QStringLiteral("Arial"));
    // Setting a pixel size makes QFont report a point size of -1, which gives the reader a font
    // without a usable point size.
    pixelFont.setPixelSize(10);
    out << pixelFont << QStringLiteral("x2") << QPointF(1, 2) << 0.0f << QStringLiteral("l_1");
    // The alignment is the last field and exists only in versions after 23, so a version 20 record
    // ends with the label's id.
    if (version > 23)
        out << qint32(Qt::AlignLeft);
    return bytes;
}

} // namespace

TEST(ElectricGroupRecord, olderRecordsGiveZokidsOrPathsAndNoMembers)
{
    for (int version : {20, 50}) {
        SCOPED_TRACE(version);
        ElectricGroup read;
        // These records do not carry their version, so it has to be handed to the reader; the
        // wrong number would make it expect other fields.
        objectstest::readBytes(read, oldGroupRecord(version), version);
        EXPECT_EQ(read.getElementsCount(), 0);
        EXPECT_EQ(read.getElectricElementTrName(), QStringLiteral("Bank"));
        EXPECT_EQ(read.getPlacement().getPosition().x(), 2.5f);
        EXPECT_EQ(read.getPlacement().getRotationAngle(), 90.0f);
        EXPECT_EQ(read.getGroupLabel()->getExpression(), QStringLiteral("x2"));
        EXPECT_EQ(read.getGroupLabel()->getFont().pointSize(), 12) << "a label without point size gets 12";
        QList<quint64> numbers;
        // Only one of the two lists is filled, depending on the version, and the members
        // themselves are not created. Both lists keep the stored order, 21 before 22.
        if (version == 20) {
            EXPECT_TRUE(read.getPaths().isEmpty());
            for (const ZOKID& zokid : read.getZOKIDList())
                numbers.append(zokid.getNumId());
        } else {
            EXPECT_TRUE(read.getZOKIDList().isEmpty());
            for (const CompositionPath& path : read.getPaths())
                numbers.append(path.zokid.getNumId());
        }
        EXPECT_EQ(numbers, (QList<quint64>{21, 22}));
    }
}

// An element a scheme reader makes for its record holds placeholder identities until the record is read:
// the record's own replace them, and a record too old to hold a ZOKID leaves each element a fresh one of
// its own, as an element made by the default constructor has.
TEST(ElectricElementRecord, anElementMadeForItsRecordReadsAsADefaultOne)
{
    // A version 9 record is just a CUID, x, y, the angle and the id. With no ZOKID and no path in
    // it, the element's own identities remain after reading.
    const auto oldRecord = [](qint32 compositionKey) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        writeOldCuid(out, 9, compositionKey);
        out << 2.5f << -4.0f << 90.0f << QStringLiteral("e_3");
        return bytes;
    };
    QList<ZOKID> fresh;
    for (const bool forRecord : {false, true}) {
        // Two elements are made in each way, so a placeholder shared by elements made the same way
        // would be noticed too.
        for (const qint32 key : {5, 6}) {
            auto read = forRecord ? std::make_shared<ElectricElement>(ElectricElement::FromRecord())
                                  : std::make_shared<ElectricElement>();
            objectstest::readBytes(*read, oldRecord(key), 9);
            EXPECT_EQ(read->getCUID()->getCompositionKey(), key);
            EXPECT_EQ(read->getCUID()->getSaltKey(), QStringLiteral("salt"));
            EXPECT_EQ(read->getElectricComponentID(), QStringLiteral("e_3"));
            fresh.append(read->getZOKID());
            fresh.append(read->getCompositionPath().zokid);
        }
    }
    // Four elements with two ZOKIDs each give 8 entries and 28 pairs. An element's own ZOKID must
    // also differ from the one inside its path.
    for (int i = 0; i < fresh.size(); ++i)
        for (int j = i + 1; j < fresh.size(); ++j)
            EXPECT_FALSE(fresh.at(i) == fresh.at(j)) << i << " and " << j << " share a ZOKID";

    // A current record: the element made for it stores what the default one stores.
    auto stored = std::make_shared<ElectricElement>();
    stored->setElectricSymbol(twoTerminalSymbol());
    // A chosen number makes it plain that the ZOKID after reading is the record's and not one the
    // element was created with.
    stored->setZOKId(ZOKID(CUID(), 77));
    const QByteArray bytes = objectstest::storedBytes(*stored);
    ElectricElement plain;
    ElectricElement forRecord{ElectricElement::FromRecord()};
    objectstest::readBytes(plain, bytes, ElectricElement::VERSION);
    objectstest::readBytes(forRecord, bytes, ElectricElement::VERSION);
    EXPECT_TRUE(forRecord.getZOKID() == stored->getZOKID());
    EXPECT_TRUE(*forRecord.getCUID() == *stored->getCUID());
    EXPECT_TRUE(forRecord.getCompositionPath() == stored->getCompositionPath());
    // Comparing the stored bytes covers the fields not checked above: once the record is read,
    // nothing may tell the two ways of making an element apart.
    EXPECT_EQ(objectstest::storedBytes(forRecord), objectstest::storedBytes(plain));
}

TEST(ElectricGroupRecord, damagedRecordsAreReadErrorsAndCountsAreBounded)
{
    ElectricGroup group;
    QList<std::shared_ptr<ElectricElement>> list;
    for (int i = 0; i < 2; ++i) {
        list.append(std::make_shared<ElectricElement>());
        list.last()->setElectricSymbol(twoTerminalSymbol());
    }
    group.groupElements(list);
    const QByteArray good = objectstest::storedBytes(group);
    // Binds a version and returns a function of the bytes alone, so the truncation loops and
    // feedDamaged can use the same reader. A new group is made for each call, so one failed read
    // cannot affect the next.
    auto read = [](int version) {
        return [version](const QByteArray& bytes) {
            ElectricGroup g;
            objectstest::readBytes(g, bytes, version);
        };
    };
    // Every proper prefix is tried, starting with the empty one. The loop stops short of the full
    // size because the whole record reads without error.
    for (int length = 0; length < good.size(); ++length)
        EXPECT_THROW(read(ElectricGroup::VERSION)(good.left(length)), BaseException) << "cut at " << length;
    objectstest::feedDamaged(good, read(ElectricGroup::VERSION), 300, 23);
    for (int version : {20, 50}) {
        const QByteArray old = oldGroupRecord(version);
        // Without a block head there is no stored length to compare with, so the reader has to
        // notice the end of the data at whichever field it falls in.
        for (int length = 0; length < old.size(); ++length)
            EXPECT_THROW(read(version)(old.left(length)), BaseException) << version << " cut at " << length;
        objectstest::feedDamaged(old, read(version), 200, 29);
    }

    // A member count of two thousand million with a few bytes behind it.
    for (int version : {20, 50})
        EXPECT_THROW(read(version)(oldGroupRecord(version, 0x7FFFFFF0)), BaseException);
}
