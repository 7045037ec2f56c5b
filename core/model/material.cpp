/*
 * Keeps a material as a type number plus the values that belong to it, and turns them into an Open
 * CASCADE aspect on request. applyType is the way in for a named type: it looks in the program's
 * own table first and then in the kernel presets, with default values for the rest. Every value
 * setter switches the type to MODIFIED_TYPE, so any other type means that the values are exactly
 * those of its preset. Copying and reading from a stream rely on this and rebuild presets from the
 * type alone.
 */
#include "core/model/material.h"

#include "system/exceptions/baseexception.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>

#include <Quantity_Color.hxx>

#include <cmath>

namespace {

// Written as the block version and also used in deserialize as the limit below which stored types
// are renumbered. If this number is raised, that limit must stay at 102, or types above 18 in
// blocks of version 102 would be shifted again.
constexpr int MATERIAL_VERSION = 102;
// Also the array bound of KERNEL_PRESETS and the limit tested in takeKernelValues. A table with
// fewer rows than this would still compile, with the missing rows filled with zeros.
constexpr int KERNEL_PRESET_COUNT = 23; // types 0-22

// A plain aggregate, so that the preset tables can be compile-time constants; toColor converts it
// when a preset is applied.
struct Rgb
{
    float r, g, b;
};

// Values of one kernel preset: the colour reported for it, its four reflection colours and coefficients.
struct KernelPreset
{
    // The table rows are initialised by position, so the order of these members must match them.
    // This first colour is only what getColor reports and is not used for the aspect: Neon PHC
    // reports white although its diffuse colour is black.
    Rgb color;
    Rgb ambientColor;
    Rgb diffuseColor;
    Rgb specularColor;
    Rgb emissionColor;
    // Each of these four multiplies the reflection colour of the same name when the aspect is
    // built. Shininess and transparency are passed on unmultiplied.
    float ambient;
    float diffuse;
    float specular;
    float emission;
    float shininess;
    float transparency;
};

constexpr Rgb GREY20 = {0.2f, 0.2f, 0.2f};
constexpr Rgb WHITE = {1.0f, 1.0f, 1.0f};
constexpr Rgb BLACK = {0.0f, 0.0f, 0.0f};

// The kernel's default material; also the starting point of every type without a preset of its own.
constexpr KernelPreset DEFAULT_PRESET = {GREY20, GREY20, GREY20, WHITE, BLACK, 0.3f, 0.65f, 0.0f, 0.0f, 0.039f, 0.0f};

// The named presets 0-22 as the kernel defined them while it still had reflection coefficients: the
// standard-material table (RawMaterial) of Open CASCADE's Graphic3d_MaterialAspect.cxx, 7.x series up
// to 7.3/7.4 (public source, LGPL 2.1). Newer kernels keep only colours, so the values live here.
// Reflections that the source switched off (ambient of Metalized and Neon GNC, ambient and diffuse of
// Neon PHC) have a black colour here, which gives the same result; emissive colours the source leaves
// unset are black (their coefficient is 0), except Neon GNC, a generic material that glows in its own
// colour.
constexpr KernelPreset KERNEL_PRESETS[KERNEL_PRESET_COUNT] = {
    // 0 Brass
    {{0.780f, 0.569f, 0.114f},
     {0.329f, 0.224f, 0.027f},
     {0.780f, 0.569f, 0.114f},
     {0.992f, 0.941f, 0.808f},
     BLACK,
     1.0f,
     1.0f,
     1.0f,
     0.0f,
     0.65f,
     0.0f},
    // 1 Bronze
    {{0.714f, 0.428f, 0.181f},
     {0.213f, 0.128f, 0.054f},
     {0.714f, 0.428f, 0.181f},
     {0.590f, 0.408f, 0.250f},
     BLACK,
     1.0f,
     1.0f,
     1.0f,
     0.0f,
     0.65f,
     0.0f},
    // 2 Copper
    {{0.604f, 0.270f, 0.083f},
     {0.191f, 0.074f, 0.023f},
     {0.604f, 0.270f, 0.083f},
     {0.950f, 0.640f, 0.540f},
     BLACK,
     1.0f,
     1.0f,
     1.0f,
     0.0f,
     0.65f,
     0.0f},
    // 3 Gold
    {{0.752f, 0.580f, 0.100f},
     {0.300f, 0.230f, 0.095f},
     {0.752f, 0.580f, 0.100f},
     {1.000f, 0.710f, 0.290f},
     BLACK,
     1.0f,
     1.0f,
     1.0f,
     0.0f,
     0.80f,
     0.0f},
    // 4 Pewter
    {{0.427f, 0.471f, 0.541f},
     {0.106f, 0.059f, 0.114f},
     {0.427f, 0.471f, 0.541f},
     {0.333f, 0.333f, 0.522f},
     BLACK,
     1.0f,
     1.0f,
     1.0f,
     0.0f,
     0.50f,
     0.0f},
    // 5 Plaster
    {{0.508f, 0.508f, 0.508f},
     {0.192f, 0.192f, 0.192f},
     {0.508f, 0.508f, 0.508f},
     {0.508f, 0.508f, 0.508f},
     BLACK,
     0.26f,
     0.75f,
     0.05f,
     0.0f,
     0.01f,
     0.0f},
    // 6 Plastic
    {GREY20, GREY20, GREY20, WHITE, BLACK, 0.50f, 0.24f, 0.06f, 0.0f, 0.0078125f, 0.0f},
    // 7 Silver
    {{0.630f, 0.630f, 0.630f},
     {0.275f, 0.275f, 0.250f},
     {0.630f, 0.630f, 0.630f},
     {0.950f, 0.930f, 0.880f},
     BLACK,
     1.0f,
     1.0f,
     1.0f,
     0.0f,
     0.75f,
     0.0f},
    // 8 Steel
    {{0.500f, 0.510f, 0.520f},
     {0.150f, 0.150f, 0.180f},
     {0.500f, 0.510f, 0.520f},
     {0.560f, 0.570f, 0.580f},
     BLACK,
     1.0f,
     1.0f,
     1.0f,
     0.0f,
     0.90f,
     0.0f},
    // 9 Stone
    {{1.0f, 0.8f, 0.62f},
     {1.0f, 0.8f, 0.62f},
     {1.0f, 0.8f, 0.62f},
     {0.98f, 1.0f, 0.60f},
     BLACK,
     0.19f,
     0.75f,
     0.08f,
     0.0f,
     0.17f,
     0.0f},
    // 10 Shiny plastic
    {GREY20, GREY20, GREY20, WHITE, BLACK, 0.44f, 0.50f, 1.00f, 0.0f, 1.0f, 0.0f},
    // 11 Satin
    {GREY20, GREY20, GREY20, WHITE, BLACK, 0.33f, 0.40f, 0.44f, 0.0f, 0.09375f, 0.0f},
    // 12 Metalized (ambient reflection off)
    {GREY20, BLACK, GREY20, WHITE, BLACK, 0.90f, 0.47f, 0.45f, 0.0f, 0.13f, 0.0f},
    // 13 Neon GNC (ambient reflection off, emission on)
    {GREY20, BLACK, GREY20, WHITE, GREY20, 1.00f, 1.00f, 0.62f, 1.00f, 0.05f, 0.0f},
    // 14 Chrome
    {{0.550f, 0.550f, 0.550f},
     {0.200f, 0.200f, 0.225f},
     {0.550f, 0.550f, 0.550f},
     {0.975f, 0.975f, 0.975f},
     BLACK,
     1.0f,
     1.0f,
     1.0f,
     0.0f,
     0.90f,
     0.0f},
    // 15 Aluminium
    {{0.600f, 0.600f, 0.600f},
     {0.300f, 0.300f, 0.300f},
     {0.600f, 0.600f, 0.600f},
     {0.910f, 0.920f, 0.920f},
     BLACK,
     1.0f,
     1.0f,
     1.0f,
     0.0f,
     0.75f,
     0.0f},
    // 16 Obsidian
    {{0.183f, 0.170f, 0.225f},
     {0.054f, 0.050f, 0.066f},
     {0.183f, 0.170f, 0.225f},
     {0.333f, 0.329f, 0.346f},
     BLACK,
     1.0f,
     1.0f,
     1.0f,
     0.0f,
     0.3f,
     0.0f},
    // 17 Neon PHC (ambient and diffuse reflection off, emission on)
    {WHITE, BLACK, BLACK, WHITE, {0.0f, 1.0f, 0.46f}, 1.00f, 1.00f, 0.62f, 0.90f, 0.05f, 0.0f},
    // 18 Jade
    {{0.540f, 0.890f, 0.630f},
     {0.135f, 0.223f, 0.158f},
     {0.540f, 0.890f, 0.630f},
     {0.316f, 0.316f, 0.316f},
     BLACK,
     1.0f,
     1.0f,
     1.0f,
     0.0f,
     0.10f,
     0.0f},
    // 19 Charcoal
    {{0.150f, 0.150f, 0.150f},
     {0.050f, 0.050f, 0.050f},
     {0.150f, 0.150f, 0.150f},
     BLACK,
     BLACK,
     1.0f,
     1.0f,
     1.0f,
     0.0f,
     0.01f,
     0.0f},
    // 20 Water
    {{0.050f, 0.050f, 0.075f},
     {0.450f, 0.450f, 0.475f},
     {0.050f, 0.050f, 0.075f},
     {0.380f, 0.380f, 0.380f},
     BLACK,
     1.0f,
     1.0f,
     1.0f,
     0.0f,
     0.90f,
     0.80f},
    // 21 Glass
    {{0.050f, 0.075f, 0.075f},
     {0.550f, 0.575f, 0.575f},
     {0.050f, 0.075f, 0.075f},
     {0.920f, 0.920f, 0.920f},
     BLACK,
     1.0f,
     1.0f,
     1.0f,
     0.0f,
     0.50f,
     0.80f},
    // 22 Diamond
    {{0.100f, 0.100f, 0.100f},
     {0.550f, 0.550f, 0.550f},
     {0.100f, 0.100f, 0.100f},
     {0.970f, 0.970f, 0.970f},
     BLACK,
     1.0f,
     1.0f,
     1.0f,
     0.0f,
     0.90f,
     0.80f},
};

Color toColor(const Rgb& rgb)
{
    return Color(rgb.r, rgb.g, rgb.b);
}

// The kernel refuses values outside 0..1 (and a damaged file may hold anything, NaN included).
float unit(float value)
{
    // Written as a negated test because any comparison with NaN is false: NaN thus ends up as 0,
    // together with zero and negative values.
    if (!(value > 0.0f))
        return 0.0f;
    return value < 1.0f ? value : 1.0f;
}

// The clamp applies to the product, not to the factors: a component of 0.4 with a coefficient of 2
// gives 0.8, while 0.6 with 2 gives 1. Plaster's ambient red is 0.192 * 0.26, about 0.05.
Quantity_Color scaled(const Color& c, float coefficient)
{
    return Quantity_Color(unit(c.getRed() * coefficient), unit(c.getGreen() * coefficient),
                          unit(c.getBlue() * coefficient), Quantity_TOC_RGB);
}

// Each key must equal the type passed as the last argument, because load takes the type from the
// definition and not from the key. Number 24 has no entry, as it stands for materials with values
// of their own.
Material::ZOK_Materials makeDefinedMaterials()
{
    const Color smc(231.0f / 255.0f, 236.0f / 255.0f, 225.0f / 255.0f);
    Material::ZOK_Materials table;
    // After the colour the arguments run transparency, shininess, ambient, diffuse, specular,
    // emission, which is not the order of KernelPreset. This row therefore means shininess 0.2,
    // ambient 0.8, diffuse 0.65 and specular 0.3. Row 27 has the same values and differs only in
    // its type.
    table.insert(23, Material::MaterialDefinition(smc, 0.0f, 0.2f, 0.8f, 0.65f, 0.3f, 0.0f, 23));
    table.insert(25, Material::MaterialDefinition(Color(1.0f, 1.0f, 1.0f), 0.0f, 0.0f, 0.6f, 0.5f, 0.15f, 0.0f, 25));
    table.insert(26, Material::MaterialDefinition(Color(1.0f, 1.0f, 1.0f), 0.0f, 0.2f, 0.7f, 0.5f, 1.0f, 0.0f, 26));
    table.insert(27, Material::MaterialDefinition(smc, 0.0f, 0.2f, 0.8f, 0.65f, 0.3f, 0.0f, 27));
    return table;
}

} // namespace

// Filled during dynamic initialisation. The order across source files is not fixed, so a Material
// with static storage elsewhere must not count on finding its preset here while it is being
// constructed.
const Material::ZOK_Materials Material::definedMaterials = makeDefinedMaterials();

// Repeats the values of entry 23 in makeDefinedMaterials; a change to one has to be made in the
// other as well.
Material::MaterialDefinition::MaterialDefinition()
    : color(231.0f / 255.0f, 236.0f / 255.0f, 225.0f / 255.0f), transparency(0.0f), shininess(0.2f), ambient(0.8f),
      diffuse(0.65f), specular(0.3f), emission(0.0f), type(DEFAULT_TYPE)
{
}

Material::MaterialDefinition::MaterialDefinition(const Color& color, float transparency, float shininess, float ambient,
                                                 float diffuse, float specular, float emission, qint32 type)
    : color(color), transparency(transparency), shininess(shininess), ambient(ambient), diffuse(diffuse),
      specular(specular), emission(emission), type(type)
{
}

Material::Material()
{
    applyType(DEFAULT_TYPE);
}

Material::Material(Graphic3d_NameOfMaterial materialType)
{
    applyType(materialType);
}

// The colour has to follow applyType, which overwrites every value. Only the reported and the
// diffuse colour are replaced; the ambient, specular and emissive colours stay those of the
// preset, and the type ends as MODIFIED_TYPE.
Material::Material(Graphic3d_NameOfMaterial materialType, const Color& c)
{
    applyType(materialType);
    setColor(c);
}

Material::Material(Graphic3d_NameOfMaterial materialType, const Color& c, float transparencyValue)
{
    applyType(materialType);
    setTransparency(transparencyValue);
    setColor(c);
}

// Delegates to assignment, so that both forms of copying follow the same rule for presets and
// modified materials.
Material::Material(const Material& other) : Serializable(other)
{
    resetToDefault();
    *this = other;
}

Material& Material::operator=(const Material& other)
{
    if (this == &other)
        return *this;
    Serializable::operator=(other);
    // For any type but MODIFIED_TYPE the number determines all values, including those of an
    // unknown number, which are the defaults. Applying the type again therefore reproduces the
    // source, reflection colours included.
    if (other.type != MODIFIED_TYPE) {
        applyType(other.type);
        return *this;
    }
    // Supplies the reflection colours that are not copied: ambient grey 0.2, specular white and
    // emissive black. The setters below fill in the rest and set the type, which resetToDefault
    // leaves untouched.
    resetToDefault();
    setColor(other.color);
    setAmbient(other.ambient);
    setDiffuse(other.diffuse);
    setSpecular(other.specular);
    setEmission(other.emission);
    setShininess(other.shininess);
    setTransparency(other.transparency);
    return *this;
}

Material::~Material() = default;

// The reflection colours take no part, so two modified materials that differ only in ambientColor
// compare equal. A NaN coefficient makes a material unequal even to itself, because the tolerance
// test is then false.
bool Material::operator==(const Material& other) const
{
    auto close = [](float a, float b) { return std::fabs(a - b) < 1e-5f; };
    return type == other.type && color == other.color && close(ambient, other.ambient) &&
           close(diffuse, other.diffuse) && close(specular, other.specular) && close(emission, other.emission) &&
           close(shininess, other.shininess) && close(transparency, other.transparency);
}

// Passes -1, which lies outside the preset table and so selects DEFAULT_PRESET. The type is not
// changed.
void Material::resetToDefault()
{
    takeKernelValues(-1);
}

void Material::takeKernelValues(qint32 kernelType)
{
    // Both bounds are tested because the number may come straight from a stream. Types 23 and
    // above, 24 among them, get the defaults.
    const KernelPreset& p =
        kernelType >= 0 && kernelType < KERNEL_PRESET_COUNT ? KERNEL_PRESETS[kernelType] : DEFAULT_PRESET;
    color = toColor(p.color);
    ambientColor = toColor(p.ambientColor);
    diffuseColor = toColor(p.diffuseColor);
    specularColor = toColor(p.specularColor);
    emissionColor = toColor(p.emissionColor);
    ambient = p.ambient;
    diffuse = p.diffuse;
    specular = p.specular;
    emission = p.emission;
    shininess = p.shininess;
    transparency = p.transparency;
}

void Material::applyType(qint32 newType)
{
    type = newType;
    const auto defined = definedMaterials.constFind(newType);
    // The program's table is asked first. On a hit, load sets every value and the type itself;
    // otherwise the type stored above stays, even if it has no preset.
    if (defined != definedMaterials.constEnd()) {
        load(defined.value());
        return;
    }
    // A type that is neither a kernel preset nor one of ours (24, or a damaged stored value) starts from
    // the default values; only the kernel presets have tables of their own.
    takeKernelValues(newType);
}

void Material::setMaterialType(Graphic3d_NameOfMaterial materialType)
{
    applyType(materialType);
}

void Material::load(const MaterialDefinition& definition)
{
    // A definition holds one colour and no other reflection colours, so those come from the
    // defaults. The ambient part of type 23 is thus grey 0.2 * 0.8 = 0.16 and its specular part
    // white * 0.3.
    resetToDefault();
    setColor(definition.color);
    setTransparency(definition.transparency);
    setShininess(definition.shininess);
    setAmbient(definition.ambient);
    setDiffuse(definition.diffuse);
    setSpecular(definition.specular);
    setEmission(definition.emission);
    // Must come last, since each setter above has switched the type to MODIFIED_TYPE.
    type = definition.type;
}

// Builds a new aspect on each call, so a later change of the material does not reach aspects
// already handed out. The coefficients are folded into the colours: for type 23 the diffuse red is
// 231/255 * 0.65, about 0.59, and the emissive colour is black because its coefficient is 0.
Graphic3d_MaterialAspect Material::getMaterialAspect() const
{
    // A physical material, so that the kernel shows these colours rather than the presentation's own.
    Graphic3d_MaterialAspect aspect(Graphic3d_NameOfMaterial_UserDefined);
    aspect.SetMaterialType(Graphic3d_MATERIAL_PHYSIC);
    aspect.SetAmbientColor(scaled(ambientColor, ambient));
    aspect.SetDiffuseColor(scaled(diffuseColor, diffuse));
    aspect.SetSpecularColor(scaled(specularColor, specular));
    aspect.SetEmissiveColor(scaled(emissionColor, emission));
    aspect.SetShininess(unit(shininess));
    aspect.SetTransparency(unit(transparency));
    return aspect;
}

void Material::setAmbient(float value)
{
    modify(ambient, value);
}

void Material::setDiffuse(float value)
{
    modify(diffuse, value);
}

void Material::setSpecular(float value)
{
    modify(specular, value);
}

void Material::setEmission(float value)
{
    modify(emission, value);
}

void Material::setShininess(float value)
{
    modify(shininess, value);
}

void Material::setTransparency(float value)
{
    modify(transparency, value);
}

// Sets two fields, so that the reported colour and the drawn diffuse colour agree. The other
// reflection colours keep their values.
void Material::setColor(const Color& value)
{
    type = MODIFIED_TYPE;
    color = value;
    diffuseColor = value;
}

void Material::setAmbientColor(float red, float green, float blue, float)
{
    modifyColor(ambientColor, red, green, blue);
}

// Changes only the reflection colour; getColor goes on returning the former colour, unlike after
// setColor.
void Material::setDiffuseColor(float red, float green, float blue, float)
{
    modifyColor(diffuseColor, red, green, blue);
}

void Material::setSpecularColor(float red, float green, float blue, float)
{
    modifyColor(specularColor, red, green, blue);
}

void Material::setEmissionColor(float red, float green, float blue, float)
{
    modifyColor(emissionColor, red, green, blue);
}

// The type changes even if the new value equals the old one. Nothing is clamped here: after
// setAmbient(1.5f) the getter returns 1.5, and the limit applies only when the aspect is built.
void Material::modify(float& target, float value)
{
    type = MODIFIED_TYPE;
    target = value;
}

void Material::modifyColor(Color& target, float red, float green, float blue)
{
    type = MODIFIED_TYPE;
    target.setColor(red, green, blue);
}

// The values stay, but a later copy no longer comes from the preset table: it takes the colour and
// six coefficients and gets the default ambient, specular and emissive colours.
void Material::setAsUserDefinded()
{
    type = MODIFIED_TYPE;
}

QHash<QString, int> Material::getMaterialTypes()
{
    // The position in this array is the type number, so the entries must stay in order: Brass is
    // 0, Diamond 22, SMC 23 and Modified 24. QT_TRANSLATE_NOOP only marks the text for extraction;
    // the lookup below has to use the same "QObject" context.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("QObject", "Brass"),
        QT_TRANSLATE_NOOP("QObject", "Bronze"),
        QT_TRANSLATE_NOOP("QObject", "Copper"),
        QT_TRANSLATE_NOOP("QObject", "Gold"),
        QT_TRANSLATE_NOOP("QObject", "Pewter"),
        QT_TRANSLATE_NOOP("QObject", "Plaster"),
        QT_TRANSLATE_NOOP("QObject", "Plastic"),
        QT_TRANSLATE_NOOP("QObject", "Silver"),
        QT_TRANSLATE_NOOP("QObject", "Steel"),
        QT_TRANSLATE_NOOP("QObject", "Stone"),
        QT_TRANSLATE_NOOP("QObject", "Shiny plastic"),
        QT_TRANSLATE_NOOP("QObject", "Satin"),
        QT_TRANSLATE_NOOP("QObject", "Metalized"),
        QT_TRANSLATE_NOOP("QObject", "Neon GNC"),
        QT_TRANSLATE_NOOP("QObject", "Chrome"),
        QT_TRANSLATE_NOOP("QObject", "Aluminium"),
        QT_TRANSLATE_NOOP("QObject", "Obsidian"),
        QT_TRANSLATE_NOOP("QObject", "Neon PHC"),
        QT_TRANSLATE_NOOP("QObject", "Jade"),
        QT_TRANSLATE_NOOP("QObject", "Charcoal"),
        QT_TRANSLATE_NOOP("QObject", "Water"),
        QT_TRANSLATE_NOOP("QObject", "Glass"),
        QT_TRANSLATE_NOOP("QObject", "Diamond"),
        QT_TRANSLATE_NOOP("QObject", "SMC"),
        QT_TRANSLATE_NOOP("QObject", "Modified"),
        QT_TRANSLATE_NOOP("QObject", "White plastic"),
        QT_TRANSLATE_NOOP("QObject", "White porcelain"),
        QT_TRANSLATE_NOOP("QObject", "RAL 7035"),
    };
    // Built on each call, so the names follow the translators installed at that moment. If two
    // names translate to the same text, the one with the higher type replaces the other.
    QHash<QString, int> types;
    for (int i = 0; i < int(sizeof(names) / sizeof(names[0])); ++i)
        types.insert(QCoreApplication::translate("QObject", names[i]), i);
    return types;
}

void Material::multByScale(float) {}

void Material::printMaterial() {}

void Material::serialize(QDataStream& stream)
{
    write_begin(stream, MATERIAL_VERSION, MATERIAL_VERSION);
    // The nine floats are written for presets too, which gives every record the same layout; their
    // order is the one deserialize relies on. The ambient, diffuse, specular and emissive
    // reflection colours are not stored.
    stream << qint32(type) << shininess << ambient << diffuse << specular << emission << transparency << color.getRed()
           << color.getGreen() << color.getBlue();
    write_end(stream);
}

void Material::deserialize(QDataStream& stream, int version)
{
    const int blockVersion = read_begin(stream, version, MATERIAL_VERSION);
    // In older blocks 19 becomes 23, 20 becomes 24 and 21 becomes 25, while 0-18 keep their
    // numbers. The sum is formed unsigned, so that a damaged value near the upper limit wraps
    // instead of causing signed overflow.
    qint32 storedType = 0;
    stream >> storedType;
    // Before version 102 the program's own types were numbered 19, 20 and 21.
    if (blockVersion < MATERIAL_VERSION && storedType > 18)
        storedType = qint32(quint32(storedType) + 4u);
    // Holds shininess, ambient, diffuse, specular, emission, transparency, red, green and blue, in
    // stream order.
    float values[9] = {};
    for (float& value : values)
        stream >> value;
    // Nothing changes unless the whole record was there: on a failed stream read_end throws the
    // corrupt-data exception.
    if (stream.status() != QDataStream::Ok)
        read_end(stream);

    // For a preset this is all that happens: the nine values read are dropped and the present
    // table decides, so an edited preset also changes materials loaded from existing files. For
    // MODIFIED_TYPE it first resets everything to the defaults, so it has to precede the setters,
    // and the reflection colours that are not stored do not survive from the object's former
    // state.
    applyType(storedType);
    if (storedType == MODIFIED_TYPE) {
        setShininess(values[0]);
        setAmbient(values[1]);
        setDiffuse(values[2]);
        setSpecular(values[3]);
        setEmission(values[4]);
        setTransparency(values[5]);
        setColor(Color(values[6], values[7], values[8]));
    }
    read_end(stream);
}
