// Stored box and tube sizes become kernel solids: sizes the kernel cannot build, or that could not
// be meshed in reasonable time, are read errors instead of kernel failures escaping the reader.
#include "core/model/projects/compositionbox.h"

#include "core/model/tests/compositionprobe.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <QDataStream>

#include <limits>

using namespace compositiontest;

namespace {

/// The stored box written with other sizes: its block ends the stream with three doubles and the
/// box type.
QByteArray withSizes(QByteArray bytes, double x, double y, double z)
{
    QByteArray sizes;
    QDataStream out(&sizes, QIODevice::WriteOnly);
    out.setVersion(12);
    out << x << y << z;
    bytes.replace(bytes.size() - 28, 24, sizes);
    return bytes;
}

} // namespace

TEST(CompositionBoxStorage, damagedBoxSizesAreReadErrors)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (CompositionBox::BoxType kind : {CompositionBox::Box, CompositionBox::Cylinder}) {
        auto box = std::make_shared<CompositionBox>(kind, QStringLiteral("b"));
        const QByteArray stored = written(*box);
        struct Case
        {
            const char* name;
            double x, y, z;
            bool read;
        };
        const Case cases[] = {
            {"as written", 200, 200, 200, true},  {"other sizes", 300, 80, 50, true},
            {"sizes not set", -1, -1, -1, false}, {"zero sizes", 0, 0, 0, false},
            {"infinite", inf, 80, 50, false},     {"larger than a kilometre", 300, 1e30, 50, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (kind == CompositionBox::Box ? " box" : " tube"));
            const QByteArray bytes = withSizes(stored, c.x, c.y, c.z);
            if (c.read) {
                const auto back = std::dynamic_pointer_cast<CompositionBox>(readBack(bytes));
                ASSERT_TRUE(back);
                EXPECT_FLOAT_EQ(back->getXdimension(), float(c.x));
            } else {
                EXPECT_THROW(readBack(bytes), BaseException);
            }
        }
    }
}
