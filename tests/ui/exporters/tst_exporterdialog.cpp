#include "common/testhelpers.h"

#include "core/models/flatdata.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/exporters/exporterdialog.h"
#include "ui/exporters/exportersmanager.h"
#include "ui/exporters/exportpreviewpanel.h"
#include "ui/exporters/exportsettingspanel.h"
#include "common/scripteddialogprovider.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

class tst_exporterdialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    struct Fixture
    {
        Project project;
        ScriptedDialogProvider dialogs;
        Fixture()
        {
            flatData::initFlatData(project.mdlFlatData());
            flatData::setValue(project.mdlFlatData(), flatData::infoRow, 0, QStringLiteral("The Keeper"));
            auto *part = project.mdlOutline()->appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("Part One")));
            auto scene = std::make_unique<outlineItem>(nullptr, QStringLiteral("Scene"), QStringLiteral("md"));
            scene->setData(Enums::Outline::text, QStringLiteral("The lamp was lit at dusk."));
            project.mdlOutline()->appendItem(std::move(scene), project.mdlOutline()->indexFromItem(part));
        }
    };

    static bool select(exporterDialog &dialog, const QString &exporter, const QString &format)
    {
        QComboBox *list = dialog.formatList();
        bool inExporter = false;
        for (int row = 0; row < list->count(); ++row) {
            if (!list->itemData(row, Qt::UserRole).isValid() && list->itemData(row, Qt::UserRole + 1).isNull())
                inExporter = list->itemText(row) == exporter;
            else if (inExporter && list->itemText(row) == format) {
                list->setCurrentIndex(row);
                return true;
            }
        }
        return false;
    }

    static bool hasPandoc() { return !QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty(); }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        testhelpers::isolateUserSettings(m_dir);
        settings().reset();
        QVERIFY(m_dir.isValid());
    }

    void shouldListFormatsUnderExporterHeaders()
    {
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        QComboBox *list = dialog.formatList();
        QCOMPARE(list->itemText(0), QStringLiteral("Pellucidan"));
        QCOMPARE(list->currentIndex(), 1);
        QCOMPARE(list->currentText(), QStringLiteral("Plain text"));
        QVERIFY(list->findText(QStringLiteral("OPML (not implemented yet)")) > 0);
        if (hasPandoc()) {
            QVERIFY(list->findText(QStringLiteral("Pandoc")) > 0);
            QVERIFY(list->findText(QStringLiteral("DocX")) > 0);
        } else {
            QVERIFY(list->findText(QStringLiteral("DocX")) < 0);
        }
    }

    void shouldDisableTheGroupsForAFormatNotImplemented()
    {
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        QVERIFY(select(dialog, QStringLiteral("Pellucidan"), QStringLiteral("Markdown")));
        QVERIFY(dialog.settingsGroup()->isEnabled());
        exportSettingsPanel *panel = dialog.settingsPanel();
        QVERIFY(select(dialog, QStringLiteral("Pellucidan"), QStringLiteral("OPML (not implemented yet)")));
        QVERIFY(!dialog.settingsGroup()->isEnabled());
        QVERIFY(!dialog.previewGroup()->isEnabled());
        QCOMPARE(dialog.settingsPanel(), panel);
    }

    void shouldPreviewInTheWindow_data()
    {
        QTest::addColumn<QString>("exporter");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("needsPandoc");
        QTest::newRow("built-in HTML") << "Pellucidan" << "HTML" << false;
        QTest::newRow("built-in Markdown") << "Pellucidan" << "Markdown" << false;
        QTest::newRow("pandoc HTML") << "Pandoc" << "HTML" << true;
        QTest::newRow("pandoc reST") << "Pandoc" << "reST" << true;
    }

    void shouldPreviewInTheWindow()
    {
        QFETCH(QString, exporter);
        QFETCH(QString, format);
        QFETCH(bool, needsPandoc);
        if (needsPandoc && !hasPandoc())
            QSKIP("pandoc is not installed");
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        dialog.show();
        QVERIFY(select(dialog, exporter, format));
        QSignalSpy finished(&dialog, &exporterDialog::runFinished);
        QTest::mouseClick(dialog.previewButton(), Qt::LeftButton);
        QVERIFY(finished.count() == 1 || dialog.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY2(dialog.previewPanel()->shownText().contains(QStringLiteral("The lamp was lit at dusk.")),
                 qPrintable(dialog.previewPanel()->shownText()));
        QVERIFY(!dialog.previewPanel()->isBusy());
    }

    void shouldExportThroughTheFileDialogWithoutBlocking()
    {
        if (!hasPandoc())
            QSKIP("pandoc is not installed");
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        dialog.show();
        QVERIFY(select(dialog, QStringLiteral("Pandoc"), QStringLiteral("DocX")));
        const QString target = m_dir.filePath(QStringLiteral("book"));
        f.dialogs.fileNames = {target};
        QSignalSpy finished(&dialog, &exporterDialog::runFinished);
        QTest::mouseClick(dialog.exportButton(), Qt::LeftButton);
        QCOMPARE(f.dialogs.calls.first().kind, QStringLiteral("save"));
        // While pandoc runs the window answers events and refuses a second run.
        QVERIFY(dialog.isRunning());
        QVERIFY(!dialog.exportButton()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QVERIFY(finished.first().first().toBool());
        QVERIFY(testhelpers::readFile(target + QStringLiteral(".docx")).startsWith("PK"));
        QVERIFY(dialog.exportButton()->isEnabled());
    }

    void shouldShowPandocFormatsAtOnceWhenItsPathIsSet()
    {
        const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
        if (pandoc.isEmpty())
            QSKIP("pandoc is not installed");
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_dir.path())); // pandoc is no longer found
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        dialog.show();
        QComboBox *list = dialog.formatList();
        QVERIFY(list->findText(QStringLiteral("DocX")) < 0);
        QVERIFY(list->findText(QStringLiteral("Install pandoc"), Qt::MatchStartsWith) > 0);

        QTest::mouseClick(dialog.manageButton(), Qt::LeftButton);
        exportersManager *manager = dialog.manager();
        QVERIFY(manager);
        manager->exporterList()->setCurrentRow(1);
        QCOMPARE(manager->statusLabel()->text(), QStringLiteral("Not found"));
        manager->pathField()->clear();
        QTest::keyClicks(manager->pathField(), pandoc);
        QTest::keyClick(manager->pathField(), Qt::Key_Return);
        QCOMPARE(manager->statusLabel()->text(), QStringLiteral("Custom"));
        QVERIFY(list->findText(QStringLiteral("DocX")) > 0);
        QCOMPARE(list->currentIndex(), 0);
        QVERIFY(!dialog.settingsGroup()->isEnabled());

        manager->pathField()->clear();
        QTest::keyClick(manager->pathField(), Qt::Key_Return);
        qputenv("PATH", path);
    }

    void shouldShowAPandocFailure()
    {
        if (!hasPandoc())
            QSKIP("pandoc is not installed");
        if (!QStandardPaths::findExecutable(QStringLiteral("lualatex")).isEmpty())
            QSKIP("lualatex is installed here");
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        dialog.show();
        if (!select(dialog, QStringLiteral("Pandoc"), QStringLiteral("PDF")))
            QSKIP("no PDF engine installed (scripts/setup installs weasyprint)");
        auto *engine = dialog.settingsPanel()->findChild<QComboBox *>(QStringLiteral("pdf-engine"));
        QVERIFY(engine);
        engine->setCurrentText(QStringLiteral("lualatex"));
        const QString target = m_dir.filePath(QStringLiteral("never.pdf"));
        f.dialogs.fileNames = {target};
        QSignalSpy finished(&dialog, &exporterDialog::runFinished);
        QTest::mouseClick(dialog.exportButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QCOMPARE(f.dialogs.calls.last().kind, QStringLiteral("critical"));
        QVERIFY2(f.dialogs.calls.last().text.contains(QStringLiteral("lualatex")), qPrintable(f.dialogs.calls.last().text));
        QVERIFY(!QFile::exists(target));
    }
};

QTEST_MAIN(tst_exporterdialog)
#include "tst_exporterdialog.moc"
