/*
 * Tests the project-wide search against a fixed project that searchfixture::build fills once,
 * keeping the ids of key items in m_ids. Each test sets SearchOptions and goes through run, which
 * compiles the text with compileSearchRegex and then calls searchProject. The results are then
 * filtered by model type, item id and column. The checks cover how the case, regex and whole-word
 * options change the matches, and that snippets are built from the searched text. They also cover
 * how an invalid pattern is reported, the order in which models appear with their paths and
 * positions, the per-model filters, and that the book facts are not searched.
 */
#include "core/search/projectsearch.h"
#include "core/search/searchoptions.h"
#include "searchfixture.h"

#include <QTest>

using namespace Enums;

class tst_ProjectSearch : public QObject
{
    Q_OBJECT

private:
    // Built once in initTestCase and shared by every test; the tests only search it and never
    // change it.
    Project m_project;
    searchfixture::Ids m_ids;

    // A pattern that fails to compile gives an empty list without searching, so callers cannot
    // tell it from a search with no matches.
    QList<searchResultModel> run(const QString &text, const SearchOptions &options)
    {
        const CompiledSearch compiled = compileSearchRegex(text, options);
        if (!compiled.ok())
            return {};
        return searchProject(m_project, compiled.regex, options);
    }

private Q_SLOTS:
    // Runs once before all tests; the ids it returns, such as the scene and the storm step, are
    // what the tests filter results by.
    void initTestCase() { m_ids = searchfixture::build(m_project); }

    void shouldMatchAsTheOptionsSay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("regex");
        QTest::addColumn<bool>("matchWords");
        QTest::addColumn<QStringList>("matches"); // the matched texts of the scene, in order

        // The expected lists show that the scene holds "rain" twice in lower case and "Rain" once
        // between them.
        QTest::newRow("case sensitive finds only the lower-case word")
            << "rain" << true << false << false << QStringList{"rain", "rain"};
        QTest::newRow("case insensitive finds the capitalised word too")
            << "rain" << false << false << false << QStringList{"rain", "Rain", "rain"};
        QTest::newRow("without regex parentheses and a period match themselves")
            << "(slowly)." << true << false << false << QStringList{"(slowly)."};
        // As a pattern, "(slowly)." is a group around "slowly" followed by any one character. So
        // the match is "slowly)": the opening parenthesis is not matched, and the closing one
        // fills the dot.
        QTest::newRow("with regex the same text is a pattern")
            << "(slowly)." << true << true << false << QStringList{"slowly)"};
        QTest::newRow("a word inside a longer word is found without whole words")
            << "dog" << true << false << false << QStringList{"dog"};
        QTest::newRow("a word inside a longer word is not found with whole words")
            << "dog" << true << false << true << QStringList{};
        // The whole-word bounds must wrap the whole alternation, not just its two ends. "dog"
        // appears only inside a longer word, so only "fell" is found.
        QTest::newRow("whole words hold around every branch of an alternation")
            << "fell|dog" << true << true << true << QStringList{"fell"};
        // Spaces in a non-regex phrase match themselves, and ignoring case lets "RAIN AGAIN" find
        // "Rain again".
        QTest::newRow("a phrase of words matches across case with whole words")
            << "RAIN AGAIN" << false << false << true << QStringList{"Rain again"};
    }

    void shouldMatchAsTheOptionsSay()
    {
        QFETCH(QString, text);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, regex);
        QFETCH(bool, matchWords);
        QFETCH(QStringList, matches);

        SearchOptions options;
        options.setCaseSensitive(caseSensitive);
        options.setRegex(regex);
        options.setMatchWords(matchWords);
        // Result positions are offsets into this text, so each matched piece is cut out of it.
        const QString sceneText = m_project.mdlOutline()->getItemByID(m_ids.scene)->text();
        QStringList found;
        // Other items and fields of the fixture also hold these words, so only matches in the
        // scene's text column are kept.
        for (const searchResultModel &result : run(text, options)) {
            // pos[0] is a (start, end) pair, so the length is end minus start; only the first pair
            // of each result is read here.
            if (result.type == Model::Outline && result.id == m_ids.scene && result.column == Outline::text)
                found.append(sceneText.mid(result.pos[0].first, result.pos[0].second - result.pos[0].first));
        }
        QCOMPARE(found, matches);
    }

    void shouldBuildEachSnippetFromTheSearchedTextWithoutCopyingIt()
    {
        // GIVEN the scene, which holds "rain" twice in lower case
        SearchOptions options;
        options.setCaseSensitive(true);
        const QString sceneText = m_project.mdlOutline()->getItemByID(m_ids.scene)->text();
        // WHEN a search finds both
        QList<searchResultModel> inScene;
        for (const searchResultModel &result : run(QStringLiteral("rain"), options)) {
            if (result.type == Model::Outline && result.id == m_ids.scene && result.column == Outline::text)
                inScene.append(result);
        }
        // Two results, one for each occurrence in the scene's text.
        QCOMPARE(inScene.size(), 2);
        for (const searchResultModel &result : std::as_const(inScene)) {
            // THEN each result shares the scene's text (a one-letter search of a book finds
            // millions of matches) and builds its snippet around its own match
            QCOMPARE(result.match.text.constData(), sceneText.constData());
            // The snippet must equal what getSearchResultContext builds from the whole text and
            // this match's own bounds, with the match in bold.
            QCOMPARE(result.context(),
                     getSearchResultContext(sceneText, result.pos[0].first, result.pos[0].second));
            QVERIFY2(result.context().contains(QStringLiteral("<b>rain</b>")), qPrintable(result.context()));
        }
        // The two matches sit at different places, so equal snippets would mean a result used
        // bounds other than its own.
        QVERIFY(inScene.at(0).context() != inScene.at(1).context());
        // AND the title and the path of one field are shared by its matches
        QCOMPARE(inScene.at(1).path, inScene.at(0).path);
    }

    void shouldReportAnInvalidPatternOnlyInRegexMode()
    {
        SearchOptions options;
        // Outside regex mode the text is taken literally, so the unbalanced parenthesis compiles.
        QVERIFY(compileSearchRegex(QStringLiteral("rain("), options).ok());
        options.setRegex(true);
        const CompiledSearch compiled = compileSearchRegex(QStringLiteral("rain("), options);
        QVERIFY(!compiled.ok());
        QVERIFY(!compiled.error.isEmpty());
        // Even when handed the regex that failed to compile, searchProject returns nothing.
        QVERIFY(searchProject(m_project, compiled.regex, options).isEmpty());
    }

    void shouldGiveResultsModelByModelWithTheirPlaces()
    {
        SearchOptions options;
        options.setCaseSensitive(false);
        QList<Model::Type> types;
        for (const searchResultModel &result : run(QStringLiteral("rain"), options)) {
            // Runs of equal types collapse into one entry, leaving the order in which the models
            // are visited.
            if (types.isEmpty() || types.last() != result.type)
                types.append(result.type);
        }
        // Outline, characters, summaries, world, then the plot's step (through the plot model).
        QCOMPARE(types, (QList<Model::Type>{Model::Outline, Model::Character, Model::FlatData,
                                            Model::World, Model::PlotStep}));

        const QList<searchResultModel> results = run(QStringLiteral("rain"), options);
        // Dereferences find_if without checking, so each type looked up must have at least one
        // result; the type list checked just above shows each one does.
        const auto find = [&](Model::Type type) {
            return *std::find_if(results.cbegin(), results.cend(),
                                 [type](const searchResultModel &r) { return r.type == type; });
        };
        QCOMPARE(find(Model::Outline).pathText(), QStringLiteral("Outline > Part One > Harbour > Text"));
        const searchResultModel info = *std::find_if(results.cbegin(), results.cend(), [](const searchResultModel &r) {
            return r.type == Model::Character && r.column == Character::infos;
        });
        QCOMPARE(info.pos.first(), (QPair<qsizetype, qsizetype>(1, 0)));
        const searchResultModel step = find(Model::PlotStep);
        QCOMPARE(step.id, m_ids.storm);
        // The storm step's two matches arrive as two position pairs in one result, whereas the
        // scene's text gave one result per match.
        QCOMPARE(step.pos.size(), 2);
        QCOMPARE(step.pos[0], (QPair<qsizetype, qsizetype>(1, 0)));
        QCOMPARE(step.pos[1], (QPair<qsizetype, qsizetype>(9, 13)));
        QVERIFY(find(Model::World).context().contains(QStringLiteral("<b>rain</b>")));
    }

    void shouldSkipTheModelsWhoseFilterIsOff()
    {
        SearchOptions options;
        options.setCaseSensitive(false);
        // Turning off a model's filter must drop all its results while the other models are still
        // searched.
        options.setFilterEnabled(Model::Outline, false);
        options.setFilterEnabled(Model::World, false);
        for (const searchResultModel &result : run(QStringLiteral("rain"), options))
            QVERIFY2(result.type != Model::Outline && result.type != Model::World, qPrintable(result.pathText()));

        // With every model in searchOrder turned off, no result may come back.
        for (Model::Type type : SearchOptions::searchOrder())
            options.setFilterEnabled(type, false);
        QVERIFY(run(QStringLiteral("rain"), options).isEmpty());
    }

    void shouldNotSearchTheBookFacts()
    {
        SearchOptions options;
        // Uses the default options; any result at all fails the test and prints its path.
        for (const searchResultModel &result : run(QStringLiteral("Rain Title"), options))
            QFAIL(qPrintable(result.pathText()));
    }
};

QTEST_MAIN(tst_ProjectSearch)
#include "tst_projectsearch.moc"
