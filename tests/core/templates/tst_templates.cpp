/*
 * Tests the built-in project templates: their display order and category, the word totals worked
 * out from each level's counts, the outline and word goals that loadDefaultDatas builds from a
 * template, editing levels with addLevel, removeLevel and addWordCount, and the default data
 * loaded when no template is given. The locale is fixed to US English first, so that totalText
 * writes its numbers with a comma separator. Each test takes its own copy of a template through
 * named(), so an edit made in one test never reaches another.
 */
#include "core/templates/templates.h"

#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"

#include <QJsonValue>
#include <QLocale>
#include <QStandardItemModel>
#include <QTest>

namespace {

// findTemplate points into the local list all, so the match is copied before all goes out of
// scope. An unknown name gives a default-constructed template, not a null.
ProjectTemplate named(const QString &name)
{
    const QList<ProjectTemplate> all = projectTemplates::builtinTemplates();
    const ProjectTemplate *found = projectTemplates::findTemplate(all, name);
    return found ? *found : ProjectTemplate{};
}

} // namespace

class tst_templates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Without this line, the "75,000" that editedNovelTotalAndOutline expects would depend on the
    // machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void builtinListInDisplayOrder()
    {
        QStringList names;
        for (const ProjectTemplate &t : projectTemplates::builtinTemplates())
            names.append(t.englishName);
        // The fiction templates come first, then the non-fiction ones. Research paper must be
        // filed under NonFiction.
        QCOMPARE(names, (QStringList{"Empty fiction", "Novel", "Novella", "Short Story", "Trilogy", "Empty non-fiction", "Research paper"}));
        QCOMPARE(named(QStringLiteral("Research paper")).category, ProjectTemplate::Category::NonFiction);
    }

    void totals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("total");
        // Novel's total is the product of its level counts: 20 chapters × 5 scenes × a 500-word
        // goal = 50,000. The test below arrives at the same figures.
        QTest::newRow("novel") << "Novel" << qint64(50000);
        QTest::newRow("novella") << "Novella" << qint64(25000);
        QTest::newRow("short story") << "Short Story" << qint64(10000);
        QTest::newRow("trilogy") << "Trilogy" << qint64(225000);
        QTest::newRow("research paper") << "Research paper" << qint64(3000);
    }
    void totals()
    {
        QFETCH(QString, name);
        QFETCH(qint64, total);
        QCOMPARE(named(name).totalWords(), total);
    }

    void editedNovelTotalAndOutline()
    {
        ProjectTemplate novel = named(QStringLiteral("Novel"));
        novel.levels[0].count = 30;
        // 30 × 5 × 500 = 75,000 words. The 300 pages correspond to 250 words a page for these
        // numbers.
        QCOMPARE(projectTemplates::totalText(novel), QStringLiteral("<b>Total:</b> 75,000 words (~ 300 pages)"));
        Project project;
        projectTemplates::loadDefaultDatas(project, &novel);
        outlineItem *root = project.mdlOutline()->rootItem();
        // The first level becomes 30 folders titled with the level name and their number, so index
        // 29 is "Chapter 30". The second level adds 5 texts under each folder, and the word-goal
        // level appears as setGoal 500 on those texts.
        QCOMPARE(root->childCount(), 30);
        QCOMPARE(root->child(29)->title(), QStringLiteral("Chapter 30"));
        QVERIFY(root->child(0)->isFolder());
        QCOMPARE(root->child(0)->childCount(), 5);
        QVERIFY(root->child(0)->child(4)->isText());
        QCOMPARE(root->child(0)->child(4)->data(Enums::Outline::setGoal).toInt(), 500);
        // A count of zero on any level makes the product, and so the total, zero.
        novel.levels[1].count = 0;
        QCOMPARE(novel.totalWords(), 0);
    }

    void levelNamesAreTakenLiterally_data()
    {
        QTest::addColumn<QString>("name");
        // The expected title is the name as typed plus a space and the number, so a %1 or %2 in
        // the name must never be filled in.
        QTest::newRow("a name holding a first placeholder") << QStringLiteral("Part %1");
        QTest::newRow("a name holding a second placeholder") << QStringLiteral("Act %2");
        QTest::newRow("a name with a percentage") << QStringLiteral("50% Chapter");
    }

    void levelNamesAreTakenLiterally()
    {
        QFETCH(QString, name);
        // The levels are written as TemplateLevel{count, name, word-goal flag}, the same order the
        // comparisons below use.
        ProjectTemplate custom{QStringLiteral("Custom"), QStringLiteral("Custom"),
                               ProjectTemplate::Category::Fiction, {TemplateLevel{2, name, false}}};
        Project project;
        projectTemplates::loadDefaultDatas(project, &custom);
        outlineItem *root = project.mdlOutline()->rootItem();
        QCOMPARE(root->childCount(), 2);
        QCOMPARE(root->child(0)->title(), name + QStringLiteral(" 1"));
        QCOMPARE(root->child(1)->title(), name + QStringLiteral(" 2"));
    }

    void addLevelAndWordCount()
    {
        ProjectTemplate novel = named(QStringLiteral("Novel"));
        // Novel grows from 3 to 4 levels. The new {10, "Text"} level goes in before the word-goal
        // level, which stays last.
        novel.addLevel();
        QCOMPARE(novel.levels.size(), 4);
        QCOMPARE(novel.levels.at(2), (TemplateLevel{10, QStringLiteral("Text"), false}));
        QVERIFY(novel.levels.last().wordGoal);
        ProjectTemplate shortStory = named(QStringLiteral("Short Story"));
        // Short Story has two levels: 10 scenes and a word goal, which gives 10,000 words.
        // Removing index 1 leaves only the scenes.
        shortStory.removeLevel(1);
        shortStory.addLevel();
        QCOMPARE(shortStory.levels.last(), (TemplateLevel{10, QStringLiteral("Something"), false}));
        shortStory.addWordCount();
        QCOMPARE(shortStory.levels.last(), (TemplateLevel{500, QString(), true}));
        // A second addWordCount leaves the size at 3, so a template holds at most one word-count
        // level.
        shortStory.addWordCount();
        QCOMPARE(shortStory.levels.size(), 3);
    }

    void shortStoryWithoutWordGoalHasNoGoals()
    {
        ProjectTemplate shortStory = named(QStringLiteral("Short Story"));
        shortStory.removeLevel(1);
        Project project;
        projectTemplates::loadDefaultDatas(project, &shortStory);
        outlineItem *root = project.mdlOutline()->rootItem();
        QCOMPARE(root->childCount(), 10);
        QVERIFY(root->child(9)->isText());
        QCOMPARE(root->child(9)->title(), QStringLiteral("Scene 10"));
        // An empty string, not 0: with the word-goal level removed, no goal is set at all.
        QCOMPARE(root->child(9)->data(Enums::Outline::setGoal).toString(), QString());
    }

    void researchPaperIsSimple()
    {
        const ProjectTemplate paper = named(QStringLiteral("Research paper"));
        Project project;
        projectTemplates::loadDefaultDatas(project, &paper);
        // viewMode lives in the shared settings, so it stays "simple" after this test ends.
        // noTemplateGivesTheDefaultData sets it first so that its check holds whatever order the
        // tests run in.
        QCOMPARE(settings().value(QStringLiteral("viewMode")).toString(), QStringLiteral("simple"));
        QCOMPARE(project.mdlOutline()->rootItem()->childCount(), 3);
        QVERIFY(project.mdlOutline()->rootItem()->child(0)->isText());
        // 3 top-level texts × a 1000-word goal = the 3,000 words expected in totals_data.
        QCOMPARE(project.mdlOutline()->rootItem()->child(0)->data(Enums::Outline::setGoal).toInt(), 1000);
    }

    void noTemplateGivesTheDefaultData()
    {
        settings().setValue(QStringLiteral("viewMode"), QStringLiteral("simple"));
        Project project;
        // With a null template, the outline stays empty, but loading must reset viewMode to
        // "fiction" and fill the flat data, label and status models.
        projectTemplates::loadDefaultDatas(project, nullptr);
        QCOMPARE(settings().value(QStringLiteral("viewMode")).toString(), QStringLiteral("fiction"));
        QCOMPARE(project.mdlOutline()->rootItem()->childCount(), 0);
        QCOMPARE(project.mdlFlatData()->rowCount(), 2);
        QCOMPARE(project.mdlFlatData()->columnCount(), 8);
        QCOMPARE(project.mdlLabels()->rowCount(), 6);
        QCOMPARE(project.mdlLabels()->item(4, 0)->text(), QStringLiteral("Scene"));
        QCOMPARE(project.mdlStatus()->rowCount(), 5);
        QCOMPARE(project.mdlStatus()->item(4, 0)->text(), QStringLiteral("Final"));
    }
};

QTEST_MAIN(tst_templates)
#include "tst_templates.moc"
