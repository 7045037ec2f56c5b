#pragma once

#include "corpus_export.h"

#include "core/model/projects/compositionpath.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>

class Composition;
class Parameter;
class DescriptionArrowSheet;
class ModelviewProjection;
class Project;
class QGraphicsTextItem;

/// One entry of a technical description: index, name and amount of one composition or of a group of
/// equal compositions (its paths), with the description arrows that point at them in projections.
/// Always owned through a shared pointer; lists and hashes of items go by identity.
struct CORPUS_EXPORT DescriptionItem : public std::enable_shared_from_this<DescriptionItem>
{
    /// How the item was made: from one composition entry or from a group of equal compositions.
    enum ItemType : qint32 { ItemComposition = 0, ItemGroup = 1 };

    DescriptionItem() = default;
    /// Every field; the arrow list shares the same arrow objects.
    DescriptionItem(const DescriptionItem& other) = default;
    DescriptionItem& operator=(const DescriptionItem& other) = default;
    DescriptionItem(DescriptionItem&& other) = default;
    DescriptionItem& operator=(DescriptionItem&& other) = default;
    ~DescriptionItem();

    /// Gives every arrow the item's index and redraws it.
    void updateArrowIndexes();
    /// A new item holding only this item's amount, name and index.
    std::shared_ptr<DescriptionItem> getAttributes();
    /// Copies amount, name and index from the other item.
    void setAttributes(std::shared_ptr<DescriptionItem> other);

    QString name;
    QList<std::shared_ptr<DescriptionArrowSheet>> arrows;
    /// The item's number, optionally after a prefix ending with "." (12, B.12).
    QString index;
    /// How many compositions the item stands for.
    int amount = 1;
    ItemType type = ItemComposition;
    QList<CompositionPath> paths;
    /// Identity of items read from old data (which stored no paths); never written.
    CUID cuid;
};

/// Items are hashed by identity.
CORPUS_EXPORT uint qHash(const std::shared_ptr<DescriptionItem>& item, uint seed = 0);

/// A technical description on a sheet (component type 3): a title and a numbered list of the
/// compositions shown on the sheet, drawn as a two-column table in one text item, the name column
/// filled with dots up to the amount column. Items stay sorted by the number of their index; names can
/// be built from a pattern of parameter keys; names the user gave to compositions are kept by path.
class CORPUS_EXPORT TechnicalDescriptionSheet : public SheetComponent
{
public:
    TechnicalDescriptionSheet(const QFont& font = QFont(), int width = 0, const QString& descriptionName = QString());
    /// Font, width, title, text rectangle, pattern, unit and connected components (the same objects);
    /// each item copied into a new item without arrows; the names the user gave to compositions (a clone
    /// on every page names them as the original does).
    TechnicalDescriptionSheet(const TechnicalDescriptionSheet& other);
    ~TechnicalDescriptionSheet() override;

    /// A description is never scaled.
    void setScale(float value, bool withClones) override;
    SheetComponentPtr clone() override;
    /// Measures the text rectangle when it is still null, then builds and shows the text item.
    void addToScene(QGraphicsScene* scene) override;
    /// Destroys the text item and forgets the scene.
    void removeFromScene(QGraphicsScene* scene) override;
    /// Refreshes the shown text in place.
    void updateSheetComponent() override;
    /// Moves the bottom-right corner of the text rectangle by the (mirrored) drag; a drag on a left
    /// handle moves the description horizontally.
    void resizeBoundingRect(QPointF from, QPointF to, RectPosition position, bool withClones) override;
    void connectComponent(SheetComponentPtr component) override;
    void unconnectComponent(SheetComponentPtr component) override;
    /// The text rectangle in the scene.
    QRectF getGlobalBoundingRect() override;
    void setDepth(float value) override;
    /// Text colour, and the colour of every item's arrows.
    void setColor(const QColor& value) override;
    QList<SheetComponentPtr>* getConnectedComponents() override { return &connectedComponents; }
    /// A detached record sharing this description's item objects.
    SheetComponentPtr getAttributes() override;
    void setAttributes(SheetComponentPtr other) override;

    void serialize(QDataStream& stream) override;
    /// Reads every stored version; a body that is cut short or damaged throws a BaseException.
    void deserialize(QDataStream& stream, int version) override;

    // --- items ---
    /// The item list itself (not a copy).
    QList<std::shared_ptr<DescriptionItem>>* getItems() { return &items; }
    /// Appends without refreshing the text.
    void addItem(std::shared_ptr<DescriptionItem> item);
    /// Removes every entry that is that object and refreshes; its arrows are left to the caller.
    void removeItem(std::shared_ptr<DescriptionItem> item);
    void moveUpItem(std::shared_ptr<DescriptionItem> item);
    void moveDownItem(std::shared_ptr<DescriptionItem> item);
    void moveToTop(std::shared_ptr<DescriptionItem> item);
    void moveToBottom(std::shared_ptr<DescriptionItem> item);
    /// Some item holds an equal path.
    bool hasPath(const CompositionPath& path) const;
    /// Takes one composition off the first item holding the path: an empty list while the item keeps
    /// other paths; once it has none it leaves the list and its arrows are returned for removal.
    QList<std::shared_ptr<DescriptionArrowSheet>> tryRemoveItem(const CompositionPath& path);

    // --- arrows ---
    /// False when an arrow of some item already points at an equal path in that projection object.
    bool canAddArrow(std::shared_ptr<ModelviewProjection> projection, const CompositionPath& path) const;
    /// Appends the arrow to the item when canAddArrow allows it.
    bool addArrow(std::shared_ptr<DescriptionArrowSheet> arrow, std::shared_ptr<DescriptionItem> item);
    /// The first item holding that arrow object; null when none.
    std::shared_ptr<DescriptionItem> containsArrow(std::shared_ptr<DescriptionArrowSheet> arrow) const;

    // --- names ---
    QString getNamePattern() const { return namePattern; }
    /// Stores a new pattern; with a project every item is renamed from the first of its paths that
    /// leads to a composition.
    void setNamePattern(const QString& pattern, std::shared_ptr<Project> project);
    /// The pattern's parameter tokens filled from the composition, or its translated name without one.
    static QString getCompositionName(std::shared_ptr<Composition> composition, const QString& pattern);
    void addNewName(const CompositionPath& path, const QString& name);
    void removeNewName(const CompositionPath& path);
    /// True when the description holds a name given for that path.
    bool hasName(const CompositionPath& path) const { return names.contains(path); }
    /// The name given for the path, or an empty text.
    QString getName(const CompositionPath& path) const { return names.value(path); }
    QHash<CompositionPath, QString> getNames() const { return names; }
    /// Takes the table of names as it is, in its stored order too (a table kept from earlier gives
    /// back the very bytes it had).
    void setNames(const QHash<CompositionPath, QString>& value) { names = value; }

    // --- text and appearance ---
    QString getDescriptionName() const { return descriptionName; }
    void setDescriptionName(const QString& value);
    QString getUnit() const { return unit; }
    void setUnit(const QString& value);
    QFont getFont() const { return font; }
    void setFont(const QFont& value);
    int getWidth() const { return width; }
    /// New font and width; in a scene the text item is rebuilt.
    void update(const QFont& font, int width);
    /// While suspended, a refresh of the shown text is only noted; the last resume makes the one
    /// refresh asked for meanwhile. For a run of item edits (renumbering) that would otherwise lay
    /// the whole text out once per item. Suspensions nest.
    void suspendRefresh() { ++refreshSuspensions; }
    void resumeRefresh();
    bool isRefreshSuspended() const { return refreshSuspensions > 0; }
    /// The plain text: the title, then one line per item with dots up to the layout width.
    QString createText();
    /// Rectangle of the text block in scene units, in the description's own coordinates.
    QRectF getTextRect() const { return textRect; }
    QGraphicsTextItem* getTextItem() const;

    // --- exchange records (filled by the composition exchange, read by the projection update) ---
    /// Paths exchanged from and to, one exchange per index; copied with the description, never stored.
    QList<CompositionPath>* getExchangedFromPaths() { return &exchangedFrom; }
    QList<CompositionPath>* getExchangedToPaths() { return &exchangedTo; }
    /// Parameters recorded for a path; copied with the description, never stored.
    QHash<CompositionPath, QList<std::shared_ptr<Parameter>>>* getRecordedParameters() { return &recordedParameters; }
    // --- end of exchange records ---

protected:
    /// Stable sort by the number of the index (the text after its last "."; 0 when not a number).
    void sortItems();
    /// The first measure of the text block, items in their current order.
    QRectF calculateTextRect();
    QString createOneTextLine(std::shared_ptr<DescriptionItem> item, float width);
    /// The rich-text table that the text item shows; every inserted text is escaped. Each item stays on
    /// one line: the name column is at least as wide as its widest number and name, and the leader has
    /// as many dots as fit beside the name in it. Records the table's width in shownTableWidth.
    QString createHTMLText();
    /// Puts the table into the text item with the fixed line height.
    void updateDescription();

    QFont font;
    QList<std::shared_ptr<DescriptionItem>> items;
    QString descriptionName;
    int width = 0;
    QString namePattern;
    QRectF textRect;
    /// Names the user gave to compositions, by path.
    QHash<CompositionPath, QString> names;
    QString unit;
    // --- exchange records ---
    QList<CompositionPath> exchangedFrom;
    QList<CompositionPath> exchangedTo;
    QHash<CompositionPath, QList<std::shared_ptr<Parameter>>> recordedParameters;
    // --- end of exchange records ---
    int refreshSuspensions = 0;
    bool refreshPending = false;
    /// Width of the table the last createHTMLText laid out (both columns), in scene units.
    int shownTableWidth = 0;
};
