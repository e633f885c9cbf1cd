/*
 * Builds the text editor tab and keeps it in step with the project's "textEditor" settings group.
 * The constructor lays out the controls and calls load() to fill them from the settings. Only
 * after that does it connect every control to store(), which writes the whole group back on each
 * change. Each store() restarts a 250 ms single-shot timer whose timeout emits editorsChanged, so
 * a burst of edits gives one reload. Background and text colours live in m_background and
 * m_fontColor as strings; when they are empty, the palette's colours are shown.
 */
#include "ui/settings/texteditorpage.h"

#include "core/settings/settings.h"
#include "ui/settings/settingspage.h"
#include "ui/style/style.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Reads one key of the "textEditor" group. Callers convert the QJsonValue themselves, so a missing
// key reads as 0, false or an empty string.
QJsonValue editorSetting(const char *key)
{
    return settings().subValue(QStringLiteral("textEditor"), QLatin1String(key));
}

// Spin box for pixel amounts from 0 to the given maximum; QSpinBox clamps any value set outside
// that range.
QSpinBox *pixelSpin(QWidget *parent, int maximum)
{
    auto *spin = new QSpinBox(parent);
    spin->setRange(0, maximum);
    spin->setSuffix(QStringLiteral(" px"));
    return spin;
}

// The trailing stretch keeps both widgets at their natural width and left-aligned in a form row.
// The form takes the layout over once it is added.
QHBoxLayout *pair(QWidget *first, QWidget *second)
{
    auto *line = new QHBoxLayout;
    line->addWidget(first);
    line->addWidget(second);
    line->addStretch();
    return line;
}
} // namespace

TextEditorPage::TextEditorPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    // Because every store() restarts this timer, editorsChanged fires only 250 ms after the last
    // change. For example, five spin steps 100 ms apart give a single reload.
    m_reloadTimer = new QTimer(this);
    m_reloadTimer->setSingleShot(true);
    m_reloadTimer->setInterval(250);
    connect(m_reloadTimer, &QTimer::timeout, this, &TextEditorPage::editorsChanged);

    QFormLayout *form = settingsPage::addFormGroup(this, tr("Colors"));
    btnEditorColorBackground = new QPushButton(this);
    chkEditorBackgroundTransparent = new QCheckBox(tr("Transparent"), this);
    form->addRow(tr("Background:"), pair(btnEditorColorBackground, chkEditorBackgroundTransparent));
    btnEditorColorText = new QPushButton(this);
    form->addRow(tr("Color:"), btnEditorColorText);
    btnEditorColorDefault = new QPushButton(tr("Restore defaults"), this);
    form->addRow(btnEditorColorDefault);

    form = settingsPage::addFormGroup(this, tr("Font"));
    cmbEditorFontFamily = new QFontComboBox(this);
    form->addRow(tr("Family:"), cmbEditorFontFamily);
    spnEditorFontSize = new QSpinBox(this);
    spnEditorFontSize->setRange(4, 299);
    form->addRow(tr("Size:"), spnEditorFontSize);
    btnEditorColorMisspelled = new QPushButton(this);
    form->addRow(tr("Misspelled:"), btnEditorColorMisspelled);

    form = settingsPage::addFormGroup(this, tr("Text area"));
    chkEditorMaxWidth = new QCheckBox(tr("Max width"), this);
    spnEditorMaxWidth = pixelSpin(this, 4096);
    form->addRow(pair(chkEditorMaxWidth, spnEditorMaxWidth));
    spnEditorMarginsLR = pixelSpin(this, 2048);
    form->addRow(tr("Left/Right margins:"), spnEditorMarginsLR);
    spnEditorMarginsTB = pixelSpin(this, 2048);
    form->addRow(tr("Top/Bottom margins:"), spnEditorMarginsTB);

    form = settingsPage::addFormGroup(this, tr("Paragraphs"));
    cmbEditorAlignment = new QComboBox(this);
    cmbEditorAlignment->addItems({tr("Left"), tr("Center"), tr("Right"), tr("Justify")});
    form->addRow(tr("Alignment:"), cmbEditorAlignment);
    cmbEditorLineSpacing = new QComboBox(this);
    cmbEditorLineSpacing->addItems({tr("Single"), tr("1.5 lines"), tr("Double"), tr("Proportional")});
    spnEditorLineSpacing = new QSpinBox(this);
    spnEditorLineSpacing->setRange(50, 999);
    spnEditorLineSpacing->setSuffix(QStringLiteral(" %"));
    form->addRow(tr("Line spacing:"), pair(cmbEditorLineSpacing, spnEditorLineSpacing));
    spnEditorTabWidth = pixelSpin(this, 199);
    form->addRow(tr("Tab width:"), spnEditorTabWidth);
    chkEditorIndent = new QCheckBox(tr("Indent 1st line"), this);
    form->addRow(chkEditorIndent);
    spnEditorParaAbove = pixelSpin(this, 199);
    spnEditorParaBelow = pixelSpin(this, 199);
    form->addRow(tr("Spacing:"), pair(spnEditorParaAbove, spnEditorParaBelow));

    form = settingsPage::addFormGroup(this, tr("Cursor"));
    chkEditorCursorWidth = new QCheckBox(tr("Use block insertion of"), this);
    spnEditorCursorWidth = pixelSpin(this, 99);
    form->addRow(pair(chkEditorCursorWidth, spnEditorCursorWidth));
    chkEditorNoBlinking = new QCheckBox(tr("Disable blinking"), this);
    form->addRow(chkEditorNoBlinking);
    chkEditorAlwaysCenter = new QCheckBox(tr("Typewriter mode"), this);
    form->addRow(chkEditorAlwaysCenter);
    cmbEditorFocusMode = new QComboBox(this);
    cmbEditorFocusMode->addItems({tr("None"), tr("Sentence"), tr("Line"), tr("Paragraph")});
    form->addRow(tr("Focus mode"), cmbEditorFocusMode);
    layout->addStretch();

    // Runs before any of the connects below, so setting the initial values cannot call store() and
    // writes nothing back.
    load();

    connect(btnEditorColorBackground, &QPushButton::clicked, this,
            [this] { chooseColor(btnEditorColorBackground, &m_background); });
    connect(btnEditorColorText, &QPushButton::clicked, this, [this] { chooseColor(btnEditorColorText, &m_fontColor); });
    connect(btnEditorColorMisspelled, &QPushButton::clicked, this,
            [this] { chooseColor(btnEditorColorMisspelled, &m_misspelled); });
    connect(btnEditorColorDefault, &QPushButton::clicked, this, [this] {
        // Stores the palette's current colours as explicit strings, not as empty ones, and leaves
        // the misspelled colour as it is.
        m_background = style::base();
        m_fontColor = style::text();
        settingsPage::paintColorButton(btnEditorColorBackground, QColor(m_background));
        settingsPage::paintColorButton(btnEditorColorText, QColor(m_fontColor));
        store();
    });
    // Every control saves the whole group. The enabled state of the spin boxes that depend on a
    // checkbox or combo is refreshed inside store() rather than through separate connects.
    for (QCheckBox *box : {chkEditorBackgroundTransparent, chkEditorMaxWidth, chkEditorIndent, chkEditorCursorWidth,
                           chkEditorNoBlinking, chkEditorAlwaysCenter})
        connect(box, &QCheckBox::toggled, this, &TextEditorPage::store);
    for (QSpinBox *spin : {spnEditorFontSize, spnEditorMaxWidth, spnEditorMarginsLR, spnEditorMarginsTB,
                           spnEditorLineSpacing, spnEditorTabWidth, spnEditorParaAbove, spnEditorParaBelow,
                           spnEditorCursorWidth})
        connect(spin, &QSpinBox::valueChanged, this, &TextEditorPage::store);
    for (QComboBox *combo : {cmbEditorAlignment, cmbEditorLineSpacing, cmbEditorFocusMode})
        connect(combo, &QComboBox::currentIndexChanged, this, &TextEditorPage::store);
    connect(cmbEditorFontFamily, &QFontComboBox::currentFontChanged, this, &TextEditorPage::store);
}

void TextEditorPage::load()
{
    m_loading = true;
    m_background = editorSetting("background").toString();
    m_fontColor = editorSetting("fontColor").toString();
    m_misspelled = editorSetting("misspelled").toString();
    // Empty colours (older projects) follow the palette: show what the editor shows.
    settingsPage::paintColorButton(btnEditorColorBackground, QColor(m_background.isEmpty() ? style::base() : m_background));
    settingsPage::paintColorButton(btnEditorColorText, QColor(m_fontColor.isEmpty() ? style::text() : m_fontColor));
    settingsPage::paintColorButton(btnEditorColorMisspelled, QColor(m_misspelled));
    chkEditorBackgroundTransparent->setChecked(editorSetting("backgroundTransparent").toBool());

    QFont font;
    // A missing font string leaves a default QFont. Its size is used only if positive, otherwise
    // 12 points; for example, a font stored at 10.6 pt shows 11.
    font.fromString(editorSetting("font").toString());
    cmbEditorFontFamily->setCurrentFont(font);
    spnEditorFontSize->setValue(qRound(font.pointSizeF() > 0 ? font.pointSizeF() : 12));

    // A width of 0 or less means no limit: the box is cleared and the spin shows 500, disabled, so
    // ticking the box offers 500 px. While the box is unchecked, store() writes 0.
    const int maxWidth = editorSetting("maxWidth").toInt();
    chkEditorMaxWidth->setChecked(maxWidth > 0);
    spnEditorMaxWidth->setValue(maxWidth > 0 ? maxWidth : 500);
    spnEditorMaxWidth->setEnabled(maxWidth > 0);
    spnEditorMarginsLR->setValue(editorSetting("marginsLR").toInt());
    spnEditorMarginsTB->setValue(editorSetting("marginsTB").toInt());

    // Clamped to the four rows, so a stored 7 selects Justify and -1 selects Left.
    cmbEditorAlignment->setCurrentIndex(qBound(0, editorSetting("textAlignment").toInt(), 3));
    // Line spacing is a percentage: 100, 150 and 200 pick the preset rows. Any other value picks
    // Proportional and shows it, e.g. 120 gives row 3 at 120 %. A missing key gives 0, which the
    // spin box clamps to 50.
    const int spacing = editorSetting("lineSpacing").toInt();
    const int spacingRow = spacing == 100 ? 0 : spacing == 150 ? 1 : spacing == 200 ? 2 : 3;
    cmbEditorLineSpacing->setCurrentIndex(spacingRow);
    spnEditorLineSpacing->setValue(spacingRow == 3 ? spacing : 100);
    spnEditorLineSpacing->setEnabled(spacingRow == 3);
    spnEditorTabWidth->setValue(editorSetting("tabWidth").toInt());
    chkEditorIndent->setChecked(editorSetting("indent").toBool());
    spnEditorParaAbove->setValue(editorSetting("spacingAbove").toInt());
    spnEditorParaBelow->setValue(editorSetting("spacingBelow").toInt());

    // A width of 1 is the thin cursor; only widths above 1 count as block insertion. Otherwise the
    // spin shows 9, disabled, and store() writes 1 while the box is unchecked.
    const int cursorWidth = editorSetting("cursorWidth").toInt();
    chkEditorCursorWidth->setChecked(cursorWidth > 1);
    spnEditorCursorWidth->setValue(cursorWidth > 1 ? cursorWidth : 9);
    spnEditorCursorWidth->setEnabled(cursorWidth > 1);
    chkEditorNoBlinking->setChecked(editorSetting("cursorNotBlinking").toBool());
    chkEditorAlwaysCenter->setChecked(editorSetting("alwaysCenter").toBool());
    // Must list the modes in the same order as the combo rows. An unknown name gives -1 from
    // indexOf, which qMax turns into row 0 (None).
    const QStringList modes = {QString(), QStringLiteral("sentence"), QStringLiteral("line"), QStringLiteral("paragraph")};
    cmbEditorFocusMode->setCurrentIndex(qMax(0, modes.indexOf(editorSetting("focusMode").toString())));
    m_loading = false;
}

// The dialog opens on the stored colour. If that is empty, it opens on the palette base for the
// background and the palette text colour for any other colour. A cancelled dialog returns an
// invalid colour and changes nothing; otherwise the name() string is kept and the whole group is
// stored.
void TextEditorPage::chooseColor(QPushButton *button, QString *color)
{
    const QString shown = !color->isEmpty() ? *color : color == &m_background ? style::base() : style::text();
    const QColor chosen = settingsPage::chooseColor(this, QColor(shown));
    if (!chosen.isValid())
        return;
    *color = chosen.name();
    settingsPage::paintColorButton(button, chosen);
    store();
}

void TextEditorPage::store()
{
    // Ignores the signals the controls emit while load() fills them.
    if (m_loading)
        return;
    // Dependent spin boxes follow their checkbox or combo here, because each of those controls
    // already calls store().
    spnEditorMaxWidth->setEnabled(chkEditorMaxWidth->isChecked());
    spnEditorLineSpacing->setEnabled(cmbEditorLineSpacing->currentIndex() == 3);
    spnEditorCursorWidth->setEnabled(chkEditorCursorWidth->isChecked());

    // Every key of the group is rewritten on each call, not only the one that changed.
    ProjectSettings &s = settings();
    const auto set = [&s](const char *key, const QJsonValue &value) {
        s.setSubValue(QStringLiteral("textEditor"), QLatin1String(key), value);
    };
    set("background", m_background);
    set("fontColor", m_fontColor);
    set("misspelled", m_misspelled);
    set("backgroundTransparent", chkEditorBackgroundTransparent->isChecked());
    // Combines the family from the combo with the integer point size from the spin box.
    QFont font = cmbEditorFontFamily->currentFont();
    font.setPointSize(spnEditorFontSize->value());
    set("font", font.toString());
    set("maxWidth", chkEditorMaxWidth->isChecked() ? spnEditorMaxWidth->value() : 0);
    set("marginsLR", spnEditorMarginsLR->value());
    set("marginsTB", spnEditorMarginsTB->value());
    set("textAlignment", cmbEditorAlignment->currentIndex());
    // Rows 0–2 write 100, 150 or 200; Proportional writes the spin value, e.g. 130. load() maps
    // these back the same way.
    const int spacingValues[] = {100, 150, 200};
    const int spacingRow = cmbEditorLineSpacing->currentIndex();
    set("lineSpacing", spacingRow >= 0 && spacingRow < 3 ? spacingValues[spacingRow] : spnEditorLineSpacing->value());
    set("tabWidth", spnEditorTabWidth->value());
    set("indent", chkEditorIndent->isChecked());
    set("spacingAbove", spnEditorParaAbove->value());
    set("spacingBelow", spnEditorParaBelow->value());
    set("cursorWidth", chkEditorCursorWidth->isChecked() ? spnEditorCursorWidth->value() : 1);
    set("cursorNotBlinking", chkEditorNoBlinking->isChecked());
    // Applies to the whole application at once: a flash time of 0 stops blinking, otherwise the
    // default flash time kept by the settings object is restored.
    QApplication::setCursorFlashTime(chkEditorNoBlinking->isChecked() ? 0 : s.defaultCursorFlashTime());
    set("alwaysCenter", chkEditorAlwaysCenter->isChecked());
    // None is written as false. load() reads a non-string as empty, which matches row 0.
    const QStringList modes = {QString(), QStringLiteral("sentence"), QStringLiteral("line"), QStringLiteral("paragraph")};
    const int mode = cmbEditorFocusMode->currentIndex();
    set("focusMode", mode > 0 ? QJsonValue(modes.value(mode)) : QJsonValue(false));
    // Defers editorsChanged until 250 ms pass without another store().
    m_reloadTimer->start();
}
