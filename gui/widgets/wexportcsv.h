#pragma once

#include "gadgets_export.h"

#include <QString>
#include <QWidget>

namespace Ui {
class WExportCSV;
}

/// The CSV options of a table export (header row, separator) folded behind an "advanced" button,
/// and the export button. It holds no export logic: its owner keeps the options and exports.
class GADGETS_EXPORT WExportCSV : public QWidget
{
    Q_OBJECT

public:
    explicit WExportCSV(QWidget* parent = nullptr);
    ~WExportCSV() override;

    /// ",", ";", a tab, the other field's text, or empty when no button is checked.
    QString getSeparator() const;
    void setCurrentSeparator(QString separator);
    void setIncludeHeaderRow(bool include);
    void hideAdvancedCSVSettings(bool hide);
    Ui::WExportCSV* getUi() const { return ui; }

signals:
    void signalCheckBoxHeaderToggled(bool checked);
    void signalSeparatorChange(QString separator);
    void signalExportClicked();

private slots:
    void on_toolButtonAdvanced_clicked(bool checked);
    void onSeparateButtonsClicked(int index);
    void on_lineEditOtherSeparator_textChanged(QString text);

private:
    Ui::WExportCSV* ui;
};
