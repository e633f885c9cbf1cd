/*
 * Tests TargetsDialog through the Source callbacks it is built from. root gives the outline to
 * count. sessionStart and setSessionStart read and write m_sessionStart, so a test can set where
 * the session starts and check what Reset stores. One text item under the root holds all the
 * words, and words(n) is n copies of "w ". The locale is fixed to US English, so grouped digits
 * read "1,234,567".
 */
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "ui/tools/targetsdialog.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

// The targets window: the draft against its goal, the session against its target.
class tst_TargetsDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<outlineModel> m_model;
    // Points into the model owned by m_model, and is valid until the next init replaces that
    // model.
    outlineItem *m_text = nullptr;
    int m_sessionStart = 0;

    // A new dialog reads the text and goal as it is built, so each test sets them before calling
    // this.
    std::unique_ptr<TargetsDialog> makeDialog()
    {
        TargetsDialog::Source source;
        source.root = [this]() -> const outlineItem * { return m_model->rootItem(); };
        source.sessionStart = [this] { return m_sessionStart; };
        source.setSessionStart = [this](int count) { m_sessionStart = count; };
        return std::make_unique<TargetsDialog>(std::move(source));
    }

    static QString words(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("w ");
        return text;
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Sessions start from 0 unless a test sets another start.
    void init()
    {
        m_model = std::make_unique<outlineModel>();
        auto owned = std::make_unique<outlineItem>(m_model.get(), QStringLiteral("T"), QStringLiteral("md"));
        m_text = owned.get();
        m_model->rootItem()->appendChild(std::move(owned));
        m_sessionStart = 0;
    }

    // progress_bar_value scales a fraction to 0..100, cuts toward zero and clamps: 0.509 gives
    // 50.9 and then 50, 1.7 caps at 100, and -0.4 and NaN give 0.
    void shouldTurnAFractionIntoABarValue_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("value");
        QTest::newRow("nothing yet") << 0.0 << 0;
        QTest::newRow("a fraction is cut, not rounded") << 0.509 << 50;
        QTest::newRow("beyond the goal stays full") << 1.7 << 100;
        QTest::newRow("a negative session stays empty") << -0.4 << 0;
        QTest::newRow("not a number is empty") << std::numeric_limits<double>::quiet_NaN() << 0;
    }

    void shouldTurnAFractionIntoABarValue()
    {
        QFETCH(double, fraction);
        QFETCH(int, value);
        QCOMPARE(TargetsDialog::progress_bar_value(fraction), value);
    }

    // With no goal the goal label reads 0 and the bar stays at 0, rather than dividing 30 by 0.
    void shouldShowADraftWithoutGoalAsEmpty()
    {
        m_text->setData(Enums::Outline::text, words(30));
        auto dialog = makeDialog();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Project Targets"));
        QCOMPARE(dialog->lblDraftWords->text(), QStringLiteral("30"));
        QCOMPARE(dialog->lblDraftGoal->text(), QStringLiteral("0"));
        QCOMPARE(dialog->draftProgress->value(), 0);
    }

    // 25 words against a goal of 10 is a fraction of 2.5, clamped to a full bar of 100.
    void shouldFillTheDraftBarAtMostOnceBeyondItsGoal()
    {
        m_text->setData(Enums::Outline::setGoal, 10);
        m_text->setData(Enums::Outline::text, words(25));
        auto dialog = makeDialog();
        QCOMPARE(dialog->lblDraftGoal->text(), QStringLiteral("10"));
        QCOMPARE(dialog->draftProgress->value(), 100);
    }

    void shouldGroupTheDigitsOfAMillionWords()
    {
        m_text->setData(Enums::Outline::text, words(1234567));
        auto dialog = makeDialog();
        QCOMPARE(dialog->lblDraftWords->text(), QStringLiteral("1,234,567"));
    }

    // Session words are the current count minus the start. 100 - 100 gives 0. 350 - 100 gives 250,
    // half the default 500 target, so the bar shows 50. 40 - 100 gives -60 and an empty bar.
    // tick() is called directly instead of waiting for the timer, and Reset stores 40 as the new
    // start.
    void shouldCountTheSessionFromItsStart()
    {
        m_text->setData(Enums::Outline::text, words(100));
        m_sessionStart = 100;
        auto dialog = makeDialog();
        dialog->show();
        QCOMPARE(dialog->lblSessionWords->text(), QStringLiteral("0"));
        QCOMPARE(dialog->spnSessionTarget->value(), 500.0);

        // Refreshed by the window's own timer.
        m_text->setData(Enums::Outline::text, words(350));
        QTRY_COMPARE(dialog->lblSessionWords->text(), QStringLiteral("250"));
        QCOMPARE(dialog->sessionProgress->value(), 50);

        // More deleted than written: a negative count and an empty bar.
        m_text->setData(Enums::Outline::text, words(40));
        dialog->tick();
        QCOMPARE(dialog->lblSessionWords->text(), QStringLiteral("-60"));
        QCOMPARE(dialog->sessionProgress->value(), 0);

        QTest::mouseClick(dialog->btnReset, Qt::LeftButton);
        QCOMPARE(m_sessionStart, 40);
        QCOMPARE(dialog->lblSessionWords->text(), QStringLiteral("0"));
    }

    // A target of 0 leaves the session bar empty. The spin box must also hold 99999999999999
    // without clamping it.
    void shouldKeepTheSessionBarEmptyForATargetOfZero()
    {
        m_text->setData(Enums::Outline::text, words(100));
        auto dialog = makeDialog();
        dialog->spnSessionTarget->setValue(0);
        QCOMPARE(dialog->lblSessionWords->text(), QStringLiteral("100"));
        QCOMPARE(dialog->sessionProgress->value(), 0);
        dialog->spnSessionTarget->setValue(99999999999999.0);
        QCOMPARE(dialog->spnSessionTarget->value(), 99999999999999.0);
    }
};

QTEST_MAIN(tst_TargetsDialog)
#include "tst_targetsdialog.moc"
