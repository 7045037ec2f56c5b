#pragma once

#include "workbench_export.h"

#include <QHash>
#include <QMultiHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class LineEditClear;
class ColorButton;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QFont;
class QLineEdit;
class QSpinBox;
class TypeDouble;
class TypeInt;

namespace Ui {
class BasicSettings;
}

/// The program settings form: a filtered list of pages, each control bound to one settings key.
/// The store is read once while the form is built; later edits are only recorded, and Apply writes
/// them, announces them with signalSettingsChanged() and closes the form. The form deletes itself
/// when closed.
class WORKBENCH_EXPORT BasicSettings : public QWidget
{
    Q_OBJECT

public:
    explicit BasicSettings(QWidget* parent = nullptr);
    ~BasicSettings() override;

    /// Always false: the form keeps no restore flag of its own.
    static bool isRestoreDefault();

    // Read access for the program and its tests.
    LineEditClear* filterLine() const { return lineEditFilter; }
    QHash<QString, QVariant> pendingChanges() const { return changes; }
    QStringList getRestartKeys() const { return restartKeys; }

signals:
    void signalSettingsChanged();

private slots:
    // Frame
    void on_toolButtonApply_released();
    void on_toolButtonCancel_released();
    void on_toolButtonRestoreDefault_released();
    void onLineEditFilterTextChanged(const QString& arg1);
    void currentRowChanged(int row);

    // Interface
    void onbuttonGroupIntLanguage(QAbstractButton* button);
    void on_checkBoxIntMouseReverseRollDirection_toggled(bool checked);
    void onbuttonGroupIntZoomStyle(QAbstractButton* button);
    void on_checkBoxIntConfirmationQuit_toggled(bool checked);
    void on_checkBoxIntConfirmationProjectClose_toggled(bool checked);
    void on_checkBoxIntConfirmationProjectSave_toggled(bool checked);
    void on_checkBoxIntConfirmationDesignerClose_toggled(bool checked);
    void onbuttonGroupIntCreatingNewToolboxTab(QAbstractButton* button);
    void onbuttonGroupIntWindowToolbarsStyle(QAbstractButton* button);
    void on_checkBoxIntWindowNotShowWaitingWidget_toggled(bool checked);
    void onbuttonGroupIntWindowDesignerTabPosition(QAbstractButton* button);
    void on_groupBoxIntGeneralShowDesignerMenu_toggled(bool checked);
    void on_spinBoxIntGeneralDesignerMenuOpacity_valueChanged(int arg1);

    // System
    void on_checkBoxSysUpdateUsingUnstableVersion_toggled(bool checked);
    void onbuttonGroupSysUpdateFrequencyUpdateCheck(QAbstractButton* button);
    void on_checkBoxSysSessionsUseSession_toggled(bool checked);
    void on_spinBoxSysGeneralHistoryLength_valueChanged(int arg1);
    void on_checkBoxSysErrorReportingOff_toggled(bool checked);
    void onbuttonGroupSysErrorsSendingReports(QAbstractButton* button);
    void on_spinBoxSysSessionAutoSaveDelay_valueChanged(int arg1);

    // Libraries
    void on_toolButtonLibBondsFilePathBrowse_released();
    void on_toolButtonLibLibrariesDirBrowse_released();
    void on_lineEditLibBondsFilePath_editingFinished();
    void on_lineEditLibDirPath_editingFinished();
    void on_checkBoxLibResoultGrouping_toggled(bool checked);
    void on_checkBoxLibUsePriorities_toggled(bool checked);
    void on_checkBoxLibSearchInNames_toggled(bool checked);
    void on_checkBoxLibSearchInKeywords_toggled(bool checked);
    void on_checkBoxLibSearchInSerialNumbers_toggled(bool checked);
    void on_checkBoxLibShowLongNames_toggled(bool checked);
    void on_checkBoxLibShowHiddenCompositions_toggled(bool checked);
    void on_checkBoxLibShowHiddenLibraries_toggled(bool checked);
    void on_checkBoxLibShowErrorsInfo_toggled(bool checked);
    void on_checkBoxLibShowThumbnails_toggled(bool checked);
    void onbuttonGroupLibElementByNameReleased(QAbstractButton* button);
    void onbuttonGroupLibSampleSolutionsSourceReleased(QAbstractButton* button);
    void on_spinBoxLibTreeIndentation_valueChanged(int arg1);
    void onbuttonGroupLibElideMode(QAbstractButton* button);
    void on_checkBoxLibSortSearchResult_toggled(bool checked);

    // Project
    void on_checkBoxProHideNewProjectDialog_toggled(bool checked);
    void on_checkBoxProWorkWith3DView_toggled(bool checked);
    void on_fontComboBoxProDefaultFont_currentFontChanged(const QFont& font);
    void on_spinBoxProDefaultFontSize_valueChanged(int arg1);
    void onbuttonGroupProUnitsOfLength(QAbstractButton* button);
    void on_groupBoxProSaveThumbnailsWithProject_toggled(bool checked);
    void on_spinBoxProThumbnailProjectHeight_valueChanged(int arg1);
    void on_spinBoxProThumbnailProjectWidth_valueChanged(int arg1);
    void onbuttonGroupProRenamingProjectWhenSaving(QAbstractButton* button);
    void onbuttonGroupProExchangeCompositionMode(QAbstractButton* button);

    // Designer 3D and Electric scheme
    void on_doubleSpinBox3DKeyboardMoveStep_valueChanged(double arg1);
    void on_doubleSpinBox3DQuality_valueChanged(double arg1);
    void on_doubleSpinBox3DTransparencyPercent_valueChanged(double arg1);
    void on_groupBox3DGeneralEnableAnimations_toggled(bool checked);
    void on_doubleSpinBox3DGeneralAnimationFramesPerSecond_valueChanged(double arg1);
    void on_doubleSpinBox3DGeneralAnimationFramesPerAnimation_valueChanged(double arg1);
    void on_checkBox3DEnableAntialiasing_toggled(bool checked);
    void on_checkBox3DDisplayOutlines_toggled(bool checked);
    void on_checkBox3DBoundingBoxSelection_toggled(bool checked);
    void onbuttonGroup3DShading(QAbstractButton* button);
    void on_doubleSpinBox3DDisableOptimalizationDelay_valueChanged(double arg1);
    void on_doubleSpinBox3DPercentCompositionsDifiningSmallElement_valueChanged(double arg1);
    void on_doubleSpinBox3DMaximalDimensionSmallElements_valueChanged(double arg1);
    void on_checkBox3DEnableFrontFrameBuffer_toggled(bool checked);
    void on_doubleSpinBoxEleKeyboardMoveStep_valueChanged(double arg1);
    void on_checkBoxEleWireDrawLongerSegmentFirst_toggled(bool checked);
    void on_spinBoxEleGridStep_valueChanged(int arg1);
    void on_checkBoxEleShowBoundingRects_toggled(bool checked);
    void on_checkBoxEleDrawElectricID_toggled(bool checked);
    void on_comboBoxElePredefinedStyles_currentIndexChanged(int index);
    void onPushButtonEleColorChange();
    void onComboBox3DBackgroundStyleChanged(int index);
    void on3DBackgroundFirstColorChanged();
    void on3DBackgroundSecColorChanged();
    void on3DBackgroundGradientFillMethodChanged(int index);
    void on3DBackgroundImageFillMethodChanged(int index);
    void on3DBackgroundImageChanged(const QString& path);
    void on3DBackgroundImageBtnClicked();
    void onComboBox3DGroupElectric(int index);
    void onComboBox3DSetElectricSymbol(int index);

    // Sheet
    void on_doubleSpinBoxSheKeyboardMoveStep_valueChanged(double arg1);
    void on_checkBoxSheHardwareAccelerationNone_toggled(bool checked);
    void on_checkBoxSheHardwareAccelerationOccQueries_toggled(bool checked);
    void on_checkBoxSheHardwareAccelerationBitmap_toggled(bool checked);
    void on_checkBoxSheetExportProjectionAsBitmap_toggled(bool checked);
    void on_groupBoxSheEnableDimensionigZoom_toggled(bool checked);
    void on_spinBoxSheDimensionigZoomHidingDelay_valueChanged(int arg1);
    void on_spinBoxSheDimensionigZoomShowingDelay_valueChanged(int arg1);

private:
    void loadCurrentSettings();
    void addChange(const QString& key, const QVariant& value);

    void setSpinBoxValue(QDoubleSpinBox* box, const TypeDouble& value, bool percent);
    void setSpinBoxValue(QDoubleSpinBox* box, const TypeInt& value, bool percent);
    void setSpinBoxValue(QSpinBox* box, const TypeDouble& value, bool percent);
    void setSpinBoxValue(QSpinBox* box, const TypeInt& value, bool percent);

    /// The stored value of the key when it is, or converts to, the kind of the key's built-in
    /// default; otherwise the default itself, with a warning naming the key.
    QVariant readSetting(const QString& key) const;
    bool readBool(const QString& key) const;

    /// Checks the button whose item number is the current item of the key's list; logs the text
    /// when no button has it.
    bool loadChoice(const QString& key, const QList<QPair<QAbstractButton*, int>>& buttons, const QString& missing);
    /// Records the key's stored list with the released button's item number as its current item.
    void recordChoice(const QString& key, const QList<QPair<QAbstractButton*, int>>& buttons, QAbstractButton* button);
    void recordInt(const QString& key, int value);
    void recordDouble(const QString& key, double value);
    /// Stores maximum x shown / 100; the product is formed in single precision unless wide.
    void recordPercent(const QString& key, double shown, bool wideProduct = false);
    void recordListItem(const QString& key, int index);
    /// The nine colours of the scheme buttons under their keys.
    void recordSchemeColors();
    QList<QPair<ColorButton*, QString>> schemeColorButtons() const;
    void loadDesigner3DPage();
    void loadElectricSchemePage();
    void recordHardwareAcceleration(QCheckBox* box, int value, bool checked);
    /// The path check of the two library lines; a refused text gets the warning and the line shows
    /// the last accepted value again.
    void checkPath(QLineEdit* line, const QString& key, bool needsFolder);
    void registerPageTexts(int row, QWidget* page, const QList<QWidget*>& excluded = {});
    void connectButtonGroups();

    QList<QPair<QAbstractButton*, int>> shadingButtons() const;
    QList<QPair<QAbstractButton*, int>> languageButtons() const;
    QList<QPair<QAbstractButton*, int>> zoomStyleButtons() const;
    QList<QPair<QAbstractButton*, int>> toolboxTabButtons() const;
    QList<QPair<QAbstractButton*, int>> toolbarsStyleButtons() const;
    QList<QPair<QAbstractButton*, int>> tabPositionButtons() const;
    QList<QPair<QAbstractButton*, int>> updateFrequencyButtons() const;
    QList<QPair<QAbstractButton*, int>> sendingReportsButtons() const;
    QList<QPair<QAbstractButton*, int>> elementByNameButtons() const;
    QList<QPair<QAbstractButton*, int>> sampleSourceButtons() const;
    QList<QPair<QAbstractButton*, int>> elideModeButtons() const;
    QList<QPair<QAbstractButton*, int>> unitButtons() const;
    QList<QPair<QAbstractButton*, int>> renamingButtons() const;
    QList<QPair<QAbstractButton*, int>> exchangeModeButtons() const;

    Ui::BasicSettings* ui = nullptr;
    QHash<QString, QVariant> changes;
    QMultiHash<int, QString> pageTexts;
    QString lastFilter;
    LineEditClear* lineEditFilter = nullptr;
    QStringList restartKeys;
};
