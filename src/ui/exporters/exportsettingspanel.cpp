/*
 * Builds the export settings panel as a tool box of four scrollable pages, with a fifth page of
 * pandoc options when the format is a pandocFormat. The panel copies the given settings into
 * m_settings, and every page and pandoc control writes into that copy, which settings() returns.
 * Pandoc options are kept as one JSON object: each control change reads the whole object, replaces
 * one key and stores the object back.
 */
#include "ui/exporters/exportsettingspanel.h"

#include "core/compile/basicformat.h"
#include "core/compile/pandocexporter.h"
#include "core/compile/pandocoptions.h"
#include "ui/exporters/exportsettingspages.h"
#include "ui/style/collapsiblegroupbox2.h"
#include "ui/style/style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolBox>
#include <QVBoxLayout>

exportSettingsPanel::exportSettingsPanel(const basicFormat *format, const ExporterSettings &settings,
                                         QWidget *parent, int depth)
    : QWidget(parent), m_settings(settings)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_toolBox = new QToolBox;
    m_toolBox->setObjectName(QStringLiteral("toolBox"));
    m_toolBox->setStyleSheet(style::toolBoxSS());
    const auto *pandoc = dynamic_cast<const pandocFormat *>(format);
    // True for every pandoc format, and for any other non-null format whose exportVarName is not
    // "lastPlainText"; a null format gives false.
    const bool markdownBased = pandoc || (format && format->exportVarName != u"lastPlainText");
    // Each page sits in a frameless scroll area that resizes its page, so a long page scrolls
    // inside the tool box instead of stretching it.
    auto scrolled = [](QWidget *page) {
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(page);
        return scroll;
    };
    // The pages keep a reference to what they are given, so they get the member copy, which lives
    // as long as the panel, and never the constructor argument.
    m_toolBox->addItem(scrolled(exportSettingsPages::content(m_settings, depth)), tr("Content"));
    m_toolBox->addItem(scrolled(exportSettingsPages::separations(m_settings, format)), tr("Separations"));
    m_toolBox->addItem(scrolled(exportSettingsPages::transformations(m_settings)), tr("Transformations"));
    m_toolBox->addItem(scrolled(exportSettingsPages::preview(m_settings, markdownBased)), tr("Preview"));
    if (pandoc) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("pagePandoc"));
        auto *layout = new QVBoxLayout(page);
        addPandocOptions(layout, pandoc->toFormat);
        layout->addStretch();
        m_toolBox->addItem(scrolled(page), tr("Pandoc"));
    }
    m_toolBox->setCurrentIndex(0);
    outer->addWidget(m_toolBox);
}

// Read, change, write back: with {"a": 1} stored, setting "b" gives {"a": 1, "b": value}, while
// setting "a" again replaces its value.
void exportSettingsPanel::setPandocOption(const QString &key, const QJsonValue &value)
{
    QJsonObject options = m_settings.pandocOptions();
    options.insert(key, value);
    m_settings.setPandocOptions(options);
}

void exportSettingsPanel::addPandocOptions(QVBoxLayout *layout, const QString &toFormat)
{
    const QJsonObject stored = m_settings.pandocOptions();
    // The offered options depend on both the target format and the installed pandoc version.
    const PandocVersion version = PandocVersion::parse(pandocExporter().version());
    QHash<QString, QVBoxLayout *> groups;
    for (const pandocSetting &option : pandocOptionsFor(toFormat, version)) {
        // Options of the "format" group are titled after the target, so "docx" gives a box titled
        // "Pandoc: DOCX". Boxes are made on first use, in the order their groups first appear.
        const QString title = option.group == u"format" ? toFormat.toUpper() : option.group;
        QVBoxLayout *box = groups.value(title);
        if (!box) {
            auto *group = new collapsibleGroupBox2(nullptr, tr("Pandoc: %1").arg(title));
            box = new QVBoxLayout;
            group->setLayout(box);
            layout->addWidget(group);
            groups.insert(title, box);
        }
        const QJsonValue value = option.valueIn(stored);
        QWidget *control = nullptr;
        if (option.kind == pandocSetting::CheckBox) {
            auto *check = new QCheckBox(option.label);
            check->setChecked(value.toBool());
            // The key is copied into the lambda so it does not depend on `option` outliving the
            // loop.
            connect(check, &QCheckBox::toggled, this, [this, key = option.key](bool on) { setPandocOption(key, on); });
            control = check;
            box->addWidget(check);
        } else {
            auto *row = new QWidget;
            auto *rowLayout = new QHBoxLayout(row);
            rowLayout->setContentsMargins(0, 0, 0, 0);
            auto *label = new QLabel(option.label);
            label->setWordWrap(true);
            rowLayout->addWidget(label, 3);
            if (option.kind == pandocSetting::Number) {
                auto *spin = new QSpinBox;
                // The range is set before the value so a stored number above the spin box's
                // default range is not clamped.
                spin->setRange(option.min, option.max);
                spin->setSuffix(option.suffix);
                // Going through QVariant reads both a JSON number and a numeric string such as
                // "12"; the connection below always writes the number back as a string.
                spin->setValue(value.toVariant().toInt());
                connect(spin, &QSpinBox::valueChanged, this,
                        [this, key = option.key](int number) { setPandocOption(key, QString::number(number)); });
                rowLayout->addWidget(spin, 1);
                control = spin;
            } else {
                auto *combo = new QComboBox;
                combo->addItems(option.values);
                // A stored text that is not among the values leaves the first entry shown, and
                // nothing is written until the user picks one.
                combo->setCurrentText(value.toString());
                connect(combo, &QComboBox::currentTextChanged, this,
                        [this, key = option.key](const QString &text) { setPandocOption(key, text); });
                rowLayout->addWidget(combo, 1);
                control = combo;
            }
            box->addWidget(row);
        }
        // Each control is named after its option key, whatever its kind.
        control->setObjectName(option.key);
    }
}
