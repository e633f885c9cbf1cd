// Two 20,000-word versions of a text that differ in ten places must compare in 0.3 s.
#include "core/tools/textdiff.h"

#include <QRandomGenerator>
#include <QTest>

class bench_textdiff : public QObject
{
    Q_OBJECT

    static QStringList words()
    {
        // A fixed seed makes each run use the same 20,000 words. The i % 97 suffix makes tokens
        // repeat throughout the text.
        QRandomGenerator random(7);
        static const QStringList vocabulary = {
            u"the"_qs,   u"glass"_qs, u"winter"_qs, u"snow"_qs,   u"fire"_qs,  u"and"_qs,
            u"a"_qs,     u"kiln"_qs,  u"she"_qs,    u"blew"_qs,   u"into"_qs,  u"pipe"_qs,
            u"light"_qs, u"cold"_qs,  u"of"_qs,     u"morning"_qs, u"town"_qs, u"bell"_qs};
        QStringList result;
        for (int i = 0; i < 20000; ++i)
            result.append(vocabulary.at(random.bounded(int(vocabulary.size()))) + QString::number(i % 97));
        return result;
    }

    static QString join(const QStringList &words, int wordsPerLine)
    {
        QString text;
        for (int i = 0; i < words.size(); ++i) {
            text += words.at(i);
            // A wordsPerLine of 0 never breaks a line, so the whole text is one line.
            text += (wordsPerLine > 0 && (i + 1) % wordsPerLine == 0) ? u'\n' : u' ';
        }
        return text;
    }

private Q_SLOTS:
    void compare_data()
    {
        QTest::addColumn<int>("wordsPerLine");
        QTest::newRow("paragraphs of 100 words") << 100;
        QTest::newRow("paragraphs of 1000 words") << 1000;
        QTest::newRow("one line of 20,000 words") << 0;
    }
    void compare()
    {
        QFETCH(int, wordsPerLine);
        const QStringList before = words();
        QStringList after = before;
        for (int k = 0; k < 10; ++k)
            after[k * 1999 + 17] = u"changed"_qs;
        const QString oldText = join(before, wordsPerLine);
        const QString newText = join(after, wordsPerLine);
        QString html;
        QBENCHMARK {
            html = textdiff::toHtml(textdiff::compareLines(oldText, newText), {});
        }
        // Each of the 10 replacements must appear as exactly one green insertion in the HTML.
        QCOMPARE(html.count(u"color:green"), 10);
    }
};

QTEST_GUILESS_MAIN(bench_textdiff)
#include "bench_textdiff.moc"
