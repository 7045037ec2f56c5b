#pragma once

#include "workpanes_export.h"

// Signals carry Model*, which the meta-object code needs complete.
#include "core/model/models/model.h"
#include "gui/toolbox/objectedited.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

class Color;
class PushButton;

/// The value of a slider group: pairs of a text and a value, registered as "StringVariantPair".
using StringVariantPair = QList<QPair<QString, QVariant>>;
Q_DECLARE_METATYPE(StringVariantPair)

/// One named value of an edited object in a factor form, with the value the user has chosen. Its
/// `ObjectEdited` applies a change at once; clearChange puts the initial value back.
class WORKPANES_EXPORT Factor : public QObject
{
    Q_OBJECT

public:
    enum FactorType : qint32 {
        EntryFactor = 0,
        ColorFactor = 1,
        TextFactor = 2,
        IntegerFactor = 3,
        SliderFactor = 4,
        SliderGroupFactor = 5,
        ChoiceFactor = 6,
    };
    Q_ENUM(FactorType)

    Factor(QString describe, QVariant value, int max, void* object, ObjectEdited::TypeObject typeObject,
           FactorType type);
    Factor(QString describe, QVariant value, void* object, ObjectEdited::TypeObject typeObject, FactorType type);
    Factor(QString describe, QVariant value, QHash<QString, int> possibleVariants, void* object,
           ObjectEdited::TypeObject typeObject, FactorType type);
    ~Factor() override;

    /// The chosen value when there is one, else the initial value.
    QVariant getVariant() const;
    QString getDescribe() const { return describe; }
    void setDescribe(QString text) { describe = std::move(text); }
    /// The entries of a slider group; null for other types.
    QList<Factor*>* getFactors() const { return entries; }
    int getMax() const { return max; }
    FactorType getType() const { return type; }
    ObjectEdited* getObjectEdited() const { return objectEdited; }
    QHash<QString, int>* getPossibleVariants() const { return possibleVariants; }
    /// The group an entry belongs to; null otherwise.
    Factor* getGroupFactor() const { return groupFactor; }

    /// Takes v as the chosen value when it differs from the current one; applies and emits nothing.
    void intSet(int v);
    /// For a colour factor: takes the colour as the chosen value when it differs; applies nothing.
    void colorSet(Color color);
    /// Forgets the chosen value and puts the initial value back into the object, quietly.
    void clearChange();
    /// Reads the object's property into the factor.
    void refreshValue();
    /// Asks the form to refresh the editors of that property.
    void reload(ObjectEdited::TypeObject typeObject);

    /// The style sheet of a colour button showing the colour.
    static QString colorStyleSheet(const QColor& color);

public slots:
    /// Opens the colour dialog on the current colour; a chosen colour is applied and reported, a
    /// cancelled dialog changes and reports nothing.
    void colorChange(PushButton* button);
    void stringChange(QString text);
    void intChange(int v);

signals:
    void valueChange(Factor* factor);
    void signalReload(Model* model);
    void signalReloadFactor(ObjectEdited::TypeObject typeObject);

private:
    Factor(QString describe, QVariant value, Factor* groupFactor, FactorType type);
    Factor();

    void setVariant(QVariant newValue) { value = std::move(newValue); }
    void apply();

    QList<Factor*>* entries = nullptr;
    Factor* groupFactor = nullptr;
    QString describe;
    QVariant value;
    QVariant changedValue;
    FactorType type = EntryFactor;
    ObjectEdited* objectEdited = nullptr;
    int max = 0;
    QHash<QString, int>* possibleVariants = nullptr;
};
