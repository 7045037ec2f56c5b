#pragma once

#include "corpus_export.h"

#include "io/files/serializable.h"

#include <QList>
#include <QObject>

#include <memory>

class SheetComponent;

/// One drawing sheet of a project: its pages and the components placed on them.
class CORPUS_EXPORT Sheet : public QObject, public Serializable
{
    Q_OBJECT

public:
    Sheet();
    ~Sheet() override;

    /// The sheet's own list of components, in insertion order (paper components are not in it).
    QList<std::shared_ptr<SheetComponent>>* getComponents() { return &components; }

protected:
    QList<std::shared_ptr<SheetComponent>> components;
};
