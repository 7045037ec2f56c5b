#pragma once

// Helpers of the bond panel tests: a bond type table written to a bond types file by our writer and
// read back into the program-wide table (and taken out again), picks aimed at known points of the
// 3D designer's front view, and an answerer of nested context menus.

#include "support/commandtestsupport.h"

#include "core/x/designer/designer3d.h"
#include "core/x/xcore/xoc3dcore.h"
#include "io/files/basecompositionbonds.h"
#include "io/files/basefile.h"
#include "io/files/zokfile.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <V3d_View.hxx>

#include <gtest/gtest.h>

#include <memory>

namespace bondtest {

/// A bond type table put into the program-wide table through a bond types file, as the library
/// loader does; remove() takes every entry it added out again.
class BondTypeTable
{
public:
    BondTypeTable(const QStringList& oldTypes, const QStringList& newTypes) : oldTypes(oldTypes)
    {
        auto table = BaseCompositionBonds::getInstance();
        for (const QString& name : oldTypes)
            table->addBond(name, false, {});
        for (const QString& name : newTypes)
            table->addBondNewType(name);
        QByteArray body;
        {
            QBuffer buffer(&body);
            buffer.open(QIODevice::WriteOnly);
            QDataStream out(&buffer);
            table->serialize(out);
        }
        path = dir.filePath(QStringLiteral("bonds.ycb"));
        auto written = std::make_shared<ZOKFile>(ZOKFile::BondTypesFile);
        EXPECT_EQ(written->write(path, body, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0)
            << written->getErrorString().toStdString();
        remove();

        auto read = std::make_shared<ZOKFile>(ZOKFile::BondTypesFile);
        read->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
        std::unique_ptr<QDataStream> in(read->getDataStreamToRead());
        EXPECT_TRUE(in != nullptr) << read->getErrorString().toStdString();
        if (in)
            table->deserialize(*in, read->getFileFormatVersion());
    }

    ~BondTypeTable() { remove(); }

    void remove()
    {
        auto table = BaseCompositionBonds::getInstance();
        table->removeAllNewBond();
        for (const QString& name : oldTypes)
            table->removeBond(name, BaseCompositionBonds::OldType);
    }

private:
    QStringList oldTypes;
    QTemporaryDir dir;
    QString path;
};

/// Front view (looking along -Z, up Y) fitted to the scene.
inline void frontView(Designer3D* designer)
{
    const Handle(V3d_View) view = designer->getXOC3DCore()->getView();
    view->SetProj(0, 0, 1);
    view->SetUp(0, 1, 0);
    view->FitAll(0.1, false);
    view->Redraw();
}

inline QPoint pixelOf(Designer3D* designer, const gp_Pnt& p)
{
    Standard_Integer x = 0, y = 0;
    designer->getXOC3DCore()->getView()->Convert(p.X(), p.Y(), p.Z(), x, y);
    return QPoint(x, y);
}

/// A left click at the scene point, the pointer first moved there.
inline void click(Designer3D* designer, const gp_Pnt& p)
{
    XOC3DCore* core = designer->getXOC3DCore();
    const QPoint at = pixelOf(designer, p);
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(core, &move);
    QTest::mousePress(core, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(core, Qt::LeftButton, Qt::NoModifier, at);
}

/// Chooses an entry of the next context menu by its path of texts ("Maximum connection count", "2"),
/// from inside the menu's own loop; an empty path closes the menu without a choice.
class MenuAnswerer
{
public:
    explicit MenuAnswerer(QStringList path) : path(std::move(path))
    {
        QTimer::singleShot(0, [this] { answer(); });
    }

    bool shown = false;
    bool chosen = false;

private:
    void answer()
    {
        cmdtest::waitFor([] { return QApplication::activePopupWidget() != nullptr; }, 30000);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = true;
        QMenu* top = menu;
        QAction* target = nullptr;
        for (int i = 0; i < path.size() && menu; ++i) {
            target = nullptr;
            for (QAction* action : menu->actions())
                if (action->text() == path.at(i))
                    target = action;
            if (!target)
                break;
            if (i + 1 < path.size())
                menu = target->menu();
        }
        if (target && !target->menu()) {
            chosen = true;
            target->trigger();
        }
        top->close();
    }

    QStringList path;
};

} // namespace bondtest
