/*
 * Resolves a page choice step by step: a key is looked up to a page, the page to its position, and
 * the position goes to the index overload that the concrete stack implements. The page list and
 * the current index are filled by the derived stacks, so the code here copes with a list that is
 * still null.
 */
#include "gui/toolbox/component/main/cbasetoolboxstack.h"

#include "gui/toolbox/component/ctoollist.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QAction>
#include <QVBoxLayout>

CBaseToolBoxStack::CBaseToolBoxStack(QWidget* parent) : QWidget(parent)
{
    layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
}

CBaseToolBoxStack::~CBaseToolBoxStack()
{
    // Deletes just the list object; the pages in it are widgets and are not deleted here.
    delete pages;
}

void CBaseToolBoxStack::setCurrent(QVariant key)
{
    if (!pages)
        return;
    for (CToolList* page : qAsConst(*pages)) {
        if (page->getData() == key) {
            setCurrent(page);
            return;
        }
    }
}

void CBaseToolBoxStack::setCurrent(CToolList* page)
{
    // A page that is not in the list, or a missing list, arrives at the index overload as -1.
    setCurrent(pages ? pages->indexOf(page) : -1);
}

void CBaseToolBoxStack::sort()
{
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
              QStringLiteral("Not implemented for this type"));
}

void CBaseToolBoxStack::hideChoiceWidget(bool hide)
{
    Q_UNUSED(hide)
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
              QStringLiteral("Not implemented for this type"));
}

void CBaseToolBoxStack::disableToolList(CToolList* page, bool disable)
{
    Q_UNUSED(page)
    Q_UNUSED(disable)
    ZOK_LOG(EMessage::INFO, QStringLiteral("todo"));
}

CToolList* CBaseToolBoxStack::getCurrent()
{
    // The index is -1 until a first page is added.
    if (!pages || currentIndex < 0 || currentIndex >= pages->size())
        return nullptr;
    return pages->at(currentIndex);
}

QVariant CBaseToolBoxStack::getCurrentData()
{
    CToolList* page = getCurrent();
    return page ? page->getData() : QVariant();
}

QList<CToolList*>* CBaseToolBoxStack::getLists()
{
    return pages;
}

QList<QAction*> CBaseToolBoxStack::getActions()
{
    QList<QAction*> actions;
    if (!pages)
        return actions;
    for (CToolList* page : qAsConst(*pages)) {
        // Each call creates a fresh set that lives as long as the stack unless the caller deletes
        // it sooner.
        auto* action = new QAction(page->getTitle(), this);
        action->setData(page->getData());
        actions.append(action);
    }
    return actions;
}
