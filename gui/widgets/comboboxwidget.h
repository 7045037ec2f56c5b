#pragma once

#include "gadgets_export.h"

#include "gui/widgets/typewidget.h"

#include <QHash>
#include <QPointer>
#include <QVariant>

class QComboBox;
class QLabel;
class QVBoxLayout;

/// A labelled combo box for a choice setting. The entries are shown sorted by their texts (ordinal,
/// case-sensitive) whatever the order of the given hash; each entry keeps its value as user data.
class GADGETS_EXPORT ComboBoxWidget : public TypeWidget
{
    Q_OBJECT

public:
    ComboBoxWidget(QString key, QHash<QString, int> items, int current);
    ComboBoxWidget(QString key, QHash<QString, QVariant> items, QVariant current);
    ~ComboBoxWidget() override;

    /// The container (label above the combo box).
    QWidget* getWidget() override;
    /// Selects the entry whose data equals the value; no match leaves no entry selected.
    void setValue(QVariant value);

    QComboBox* getComboBox() const { return comboBox; }
    QVBoxLayout* getLayout() const { return layout; }
    QLabel* getLabel() const { return label; }

public slots:
    /// No entry current.
    void slotCurrentValueClear();

signals:
    /// The data of the new current entry (invalid for none).
    void signalValueChange(QString key, QVariant value);
    /// The same data converted to int (0 for none).
    void signalValueChange(int value);

private slots:
    void slotValueChange(int index);

private:
    void build();
    void fill(const QList<QPair<QString, QVariant>>& items, const QVariant& current);

    QString key;
    QPointer<QWidget> container;
    QVBoxLayout* layout = nullptr;
    QLabel* label = nullptr;
    QComboBox* comboBox = nullptr;
};
