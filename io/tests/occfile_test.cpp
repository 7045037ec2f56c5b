#include "io/files/occ/occfailuredescriber.h"
#include "io/files/occ/occfile.h"
#include "io/files/occ/occprogressindicator.h"
#include "io/files/occ/occsignalguard.h"
#include "system/application.h"
#include "system/task.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Message_ProgressScope.hxx>
#include <STEPControl_Writer.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Trsf.hxx>

#include <atomic>
#include <csignal>
#include <cstddef>
#include <malloc.h>
#include <memory>
#include <thread>

// Under a sanitizer its allocator serves the heap: its own count is the one to ask, and under
// AddressSanitizer LeakSanitizer may be told what not to count.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOK_TEST_LSAN 1
#endif
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZOK_TEST_SANITIZER_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZOK_TEST_LSAN 1
#define ZOK_TEST_SANITIZER_HEAP 1
#endif
#if defined(__SANITIZE_THREAD__)
#define ZOK_TEST_SANITIZER_HEAP 1
#endif
#ifdef ZOK_TEST_SANITIZER_HEAP
#include <sanitizer/allocator_interface.h>
#endif
#ifdef ZOK_TEST_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace {

void silenceKernel()
{
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
}

double volumeOf(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

TopoDS_Shell firstShellOf(const TopoDS_Shape& shape)
{
    TopExp_Explorer shells(shape, TopAbs_SHELL);
    return TopoDS::Shell(shells.Current());
}

TopoDS_Shape moved(const TopoDS_Shape& shape, double dx)
{
    gp_Trsf trsf;
    trsf.SetTranslation(gp_Vec(dx, 0, 0));
    return shape.Moved(TopLoc_Location(trsf));
}

// Two solids (box 10x20x30, cylinder r 5 h 10) and the shell of a 2x2x2 cube that belongs to no solid.
TopoDS_Compound twoSolidsAndAFreeShell()
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    builder.Add(compound, BRepPrimAPI_MakeBox(10, 20, 30).Shape());
    builder.Add(compound, moved(BRepPrimAPI_MakeCylinder(5, 10).Shape(), 50));
    builder.Add(compound, moved(firstShellOf(BRepPrimAPI_MakeBox(2, 2, 2).Shape()), 100));
    return compound;
}

bool writeStep(const TopoDS_Shape& shape, const QString& path)
{
    STEPControl_Writer writer;
    if (writer.Transfer(shape, STEPControl_AsIs) != IFSelect_RetDone)
        return false;
    return writer.Write(path.toUtf8().constData()) == IFSelect_RetDone;
}

bool writeIges(const TopoDS_Shape& shape, const QString& path)
{
    IGESControl_Controller::Init();
    IGESControl_Writer writer("MM", 1); // B-rep solids
    if (!writer.AddShape(shape))
        return false;
    writer.ComputeModel();
    return writer.Write(path.toUtf8().constData());
}

// Closes every message box the import shows and keeps their texts.
class BoxCatcher
{
public:
    BoxCatcher()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                titles << box->windowTitle();
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer.start(10);
    }
    QStringList titles;
    QStringList texts;

private:
    QTimer timer;
};

struct ImportRun
{
    std::unique_ptr<OCCFile> file;
    int finishedImports = 0;
    bool taskFinished = false;
};

// Bytes of heap in use by the whole process.
std::size_t heapInUse()
{
#ifdef ZOK_TEST_SANITIZER_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// An import of a damaged file, whose leaks LeakSanitizer does not count. Such a file can make the
// kernel fault in the middle of a transfer: the fault becomes a Standard_Failure thrown from the
// signal handler, past the kernel's own clean-up of the faulting frames, and its reader also drops
// entities it half-read from malformed records. What is lost there is the kernel's, the price of
// surviving the fault; imports of sound files are held to no growth by
// importingTheSameFile100TimesDoesNotGrowTheHeap.
class DamagedFileImport : public OCCFile
{
public:
    using OCCFile::OCCFile;

protected:
    void run() override
    {
#ifdef ZOK_TEST_LSAN
        __lsan::ScopedDisabler kernelLossesOnDamagedInput;
#endif
        OCCFile::run();
    }
};

enum class Input { Sound, Damaged };

ImportRun runImport(const QString& path, Input input = Input::Sound)
{
    ImportRun run;
    if (input == Input::Damaged)
        run.file = std::make_unique<DamagedFileImport>(path);
    else
        run.file = std::make_unique<OCCFile>(path);
    auto imports = std::make_shared<std::atomic<int>>(0);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // finishedImport comes from the import thread; taskFinished follows on this one.
    QObject::connect(
        run.file.get(), &OCCFile::finishedImport, run.file.get(), [imports] { ++*imports; }, Qt::DirectConnection);
    QObject::connect(run.file.get(), &Task::taskFinished, run.file.get(), [finished] { *finished = true; });
    run.file->import();
    QElapsedTimer clock;
    clock.start();
    while (!*finished && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    run.taskFinished = *finished;
    run.finishedImports = *imports;
    return run;
}

class OCCFileTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { silenceKernel(); }

    QString path(const QString& name) const { return dir.filePath(name); }

    QString fixtureStep()
    {
        const QString file = path(QStringLiteral("device.step"));
        if (!QFile::exists(file)) {
            EXPECT_TRUE(writeStep(twoSolidsAndAFreeShell(), file));
        }
        return file;
    }

    QString fixtureIges()
    {
        const QString file = path(QStringLiteral("device.iges"));
        if (!QFile::exists(file)) {
            EXPECT_TRUE(writeIges(twoSolidsAndAFreeShell(), file));
        }
        return file;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(OCCFileTest, stepWithTwoSolidsAndAFreeShellGivesThreeSolidsSolidsFirst)
{
    ImportRun run = runImport(fixtureStep());
    ASSERT_TRUE(run.taskFinished);
    EXPECT_EQ(run.finishedImports, 1);
    EXPECT_EQ(run.file->getStatus(), OCCFile::COMPLETED);
    const QList<TopoDS_Shape> shapes = run.file->getResults();
    ASSERT_EQ(shapes.size(), 3);
    for (const TopoDS_Shape& shape : shapes)
        EXPECT_EQ(shape.ShapeType(), TopAbs_SOLID);
    EXPECT_NEAR(volumeOf(shapes[0]), 6000.0, 1e-3);
    EXPECT_NEAR(volumeOf(shapes[1]), M_PI * 25 * 10, 1e-3);
    EXPECT_NEAR(std::abs(volumeOf(shapes[2])), 8.0, 1e-6); // the free shell, made a solid
    // Locations are removed: every result stands at the identity.
    for (const TopoDS_Shape& shape : shapes)
        EXPECT_TRUE(shape.Location().IsIdentity());
    EXPECT_EQ(run.file->getPos(), 100);
    EXPECT_EQ(run.file->getEnd(), 100);

    EXPECT_EQ(run.file->takeShape().ShapeType(), TopAbs_SOLID);
    EXPECT_EQ(run.file->getResults().size(), 2);
}

TEST_F(OCCFileTest, fileNamesAreRecognisedByTheirEndInAnyCase)
{
    ASSERT_TRUE(writeIges(BRepPrimAPI_MakeBox(4, 5, 6).Shape(), path(QStringLiteral("plain.iges"))));
    const QString step = fixtureStep();
    struct Case
    {
        const char* name;
        bool isStep;
    };
    for (const Case& c : {Case{"a.STP", true}, Case{"b.Step", true}, Case{"cstep", true}, Case{"d.IGES", false},
                          Case{"e.igs", false}, Case{"f.IgS", false}}) {
        SCOPED_TRACE(c.name);
        const QString target = path(QString::fromLatin1(c.name));
        ASSERT_TRUE(QFile::copy(c.isStep ? step : path(QStringLiteral("plain.iges")), target));
        ImportRun run = runImport(target);
        ASSERT_TRUE(run.taskFinished);
        EXPECT_EQ(run.finishedImports, 1);
        EXPECT_EQ(run.file->getStatus(), OCCFile::COMPLETED);
        if (c.isStep) {
            EXPECT_EQ(run.file->getResults().size(), 3);
        } else {
            ASSERT_EQ(run.file->getResults().size(), 1); // the transfer's one shape, as it came
            EXPECT_NEAR(std::abs(volumeOf(run.file->getResults().first())), 120.0, 1e-3);
        }
    }
}

// An unknown name used to end the import without any word to its starter, which waited forever.
TEST_F(OCCFileTest, unknownFileTypeIsReportedWhenTheTaskFinishes)
{
    const QString target = path(QStringLiteral("model.stl"));
    ASSERT_TRUE(QFile::copy(fixtureStep(), target));
    BoxCatcher boxes;
    ImportRun run = runImport(target);
    ASSERT_TRUE(run.taskFinished);
    EXPECT_EQ(run.finishedImports, 0);
    EXPECT_EQ(run.file->getStatus(), OCCFile::RUNNING);
    EXPECT_EQ(run.file->getReadResult(), OCCFile::UNKNOWN_FILE_TYPE);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Unknown file type: ") + target});
}

TEST_F(OCCFileTest, missingStepFileShowsTheBoxAndNeverFinishesTheImport)
{
    const QString missing = path(QStringLiteral("missing.step"));
    BoxCatcher boxes;
    ImportRun run = runImport(missing);
    ASSERT_TRUE(run.taskFinished);
    EXPECT_EQ(run.finishedImports, 0);
    EXPECT_EQ(run.file->getStatus(), OCCFile::RUNNING);
    EXPECT_EQ(run.file->getReadResult(), OCCFile::READ_FAILED);
    EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("Error while reading STEP file...")});
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Cannot read STEP file ") + missing});
}

// An unreadable IGES file used to complete as a successful import without shapes.
TEST_F(OCCFileTest, unreadableIgesFileIsAReadErrorNotAnEmptyImport)
{
    const QString missing = path(QStringLiteral("missing.igs"));
    BoxCatcher boxes;
    ImportRun run = runImport(missing);
    ASSERT_TRUE(run.taskFinished);
    EXPECT_EQ(run.finishedImports, 0);
    EXPECT_EQ(run.file->getReadResult(), OCCFile::READ_FAILED);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Cannot read IGES file ") + missing});
}

// The kernel's writer turns free faces into shells, so loose edges stand for geometry that is neither
// a solid nor a shell.
TEST_F(OCCFileTest, stepWithoutSolidsOrShellsCompletesWithoutShapes)
{
    const QString file = path(QStringLiteral("edges.step"));
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    builder.Add(compound, BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge());
    builder.Add(compound, BRepBuilderAPI_MakeEdge(gp_Pnt(0, 5, 0), gp_Pnt(10, 5, 3)).Edge());
    ASSERT_TRUE(writeStep(compound, file));
    ImportRun run = runImport(file);
    ASSERT_TRUE(run.taskFinished);
    EXPECT_EQ(run.finishedImports, 1);
    EXPECT_EQ(run.file->getStatus(), OCCFile::COMPLETED);
    EXPECT_TRUE(run.file->getResults().isEmpty());
}

// Damaged files must end as read errors or plain imports: a kernel exception escaping the thread
// would end the whole program.
TEST_F(OCCFileTest, damagedStepFilesNeverEscapeTheImport)
{
    QFile source(fixtureStep());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray good = source.readAll();
    QList<QByteArray> variants;
    for (int cut : {0, 20, good.size() / 3, good.size() / 2, good.size() - 40})
        variants << good.left(cut);
    for (int step : {97, 331, 1009}) {
        QByteArray mutated = good;
        for (int i = step; i < mutated.size(); i += step)
            mutated[i] = static_cast<char>("#(),;'=0"[i % 8]);
        variants << mutated;
    }
    BoxCatcher boxes;
    for (int i = 0; i < variants.size(); ++i) {
        SCOPED_TRACE(i);
        const QString file = path(QStringLiteral("damaged%1.step").arg(i));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(variants[i]);
        out.close();
        ImportRun run = runImport(file, Input::Damaged); // an escaped exception is thrown again here and fails the test
        ASSERT_TRUE(run.taskFinished);
        if (run.file->getStatus() != OCCFile::COMPLETED) {
            EXPECT_EQ(run.file->getReadResult(), OCCFile::READ_FAILED);
        }
    }
}

// The kernel sets up its STEP and IGES translators once per process; after that an import must leave
// nothing behind, or a user who imports device after device loses memory with each. The leak check lets
// an IGES model that nothing holds pass (the kernel loses one when it faults on a damaged file), so this
// count is what holds sound IGES imports to losing nothing.
TEST_F(OCCFileTest, importingTheSameFile100TimesDoesNotGrowTheHeap)
{
    struct Case
    {
        QString file;
        int imports;
    };
    // A lost transfer session of the STEP file is tens of kilobytes; a lost model of the IGES one is about
    // one and a half (its session still clears the entities), so that one takes more imports to show.
    for (const Case& c : {Case{fixtureStep(), 100}, Case{fixtureIges(), 300}}) {
        SCOPED_TRACE(c.file.toStdString());
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(runImport(c.file).finishedImports, 1);
        const std::size_t before = heapInUse();
        for (int i = 0; i < c.imports; ++i)
            ASSERT_EQ(runImport(c.file).finishedImports, 1) << i;
        const std::size_t after = heapInUse();
        EXPECT_LT(after, before + 256 * 1024) << "heap grew from " << before << " to " << after << " bytes";
    }
}

TEST(OCCProgressIndicator, kernelProgressBecomesTaskPosition)
{
    Task task(QStringLiteral("t"), QString(), -1);
    task.setPos(33);
    Handle(OCCProgressIndicator) indicator = new OCCProgressIndicator(&task);
    EXPECT_EQ(task.getPos(), 0);
    EXPECT_EQ(task.getEnd(), 100);
    {
        Message_ProgressScope scope(indicator->Start(), "transfer", 8);
        scope.Next(3);
        EXPECT_EQ(task.getPos(), 37); // 3/8 = 0.375, truncated
        scope.Next(5);
        EXPECT_EQ(task.getPos(), 100);
    }
}

// A fault of the kernel on a guarded thread becomes its failure; anywhere else the process's own
// handling (here the default action) stays.
TEST(OCCSignalGuard, faultOnAGuardedThreadBecomesAKernelFailure)
{
    bool caught = false;
    std::thread([&caught] {
        OCCSignalGuard guard;
        try {
            OCC_CATCH_SIGNALS
            std::raise(SIGSEGV);
        } catch (const Standard_Failure&) {
            caught = true;
        }
    }).join();
    EXPECT_TRUE(caught);
    EXPECT_EXIT(
        {
            OCCSignalGuard::install();
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
}

// The application object's last catch point learns the kernel's failures from this library.
TEST(OCCFailureDescriber, kernelFailureIsDescribedToTheApplication)
{
    bool known = false;
    QString message;
    try {
        throw Standard_Failure("kernel says no");
    } catch (...) {
        message = Application::describeCurrentException(&known);
    }
    EXPECT_TRUE(known);
    EXPECT_EQ(message, QStringLiteral("kernel says no"));
    try {
        throw 42;
    } catch (...) {
        Application::describeCurrentException(&known);
    }
    EXPECT_FALSE(known);
}
