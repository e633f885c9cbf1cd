/*
 * Edits a writing theme held as a map of keys such as "Background/Color", loaded from a theme
 * file. edit() loads the file into m_theme and fills the four pages of controls with m_loading
 * raised, so filling changes nothing. After that, each control writes its key through setValue().
 * setValue() changes only the in-memory map and schedules a preview redraw through a 250 ms
 * single-shot timer, or redraws at once for colour and image picks. apply() writes the map through
 * saveThemeDatas and emits finished(true) only if that succeeds; Cancel emits finished(false)
 * without writing anything.
 */
#include "ui/settings/themeeditor.h"

#include "ui/fullscreen/themes.h"
#include "ui/settings/backgroundlist.h"
#include "ui/settings/settingspage.h"
#include "ui/common/dialogprovider.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Range and suffix are fixed at creation; values set outside the range are clamped by QSpinBox.
QSpinBox *spin(QWidget *parent, int low, int high, const QString &suffix)
{
    auto *box = new QSpinBox(parent);
    box->setRange(low, high);
    box->setSuffix(suffix);
    return box;
}

// The preview is drawn against this rectangle: the widget's own screen, else the primary screen,
// else a fixed 1920×1080 rectangle when no screen exists.
QRect screenRect(const QWidget *widget)
{
    const QScreen *screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
}

// The 18 preset sizes for the size combo. edit() appends the theme's own size when it is not among
// them.
const QList<int> fontSizes = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
} // namespace

ThemeEditor::ThemeEditor(QWidget *parent) : QWidget(parent)
{
    // Collapses rapid edits and resizes into one preview redraw, 250 ms after the last one.
    m_previewTimer = new QTimer(this);
    m_previewTimer->setSingleShot(true);
    m_previewTimer->setInterval(250);
    connect(m_previewTimer, &QTimer::timeout, this, &ThemeEditor::updatePreview);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Theme name:"), this));
    txtThemeName = new QLineEdit(this);
    top->addWidget(txtThemeName, 1);
    btnThemeEditOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), tr("Apply"), this);
    btnThemeEditCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
    top->addWidget(btnThemeEditOK);
    top->addWidget(btnThemeEditCancel);
    layout->addLayout(top);

    cmbThemeEdit = new QComboBox(this);
    cmbThemeEdit->addItems({tr("Window Background"), tr("Text Background"), tr("Text Options"), tr("Paragraph Options")});
    layout->addWidget(cmbThemeEdit);
    stkThemeEdit = new QStackedWidget(this);
    stkThemeEdit->addWidget(buildBackgroundPage());
    stkThemeEdit->addWidget(buildForegroundPage());
    stkThemeEdit->addWidget(buildTextPage());
    stkThemeEdit->addWidget(buildParagraphPage());
    layout->addWidget(stkThemeEdit);
    lblPreview = new QLabel(this);
    lblPreview->setAlignment(Qt::AlignCenter);
    lblPreview->setMinimumSize(200, 120);
    // Ignored size policy stops the pixmap from dictating the label's size. The label follows the
    // layout instead, and resizeEvent redraws the preview to fit.
    lblPreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(lblPreview, 1);

    // The combo selects pages by index, so its item order must match the order of the addWidget
    // calls above.
    connect(cmbThemeEdit, &QComboBox::currentIndexChanged, stkThemeEdit, &QStackedWidget::setCurrentIndex);
    connect(btnThemeEditOK, &QPushButton::clicked, this, &ThemeEditor::apply);
    // m_theme is left as it is; the receiver of finished(false) decides what happens next.
    connect(btnThemeEditCancel, &QPushButton::clicked, this, [this] { Q_EMIT finished(false); });
}

QWidget *ThemeEditor::buildBackgroundPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    btnThemBackgroundColor = new QPushButton(page);
    form->addRow(tr("Color:"), btnThemBackgroundColor);
    cmbThemeBackgroundImage = new QComboBox(page);
    form->addRow(tr("Image:"), cmbThemeBackgroundImage);
    cmbThemeBackgroundType = new QComboBox(page);
    cmbThemeBackgroundType->addItems(themeBackgroundTypes());
    form->addRow(tr("Type:"), cmbThemeBackgroundType);
    connect(btnThemBackgroundColor, &QPushButton::clicked, this,
            [this] { chooseColor(btnThemBackgroundColor, QStringLiteral("Background/Color")); });
    // activated fires only on a user choice, not when the list is filled in code. A picked image
    // is stored and drawn at once. Whether or not something was picked, the list is refilled from
    // the theme's current image, so a cancelled pick shows the stored file again.
    connect(cmbThemeBackgroundImage, &QComboBox::activated, this, [this](int index) {
        const std::optional<QString> image = backgroundList::choose(cmbThemeBackgroundImage, index, this);
        if (image)
            setValue(QStringLiteral("Background/ImageFile"), *image, true);
        backgroundList::fill(cmbThemeBackgroundImage, m_theme.value(QStringLiteral("Background/ImageFile")).toString());
    });
    // The type is stored as the combo index, so it depends on the order of themeBackgroundTypes().
    connect(cmbThemeBackgroundType, &QComboBox::currentIndexChanged, this,
            [this](int index) { setValue(QStringLiteral("Background/Type"), index); });
    return page;
}

QWidget *ThemeEditor::buildForegroundPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    btnThemePanelColor = new QPushButton(page);
    form->addRow(tr("Color:"), btnThemePanelColor);
    spnThemePanelOpacity = spin(page, 0, 100, QStringLiteral("%"));
    form->addRow(tr("Opacity:"), spnThemePanelOpacity);
    cmbThemePanelPosition = new QComboBox(page);
    cmbThemePanelPosition->addItems({tr("Left"), tr("Center"), tr("Right"), tr("Stretched")});
    form->addRow(tr("Position:"), cmbThemePanelPosition);
    spnThemePanelWidth = spin(page, 300, 9999, QStringLiteral(" px"));
    form->addRow(tr("Width:"), spnThemePanelWidth);
    spnThemePanelRadius = spin(page, 0, 100, QStringLiteral(" px"));
    form->addRow(tr("Corner radius:"), spnThemePanelRadius);
    spnThemePanelMargins = spin(page, 0, 199, QStringLiteral(" px"));
    form->addRow(tr("Margins:"), spnThemePanelMargins);
    spnThemePanelPadding = spin(page, 0, 199, QStringLiteral(" px"));
    form->addRow(tr("Padding:"), spnThemePanelPadding);
    connect(btnThemePanelColor, &QPushButton::clicked, this,
            [this] { chooseColor(btnThemePanelColor, QStringLiteral("Foreground/Color")); });
    connect(cmbThemePanelPosition, &QComboBox::currentIndexChanged, this,
            [this](int index) { setValue(QStringLiteral("Foreground/Position"), index); });
    // Each spin box writes the key paired with it.
    const QList<QPair<QSpinBox *, QString>> spins = {
        {spnThemePanelOpacity, QStringLiteral("Foreground/Opacity")},
        {spnThemePanelWidth, QStringLiteral("Foreground/Width")},
        {spnThemePanelRadius, QStringLiteral("Foreground/Rounding")},
        {spnThemePanelMargins, QStringLiteral("Foreground/Margin")},
        {spnThemePanelPadding, QStringLiteral("Foreground/Padding")}};
    // The list is destroyed when this function returns, so the key is copied into k and captured
    // by value rather than by reference.
    for (const auto &[box, key] : spins) {
        const QString k = key;
        connect(box, &QSpinBox::valueChanged, this, [this, k](int value) { setValue(k, value); });
    }
    return page;
}

QWidget *ThemeEditor::buildTextPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    btnThemeEditorTextColor = new QPushButton(page);
    form->addRow(tr("Color:"), btnThemeEditorTextColor);
    cmbThemeFont = new QFontComboBox(page);
    form->addRow(tr("Font:"), cmbThemeFont);
    cmbThemeFontSize = new QComboBox(page);
    form->addRow(tr("Size:"), cmbThemeFontSize);
    btnThemeEditorMisspelled = new QPushButton(page);
    form->addRow(tr("Misspelled:"), btnThemeEditorMisspelled);
    connect(btnThemeEditorTextColor, &QPushButton::clicked, this,
            [this] { chooseColor(btnThemeEditorTextColor, QStringLiteral("Text/Color")); });
    connect(btnThemeEditorMisspelled, &QPushButton::clicked, this,
            [this] { chooseColor(btnThemeEditorMisspelled, QStringLiteral("Text/Misspelled")); });
    // Family and size both go through fontChanged(), which rebuilds the complete "Text/Font"
    // string from both combos.
    connect(cmbThemeFont, &QFontComboBox::currentFontChanged, this, &ThemeEditor::fontChanged);
    connect(cmbThemeFontSize, &QComboBox::currentIndexChanged, this, &ThemeEditor::fontChanged);
    return page;
}

QWidget *ThemeEditor::buildParagraphPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    cmbThemeAlignment = new QComboBox(page);
    cmbThemeAlignment->addItems({tr("Left"), tr("Center"), tr("Right"), tr("Justify")});
    form->addRow(tr("Alignment"), cmbThemeAlignment);
    cmbThemeLineSpacing = new QComboBox(page);
    cmbThemeLineSpacing->addItems({tr("Single"), tr("1.5 lines"), tr("Double"), tr("Proportional")});
    spnThemeLineSpacing = spin(page, 50, 999, QStringLiteral(" %"));
    auto *line = new QHBoxLayout;
    line->addWidget(cmbThemeLineSpacing);
    line->addWidget(spnThemeLineSpacing);
    form->addRow(tr("Line spacing:"), line);
    spnThemeTabWidth = spin(page, 0, 199, QStringLiteral(" px"));
    form->addRow(tr("Tab width:"), spnThemeTabWidth);
    chkThemeIndent = new QCheckBox(tr("Indent 1st line"), page);
    form->addRow(chkThemeIndent);
    spnThemeParaAbove = spin(page, 0, 199, QStringLiteral(" px"));
    spnThemeParaBelow = spin(page, 0, 199, QStringLiteral(" px"));
    auto *spacing = new QHBoxLayout;
    spacing->addWidget(spnThemeParaAbove);
    spacing->addWidget(spnThemeParaBelow);
    form->addRow(tr("Spacing:"), spacing);
    connect(cmbThemeAlignment, &QComboBox::currentIndexChanged, this,
            [this](int index) { setValue(QStringLiteral("Spacings/Alignment"), index); });
    // Both the combo and the spin box go to one handler, which picks the stored value from the
    // current row.
    connect(cmbThemeLineSpacing, &QComboBox::currentIndexChanged, this, &ThemeEditor::lineSpacingChanged);
    connect(spnThemeLineSpacing, &QSpinBox::valueChanged, this, &ThemeEditor::lineSpacingChanged);
    connect(chkThemeIndent, &QCheckBox::toggled, this,
            [this](bool on) { setValue(QStringLiteral("Spacings/IndentFirstLine"), on); });
    const QList<QPair<QSpinBox *, QString>> spins = {{spnThemeTabWidth, QStringLiteral("Spacings/TabWidth")},
                                                     {spnThemeParaAbove, QStringLiteral("Spacings/ParagraphAbove")},
                                                     {spnThemeParaBelow, QStringLiteral("Spacings/ParagraphBelow")}};
    for (const auto &[box, key] : spins) {
        const QString k = key;
        connect(box, &QSpinBox::valueChanged, this, [this, k](int value) { setValue(k, value); });
    }
    return page;
}

// m_loading makes setValue() ignore every signal the fills below emit. Clearing it and then
// calling updatePreview() draws one preview of the newly loaded theme.
void ThemeEditor::edit(const QString &file)
{
    m_loading = true;
    m_file = file;
    m_theme = loadThemeDatas(file);
    const auto value = [this](const char *key) { return m_theme.value(QLatin1String(key)); };
    txtThemeName->setText(getThemeName(file));
    settingsPage::paintColorButton(btnThemBackgroundColor, QColor(value("Background/Color").toString()));
    backgroundList::fill(cmbThemeBackgroundImage, value("Background/ImageFile").toString());
    cmbThemeBackgroundType->setCurrentIndex(value("Background/Type").toInt());
    settingsPage::paintColorButton(btnThemePanelColor, QColor(value("Foreground/Color").toString()));
    spnThemePanelOpacity->setValue(value("Foreground/Opacity").toInt());
    cmbThemePanelPosition->setCurrentIndex(value("Foreground/Position").toInt());
    spnThemePanelWidth->setValue(value("Foreground/Width").toInt());
    spnThemePanelRadius->setValue(value("Foreground/Rounding").toInt());
    spnThemePanelMargins->setValue(value("Foreground/Margin").toInt());
    spnThemePanelPadding->setValue(value("Foreground/Padding").toInt());
    settingsPage::paintColorButton(btnThemeEditorTextColor, QColor(value("Text/Color").toString()));
    settingsPage::paintColorButton(btnThemeEditorMisspelled, QColor(value("Text/Misspelled").toString()));
    QFont font;
    font.fromString(value("Text/Font").toString());
    cmbThemeFont->setCurrentFont(font);
    // The size list is rebuilt on every edit(). A theme at 13 pt gets "13" appended after the 18
    // presets and selected. A size of 0 or less has no entry: findData returns -1 and qMax selects
    // row 0 (6 pt).
    cmbThemeFontSize->clear();
    for (int size : fontSizes)
        cmbThemeFontSize->addItem(QString::number(size), size);
    const int size = qRound(font.pointSizeF());
    if (size > 0 && !fontSizes.contains(size))
        cmbThemeFontSize->addItem(QString::number(size), size);
    cmbThemeFontSize->setCurrentIndex(qMax(0, cmbThemeFontSize->findData(size)));
    cmbThemeAlignment->setCurrentIndex(value("Spacings/Alignment").toInt());
    const int spacing = value("Spacings/LineSpacing").toInt();
    // Same mapping as the text editor page: 100, 150 and 200 pick the presets, and any other value
    // shows under Proportional.
    const int spacingRow = spacing == 100 ? 0 : spacing == 150 ? 1 : spacing == 200 ? 2 : 3;
    cmbThemeLineSpacing->setCurrentIndex(spacingRow);
    spnThemeLineSpacing->setValue(spacingRow == 3 ? spacing : 100);
    spnThemeLineSpacing->setEnabled(spacingRow == 3);
    spnThemeTabWidth->setValue(value("Spacings/TabWidth").toInt());
    chkThemeIndent->setChecked(value("Spacings/IndentFirstLine").toBool());
    spnThemeParaAbove->setValue(value("Spacings/ParagraphAbove").toInt());
    spnThemeParaBelow->setValue(value("Spacings/ParagraphBelow").toInt());
    m_loading = false;
    updatePreview();
}

void ThemeEditor::setValue(const QString &key, const QVariant &value, bool redrawNow)
{
    // While edit() is filling the controls, nothing is recorded.
    if (m_loading)
        return;
    // Replaces any earlier value for the key; nothing reaches the file until apply().
    m_theme.insert(key, value);
    if (redrawNow)
        updatePreview();
    else
        m_previewTimer->start();
}

void ThemeEditor::chooseColor(QPushButton *button, const QString &key)
{
    // The dialog opens on the theme's colour for this key. Cancelling returns an invalid colour
    // and leaves the theme and the button unchanged.
    const QColor color = settingsPage::chooseColor(this, QColor(m_theme.value(key).toString()));
    if (!color.isValid())
        return;
    settingsPage::paintColorButton(button, color);
    setValue(key, color.name(), true);
}

void ThemeEditor::fontChanged()
{
    // Also skips the calls made while edit() clears and refills the size combo, when its current
    // data is still empty.
    if (m_loading)
        return;
    QFont font = cmbThemeFont->currentFont();
    // An empty item reads as 0, which is raised to 1 because point sizes must be positive.
    font.setPointSize(qMax(1, cmbThemeFontSize->currentData().toInt()));
    setValue(QStringLiteral("Text/Font"), font.toString());
}

void ThemeEditor::lineSpacingChanged()
{
    // The spin box is enabled only for Proportional (row 3). Rows 0–2 store 100, 150 or 200
    // whatever the spin shows.
    const int row = cmbThemeLineSpacing->currentIndex();
    spnThemeLineSpacing->setEnabled(row == 3);
    const int values[] = {100, 150, 200};
    setValue(QStringLiteral("Spacings/LineSpacing"), row >= 0 && row < 3 ? values[row] : spnThemeLineSpacing->value());
}

void ThemeEditor::apply()
{
    // The edited name goes into the map before writing. If the write fails, it stays in the map
    // along with the other changes.
    m_theme.insert(QStringLiteral("Name"), txtThemeName->text());
    const ThemeWriteResult written = saveThemeDatas(m_file, m_theme);
    if (!written.ok) {
        // The changes stay in the editor, so the writer can try again or cancel.
        dialogProvider().warning(this, tr("Error"), tr("The theme could not be saved:\n%1").arg(written.error),
                                 QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    Q_EMIT finished(true);
}

void ThemeEditor::updatePreview()
{
    // Nothing is drawn before edit() has set a file, or while the editor is hidden. A later change
    // or resize draws the preview again.
    if (m_file.isEmpty() || !isVisible())
        return;
    lblPreview->setPixmap(createThemePreview(m_theme, screenRect(this), lblPreview->size()));
}

void ThemeEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Restarting the timer redraws at the new label size only once resizing has paused for 250 ms.
    if (!m_file.isEmpty())
        m_previewTimer->start();
}
