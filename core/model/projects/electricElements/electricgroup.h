#pragma once

#include "core/model/projects/compositionpath.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/zokid.h"

#include <QList>
#include <QPainterPath>
#include <QString>

#include <memory>

class ElectricLabel;

/// Several elements of a scheme (usually identical devices) shown as one symbol with a count label such
/// as "x3". The members stay scheme elements, flagged grouped; the group draws one copy of their symbol.
class CORPUS_EXPORT ElectricGroup : public ElectricElement
{
public:
    static constexpr int VERSION = 109;
    static constexpr int COMPATIBLE_VERSION = 108;

    ElectricGroup();
    /// For a reader that fills the group from its record at once (see ElectricElement::FromRecord).
    explicit ElectricGroup(FromRecord);
    /// The element's copy with the group name, the member paths and a clone of the count label; no members,
    /// no ZOKIDs.
    ElectricGroup(const ElectricGroup& other);
    ~ElectricGroup() override;

    // QGraphicsItem
    /// The element's shape united with the count label's rectangle.
    QPainterPath shape() const override;

    // ElectricComponent
    std::shared_ptr<ElectricComponent> clone() const override;
    void select() override;
    void unselect() override;

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    // ElectricElement
    /// The given label becomes the count label.
    void addElectricLabel(std::shared_ptr<ElectricLabel> label) override;
    /// The count label cannot go: a copy of the given label takes its place.
    void removeELectricLabel(std::shared_ptr<ElectricLabel> label) override;
    /// Fills the element labels from the first member's composition parameters.
    void loadLabelsFromParameters() override;
    QString getElectricElementTrName() override;
    /// The element labels, then the count label unless bRectIgnoreGroupLabel is set.
    QList<std::shared_ptr<ElectricLabel>> getAllElectricLabels() const override;
    virtual void setElectricElementName(const QString& name);

    // Members
    /// Makes the list the members; the first grouping writes the count into the label.
    void groupElements(const QList<std::shared_ptr<ElectricElement>>& list);
    void addElectricElement(std::shared_ptr<ElectricElement> element);
    /// Takes the element out when it is a member; otherwise nothing.
    void removeElement(std::shared_ptr<ElectricElement> element);
    bool containsElement(const std::shared_ptr<ElectricElement>& element) const;
    QList<std::shared_ptr<ElectricElement>> getElectricElements() const { return members; }
    void setElectricElements(const QList<std::shared_ptr<ElectricElement>>& list) { members = list; }
    int getElementsCount() const { return members.size(); }
    QList<CompositionPath> getPaths() const { return memberPaths; }
    QList<ZOKID> getZOKIDList() const { return memberZokids; }
    std::shared_ptr<ElectricLabel> getGroupLabel() const { return countLabel; }
    bool isLabelSet() const { return labelSet; }

    /// The count label reads "x" and the number of members.
    void updateCountLabel();
    void updateGroup();
    /// Takes a copy of the first member's symbol that there is.
    void updateSymbol();

    /// When set, getAllElectricLabels leaves the count label out.
    static bool bRectIgnoreGroupLabel;

protected:
    /// Takes placement, visibility, position, rotation and mirror from a read element part.
    void set(const ElectricElement& element);

private:
    void adoptCountLabel(std::shared_ptr<ElectricLabel> label);

    QList<ZOKID> memberZokids;
    QList<CompositionPath> memberPaths;
    QList<std::shared_ptr<ElectricElement>> members;
    QString groupName;
    std::shared_ptr<ElectricLabel> countLabel;
    bool labelSet = false;
};

inline uint qHash(const std::shared_ptr<ElectricGroup>& group, uint seed = 0)
{
    const quintptr p = quintptr(group.get());
    return uint((p >> 31) ^ p) ^ seed;
}
