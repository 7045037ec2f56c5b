#pragma once

#include "corpus_export.h"

#include "core/model/projects/compositionpath.h"
#include "io/files/serializable.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class Composition;
class NetworkManager;
class QNetworkReply;

/// One offer for a group of compositions, as the price-list site shows it.
class CORPUS_EXPORT ValuationVariant
{
public:
    /// The variant that stands for the item's choice.
    bool selected = false;
    /// Kept and stored; nothing fills it.
    QString reservedText;
    QString symbol;
    QString name;
    double netPrice = 0;
    QString netPriceText = QStringLiteral("###");
    /// Net price plus VAT, rounded to 2 decimals.
    double grossPrice = 0;
    QString grossPriceText = QStringLiteral("###");
    /// Whether the net price could be read.
    bool priceValid = false;
    /// A fraction: 0.23 for 23 %.
    double vatRate = 0;
    QString vatText;
    QString supplier;
    /// Kept and stored; nothing changes it.
    bool reservedFlag = true;

    bool operator==(const ValuationVariant& other) const;
    bool operator!=(const ValuationVariant& other) const { return !(*this == other); }
};

/// The priced group of equal compositions: its offers and the paths of its compositions.
class CORPUS_EXPORT ValuationItem
{
public:
    /// The index of the group the item was made for.
    qint32 number = 0;
    /// The name of the group's first composition.
    QString name;
    QList<ValuationVariant> variants;
    QList<CompositionPath> paths;
    /// How many compositions the group holds.
    qint32 count = 0;

    bool operator==(const ValuationItem& other) const;
    bool operator!=(const ValuationItem& other) const { return !(*this == other); }
};

class Valuation;

/// A change of a valuation that the user makes in its designer: the ticked compositions, or the price
/// typed for the compositions of a row (or taken away).
struct CORPUS_EXPORT ValuationEdit
{
    enum Kind : qint32 {
        /// The ticked compositions become paths (none: every composition).
        TICKED = 0,
        /// The compositions of paths get the price, named and with the catalogue symbol given.
        TYPED_PRICE = 1,
        /// The compositions of paths lose the price typed for them.
        NO_TYPED_PRICE = 2,
    };
    Kind kind = TICKED;
    QList<CompositionPath> paths;
    QString name;
    QString symbol;
    double price = 0;

    /// Makes the change; false when the valuation already was so (nothing changed).
    bool applyTo(Valuation& valuation) const;
};

/// A named price valuation of compositions. updateItems splits them into groups of equal library
/// compositions and prices the groups one after the other: for each group one search form is posted
/// to the price-list page of the maker's web service ("lista_towarow.html" below the service
/// address), the offers are cut out of the answer and become the group's item. One request is in
/// flight at a time; downloadingFinished tells that every group has its item. Groups whose request
/// failed (network error, time-out, refused certificate, oversized answer) still get the item
/// without offers and are listed by getFailedGroups.
class CORPUS_EXPORT Valuation : public QObject, public Serializable
{
    Q_OBJECT

public:
    static constexpr int VERSION = 101;
    static constexpr int COMPATIBLE_VERSION = 101;
    /// The page the search form is posted to, below the service address.
    static constexpr const char* PRICE_LIST_PAGE = "lista_towarow.html";
    /// Answers longer than this are not read; the group counts as failed.
    static constexpr qint64 MAX_REPLY_BYTES = 16 * 1024 * 1024;

    using PriceRow = QHash<QString, QString>;
    using CompositionList = QList<std::shared_ptr<Composition>>;

    Valuation();
    ~Valuation() override;

    QString getName() const { return name; }
    void setName(const QString& value) { name = value; }
    bool getGrouped() const { return grouped; }
    /// A new value is stored; when the valuation has compositions (it was priced in this session) a
    /// new pricing pass starts with them. A valuation read from a file has none: its items and paths
    /// stay, and the next updateItems groups by the new value.
    void setGrouped(bool value);
    QList<ValuationItem> getItems() const { return items; }
    /// Puts items back as they were (an undo).
    void setItems(const QList<ValuationItem>& value) { items = value; }
    QList<CompositionPath> getPaths() const { return paths; }
    /// The compositions the valuation covers, as the valuation designer's tree has them ticked; stored.
    void setPaths(const QList<CompositionPath>& value) { paths = value; }
    /// The first item made for group n; null when none. Valid until the items change.
    ValuationItem* getItemNo(int n);
    /// The net price the valuation gives the composition of the path: that of the chosen offer of the
    /// first item listing the path. False (price 0) when no item lists it with a readable chosen price.
    bool chosenPrice(const CompositionPath& path, double* net) const;
    /// A price the user gave the compositions of the paths: one item listing them, with that one chosen
    /// offer (name and catalogue symbol of the compositions, no VAT), in place of the items that
    /// listed them before. An item left without paths goes.
    void setChosenPrice(const QList<CompositionPath>& paths, const QString& name, const QString& symbol, double net);
    /// Takes the paths out of every item; an item left without paths goes.
    void clearChosenPrice(const QList<CompositionPath>& paths);
    /// Groups of the current or last pass whose request failed, in pass order. Not stored.
    QList<int> getFailedGroups() const { return failedGroups; }

    /// Starts a pricing pass over the compositions; a pass in progress is abandoned (its answer,
    /// should it still come, is ignored).
    void updateItems(const CompositionList& compositions);

    /// (net * vat + net) rounded to 2 decimals.
    static double calculateGrossPrice(double net, double vat);
    /// Fixed notation with 2 decimals and a point: 12.5 gives "12.50".
    static QString priceFormat(double price);
    /// Reads a price text: everything but digits, "." and "," is dropped; when both marks occur the
    /// last one is the decimal mark and the other groups thousands, a lone "," is decimal. False
    /// (value 0) when no number is left.
    static bool readPrice(const QString& text, double& value);
    /// A number with "." or "," as the decimal mark (with both, the last one is decimal and the other
    /// groups thousands); nothing else may be in the text but surrounding blanks. False (value 0)
    /// otherwise.
    static bool readDecimal(const QString& text, double& value);
    /// The offers of an answer page: one row per marked row, keys "symbol", "nazwa", "dostawca",
    /// "ilosc", "cena" and "vat". Linear in the page's length.
    static QList<PriceRow> parseOffers(const QString& page);

    void serialize(QDataStream& stream) override;
    /// Throws BaseException on a truncated or corrupt record and then leaves the valuation unchanged.
    void deserialize(QDataStream& stream, int version) override;

signals:
    void downloadNext();
    void downloadingFinished();

protected:
    QList<CompositionList> groupCompositions(const CompositionList& compositions) const;
    /// Builds the current group's item from the offers, appends it and asks for the next group.
    void addItemForCurrentGroup(const QList<PriceRow>& rows);
    /// Posts the search form for the current group.
    void startDownloadingValuation(const QString& symbol, const QString& ean, const QString& name1,
                                   const QString& name2, const QString& name3);

private slots:
    void postFinished();
    void slotDownloadNext();

protected:
    QString name;
    bool grouped = false;
    QList<ValuationItem> items;
    CompositionList compositions;
    QList<CompositionList> groups;
    int currentGroup = -1;
    QList<CompositionPath> paths;
    NetworkManager* networkManager = nullptr;
    /// The reply of the request in flight; answers of any other request are ignored.
    QPointer<QNetworkReply> currentReply;
    QList<int> failedGroups;
};
