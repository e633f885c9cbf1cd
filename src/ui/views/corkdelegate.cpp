/*
 * Draws outline items as index cards on a cork board and edits their title, one-line summary or
 * full summary in place. Painting, size hints and editors all ask whether the corkStyle setting is
 * "new" and take the card's rectangles from geometry, built from the cell, the size factor and the
 * line spacing, so editors sit where fields are painted. Painting records each card's colour in
 * m_cardColors for the stamp and the editors. The last mouse position, or a column forced through
 * m_nextEditColumn, picks the field the editor methods then act on.
 */
#include "ui/views/corkdelegate.h"

#include "core/app/functions.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"
#include "ui/common/uifunctions.h"
#include "ui/style/appearance.h"
#include "ui/views/outlineitemcolors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QStandardItemModel>

#include <algorithm>

namespace Outline = Enums::Outline;

namespace {
// Null for an invalid index or one whose model is not an outlineModel; callers treat that as no
// item.
const outlineItem *itemOf(const QModelIndex &index)
{
    const auto *model = qobject_cast<const outlineModel *>(index.model());
    return model && index.isValid() ? model->itemFromIndex(index) : nullptr;
}

// A label of "0" counts as no label, like an empty one.
bool hasLabel(const outlineItem *item)
{
    const QString label = item->label();
    return !label.isEmpty() && label != u"0";
}

// Values equal to "Nothing" turn the matching colouring off in the callers.
QString setting(const char *name)
{
    return settings().viewSetting(QStringLiteral("Cork"), QString::fromLatin1(name));
}

// Disabled wins over selected.
QIcon::Mode iconMode(const QStyleOptionViewItem &option)
{
    if (!option.state.testFlag(QStyle::State_Enabled))
        return QIcon::Disabled;
    return option.state.testFlag(QStyle::State_Selected) ? QIcon::Selected : QIcon::Normal;
}

// Disabled wins; otherwise the window's active state picks the palette group used for the
// highlight.
QPalette::ColorGroup colorGroup(const QStyleOptionViewItem &option)
{
    if (!option.state.testFlag(QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state.testFlag(QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}
} // namespace

corkDelegate::corkDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
    // The setting is a percentage that setCorkSizeFactor turns into a factor.
    setCorkSizeFactor(settings().value(QStringLiteral("corkSizeFactor")).toInt(100));
}

void corkDelegate::setCorkSizeFactor(int value)
{
    // Dividing by 100.0 keeps fractions: 150 gives 1.5, 75 gives 0.75.
    m_factor = value / 100.0;
}

bool corkDelegate::newStyle()
{
    // Only the exact text "new" selects the new style; any other value, or none, gives the old
    // one.
    return settings().value(QStringLiteral("corkStyle")).toString() == u"new";
}

QSize corkDelegate::cellSize(double factor, bool isNew)
{
    // With factor 1.5 a new-style cell is 450 by 315 and an old-style cell 450 by 300.
    return isNew ? QSize(int(300 * factor), int(210 * factor)) : QSize(int(300 * factor), int(200 * factor));
}

corkDelegate::Geometry corkDelegate::geometry(const QRect &cell, double f, int h, bool isNew, bool hasSentence,
                                              bool labelled)
{
    // New style, factor 1, line spacing 16, a 300 by 210 cell at the origin: item is 280 by 190 at
    // (10, 10), the card starts at y 25 under the 15-pixel strip, the 24-pixel icon sits at (20,
    // 35), the title starts at x 53 and ends at y 58 with the icon, main starts at y 68, the
    // one-line slot runs to y 84, and with a sentence the full summary starts at y 94.
    Geometry g;
    if (isNew) {
        const int m = 10;
        g.item = cell.adjusted(m, m, -m, -m);
        const int strip = int(15 * f);
        g.topStrip = QRect(g.item.left(), g.item.top(), g.item.width(), strip);
        g.card = g.item.adjusted(0, strip, 0, 0);
        // The 18-pixel floor keeps the icon usable at small factors: factor 0.5 gives 18, not 12.
        const int side = int(std::max(24 * f, 18.0));
        g.icon = QRect(g.card.topLeft() + QPoint(m, m), QSize(side, side));
        // With factor 1 the corner is 15 pixels wide, 28 pixels in from the card's right edge,
        // from 1 above its top to 24 below.
        g.corner = QRect(g.card.topRight() - QPoint(int(m + 18 * f), 1),
                         g.card.topRight() + QPoint(int(-m - 4 * f), int(24 * f)));
        g.title = QRect(g.icon.topRight() + QPoint(m, 0), g.corner.bottomLeft() - QPoint(m, m));
        g.title.setBottom(g.icon.bottom());
        g.main = QRect(g.icon.bottomLeft() + QPoint(0, m), g.card.bottomRight() - QPoint(m, 2 * m));
        g.main.setLeft(g.title.left());
        g.oneLine = QRect(g.main.topLeft(), g.main.topRight() + QPoint(0, h));
        // Without a one-line summary the full summary starts at the top of the one-line slot and
        // takes its space.
        g.full = QRect(hasSentence ? g.oneLine.bottomLeft() + QPoint(0, m) : g.oneLine.topLeft(),
                       g.main.bottomRight());
        return g;
    }
    const int m = 5;
    g.item = cell.adjusted(m, m, -m, -m);
    // Old style: a 12-pixel floor; the icon's height also fixes where the header band ends.
    const int side = int(std::max(16 * f, 12.0));
    g.icon = QRect(g.item.topLeft() + QPoint(m, m), QSize(side, side));
    g.corner = QRect(g.item.topRight() - QPoint(side + m, 0), g.item.topRight() + QPoint(0, side + 2 * m));
    g.title = QRect(g.icon.topRight() + QPoint(m, 0), g.corner.bottomLeft() - QPoint(m, m));
    // Without a label the title may also run across the corner area, up to m inside its right and
    // bottom edges.
    if (!labelled)
        g.title.setBottomRight(g.corner.bottomRight() - QPoint(m, m));
    // bottom and top split the card m below the icon; only the old painting uses them.
    g.bottom = QRect(QPoint(g.item.left(), g.icon.bottom() + m), g.item.bottomRight());
    g.top = QRect(g.item.topLeft(), g.bottom.topRight());
    g.main = g.bottom.adjusted(m, m, -m, -m);
    // In the old style the one-line slot is as tall as the icon rather than one text line.
    g.oneLine = QRect(g.main.topLeft(), g.main.topRight() + QPoint(0, side));
    g.full = QRect(hasSentence ? g.oneLine.bottomLeft() + QPoint(0, m) : g.oneLine.topLeft(), g.main.bottomRight());
    g.card = g.item;
    return g;
}

corkDelegate::Geometry corkDelegate::geometryFor(const QStyleOptionViewItem &option, const outlineItem *item) const
{
    // A null item counts as having no sentence and no label.
    const bool sentence = item && !item->data(Outline::summarySentence).toString().isEmpty();
    return geometry(option.rect, m_factor, option.fontMetrics.lineSpacing(), newStyle(), sentence,
                    item && hasLabel(item));
}

QSize corkDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return cellSize(m_factor, newStyle());
}

bool corkDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // Recorded before the base handling, so a click that starts editing has already set the
        // position createEditor compares with rectangles built from option.rect.
        m_lastPos = static_cast<QMouseEvent *>(event)->position().toPoint();
        break;
    default:
        break;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

int corkDelegate::fieldColumn() const
{
    // Full, and any value not listed, maps to the full summary column.
    switch (m_field) {
    case Field::Title:
        return Outline::title;
    case Field::Sentence:
        return Outline::summarySentence;
    case Field::Full:
        break;
    }
    return Outline::summaryFull;
}

QWidget *corkDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const outlineItem *item = itemOf(index);
    const Geometry g = geometryFor(option, item);
    // A forced column is used once: clearing it here sends the next editor back to the mouse
    // position; const_cast is needed because createEditor is const.
    const int forced = m_nextEditColumn;
    const_cast<corkDelegate *>(this)->m_nextEditColumn = -1;
    // m_field decides what updateEditorGeometry, setEditorData and setModelData act on, so it is
    // set before the editor exists. Without a forced column, a click in the one-line slot, tested
    // first, edits the sentence; in the title, the title; anywhere else, the full summary.
    if (forced == Outline::title)
        m_field = Field::Title;
    else if (forced == Outline::summarySentence)
        m_field = Field::Sentence;
    else if (forced == Outline::summaryFull)
        m_field = Field::Full;
    else if (g.oneLine.contains(m_lastPos))
        m_field = Field::Sentence;
    else if (g.title.contains(m_lastPos))
        m_field = Field::Title;
    else
        m_field = Field::Full;

    // The colour recorded when this card was last painted, or plain paper if it never was, so the
    // editor matches the card; the ink is made readable on it.
    const QColor background = m_cardColors.value(item, appearance::cardPaper());
    const QString sheet = QStringLiteral("background: %1; color: %2;").arg(background.name(), appearance::readableOn(appearance::cardInk(), background).name());
    const bool isNew = newStyle();
    // The full summary is multi-line and gets a plain text editor; the title and the sentence get
    // a line edit.
    if (m_field == Field::Full) {
        auto *edit = new QPlainTextEdit(parent);
        edit->setFrameShape(QFrame::NoFrame);
        edit->setFocusPolicy(Qt::StrongFocus);
        edit->setPlaceholderText(tr("Full summary"));
        edit->setStyleSheet(sheet);
        return edit;
    }
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->setStyleSheet(sheet);
    QFont font = option.font;
    // In the new style the sentence is bold and the title bold and 4 points larger; in the old
    // style the sentence is italic and centred and the title centred.
    if (m_field == Field::Sentence) {
        edit->setPlaceholderText(tr("One line summary"));
        if (isNew) {
            font.setBold(true);
        } else {
            font.setItalic(true);
            edit->setAlignment(Qt::AlignCenter);
        }
    } else if (isNew) {
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() + 4);
    } else {
        edit->setAlignment(Qt::AlignCenter);
    }
    edit->setFont(font);
    return edit;
}

void corkDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    const Geometry g = geometryFor(option, itemOf(index));
    switch (m_field) {
    case Field::Title:
        editor->setGeometry(g.title);
        break;
    case Field::Sentence:
        editor->setGeometry(g.oneLine);
        break;
    case Field::Full:
        editor->setGeometry(g.full);
        break;
    }
}

void corkDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The value comes from the sibling in the chosen field's column, not from the index's own
    // column.
    const QString value = index.siblingAtColumn(fieldColumn()).data().toString();
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        // A refresh of the model never overwrites what the writer is typing.
        if (!line->isModified())
            line->setText(value);
    } else if (auto *text = qobject_cast<QPlainTextEdit *>(editor)) {
        if (!text->document()->isModified())
            text->setPlainText(value);
    }
}

void corkDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // An editor of any other type leaves the model unchanged.
    QString value;
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        value = line->text();
    else if (auto *text = qobject_cast<QPlainTextEdit *>(editor))
        value = text->toPlainText();
    else
        return;
    model->setData(index.siblingAtColumn(fieldColumn()), value);
}

void corkDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const outlineItem *item = itemOf(index);
    // Indices without an outlineItem paint nothing, not even the selection.
    if (!item)
        return;
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Restoring afterwards keeps the style's pens, brushes and fonts out of the next cell.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (newStyle())
        paintNew(painter, opt, item);
    else
        paintOld(painter, opt, item);
    painter->restore();
}

void corkDelegate::paintIcon(QPainter *painter, const QStyleOptionViewItem &option, const outlineItem *item,
                             const QRect &rect, const QString &iconSetting) const
{
    // The icon is the title column's decoration; a null icon draws nothing.
    const QIcon icon = item->data(Outline::title, Qt::DecorationRole).value<QIcon>();
    if (icon.isNull())
        return;
    QPixmap pixmap = icon.pixmap(rect.size(), painter->device()->devicePixelRatioF(), iconMode(option));
    // The setting names which of the item's colours tints the icon; "Nothing" or a transparent
    // colour keeps the icon's own colours.
    if (iconSetting != u"Nothing") {
        const QColor color = outlineItemColors(item).value(iconSetting);
        if (!isTransparent(color))
            pixmap = colorifyPixmap(pixmap, color);
    }
    painter->drawPixmap(rect, pixmap);
}

void corkDelegate::paintStamp(QPainter *painter, const QStyleOptionViewItem &option, const outlineItem *item,
                              const QRect &area, int lighter) const
{
    // The status holds a row of the model's status lookup: " 3 " trims to row 3, while text that
    // is no number, a negative row, a row past the last or an empty status name leaves the card
    // unstamped.
    const QStandardItemModel *statuses = item->model() ? item->model()->statusLookup() : nullptr;
    bool ok = false;
    const int row = item->status().trimmed().toInt(&ok);
    if (!statuses || !ok || row < 0 || row >= statuses->rowCount())
        return;
    const QString text = statuses->item(row)->text();
    if (text.isEmpty())
        return;
    painter->save();
    QFont font = option.font;
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() + 12);
    painter->setFont(font);
    // A lightened red (factor 170 or 175 from the callers) adjusted against the card colour the
    // calling paint has just recorded.
    painter->setPen(appearance::cardStamp(QColor(Qt::red).lighter(lighter), m_cardColors.value(item, appearance::cardPaper())));
    painter->setClipRect(area);
    const QPointF center = QRectF(area).center();
    painter->translate(center);
    painter->rotate(-35);
    // Turned 35 degrees about the area's centre, a box twice the area's size keeps the text
    // centred, and the clip cuts it at the area's edges.
    const QRectF box(-area.width(), -area.height(), 2.0 * area.width(), 2.0 * area.height());
    painter->drawText(box, Qt::AlignCenter, text);
    painter->restore();
}

void corkDelegate::paintNew(QPainter *painter, const QStyleOptionViewItem &option, const outlineItem *item) const
{
    // Layers go from back to front: selection, card, folder tab, corner, icon, title, border,
    // stamp, then the summaries over the stamp.
    const Geometry g = geometryFor(option, item);
    const QString backgroundSetting = setting("Background");
    const QString cornerSetting = setting("Corner");
    const QString textSetting = setting("Text");
    const QString borderSetting = setting("Border");
    const OutlineItemColors colors = outlineItemColors(item);

    if (option.state.testFlag(QStyle::State_Selected)) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(option.palette.brush(colorGroup(option), QPalette::Highlight));
        painter->drawRect(option.rect);
    }

    QColor cardColor = appearance::cardPaper();
    // A chosen colour that is transparent falls back to paper; the result goes through mixColors
    // with paper at 0.2.
    if (backgroundSetting != u"Nothing")
        cardColor = mixColors(isTransparent(colors.value(backgroundSetting)) ? cardColor : colors.value(backgroundSetting), cardColor, 0.2);
    // Recorded before paintStamp, which reads it, and kept for editors opened on this card.
    m_cardColors.insert(item, cardColor);
    painter->setPen(Qt::NoPen);
    painter->setBrush(cardColor);
    painter->drawRect(g.card);
    QPolygon folderShape;
    // The tab follows the top strip for 35% of its width and slopes to 45% at the card's top: a
    // 280-pixel strip gives a 98-pixel flat top meeting the card 126 pixels in. For other items
    // folderShape stays empty.
    if (item->isFolder()) {
        const int w = g.topStrip.width();
        folderShape << g.topStrip.topLeft() << g.topStrip.topLeft() + QPoint(int(0.35 * w), 0)
                    << g.card.topLeft() + QPoint(int(0.45 * w), 0) << g.card.topRight() << g.card.bottomRight()
                    << g.card.bottomLeft();
        painter->drawPolygon(folderShape);
    }

    // Without a corner the title may widen to main's right edge.
    QRect title = g.title;
    const QColor cornerColor = cornerSetting != u"Nothing" ? colors.value(cornerSetting) : QColor(Qt::transparent);
    if (!isTransparent(cornerColor)) {
        painter->setBrush(cornerColor);
        painter->drawRect(g.corner);
        const int w = g.corner.width();
        QPolygon ribbon;
        // A ribbon tail hangs below the corner, notched in the middle: with a 15-pixel corner its
        // sides drop 7 pixels and the notch point sits 7 in, 1 below.
        ribbon << g.corner.bottomLeft() + QPoint(0, 1) << g.corner.bottomLeft() + QPoint(0, w / 2)
               << g.corner.bottomLeft() + QPoint(w / 2, 1) << g.corner.bottomRight() + QPoint(1, w / 2)
               << g.corner.bottomRight() + QPoint(1, 1);
        painter->drawPolygon(ribbon);
    } else {
        title.setRight(g.main.right());
    }

    paintIcon(painter, option, item, g.icon, setting("Icon"));

    QColor textColor = appearance::cardInk();
    if (textSetting != u"Nothing") {
        // "Compile" dims items left out of compiling by mixing ink with the card colour at 0.5;
        // other settings pick one of the item's colours unless it is transparent.
        if (textSetting == u"Compile")
            textColor = item->compile() ? appearance::cardInk() : mixColors(appearance::cardInk(), cardColor, 0.5);
        else if (const QColor color = colors.value(textSetting); !isTransparent(color))
            textColor = color;
    }
    textColor = appearance::readableOn(textColor, cardColor);
    if (!item->title().isEmpty()) {
        QFont font = option.font;
        font.setPointSizeF(font.pointSizeF() + 4);
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(textColor);
        painter->drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(item->title(), Qt::ElideRight, title.width()));
    }

    if (borderSetting != u"Nothing") {
        painter->setPen(QPen(colors.value(borderSetting), 2));
        painter->setBrush(Qt::NoBrush);
        if (item->isFolder())
            painter->drawPolygon(folderShape);
        else
            painter->drawRect(g.card);
    }

    paintStamp(painter, option, item, g.card, 170);

    const QString sentence = item->data(Outline::summarySentence).toString();
    if (!sentence.isEmpty()) {
        QFont font = option.font;
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(textColor);
        painter->drawText(g.oneLine, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(sentence, Qt::ElideRight, g.oneLine.width()));
    }
    const QString full = item->data(Outline::summaryFull).toString();
    if (!full.isEmpty()) {
        painter->setFont(option.font);
        painter->setPen(textColor);
        painter->drawText(g.full, Qt::TextWordWrap, full);
    }
}

void corkDelegate::paintOld(QPainter *painter, const QStyleOptionViewItem &option, const outlineItem *item) const
{
    const Geometry g = geometryFor(option, item);
    const OutlineItemColors colors = outlineItemColors(item);
    const QString backgroundSetting = setting("Background");
    const QString cornerSetting = setting("Corner");
    const QString textSetting = setting("Text");
    const QString borderSetting = setting("Border");
    const int m = 5;

    if (option.state.testFlag(QStyle::State_Selected)) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(option.palette.brush(colorGroup(option), QPalette::Highlight));
        painter->drawRoundedRect(option.rect, 12, 12);
    }
    const QPen defaultPen(option.palette.color(QPalette::WindowText), 2);
    if (item->isFolder() && item->childCount() > 0) {
        painter->setPen(defaultPen);
        painter->setBrush(appearance::cardPaper());
        // Three outlines, largest first, each inset 2·i at the top and sides but reaching 2·i
        // lower at the bottom, so after the card covers them only their lower edges show: i = 2
        // reaches 4 pixels below the card.
        for (int i = 2; i >= 0; --i)
            painter->drawRoundedRect(g.item.adjusted(2 * i, 2 * i, -2 * i, 2 * i), 10, 10);
    }

    QColor cardColor = appearance::cardPaper();
    if (backgroundSetting != u"Nothing")
        cardColor = mixColors(isTransparent(colors.value(backgroundSetting)) ? cardColor : colors.value(backgroundSetting), cardColor, 0.2);
    // Recorded before paintStamp reads it, and kept for editors opened on this card.
    m_cardColors.insert(item, cardColor);
    QPainterPath shape;
    shape.addRoundedRect(g.item, 10, 10);
    painter->setPen(defaultPen);
    painter->setBrush(cardColor);
    painter->drawPath(shape);

    painter->save();
    // Filling the card's shape clipped to top colours the header band and keeps its rounded
    // corners.
    painter->setClipRect(g.top);
    painter->fillPath(shape, appearance::cardHeader(item->isFolder()));
    painter->restore();

    const QColor cornerColor = cornerSetting != u"Nothing" ? colors.value(cornerSetting) : QColor(Qt::transparent);
    // The corner is filled whenever a setting is chosen; a transparent colour leaves it unchanged
    // and also skips the divider line.
    if (cornerSetting != u"Nothing") {
        painter->save();
        painter->setClipRect(g.corner);
        painter->fillPath(shape, cornerColor);
        painter->restore();
        if (!isTransparent(cornerColor)) {
            painter->setPen(defaultPen);
            painter->drawLine(g.corner.topLeft(), g.corner.bottomLeft());
        }
    }

    const QString sentence = item->data(Outline::summarySentence).toString();
    const QString full = item->data(Outline::summaryFull).toString();
    // The band behind the one-line slot is skipped only when a full summary exists without a
    // sentence, since the full text then starts in that slot.
    if (!sentence.isEmpty() || full.isEmpty()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(appearance::cardRule());
        painter->drawRect(g.oneLine.adjusted(-m, -m, m, m / 2));
    }

    QPen border = defaultPen;
    if (borderSetting != u"Nothing") {
        const QColor color = colors.value(borderSetting);
        // A transparent border colour falls back to ink.
        border = QPen(isTransparent(color) ? appearance::cardInk() : color, 2);
    }
    painter->setPen(border);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(shape);

    paintIcon(painter, option, item, g.icon, setting("Icon"));

    QColor textColor = appearance::cardInk();
    if (textSetting != u"Nothing") {
        const QColor color = colors.value(textSetting);
        textColor = isTransparent(color) ? appearance::cardInk() : color;
    }
    // The title sits in the header band, so its colour is made readable on the header colour
    // rather than the card's.
    textColor = appearance::readableOn(textColor, appearance::cardHeader(item->isFolder()));
    if (!item->title().isEmpty()) {
        QFont font = option.font;
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(textColor);
        painter->drawText(g.title, Qt::AlignCenter,
                          QFontMetrics(font).elidedText(item->title(), Qt::ElideRight, g.title.width()));
    }

    painter->setPen(defaultPen);
    painter->drawLine(g.bottom.topLeft(), g.bottom.topRight());
    painter->setPen(appearance::cardRule());
    const int h = option.fontMetrics.lineSpacing();
    // Rules every line spacing from one line below the full summary's top; the h > 0 test ends the
    // loop at once when the spacing is zero.
    for (int y = g.full.top() + h; h > 0 && y < g.full.bottom(); y += h)
        painter->drawLine(g.full.left(), y, g.full.right(), y);

    // The old stamp is limited to main, below the header band.
    paintStamp(painter, option, item, g.main, 175);

    // Summaries ignore the Text setting and use ink made readable on the card colour.
    painter->setPen(appearance::readableOn(appearance::cardInk(), cardColor));
    if (!sentence.isEmpty()) {
        QFont font = option.font;
        font.setItalic(true);
        painter->setFont(font);
        painter->drawText(g.oneLine, Qt::AlignCenter,
                          QFontMetrics(font).elidedText(sentence, Qt::ElideRight, g.oneLine.width()));
    }
    if (!full.isEmpty()) {
        painter->setFont(option.font);
        painter->drawText(g.full, Qt::TextWordWrap, full);
    }
}
