// Builds the demo project shipped in resources/sample-projects through the program's own models
// and storage, and checks that the shipped copy opens cleanly. With PELLUCIDAN_WRITE_DEMO set to
// a folder, the demo is (re)written there.
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "core/settings/settings.h"
#include "core/storage/loadsave.h"
#include "core/templates/templates.h"
#include "common/testpaths.h"

#include <QColor>
#include <QDir>
#include <QStandardItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "core/models/character.h"

namespace {
// The same file name serves both the demo written by the first test and the shipped copy the
// second opens.
const char *const demoName = "The Glassblower's Winter.plq";

// Builds the item with the outline model as its model and appends it under parent, or at top level
// when parent is null.
outlineItem *addOutline(Project &project, const QString &title, const QString &type,
                        const outlineItem *parent = nullptr)
{
    outlineModel *model = project.mdlOutline();
    const QModelIndex parentIndex = parent ? model->indexFromItem(parent) : QModelIndex();
    return model->appendItem(std::make_unique<outlineItem>(model, title, type), parentIndex);
}

// Writes one column of an item through the model's setData, the same path an edit in a view takes.
void setOutline(Project &project, outlineItem *item, int column, const QVariant &value)
{
    project.mdlOutline()->setData(project.mdlOutline()->indexFromItem(item, column), value);
}

// Fills the project in order: default data, path, the flat data's two rows, characters, plots,
// world and outline; nothing is saved here and the returned string is always empty.
QString buildDemo(Project &project, const QString &path)
{
    // Runs first: rows 0 and 1 of the flat data model are written below by index, and nothing here
    // creates them.
    projectTemplates::loadDefaultDatas(project, nullptr);
    project.setPath(path);
    QStandardItemModel *flat = project.mdlFlatData();
    // Eight columns of row 0, with the empty strings leaving those columns blank.
    const QStringList info{u"The Glassblower's Winter"_qs, u"A short story"_qs, QString(), QString(),
                           u"Literary fantasy"_qs, u"CC BY 4.0"_qs, u"Pellucidan demo"_qs, QString()};
    for (int column = 0; column < info.size(); ++column)
        flat->setData(flat->index(0, column), info[column]);
    const QStringList summaries{
        u"What if the last furnace of a glassmaking town went cold on the night of the winter market?"_qs,
        u"An apprentice must relight her master's furnace before dawn, or lose the workshop to the guild."_qs,
        u"Maren Holt, apprentice to the ageing glassblower Tobiah Venn, wakes to find the workshop "
        u"furnace dead and the coal store empty. The winter market opens at dawn; without glass to "
        u"sell, the Guild of Fire will take the workshop for Tobiah's debts. Maren crosses the frozen "
        u"harbour, strikes a dangerous bargain with Ada Quill, and learns that the fire she needs was "
        u"never in the coal."_qs,
        QString(), QString()};
    for (int column = 0; column < summaries.size(); ++column)
        flat->setData(flat->index(1, column), summaries[column]);

    // Characters.
    characterModel *characters = project.mdlCharacter();
    // Importance comes first because addCharacter() takes it along with the name.
    struct Person { int importance; QString name, motivation, goal, conflict, sentence; QColor color; };
    const QList<Person> people{
        {2, u"Maren Holt"_qs, u"To prove she is more than an apprentice."_qs,
         u"Relight the furnace before the market opens."_qs, u"She has no coal, no money and no time."_qs,
         u"A stubborn apprentice who listens to fire."_qs, QColor(u"#c0504d"_qs)},
        {1, u"Tobiah Venn"_qs, u"To leave something that outlasts him."_qs,
         u"Keep the workshop out of the guild's hands."_qs, u"His hands shake; his pride will not let him ask for help."_qs,
         u"An old master who has forgotten how to be taught."_qs, QColor(u"#4f81bd"_qs)},
        {1, u"Ada Quill"_qs, u"To leave Port Carrow on her own ship."_qs,
         u"Buy the workshop's finest lens for her sextant."_qs, u"She wants the very glass Maren cannot spare."_qs,
         u"The harbour master's daughter, who trades in favours."_qs, QColor(u"#9bbb59"_qs)},
        {0, u"Warden Brisk"_qs, u"Order, and the guild's good opinion."_qs,
         u"Collect the debt at dawn."_qs, QString(), u"The guild's collector, punctual as frost."_qs,
         QColor(u"#8064a2"_qs)},
    };
    // IDs collected in the order of people, so a scene's pov of 0 means the first person and 2 the
    // third.
    QStringList ids;
    for (const Person &person : people) {
        Character *character = characters->addCharacter(person.importance, person.name);
        // The character's row is looked up after adding, since each column below is written by row
        // and column.
        const int row = characters->rowOf(character);
        const auto set = [&](int column, const QString &value) {
            characters->setData(characters->index(row, column), value);
        };
        set(Enums::Character::motivation, person.motivation);
        set(Enums::Character::goal, person.goal);
        set(Enums::Character::conflict, person.conflict);
        set(Enums::Character::summarySentence, person.sentence);
        // The colour is set on the Character object itself, not through a model column.
        character->setColor(person.color);
        ids.append(characters->ID(row));
    }
    // Extra details only for the first two people.
    characters->addCharacterInfo(ids[0], u"Age"_qs, u"Seventeen"_qs);
    characters->addCharacterInfo(ids[0], u"Keeps"_qs, u"A blue glass bead from her mother"_qs);
    characters->addCharacterInfo(ids[1], u"Trade"_qs, u"Glassblower, forty years"_qs);

    // Plots with their characters and resolution steps.
    plotModel *plots = project.mdlPlots();
    // Each plot stores its importance as text, adds its characters by ID, and adds one sub-plot
    // per step with that step's name and summary.
    const auto addPlot = [&](const QString &name, int importance, const QString &description,
                             const QStringList &plotCharacters,
                             const QList<QPair<QString, QString>> &steps) {
        const QList<QStandardItem *> row = plots->addPlot(name);
        // The row's first cell gives the index whose siblings address the plot's other columns.
        const QModelIndex plot = row.first()->index();
        plots->setData(plot.siblingAtColumn(Enums::Plot::importance), QString::number(importance));
        plots->setData(plot.siblingAtColumn(Enums::Plot::description), description);
        for (const QString &id : plotCharacters)
            plots->addPlotPerso(plot, id);
        for (const auto &[stepName, summary] : steps) {
            const QModelIndex step = plots->addSubPlot(plot);
            plots->setData(step.siblingAtColumn(Enums::PlotStep::name), stepName);
            plots->setData(step.siblingAtColumn(Enums::PlotStep::summary), summary);
        }
    };
    // The first plot involves people 0, 1 and 3.
    addPlot(u"The cold furnace"_qs, 2, u"Maren must find fire before dawn."_qs, {ids[0], ids[1], ids[3]},
            {{u"The furnace dies"_qs, u"Maren wakes to ash and silence."_qs},
             {u"The empty store"_qs, u"Tobiah's ledger shows the coal was sold months ago."_qs},
             {u"The bargain"_qs, u"Ada offers coal in exchange for the best lens."_qs},
             {u"Glass in the snow"_qs, u"Maren fires the furnace with driftwood and her own design."_qs}});
    addPlot(u"Maren and Ada"_qs, 1, u"Two young women who each want out of the town's shadow."_qs,
            {ids[0], ids[2]},
            {{u"Rivals"_qs, u"They meet at the quay as rivals."_qs},
             {u"Allies"_qs, u"They leave the market as something closer to friends."_qs}});

    // World.
    worldModel *world = project.mdlWorld();
    // Writes one column of an item's row in the world model.
    const auto setWorld = [&](QStandardItem *item, int column, const QString &value) {
        world->setData(item->index().siblingAtColumn(column), value);
    };
    QStandardItem *town = world->addItem(u"Port Carrow"_qs);
    setWorld(town, Enums::World::description,
             u"A harbour town that lives on glass, herring and the goodwill of the guild."_qs);
    // The quarter and the harbour sit under the town, leaving two top-level world items, the town
    // and the guild, which the shipped-demo test counts.
    QStandardItem *quarter = world->addItem(u"The Glass Quarter"_qs, town);
    setWorld(quarter, Enums::World::description, u"Narrow lanes that glow orange at night."_qs);
    QStandardItem *harbour = world->addItem(u"The frozen harbour"_qs, town);
    setWorld(harbour, Enums::World::conflict, u"The ice is thin where the river comes in."_qs);
    QStandardItem *guild = world->addItem(u"The Guild of Fire"_qs);
    setWorld(guild, Enums::World::description, u"Holds every furnace licence in Port Carrow."_qs);
    setWorld(guild, Enums::World::passion, u"Tradition, and the fees that come with it."_qs);

    // Outline: two parts with two scenes each; labels and statuses in use.
    const int labelScene = 4, labelChapter = 3, labelIdea = 1;
    const int statusFirstDraft = 2, statusSecondDraft = 3, statusTodo = 1;
    // pov indexes into ids; label and status take the constants above.
    struct Scene { QString title, summary, text; int pov, label, status; };
    const QList<QPair<QString, QList<Scene>>> parts{
        {u"Part One: Embers"_qs,
         {{u"The last coal"_qs, u"Maren finds the furnace dead an hour after midnight."_qs,
           u"The workshop was never quiet. Even at night the furnace breathed, a low orange sigh that "
           u"Maren had slept beside for three winters. So it was the silence that woke her.\n\n"
           u"She sat up on her pallet and listened. No hum behind the brick. No tick of the cooling "
           u"pipes. Only the wind pushing snow against the shutters and, somewhere below, the harbour "
           u"ice groaning like an old dog.\n\n"
           u"She went down the ladder barefoot. The furnace mouth was grey. When she laid her palm on "
           u"the door it was warm, but only the way a stone is warm after the sun has gone: a memory, "
           u"not a promise. She raked the ash and found one coal, no bigger than her thumbnail, "
           u"glowing like a secret. She cupped her hands around it and did not breathe."_qs,
           0, labelScene, statusSecondDraft},
          {u"Tobiah's ledger"_qs, u"The coal store is empty, and has been for months."_qs,
           u"Tobiah's ledger lived on the shelf above the annealing oven, where the heat kept its pages "
           u"curled. Maren had never been allowed to read it. She read it now by the light of a single "
           u"candle, and the numbers told her what the old man had not.\n\n"
           u"Coal, sold. Sand, owed. The green glass for the chapel, paid for and never made. At the "
           u"bottom of the last page, in a hand that shook, he had written the date of the winter "
           u"market and underlined it twice.\n\n"
           u"Upstairs he snored, the way he always did, as though the world would wait for him."_qs,
           0, labelScene, statusFirstDraft}}},
        {u"Part Two: The Market"_qs,
         {{u"A bargain at the quay"_qs, u"Ada offers coal, at a price."_qs,
           u"Ada Quill was sitting on a bollard as if she had been expecting her. \"You look like "
           u"someone whose fire went out,\" she said.\n\n"
           u"\"I need coal. A sack. Two.\"\n\n"
           u"\"My father has twenty in the harbour shed.\" Ada turned a brass sextant in her gloved "
           u"hands. \"And I need a lens that does not lie. Tobiah's, the one he keeps in the velvet "
           u"box.\"\n\n"
           u"Maren thought of the box, and of the old man's face when he opened it."_qs,
           2, labelScene, statusFirstDraft},
          {u"Glass in the snow"_qs, u"Maren lights the furnace her own way."_qs, QString(),
           0, labelIdea, statusTodo}}}};
    // Each part becomes a top-level folder labelled as a chapter, each scene a text under it with
    // its summary, text, point of view, label, status and a goal of 400.
    for (const auto &[partTitle, scenes] : parts) {
        outlineItem *part = addOutline(project, partTitle, u"folder"_qs);
        setOutline(project, part, Enums::Outline::label, labelChapter);
        for (const Scene &scene : scenes) {
            outlineItem *item = addOutline(project, scene.title, u"md"_qs, part);
            setOutline(project, item, Enums::Outline::summarySentence, scene.summary);
            setOutline(project, item, Enums::Outline::text, scene.text);
            setOutline(project, item, Enums::Outline::POV, ids[scene.pov]);
            setOutline(project, item, Enums::Outline::label, scene.label);
            setOutline(project, item, Enums::Outline::status, scene.status);
            setOutline(project, item, Enums::Outline::setGoal, 400);
        }
    }
    // The notes text sits at top level beside the two parts, which gives the three top-level items
    // the shipped-demo test expects; compile is set to 0.
    outlineItem *notes = addOutline(project, u"Notes on the ending"_qs, u"md"_qs);
    setOutline(project, notes, Enums::Outline::compile, 0);
    setOutline(project, notes, Enums::Outline::label, labelIdea);
    setOutline(project, notes, Enums::Outline::text,
               u"Maren does not give up the lens. She blows a new one in the relit furnace, clearer "
               u"than Tobiah's, and Ada sails in spring."_qs);
    return QString();
}
} // namespace

class tst_DemoProject : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theDemoIsBuiltAndReadBackWithoutErrors()
    {
        // By default the demo is written into a temporary folder that goes away when the test
        // ends.
        QTemporaryDir dir;
        QString folder = dir.path();
        const QByteArray target = qgetenv("PELLUCIDAN_WRITE_DEMO");
        // A non-empty environment variable replaces that folder, so the demo is written where it
        // will be kept.
        if (!target.isEmpty())
            folder = QString::fromLocal8Bit(target);
        const QString path = QDir(folder).filePath(QString::fromUtf8(demoName));
        {
            settings().reset();
            Project project;
            buildDemo(project, path);
            const ProjectSaveResult saved = saveProject(project, false);
            QVERIFY2(saved.ok, qPrintable(saved.error));
        }
        settings().reset();
        Project project;
        const ProjectLoadResult loaded = loadProject(project, path);
        QVERIFY(loaded.opened);
        // Reading back must report no errors at all, not merely open.
        QCOMPARE(loaded.errors, QStringList());
        QCOMPARE(project.mdlCharacter()->rowCount(), 4);
        QCOMPARE(project.mdlPlots()->rowCount(), 2);
        // Only the three texts carry prose, and together they exceed 300 words.
        QVERIFY(project.mdlOutline()->rootItem()->wordCount() > 300);
    }

    void theShippedDemoOpensCleanly()
    {
        // The shipped copy is found relative to the test data folder.
        const QString shipped = testpaths::testData(u"/../../resources/sample-projects/")
                                + QString::fromUtf8(demoName);
        // The demo is committed with the program: its loss is a fault, not a reason to skip.
        QVERIFY2(QFile::exists(shipped), qPrintable(shipped));
        settings().reset();
        Project project;
        const ProjectLoadResult loaded = loadProject(project, shipped);
        QVERIFY(loaded.opened);
        QCOMPARE(loaded.errors, QStringList());
        // The two parts and the notes text at top level.
        QCOMPARE(project.mdlOutline()->rootItem()->childCount(), 3);
        // The town and the guild are the only top-level world items.
        QCOMPARE(project.mdlWorld()->rowCount(), 2);
    }
};

QTEST_MAIN(tst_DemoProject)
#include "tst_demoproject.moc"
