#pragma once

#include "workpanes_export.h"

#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "gui/toolbox/component/main/ctabtoolbox.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

#include <memory>

class CButtonsGroup;
class CColor;
class CComboList;
class CFontSetting;
class CInvert;
class CLabel;
class CSheetTechnicalDescItems;
class CToolList;
class DesignerSheet;

namespace cmd {
class Base;
}

/// The editor of the technical description panel. "Basic settings": the "Add new" and "Auto generate"
/// buttons, the switches for new arrows and for the compositions that may be named, and the items tree;
/// "Advanced settings": the two line styles of the arrows, the font, the colour, the naming pattern and
/// the unit, with "Save as default" storing them (the unit excepted) as the program-wide defaults.
/// The editor changes the model only through the unit command, which it hands out through
/// `signalExecuteCommand`; everything else it reports through its signals.
class WORKPANES_EXPORT CTechnicalDescripton : public CTabToolBox
{
    Q_OBJECT

public:
    /// The key of an action button.
    enum ActionButtonType : int { AddNew = 0, AutoGenerate = 1 };
    Q_ENUM(ActionButtonType)

    CTechnicalDescripton(DesignerSheet* designer, QWidget* parent = nullptr);
    ~CTechnicalDescripton() override;

    /// "Draw arrows" is checked: new description items get an arrow.
    bool drawArrow() const;
    bool useAnonimComposition() const;
    bool useVirtualCompositions() const;
    /// The hidden "Compare parameters" switch (always checked).
    bool compareParameters() const;

    /// Start value plus end value of the two line-style lists.
    DescriptionArrowSheet::DescriptionArrowStyle getArrowStyle() const;
    /// The start list takes style / 10 * 10, the end list style % 10.
    void setArrowStyle(int style);
    QFont getFont() const;
    /// Silent.
    void setFontValue(const QFont& font);
    QColor getColor() const;
    void setColor(const QColor& color);
    /// The data of the current naming entry.
    QString getNamePattern() const;
    /// Selects the entry with that pattern without reporting it; no entry holds it: no change.
    void setNamePattern(const QString& pattern);
    QString getUnitText() const;
    /// Shows the unit and runs the unit change (the items tree's unit and, with a current description,
    /// the unit command).
    void setUnitText(const QString& text);
    void hideAddNewTechnicalDescButton(bool hide);

    CSheetTechnicalDescItems* getDescItemsManager() const { return itemsManager; }
    CButtonsGroup* getButtons() const { return actionButtons; }

    // the editors themselves, for the hosting code and the tests
    CInvert* getDrawArrowsSwitch() const { return drawArrowsSwitch; }
    CInvert* getAnonymousSwitch() const { return anonymousSwitch; }
    CInvert* getVirtualSwitch() const { return virtualSwitch; }
    CInvert* getCompareParametersSwitch() const { return compareSwitch; }
    CComboList* getStartStyleList() const { return startStyleList; }
    CComboList* getEndStyleList() const { return endStyleList; }
    CFontSetting* getFontEditor() const { return fontEditor; }
    CColor* getColorEditor() const { return colorEditor; }
    CComboList* getNamingList() const { return namingList; }
    CLabel* getUnitEditor() const { return unitEditor; }
    CToolList* getBasicPage() const { return basicPage; }
    CToolList* getAdvancedPage() const { return advancedPage; }

    /// The four naming patterns in list order: "Composition name", "Code number", "Code number
    /// Composition name", "Composition name Code number".
    static QStringList namingPatterns();

signals:
    void signalActionButtonClicked(CTechnicalDescripton::ActionButtonType buttonType);
    void signalChange();
    void signalChangeNameType();
    void signalExecuteCommand(std::shared_ptr<cmd::Base> command);

public slots:
    void actionButtonClicked(QVariant data);
    void saveAdditionalSettingsAsDefault();
    void slotChangeUnitText();

private:
    /// The font of the stored defaults; a size or weight below 1 keeps the toolkit's default.
    static QFont storedFont();
    /// The stored naming pattern; before anything was stored the BRUX edition names by code number
    /// and composition name.
    static QString storedNamePattern();

    DesignerSheet* designer = nullptr;
    CToolList* basicPage = nullptr;
    CToolList* advancedPage = nullptr;
    CButtonsGroup* actionButtons = nullptr;
    CInvert* drawArrowsSwitch = nullptr;
    CInvert* anonymousSwitch = nullptr;
    CInvert* virtualSwitch = nullptr;
    CInvert* compareSwitch = nullptr;
    CComboList* startStyleList = nullptr;
    CComboList* endStyleList = nullptr;
    CFontSetting* fontEditor = nullptr;
    CColor* colorEditor = nullptr;
    CComboList* namingList = nullptr;
    CLabel* unitEditor = nullptr;
    CSheetTechnicalDescItems* itemsManager = nullptr;
};
