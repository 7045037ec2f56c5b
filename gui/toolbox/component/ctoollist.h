#pragma once

#include "workpanes_export.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

class CTool;
class QBoxLayout;
class QToolButton;

/// One page of a tool stack: a titled, keyed column of value editors and other widgets, optionally
/// closed by a "Save as default" button.
class WORKPANES_EXPORT CToolList : public QWidget
{
    Q_OBJECT

public:
    CToolList(QString title, QWidget* parent = nullptr, QVariant data = QVariant());

    void addTool(CTool* tool);
    void addWidget(QWidget* widget);
    /// A vertical spacer that pushes what follows to the bottom.
    void addSpacer();
    void addSetDefaultButton();

    QString getTitle() const { return title; }
    QIcon getIcon() const { return icon; }
    void setIcon(const QIcon& value) { icon = value; }
    QVariant getData() const { return data; }
    void setData(const QVariant& value) { data = value; }
    QList<CTool*> getTools() const { return tools; }
    QToolButton* getSetDefaultButton() const { return setDefaultButton; }

public slots:
    /// Shows or hides the page, then reports `changeVisible` (also when nothing changed).
    void setVisible(bool visible) override;

signals:
    void changeVisible(bool visible);
    void signalSaveAsDefault();

private:
    QToolButton* setDefaultButton = nullptr;
    QString title;
    QIcon icon;
    QList<CTool*> tools;
    QBoxLayout* layout = nullptr;
    QVariant data;
};
