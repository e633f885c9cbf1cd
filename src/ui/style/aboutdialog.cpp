#include "ui/style/aboutdialog.h"

#include "core/app/functions.h"
#include "core/runtime/runtimeinfo.h"
#include "core/app/version.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

// Qt::Window makes it a separate top-level window even when it has a parent.
aboutDialog::aboutDialog(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Pellucidan"));
    setWindowIcon(QIcon(appPath(QStringLiteral("icons/Pellucidan/icon-64px.png"))));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(445, 370);

    auto *layout = new QVBoxLayout(this);

    auto *logo = new QLabel(this);
    logo->setPixmap(QPixmap(appPath(QStringLiteral("icons/Pellucidan/logo-400x104.png"))));
    logo->setToolTip(QStringLiteral("Pellucidan"));
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo);

    // Five non-breaking spaces indent the lines, since rich text would collapse plain spaces.
    const QString indent = QString(5, QChar(0x00a0));
    m_about = new QLabel(this);
    m_about->setTextFormat(Qt::RichText);
    // The links can be clicked and open outside the program.
    m_about->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_about->setOpenExternalLinks(true);
    m_about->setText(QStringLiteral("<b>%1</b> %2<br>").arg(tr("Version"), getVersion().toHtmlEscaped()) + indent +
                     QStringLiteral("<a href=\"https://pellucidan.org\">https://pellucidan.org</a><br>") + indent +
                     tr("Copyright &copy; The Pellucidan developers") + QStringLiteral("<br>") + indent +
                     QStringLiteral("<a href=\"https://www.gnu.org/licenses/gpl-3.0.en.html\">%1</a>")
                         .arg(tr("GNU General Public License Version 3")));
    layout->addWidget(m_about);

    QString versions = QStringLiteral("<b>%1</b><br>").arg(tr("Software Versions in Use:"));
    const QList<LibraryVersion> libraries = libraryVersions();
    // Names and versions are HTML-escaped because the label renders rich text.
    for (const LibraryVersion &library : libraries) {
        // Qt is shown with the version the program was built with, the others as found at run time.
        const QString version = library.name == u"Qt" ? library.compiled : library.runtime;
        versions += indent + library.name.toHtmlEscaped() + u' ' + version.toHtmlEscaped() + QStringLiteral("<br>");
    }
    m_versions = new QLabel(versions, this);
    m_versions->setTextFormat(Qt::RichText);
    m_versions->setTextInteractionFlags(Qt::TextBrowserInteraction);
    layout->addWidget(m_versions);
    layout->addStretch();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Ok closes the window; it is not a QDialog, so there is no result code.
    connect(buttons, &QDialogButtonBox::accepted, this, &QWidget::close);
    layout->addWidget(buttons);
}

void aboutDialog::showCentred(QWidget *over)
{
    // Uses the given window's geometry, else the available area of the widget's screen, else a
    // fixed rectangle.
    const QRect area = over ? over->geometry()
                            : (screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 1024));
    // Moves the window so its centre lands on the centre of that area.
    move(area.center() - rect().center());
    show();
}
