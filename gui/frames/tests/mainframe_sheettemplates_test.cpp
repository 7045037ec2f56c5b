// The main window's sheet template manager page: one page for the window's life, shown as one tab with
// the action's text and icon, and read anew from the template folders at every opening.

#include "mainframetestsupport.h"

#include "gui/frames/sheettemplatesmanager.h"
#include "gui/toolbox/tests/sheettemplatefiles.h"

#include <QPointer>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Reads column 0 in tree order, so comparing the result with a list checks the order of the
// templates as well as their names.
QStringList userTexts(const SheetTemplatesManager* page)
{
    QStringList texts;
    for (int i = 0; i < page->getUserTree()->topLevelItemCount(); ++i)
        texts << page->getUserTree()->topLevelItem(i)->text(0);
    return texts;
}

// Walks over all the positions instead of asking indexOf, which stops at the first match and would
// hide a second tab of the same page.
int tabsOf(const QTabWidget* tabs, const QWidget* page)
{
    int count = 0;
    for (int i = 0; i < tabs->count(); ++i)
        count += tabs->widget(i) == page ? 1 : 0;
    return count;
}

} // namespace

TEST(MainFrameSheetTemplates, TheActionShowsOneRefreshedPageAsTheCurrentTab)
{
    templatefiles::TemplateFolders folders;
    templatefiles::writeBytes(folders.userPath(QStringLiteral("First.ytm")), "first");
    mainframetest::Window window;
    QAction* action = window.action("actionSheet_templates_manager");
    auto* tabs = window.child<QTabWidget>("mainTabs");
    ASSERT_NE(action, nullptr);
    ASSERT_NE(tabs, nullptr);

    action->trigger();
    // QPointer turns null when the page is destroyed, so the check after closing the tab can tell
    // a kept page from a deleted one.
    QPointer<SheetTemplatesManager> page = qobject_cast<SheetTemplatesManager*>(tabs->currentWidget());
    ASSERT_TRUE(page);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), action->text());
    EXPECT_EQ(userTexts(page), QStringList{QStringLiteral("First")});

    action->trigger();
    EXPECT_EQ(tabsOf(tabs, page), 1) << "a page already among the tabs gets no second tab";

    templatefiles::writeBytes(folders.userPath(QStringLiteral("Second.ytm")), "second");
    // QTabWidget removes nothing by itself on this signal, so the tab goes away through a slot
    // connected to it. Second.ytm is already on disk, while the page last listed just First.
    emit tabs->tabCloseRequested(tabs->indexOf(page));
    ASSERT_TRUE(page) << "closing the tab keeps the page for the next opening";
    EXPECT_EQ(tabsOf(tabs, page), 0);

    action->trigger();
    EXPECT_EQ(tabs->currentWidget(), page.data()) << "the same page comes back";
    EXPECT_EQ(tabsOf(tabs, page), 1);
    EXPECT_EQ(userTexts(page), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
}
