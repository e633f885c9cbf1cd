/*
 * Drives a cheatSheet over a project built by searchfixture plus one extra plot, by typing into
 * its filter and reading back its list, card and refresh timer. init builds a fresh project and
 * sheet for each test, and cleanup destroys the sheet before the project handed to setModels.
 * rows() flattens the list to strings, so one QCOMPARE checks the grouping, the order and the
 * extra column together.
 */
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/plotmodel.h"
#include "ui/tools/cheatsheet.h"
#include "core/search/searchfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

// The cheat sheet: filtering the project's names, the rows it lists and the card it shows.
class tst_CheatSheet : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Project> m_project;
    std::unique_ptr<cheatSheet> m_sheet;
    // Ids of the fixture's entries, used to find the character a test renames.
    searchfixture::Ids m_ids;

    // A row whose ReferenceRole is null is a group header and comes out as "[Characters]". Any
    // other row comes out as its text, " - " and its ExtraRole, such as "Ann - Main".
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < m_sheet->list->count(); ++row) {
            const QListWidgetItem *item = m_sheet->list->item(row);
            const QString extra = item->data(cheatSheet::ExtraRole).toString();
            texts.append(item->data(cheatSheet::ReferenceRole).isNull() ? QString(u'[' + item->text() + u']')
                                                                       : QString(item->text() + u" - " + extra));
        }
        return texts;
    }

private Q_SLOTS:
    // "Escape" is added after the fixture, so the PLOTS row lists it after the fixture's Storm.
    // The sheet is shown and exposed because several tests check whether the list is visible.
    void init()
    {
        m_project = std::make_unique<Project>();
        m_ids = searchfixture::build(*m_project);
        m_project->mdlPlots()->addPlot(QStringLiteral("Escape"));
        m_sheet = std::make_unique<cheatSheet>();
        m_sheet->setModels(m_project.get());
        m_sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_sheet.get()));
    }

    void cleanup()
    {
        m_sheet.reset();
        m_project.reset();
    }

    // "PLOTS" and "ann" must match regardless of case, and every match sits under its group's
    // header row.
    void shouldListWhatTheFilterFinds_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("the word plots lists every plot")
            << "PLOTS" << QStringList{"[Plots]", "Storm - Minor", "Escape - Minor"};
        QTest::newRow("a character of importance 2 shows the word Main")
            << "ann" << QStringList{"[Characters]", "Ann - Main"};
        QTest::newRow("a nested text shows its parent's title in its path")
            << "harb" << QStringList{"[Texts]", "Harbour - Part One > Harbour"};
        QTest::newRow("a filter that matches nothing empties the list") << "zzz" << QStringList{};
    }

    // Row 0 is the header and cannot be selected, so the current row must be 1, the first entry.
    // An empty result skips these checks because no row exists.
    void shouldListWhatTheFilterFinds()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, rows);
        QTest::keyClicks(m_sheet->txtFilter, filter);
        QCOMPARE(this->rows(), rows);
        QCOMPARE(m_sheet->list->isVisible(), true);
        if (!rows.isEmpty()) {
            QCOMPARE(m_sheet->list->currentRow(), 1);
            QVERIFY(!(m_sheet->list->item(0)->flags() & Qt::ItemIsSelectable));
        }
    }

    // Return with no matching entry leaves the card empty. Return on the storm entry fills the
    // card and hides the list. btnShowList then brings the list back with no filter typed.
    void shouldShowTheCardOnReturnAndNothingWithoutAnEntry()
    {
        QTest::keyClicks(m_sheet->txtFilter, QStringLiteral("zzz"));
        QTest::keyClick(m_sheet->txtFilter, Qt::Key_Return);
        QVERIFY(m_sheet->view->text().isEmpty());

        m_sheet->txtFilter->clear();
        QTest::keyClicks(m_sheet->txtFilter, QStringLiteral("storm"));
        QTest::keyClick(m_sheet->txtFilter, Qt::Key_Return);
        QVERIFY(!m_sheet->list->isVisible());
        QVERIFY2(m_sheet->view->text().contains(QStringLiteral("Storm")), qPrintable(m_sheet->view->text()));

        // Emptying the filter empties the card and hides the list.
        m_sheet->txtFilter->clear();
        QVERIFY(m_sheet->view->text().isEmpty());
        QVERIFY(!m_sheet->list->isVisible());
        QTest::mouseClick(m_sheet->btnShowList, Qt::LeftButton);
        QVERIFY(m_sheet->list->isVisible());
    }

    // Up and Down typed in the filter move the list's current row, so focus never leaves the
    // filter. "s" must match at least two entries for row 2 to exist.
    void shouldMoveThroughTheListWithTheArrowsFromTheFilter()
    {
        QTest::keyClicks(m_sheet->txtFilter, QStringLiteral("s"));
        QCOMPARE(m_sheet->list->currentRow(), 1);
        QTest::keyClick(m_sheet->txtFilter, Qt::Key_Down);
        QCOMPARE(m_sheet->list->currentRow(), 2);
        QTest::keyClick(m_sheet->txtFilter, Qt::Key_Up);
        QCOMPARE(m_sheet->list->currentRow(), 1);
    }

    // A rename is not applied at once. The model change starts refreshTimer, and QTRY_VERIFY waits
    // within its default timeout for the refresh that shows "Anouk".
    void shouldFollowARenameHalfASecondLater()
    {
        QTest::keyClicks(m_sheet->txtFilter, QStringLiteral("an"));
        QVERIFY(rows().contains(QStringLiteral("Ann - Main")));
        Character *ann = m_project->mdlCharacter()->getCharacterByID(m_ids.ann);
        m_project->mdlCharacter()->setData(m_project->mdlCharacter()->indexFromItem(ann, Enums::Character::name),
                                           QStringLiteral("Anouk"));
        QVERIFY(m_sheet->refreshTimer->isActive());
        QTRY_VERIFY(rows().contains(QStringLiteral("Anouk - Main")));
    }

    // The timer runs out while the sheet is hidden. Rows read straight after showing the sheet and
    // typing must already hold the new name, with no second wait.
    void shouldCatchUpWithChangesMadeWhileHidden()
    {
        m_sheet->hide();
        Character *ann = m_project->mdlCharacter()->getCharacterByID(m_ids.ann);
        m_project->mdlCharacter()->setData(m_project->mdlCharacter()->indexFromItem(ann, Enums::Character::name),
                                           QStringLiteral("Anouk"));
        QTRY_VERIFY(!m_sheet->refreshTimer->isActive());
        m_sheet->show();
        QTest::keyClicks(m_sheet->txtFilter, QStringLiteral("an"));
        QVERIFY(rows().contains(QStringLiteral("Anouk - Main")));
    }

    // setModels(nullptr) is accepted and leaves the list empty whatever is typed.
    void shouldListNothingWithoutAProject()
    {
        m_sheet->setModels(nullptr);
        QTest::keyClicks(m_sheet->txtFilter, QStringLiteral("a"));
        QVERIFY(rows().isEmpty());
    }
};

QTEST_MAIN(tst_CheatSheet)
#include "tst_cheatsheet.moc"
