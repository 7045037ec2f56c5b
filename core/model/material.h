#pragma once

#include "core/model/color.h"
#include "corpus_export.h"
#include "io/files/serializable.h"

#include <Graphic3d_MaterialAspect.hxx>
#include <Graphic3d_NameOfMaterial.hxx>

#include <QHash>
#include <QMap>
#include <QString>

/// Surface material of a library model's solid: a material type and the reflection values shown for it.
///
/// Types 0-22 are the named presets of the kernel's material enumeration, 23 and 25-27 the program's own
/// presets (definedMaterials) and 24 ("Modified") a material whose colour and coefficients are its own.
/// The material keeps every value itself (colour, the ambient, diffuse, specular and emissive
/// coefficients with their reflection colours, shininess and transparency); getMaterialAspect turns
/// them into the kernel aspect that models apply to their presentations. Any setter makes the material
/// "Modified"; only setMaterialType and reading a stored preset give a named type again.
class CORPUS_EXPORT Material : public Serializable
{
public:
    /// The type of a material whose values are its own.
    static constexpr int MODIFIED_TYPE = 24;
    /// The program's default preset, "SMC".
    static constexpr int DEFAULT_TYPE = 23;

    /// One preset of the program's own table.
    struct CORPUS_EXPORT MaterialDefinition
    {
        /// The "SMC" preset (type 23).
        MaterialDefinition();
        MaterialDefinition(const Color& color, float transparency, float shininess, float ambient, float diffuse,
                           float specular, float emission, qint32 type);

        Color color;
        float transparency;
        float shininess;
        float ambient;
        float diffuse;
        float specular;
        float emission;
        qint32 type;
    };
    using ZOK_Materials = QMap<int, MaterialDefinition>;

    /// The program's presets by type (23, 25, 26, 27); fixed once the library is loaded.
    static const ZOK_Materials definedMaterials;

    /// The "SMC" material.
    Material();
    explicit Material(Graphic3d_NameOfMaterial type);
    /// A "Modified" material: the preset of the type with its colour replaced.
    Material(Graphic3d_NameOfMaterial type, const Color& color);
    Material(Graphic3d_NameOfMaterial type, const Color& color, float transparency);
    /// A preset is taken afresh from its table; a "Modified" material passes on only its colour and its
    /// six coefficients (not the reflection colours set through the colour setters).
    Material(const Material& other);
    Material& operator=(const Material& other);
    ~Material() override;

    /// Same type, exactly the same colour and coefficients closer than 1e-5.
    bool operator==(const Material& other) const;
    bool operator!=(const Material& other) const { return !(*this == other); }

    void setMaterialType(Graphic3d_NameOfMaterial type);
    /// The type as stored; a value read from a damaged file may lie outside the enumeration.
    Graphic3d_NameOfMaterial getMaterialType() const { return static_cast<Graphic3d_NameOfMaterial>(type); }

    float getAmbient() const { return ambient; }
    float getDiffuse() const { return diffuse; }
    float getSpecular() const { return specular; }
    float getEmission() const { return emission; }
    float getShininess() const { return shininess; }
    float getTransparency() const { return transparency; }
    Color getColor() const { return color; }
    Color getAmbientColor() const { return ambientColor; }
    Color getDiffuseColor() const { return diffuseColor; }
    Color getSpecularColor() const { return specularColor; }
    Color getEmissionColor() const { return emissionColor; }
    /// The kernel aspect: each reflection colour times its coefficient, shininess and transparency
    /// (values clamped into 0..1, as the kernel requires).
    Graphic3d_MaterialAspect getMaterialAspect() const;

    void setAmbient(float value);
    void setDiffuse(float value);
    void setSpecular(float value);
    void setEmission(float value);
    void setShininess(float value);
    void setTransparency(float value);
    /// The material's colour, which is also its diffuse reflection colour.
    void setColor(const Color& value);
    /// The fourth value (alpha) is accepted and ignored.
    void setAmbientColor(float red, float green, float blue, float alpha);
    void setDiffuseColor(float red, float green, float blue, float alpha);
    void setSpecularColor(float red, float green, float blue, float alpha);
    void setEmissionColor(float red, float green, float blue, float alpha);
    /// Makes the material "Modified" without changing a value.
    void setAsUserDefinded();

    /// The translated names of all 28 types mapped to their types.
    static QHash<QString, int> getMaterialTypes();

    void multByScale(float scale);
    void printMaterial();

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

protected:
    /// Applies a preset of the program's table.
    void load(const MaterialDefinition& definition);

private:
    /// Stores the type and takes the values of its preset (the default values for a type that has none).
    void applyType(qint32 newType);
    void resetToDefault();
    /// The values of a kernel preset (0-22), else the default values.
    void takeKernelValues(qint32 kernelType);
    /// Every change of a value makes the material "Modified".
    void modify(float& target, float value);
    void modifyColor(Color& target, float red, float green, float blue);

    qint32 type = DEFAULT_TYPE;
    Color color;
    float ambient = 0.0f;
    float diffuse = 0.0f;
    float specular = 0.0f;
    float emission = 0.0f;
    float shininess = 0.0f;
    float transparency = 0.0f;
    Color ambientColor;
    Color diffuseColor;
    Color specularColor;
    Color emissionColor;
};
