/*
 * Builds the Transformations page: two typographic flags, a row each for double and single quotes,
 * a multiple-spaces flag, and a table of custom replacements. Each control writes into `settings`
 * as soon as it changes. A quote row rebuilds its whole value from its check box, combo box and
 * two custom fields, and any change in the table rewrites the full replacement list from every
 * row. Every connection uses the page as its context, so it ends when the page is destroyed, while
 * the lambdas keep `settings` by reference.
 */
#include "ui/exporters/exportsettingspages.h"

#include "core/compile/exportersettings.h"
#include "ui/style/collapsiblegroupbox2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using exportSettingsPages::fitHeight;
using exportSettingsPages::tr;

namespace {
// The widgets of one quote row. Copies share the same widgets, so the copy kept by a lambda reads
// the live controls.
struct QuoteControls
{
    QCheckBox *check = nullptr;
    QComboBox *combo = nullptr;
    QLineEdit *open = nullptr;
    QLineEdit *close = nullptr;
    QWidget *custom = nullptr;

    // False (empty) when off, the custom marks joined by "___", or the chosen entry.
    QString value() const
    {
        // The last combo entry is the "Custom" entry that quoteRow appends, so open "«" and close
        // "»" give "«___»".
        if (!check->isChecked())
            return {};
        if (combo->currentIndex() == combo->count() - 1)
            return open->text() + QStringLiteral("___") + close->text();
        return combo->currentText();
    }
};

// Uses two grid lines: `line` for the check box and combo box, and `line + 1` for the custom
// fields spanning both columns, so the caller advances by 2.
QuoteControls quoteRow(QGridLayout *grid, int line, const QString &label, const QString &name,
                       const QStringList &choices, const QString &stored)
{
    QuoteControls c;
    c.check = new QCheckBox(label);
    c.check->setObjectName(QStringLiteral("chk") + name);
    c.combo = new QComboBox;
    c.combo->setObjectName(QStringLiteral("cmb") + name);
    c.combo->addItems(choices);
    c.combo->addItem(tr("Custom"));
    c.custom = new QWidget;
    auto *fields = new QHBoxLayout(c.custom);
    fields->setContentsMargins(0, 0, 0, 0);
    c.open = new QLineEdit;
    c.open->setObjectName(QStringLiteral("txt") + name + QStringLiteral("Open"));
    c.close = new QLineEdit;
    c.close->setObjectName(QStringLiteral("txt") + name + QStringLiteral("Close"));
    for (QLineEdit *field : {c.open, c.close}) {
        field->setFixedWidth(40);
        field->setAlignment(Qt::AlignCenter);
    }
    fields->addStretch();
    fields->addWidget(c.open);
    fields->addWidget(new QLabel(QStringLiteral("…")));
    fields->addWidget(c.close);
    fields->addStretch();

    // An empty stored value leaves the row unchecked with the first choice selected. A value found
    // among the choices selects it, and any other value selects "Custom" and is split into its two
    // marks.
    c.check->setChecked(!stored.isEmpty());
    if (!stored.isEmpty()) {
        const int index = choices.indexOf(stored);
        if (index >= 0) {
            c.combo->setCurrentIndex(index);
        } else {
            c.combo->setCurrentIndex(c.combo->count() - 1);
            const auto [open, close] = ExporterSettings::splitQuoteMarks(stored);
            c.open->setText(open);
            c.close->setText(close);
        }
    }
    // The custom fields show only while "Custom" is selected; the write lambda repeats this on
    // every change.
    c.custom->setVisible(c.combo->currentIndex() == c.combo->count() - 1);
    grid->addWidget(c.check, line, 0);
    grid->addWidget(c.combo, line, 1);
    grid->addWidget(c.custom, line + 1, 0, 1, 2);
    return c;
}

// The check box sits centred in a holder widget because a cell widget would otherwise fill the
// cell left-aligned. It is returned so the caller can connect it.
QCheckBox *cellCheck(QTableWidget *table, int row, int column, bool checked)
{
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    auto *check = new QCheckBox;
    check->setChecked(checked);
    layout->addWidget(check);
    table->setCellWidget(row, column, holder);
    return check;
}

// Searches the holder's children for the check box; gives null when the cell has no widget.
QCheckBox *checkAt(const QTableWidget *table, int row, int column)
{
    const QWidget *holder = table->cellWidget(row, column);
    return holder ? holder->findChild<QCheckBox *>() : nullptr;
}
} // namespace

QWidget *exportSettingsPages::transformations(ExporterSettings &settings)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pageTransformations"));
    auto *layout = new QVBoxLayout(page);

    auto *typo = new collapsibleGroupBox2(nullptr, tr("Typographic replacements:"));
    auto *grid = new QGridLayout;
    // Each key names both the check box and the flag in the settings.
    const QList<std::pair<QString, QString>> flags{{QStringLiteral("Ellipse"), tr("Replace ... with …")},
                                                   {QStringLiteral("Dash"), tr("Replace --- with —")}};
    int line = 0;
    for (const auto &[key, label] : flags) {
        auto *check = new QCheckBox(label);
        check->setObjectName(QStringLiteral("chkTransform") + key);
        check->setChecked(settings.transformFlag(key));
        QObject::connect(check, &QCheckBox::toggled, page,
                         [&settings, key = key](bool on) { settings.setTransformFlag(key, on); });
        grid->addWidget(check, line++, 0, 1, 2);
    }
    const QuoteControls doubles = quoteRow(grid, line, tr("Replace double quotes (\") with:"),
                                           QStringLiteral("DoubleQuotes"), ExporterSettings::doubleQuoteChoices(),
                                           settings.doubleQuotes());
    line += 2;
    const QuoteControls singles = quoteRow(grid, line, tr("Replace single quotes (') with:"),
                                           QStringLiteral("SingleQuote"), ExporterSettings::singleQuoteChoices(),
                                           settings.singleQuote());
    line += 2;
    // One write lambda per row, fed by all four of its controls. It copies the controls and also
    // refreshes the custom fields' visibility, so unchecking the row stores an empty value.
    for (const auto &[controls, isDouble] : {std::pair{doubles, true}, std::pair{singles, false}}) {
        auto write = [&settings, c = controls, isDouble = isDouble] {
            c.custom->setVisible(c.combo->currentIndex() == c.combo->count() - 1);
            if (isDouble)
                settings.setDoubleQuotes(c.value());
            else
                settings.setSingleQuote(c.value());
        };
        QObject::connect(controls.check, &QCheckBox::toggled, page, write);
        QObject::connect(controls.combo, &QComboBox::currentIndexChanged, page, write);
        QObject::connect(controls.open, &QLineEdit::textChanged, page, write);
        QObject::connect(controls.close, &QLineEdit::textChanged, page, write);
    }
    auto *spaces = new QCheckBox(tr("Remove multiple spaces"));
    spaces->setObjectName(QStringLiteral("chkTransformSpaces"));
    spaces->setChecked(settings.transformFlag(QStringLiteral("Spaces")));
    QObject::connect(spaces, &QCheckBox::toggled, page,
                     [&settings](bool on) { settings.setTransformFlag(QStringLiteral("Spaces"), on); });
    grid->addWidget(spaces, line, 0, 1, 2);
    typo->setLayout(grid);
    layout->addWidget(typo);

    auto *customGroup = new collapsibleGroupBox2(nullptr, tr("Custom replacements:"));
    auto *customBox = new QVBoxLayout;
    auto *table = new QTableWidget(0, 4);
    table->setObjectName(QStringLiteral("tblReplacements"));
    table->setHorizontalHeaderLabels({tr("Enabled"), tr("Replace"), tr("With"), tr("RegExp")});
    table->horizontalHeaderItem(3)->setToolTip(
        tr("If checked, uses regular expression for replacement. If unchecked, replaced as plain text."));
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Rebuilds the list from every row in table order. A missing item gives an empty text and a
    // missing check box gives false.
    auto write = [&settings, table] {
        QList<CustomReplacement> rows;
        for (int row = 0; row < table->rowCount(); ++row) {
            CustomReplacement r;
            const QCheckBox *enabled = checkAt(table, row, 0);
            const QCheckBox *regExp = checkAt(table, row, 3);
            r.enabled = enabled && enabled->isChecked();
            r.regExp = regExp && regExp->isChecked();
            r.replace = table->item(row, 1) ? table->item(row, 1)->text() : QString();
            r.with = table->item(row, 2) ? table->item(row, 2)->text() : QString();
            rows << r;
        }
        settings.setCustomReplacements(rows);
    };
    auto addRow = [table, page, write](const CustomReplacement &r) {
        // Blocking the table's signals keeps the setItem calls from firing itemChanged, which
        // would write half-built rows. The cell check boxes are set before they are connected, so
        // they do not write either.
        const QSignalBlocker blocker(table);
        const int row = table->rowCount();
        table->insertRow(row);
        QObject::connect(cellCheck(table, row, 0, r.enabled), &QCheckBox::toggled, page, write);
        table->setItem(row, 1, new QTableWidgetItem(r.replace));
        table->setItem(row, 2, new QTableWidgetItem(r.with));
        QObject::connect(cellCheck(table, row, 3, r.regExp), &QCheckBox::toggled, page, write);
        fitHeight(table);
    };
    for (const CustomReplacement &r : settings.customReplacements())
        addRow(r);
    // Also needed when there are no stored rows, since addRow then never runs.
    fitHeight(table);
    // Connected only after loading, so filling the table writes nothing back.
    QObject::connect(table, &QTableWidget::itemChanged, page, write);
    customBox->addWidget(table);

    auto *buttons = new QHBoxLayout;
    auto *add = new QToolButton;
    add->setObjectName(QStringLiteral("btnReplacementAdd"));
    add->setIcon(QIcon::fromTheme(QStringLiteral("list-add")));
    add->setText(QStringLiteral("+"));
    add->setAutoRaise(true);
    auto *remove = new QToolButton;
    remove->setObjectName(QStringLiteral("btnReplacementRemove"));
    remove->setIcon(QIcon::fromTheme(QStringLiteral("list-remove")));
    remove->setText(QStringLiteral("-"));
    remove->setAutoRaise(true);
    // addRow blocks the table's signals, so the new empty row is stored by an explicit write.
    QObject::connect(add, &QToolButton::clicked, page, [addRow, write] {
        addRow(CustomReplacement{});
        write();
    });
    QObject::connect(remove, &QToolButton::clicked, page, [table, write] {
        // currentRow() is -1 when no row is current, and then nothing is removed. removeRow emits
        // no itemChanged, hence the explicit write.
        const int row = table->currentRow();
        if (row < 0)
            return;
        table->removeRow(row);
        fitHeight(table);
        write();
    });
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(remove);
    customBox->addLayout(buttons);
    customGroup->setLayout(customBox);
    layout->addWidget(customGroup);
    layout->addStretch();
    return page;
}
