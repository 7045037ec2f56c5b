// Building a project from a read project container: as the completion step of the file task on its own
// thread it gives what the same step gives at once in the caller's thread, the same project for a sound
// body and the same failure for a damaged one, and a stop asked while it runs ends it as cancelled.

#include "core/model/projects/projectreader.h"

#include "core/model/compositiongroup.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/valuation.h"
#include "core/model/tests/modeltestsupport.h"
#include "core/model/tests/projecttestsupport.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <atomic>
#include <random>

using namespace projecttest;

namespace {

/// One read of a project container with the build as its completion step.
struct Read
{
    std::shared_ptr<ProjectReader::Outcome> outcome = std::make_shared<ProjectReader::Outcome>();
    int status = 0;
    QThread* buildThread = nullptr;
    QThread* taskThread = nullptr;
};

class ProjectReaderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::silenceKernel(); }

    /// The body in a project container of the folder (frames of 64 bytes, so that it has several).
    QString container(const QString& name, const QByteArray& body)
    {
        const QString path = dir.filePath(name + ZOKFile::getProjectExtension());
        auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        file->setDataFrame(64);
        EXPECT_EQ(file->write(path, body, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
        return path;
    }

    /// Reads the container at once, or on the task's thread and waits for its completion. before runs
    /// in the task's thread ahead of the build.
    static Read read(const QString& path, bool atOnce, std::function<void(BaseFile&)> before = {})
    {
        Read result;
        result.outcome->project = ProjectReader::blankProject(ZOKFile::ProjectFile, false);
        const BaseFile::Callback step = ProjectReader::buildStep(result.outcome);
        auto thread = std::make_shared<std::atomic<QThread*>>(nullptr);
        auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        result.taskThread = file.get();
        QObject context;
        bool completed = false;
        QObject::connect(file.get(), &BaseFile::completed, &context, [&completed] { completed = true; });
        const int started = file->read(
            path,
            [step, thread, before](std::shared_ptr<BaseFile> done) {
                thread->store(QThread::currentThread());
                if (before)
                    before(*done);
                step(done);
            },
            atOnce ? BaseFile::OPTION_SYNCHRONOUS : 0);
        if (!atOnce && started == 0) {
            EXPECT_TRUE(zoktest::waitUntil([&completed] { return completed; }, 120000));
        }
        result.outcome->built.load(std::memory_order_acquire); // the fields below are read after it
        result.status = file->getStatus();
        result.buildThread = thread->load();
        return result;
    }

    /// A project of the current version with what each part of the stored form holds: compositions
    /// (one hidden, one with a child) in a group, a parameter and a valuation.
    static QByteArray richBody()
    {
        auto project = OpenProject::make();
        auto a = composition(QStringLiteral("a"));
        auto b = withChildren(composition(QStringLiteral("b")), {composition(QStringLiteral("b1"))});
        auto c = composition(QStringLiteral("c"));
        project->addComposition(a, false);
        project->addComposition(b, false);
        project->addComposition(c, false);
        project->addCompositionGroup({a, b}, nullptr);
        c->setTransparencyFlag(true);
        c->hide();
        project->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                                       QStringLiteral("k"), QStringLiteral("v")));
        project->addValuation(std::make_shared<Valuation>());
        project->setProjectName(QStringLiteral("rich"));
        return written(*project);
    }

    /// Every composition by name and number, in the project's order: the project tree's content.
    static QStringList tree(const ProjectPtr& project)
    {
        QStringList rows;
        for (const CompositionPtr& composition : project->getAllCompositions())
            rows << QStringLiteral("%1 #%2").arg(composition->getCompositionName()).arg(number(composition));
        rows << QStringLiteral("groups %1").arg(project->getCompositionGroups().size());
        rows << QStringLiteral("schemes %1").arg(project->getElectricSchemes()->size());
        rows << QStringLiteral("sheets %1").arg(project->getSheets()->size());
        rows << QStringLiteral("valuations %1").arg(project->getValuations().size());
        return rows;
    }

    static QString failureOf(const ProjectReader::Outcome& outcome)
    {
        if (outcome.error)
            return outcome.error->getMessage();
        return outcome.foreignError ? QStringLiteral("foreign") : QString();
    }

    QTemporaryDir dir;
};

TEST_F(ProjectReaderTest, buildOnTheTaskThreadGivesTheProjectOfTheBuildAtOnce)
{
    struct Body
    {
        QString name;
        QByteArray bytes;
    };
    // Many compositions make a body of several hundred kilobytes, read in many pieces.
    auto many = OpenProject::make();
    for (int i = 0; i < 600; ++i)
        many->addComposition(
            withChildren(composition(QStringLiteral("m%1").arg(i)), {composition(QStringLiteral("m%1.1").arg(i))}),
            false);
    QList<Body> bodies{{QStringLiteral("rich"), richBody()},
                       {QStringLiteral("empty"), written(*OpenProject::make())},
                       {QStringLiteral("many"), written(*many)}};
    for (const GoldenStream& stream : goldenStreams())
        if (stream.version == ZOKFile::typeFormatVersion(ZOKFile::ProjectFile))
            bodies << Body{QString::fromLatin1(stream.file), golden(QString::fromLatin1(stream.file))};
    bool sawSheet = false;
    for (const Body& body : qAsConst(bodies)) {
        SCOPED_TRACE(body.name.toStdString());
        const QString path = container(body.name, body.bytes);
        const Read atOnce = read(path, true);
        const Read background = read(path, false);
        if (body.name == QStringLiteral("many")) {
            EXPECT_GT(body.bytes.size(), 256 * 1024);
        }
        ASSERT_TRUE(atOnce.outcome->complete) << failureOf(*atOnce.outcome).toStdString();
        ASSERT_TRUE(background.outcome->complete) << failureOf(*background.outcome).toStdString();
        EXPECT_EQ(atOnce.buildThread, QCoreApplication::instance()->thread());
        EXPECT_EQ(background.buildThread, background.taskThread) << "built by the read task, off the window";

        const ProjectPtr expected = atOnce.outcome->project;
        const ProjectPtr project = background.outcome->project;
        EXPECT_EQ(written(*project), written(*expected)) << "the same stored bytes";
        EXPECT_EQ(tree(project), tree(expected));
        EXPECT_EQ(project->getProjectName(), expected->getProjectName());
        EXPECT_EQ(project->getLastDeserializeVersion(), expected->getLastDeserializeVersion());
        EXPECT_EQ(project->getChangedFlag(), 0u);
        if (body.name == QStringLiteral("rich") || body.name == QStringLiteral("many") ||
            body.name.contains(QStringLiteral("v107"))) {
            EXPECT_EQ(written(*project), body.bytes) << "saved back as it was stored";
        }
        // What the window's thread uses lives there, also when a worker read the project.
        for (const auto& sheet : *project->getSheets()) {
            sawSheet = true;
            EXPECT_EQ(sheet->thread(), QCoreApplication::instance()->thread());
        }
        for (const auto& valuation : project->getValuations())
            EXPECT_EQ(valuation->thread(), QCoreApplication::instance()->thread());
    }
    EXPECT_TRUE(sawSheet) << "a body with a sheet was among them";
}

TEST_F(ProjectReaderTest, damagedBodyFailsOnTheTaskThreadAsAtOnce)
{
    const QByteArray whole = richBody();
    QList<QByteArray> damaged;
    for (int end : {0, 4, 16, int(whole.size() / 3), int(whole.size() / 2), int(whole.size() - 1)})
        damaged << whole.left(end);
    for (unsigned seed = 1; seed <= 12; ++seed) {
        QByteArray bytes = whole;
        std::mt19937 random(seed);
        for (int i = 0, changes = 1 + int(random() % 4); i < changes; ++i)
            bytes[int(random() % unsigned(bytes.size()))] = char(random() & 0xff);
        damaged << bytes;
    }
    QByteArray newer = whole;
    qToBigEndian<qint32>(qFromBigEndian<qint32>(newer.constData()) + 1000, newer.data());
    damaged << newer;

    int failures = 0;
    for (int i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        const QString path = container(QStringLiteral("damaged%1").arg(i), damaged.at(i));
        const Read atOnce = read(path, true);
        const Read background = read(path, false);
        EXPECT_EQ(background.status & BaseFile::STATUS_COMPLETE, atOnce.status & BaseFile::STATUS_COMPLETE);
        EXPECT_EQ(background.outcome->complete, atOnce.outcome->complete);
        EXPECT_EQ(failureOf(*background.outcome), failureOf(*atOnce.outcome));
        EXPECT_EQ(background.outcome->observed.first, atOnce.outcome->observed.first);
        EXPECT_EQ(background.outcome->observed.second, atOnce.outcome->observed.second);
        EXPECT_FALSE(background.outcome->cancelled);
        if (atOnce.outcome->complete) {
            EXPECT_EQ(written(*background.outcome->project), written(*atOnce.outcome->project));
        }
        failures += atOnce.outcome->complete ? 0 : 1;
    }
    EXPECT_GE(failures, 6) << "the cuts at least fail";
}

TEST_F(ProjectReaderTest, stopAskedDuringTheBuildEndsItAsCancelled)
{
    auto project = OpenProject::make();
    for (int i = 0; i < 50; ++i)
        project->addComposition(composition(QStringLiteral("c%1").arg(i)), false);
    const QString path = container(QStringLiteral("stopped"), written(*project));

    // The window's thread asks the stop once the build is about to begin, and the build begins after it.
    QSemaphore reached;
    QSemaphore asked;
    std::atomic<BaseFile*> task{nullptr};
    bool stopped = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!stopped && reached.tryAcquire()) {
            task.load()->cancel();
            stopped = true;
            asked.release();
        }
    });
    poll.start(1);
    const Read stoppedRead = read(path, false, [&](BaseFile& file) {
        task.store(&file);
        reached.release();
        asked.acquire();
    });
    poll.stop();
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(stoppedRead.outcome->cancelled);
    EXPECT_FALSE(stoppedRead.outcome->complete);
    EXPECT_LT(stoppedRead.outcome->project->getAllCompositions().size(), 50) << "the build ended early";

    // A build that nobody stops reads the same file whole.
    const Read whole = read(path, false);
    EXPECT_TRUE(whole.outcome->complete);
    EXPECT_FALSE(whole.outcome->cancelled);
    EXPECT_EQ(whole.outcome->project->getAllCompositions().size(), 50);
}

} // namespace
