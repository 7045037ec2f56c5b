// A bond without a figure (the bond before it is read, or one whose figure was taken away) is
// written as a whole record that readers step over and refuse.
#include "core/model/projects/compositionbond.h"

#include "core/model/models/figures/point3.h"
#include "core/model/projects/composition.h"
#include "core/model/tests/compositionprobe.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>

using namespace compositiontest;

TEST(CompositionBondStorage, bondWithoutFigureIsWrittenWholeAndRefusedOnRead)
{
    CompositionBond empty;
    empty.setMaxConnectionNumber(3);
    CompositionBond point(std::make_shared<Point3>(gp_Pnt(1, 2, 3)));

    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        empty.serialize(out);
        point.serialize(out);
    }

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    CompositionBond first;
    try {
        first.deserialize(in, 110);
        FAIL() << "a bond without a figure was read";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Error while deserializing object. Cannot read figure."));
    }
    EXPECT_EQ(first.getMaxConnectionNumber(), 0) << "nothing of the refused record is kept";

    // The record is framed whole: its length leads to the next record, which reads.
    buffer.seek(0);
    qint32 version = 0, compatible = 0;
    qint64 length = 0;
    in >> version >> compatible >> length;
    ASSERT_TRUE(buffer.seek(16 + length));
    CompositionBond second;
    second.deserialize(in, 110);
    ASSERT_EQ(second.getType(), int(Figure::POINT));
    EXPECT_TRUE(second.asPoint()->getPoint().IsEqual(gp_Pnt(1, 2, 3), 1e-6));
    EXPECT_TRUE(in.atEnd());
}

TEST(CompositionBondStorage, compositionWithABondWithoutFigureWritesAndRefusesTheRead)
{
    auto c = Probe::make(QStringLiteral("holder"));
    c->addCompositionBond(std::make_shared<CompositionBond>());
    const QByteArray bytes = written(*c);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_THROW(readBack(bytes), BaseException);
}
