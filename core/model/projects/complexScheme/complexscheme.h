#pragma once

#include "corpus_export.h"

#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/electricElements/electricscheme.h"

#include <QList>

#include <memory>

/// The scheme of a complex project (scheme type 1): the ordinary scheme components plus one complex
/// element per switchboard scheme placed on it. Complex elements are not in the element list; their
/// nodes are in the node list.
class CORPUS_EXPORT ComplexScheme : public ElectricScheme
{
public:
    static constexpr int VERSION = 102;
    static constexpr int COMPATIBLE_VERSION = 101;

    ComplexScheme();
    /// The scheme's copy with copies of the complex elements bound to the copied nodes; no scene.
    ComplexScheme(const ComplexScheme& other);
    ComplexScheme& operator=(const ComplexScheme&) = delete;
    ~ComplexScheme() override;

    /// The scheme record, then the elements with their nodes as indices of the written nodes.
    void serialize(QDataStream& stream) override;
    /// A cut or damaged record is a BaseException; node indices outside the node list are skipped.
    void deserialize(QDataStream& stream, int version) override;

    void removeElectricComponents(QList<std::shared_ptr<ElectricComponent>>* components) override;
    bool isEmpty() override;
    bool containsElectricComponent(std::shared_ptr<ElectricComponent> component) override;
    std::shared_ptr<ElectricComponent> getComponentByGraphicsItem(QGraphicsItem* item) const override;
    void setScene(QGraphicsScene* scene) override;

    QList<std::shared_ptr<ComplexElement>> getComplexElements() const { return complexElements; }
    /// Appends the element, shows it on the scene and gives it (and the scheme) nodes at its model's
    /// node positions, or its own nodes again when it has some. Always true.
    bool addComplexElement(std::shared_ptr<ComplexElement> element);
    /// Takes every entry of the element out and the element off its scene; its nodes stay. True.
    bool removeComplexElement(std::shared_ptr<ComplexElement> element);

private:
    QList<std::shared_ptr<ComplexElement>> complexElements;
};

using ComplexSchemePtr = std::shared_ptr<ComplexScheme>;
