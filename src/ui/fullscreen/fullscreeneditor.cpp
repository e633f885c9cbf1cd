#include "ui/fullscreen/fullscreeneditor.h"

#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"
#include "core/spelling/spellchecker.h"
#include "ui/common/cellbinding.h"
#include "ui/common/changedcells.h"
#include "ui/common/uifunctions.h"
#include "ui/editors/findbar.h"
#include "ui/editors/mdeditview.h"
#include "ui/fullscreen/locker.h"
#include "ui/fullscreen/textnavigation.h"
#include "ui/fullscreen/themes.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSpinBox>
#include <QScrollBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcFullScreen, "pellucidan.fullscreen.editor")

using namespace Qt::StringLiterals;

namespace {

// Without an icon theme that has the icon, the sign keeps the button findable.
QToolButton *panelButton(QWidget *parent, const QString &icon, const QString &sign)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(QIcon::fromTheme(icon));
    if (button->icon().isNull())
        button->setText(sign);
    return button;
}

QString rgba(const QColor &color)
{
    // Alpha is given as an integer from 0 to 255, so QColor(10, 20, 30, 128) gives "rgba(10, 20,
    // 30, 128)".
    return u"rgba(%1, %2, %3, %4)"_s.arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

} // namespace

fullScreenEditor::fullScreenEditor(const QModelIndex &index, QWidget *parent, QScreen *screen)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"fullScreenEditor"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    // The theme is loaded before buildPanels, which selects the current theme in the combo box
    // from m_themePath.
    m_themePath = findThemePath(settings().value(u"fullScreenTheme"_s).toString());
    m_theme = loadThemeDatas(m_themePath);

    // The editor starts with no index; its text comes through m_binding, which must exist before
    // setCurrentModelIndex binds it.
    editor = new MDEditView(this, QModelIndex(), QString(), std::nullopt);
    editor->setObjectName(u"fullScreenText"_s);
    editor->setAccessibleName(tr("Text"));
    editor->setFrameShape(QFrame::NoFrame);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setMouseTracking(true);
    editor->setTabChangesFocus(false);
    // The filters on the editor and its viewport catch key presses for the shortcuts and mouse
    // entry, which hides the panels.
    editor->installEventFilter(this);
    editor->viewport()->installEventFilter(this);
    m_binding = new CellBinding(editor, this);

    // The window's own thin scroll bar stands for the editor's.
    scrollBar = new QScrollBar(Qt::Vertical, this);
    QScrollBar *own = editor->verticalScrollBar();
    // With "alwaysCenter" the range grows by the window height so the last line can reach the
    // middle: an own maximum of 1000 in an 800-pixel window gives 1800.
    connect(own, &QScrollBar::rangeChanged, scrollBar, [this](int min, int max) {
        const bool centred = settings().subValue(u"textEditor"_s, u"alwaysCenter"_s).toBool();
        scrollBar->setRange(min, centred ? max + height() : max);
    });
    // The two connections mirror each other; the loop stops because setValue emits nothing when
    // the value is unchanged.
    connect(own, &QScrollBar::valueChanged, scrollBar, &QScrollBar::setValue);
    connect(scrollBar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    m_scrollHide = new QTimer(this);
    m_scrollHide->setSingleShot(true);
    // Each scroll restarts the timer, so the bar hides 500 ms after the last movement.
    m_scrollHide->setInterval(500);
    connect(m_scrollHide, &QTimer::timeout, this, [this] { hideWidget(scrollBar); });
    connect(scrollBar, &QScrollBar::valueChanged, this, [this] {
        showWidget(scrollBar);
        m_scrollHide->start();
    });

    buildPanels();
    createFindBar();
    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &fullScreenEditor::updateClock);
    m_clock->start();
    updateClock();

    setCurrentModelIndex(index);
    registerSettings();
    if (outlineModel *outline = model()) {
        connect(outline, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    // The status bar is refreshed only when changeReachesRow reports that the
                    // change reaches the current row.
                    if (changeReachesRow(topLeft, bottomRight, m_index))
                        updateStatusBar();
                });
    }

    // Without a given screen the primary screen is used; if there is none, the geometry is left to
    // showFullScreen.
    QScreen *target = screen ? screen : QGuiApplication::primaryScreen();
    if (target)
        setGeometry(target->geometry());
    showFullScreen();
    updateTheme();
    editor->setFocus();
}

fullScreenEditor::~fullScreenEditor()
{
    // The text and the scroll bars go after this body, with m_homes and the timers already
    // gone: the scroll range they change on leaving must not come back here.
    detachChildren(this);
    if (m_binding)
        m_binding->flush();
}

void fullScreenEditor::createFindBar()
{
    findBar = new FindBar(this);
    findBar->setAutoFillBackground(true);
    findBar->setEditor(editor);
    connect(findBar, &FindBar::shapeChanged, this, &fullScreenEditor::placeFindBar);
}

void fullScreenEditor::placeFindBar()
{
    if (!findBar || findBar->isHidden())
        return;
    // Three fifths of the width, capped at 760 and centred 30 pixels from the top: at 1920 the bar
    // is 760 wide at x = 580, and at 1000 it is 600 wide at x = 200.
    const int barWidth = std::min(width() * 3 / 5, 760);
    findBar->setGeometry((width() - barWidth) / 2, 30, barWidth, findBar->sizeHint().height());
    findBar->raise();
}

outlineModel *fullScreenEditor::model() const
{
    // Null when the index has no model or its model is not an outlineModel.
    return qobject_cast<outlineModel *>(const_cast<QAbstractItemModel *>(m_index.model()));
}

outlineItem *fullScreenEditor::currentItem() const
{
    outlineModel *outline = model();
    return outline && m_index.isValid() ? outline->itemFromIndex(m_index) : nullptr;
}

void fullScreenEditor::buildPanels()
{
    // Each panel frame is filtered so a right click on it can open its options menu.
    const auto panel = [this](const QString &name) {
        auto *frame = new QFrame(this);
        frame->setObjectName(name);
        frame->setAutoFillBackground(true);
        frame->installEventFilter(this);
        return frame;
    };
    topPanel = panel(u"topPanel"_s);
    auto *top = new QHBoxLayout(topPanel);
    top->setContentsMargins(0, 0, 0, 0);
    btnSpellCheck = panelButton(topPanel, u"tools-check-spelling"_s, u"abc"_s);
    btnSpellCheck->setCheckable(true);
    btnSpellCheck->setToolTip(tr("Check spelling"));
    btnSpellCheck->setChecked(editor->spellcheck());
    btnSpellCheck->setVisible(Spellchecker::isInstalled());
    connect(btnSpellCheck, &QToolButton::toggled, editor, &textEditView::toggleSpellcheck);
    btnPrevious = panelButton(topPanel, u"arrow-left"_s, u"◀"_s);
    btnNext = panelButton(topPanel, u"arrow-right"_s, u"▶"_s);
    btnNew = panelButton(topPanel, u"document-new"_s, u"+"_s);
    btnPrevious->setToolTip(tr("Previous text"));
    btnNext->setToolTip(tr("Next text"));
    btnNew->setToolTip(tr("New text after this one"));
    btnClose = new QToolButton(topPanel);
    btnClose->setAutoRaise(true);
    btnClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    btnClose->setToolTip(tr("Leave the distraction-free mode (Esc)"));
    wPath = new QWidget(topPanel);
    new QHBoxLayout(wPath);
    wPath->layout()->setContentsMargins(0, 0, 0, 0);
    top->addWidget(btnSpellCheck);
    top->addSpacing(15);
    top->addWidget(btnPrevious);
    top->addWidget(btnNext);
    top->addWidget(btnNew);
    top->addStretch();
    top->addWidget(wPath);
    top->addStretch();
    top->addWidget(btnClose);
    connect(btnPrevious, &QToolButton::clicked, this, &fullScreenEditor::switchPreviousItem);
    connect(btnNext, &QToolButton::clicked, this, &fullScreenEditor::switchNextItem);
    connect(btnNew, &QToolButton::clicked, this, &fullScreenEditor::createNewText);
    connect(btnClose, &QToolButton::clicked, this, &fullScreenEditor::leaveFullscreen);

    leftPanel = panel(u"leftPanel"_s);
    auto *left = new QVBoxLayout(leftPanel);
    lockerWidget = new locker(leftPanel);
    left->addWidget(lockerWidget);
    connect(lockerWidget, &locker::lockChanged, this, &fullScreenEditor::setLocked);

    bottomPanel = panel(u"bottomPanel"_s);
    auto *bottom = new QHBoxLayout(bottomPanel);
    bottom->setContentsMargins(0, 0, 0, 0);
    lblTheme = new QLabel(tr("Theme:"), bottomPanel);
    cmbThemes = new QComboBox(bottomPanel);
    cmbThemes->setMaximumWidth(300);
    lblTheme->setBuddy(cmbThemes);
    const QString current = QFileInfo(m_themePath).completeBaseName();
    for (const QString &file : themeFiles()) {
        // Each entry shows the theme's name and keeps its file's base name, which setTheme
        // receives; `activated` fires only on a user choice.
        cmbThemes->addItem(getThemeName(file), QFileInfo(file).completeBaseName());
        if (QFileInfo(file).completeBaseName() == current)
            cmbThemes->setCurrentIndex(cmbThemes->count() - 1);
    }
    connect(cmbThemes, &QComboBox::activated, this,
            [this](int row) { setTheme(cmbThemes->itemData(row).toString()); });
    lblWC = new QLabel(bottomPanel);
    lblProgress = new QLabel(bottomPanel);
    lblProgress->setMinimumSize(100, 14);
    lblProgress->setMaximumSize(200, 14);
    lblClock = new QLabel(bottomPanel);
    bottom->addSpacing(24);
    bottom->addWidget(lblTheme);
    bottom->addWidget(cmbThemes);
    bottom->addStretch();
    bottom->addWidget(lblWC);
    bottom->addWidget(lblProgress);
    bottom->addSpacing(15);
    bottom->addWidget(lblClock);
    bottom->addSpacing(24);
}

void fullScreenEditor::registerSettings()
{
    // Keys with no widgets are options read elsewhere (full path, automatic progress, seconds) and
    // only appear in the panel menus.
    m_settings = {
        {u"top-spellcheck"_s, tr("Spellcheck"), {btnSpellCheck}, topPanel},
        {u"top-navigation"_s, tr("Navigation"), {btnPrevious, btnNext}, topPanel},
        {u"top-new-doc"_s, tr("New Text"), {btnNew}, topPanel},
        {u"top-title"_s, tr("Title"), {wPath}, topPanel},
        {u"title-show-full-path"_s, tr("Title: Show Full Path"), {}, topPanel},
        {u"bottom-theme"_s, tr("Theme selector"), {lblTheme, cmbThemes}, bottomPanel},
        {u"bottom-wc"_s, tr("Word count"), {lblWC}, bottomPanel},
        {u"bottom-progress"_s, tr("Progress"), {lblProgress}, bottomPanel},
        {u"progress-auto-show"_s, tr("Progress: Auto Show/Hide"), {}, bottomPanel},
        {u"bottom-clock"_s, tr("Clock"), {lblClock}, bottomPanel},
        {u"clock-show-seconds"_s, tr("Clock: Show Seconds"), {}, bottomPanel},
    };
    if (!Spellchecker::isInstalled())
        m_settings.removeFirst();
    for (const PanelSetting &setting : std::as_const(m_settings)) {
        const bool on = panelSetting(setting.key);
        for (QWidget *widget : setting.widgets)
            widget->setVisible(on);
    }
    updatePath();
    updateStatusBar();
}

bool fullScreenEditor::panelSetting(const QString &key) const
{
    const QJsonValue value = settings().subValue(u"fullscreenSettings"_s, key);
    // A missing or null value counts as on, and toBool(true) also gives on for a value that is not
    // a boolean, so only an explicit false turns a part off.
    return value.isUndefined() || value.isNull() ? true : value.toBool(true);
}

void fullScreenEditor::storePanelSetting(const QString &key, bool on)
{
    settings().setSubValue(u"fullscreenSettings"_s, key, on);
}

void fullScreenEditor::setCurrentModelIndex(const QModelIndex &index)
{
    // Column 0 is kept for looking up the item, while the binding edits the text column of the
    // same row.
    m_index = index.siblingAtColumn(0);
    m_binding->bind(index.siblingAtColumn(Enums::Outline::text));
    updateNavigationButtons();
    updatePath();
    updateStatusBar();
}

void fullScreenEditor::updateNavigationButtons()
{
    outlineItem *item = currentItem();
    btnPrevious->setEnabled(item && textnavigation::previousText(item));
    btnNext->setEnabled(item && textnavigation::nextText(item));
}

// Reports whether it moved, so handleKey consumes the shortcut only when there was a previous
// text.
bool fullScreenEditor::switchPreviousItem()
{
    outlineItem *item = currentItem();
    outlineItem *previous = item ? textnavigation::previousText(item) : nullptr;
    if (previous)
        switchToItem(previous);
    return previous;
}

bool fullScreenEditor::switchNextItem()
{
    outlineItem *item = currentItem();
    outlineItem *next = item ? textnavigation::nextText(item) : nullptr;
    if (next)
        switchToItem(next);
    return next;
}

void fullScreenEditor::switchToItem(outlineItem *item)
{
    if (!item || !model())
        return;
    // Descends to the item's first text, so choosing a folder opens its first text, and an item
    // without any text changes nothing.
    if (outlineItem *text = textnavigation::firstText(item))
        setCurrentModelIndex(model()->indexFromItem(text));
}

void fullScreenEditor::createNewText()
{
    outlineModel *outline = model();
    outlineItem *current = currentItem();
    if (!outline || !current)
        return;
    const QString type = settings().value(u"defaultTextType"_s).toString();
    // The new item is inserted as the next sibling of the current one, at row + 1 under the same
    // parent, with type "md" when no default text type is set.
    auto item = std::make_unique<outlineItem>(nullptr, QCoreApplication::translate("outlineBasics", "New"),
                                              type.isEmpty() ? u"md"_s : type);
    outlineItem *added = outline->insertItem(std::move(item), m_index.row() + 1, m_index.parent());
    if (added)
        switchToItem(added);
}

void fullScreenEditor::updatePath()
{
    if (!wPath)
        return;
    QLayout *layout = wPath->layout();
    // Old buttons are hidden, detached and deleted later rather than at once.
    while (QLayoutItem *child = layout->takeAt(0)) {
        // Later: the button may be the one whose menu asked for this.
        if (QWidget *widget = child->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete child;
    }
    outlineItem *item = currentItem();
    if (!item)
        return;
    QList<outlineItem *> chain;
    const bool fullPath = panelSetting(u"title-show-full-path"_s);
    // The walk stops below the root, because the root has no parent. Without full path only the
    // current item is kept; with it, root > Part > Chapter > Scene gives Part > Chapter > Scene.
    for (outlineItem *walk = item; walk && walk->parent(); walk = walk->parent()) {
        if (walk == item || fullPath)
            chain.prepend(walk);
    }
    for (outlineItem *entry : std::as_const(chain)) {
        auto *button = new QToolButton(wPath);
        button->setAutoRaise(true);
        button->setText(entry->title());
        button->setPopupMode(QToolButton::InstantPopup);
        auto *menu = new QMenu(button);
        outlineItem *parent = entry->parent();
        for (int row = 0; parent && row < parent->childCount(); ++row) {
            outlineItem *sibling = parent->child(row);
            QAction *action = menu->addAction(sibling->title());
            // The menu lists the entry's siblings: the entry itself is disabled and marked,
            // siblings without any text are disabled, and the rest switch to their first text.
            if (sibling == entry) {
                action->setEnabled(false);
                action->setIcon(QIcon::fromTheme(u"stock_yes"_s));
            } else if (!textnavigation::firstText(sibling)) {
                action->setEnabled(false);
            } else {
                connect(action, &QAction::triggered, this, [this, sibling] { switchToItem(sibling); });
            }
        }
        button->setMenu(menu);
        layout->addWidget(button);
        // The current item is last in the chain, so every button except the last is followed by a
        // separator.
        if (entry != item) {
            auto *separator = new QLabel(u" > "_s, wPath);
            layout->addWidget(separator);
        }
    }
}

void fullScreenEditor::updateStatusBar()
{
    outlineItem *item = currentItem();
    if (!item)
        return;
    const int words = item->data(Enums::Outline::wordCount).toInt();
    bool ok = false;
    int goal = item->data(Enums::Outline::goal).toInt(&ok);
    // A goal that is not a number or is negative counts as no goal.
    if (!ok || goal < 0)
        goal = 0;
    const double progress = item->data(Enums::Outline::goalPercentage).toDouble();
    const QLocale locale;
    const bool autoShow = panelSetting(u"progress-auto-show"_s);
    // With automatic progress on, the progress bar shows only when there is a goal and the
    // "bottom-progress" option is on.
    if (goal > 0) {
        if (autoShow)
            lblProgress->setVisible(panelSetting(u"bottom-progress"_s));
        lblWC->setText(tr("%1 words / %2").arg(locale.toString(words), locale.toString(goal)));
    } else {
        if (autoShow)
            lblProgress->hide();
        lblWC->setText(tr("%1 words").arg(locale.toString(words)));
    }
    // The pixmap is at least 1×1, so the painter always has a device, even before the label is
    // laid out.
    QPixmap pixmap(lblProgress->size().expandedTo(QSize(1, 1)));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawProgress(&painter, pixmap.rect(), goal > 0 ? progress : 0.0, 2);
    painter.end();
    lblProgress->setPixmap(pixmap);

    lockerWidget->setWordCount(words);
    // While unlocked, the locker target follows the words left: 300 words toward 1000 gives 700,
    // while 0 words or a met goal gives the whole goal.
    if (!lockerWidget->isLocked() && goal > 0)
        lockerWidget->spnWordTarget->setValue(words > 0 && words < goal ? goal - words : goal);
}

void fullScreenEditor::updateClock()
{
    const bool seconds = panelSetting(u"clock-show-seconds"_s);
    lblClock->setText(QTime::currentTime().toString(seconds ? u"hh:mm:ss"_s : u"hh:mm"_s));
}

void fullScreenEditor::setTheme(const QString &name)
{
    // The name is stored before it is reloaded, so the choice persists even if loading the theme
    // fails.
    settings().setValue(u"fullScreenTheme"_s, name);
    m_themePath = findThemePath(name);
    m_theme = loadThemeDatas(m_themePath);
    updateTheme();
}

void fullScreenEditor::updateTheme()
{
    const QRect screen = rect();
    m_background = generateTheme(m_theme, screen);
    setThemeEditorDatas(editor, m_theme, m_background, screen);

    const QColor background(m_theme.value(u"Background/Color"_s).toString());
    const QColor area(m_theme.value(u"Foreground/Color"_s).toString());
    const QColor text(m_theme.value(u"Text/Color"_s).toString());
    const int opacity = m_theme.value(u"Foreground/Opacity"_s).toInt();
    QColor panelColor = background;
    QColor textColor = text;
    // The panels take the foreground colour only when it differs from the background and its
    // opacity is at least 5 percent; the percentage is scaled to alpha, so 50 gives 127.
    if (area != background && opacity >= 5) {
        panelColor = area;
        panelColor.setAlpha(opacity * 255 / 100);
        // Text in the foreground colour would vanish on the panels, so the background colour is
        // used for it instead.
        if (text == area)
            textColor = background;
    }
    const QString sheet = u"QFrame#%1 { background: %2; } QLabel, QToolButton, QRadioButton { color: %3; }"_s;
    for (QFrame *frame : {topPanel, bottomPanel, leftPanel})
        frame->setStyleSheet(sheet.arg(frame->objectName(), rgba(panelColor), textColor.name()));

    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    scrollBar->setGeometry(width() - extent, editor->y(), extent, editor->height());
    scrollBar->setStyleSheet(u"QScrollBar:vertical { background: transparent; border: none; width: %1px; }"
                             u"QScrollBar::handle:vertical { background: %2; min-height: 20px; }"
                             u"QScrollBar::add-line, QScrollBar::sub-line { height: 0px; }"_s
                                 .arg(extent)
                                 .arg(rgba(panelColor.alpha() < 60 ? textColor : panelColor)));
    leftPanel->adjustSize();
    leftPanel->move(0, (height() - leftPanel->height()) / 2);
    topPanel->setGeometry(0, 0, width(), 24);
    bottomPanel->setGeometry(0, height() - 24, width(), 24);
    // The geometries above become the new homes: hideWidget records each widget's place before
    // moving it away, so clearing must come after the layout and before the hiding.
    m_homes.clear();
    for (QWidget *widget : std::initializer_list<QWidget *>{scrollBar, topPanel, bottomPanel, leftPanel})
        hideWidget(widget);
    update();
    editor->centerCursor();
}

bool fullScreenEditor::autoHides(QWidget *widget) const
{
    if (widget == topPanel)
        return panelSetting(u"autohide-top"_s);
    if (widget == bottomPanel)
        return panelSetting(u"autohide-bottom"_s);
    if (widget == leftPanel)
        return panelSetting(u"autohide-left"_s);
    // The scroll bar, and any widget other than the three panels, always hides; each panel follows
    // its "autohide-*" key, which is on by default.
    return true;
}

void fullScreenEditor::hideWidget(QWidget *widget)
{
    if (!m_homes.contains(widget))
        m_homes.insert(widget, widget->geometry());
    // A panel that does not auto-hide is put back at its home, which also undoes an earlier move
    // off-screen.
    if (!autoHides(widget)) {
        widget->setGeometry(m_homes.value(widget));
        return;
    }
    // Moved just outside the window rather than hidden, so its visibility state, which the panel
    // settings control, is left alone.
    widget->move(width() + 1, height() + 1);
}

void fullScreenEditor::showWidget(QWidget *widget)
{
    if (m_homes.contains(widget))
        widget->setGeometry(m_homes.value(widget));
}

void fullScreenEditor::updateVisibility(const QPoint &position)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{scrollBar, topPanel, bottomPanel, leftPanel}) {
        // The home is tested rather than the current geometry, which lies off-screen while the
        // widget is hidden; a widget with no home yet is tested where it stands.
        if (m_homes.value(widget, widget->geometry()).contains(position))
            showWidget(widget);
        else
            hideWidget(widget);
    }
}

void fullScreenEditor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_background.isNull())
        painter.drawPixmap(0, 0, m_background);
}

void fullScreenEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The background and every home depend on the window size, so the theme is rebuilt at the new
    // size.
    updateTheme();
    placeFindBar();
}

void fullScreenEditor::mouseMoveEvent(QMouseEvent *event)
{
    updateVisibility(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

bool fullScreenEditor::handleKey(QKeyEvent *event)
{
    const int key = event->key();
    // While locked, Esc and F11 do not leave. Alt+PageUp or Alt+Left moves to the previous text
    // and Alt+PageDown or Alt+Right to the next; without a neighbour the key is not consumed.
    if ((key == Qt::Key_Escape || key == Qt::Key_F11) && !m_locked) {
        leaveFullscreen();
        return true;
    }
    if (event->modifiers() == Qt::AltModifier) {
        if (key == Qt::Key_PageUp || key == Qt::Key_Left)
            return switchPreviousItem();
        if (key == Qt::Key_PageDown || key == Qt::Key_Right)
            return switchNextItem();
    }
    return false;
}

void fullScreenEditor::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event))
        QWidget::keyPressEvent(event);
}

bool fullScreenEditor::eventFilter(QObject *watched, QEvent *event)
{
    // The editor's key presses are checked here because it would otherwise use them itself.
    if (watched == editor && event->type() == QEvent::KeyPress) {
        if (handleKey(static_cast<QKeyEvent *>(event)))
            return true;
    } else if ((watched == editor->viewport() || watched == editor)
               && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
        for (QWidget *widget : std::initializer_list<QWidget *>{scrollBar, topPanel, bottomPanel, leftPanel})
            hideWidget(widget);
    } else if (event->type() == QEvent::MouseButtonRelease
               && (watched == topPanel || watched == bottomPanel || watched == leftPanel)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            // Opened on the release of a right click over a panel, and the event is consumed.
            showPanelMenu(static_cast<QFrame *>(watched), mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void fullScreenEditor::showPanelMenu(QFrame *panel, const QPoint &globalPosition)
{
    QMenu menu(this);
    // The left panel is the remaining case, so any frame other than the top and bottom panels
    // reads "autohide-left".
    const QString autoKey = panel == topPanel ? u"autohide-top"_s
                            : panel == bottomPanel ? u"autohide-bottom"_s
                                                   : u"autohide-left"_s;
    QAction *autoHide = menu.addAction(tr("Auto-hide"));
    autoHide->setCheckable(true);
    autoHide->setChecked(panelSetting(autoKey));
    // Only the setting is stored; the panel follows it the next time it is hidden.
    connect(autoHide, &QAction::toggled, this, [this, autoKey](bool on) { storePanelSetting(autoKey, on); });
    for (const PanelSetting &setting : std::as_const(m_settings)) {
        if (setting.panel != panel)
            continue;
        QAction *action = menu.addAction(setting.label);
        action->setCheckable(true);
        // A part with widgets shows its first widget's current state, and an option without
        // widgets shows its stored value.
        action->setChecked(setting.widgets.isEmpty() ? panelSetting(setting.key)
                                                     : !setting.widgets.first()->isHidden());
        // The lambda keeps its own copy of the entry, so it does not depend on the entry in
        // m_settings.
        const PanelSetting copy = setting;
        connect(action, &QAction::toggled, this, [this, copy](bool on) {
            for (QWidget *widget : copy.widgets)
                widget->setVisible(on);
            storePanelSetting(copy.key, on);
            if (copy.key == u"title-show-full-path")
                updatePath();
        });
    }
    // exec blocks until the menu closes, so the menu and its actions can live on the stack.
    menu.exec(globalPosition);
}

void fullScreenEditor::setLocked(bool on)
{
    m_locked = on;
    // While locked the close button is hidden and handleKey ignores Esc and F11, so the window can
    // only be left by unlocking.
    btnClose->setVisible(!on);
}

void fullScreenEditor::leaveFullscreen()
{
    // m_leaving makes a second call, such as one arriving through close(), do nothing.
    if (m_leaving)
        return;
    m_leaving = true;
    qCDebug(lcFullScreen) << "Leaving the distraction-free editor";
    // The binding is flushed and the locker unlocked before `exited` is emitted. close() then
    // deletes the window because of WA_DeleteOnClose.
    m_binding->flush();
    if (lockerWidget->isLocked())
        lockerWidget->unlock();
    showNormal();
    Q_EMIT exited();
    close();
}
