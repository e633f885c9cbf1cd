/*
 * Draws the storyline chart. Refresh collects the shown plots and characters as tracked rows, then
 * walks the outline once: it nests a rectangle per folder and text inside a band, and records for
 * each row the x of every text where that plot or character appears. Per row it then adds a
 * coloured title box, a line across the band and a circle at each recorded x. Model signals and
 * controls only call reschedule, whose single-shot timer coalesces bursts into one refresh; a
 * refresh while hidden just marks the chart stale, and showing the widget reschedules it. Nothing
 * is drawn until setModels gives a project.
 */
#include "ui/views/storylineview.h"

#include "core/app/functions.h"
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/references/references.h"
#include "ui/common/changedcells.h"
#include "ui/views/storylineitems.h"

#include <QAction>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHash>
#include <QMenu>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Outline = Enums::Outline;

namespace {
// Height of each tracked row and of its title box.
constexpr qreal RowHeight = 18;
// Gap between rows, and the margin around titles and at the line's left end.
constexpr qreal Spacing = 3;
// Vertical room each folder level takes for its title; a nested rectangle starts this far below
// its parent's top.
constexpr qreal LevelHeight = 12;

// One plot or character row; id is what a text's point of view is compared with, and only rows
// with character set are matched that way.
struct Tracked {
    QString ref;
    QString id;
    bool character = false;
    QString searchable; // the reference's long form without its end, as notes hold it
    QString shortForm;
    QColor color;
    QString title;
};

// x is the left edge of the text's column in band coordinates; itemID is the item that matched,
// which may be a folder above the text.
struct Appearance {
    qreal x = 0;
    QString itemID;
    bool important = false;
};

// Everything one refresh needs while walking the outline.
struct Walk {
    Project *project = nullptr;
    QList<Tracked> tracked;
    QList<QList<Appearance>> appearances; // per tracked row
    // Width of one text column; refresh overwrites it with the slider's value.
    qreal column = 20;
    // Per outline item, which tracked rows its notes refer to; filled on first use so every
    // item's notes are read once however many texts sit below it.
    QHash<const outlineItem *, QList<bool>> mentions;

    // Returns one flag per tracked row, true when the item's notes contain that row's long or
    // short form, ignoring case; empty notes give all false.
    const QList<bool> &mentionsOf(const outlineItem *item)
    {
        auto it = mentions.find(item);
        if (it != mentions.end())
            return it.value();
        const QString notes = item->data(Outline::notes).toString();
        QList<bool> found(tracked.size(), false);
        if (!notes.isEmpty()) {
            for (qsizetype k = 0; k < tracked.size(); ++k)
                found[k] = notes.contains(tracked.at(k).searchable, Qt::CaseInsensitive)
                           || notes.contains(tracked.at(k).shortForm, Qt::CaseInsensitive);
        }
        return mentions.insert(item, found).value();
    }

    // A text or an empty folder takes one column; a folder takes the sum of its children. With
    // column 20, a folder holding two texts and an empty folder is 60 wide.
    qreal width(const outlineItem *item) const
    {
        if (!item->isFolder() || item->childCount() == 0)
            return column;
        qreal sum = 0;
        for (const outlineItem *child : item->children())
            sum += width(child);
        return sum;
    }

    void appearancesOf(const outlineItem *text, qreal x)
    {
        QList<const outlineItem *> chain;
        // The chain runs from the text up to, but not including, the root, nearest item first.
        for (const outlineItem *item = text; item && item->parent(); item = item->parent())
            chain.append(item);
        for (qsizetype k = 0; k < tracked.size(); ++k) {
            const Tracked &t = tracked.at(k);
            const outlineItem *first = nullptr;
            bool important = false;
            // A character first matches on point of view, taken from the nearest item in the chain
            // that has it; plots, and characters with no such item, fall back to the nearest item
            // whose notes mention them.
            if (t.character) {
                for (const outlineItem *item : std::as_const(chain)) {
                    if (item->POV() == t.id) {
                        first = item;
                        // Important only when the text itself has that point of view, not when a
                        // folder above it does.
                        important = item == text;
                        break;
                    }
                }
            }
            if (!first) {
                for (const outlineItem *item : std::as_const(chain)) {
                    if (mentionsOf(item).at(k)) {
                        first = item;
                        break;
                    }
                }
            }
            // At most one appearance per row per text, carrying the ID of the item that matched.
            if (first)
                appearances[k].append({x, first->ID(), important});
        }
    }

    // Lays out the children of parent inside its rectangle; x is the rectangle's position in
    // the outline band. Returns the children's total width.
    qreal layout(const outlineItem *parent, QGraphicsItem *parentRect, qreal parentHeight, bool topLevel, qreal x)
    {
        qreal delta = 0;
        // Top-level items fill the band from its top; deeper ones start LevelHeight down, under
        // their folder's title, so each level is LevelHeight shorter.
        const qreal top = topLevel ? 0 : LevelHeight;
        for (const outlineItem *child : parent->children()) {
            const qreal w = width(child);
            auto *rect = new storylineRect(QRectF(0, 0, w, parentHeight - top), project,
                                           references::textReference(child->ID()), parentRect);
            // Positions are relative to the parent rectangle, while x + delta keeps the absolute
            // position in the band for the appearances.
            rect->setPos(delta, top);
            if (child->isFolder()) {
                auto *title = new QGraphicsSimpleTextItem(rect);
                QFont font = title->font();
                font.setPointSize(8);
                title->setFont(font);
                // The title is elided in the middle to fit the column width, then centred.
                title->setText(QFontMetrics(font).elidedText(child->title(), Qt::ElideMiddle, int(w)));
                title->setPos((w - title->boundingRect().width()) / 2, 0);
                layout(child, rect, parentHeight - top, false, x + delta);
            } else {
                // Only non-folders record appearances; an empty folder takes a column but gets no
                // circles.
                appearancesOf(child, x + delta);
            }
            delta += w;
        }
        return delta;
    }
};

// Counts the levels below item: a root holding only texts gives 1, a root holding a folder of
// texts gives 2. Refresh reserves one LevelHeight per level above the rows.
int depthOf(const outlineItem *item)
{
    int deepest = 0;
    for (const outlineItem *child : item->children())
        deepest = qMax(deepest, 1 + depthOf(child));
    return deepest;
}
}

QColor storylineView::plotColor(int row)
{
    static const char *const colors[] = {"#D97777", "#AE5F8C", "#D9A377", "#FFC2C2", "#FFDEC2",
                                         "#D2A0BC", "#7B0F0F", "#7B400F", "#620C3D", "#AA3939",
                                         "#AA6C39", "#882D61", "#4C0000", "#4C2200", "#3D0022"};
    // The palette repeats every 15 rows: rows 0 and 15 get the same colour.
    return QColor(QLatin1String(colors[row % 15]));
}

storylineView::storylineView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *controls = new QVBoxLayout;
    const auto flat = [this](const QString &icon) {
        auto *button = new QToolButton(this);
        button->setIcon(QIcon::fromTheme(icon));
        button->setAutoRaise(true);
        button->setMaximumSize(32, 32);
        return button;
    };
    btnRefresh = flat(u"view-refresh"_qs);
    btnRefresh->setObjectName(u"btnRefresh"_qs);
    btnRefresh->setToolTip(tr("Refresh"));
    sldTxtSize = new QSlider(Qt::Vertical, this);
    sldTxtSize->setObjectName(u"sldTxtSize"_qs);
    // The slider value is the text column width in scene units, from 1 to 100.
    sldTxtSize->setRange(1, 100);
    sldTxtSize->setValue(20);
    sldTxtSize->setAccessibleName(tr("Size of the text"));
    btnSettings = flat(u"preferences-system"_qs);
    btnSettings->setObjectName(u"btnSettings"_qs);
    btnSettings->setPopupMode(QToolButton::InstantPopup);
    btnSettings->setToolTip(tr("What the story line shows"));
    auto *menu = new QMenu(btnSettings);
    actPlots = menu->addAction(themeIcon(u"plots"_qs), tr("Show Plots"));
    actPlots->setCheckable(true);
    // Plots are shown by default, characters are not.
    actPlots->setChecked(true);
    actCharacters = menu->addAction(themeIcon(u"characters"_qs), tr("Show Characters"));
    actCharacters->setCheckable(true);
    btnSettings->setMenu(menu);
    controls->addWidget(btnRefresh);
    controls->addWidget(sldTxtSize, 1);
    controls->addWidget(btnSettings);
    layout->addLayout(controls);

    m_scene = new QGraphicsScene(this);
    view = new QGraphicsView(m_scene, this);
    view->setObjectName(u"view"_qs);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(view, 1);

    // Each restart of this single-shot timer postpones the refresh, so a burst of changes within
    // half a second yields one refresh.
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, &storylineView::refresh);
    // The refresh button bypasses the timer.
    connect(btnRefresh, &QToolButton::clicked, this, &storylineView::refresh);
    connect(sldTxtSize, &QSlider::valueChanged, this, &storylineView::reschedule);
    connect(actPlots, &QAction::toggled, this, &storylineView::reschedule);
    connect(actCharacters, &QAction::toggled, this, &storylineView::reschedule);
}

void storylineView::setModels(Project *project)
{
    // Drops the previous project's connections so its models no longer trigger refreshes here.
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_project = project;
    // Cleared at once so the old project's chart does not stay on screen until the next refresh.
    m_scene->clear();
    if (!project)
        return;
    // The chart draws the titles, the points of view and the references in notes; typing in a
    // text redraws nothing.
    m_connections << connect(project->mdlOutline(), &QAbstractItemModel::dataChanged, this,
                             [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                                 for (int column : {Outline::notes, Outline::POV, Outline::title, Outline::type}) {
                                     if (changeReachesColumn(topLeft, bottomRight, column)) {
                                         reschedule();
                                         return;
                                     }
                                 }
                             });
    // New, removed and moved texts change the columns; characters and plots the rows.
    for (QAbstractItemModel *model : {static_cast<QAbstractItemModel *>(project->mdlOutline()),
                                      static_cast<QAbstractItemModel *>(project->mdlCharacter()),
                                      static_cast<QAbstractItemModel *>(project->mdlPlots())}) {
        // Structural changes in any of the three models change columns or rows.
        m_connections << connect(model, &QAbstractItemModel::rowsInserted, this, &storylineView::reschedule);
        m_connections << connect(model, &QAbstractItemModel::rowsRemoved, this, &storylineView::reschedule);
        m_connections << connect(model, &QAbstractItemModel::rowsMoved, this, &storylineView::reschedule);
        m_connections << connect(model, &QAbstractItemModel::modelReset, this, &storylineView::reschedule);
        m_connections << connect(model, &QAbstractItemModel::layoutChanged, this, &storylineView::reschedule);
    }
    // Any change to a character or plot may alter a row's title, colour or order.
    m_connections << connect(project->mdlCharacter(), &QAbstractItemModel::dataChanged, this,
                             &storylineView::reschedule);
    m_connections << connect(project->mdlPlots(), &QAbstractItemModel::dataChanged, this,
                             &storylineView::reschedule);
    reschedule();
}

void storylineView::reschedule()
{
    m_timer->start();
}

void storylineView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A chart that missed its refresh while hidden would show an outline that is gone.
    if (m_stale)
        reschedule();
}

void storylineView::refresh()
{
    if (!m_project)
        return;
    // The refresh is skipped rather than queued; showEvent reschedules it through m_stale.
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    m_stale = false;
    m_scene->clear();
    Project *project = m_project;
    const outlineItem *root = project->mdlOutline()->rootItem();
    const int depth = depthOf(root);

    Walk walk;
    walk.project = project;
    // The column width is read once per refresh, so the layout and the circles agree.
    walk.column = sldTxtSize->value();
    if (actPlots->isChecked()) {
        // The row index drives the colour, so a plot's colour depends on its position among the
        // shown plots.
        for (const QStringList &group : project->mdlPlots()->getPlotsByImportance()) {
            for (const QString &id : group) {
                const int row = int(walk.tracked.size());
                // Fields follow Tracked's order; the title is filled in below.
                walk.tracked.append({references::plotReference(id), id, false,
                                     references::EmptyRefSearchable(u'P', id), u"{P:"_qs + id + u'}',
                                     plotColor(row), QString()});
            }
        }
    }
    if (actCharacters->isChecked()) {
        // Characters keep their own colour rather than the palette.
        for (const QList<::Character *> &group : project->mdlCharacter()->getCharactersByImportance()) {
            for (const ::Character *c : group)
                walk.tracked.append({references::characterReference(c->ID()), c->ID(), true,
                                     references::EmptyRefSearchable(u'C', c->ID()),
                                     u"{C:"_qs + c->ID() + u'}', c->color(), QString()});
        }
    }
    // One appearance list per tracked row, indexed like tracked.
    walk.appearances.resize(walk.tracked.size());
    const qsizetype n = walk.tracked.size();
    // Height of all rows: with 3 rows, 3 × (18 + 3) = 63.
    const qreal rows = n * (RowHeight + Spacing);

    const QFontMetricsF metrics(m_scene->font());
    qreal titleWidth = 0;
    for (Tracked &t : walk.tracked) {
        t.title = references::title(*project, t.ref);
        titleWidth = qMax(titleWidth, metrics.horizontalAdvance(t.title));
    }
    // The title column is the widest title plus a spacing on each side.
    titleWidth += 2 * Spacing;

    // With 3 rows and depth 2: 63 + 3 + 2 × 12 = 90.
    const qreal bandHeight = rows + Spacing + depth * LevelHeight;
    // The band is a frame with an empty reference and no hover; its width is known only after
    // layout, hence setRect below.
    auto *band = new storylineRect(QRectF(0, 0, 0, bandHeight), project, QString());
    band->setAcceptHoverEvents(false);
    band->setPos(titleWidth + Spacing, 0);
    m_scene->addItem(band);
    const qreal outlineWidth = walk.layout(root, band, bandHeight, true, 0);
    band->setRect(0, 0, outlineWidth, bandHeight);

    // An invisible holder that moves all title boxes below the folder title levels.
    auto *container = new QGraphicsRectItem(0, 0, 0, 0);
    container->setPen(Qt::NoPen);
    container->setPos(0, depth * LevelHeight + Spacing);
    m_scene->addItem(container);
    for (qsizetype i = 0; i < n; ++i) {
        const Tracked &t = walk.tracked.at(i);
        // y is relative to the container.
        const qreal y = i * RowHeight + i * Spacing;
        auto *row = new QGraphicsRectItem(QRectF(0, 0, titleWidth, RowHeight), container);
        row->setToolTip(references::tooltip(*project, t.ref));
        row->setPos(0, y);
        row->setPen(Qt::NoPen);
        row->setBrush(t.color);
        auto *label = new QGraphicsSimpleTextItem(t.title, row);
        label->setPos((titleWidth - label->boundingRect().width()) / 2,
                      (RowHeight - label->boundingRect().height()) / 2);
        auto *line = new storylineLine(outlineWidth + Spacing, t.color, project, t.ref);
        // The line is a top-level item, so the container's offset is added; it starts at
        // titleWidth, a spacing left of the band, level with the row's middle.
        line->setPos(titleWidth, container->pos().y() + y + RowHeight / 2);
        m_scene->addItem(line);
        for (const Appearance &a : std::as_const(walk.appearances.at(i))) {
            // The line starts a spacing left of the outline band.
            new storylineCircle(Spacing + a.x + walk.column / 2, project, references::textReference(a.itemID),
                                a.important, line);
        }
    }
    // Fits the scene to the new items, so the view scrolls over exactly the chart even when it got
    // smaller.
    m_scene->setSceneRect(m_scene->itemsBoundingRect());
}
