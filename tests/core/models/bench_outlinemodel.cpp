// A book of 2,000 texts and 1,000,000 words: building, loading, typing and copying must stay fast.
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"

#include <QMimeData>
#include <QTest>

using namespace Enums;

// Builds outline models of up to 2,000 texts holding 1,000,000 words in all, and times building
// them, editing one text, an XML round trip and lookups by ID.
class bench_outlineModel : public QObject
{
    Q_OBJECT

    QString m_text;

    // Adds folders at the root, each holding textsPerFolder texts with m_text as their content.
    // For example, 50 folders × 40 texts × 500 words gives the 1,000,000 words that the tests
    // check.
    void fill(outlineModel &model, int folders, int textsPerFolder)
    {
        for (int f = 0; f < folders; ++f) {
            // The model takes ownership of the item, and the returned pointer is used to build the
            // parent index for the texts.
            auto *folder = model.appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("Chapter")));
            for (int t = 0; t < textsPerFolder; ++t) {
                auto item = std::make_unique<outlineItem>(nullptr, QStringLiteral("Scene"), QStringLiteral("md"));
                item->setData(Outline::text, m_text);
                model.appendItem(std::move(item), model.indexFromItem(folder));
            }
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Settings are reset so that stored preferences do not change what is measured.
        settings().reset();
        QStringList words;
        // 500 distinct words joined by spaces, so each text counts as 500 words.
        for (int i = 0; i < 500; ++i)
            words.append(QStringLiteral("word%1").arg(i));
        m_text = words.join(QLatin1Char(' '));
    }

    void buildManyFolders()
    {
        QBENCHMARK_ONCE {
            outlineModel model;
            fill(model, 50, 40);
            QCOMPARE(model.rootItem()->wordCount(), 1'000'000);
        }
    }

    // The same 2,000 texts placed under a single parent, for comparison with many small folders.
    void buildOneFlatFolder()
    {
        QBENCHMARK_ONCE {
            outlineModel model;
            fill(model, 1, 2000);
        }
    }

    void typeInOneText()
    {
        outlineModel model;
        fill(model, 1, 2000);
        // Item 1000 sits in the middle of the one flat folder of 2,000 texts.
        outlineItem *item = model.rootItem()->child(0)->child(1000);
        const QModelIndex index = model.indexFromItem(item, Outline::text);
        int n = 0;
        // The counter makes every stored value differ from the one before, so each call stores a
        // real change.
        QBENCHMARK {
            model.setData(index, QString(m_text + QString::number(++n)));
        }
    }

    void saveAndLoadXml()
    {
        outlineModel model;
        fill(model, 50, 40);
        QByteArray xml;
        // Saving and then loading must give back a model with the same total word count.
        QBENCHMARK_ONCE {
            xml = model.saveToXML().data;
            outlineModel other;
            QVERIFY(other.loadFromXML(xml).ok);
            QCOMPARE(other.rootItem()->wordCount(), 1'000'000);
        }
    }

    void lookUpEveryID()
    {
        outlineModel model;
        fill(model, 50, 40);
        // Each benchmark pass looks up the string IDs 1 through 2049 in turn.
        QBENCHMARK {
            for (int id = 1; id < 2050; ++id)
                model.getItemByID(QString::number(id));
        }
    }
};

QTEST_MAIN(bench_outlineModel)
#include "bench_outlinemodel.moc"
