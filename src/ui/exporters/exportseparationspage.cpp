/*
 * Builds the Separations page as a grid with one row for each of the four separators: a label, a
 * pair of icons, a combo choosing Empty line or Custom, and a text field. A stored custom
 * separator is shown through the format's escapes and stored back through descapes; with no format
 * the text passes unchanged. The writers hold settings by reference, so settings must outlive the
 * page.
 */
#include "ui/exporters/exportsettingspages.h"

#include "core/compile/basicformat.h"
#include "core/compile/exportersettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using exportSettingsPages::tr;

namespace {
// The small pair of icons before each row: what comes first, then what follows.
QWidget *iconPair(bool firstIsFolder, bool secondIsFolder)
{
    // Each icon is the theme's folder icon or its generic text icon, drawn at 16 by 16 pixels.
    auto *pair = new QWidget;
    auto *layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (bool folder : {firstIsFolder, secondIsFolder}) {
        auto *icon = new QLabel;
        icon->setPixmap(QIcon::fromTheme(folder ? QStringLiteral("folder") : QStringLiteral("text-x-generic"))
                            .pixmap(16, 16));
        layout->addWidget(icon);
    }
    return pair;
}
} // namespace

QWidget *exportSettingsPages::separations(ExporterSettings &settings, const basicFormat *format)
{
    using Sep = ExporterSettings::Separator;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pageSeparations"));
    auto *outer = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    outer->addStretch();

    struct Row
    {
        Sep which;
        const char *label;
        bool firstFolder, secondFolder;
    };
    // QT_TRANSLATE_NOOP only marks the labels for translation; tr translates them when each row is
    // built.
    const Row rows[] = {{Sep::FF, QT_TRANSLATE_NOOP("exportSettingsPanel", "Between folders:"), true, true},
                        {Sep::TT, QT_TRANSLATE_NOOP("exportSettingsPanel", "Between texts:"), false, false},
                        {Sep::FT, QT_TRANSLATE_NOOP("exportSettingsPanel", "Between folder and text:"), true, false},
                        {Sep::TF, QT_TRANSLATE_NOOP("exportSettingsPanel", "Between text and folder:"), false, true}};
    auto escapes = [format](const QString &text) { return format ? format->escapes(text) : text; };
    auto descapes = [format](const QString &text) { return format ? format->descapes(text) : text; };
    int line = 0;
    for (const Row &row : rows) {
        const QString key = ExporterSettings::separatorKey(row.which);
        grid->addWidget(new QLabel(tr(row.label)), line, 0);
        grid->addWidget(iconPair(row.firstFolder, row.secondFolder), line, 1);
        auto *combo = new QComboBox;
        // The separator key in the object name gives each row's combo and field distinct names.
        combo->setObjectName(QStringLiteral("cmbSeparator") + key);
        combo->addItems({tr("Empty line"), tr("Custom")});
        // The field starts with a backslash and n, which it keeps, disabled, while Empty line is
        // chosen.
        auto *field = new QLineEdit(QStringLiteral("\\n"));
        field->setObjectName(QStringLiteral("txtSeparator") + key);
        const QString stored = settings.separator(row.which);
        // Any stored value that isEmptyLine rejects counts as custom and is shown escaped in the
        // field.
        const bool custom = !ExporterSettings::isEmptyLine(stored);
        combo->setCurrentIndex(custom ? 1 : 0);
        if (custom)
            field->setText(escapes(stored));
        field->setEnabled(custom);
        // Every change stores the row again: Empty line stores a newline, and Custom stores the
        // descaped field text, so switching back to Custom restores whatever the field still
        // holds.
        auto write = [&settings, which = row.which, combo, field, descapes] {
            const bool isCustom = combo->currentIndex() == 1;
            field->setEnabled(isCustom);
            settings.setSeparator(which, isCustom ? descapes(field->text()) : QStringLiteral("\n"));
        };
        // The combo and the field share one writer, which also enables or disables the field to
        // match the choice.
        QObject::connect(combo, &QComboBox::currentIndexChanged, page, write);
        QObject::connect(field, &QLineEdit::textChanged, page, write);
        grid->addWidget(combo, line, 2);
        grid->addWidget(field, line, 3);
        ++line;
    }
    // Only the field column stretches, so the fields take the page's spare width.
    grid->setColumnStretch(3, 1);
    return page;
}
