#pragma once

#include "workpanes_export.h"

#include <QGroupBox>
#include <QString>
#include <QVariant>

/// The base of the value editors of the tool panels: a titled group box that carries one value of
/// the caller's choosing. Editors report user changes by their own signals; setters that load a
/// value block the editor's signals.
class WORKPANES_EXPORT CTool : public QGroupBox
{
    Q_OBJECT

public:
    /// Untitled and framed, with invalid tool data.
    explicit CTool(QWidget* parent = nullptr);
    CTool(const QString& title, QWidget* parent = nullptr);

    /// The title without leading and trailing white space.
    void setTitle(const QString& title);
    void setToolData(QVariant data);
    /// Invalid until set; the editor itself never reads it.
    QVariant getToolData() const;
    /// No frame, only the title.
    void turnOffGroup();
    /// The frame again.
    void turnOnGroup();

    /// The style sheet that marks the field being edited: the "Style.mode.edition.border",
    /// "...background-color" and "...border-radius" settings joined, read anew on each call so that
    /// a mode that starts picks up changed settings.
    static QString getEditionStyle();

private:
    QVariant toolData;
};
