#pragma once

#include "workbench_export.h"

#include <QDialog>

namespace Ui {
class DialogSolutionsSource;
}

/// Decides where the sample solutions come from: the maker's web service or the solutions installed
/// beside the program. It answers at once when only the network is there or when the user stored a
/// choice in "Library/Sample solutions source"; otherwise it asks, and may store the answer.
class WORKBENCH_EXPORT DialogSolutionsSource : public QDialog
{
    Q_OBJECT

public:
    /// The ids of the setting's items.
    enum SolutionsSource { Undefined = 0, Network = 1, Local = 2 };
    Q_ENUM(SolutionsSource)

    static constexpr const char* SETTING_KEY = "Library/Sample solutions source";

    explicit DialogSolutionsSource(QWidget* parent = nullptr);
    ~DialogSolutionsSource() override;

    /// Network without local solutions; else the stored choice, or the user's answer (Undefined when
    /// the dialog is closed without one).
    SolutionsSource getSolutionsSource();

private slots:
    void on_toolButtonNetwork_released();
    void on_toolButtonLocal_released();

private:
    Ui::DialogSolutionsSource* ui;
    SolutionsSource source = Undefined;
};
