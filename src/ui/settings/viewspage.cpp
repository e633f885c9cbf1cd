/*
 * Builds the settings page for the views, one tab each for the tree, the outline, the index cards
 * and the text editor. Each control reads its current value from settings() when it is built and
 * writes it back from a signal handler as soon as the writer changes it. Each handler then emits
 * viewChanged with the view's name so that views of that kind repaint. Some handlers also emit
 * viewMenuChanged, treeIconSizeChanged or statisticsChanged. Initial values are set before the
 * handlers are connected, so building the page writes nothing.
 */
#include "ui/settings/viewspage.h"

#include "core/settings/settings.h"
#include "ui/settings/backgroundlist.h"
#include "ui/settings/settingspage.h"
#include "ui/settings/texteditorpage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Translatable titles, matched by index to the keys of ViewsPage::colorChoices(). The two lists
// must keep the same count and order. The macro only marks the strings; tr() translates them in
// addColorCombos.
const char *const colorChoiceTitles[] = {
    QT_TRANSLATE_NOOP("ViewsPage", "Nothing"), QT_TRANSLATE_NOOP("ViewsPage", "POV"),
    QT_TRANSLATE_NOOP("ViewsPage", "Label"), QT_TRANSLATE_NOOP("ViewsPage", "Progress"),
    QT_TRANSLATE_NOOP("ViewsPage", "Compile")};

// A tab parented to the given widget, with a vertical layout that addFormGroup and the trailing
// spacers fill.
QWidget *newTab(QWidget *parent)
{
    auto *tab = new QWidget(parent);
    new QVBoxLayout(tab);
    return tab;
}

// Exclusive choices stored under viewSettings/Tree/<part>.
QButtonGroup *addChoices(QWidget *tab, const QString &title, const QString &part,
                         const QList<QPair<QString, QString>> &choices)
{
    // Button ids run from 0 in the order of the choices. If the stored value matches no key, no
    // button starts checked. The caller connects the returned group.
    QFormLayout *form = settingsPage::addFormGroup(tab, title);
    auto *group = new QButtonGroup(tab);
    const QString current = settings().viewSetting(QStringLiteral("Tree"), part);
    int id = 0;
    for (const auto &[text, key] : choices) {
        auto *button = new QRadioButton(text, tab);
        // The buttonToggled handler in buildTreeTab reads this key back to know what to store.
        button->setProperty("settingKey", key);
        button->setChecked(key == current);
        group->addButton(button, id++);
        form->addRow(button);
    }
    return group;
}
} // namespace

// The keys stored in the settings, index for index with colorChoiceTitles.
QStringList ViewsPage::colorChoices()
{
    return {QStringLiteral("Nothing"), QStringLiteral("POV"), QStringLiteral("Label"), QStringLiteral("Progress"),
            QStringLiteral("Compile")};
}

// tabViews must exist before the build functions run, because each of them parents its tab to it.
// Tab indices are 0 Tree, 1 Outline, 2 Index cards and 3 Text editor.
ViewsPage::ViewsPage(bool simpleMode, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(settingsPage::titleLabel(tr("Views settings"), this));
    tabViews = new QTabWidget(this);
    layout->addWidget(tabViews);
    tabViews->addTab(buildTreeTab(), tr("Tree"));
    tabViews->addTab(buildOutlineTab(simpleMode), tr("Outline"));
    tabViews->addTab(buildCorkTab(), tr("Index cards"));
    textEditor = new TextEditorPage(tabViews);
    tabViews->addTab(textEditor, tr("Text editor"));
    tabViews->setCurrentIndex(0);
}

void ViewsPage::addColorCombos(QWidget *tab, const QString &view, const QStringList &parts)
{
    // Every combo gets all five choices; its item data holds the stored key and its text the
    // translated title.
    QFormLayout *form = settingsPage::addFormGroup(tab, view == u"Cork" ? tr("Item colors") : tr("Colors"));
    const QHash<QString, QString> labels = {
        {QStringLiteral("Icon"), tr("Icon color:")},       {QStringLiteral("Text"), tr("Text color:")},
        {QStringLiteral("Background"), tr("Background color:")}, {QStringLiteral("Border"), tr("Border color:")},
        {QStringLiteral("Corner"), tr("Corner color:")}};
    for (const QString &part : parts) {
        auto *combo = new QComboBox(tab);
        const QStringList keys = colorChoices();
        for (int i = 0; i < keys.size(); ++i)
            combo->addItem(tr(colorChoiceTitles[i]), keys[i]);
        // A stored key that is missing or unknown gives indexOf -1, which qMax turns into 0, the
        // "Nothing" choice.
        combo->setCurrentIndex(qMax(0, keys.indexOf(settings().viewSetting(view, part))));
        form->addRow(labels.value(part), combo);
        // The combo is kept under "<view>/<part>", for example "Cork/Border".
        colorCombos.insert(view + QLatin1Char('/') + part, combo);
        // The handler stores the chosen key, not its translated title. It emits viewMenuChanged
        // before viewChanged.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, view, part] {
            settings().setViewSetting(view, part, combo->currentData().toString());
            Q_EMIT viewMenuChanged();
            Q_EMIT viewChanged(view);
        });
    }
}

QWidget *ViewsPage::buildTreeTab()
{
    QWidget *tab = newTab(tabViews);
    addColorCombos(tab, QStringLiteral("Tree"), {QStringLiteral("Icon"), QStringLiteral("Text"), QStringLiteral("Background")});

    QFormLayout *form = settingsPage::addFormGroup(tab, tr("Icon Size"));
    sldTreeIconSize = new QSlider(Qt::Horizontal, tab);
    sldTreeIconSize->setRange(16, 128);
    // The size is read as a number from the Tree object under viewSettings, and 24 is used when it
    // is absent. A stored value outside 16–128 is clamped by the slider to that range.
    const int size = settings().subValue(QStringLiteral("viewSettings"), QStringLiteral("Tree")).toObject()
                         .value(QStringLiteral("iconSize")).toInt(24);
    sldTreeIconSize->setValue(size);
    // Shows a square size, for example "32x32" for 32.
    lblTreeIconSize = new QLabel(QStringLiteral("%1x%1").arg(size), tab);
    form->addRow(sldTreeIconSize, lblTreeIconSize);
    // Each step of the slider stores the size and emits the signal, including every step while it
    // is dragged.
    connect(sldTreeIconSize, &QSlider::valueChanged, this, [this](int value) {
        lblTreeIconSize->setText(QStringLiteral("%1x%1").arg(value));
        settings().setViewSetting(QStringLiteral("Tree"), QStringLiteral("iconSize"), value);
        Q_EMIT treeIconSizeChanged(value);
    });

    form = settingsPage::addFormGroup(tab, tr("Char/Word Counter"));
    chkCountSpaces = new QCheckBox(tr("Count spaces as chars"), tab);
    chkCountSpaces->setChecked(settings().countSpaces());
    form->addRow(chkCountSpaces);
    // Spaces change the counts the tree shows, so both the statistics and the tree are told.
    connect(chkCountSpaces, &QCheckBox::toggled, this, [this](bool on) {
        settings().setValue(QStringLiteral("countSpaces"), on);
        Q_EMIT statisticsChanged();
        Q_EMIT viewChanged(QStringLiteral("Tree"));
    });

    // The "&" marks the keyboard mnemonic of each button.
    grpFolderInfo = addChoices(tab, tr("Folders"), QStringLiteral("InfoFolder"),
                               {{tr("Show ite&m count"), QStringLiteral("Count")},
                                {tr("Show &word count"), QStringLiteral("WC")},
                                {tr("Show char c&ount"), QStringLiteral("CC")},
                                {tr("S&how progress"), QStringLiteral("Progress")},
                                {tr("Show summar&y"), QStringLiteral("Summary")},
                                {tr("&Nothing"), QStringLiteral("Nothing")}});
    grpTextInfo = addChoices(tab, tr("Text"), QStringLiteral("InfoText"),
                             {{tr("&Show word count"), QStringLiteral("WC")},
                              {tr("Sho&w char count"), QStringLiteral("CC")},
                              {tr("Show p&rogress"), QStringLiteral("Progress")},
                              {tr("Show summary"), QStringLiteral("Summary")},
                              {tr("Nothing"), QStringLiteral("Nothing")}});
    // The same handler serves both groups and differs only in the part it writes.
    for (const auto &[group, part] : {std::pair{grpFolderInfo, QStringLiteral("InfoFolder")},
                                      std::pair{grpTextInfo, QStringLiteral("InfoText")}}) {
        // buttonToggled fires for the button that goes off as well as the one that comes on. The
        // check on checked keeps it to one write per change.
        connect(group, &QButtonGroup::buttonToggled, this, [this, part](QAbstractButton *button, bool checked) {
            if (!checked)
                return;
            settings().setViewSetting(QStringLiteral("Tree"), part, button->property("settingKey").toString());
            Q_EMIT viewChanged(QStringLiteral("Tree"));
        });
    }
    // Pushes the groups to the top of the tab.
    tab->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return tab;
}

QWidget *ViewsPage::buildOutlineTab(bool simpleMode)
{
    QWidget *tab = newTab(tabViews);
    addColorCombos(tab, QStringLiteral("Outline"), {QStringLiteral("Icon"), QStringLiteral("Text"), QStringLiteral("Background")});
    QFormLayout *form = settingsPage::addFormGroup(tab, tr("Visible columns"));
    // Column numbers of the outline model.
    const QList<QPair<QString, int>> columns = {{tr("Title"), 0},  {tr("POV"), 5},       {tr("Label"), 7},
                                                {tr("Status"), 8}, {tr("Compile"), 9},   {tr("Word count"), 11},
                                                {tr("Goal"), 12},  {tr("Percentage"), 13}};
    const QList<int> shown = settings().outlineViewColumns();
    for (const auto &[title, column] : columns) {
        // In simple mode the POV column (5) gets no box and no entry in outlineColumns.
        if (simpleMode && column == 5)
            continue;
        auto *box = new QCheckBox(title, tab);
        box->setChecked(shown.contains(column));
        form->addRow(box);
        outlineColumns.insert(column, box);
        // The lambda gets its own copy of the column number.
        const int col = column;
        connect(box, &QCheckBox::toggled, this, [this, col](bool on) { outlineColumnToggled(col, on); });
    }
    tab->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return tab;
}

// Reads the stored list again on each toggle and never works from a cached copy. For example, [0,
// 5, 7] with 11 turned on becomes [0, 5, 7, 11], and then with 5 turned off becomes [0, 7, 11]. A
// column turned on is appended only once, and removeAll drops every copy of one turned off.
void ViewsPage::outlineColumnToggled(int column, bool shown)
{
    QList<int> columns = settings().outlineViewColumns();
    if (shown && !columns.contains(column))
        columns.append(column);
    else if (!shown)
        columns.removeAll(column);
    settings().setOutlineViewColumns(columns);
    Q_EMIT viewChanged(QStringLiteral("Outline"));
}

QWidget *ViewsPage::buildCorkTab()
{
    QWidget *tab = newTab(tabViews);
    QFormLayout *form = settingsPage::addFormGroup(tab, tr("Background"));
    btnCorkColor = new QPushButton(tab);
    // Reads the settings again on each call, so the click handler keeps whatever image was stored
    // since.
    const auto background = [] { return settings().value(QStringLiteral("corkBackground")).toObject(); };
    settingsPage::paintColorButton(btnCorkColor, QColor(background().value(QStringLiteral("color")).toString()));
    form->addRow(tr("Color:"), btnCorkColor);
    cmbCorkImage = new QComboBox(tab);
    form->addRow(tr("Image:"), cmbCorkImage);
    // Fills and selects the image list before the activated signal is connected.
    fillCorkImages();
    connect(btnCorkColor, &QPushButton::clicked, this, [this, background] {
        const QColor color = settingsPage::chooseColor(this, QColor(background().value(QStringLiteral("color")).toString()));
        // An invalid colour from chooseColor leaves the settings and the button unchanged.
        if (!color.isValid())
            return;
        // The whole object is read again and only its colour is replaced, so the stored image
        // stays.
        QJsonObject object = background();
        object.insert(QStringLiteral("color"), color.name());
        settings().setValue(QStringLiteral("corkBackground"), object);
        settingsPage::paintColorButton(btnCorkColor, color);
        Q_EMIT viewChanged(QStringLiteral("Cork"));
    });
    // activated fires only on the user's choice, so the refill in corkImageChosen does not trigger
    // it again.
    connect(cmbCorkImage, &QComboBox::activated, this, &ViewsPage::corkImageChosen);

    form = settingsPage::addFormGroup(tab, tr("Style"));
    rdoCorkOldStyle = new QRadioButton(tr("Old st&yle"), tab);
    rdoCorkNewStyle = new QRadioButton(tr("&New style"), tab);
    // Any stored value other than "old", an absent one included, means the new style.
    const bool newStyle = settings().value(QStringLiteral("corkStyle")).toString() != u"old";
    rdoCorkNewStyle->setChecked(newStyle);
    rdoCorkOldStyle->setChecked(!newStyle);
    form->addRow(rdoCorkOldStyle);
    form->addRow(rdoCorkNewStyle);
    // The two buttons share a parent and so exclude each other. The toggled signal of the
    // new-style button alone covers both directions.
    connect(rdoCorkNewStyle, &QRadioButton::toggled, this, [this](bool on) {
        settings().setValue(QStringLiteral("corkStyle"), on ? QStringLiteral("new") : QStringLiteral("old"));
        Q_EMIT viewChanged(QStringLiteral("Cork"));
    });

    addColorCombos(tab, QStringLiteral("Cork"), {QStringLiteral("Icon"), QStringLiteral("Text"), QStringLiteral("Background"),
                                                 QStringLiteral("Border"), QStringLiteral("Corner")});
    tab->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return tab;
}

void ViewsPage::fillCorkImages()
{
    // Rebuilds the combo with the stored image selected.
    backgroundList::fill(cmbCorkImage, settings().value(QStringLiteral("corkBackground")).toObject()
                                           .value(QStringLiteral("image")).toString());
}

void ViewsPage::corkImageChosen(int index)
{
    // If choose returns no image, nothing is stored and no view is told.
    const std::optional<QString> image = backgroundList::choose(cmbCorkImage, index, this);
    if (image) {
        QJsonObject object = settings().value(QStringLiteral("corkBackground")).toObject();
        object.insert(QStringLiteral("image"), *image);
        settings().setValue(QStringLiteral("corkBackground"), object);
        Q_EMIT viewChanged(QStringLiteral("Cork"));
    }
    // The combo is refilled in both cases, so it shows the image that is actually stored.
    fillCorkImages();
}
