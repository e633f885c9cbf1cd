/*
 * Builds the General settings page and writes each change as soon as a widget reports it. Style,
 * appearance, language, font size and auto-load go to the application-wide QSettings store; the
 * progress switch and the saving options go to the project's settings(); the backup options go
 * through appSettings. Each handler then emits a signal for the window to pass on, and appearance
 * signals carry the colours that were in force before the change. All saving widgets feed one
 * handler that rereads every one of them, and the two delay fields reach it on Enter and, through
 * the event filter, on losing focus.
 */
#include "ui/settings/generalpage.h"

#include "core/settings/appsettings.h"
#include "core/settings/settings.h"
#include "ui/settings/settingspage.h"
#include "ui/style/appearance.h"
#include "ui/style/style.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace {
// Each call opens a new handle on the same store, named by a fixed organisation and application,
// so no caller keeps any state of its own.
QSettings appStore()
{
    return QSettings(QStringLiteral("pellucidan"), QStringLiteral("pellucidan"));
}

// The validator is parented to the field, so it is deleted with it; it still lets the field be
// empty or hold 0, which fixDelay corrects.
QLineEdit *delayField(QWidget *parent, int value)
{
    auto *field = new QLineEdit(QString::number(value), parent);
    field->setValidator(new QIntValidator(0, 999, field));
    field->setMaximumWidth(60);
    return field;
}

// An empty field, or one holding 0, would save all the time: it becomes one.
int fixDelay(QLineEdit *field)
{
    // toInt gives 0 for empty or non-numeric text, so both fall into the correction: "" or "0"
    // makes the field show "1" and returns 1, while "15" is left as it is and returns 15.
    const int value = field->text().toInt();
    if (value <= 0)
        field->setText(QStringLiteral("1"));
    return qMax(1, value);
}
} // namespace

// The constructor adds these entries to the combo box in this order and stores each file as the
// item's data, which translationChosen reads back by row index.
QList<QPair<QString, QString>> GeneralPage::translations()
{
    return {
        {tr("English"), QString()},
        {tr("Arabic (Saudi Arabia)"), QStringLiteral("pellucidan_ar_SA.qm")},
        {tr("German"), QStringLiteral("pellucidan_de.qm")},
        {tr("English (Great Britain)"), QStringLiteral("pellucidan_en_GB.qm")},
        {tr("Spanish"), QStringLiteral("pellucidan_es.qm")},
        {tr("Persian"), QStringLiteral("pellucidan_fa.qm")},
        {tr("French"), QStringLiteral("pellucidan_fr.qm")},
        {tr("Hungarian"), QStringLiteral("pellucidan_hu.qm")},
        {tr("Indonesian"), QStringLiteral("pellucidan_id.qm")},
        {tr("Italian"), QStringLiteral("pellucidan_it.qm")},
        {tr("Japanese"), QStringLiteral("pellucidan_ja.qm")},
        {tr("Korean"), QStringLiteral("pellucidan_ko.qm")},
        {tr("Norwegian Bokmål"), QStringLiteral("pellucidan_nb_NO.qm")},
        {tr("Dutch"), QStringLiteral("pellucidan_nl.qm")},
        {tr("Polish"), QStringLiteral("pellucidan_pl.qm")},
        {tr("Portuguese (Brazil)"), QStringLiteral("pellucidan_pt_BR.qm")},
        {tr("Portuguese (Portugal)"), QStringLiteral("pellucidan_pt_PT.qm")},
        {tr("Romanian"), QStringLiteral("pellucidan_ro.qm")},
        {tr("Russian"), QStringLiteral("pellucidan_ru.qm")},
        {tr("Svenska"), QStringLiteral("pellucidan_sv.qm")},
        {tr("Turkish"), QStringLiteral("pellucidan_tr.qm")},
        {tr("Ukrainian"), QStringLiteral("pellucidan_uk.qm")},
        {tr("Chinese (Simplified)"), QStringLiteral("pellucidan_zh_CN.qm")},
        {tr("Chinese (Traditional)"), QStringLiteral("pellucidan_zh_HANT.qm")},
    };
}

// Every widget gets its current value before any signal is connected at the end, so setting those
// values (setCurrentIndex, setChecked, setValue) calls no handler and writes nothing back.
GeneralPage::GeneralPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(settingsPage::titleLabel(tr("General settings"), this));
    const ProjectSettings &s = settings();
    const QSettings app = appStore();

    // Application settings.
    QFormLayout *form = settingsPage::addFormGroup(this, tr("Application settings"));
    auto *note = new QLabel(tr("Restarting Pellucidan ensures all settings take effect."), this);
    note->setWordWrap(true);
    form->addRow(note);

    cmbStyle = new QComboBox(this);
    // The running style's name is matched case-insensitively against the factory keys; if none
    // matches, row 0 stays selected without being applied, because no handler is connected yet.
    cmbStyle->addItems(QStyleFactory::keys());
    const QString current = QApplication::style()->name();
    int styleRow = 0;
    for (int row = 0; row < cmbStyle->count(); ++row) {
        if (cmbStyle->itemText(row).compare(current, Qt::CaseInsensitive) == 0)
            styleRow = row;
    }
    cmbStyle->setCurrentIndex(styleRow);
    form->addRow(tr("Style:"), cmbStyle);

    cmbAppearance = new QComboBox(this);
    cmbAppearance->addItems({tr("Light"), tr("Dark"), tr("Follow the desktop")});
    // The stored mode's integer value is used as the row, so these three items must keep the order
    // of appearance::Mode; appearanceChosen maps a row back with the same numbering.
    cmbAppearance->setCurrentIndex(int(appearance::stored()));
    form->addRow(tr("Appearance:"), cmbAppearance);

    cmbTranslation = new QComboBox(this);
    // Without a stored key nothing matches and the first row stays selected; a stored file that is
    // not in the list also leaves the first row.
    const QString storedTranslation = app.value(QStringLiteral("applicationTranslation")).toString();
    for (const auto &[name, file] : translations()) {
        cmbTranslation->addItem(name, file);
        if (file == storedTranslation && app.contains(QStringLiteral("applicationTranslation")))
            cmbTranslation->setCurrentIndex(cmbTranslation->count() - 1);
    }
    form->addRow(tr("Language:"), cmbTranslation);

    spnGeneralFontSize = new QSpinBox(this);
    spnGeneralFontSize->setRange(1, 99);
    // pointSize() is -1 for a font sized in pixels; qMax lifts that to the spin box's lower bound
    // of 1.
    spnGeneralFontSize->setValue(qMax(1, QApplication::font().pointSize()));
    form->addRow(tr("Font size:"), spnGeneralFontSize);

    chkProgressChars = new QCheckBox(tr("Show progress in chars next to words"), this);
    chkProgressChars->setChecked(s.value(QStringLiteral("progressChars")).toBool());
    form->addRow(chkProgressChars);

    // Loading.
    form = settingsPage::addFormGroup(this, tr("Loading"));
    chkAutoLoad = new QCheckBox(tr("Automatically load last project on startup"), this);
    // The value may come back as text or as a real bool. Text counts as on only when it is exactly
    // "true", so the text "false" or "1" is off, while a non-text value goes through toBool.
    const QVariant autoLoad = app.value(QStringLiteral("autoLoad"), false);
    chkAutoLoad->setChecked(autoLoad.toString() == u"true" || (autoLoad.typeId() != QMetaType::QString && autoLoad.toBool()));
    form->addRow(chkAutoLoad);

    // Saving.
    form = settingsPage::addFormGroup(this, tr("Saving"));
    // Lays out one Saving row: the switch, its delay field and the unit after it, left-aligned by
    // the stretch.
    const auto row = [this, form](QCheckBox *box, QLineEdit *field, const QString &after) {
        auto *line = new QHBoxLayout;
        line->addWidget(box);
        line->addWidget(field);
        line->addWidget(new QLabel(after, this));
        line->addStretch();
        form->addRow(line);
    };
    chkAutoSave = new QCheckBox(tr("Automatically save every"), this);
    chkAutoSave->setChecked(s.autoSave());
    txtAutoSave = delayField(this, s.autoSaveDelay());
    row(chkAutoSave, txtAutoSave, tr("minutes."));
    chkAutoSaveNoChanges = new QCheckBox(tr("If no changes during"), this);
    chkAutoSaveNoChanges->setChecked(s.autoSaveNoChanges());
    txtAutoSaveNoChanges = delayField(this, s.autoSaveNoChangesDelay());
    row(chkAutoSaveNoChanges, txtAutoSaveNoChanges, tr("seconds."));
    chkSaveOnQuit = new QCheckBox(tr("Save on project close"), this);
    chkSaveOnQuit->setChecked(s.saveOnQuit());
    form->addRow(chkSaveOnQuit);
    chkSaveToZip = new QCheckBox(tr("Save to one single file"), this);
    chkSaveToZip->setToolTip(
        tr("If you check this option, your project will be saved as one single file. Easier to copy or "
           "backup, but does not allow collaborative editing, or versioning.")
        + QStringLiteral("\n")
        + tr("If this is unchecked, your project will be saved as a folder containing many small files."));
    chkSaveToZip->setChecked(s.saveToZip());
    form->addRow(chkSaveToZip);

    // Backups, for every project: the application's settings.
    form = settingsPage::addFormGroup(this, tr("Backups"));
    chkBackupOnClose = new QCheckBox(tr("Make a backup when a project closes"), this);
    chkBackupOnClose->setToolTip(tr("A copy of the project goes to the backups folder of Pellucidan's data "
                                    "folder when you close it, if it changed since the last backup."));
    chkBackupOnClose->setChecked(appSettings::backupOnClose());
    form->addRow(chkBackupOnClose);
    spnBackupCount = new QSpinBox(this);
    spnBackupCount->setRange(1, 1000);
    spnBackupCount->setValue(appSettings::backupCount());
    // The count only matters when backups are made, so it is enabled only while the box is
    // checked; the toggled handler below keeps the two in step.
    spnBackupCount->setEnabled(chkBackupOnClose->isChecked());
    form->addRow(tr("Backups kept per project:"), spnBackupCount);
    layout->addStretch();

    connect(cmbStyle, &QComboBox::currentTextChanged, this, &GeneralPage::styleChosen);
    connect(cmbAppearance, &QComboBox::currentIndexChanged, this, &GeneralPage::appearanceChosen);
    connect(cmbTranslation, &QComboBox::currentIndexChanged, this, &GeneralPage::translationChosen);
    connect(spnGeneralFontSize, &QSpinBox::valueChanged, this, &GeneralPage::fontSizeChosen);
    // Backup options are written at once through appSettings and do not pass through
    // savingSettingsChanged or its signal.
    connect(chkBackupOnClose, &QCheckBox::toggled, this, [this](bool on) {
        appSettings::setBackupOnClose(on);
        spnBackupCount->setEnabled(on);
    });
    connect(spnBackupCount, &QSpinBox::valueChanged, this, [](int count) { appSettings::setBackupCount(count); });
    // Only this switch goes to the project settings from the Application group, and it emits
    // statisticsChanged instead of savingChanged.
    connect(chkProgressChars, &QCheckBox::toggled, this, [this](bool on) {
        settings().setValue(QStringLiteral("progressChars"), on);
        Q_EMIT statisticsChanged();
    });
    // Any of these toggles rewrites every saving value at once, so the delays are corrected and
    // stored even when only a switch moved.
    for (QCheckBox *box : {chkAutoLoad, chkAutoSave, chkAutoSaveNoChanges, chkSaveOnQuit, chkSaveToZip})
        connect(box, &QCheckBox::toggled, this, &GeneralPage::savingSettingsChanged);
    for (QLineEdit *field : {txtAutoSave, txtAutoSaveNoChanges}) {
        connect(field, &QLineEdit::returnPressed, this, &GeneralPage::savingSettingsChanged);
        // An emptied field is no acceptable number, so the line edit reports no finished
        // editing when it is left: watch the focus instead.
        field->installEventFilter(this);
    }
}

// A focus loss on either delay field saves. The base result is returned and the event is not
// consumed, so the field still handles its own focus loss.
bool GeneralPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && (watched == txtAutoSave || watched == txtAutoSaveNoChanges))
        savingSettingsChanged();
    return QWidget::eventFilter(watched, event);
}

void GeneralPage::styleChosen(const QString &name)
{
    // The colours are read before the style changes, so the signal carries the ones that were in
    // force before.
    const QString oldBase = style::base();
    const QString oldText = style::text();
    appStore().setValue(QStringLiteral("applicationStyle"), name);
    QApplication::setStyle(name);
    // A style brings its own palette; the chosen appearance stays on top of it.
    appearance::apply(appearance::stored());
    Q_EMIT appearanceChanged(oldBase, oldText);
}

void GeneralPage::appearanceChosen(int index)
{
    const QString oldBase = style::base();
    const QString oldText = style::text();
    // qBound keeps the row inside the three modes; -1, which currentIndexChanged reports when the
    // box is emptied, becomes mode 0.
    const auto mode = appearance::Mode(qBound(0, index, 2));
    appearance::store(mode);
    appearance::apply(mode);
    Q_EMIT appearanceChanged(oldBase, oldText);
}

void GeneralPage::translationChosen(int index)
{
    // Only the chosen file name is stored; nothing here loads the translation.
    appStore().setValue(QStringLiteral("applicationTranslation"), cmbTranslation->itemData(index).toString());
}

void GeneralPage::fontSizeChosen(int size)
{
    // The new size replaces the application font at once, so every widget without a font of its
    // own follows; the size is then stored for later starts.
    QFont font = QApplication::font();
    font.setPointSize(size);
    QApplication::setFont(font);
    appStore().setValue(QStringLiteral("appFontSize"), size);
    Q_EMIT fontSizeChanged(size);
}

void GeneralPage::savingSettingsChanged()
{
    // Both fields are corrected first, so what they show and what is stored are the same value, at
    // least 1.
    const int delay = fixDelay(txtAutoSave);
    const int idleDelay = fixDelay(txtAutoSaveNoChanges);
    {
        // The block closes the handle right after sync, which writes the auto-load choice to the
        // store at once.
        QSettings app = appStore();
        app.setValue(QStringLiteral("autoLoad"), chkAutoLoad->isChecked());
        app.sync();
    }
    ProjectSettings &s = settings();
    s.setValue(QStringLiteral("autoSave"), chkAutoSave->isChecked());
    s.setValue(QStringLiteral("autoSaveDelay"), delay);
    s.setValue(QStringLiteral("autoSaveNoChanges"), chkAutoSaveNoChanges->isChecked());
    s.setValue(QStringLiteral("autoSaveNoChangesDelay"), idleDelay);
    s.setValue(QStringLiteral("saveOnQuit"), chkSaveOnQuit->isChecked());
    // The single-file choice goes through its own setter, unlike the plain keys above.
    s.setSaveToZip(chkSaveToZip->isChecked());
    // Emitted on every call, even when nothing changed, for instance when a field loses focus
    // unedited.
    Q_EMIT savingChanged();
}
