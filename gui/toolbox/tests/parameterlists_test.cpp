// Seeded random parameter lists through the properties panel: every kind and modify type, special
// keys, many decimals, empty values and keys shared by several compositions with agreeing or
// disagreeing values. No list may crash the panel, every editor shown holds its parameter's short
// text, and an edit of any of them is at most one step whose undo and redo give the bytes back.
#include "panetestsupport.h"
#include "parameterlibrarysupport.h"

#include "gui/toolbox/composition/parameter/compositionproperties.h"
#include "gui/toolbox/composition/parameter/kind/wpbool.h"
#include "gui/toolbox/composition/parameter/kind/wpcombo.h"
#include "gui/toolbox/composition/parameter/kind/wpdescription.h"
#include "gui/toolbox/composition/parameter/kind/wplabel.h"
#include "gui/toolbox/composition/parameter/kind/wpvalue.h"

#include "core/model/projects/parameters/pmoney.h"

#include "command/tests/support/commandtestsupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>

#include <cmath>

#include <gtest/gtest.h>

using namespace paramtest;

namespace {

class RandomParameters
{
public:
    explicit RandomParameters(quint32 seed) : random(seed) {}

    int below(int n) { return int(random.bounded(quint32(n))); }

    QString key()
    {
        // Special keys, a few plain keys that the lists share, and odd ones.
        static const QStringList plain{"power", "colour", "maker", "notes", "size", "", " spaced ", "ключ", "a/b"};
        const QStringList special = Parameter::getSpecialKeys();
        return below(3) == 0 ? special.at(below(special.size())) : plain.at(below(plain.size()));
    }

    QString text()
    {
        static const QStringList texts{"", "5 kW", "red", "ą ę ł", "x", "line\nbreak", "%1 %2", "  ", "<b>"};
        return texts.at(below(texts.size()));
    }

    /// A storable parameter of a random kind and modify type 0 to 5.
    std::shared_ptr<Parameter> storable()
    {
        const auto modify = Parameter::ModifyType(below(6));
        const QString k = key();
        std::shared_ptr<Parameter> p;
        switch (below(5)) {
        case 0:
            p = label(k, text(), modify);
            break;
        case 1:
            p = description(k, text(), modify);
            break;
        case 2: {
            const int decimals = below(12);
            const float number = float(random.bounded(2000.0) - 1000.0);
            auto v = std::make_shared<PValue>(modify, Parameter::OwnerAll, false, k, number,
                                              PValue::BaseUnits(below(11)), PValue::MetricPrefixes(below(13)), true);
            v->setDecimals(decimals);
            v->setMin(-1e6f);
            v->setMax(1e6f);
            p = v;
            break;
        }
        case 3:
            p = yesNo(k, below(2) == 1, modify);
            break;
        default: {
            QStringList names;
            for (int i = below(4); i > 0; --i)
                names << text() + QString::number(i);
            p = combinations(k, names, below(3) == 0 ? QStringLiteral("none") : names.value(0), modify);
            break;
        }
        }
        if (below(6) == 0 && p->getParameterKind() != Parameter::KindDescription &&
            p->getParameterKind() != Parameter::KindBool)
            p->setEmptyValue(true);
        return p;
    }

    /// Parameters the library cannot hold: a list of the old format and money.
    std::shared_ptr<Parameter> extra()
    {
        if (below(2) == 0)
            return std::make_shared<PMoney>(Parameter::ModifyType(below(6)), Parameter::OwnerAll, false, key(),
                                            float(below(1000)), PMoney::EUR);
        QStringList texts;
        for (int i = below(4); i > 0; --i)
            texts << text();
        return listedLabel(key(), below(2) == 0 && !texts.isEmpty() ? texts.first() : text(), texts);
    }

    ParameterList list(int size)
    {
        ParameterList result;
        for (int i = 0; i < size; ++i)
            result.append(storable());
        return result;
    }

private:
    QRandomGenerator random;
};

/// What the editor of the parameter shows, against its short text.
void expectShowsShortText(ParameterWidget* widget, const QString& trace)
{
    const auto p = widget->getParameter();
    ASSERT_TRUE(p) << trace.toStdString();
    const QString shortText = p->getShortContainDesc();
    if (auto* w = qobject_cast<WPLabel*>(widget)) {
        EXPECT_EQ(w->getLineEdit()->text(), shortText) << trace.toStdString();
    } else if (auto* w = qobject_cast<WPDescription*>(widget)) {
        EXPECT_EQ(w->getTextEdit()->toPlainText(), shortText) << trace.toStdString();
    } else if (auto* w = qobject_cast<WPBool*>(widget)) {
        ASSERT_TRUE(w->getButtonGroup()->checkedButton()) << trace.toStdString();
        EXPECT_EQ(w->getButtonGroup()->checkedButton()->text(), shortText) << trace.toStdString();
    } else if (auto* w = qobject_cast<WPValue*>(widget)) {
        auto v = std::static_pointer_cast<PValue>(p);
        const QDoubleSpinBox* spin = w->getSpinBox();
        EXPECT_EQ(spin->suffix(), v->getUnitShorcut()) << trace.toStdString();
        EXPECT_EQ(spin->decimals(), qBound(0, v->getDecimals(), 323)) << trace.toStdString();
        // The number as the short text gives it, to the editor's decimals.
        const double shown = v->getValueWithCurrentPrefix();
        const double tolerance = 0.5 * std::pow(10.0, -spin->decimals()) + 1e-6 * std::abs(shown);
        if (!v->isEmptyValue()) {
            EXPECT_NEAR(spin->value(), shown, tolerance) << trace.toStdString() << " " << shortText.toStdString();
        }
    } else if (auto* w = qobject_cast<WPCombo*>(widget)) {
        QComboBox* combo = w->getComboBox();
        if (combo->findText(shortText) >= 0)
            EXPECT_EQ(combo->currentText(), shortText) << trace.toStdString();
        else if (combo->count() > 0) {
            EXPECT_EQ(combo->currentIndex(), 0) << trace.toStdString();
        }
    } else {
        ADD_FAILURE() << "unknown editor " << widget->metaObject()->className();
    }
}

/// One edit of the editor as a user would make it; false when the editor takes none.
bool editOnce(ParameterWidget* widget)
{
    if (auto* w = qobject_cast<WPLabel*>(widget)) {
        if (w->getLineEdit()->isReadOnly())
            return false;
        w->getLineEdit()->setText(w->getLineEdit()->text() + QStringLiteral("+"));
    } else if (auto* w = qobject_cast<WPDescription*>(widget)) {
        if (w->getTextEdit()->isReadOnly())
            return false;
        w->getTextEdit()->setPlainText(w->getTextEdit()->toPlainText() + QStringLiteral("+"));
    } else if (auto* w = qobject_cast<WPBool*>(widget)) {
        QAbstractButton* other =
            w->getYesButton()->isChecked() ? static_cast<QAbstractButton*>(w->getNoButton()) : w->getYesButton();
        if (!other->isEnabled() || widget->getParameter()->getModifyType() != Parameter::Unlimited)
            return false;
        other->click();
    } else if (auto* w = qobject_cast<WPValue*>(widget)) {
        QDoubleSpinBox* spin = w->getSpinBox();
        if (spin->isReadOnly())
            return false;
        spin->setValue(spin->value() < spin->maximum() - 1 ? spin->value() + 1 : spin->value() - 1);
    } else if (auto* w = qobject_cast<WPCombo*>(widget)) {
        QComboBox* combo = w->getComboBox();
        if (combo->count() < 2)
            return false;
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    } else {
        return false;
    }
    return true;
}

} // namespace

TEST(ParameterListsSeeded, randomSelectionsShowEveryEditorWithItsParametersShortText)
{
    int editorsShown = 0;
    int stepsRecorded = 0;
    QSet<QString> kindsShown;
    for (quint32 seed = 1; seed <= 64; ++seed) {
        const QString trace = QStringLiteral("seed %1").arg(seed);
        SCOPED_TRACE(trace.toStdString());
        RandomParameters random(seed);
        LibraryCompositions library;
        ASSERT_TRUE(library.valid());

        // A shared part that all entries carry, so that some values agree, and each entry's own
        // parameters on top, whose keys often repeat the shared ones with other values.
        const ParameterList shared = random.list(1 + random.below(12));
        QList<CUID> cuids;
        const int count = 1 + random.below(4);
        for (int i = 0; i < count; ++i) {
            ParameterList own = Parameter::cloneList(shared);
            for (const auto& p : random.list(random.below(8)))
                if (!Parameter::findParameter(p->getKey(), own))
                    own.append(p);
            cuids.append(library.add(QStringLiteral("entry %1").arg(i), own));
        }
        library.load();

        cmdtest::Bench bench;
        QList<std::shared_ptr<Composition>> placed;
        bool storable = true;
        for (const CUID& cuid : cuids) {
            auto composition = library.compose(cuid);
            ASSERT_TRUE(composition);
            for (int i = random.below(3); i > 0; --i) {
                auto extra = random.extra();
                // Money is never stored: a project holding it cannot be compared by its bytes.
                if (composition->addParameter(extra) > 0 && extra->getParameterKind() == Parameter::KindMoney)
                    storable = false;
            }
            bench.project->addComposition(composition, false);
            placed.append(composition);
        }

        CompositionProperties panel;
        panel.hide();
        panel.initialize(CompositionProperties::TypeModel3D, nullptr);
        panel.setCommandManager(&bench.manager);
        panel.update(&bench.designer, placed);

        // Whatever was shown agrees with the whole selection.
        for (ParameterWidget* widget : panel.getPropertyWidgets()) {
            expectShowsShortText(widget, trace + QStringLiteral(" key '%1'").arg(widget->getParameter()->getKey()));
            for (const auto& c : placed) {
                const auto own = c->findParameter(widget->getParameter()->getKey());
                ASSERT_TRUE(own);
                EXPECT_EQ(own->getShortContainDesc(), widget->getParameter()->getShortContainDesc());
            }
        }
        // Each shown parameter is neither exchangeable nor hidden, and no two editors share a key.
        const QStringList hidden = Parameter::getUnvisibleSpecialKeys();
        QSet<QString> keys;
        for (ParameterWidget* widget : panel.getPropertyWidgets()) {
            EXPECT_NE(widget->getParameter()->getModifyType(), Parameter::Exchangeable);
            EXPECT_FALSE(hidden.contains(widget->getParameter()->getKey()));
            EXPECT_FALSE(keys.contains(widget->getParameter()->getKey()));
            keys.insert(widget->getParameter()->getKey());
        }
        editorsShown += panel.getPropertyWidgets().size();
        for (ParameterWidget* widget : panel.getPropertyWidgets())
            kindsShown.insert(QString::fromLatin1(widget->metaObject()->className()));
        // A second update of the same selection shows the same editors again.
        const int shown = panel.getPropertyWidgets().size();
        panel.update(&bench.designer, placed);
        EXPECT_EQ(panel.getPropertyWidgets().size(), shown);
        panetest::flushDeletions();

        // An edit of any editor is at most one step, and its undo and redo give the bytes back.
        if (!storable)
            continue;
        for (ParameterWidget* edited : panel.getPropertyWidgets()) {
            const QString key = edited->getParameter()->getKey();
            CommandsHistory* history = bench.projectHistory();
            const int steps = history->getCommandsCount();
            const auto before = cmdtest::snapshot(*bench.project);
            if (!editOnce(edited))
                continue;
            ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
            EXPECT_LE(history->getCommandsCount(), steps + 1) << key.toStdString();
            if (history->getCommandsCount() != steps + 1)
                continue;
            ++stepsRecorded;
            for (const auto& c : placed)
                EXPECT_EQ(c->findParameter(key)->getShortContainDesc(), edited->getParameter()->getShortContainDesc())
                    << key.toStdString();
            const auto after = cmdtest::snapshot(*bench.project);
            bench.undo();
            EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*bench.project))) << key.toStdString();
            bench.redo();
            EXPECT_TRUE(cmdtest::sameSnapshot(after, cmdtest::snapshot(*bench.project))) << key.toStdString();
        }
    }
    // The seeds reach every editor kind.
    EXPECT_GT(editorsShown, 40);
    EXPECT_GT(stepsRecorded, 20);
    EXPECT_EQ(kindsShown.size(), 5) << QStringList(kindsShown.values()).join(' ').toStdString();
}
