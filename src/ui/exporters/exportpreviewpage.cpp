/*
 * Builds the Preview settings page: a font family and size stored together as one font
 * description, plus, for Markdown-based formats, a highlighter checkbox. The lambdas hold settings
 * by reference, so settings must outlive the page.
 */
#include "ui/exporters/exportsettingspages.h"

#include "core/compile/exportersettings.h"
#include "ui/style/collapsiblegroupbox2.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

using exportSettingsPages::tr;

QWidget *exportSettingsPages::preview(ExporterSettings &settings, bool markdownBased)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pagePreview"));
    auto *layout = new QVBoxLayout(page);

    QFont font = page->font();
    const QString stored = settings.previewFont();
    // An empty stored description keeps the page's own font.
    if (!stored.isEmpty()) {
        QFont fromSettings;
        // A damaged description keeps the panel's own font.
        if (fromSettings.fromString(stored))
            font = fromSettings;
    }
    auto *group = new collapsibleGroupBox2(nullptr, tr("Font"));
    auto *form = new QFormLayout;
    auto *family = new QFontComboBox;
    family->setObjectName(QStringLiteral("cmbPreviewFont"));
    family->setCurrentFont(font);
    auto *size = new QSpinBox;
    size->setObjectName(QStringLiteral("spnPreviewFontSize"));
    size->setRange(1, 400);
    // pointSize returns -1 for a font set in pixels, and the spin box then starts at 10.
    size->setValue(font.pointSize() > 0 ? font.pointSize() : 10);
    form->addRow(tr("Font:"), family);
    form->addRow(tr("Font size:"), size);
    group->setLayout(form);
    layout->addWidget(group);
    // Both controls call this one writer, so changing either stores the family and the size
    // together.
    auto write = [&settings, family, size] {
        QFont chosen = family->currentFont();
        chosen.setPointSize(size->value());
        settings.setPreviewFont(chosen.toString());
    };
    QObject::connect(family, &QFontComboBox::currentFontChanged, page, write);
    QObject::connect(size, &QSpinBox::valueChanged, page, write);

    if (markdownBased) {
        auto *markdown = new collapsibleGroupBox2(nullptr, tr("Markdown"));
        auto *box = new QVBoxLayout;
        auto *highlight = new QCheckBox(tr("Preview with highlighter."));
        highlight->setObjectName(QStringLiteral("chkMarkdownHighlighter"));
        highlight->setChecked(settings.markdownHighlighter());
        QObject::connect(highlight, &QCheckBox::toggled, page,
                         [&settings](bool on) { settings.setMarkdownHighlighter(on); });
        box->addWidget(highlight);
        markdown->setLayout(box);
        layout->addWidget(markdown);
    }
    layout->addStretch();
    return page;
}
