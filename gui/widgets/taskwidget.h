#pragma once

#include "gadgets_export.h"

#include <QObject>
#include <QString>

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QToolButton;
class QVBoxLayout;

/// The row of one running task in the task viewer: a progress bar with a cancel button and a label
/// with the name and description below. The row is handed out as a layout so it can move between
/// layouts; it owns its widgets and deletes them itself.
class GADGETS_EXPORT TaskWidget : public QObject
{
    Q_OBJECT

public:
    /// A maximum of 0 or less shows the busy indicator without text.
    TaskWidget(QString name, QString description, int maximum);
    ~TaskWidget() override;

    quint32 getID() const { return id; }
    QVBoxLayout* getLayout() const { return vLayout; }
    QProgressBar* getProgressBar() const { return progressBar; }
    QToolButton* getToolButton() const { return cancelButton; }
    QLabel* getLabel() const { return label; }
    int getValue() const { return value; }
    int getMaximum() const { return maximum; }

    void update(int value);
    /// The cancel button is enabled exactly while value < maximum (unless the task was cancelled).
    void update(int value, int maximum);

    /// The next id to be given out; ids are never reused within the process.
    static quint32 poolID;

public slots:
    void slotChangeDescripton(QString description);

signals:
    /// The user asked to cancel the task of this id.
    void destr(quint32 id);

protected slots:
    void killTaskWidget();

private:
    quint32 id = 0;
    QProgressBar* progressBar = nullptr;
    QToolButton* cancelButton = nullptr;
    QLabel* label = nullptr;
    QHBoxLayout* hLayout = nullptr;
    QVBoxLayout* vLayout = nullptr;
    QString name;
    QString description;
    int value = 0;
    int maximum = 0;
    bool cancelled = false;
};
