// The program started in French: the translation is found in the data folder through the
// language lookup, and the window's menus and Qt's own buttons speak French.
#include "app/commandline.h"
#include "app/startup.h"
#include "core/app/functions.h"
#include "ui/mainwindow/mainwindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <utility>

class tst_Translations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theFrenchTranslationIsBuilt()
    {
        QVERIFY2(QFile::exists(appPath(QStringLiteral("i18n/pellucidan_fr.qm"))),
                 qPrintable(appPath(QStringLiteral("i18n"))));
    }

    void aFrenchDesktopGetsFrenchMenus()
    {
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        std::unique_ptr<MainWindow> window(startup::prepare(*app, CommandLine{}));
        QVERIFY(window);
        QCOMPARE(window->menuFile->title(), QStringLiteral("&Fichier"));
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
    }

    // A counted text reads as a sentence in any language: a text the translation lacks falls
    // back to the English plural forms, never to the "(s)" of the source.
    void countedTextsHaveTheirPluralForms()
    {
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        std::unique_ptr<MainWindow> window(startup::prepare(*app, CommandLine{}));
        QVERIFY(window);
        for (int count : {1, 2}) {
            for (const auto &[context, source] : {std::pair{"FindBar", "%n match(es)"},
                                                  std::pair{"ProjectRecovery", "Recovered %n change(s) from the recovery journal."}}) {
                const QString shown = QCoreApplication::translate(context, source, nullptr, count);
                QVERIFY2(!shown.contains(u'(') && shown.contains(QString::number(count)), qPrintable(shown));
            }
        }
        // The English forms themselves (the count is put in later), which any translation falls back to.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral("plurals_en"), appPath(QStringLiteral("i18n"))));
        const char *copies = "A sync service left %n conflict copy(s) of files of this project beside them. They are "
                             "not part of the project until you review them.";
        QVERIFY(english.translate("ConflictsBar", copies, nullptr, 1).startsWith(u"A sync service left %n conflict copy of"));
        QVERIFY(english.translate("ConflictsBar", copies, nullptr, 2).startsWith(u"A sync service left %n conflict copies of"));
    }
};

int main(int argc, char **argv)
{
    // The language comes from the desktop session, before the application reads it.
    QTemporaryDir home;
    qputenv("LANGUAGE", "fr_FR:fr");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    tst_Translations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
