// The main window as a panel designer first uses it: the starter library beside the program, the sample
// project opened from its file, a breaker dropped from the library and slid onto a rail of the board,
// where the rail's mounting bond takes it. The window's picture is kept in the build's test results
// (starter_window.png) for a person to look at.

#include "starterwindowsupport.h"

namespace starterwindowtest {

TEST_F(StarterWindowGl, theSampleOpensAndABreakerDroppedFromTheLibrarySnapsOntoARail)
{
    ASSERT_EQ(window->getLibraryManager()->getStatus(), LibraryManager::StatusOk)
        << window->getLibraryManager()->getErrorReports().toStdString();
    ASSERT_TRUE(QFile::exists(samplePath())) << samplePath().toStdString();

    window->open(samplePath(), true, false);
    ZOK_TRY_VERIFY(!ready.isEmpty(), 120000);
    const ProjectPtr project = ready.first();
    ASSERT_TRUE(project);
    auto* tab = qobject_cast<ProjectGUI*>(project->getGUI());
    ASSERT_TRUE(tab);
    tab->setCurrentTab(tab->getDesigner(0));
    const QList<CompositionPtr> before = project->getAllCompositions();
    ASSERT_FALSE(before.isEmpty());

    // The rail with room left: the lower of the two rails, which carries only terminals.
    CompositionPtr rail;
    for (const CompositionPtr& c : project->getAllCompositions())
        if (c->getCompositionName() == QString::fromUtf8(starterkit::names::RAIL)) {
            if (!rail ||
                c->getBoundingBox(false, true).CornerMin().Y() < rail->getBoundingBox(false, true).CornerMin().Y())
                rail = c;
        }
    ASSERT_TRUE(rail) << "the sample's rails";
    const BondPtr railBond = bondOfType(rail, starterkit::bondtype::RAIL);
    ASSERT_TRUE(railBond);

    // The user's drop from the library dock.
    const auto breaker = entry(starterkit::names::MCB_C16_3P);
    ASSERT_TRUE(breaker);
    const int loadsBefore = loads;
    window->slotDesignerDropCuid(breaker->getCUID(), -1, Qt::LeftButton);
    ZOK_TRY_VERIFY(loads > loadsBefore && project->getAllCompositions().size() == before.size() + 1, 60000);
    CompositionPtr dropped;
    for (const CompositionPtr& c : project->getAllCompositions())
        if (!before.contains(c))
            dropped = c;
    ASSERT_TRUE(dropped);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();

    // Slid onto the rail: its clip brought next to the rail's free end (a millimetre off the axis), then
    // dragged along the rail as the 3D view drags a selection; the rail's bond takes it.
    const BondPtr clip = bondOfType(dropped, starterkit::bondtype::ON_RAIL);
    ASSERT_TRUE(clip);
    const Bnd_Box railBox = boxOf(railBond->get3dShape());
    const Bnd_Box clipBox = boxOf(clip->get3dShape());
    ASSERT_FALSE(railBox.IsVoid() || clipBox.IsVoid());
    const gp_Pnt clipAt((clipBox.CornerMin().XYZ() + clipBox.CornerMax().XYZ()) / 2.0);
    const gp_Pnt free(railBox.CornerMax().X() - 60.0, (railBox.CornerMin().Y() + railBox.CornerMax().Y()) / 2.0 - 1.0,
                      (railBox.CornerMin().Z() + railBox.CornerMax().Z()) / 2.0);
    dropped->translate(gp_Vec(clipAt, free), true);
    project->selector()->unselectAll();
    project->selector()->selectObject3D(dropped, SelectionModes::ControlSelection);
    // Looking at the front of the board, with the pick radius the view uses.
    CompositionBond::setProjectionVector(gp_Vec(0, 0, 1));
    CompositionBond::setSnappingRadius(2.0f);
    project->initializeSnappingLists();
    ASSERT_TRUE(project->getSnappedList().contains(clip));
    EXPECT_TRUE(project->getSnappToList().contains(railBond));
    project->translateSelectedCompositions(gp_Vec(0.3, 0, 0));
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Snapped);
    project->clearSnappingLists();
    project->parseBondsConnectionStatus();
    EXPECT_TRUE(clip->isConnectedWith(railBond)) << "gap " << clip->distance3d(railBond);
    EXPECT_LT(clip->distance3d(railBond), 0.01f);
    window->getCurrentDesigner()->repaint();

    // What the user sees: a painted window with the board in the 3D view.
    QImage picture;
    ZOK_TRY_VERIFY(colourCount(picture = windowPicture(), 64) >= 64, 30000);
    const QString results = PROGRAM_DIR + QStringLiteral("/../test-results");
    QDir().mkpath(results);
    EXPECT_TRUE(picture.save(results + QStringLiteral("/starter_window.png")));
}

TEST_F(StarterWindowGl, breakersDroppedOntoTheTakenPlacesOfARailNeverEndInsideOneAnother)
{
    ASSERT_EQ(window->getLibraryManager()->getStatus(), LibraryManager::StatusOk);
    window->open(samplePath(), true, false);
    ZOK_TRY_VERIFY(!ready.isEmpty(), 120000);
    const ProjectPtr project = ready.first();
    auto* tab = qobject_cast<ProjectGUI*>(project->getGUI());
    ASSERT_TRUE(tab);
    tab->setCurrentTab(tab->getDesigner(0));

    // The devices clipped on a rail: those whose clip lies on the rail's line.
    const auto clippedOn = [&project](const BondPtr& railBond) {
        const Bnd_Box line = boxOf(railBond->get3dShape());
        QList<CompositionPtr> on;
        for (const CompositionPtr& c : project->getCompositions(true)) {
            const BondPtr clip = bondOfType(c, starterkit::bondtype::ON_RAIL);
            if (!clip)
                continue;
            const Bnd_Box at = boxOf(clip->get3dShape());
            if (!at.IsVoid() && at.CornerMin().X() >= line.CornerMin().X() - 0.05 &&
                at.CornerMax().X() <= line.CornerMax().X() + 0.05 &&
                std::abs(at.CornerMin().Y() - line.CornerMin().Y()) < 0.05 &&
                std::abs(at.CornerMin().Z() - line.CornerMin().Z()) < 0.05)
                on << c;
        }
        return on;
    };
    // The rail that carries the most devices.
    BondPtr railBond;
    QList<CompositionPtr> devices;
    for (const CompositionPtr& c : project->getAllCompositions())
        if (c->getCompositionName() == QString::fromLatin1(starterkit::names::RAIL))
            if (const BondPtr bond = bondOfType(c, starterkit::bondtype::RAIL)) {
                const QList<CompositionPtr> on = clippedOn(bond);
                if (!railBond || on.size() > devices.size()) {
                    railBond = bond;
                    devices = on;
                }
            }
    ASSERT_TRUE(railBond);
    ASSERT_FALSE(devices.isEmpty()) << "the sample's rail carries devices";
    const Bnd_Box railLine = boxOf(railBond->get3dShape());

    const auto breaker = entry(starterkit::names::MCB_B10_1P);
    ASSERT_TRUE(breaker);
    int snapped = 0;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QList<CompositionPtr> before = project->getAllCompositions();
        const int loadsBefore = loads;
        window->slotDesignerDropCuid(breaker->getCUID(), -1, Qt::LeftButton);
        ZOK_TRY_VERIFY(loads > loadsBefore && project->getAllCompositions().size() == before.size() + 1, 60000);
        CompositionPtr dropped;
        for (const CompositionPtr& c : project->getAllCompositions())
            if (!before.contains(c))
                dropped = c;
        ASSERT_TRUE(dropped);
        // Brought over the clip of a device already on the rail, a millimetre off the rail's axis.
        const BondPtr clip = bondOfType(dropped, starterkit::bondtype::ON_RAIL);
        ASSERT_TRUE(clip);
        const Bnd_Box taken =
            boxOf(bondOfType(devices.at(i % devices.size()), starterkit::bondtype::ON_RAIL)->get3dShape());
        const gp_Pnt clipAt(
            (boxOf(clip->get3dShape()).CornerMin().XYZ() + boxOf(clip->get3dShape()).CornerMax().XYZ()) / 2);
        const gp_Pnt over(taken.CornerMin().X() + 0.5, railLine.CornerMin().Y() - 1.0, railLine.CornerMin().Z());
        dropped->translate(gp_Vec(clipAt, over), true);
        project->selector()->unselectAll();
        project->selector()->selectObject3D(dropped, SelectionModes::ControlSelection);
        CompositionBond::setProjectionVector(gp_Vec(0, 0, 1));
        CompositionBond::setSnappingRadius(2.0f);
        project->initializeSnappingLists();
        project->translateSelectedCompositions(gp_Vec(0.1, 0, 0));
        if (CompositionBond::getBondState() == CompositionBond::Snapped)
            ++snapped;
        else
            EXPECT_FALSE(project->takeRailRefusal().isEmpty()) << "a refused snap says why";
        project->clearSnappingLists();
        CompositionBond::initializeSnappingMechanism();

        // No two bodies on the rail share more than a touch along it.
        const QList<CompositionPtr> on = clippedOn(railBond);
        for (int a = 0; a < on.size(); ++a)
            for (int b = a + 1; b < on.size(); ++b) {
                const Bnd_Box ba = on[a]->getBoundingBox(false, true);
                const Bnd_Box bb = on[b]->getBoundingBox(false, true);
                const double overlap =
                    std::min(ba.CornerMax().X(), bb.CornerMax().X()) - std::max(ba.CornerMin().X(), bb.CornerMin().X());
                EXPECT_LE(overlap, 1e-3) << on[a]->getCompositionName().toStdString() << " and "
                                         << on[b]->getCompositionName().toStdString();
            }
    }
    EXPECT_GT(snapped, 0) << "the rail had room for some of them";
}

/// The window in the Polish, German and Russian interfaces, over the starter library: the library dock
/// lists every entry under the name of the interface's language (the library's own Polish one in the
/// Polish interface), the sample's parts table titles its columns and names its parts so, the parameters
/// that the properties and the exchange menu show carry the language's titles, and no starter text
/// shows in English.
struct WindowLanguage
{
    QLocale::Language language;
    const char* translation; ///< the library translation of the language; null: the library's own texts
};

class StarterWindowLanguageGl : public StarterWindowGl, public ::testing::WithParamInterface<WindowLanguage>
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X display of the test command";
        const QString key = QStringLiteral("Environment/Language");
        saved = Settings::getInstance()->getValue(key).value<SelectionList>();
        SelectionList choice = saved;
        choice.setCurrent(GetParam().language);
        settings.set(QStringLiteral("Library/Data base dir"), PROGRAM_DIR + QStringLiteral("/db"));
        settings.set(key, QVariant::fromValue(choice));
        System::getInstance()->initLocale();
        System::getInstance()->loadLibraryLanguage();
        StarterWindowGl::SetUp();
    }
    void TearDown() override
    {
        StarterWindowGl::TearDown();
        settings.set(QStringLiteral("Environment/Language"), QVariant::fromValue(saved));
        System::getInstance()->initLocale();
        System::getInstance()->loadLibraryLanguage();
    }

    /// The text of the library as the language shows it.
    QString shown(const QTranslator* translator, const starterkit::LibraryText& text) const
    {
        if (!translator)
            return text.text;
        return translator->translate(text.context.toUtf8().constData(), text.text.toUtf8().constData());
    }

    SelectionList saved;
};

void collectTitles(QTreeWidgetItem* item, QSet<QString>& titles)
{
    for (int i = 0; i < item->childCount(); ++i) {
        titles.insert(item->child(i)->text(0));
        collectTitles(item->child(i), titles);
    }
}

TEST_P(StarterWindowLanguageGl, theLibraryDockTheTableAndTheParametersShowTheLanguagesOwnWords)
{
    ASSERT_EQ(window->getLibraryManager()->getStatus(), LibraryManager::StatusOk);
    QList<starterkit::TablePart> parts;
    QString error;
    ASSERT_TRUE(starterkit::readTable(QStringLiteral(ZOK2_STARTER_TABLE), &parts, &error)) << error.toStdString();
    const QList<starterkit::LibraryText> texts = starterkit::libraryTexts(parts);
    QTranslator english;
    ASSERT_TRUE(english.load(PROGRAM_DIR + QStringLiteral("/db/lib-en.qm")));
    QTranslator own;
    const QTranslator* translator = nullptr;
    if (GetParam().translation) {
        ASSERT_TRUE(own.load(PROGRAM_DIR + QStringLiteral("/db/") + QString::fromLatin1(GetParam().translation)));
        translator = &own;
    }
    // The English texts that must not show: those that read differently in the language.
    QSet<QString> englishOnly;
    for (const starterkit::LibraryText& t : texts) {
        const QString inEnglish = shown(&english, t);
        if (inEnglish != shown(translator, t))
            englishOnly.insert(inEnglish);
    }

    // Every page of the dock, with the entries' names and the catalogue levels.
    auto* explorer = window->findChild<LibrariesExplorer*>();
    ASSERT_TRUE(explorer);
    QSet<QString> dock;
    for (LibraryPage* page : explorer->findChildren<LibraryPage*>())
        collectTitles(page->getTreeWidget()->invisibleRootItem(), dock);
    // The base symbols page lists its entries without their catalogue levels.
    QStringList missing;
    for (const starterkit::TablePart& part : parts) {
        QList<starterkit::LibraryText> expected{{QStringLiteral("Composition"), part.name}};
        if (part.family != starterkit::Family::BaseSymbols)
            for (const QString& level : part.path)
                expected.append({QStringLiteral("Hierarchy"), level});
        for (const starterkit::LibraryText& t : expected)
            if (!dock.contains(shown(translator, t)))
                missing << shown(translator, t);
    }
    missing.removeDuplicates();
    EXPECT_TRUE(missing.isEmpty()) << "not in the dock: " << missing.join(QStringLiteral(", ")).toStdString();
    QStringList english1;
    for (const QString& title : dock)
        if (englishOnly.contains(title))
            english1 << title;
    EXPECT_TRUE(english1.isEmpty()) << "English in the dock: " << english1.join(QStringLiteral(", ")).toStdString();

    // The symbol chooser's list: the drawings under their names and descriptions.
    LibrarySymbolsExplorerTree symbolTree(window->getLibraryManager(), ElectricSymbol::FIRST_SYMBOL, nullptr, -1);
    QSet<QString> symbolTexts;
    for (int i = 0; i < symbolTree.topLevelItemCount(); ++i)
        for (int c = 0; c < symbolTree.columnCount(); ++c)
            symbolTexts.insert(symbolTree.topLevelItem(i)->text(c));
    EXPECT_TRUE(
        symbolTexts.contains(shown(translator, {QStringLiteral("Symbol"), QStringLiteral("Wyłącznik nadprądowy 1P")})));
    QStringList english3;
    for (const QString& text : symbolTexts)
        if (englishOnly.contains(text))
            english3 << text;
    EXPECT_TRUE(english3.isEmpty()) << "English in the symbol chooser: "
                                    << english3.join(QStringLiteral(", ")).toStdString();

    // The sample's parts table and its parts' parameters.
    window->open(samplePath(), true, false);
    ZOK_TRY_VERIFY(!ready.isEmpty(), 120000);
    const ProjectPtr project = ready.first();
    ASSERT_TRUE(project);
    DesignerExport table(project);
    auto* widget = table.getTableWidget();
    QStringList shownTexts;
    for (int i = 0; i < widget->headerItem()->columnCount(); ++i)
        shownTexts << widget->headerItem()->text(i);
    QSet<QString> rows;
    for (int i = 0; i < widget->topLevelItemCount(); ++i)
        for (int c = 0; c < widget->columnCount(); ++c)
            rows.insert(widget->topLevelItem(i)->text(c));
    for (const char* key : {starterkit::keys::RATED_CURRENT, starterkit::keys::POLES, starterkit::keys::MODULES})
        EXPECT_TRUE(shownTexts.contains(shown(translator, {QStringLiteral("Parameter"), QString::fromUtf8(key)})))
            << key << " in " << shownTexts.join(QStringLiteral(", ")).toStdString();
    for (const char* name : {starterkit::names::MCB_B16_1P, starterkit::names::MAIN_SWITCH})
        EXPECT_TRUE(rows.contains(shown(translator, {QStringLiteral("Composition"), QString::fromUtf8(name)}))) << name;
    for (const CompositionPtr& c : project->getAllCompositions())
        for (const auto& parameter : c->getAllParameters()) {
            if (Parameter::getUnvisibleSpecialKeys().contains(parameter->getKey()))
                continue;
            shownTexts << parameter->getTitle() << parameter->getShortContainDesc();
            if (parameter->getKey() == QString::fromUtf8(starterkit::keys::RATED_CURRENT)) {
                EXPECT_EQ(parameter->getTitle(), shown(translator, {QStringLiteral("Parameter"), parameter->getKey()}));
            }
        }
    for (const QString& text : rows)
        shownTexts << text;
    QStringList english2;
    for (const QString& text : shownTexts)
        if (englishOnly.contains(text))
            english2 << text;
    english2.removeDuplicates();
    EXPECT_TRUE(english2.isEmpty()) << "English in the table or the parameters: "
                                    << english2.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, StarterWindowLanguageGl,
                         ::testing::Values(WindowLanguage{QLocale::Polish, nullptr},
                                           WindowLanguage{QLocale::German, "lib-de.qm"},
                                           WindowLanguage{QLocale::Russian, "lib-ru.qm"}),
                         [](const ::testing::TestParamInfo<WindowLanguage>& info) {
                             return QLocale::languageToString(info.param.language).toStdString();
                         });

} // namespace starterwindowtest
