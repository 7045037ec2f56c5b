#pragma once

#include "workpanes_export.h"

#include "core/x/designer/designer.h"
#include "gui/toolbox/component/ctoollist.h"

#include <QSet>
#include <QString>
#include <QVariant>

#include <memory>

class BaseFile;
class CComboList;
class CGridStep;

/// The page of the sheet settings panel: the sheet template, the paper format, the orientation and
/// the grid interval. It only reports choices; the panel turns them into commands.
///
/// Template files are listed by their base names at once and read on the file manager's worker; each
/// item takes the sheet name stored in its file when that read has finished. Only the head of the
/// stored sheet and its name are read (SheetTemplateName), every length checked against the data: a damaged or
/// hostile file keeps its base name and is logged. Reads still running when the page goes are dropped.
class WORKPANES_EXPORT CSheetSettings : public CToolList
{
    Q_OBJECT

public:
    /// The grid editor starts from the designer's grid step.
    CSheetSettings(Designer* designer, QWidget* parent = nullptr);
    ~CSheetSettings() override;

    /// Selects the paper format item holding the value (no change when none does).
    void setCurrentPaperFormat(QVariant value);
    /// Selects the orientation item holding the value (no change when none does).
    void setCurrentOrientationFormat(QVariant value);

    /// The data of the first template item, which stands for the sheet shown when the panel opened.
    QVariant getCurrentMark() const { return currentMark; }
    CComboList* getTemplateList() const { return templateList; }
    CComboList* getPaperFormatList() const { return paperFormatList; }
    CComboList* getOrientationList() const { return orientationList; }
    CGridStep* getGridStep() const { return gridStep; }
    /// Template reads started and not yet taken.
    int getPendingTemplateReads() const { return pendingReads.size(); }

signals:
    void signalChangeTemplate(QVariant data);
    void signalChangePaperFormat(QVariant data);
    void sigChangeOrientation(QVariant data);
    void signalChangeGridStep(REAL step);
    /// The last template read started has been taken (named, or logged as failed).
    void signalTemplateNamesRead();

protected:
    void createPaperFormatItems();
    void createTemplateItems();
    /// Index of the template item holding the path; -1 when none does.
    int findIndexData(QString path);
    /// Starts reading one template file on the file manager's worker.
    void startOpeningName(QString path);

protected slots:
    void slotFinishedReadTemplate(std::shared_ptr<BaseFile> file);

private:
    /// The path's read has been taken: forgets it, announcing when none is left.
    void readTaken(const QString& path);

    QVariant currentMark;
    CComboList* templateList = nullptr;
    CComboList* paperFormatList = nullptr;
    CComboList* orientationList = nullptr;
    CGridStep* gridStep = nullptr;
    QSet<QString> pendingReads;
};
