#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QString>

#include <memory>

class Project;
class Sheet;

namespace cmd {

/// Changes what a sheet designer shows: the paper format, the orientation, the grid step or the
/// whole sheet (given, empty, or read from a sheet-template file on the first run only).
class EDITKIT_EXPORT EditDesignerSettings : public Base
{
    Q_OBJECT

public:
    enum SettingType : qint32 {
        PAPER_FORMAT = 0x1,
        PAPER_ORIENTATION = 0x2,
        GRID_STEP = 0x4,
        SHEET = 0x8,
    };

    /// Paper format (1) or orientation (2).
    EditDesignerSettings(Designer* designer, int value, int settingType);
    EditDesignerSettings(Designer* designer, float gridStep);
    EditDesignerSettings(Designer* designer, std::shared_ptr<Sheet> sheet);
    /// A template file; an empty path gives a fresh empty sheet.
    EditDesignerSettings(Designer* designer, const QString& templatePath);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    /// A template that cannot be read ends with 0x80 and the text "Problem z otwarciem szablonu",
    /// the sheet unchanged.
    ExecutionStatus execute() override;

    int getSettingType() const { return settingType; }
    std::shared_ptr<Sheet> getNewSheet() const { return newSheet; }
    std::shared_ptr<Sheet> getPreviousSheet() const { return previousSheet; }

    /// Reads a sheet template for the project in the calling thread (the same steps as the command);
    /// empty when the file cannot be opened or read.
    static std::shared_ptr<Sheet> readTemplate(const QString& path, Project* project);

private:
    void updateGrid();
    void keepMadeDate(Sheet& replacement) const;

    int settingType = 0;
    int intValue = 0;
    QString templatePath;
    std::shared_ptr<Sheet> previousSheet;
    std::shared_ptr<Sheet> newSheet;
    float gridStep = 0.0f;
};

} // namespace cmd
