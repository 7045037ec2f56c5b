#pragma once

// Helpers of the tests of the sheet actions and of placing projects on complex schemes and sheets: a
// window that opens the placement members to the test (in the project window of
// mainframeprojectsupport.h), the messages the window hands to UserInfo, and an answerer of the
// choosers, the file dialogs and the template dialog that these actions run.

#include "mainframecompositionsupport.h"
#include "mainframeopensupport.h"

#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "gui/frames/sheettemplatedialog.h"
#include "gui/widgets/listselector.h"
#include "system/userinfo.h"
#include "testsupport/modalanswerer.h"

#include <QBuffer>
#include <QDataStream>
#include <QFileDialog>
#include <QListWidget>
#include <QTreeWidget>

#include <memory>

namespace placementtest {

/// The main window with the placement members open to the test.
class PlacementProbe : public selectiontest::SelectionProbe
{
public:
    using MainFrame::addProjectToComplex;
    using MainFrame::addProjectToSheet;
    using MainFrame::getSchemeIndexToComplexProjectFromUser;
};

/// The project window with a PlacementProbe in place of its plain window.
class Window : public projecttest::ProjectWindow
{
public:
    Window()
    {
        window.reset();
        window = std::make_unique<PlacementProbe>();
        window->setProjectManager(&manager, false);
    }

    PlacementProbe* operator->() const { return probe(); }
    PlacementProbe* probe() const { return static_cast<PlacementProbe*>(window.get()); }
};

/// One message handed to UserInfo: its text and title.
struct Message
{
    QString text;
    QString title;
};

/// Records the information and warning messages handed to UserInfo from construction on.
class Messages
{
public:
    Messages()
    {
        UserInfo* info = UserInfo::getInstance();
        if (!info)
            return;
        QObject::connect(info, &UserInfo::sigShowMessageWarn, &context,
                         [this](const QString& text, const QString&, const QString& title) {
                             warnings.append({text, title});
                         });
        QObject::connect(info, &UserInfo::sigShowMessageInfo, &context,
                         [this](const QString& text, const QString&, const QString& title) {
                             infos.append({text, title});
                         });
    }

    QStringList warningTexts() const
    {
        QStringList texts;
        for (const Message& m : warnings)
            texts << m.text;
        return texts;
    }

    QList<Message> warnings;
    QList<Message> infos;

private:
    QObject context;
};

/// Answers the choosers (ListSelector: the entry of index pick, none when pick is negative: the
/// chooser is rejected), the file dialogs (the file, or cancel when empty) and the sheet template
/// dialog (accepted on the row templateRow, rejected when negative). Records what each showed.
class DialogAnswers
{
public:
    DialogAnswers()
        : answerer([this](QWidget* widget) {
              if (auto* selector = qobject_cast<ListSelector*>(widget)) {
                  chooserTitles << selector->windowTitle();
                  auto* list = selector->findChild<QListWidget*>();
                  QStringList texts;
                  for (int i = 0; list && i < list->count(); ++i)
                      texts << list->item(i)->text();
                  chooserEntries << texts;
                  if (list && pick >= 0 && pick < list->count())
                      selector->select(list->item(pick));
                  else
                      selector->reject();
              } else if (auto* files = qobject_cast<QFileDialog*>(widget)) {
                  fileFilters << files->nameFilters().join(QStringLiteral(";;"));
                  if (file.isEmpty()) {
                      static_cast<QDialog*>(files)->reject();
                  } else {
                      files->selectFile(file);
                      static_cast<QDialog*>(files)->accept();
                  }
              } else if (auto* templates = qobject_cast<SheetTemplateDialog*>(widget)) {
                  QTreeWidget* tree = templates->getTree();
                  QStringList texts;
                  for (int i = 0; i < tree->topLevelItemCount(); ++i)
                      texts << tree->topLevelItem(i)->text(0);
                  templateEntries << texts;
                  if (templateRow >= 0 && templateRow < tree->topLevelItemCount()) {
                      tree->setCurrentItem(tree->topLevelItem(templateRow));
                      templates->accept();
                  } else {
                      templates->reject();
                  }
              }
          })
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    int pick = 0;
    QString file;
    int templateRow = 0;

    QStringList chooserTitles;
    QList<QStringList> chooserEntries;
    QStringList fileFilters;
    QList<QStringList> templateEntries;

private:
    zoktest::WidgetAnswerer answerer;
};

/// The complex elements of the complex project's scheme.
inline QList<std::shared_ptr<ComplexElement>> complexElements(const std::shared_ptr<ComplexProject>& project)
{
    return project && project->getComplexScheme() ? project->getComplexScheme()->getComplexElements()
                                                  : QList<std::shared_ptr<ComplexElement>>();
}

/// The complex scheme as bytes (its own serialize): the undo of a placement gives these back.
inline QByteArray schemeBytes(const std::shared_ptr<ComplexProject>& project)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_4_6);
    if (project && project->getComplexScheme())
        project->getComplexScheme()->serialize(out);
    return bytes;
}

/// Undo of the last step (a placement) gives the scheme's bytes from before it and the project no longer
/// shown; redo brings the same elements back. The comparison is of the scheme: the copy of the placed
/// project that the complex project keeps stays after an undo (the command's own matter), and the scheme
/// numbers the connection labels of an element put back anew.
inline void expectPlacementUndoRedo(MainFrame* window, const std::shared_ptr<ComplexProject>& complex,
                                    const ProjectPtr& placed, const QByteArray& schemeBefore)
{
    const QList<std::shared_ptr<ComplexElement>> elements = complexElements(complex);
    const int size = schemeBytes(complex).size();
    CommandsHistory* history = compositiontest::historyOf(window, complex);
    ASSERT_TRUE(history && history->isUndo());
    history->undo();
    ASSERT_TRUE(compositiontest::drained(window));
    EXPECT_EQ(schemeBytes(complex), schemeBefore) << "after undo";
    EXPECT_FALSE(complex->containsPGUID(placed->getPGUID()));
    history->redo();
    ASSERT_TRUE(compositiontest::drained(window));
    EXPECT_EQ(complexElements(complex), elements) << "after redo";
    EXPECT_EQ(schemeBytes(complex).size(), size);
    EXPECT_TRUE(complex->containsPGUID(placed->getPGUID()));
}

/// The electric-scheme projections on the sheet, in sheet order.
inline QList<std::shared_ptr<ElectricSchemeProjection>> schemeProjections(const std::shared_ptr<Sheet>& sheet)
{
    QList<std::shared_ptr<ElectricSchemeProjection>> found;
    if (!sheet)
        return found;
    for (const SheetComponentPtr& component : *sheet->getComponents())
        if (auto projection = std::dynamic_pointer_cast<ElectricSchemeProjection>(component))
            found << projection;
    return found;
}

/// A switchboard project "name" made as the program makes new ones, with electric schemes of these
/// names (the default scheme is replaced; no names: no scheme at all).
inline ProjectPtr switchboardWithSchemes(const QString& name, const QStringList& schemeNames)
{
    ProjectPtr project = opentest::makeProject(Project::SWITCHBOARD_PROJECT, name);
    project->getElectricSchemes()->clear();
    for (const QString& schemeName : schemeNames) {
        auto scheme = std::make_shared<ElectricScheme>();
        scheme->setElectricSchemeName(schemeName);
        project->addElectricScheme(scheme);
    }
    return project;
}

} // namespace placementtest
