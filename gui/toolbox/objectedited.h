#pragma once

#include "workpanes_export.h"

// Signals carry Model*, which the meta-object code needs complete.
#include "core/model/models/model.h"

#include <QObject>

class Factor;

/// The object a factor edits and which of its properties: a library model's display material. Values
/// are applied at once, without an undoable command.
class WORKPANES_EXPORT ObjectEdited : public QObject
{
    Q_OBJECT

public:
    enum TypeObject : qint32 {
        MaterialKind = 0,
        MaterialColor = 1,
        MaterialShininess = 2,
        MaterialAmbient = 3,
        MaterialDiffuse = 4,
        MaterialSpecular = 5,
        MaterialEmission = 6,
        MaterialTransparency = 7,
    };
    Q_ENUM(TypeObject)

    /// The object is a `Model`; not owned.
    ObjectEdited(void* object, TypeObject typeObject, QObject* parent);

    void* getObject() const { return object; }
    TypeObject getTypeObject() const { return typeObject; }

    /// Puts the factor's current value into the model's material and gives the model the material.
    /// Unless quiet, a new material type emits signalReload and a changed coefficient asks the form to
    /// refresh its material-type editor.
    void changeValue(Factor* factor, bool quiet);
    /// Reads the model's material property back into the factor (without signals), then updates the model.
    void reloadValue(Factor* factor);

signals:
    void signalReload(Model* model);

private:
    explicit ObjectEdited(QObject* parent);

    void* object = nullptr;
    TypeObject typeObject = MaterialKind;
};

Q_DECLARE_METATYPE(ObjectEdited::TypeObject)
