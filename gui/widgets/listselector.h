#pragma once

#include "gadgets_export.h"

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

class QListWidgetItem;

namespace Ui {
class ListSelector;
}

/// A modal choice of one text of a list (each optionally with a picture): one click chooses and
/// closes. Leaving the dialog otherwise answers the first entry.
class GADGETS_EXPORT ListSelector : public QDialog
{
    Q_OBJECT

public:
    ListSelector(const QList<QPair<QString, QIcon>>& entries, const QString& title, const QString& text,
                 QWidget* parent = nullptr);
    ListSelector(const QStringList& entries, const QString& title, const QString& text, QWidget* parent = nullptr);
    ~ListSelector() override;

    void setIconSize(QSize size);
    QString getResult() const { return result; }
    Ui::ListSelector* getUi() const { return ui; }

public slots:
    virtual void select(QListWidgetItem* item);

protected:
    void initialize(const QList<QPair<QString, QIcon>>& entries, const QString& title, const QString& text);

private:
    QString result;
    Ui::ListSelector* ui;
};
