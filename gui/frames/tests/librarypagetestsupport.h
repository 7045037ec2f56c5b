#pragma once

// Helpers of the library page tests: a page whose explorer settings (name mode, search modes, icon
// size, library manager) are set by the test, in-memory entries and libraries, and picture resources
// ":/lib/3D<cuid><n>.png" / ":/lib/electric<cuid>0.png" compiled by the resource compiler and
// registered for the test's lifetime.

#include "gui/frames/libraries/explorer/librarypage.h"

#include "gui/widgets/librarytreewidgetitem.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"

#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "library/tests/librarytestsupport.h"

#include "core/model/projects/parameters/parameter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QResource>

#include <memory>

namespace pagetest {

/// A library page with the settings the explorer would give, set by the test.
class TestPage : public LibraryPage
{
public:
    explicit TestPage(int type)
    {
        init(nullptr);
        setType(type);
    }

    using LibraryPage::cloneItemToSearchResult;
    using LibraryPage::contain;
    using LibraryPage::isContainParameter;

    int mode = 0;
    int search = 1;
    LibraryManager* manager = nullptr;

protected:
    int nameMode() const override { return mode; }
    int searchModes() const override { return search; }
    LibraryManager* libraryManager() const override { return manager; }
};

/// An entry of library key 7 with the name and catalogue path; parameters as label texts.
inline std::shared_ptr<CompositionData> entry(const QString& name, const QStringList& path = {},
                                              const QList<QPair<QString, QString>>& labels = {})
{
    auto data = std::make_shared<CompositionData>();
    CUID cuid;
    cuid.setLibraryKey(7);
    data->setCUID(cuid);
    data->setname(name);
    data->sethierarchy(path);
    for (const auto& label : labels)
        data->setParameterValue(label.first, label.second, true);
    return data;
}

inline std::shared_ptr<Library> library(const QString& name, int priority = 3)
{
    auto lib = std::make_shared<Library>();
    lib->setName(name);
    lib->setPriority(priority);
    return lib;
}

inline LibraryTreeWidgetItem* topLevel(LibraryPage& page, const QString& text)
{
    TreeWidgetOnLabel* tree = page.getTreeWidget();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == text)
            return static_cast<LibraryTreeWidgetItem*>(tree->topLevelItem(i));
    return nullptr;
}

inline QTreeWidgetItem* childOf(QTreeWidgetItem* parent, const QString& text)
{
    if (!parent)
        return nullptr;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    return nullptr;
}

/// Picture resources registered under ":/"; unregistered when the bundle goes.
class PictureBundle
{
public:
    /// names: resource paths below ":/", e.g. "lib/3D<cuid>0.png".
    explicit PictureBundle(const QStringList& names)
    {
        QList<QPair<QString, QImage>> files;
        int n = 0;
        for (const QString& name : names) {
            QImage image(8, 8, QImage::Format_ARGB32);
            image.fill(QColor::fromHsv((++n * 47) % 360, 200, 200));
            files.append({name, image});
        }
        data = librarytest::compileResources(files);
        registered = QResource::registerResource(reinterpret_cast<const uchar*>(data.constData()));
        EXPECT_TRUE(registered);
    }
    ~PictureBundle()
    {
        if (registered)
            QResource::unregisterResource(reinterpret_cast<const uchar*>(data.constData()));
    }

private:
    QByteArray data;
    bool registered = false;
};

} // namespace pagetest
