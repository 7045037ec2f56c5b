// The sheet-component blocks that a project carries unread.

#include "core/model/projects/complexproject.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemeparser.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/tests/projecttestsupport.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <functional>

using namespace projecttest;

namespace {

// One row per class whose block is carried unread. A null copy means that the copy check is
// skipped for that class.
struct CarrierCase
{
    const char* className;
    std::function<std::shared_ptr<Serializable>()> make;
    std::function<std::shared_ptr<Serializable>(Serializable&)> copy;
};

QList<CarrierCase> carriers()
{
    return {
        {"SheetComponent", [] { return std::make_shared<SheetComponent>(); }, nullptr},
    };
}

/// The exception's message, or an empty text when nothing was thrown.
QString failureOf(const std::function<void()>& action)
{
    // Just BaseException is turned into text. Another exception type passes through and fails the
    // test that called.
    try {
        action();
    } catch (const BaseException& e) {
        // An exception without a message still has to differ from no exception at all, because
        // callers take an empty result to mean that nothing was thrown.
        return e.getMessage().isEmpty() ? QStringLiteral("(empty message)") : e.getMessage();
    }
    return QString();
}

TEST(CarriedBlocks, blocksAreWrittenBackUnchangedAndBadOnesRefused)
{
    // The block is a 16-byte head (version, oldest reader, 8-byte length) followed by 25 payload
    // bytes. Version 112 is above the 107 that projects write in these tests, so the payload has
    // to be kept without being understood.
    const QByteArray block = opaqueBlock(112, QByteArray("payload of a newer writer", 25));
    for (const CarrierCase& c : carriers()) {
        SCOPED_TRACE(c.className);
        const QString name = QString::fromLatin1(c.className);
        auto object = c.make();
        // An object that has read no block has nothing to write, so writing throws, and the
        // message has to name the class.
        EXPECT_TRUE(failureOf([&] { written(*object); }).contains(name)) << "nothing to carry";

        bool atEnd = false;
        // Four foreign bytes follow the block. A reader that took the rest of the stream instead
        // of the stated length would reach the end and swallow them.
        readInto(*object, block + QByteArray("next"), 105, &atEnd);
        EXPECT_FALSE(atEnd) << "only the block is taken";
        EXPECT_EQ(written(*object), block);
        if (c.copy) {
            EXPECT_EQ(written(*c.copy(*object)), block) << "a copy carries the block";
        }

        QByteArray lying = block;
        // Byte 15 is the lowest byte of the big-endian length, so the stated length goes from 25
        // to 127 while 25 bytes follow.
        lying[15] = char(0x7F); // a length beyond the data
        // The first row holds an intact block and is refused for its version, 100. The others are
        // read under 105 and fail on their bytes; the last has bytes 8 to 15 set to FF, a length
        // of -1.
        const struct
        {
            const char* what;
            QByteArray bytes;
            int version;
        } bad[] = {
            {"headless data", block, 100},
            {"cut head", block.left(10), 105},
            {"cut payload", block.left(block.size() - 1), 105},
            {"lying length", lying, 105},
            {"negative length", opaqueBlock(110, "x").replace(8, 8, QByteArray(8, char(0xFF))), 105},
        };
        for (const auto& b : bad) {
            // Each bad input gets a fresh object, so a block held from an earlier row cannot
            // affect the result.
            auto target = c.make();
            const QString message = failureOf([&] { readInto(*target, b.bytes, b.version); });
            EXPECT_TRUE(message.contains(name)) << b.what << ": " << message.toStdString();
        }
        // A second good read replaces the block held. The next read stops after 20 bytes, the head
        // and 4 of 25 payload bytes, and must throw before it touches the block held.
        readInto(*object, opaqueBlock(101, "other"), 105);
        EXPECT_TRUE(failureOf([&] { readInto(*object, block.left(20), 105); }).contains(name));
        EXPECT_EQ(written(*object), opaqueBlock(101, "other")) << "a refused block leaves the one held";
    }
}

TEST(CarriedBlocks, emptyKindsAnswerAsEmptyObjects)
{
    auto scheme = std::make_shared<ElectricScheme>();
    EXPECT_TRUE(scheme->getElectricElements().isEmpty());
    EXPECT_FALSE(scheme->containsElectricComponent(nullptr));
    // The text is filled beforehand so that the check below shows the parser clearing it, not
    // merely leaving it alone.
    QString report = QStringLiteral("stale");
    EXPECT_EQ(ElectricSchemeParser::parser()->checkTopology(scheme, report, true), ElectricSchemeParser::PARSER_OK);
    EXPECT_TRUE(report.isEmpty());
    EXPECT_EQ(ElectricSchemeParser::parser(), ElectricSchemeParser::parser()) << "one shared parser";

    auto sheet = std::make_shared<Sheet>(2);
    EXPECT_EQ(sheet->getPaperFormat(), 2);
    EXPECT_FALSE(sheet->isPublished());
    EXPECT_TRUE(sheet->getComponents()->isEmpty());
    EXPECT_TRUE(sheet->getCatalogNumber().isEmpty());
    sheet->refreshElectricSchemesLater();
    sheet->setPublished(true, QStringLiteral("address"));
    // The copy is made after both the refresh request and the publishing, so it shows which state
    // is carried over: published is, the pending refresh is not.
    const Sheet copy(*sheet);
    EXPECT_FALSE(copy.isElectricSchemesRefreshPending()) << "a copy starts without refresh marks";
    EXPECT_FALSE(copy.isModelviewsRefreshPending());
    EXPECT_TRUE(copy.isPublished());
    EXPECT_EQ(copy.getParentProject(), nullptr);

    TechnicalDescriptionSheet description;
    EXPECT_EQ(description.getType(), SheetComponent::TECHNICAL_DESCRIPTION_TYPE);
    EXPECT_TRUE(description.getItems()->isEmpty());
    EXPECT_FALSE(description.hasName(CompositionPath()));
}

TEST(CarriedBlocks, sheetMovesSchemePointersOnlyBetweenProjectsOfOneType)
{
    auto switchboard = OpenProject::make();
    auto otherSwitchboard = OpenProject::make();
    auto complex = std::make_shared<ComplexProject>();
    auto sheet = std::make_shared<Sheet>(0);
    switchboard->addSheet(sheet);
    // Both projects come from OpenProject, so the move is accepted. The complex project below is
    // of another type and is refused with an exception.
    EXPECT_NO_THROW(sheet->updateElectricSchemePointers(otherSwitchboard));
    EXPECT_THROW(sheet->updateElectricSchemePointers(complex), BaseException);
}

} // namespace
