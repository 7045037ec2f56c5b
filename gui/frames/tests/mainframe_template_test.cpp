// Reading a sheet template into the current project from the main window: a switchboard sheet read
// into a complex project keeps only the kinds a complex project can hold; a damaged template adds nothing.

#include "gui/frames/tests/mainframesavesupport.h"

#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"

#include <QColor>
#include <QFileInfo>
#include <QFont>

namespace {

// Both tests take the same route: writeTemplate puts a real template file on disk, readTemplate
// loads it, and the reader goes straight to _slotFinishedReadTemplate, so the slot runs in the
// test body with a file the test controls.
class MainFrameTemplate : public savetest::SaveFixture
{
protected:
    /// A template written from a sheet of a switchboard project, with every kind a complex project
    /// cannot hold and a text.
    QString writeTemplate(const QString& name)
    {
        auto board = std::make_shared<SwitchboardProject>();
        auto sheet = std::make_shared<Sheet>(board.get(), 0);
        sheet->addComponent(std::make_shared<ModelviewProjection>());
        sheet->addComponent(std::make_shared<TechnicalDescriptionSheet>());
        sheet->addComponent(std::make_shared<DescriptionArrowSheet>());
        sheet->addComponent(std::make_shared<DimensionSheet>());
        sheet->addComponent(std::make_shared<TextSheet>(QStringLiteral("kept"), QFont(), QColor(Qt::black)));
        const QString file = path(name);
        QByteArray bytes;
        {
            // The inner scope ends the stream before the bytes go to the writer. The stream
            // version is pinned because QDataStream otherwise takes the default of the Qt in use,
            // and the layout of the bytes could change with it.
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_6);
            sheet->serialize(out);
        }
        auto writer = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
        // EXPECT is used although nothing later makes sense after a failure: gtest's ASSERT macros
        // return without a value and do not compile in a function that returns a QString.
        EXPECT_EQ(writer->write(file, bytes, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
        EXPECT_TRUE(writer->getStatus() & BaseFile::STATUS_COMPLETE) << writer->getErrorString().toStdString();
        EXPECT_TRUE(QFileInfo::exists(file));
        return file;
    }

    static std::shared_ptr<ZOKFile> readTemplate(const QString& file)
    {
        auto reader = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
        // The outcome of the read is not checked here, because the damaged template passes through
        // this helper too and its reader must still reach the slot.
        reader->read(file, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
        return reader;
    }
};

TEST_F(MainFrameTemplate, SwitchboardTemplateReadIntoAComplexProjectLosesTheKindsItCannotHold)
{
    projecttest::ComplexSchemeProject complex = projecttest::makeComplexSchemeProject();
    window->showComplex(complex.project);
    ProjectGUI* tab = window->tab(complex.project);
    const QString file = writeTemplate(QStringLiteral("Frame.ytm"));

    frame()->_slotFinishedReadTemplate(readTemplate(file));

    auto* designer = dynamic_cast<DesignerSheet*>(tab->getCurrentDesigner());
    // The text after the assertion is built only on failure; the isEmpty test keeps first() from
    // being called on an empty list.
    ASSERT_NE(designer, nullptr)
        << "the template opens as the tab's current sheet designer; boxes: "
        << (boxes.seen.isEmpty()
                ? std::string()
                : (boxes.seen.first().title + QStringLiteral(" / ") + boxes.seen.first().text).toStdString());
    QList<int> kinds;
    for (const auto& component : *designer->getSheet()->getComponents())
        kinds << component->getType();
    // Comparing the whole list checks number and kind together: five components were written and
    // exactly one may remain.
    EXPECT_EQ(kinds, QList<int>{7});
    EXPECT_TRUE(boxes.seen.isEmpty());
}

TEST_F(MainFrameTemplate, DamagedTemplateAddsNothing)
{
    projecttest::ComplexSchemeProject complex = projecttest::makeComplexSchemeProject();
    window->showComplex(complex.project);
    ProjectGUI* tab = window->tab(complex.project);
    // Counted after showComplex, so designers the tab already has are part of the baseline.
    const int designers = tab->getDesigners().size();
    const QString file = writeTemplate(QStringLiteral("Cut.ytm"));
    {
        // The scope closes the file before it is read again. Halving rounds down, so 1001 bytes
        // would become 500.
        QFile cut(file);
        ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
        ASSERT_TRUE(cut.resize(cut.size() / 2));
    }

    frame()->_slotFinishedReadTemplate(readTemplate(file));

    EXPECT_EQ(tab->getDesigners().size(), designers);
    ASSERT_FALSE(boxes.seen.isEmpty());
    EXPECT_EQ(boxes.seen.first().title, QStringLiteral("Open template ..."));
}

} // namespace
