/*
 * Pins down the preset values, stored form, equality and kernel aspect of Material. Bytes come
 * either from storing a material or from a block assembled by hand, which allows versions, types
 * and damage to be chosen freely, and read() turns them back into a material. The type number
 * decides most outcomes: a program preset answers with its table values, while type 24, the
 * modified one, keeps the numbers it was given.
 */
#include "core/model/material.h"
#include "objectstreams.h"

#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>

#include <cmath>

namespace {

const Color SMC_COLOR(231.0f / 255.0f, 236.0f / 255.0f, 225.0f / 255.0f);

QByteArray stored(Material& material)
{
    return objectstest::storedBytes(material);
}

// The version is the one an owner would hand down. It decides for data without a head; a block's
// own head takes precedence, as the version 101 blocks read with 102 show.
Material read(const QByteArray& bytes, int version = 102)
{
    Material material;
    objectstest::readBytes(material, bytes, version);
    return material;
}

/// A material block as an older or newer writer made it: head, type, nine floats, then `extra` bytes.
QByteArray block(qint32 blockVersion, qint32 type, const float values[9], const QByteArray& extra = QByteArray())
{
    // The payload is built first because the head in front of it holds its length.
    QByteArray payload;
    QDataStream p(&payload, QIODevice::WriteOnly);
    // From this stream version on, a float is written as an 8-byte double by default, so the
    // payload is 4 + 9 * 8 = 76 bytes before any extra.
    p.setVersion(QDataStream::Qt_4_6);
    p << type;
    for (int i = 0; i < 9; ++i)
        p << values[i];
    payload += extra;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    // The head takes 4 + 4 + 8 = 16 bytes: block version, oldest compatible reader, payload
    // length.
    out << blockVersion << qint32(101) << qint64(payload.size());
    return bytes + payload;
}

// The first value is read back as shininess, the next three as colour. Shininess 0.9 and this
// colour occur in no program preset, so stored values can be told from table values.
const float EDITED_VALUES[9] = {0.9f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.1f, 0.2f, 0.3f};

void expectCoefficients(const Material& m, float transparency, float shininess, float ambient, float diffuse,
                        float specular, float emission)
{
    EXPECT_FLOAT_EQ(m.getTransparency(), transparency);
    EXPECT_FLOAT_EQ(m.getShininess(), shininess);
    EXPECT_FLOAT_EQ(m.getAmbient(), ambient);
    EXPECT_FLOAT_EQ(m.getDiffuse(), diffuse);
    EXPECT_FLOAT_EQ(m.getSpecular(), specular);
    EXPECT_FLOAT_EQ(m.getEmission(), emission);
}

} // namespace

TEST(MaterialTest, defaultMaterialIsSmcWithTheTableValues)
{
    const Material m;
    EXPECT_EQ(m.getMaterialType(), 23);
    EXPECT_EQ(m.getColor(), SMC_COLOR);
    expectCoefficients(m, 0.0f, 0.2f, 0.8f, 0.65f, 0.3f, 0.0f);
    EXPECT_EQ(Material::MaterialDefinition().type, 23);
}

TEST(MaterialTest, programPresetsKeepTheirOwnTypeAndValues)
{
    struct Row
    {
        int type;
        Color color;
        float shininess, ambient, diffuse, specular;
    };
    // Type 24 has no row because it marks a modified material, which has no fixed values.
    const Row rows[] = {
        {23, SMC_COLOR, 0.2f, 0.8f, 0.65f, 0.3f},
        {25, Color(1, 1, 1), 0.0f, 0.6f, 0.5f, 0.15f},
        {26, Color(1, 1, 1), 0.2f, 0.7f, 0.5f, 1.0f},
        {27, SMC_COLOR, 0.2f, 0.8f, 0.65f, 0.3f},
    };
    // A preset added to the table fails here until it gets a row above.
    ASSERT_EQ(Material::definedMaterials.size(), 4);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const Material m(static_cast<Graphic3d_NameOfMaterial>(row.type));
        EXPECT_EQ(m.getMaterialType(), row.type);
        EXPECT_EQ(m.getColor(), row.color);
        expectCoefficients(m, 0.0f, row.shininess, row.ambient, row.diffuse, row.specular, 0.0f);
    }
}

TEST(MaterialTest, kernelPresetWithColourIsModifiedAndKeepsThePresetCoefficients)
{
    // Giving a colour turns even a kernel preset into a modified material, yet brass still
    // supplies the coefficients, such as shininess 0.65.
    const Material m(Graphic3d_NOM_BRASS, Color(1, 0, 0));
    EXPECT_EQ(m.getMaterialType(), Material::MODIFIED_TYPE);
    EXPECT_EQ(m.getColor(), Color(1, 0, 0));
    expectCoefficients(m, 0.0f, 0.65f, 1.0f, 1.0f, 1.0f, 0.0f);

    const Material glass(Graphic3d_NOM_GLASS, Color(0, 0, 1), 0.25f);
    EXPECT_EQ(glass.getMaterialType(), Material::MODIFIED_TYPE);
    EXPECT_FLOAT_EQ(glass.getTransparency(), 0.25f);
}

TEST(MaterialTest, everySetterMakesTheMaterialModified)
{
    const std::function<void(Material&)> setters[] = {
        [](Material& m) { m.setAmbient(0.1f); },
        [](Material& m) { m.setDiffuse(0.1f); },
        [](Material& m) { m.setSpecular(0.1f); },
        [](Material& m) { m.setEmission(0.1f); },
        [](Material& m) { m.setShininess(0.5f); },
        [](Material& m) { m.setTransparency(0.1f); },
        [](Material& m) { m.setColor(Color(0, 1, 0)); },
        [](Material& m) { m.setAmbientColor(0, 1, 0, 1); },
        [](Material& m) { m.setDiffuseColor(0, 1, 0, 1); },
        [](Material& m) { m.setSpecularColor(0, 1, 0, 1); },
        [](Material& m) { m.setEmissionColor(0, 1, 0, 1); },
        [](Material& m) { m.setAsUserDefinded(); },
    };
    for (const auto& set : setters) {
        // Each setter gets a fresh preset of type 25, so the change to modified can only come from
        // that one call.
        Material m(static_cast<Graphic3d_NameOfMaterial>(25));
        set(m);
        EXPECT_EQ(m.getMaterialType(), Material::MODIFIED_TYPE);
    }

    Material plastic(static_cast<Graphic3d_NameOfMaterial>(25));
    EXPECT_FLOAT_EQ(plastic.getShininess(), 0.0f);
    plastic.setShininess(0.5f);
    EXPECT_EQ(plastic.getMaterialType(), Material::MODIFIED_TYPE);
    EXPECT_FLOAT_EQ(plastic.getShininess(), 0.5f);
}

TEST(MaterialTest, modifiedMaterialRoundTrips)
{
    Material m(Graphic3d_NOM_STEEL, Color(0.1f, 0.2f, 0.3f));
    m.setShininess(0.45f);
    m.setTransparency(0.3f);
    m.setEmission(0.05f);
    const QByteArray bytes = stored(m);
    EXPECT_EQ(bytes.size(), 16 + 4 + 9 * 8) << "floats travel as 8-byte doubles";
    const Material back = read(bytes);
    EXPECT_EQ(back.getMaterialType(), Material::MODIFIED_TYPE);
    EXPECT_TRUE(back == m);
}

TEST(MaterialTest, olderBlocksRenumberTheProgramTypes)
{
    // In version 101 blocks the program types sat 4 lower, so 19 becomes 23, while kernel types
    // such as 12 and 18 keep their number.
    const struct
    {
        qint32 stored;
        int expected;
    } rows[] = {{19, 23}, {20, 24}, {21, 25}, {12, 12}, {18, 18}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        EXPECT_EQ(read(block(101, row.stored, EDITED_VALUES)).getMaterialType(), row.expected);
    }
    // Data from before block heads is read by the version its owner hands down.
    QByteArray headless = block(101, 19, EDITED_VALUES).mid(16);
    EXPECT_EQ(read(headless, 100).getMaterialType(), 23);
}

TEST(MaterialTest, storedPresetTakesTheTableValuesNotTheStoredOnes)
{
    // Shininess is stored as 0.9 but comes back as the 0.2 of preset 26: for a preset only the
    // type counts.
    const Material m = read(block(102, 26, EDITED_VALUES));
    EXPECT_EQ(m.getMaterialType(), 26);
    EXPECT_EQ(m.getColor(), Color(1, 1, 1));
    expectCoefficients(m, 0.0f, 0.2f, 0.7f, 0.5f, 1.0f, 0.0f);
}

TEST(MaterialTest, newerBlockSkipsWhatTheReaderDoesNotKnow)
{
    // Version 105 is newer than the reader, but the head still admits readers from 101 on. The 12
    // extra bytes are counted in the payload length, which lets the reader step over them.
    QByteArray bytes = block(105, 24, EDITED_VALUES, QByteArray(12, 'x'));
    bytes += QByteArray("tail");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    Material m;
    m.deserialize(in, 102);
    EXPECT_EQ(m.getMaterialType(), Material::MODIFIED_TYPE);
    EXPECT_FLOAT_EQ(m.getShininess(), 0.9f);
    EXPECT_EQ(m.getColor(), Color(0.1f, 0.2f, 0.3f));
    // The stream must stop exactly at the end of the block, or whatever follows a material would
    // be read from the wrong place.
    EXPECT_EQ(buffer.read(4), QByteArray("tail"));
}

TEST(MaterialTest, equalityToleratesCoefficientsBelow1e5ButNotColourBits)
{
    Material a(Graphic3d_NOM_BRASS, Color(0.5f, 0.5f, 0.5f));
    Material b(a);
    a.setDiffuse(0.5f);
    // The difference of 0.000005 lies below the tolerance of 0.00001; the 0.00002 tried next lies
    // above it.
    b.setDiffuse(0.500005f);
    EXPECT_TRUE(a == b);
    b.setDiffuse(0.50002f);
    EXPECT_FALSE(a == b);

    Material c(a);
    // This is the smallest possible float step above 0.5, so the colour comparison has to be
    // exact.
    c.setColor(Color(std::nextafter(0.5f, 1.0f), 0.5f, 0.5f));
    EXPECT_FALSE(a == c);
    EXPECT_FALSE(Material() == Material(static_cast<Graphic3d_NameOfMaterial>(27))) << "same values, other type";
}

TEST(MaterialTest, copyOfModifiedMaterialLosesReflectionColours)
{
    Material m(Graphic3d_NOM_BRASS, Color(1, 0, 0));
    m.setAmbientColor(0.1f, 0.9f, 0.3f, 1.0f);
    const Material copy(m);
    EXPECT_EQ(copy.getAmbientColor(), Color(0.2f, 0.2f, 0.2f)) << "the default ambient colour";
    EXPECT_NE(copy.getAmbientColor(), Color(0.1f, 0.9f, 0.3f));
    EXPECT_EQ(copy.getColor(), Color(1, 0, 0));
    // The ambient colours differ here, yet the two compare equal: equality does not cover that
    // reflection colour.
    EXPECT_TRUE(copy == m);

    // A preset is copied from its table, not from the source's values.
    Material preset(Graphic3d_NOM_GOLD);
    Material assigned;
    assigned = preset;
    EXPECT_EQ(assigned.getMaterialType(), Graphic3d_NOM_GOLD);
    EXPECT_TRUE(assigned == preset);
}

TEST(MaterialTest, materialTypesNameAll28WithModifiedAs24)
{
    const QHash<QString, int> types = Material::getMaterialTypes();
    EXPECT_EQ(types.size(), 28);
    // The fallback of -1 matters because a missing name would otherwise give 0, which is the valid
    // number of Brass.
    EXPECT_EQ(types.value(QStringLiteral("Modified"), -1), 24);
    EXPECT_EQ(types.value(QStringLiteral("SMC"), -1), 23);
    EXPECT_EQ(types.value(QStringLiteral("RAL 7035"), -1), 27);
    EXPECT_EQ(types.value(QStringLiteral("Brass"), -1), 0);
}

TEST(MaterialTest, aspectIsEachReflectionColourTimesItsCoefficient)
{
    const Graphic3d_MaterialAspect aspect = Material().getMaterialAspect();
    const Quantity_Color diffuse = aspect.DiffuseColor();
    EXPECT_NEAR(diffuse.Red(), SMC_COLOR.getRed() * 0.65, 1e-5);
    EXPECT_NEAR(diffuse.Green(), SMC_COLOR.getGreen() * 0.65, 1e-5);
    EXPECT_NEAR(diffuse.Blue(), SMC_COLOR.getBlue() * 0.65, 1e-5);
    EXPECT_NEAR(aspect.SpecularColor().Red(), 0.3, 1e-5);
    EXPECT_NEAR(aspect.Shininess(), 0.2, 1e-6);
    EXPECT_NEAR(aspect.Transparency(), 0.0, 1e-6);

    Material m;
    m.setAmbientColor(0.5f, 0.25f, 1.0f, 1.0f);
    // Blue is 1.0 in the ambient colour, so a coefficient of 0.5 must give 0.5 in the aspect.
    m.setAmbient(0.5f);
    EXPECT_NEAR(m.getMaterialAspect().AmbientColor().Blue(), 0.5, 1e-5);
}

TEST(MaterialTest, aspectClampsValuesTheKernelWouldRefuse)
{
    Material m;
    m.setShininess(7.0f);
    // NaN compares false with every number, so a plain range check can let it through; the aspect
    // must show 0.
    m.setTransparency(std::nanf(""));
    m.setDiffuse(-3.0f);
    m.setSpecular(40.0f);
    Graphic3d_MaterialAspect aspect;
    ASSERT_NO_THROW(aspect = m.getMaterialAspect());
    EXPECT_FLOAT_EQ(aspect.Shininess(), 1.0f);
    EXPECT_FLOAT_EQ(aspect.Transparency(), 0.0f);
    EXPECT_FLOAT_EQ(aspect.DiffuseColor().Red(), 0.0f);
    EXPECT_FLOAT_EQ(aspect.SpecularColor().Red(), 1.0f);
}

// A stored type that is neither a kernel preset nor one of the program's used to reach the kernel's
// preset table out of range.
TEST(MaterialTest, unknownStoredTypeIsKeptOnTheDefaultValues)
{
    // 28 is the first number past the known types 0 to 27. The lowest int is written as a
    // subtraction because 2147483648 does not fit an int, and the list needs one element type.
    for (qint32 type : {28, 99, 9999, -1, -2147483647 - 1}) {
        SCOPED_TRACE(type);
        const Material m = read(block(102, type, EDITED_VALUES));
        EXPECT_EQ(int(m.getMaterialType()), type);
        // These are neither the stored values nor those of the SMC preset, whose shininess is 0.2.
        expectCoefficients(m, 0.0f, 0.039f, 0.3f, 0.65f, 0.0f, 0.0f);
        EXPECT_NO_THROW(m.getMaterialAspect());
    }
}

TEST(MaterialTest, truncatedBlockIsAReadErrorAndChangesNothing)
{
    Material source(Graphic3d_NOM_COPPER, Color(0, 1, 0));
    const QByteArray bytes = stored(source);
    Material target;
    // The head is complete and promises 76 bytes, but only 73 follow.
    EXPECT_THROW(objectstest::readBytes(target, bytes.left(bytes.size() - 3), 102), BaseException);
    // Reading must not leave a half-filled material behind when it throws, so the target still
    // equals a new one.
    EXPECT_TRUE(target == Material());
}

TEST(MaterialTest, blockForANewerReaderIsRefused)
{
    QByteArray bytes = block(110, 24, EDITED_VALUES);
    // Numbers are stored big-endian, so byte 7 is the low byte of the second one, and 101 becomes
    // 110.
    bytes[7] = char(110); // oldest compatible reader 110
    EXPECT_THROW(read(bytes), BaseException);
}

TEST(MaterialTest, damagedBlocksGiveAResultOrAReadError)
{
    Material modified(Graphic3d_NOM_JADE, Color(0.3f, 0.6f, 0.9f));
    Material preset(Graphic3d_NOM_CHROME);
    // Both paths are covered: a modified material takes its values from the bytes, a preset only
    // its type.
    for (Material* m : {&modified, &preset}) {
        objectstest::feedDamaged(stored(*m), [](const QByteArray& bytes) {
            const Material back = read(bytes);
            // Building the aspect carries whatever values the damage left on into the kernel
            // conversion, beyond the reader itself.
            back.getMaterialAspect();
        });
    }
}
