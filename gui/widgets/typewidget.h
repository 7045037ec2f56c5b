#pragma once

#include "gadgets_export.h"

#include <QObject>
#include <QString>

class QWidget;

/// The base of the typed setting editors: a controller object (not a widget) that builds one labelled
/// input for one settings key and reports every change as the pair (key, value). The host fetches the
/// widget with getWidget and places it; the editor owns that widget and destroys it once.
class GADGETS_EXPORT TypeWidget : public QObject
{
    Q_OBJECT

public:
    explicit TypeWidget(QObject* parent = nullptr);
    ~TypeWidget() override;

    /// The widget that shows the editor.
    virtual QWidget* getWidget() = 0;
    /// Puts a text into the editor's input; only the shortcut editor uses it.
    virtual void setEdit(QString text);

    /// The label of a key: its part after the last "/", or the whole key without "/".
    static QString labelForKey(const QString& key);
};
