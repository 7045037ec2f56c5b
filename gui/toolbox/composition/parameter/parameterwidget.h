#pragma once

#include "workpanes_export.h"

#include <QMetaType>
#include <QWidget>

#include <memory>

class Parameter;
class QGroupBox;
class QVBoxLayout;

/// Composition parameters travel in QVariants (item data of combo boxes, lists and trees) under
/// this name: "std::shared_ptr<Parameter>".
Q_DECLARE_METATYPE(std::shared_ptr<Parameter>)

/// The editor of one parameter's value: one editing widget inside a group box titled with the
/// parameter's title. An editor works either in place (every edit goes straight into the given
/// parameter) or on a private copy that close() writes back into the given parameter. Every edit is
/// written into the edited parameter at once and announced by sigChange(); building an editor
/// announces nothing.
class WORKPANES_EXPORT ParameterWidget : public QWidget
{
    Q_OBJECT

public:
    ParameterWidget(std::shared_ptr<Parameter> parameter, bool inPlace, QWidget* parent);
    ~ParameterWidget() override;

    /// The parameter given at construction.
    std::shared_ptr<Parameter> getParameter() const { return parameter; }
    /// The object the edits change: the given parameter in place, else the private copy; empty
    /// before a kind set it and after cancel().
    std::shared_ptr<Parameter> getTempParameter() const { return tempParameter; }
    bool isInPlace() const { return inPlace; }
    /// The group box's title: the parameter's translated title.
    QString getTitle() const;
    /// The editing widget; null before setModifyWidget. The exchange widget may move it into a
    /// table cell; the editor keeps the pointer.
    QWidget* getModifyWidget() const { return modifyWidget; }
    /// Puts the editing widget into the group box. A widget set before is taken out of the layout
    /// (not deleted) and the replacement is logged.
    void setModifyWidget(QWidget* widget);

    /// Writes the private copy back into the given parameter; nothing in the base and in place.
    virtual void close();
    /// Drops the edited parameter.
    virtual void cancel();
    /// Shows the parameter's current value again; the base only logs a warning.
    virtual void updateCurrentValue();

    /// Registers the meta-type "std::shared_ptr<Parameter>" (once; called by every editor).
    static void registerParameterMetaType();

signals:
    /// Emitted after an edit has been written into the edited parameter.
    void sigChange();

public slots:
    /// Copies the editing widget's state into the edited parameter and emits sigChange().
    virtual void changeParameter() = 0;

protected:
    void setTempParameter(std::shared_ptr<Parameter> value) { tempParameter = std::move(value); }

    QVBoxLayout* verticalLayoutMain = nullptr;
    QGroupBox* groupBox = nullptr;
    QVBoxLayout* verticalLayout = nullptr;

private:
    bool inPlace = true;
    std::shared_ptr<Parameter> parameter;
    std::shared_ptr<Parameter> tempParameter;
    QWidget* modifyWidget = nullptr;
};
