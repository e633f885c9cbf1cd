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

#include <memory>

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
