#pragma once

#include "workpanes_export.h"

#include "core/model/projects/parameters/parameter.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class LibraryManager;
class ParameterModifyListManager;
class QButtonGroup;
class QTreeWidgetItem;

namespace Ui {
class DialogEditParameter;
}

/// Edits the definition of one composition parameter: kind, modify type, owner, inheritance, key and
/// the content of the kind, with a list of allowed values and one default for the value-list type and
/// a table of values per combination for the combination types. The result is always a new parameter
/// (getParameter after finished(1)); the parameter given to editParameter is never changed.
/// The composition parameter editor embeds one instance and reuses it for every definition.
class WORKPANES_EXPORT DialogEditParameter : public QDialog
{
    Q_OBJECT

public:
    /// What setEditable locks.
    enum EDITABLE : int {
        /// Owner, inheritance, key, type and kind are fixed: only the content may change.
        CONTENT_ONLY = 0,
        /// The content and the kind are fixed.
        DEFINITION_ONLY = 1,
    };

    DialogEditParameter(LibraryManager* libraryManager, QWidget* parent);
    ~DialogEditParameter() override;

    /// Resets the key, the label and description texts, the combination table, the edit flag and the
    /// result; kind, type, owner, inheritance and the value fields keep what they show.
    void clearWidgets();
    /// Loads a parameter for editing. A kind or modify type the boxes do not offer is reported and
    /// leaves that box without selection; Save is then refused until the user picks both.
    void editParameter(std::shared_ptr<Parameter> parameter);

    void setModifyListManager(std::shared_ptr<ParameterModifyListManager> manager);
    void setEditable(EDITABLE mode);
    void setEnableList(bool visible);

    /// The text the kind or type box shows for the value; empty when the box does not offer it.
    QString getKindNameByData(Parameter::ParameterKind kind) const;
    QString getTypeNameByData(Parameter::ModifyType type) const;
    QString getOwnerNameByData(Parameter::Owner owner) const;

    bool isEdit() const { return edit; }
    bool isSupported() const { return supported; }
    std::shared_ptr<Parameter> getParameter() const { return result; }
    std::shared_ptr<Parameter> getEditedParameter() const { return editedParameter; }

    // Read access for the program and its tests.
    Ui::DialogEditParameter* getUi() const { return ui; }
    QButtonGroup* getDefaultValueGroup() const { return defaultValueGroup; }

public slots:
    /// Save (1) builds the result when the form passes the checks; any other result empties it.
    void done(int code) override;

protected slots:
    void on_comboBox_P_Kind_currentIndexChanged(int index);
    void on_comboBox_P_Type_currentIndexChanged(int index);
    void on_spinBoxDecimals_valueChanged(int decimals);
    void on_toolButtonAddToList_clicked();
    void on_toolButtonRemoveFromList_clicked();
    void on_toolButtonAddEmptyToList_clicked();
    void on_toolButtonValueDetails_clicked();

protected:
    void createComboType();
    void createComboKind();
    void createComboValue();
    void checkIsSupported();

    Parameter::Owner getOwner() const;
    void setCurrentOwner(Parameter::Owner owner);

    void clearValueListData();
    /// A new row of the value list with its default switch (on for the first row).
    QTreeWidgetItem* addValueListRow();
    void addValueToList(std::shared_ptr<Parameter> entry);
    void addValueToList(const QString& name, const QList<int>& compositions);
    std::shared_ptr<Parameter> createParameterListLabel() const;
    std::shared_ptr<Parameter> createParameterListValue() const;
    void updateValueList(std::shared_ptr<Parameter> parameter);
    void setDefaultInValueList(std::shared_ptr<Parameter> parameter);
    void createTreeWidgetForCombinationList(std::shared_ptr<Parameter> parameter);
    void createTreeWidgetForCombinationList(Parameter::ModifyType type);
    bool checkIsCorrect();

private:
    int currentKind() const;
    int currentType() const;
    /// The list entry of the kind box's current kind, made empty on request; throws for kinds
    /// without list entries.
    void addCurrentToList(bool empty);
    void addCombinationRow(const QString& name, bool materials, const QString& value);
    void buildResult();

    LibraryManager* libraryManager = nullptr;
    QButtonGroup* defaultValueGroup = nullptr;
    bool edit = false;
    bool supported = true;
    std::shared_ptr<Parameter> result;
    std::shared_ptr<Parameter> editedParameter;
    std::shared_ptr<ParameterModifyListManager> modifyListManager;
    Ui::DialogEditParameter* ui;
};
