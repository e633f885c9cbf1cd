/*
 * Paints an outline item's title cell by hand. It draws the item background, an optional tinted
 * background, the icon (optionally recoloured), the elided title and, in the tree view only, an
 * info text after the title. The view settings "Icon", "Text" and "Background" under the view key
 * each name which of outlineItemColors' colours to use. extraInfo is static and builds the info
 * text from the InfoFolder and InfoText settings.
 */
#include "ui/views/outlinetitledelegate.h"

#include "core/app/functions.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"
#include "ui/common/uifunctions.h"
#include "ui/style/appearance.h"
#include "ui/style/style.h"
#include "ui/views/outlineitemcolors.h"

#include <QApplication>
#include <QPainter>

#include <cmath>

namespace {
const outlineItem *itemOf(const QModelIndex &index)
{
    const auto *model = qobject_cast<const outlineModel *>(index.model());
    // Only valid indexes of an outlineModel map to items; any other index gives null, and paint
    // then falls back to the standard delegate.
    return model && index.isValid() ? model->itemFromIndex(index) : nullptr;
}
} // namespace

outlineTitleDelegate::outlineTitleDelegate(const QString &viewKey, QObject *parent)
    : QStyledItemDelegate(parent), m_viewKey(viewKey)
{
}

QString outlineTitleDelegate::extraInfo(const QModelIndex &index, const QString &folderSetting,
                                        const QString &textSetting)
{
    const outlineItem *item = itemOf(index);
    if (!item)
        return QString();
    // Folders follow the folder setting and texts follow the text setting.
    const QString setting = item->isFolder() ? folderSetting : textSetting;
    // Count applies only to folders; a text whose setting is Count gets no info.
    if (setting == u"Count" && item->isFolder())
        return QStringLiteral(" [%1]").arg(item->childCount());
    if (setting == u"WC")
        return QStringLiteral(" (%1)").arg(item->wordCount());
    if (setting == u"CC")
        return QStringLiteral(" (%1)").arg(item->charCount());
    if (setting == u"Progress") {
        // The goal fraction is floored to a whole percent: 0.456 gives 45, and anything under 0.01
        // gives 0, which shows nothing.
        const int percent = int(std::floor(toFloat(item->data(Enums::Outline::goalPercentage)) * 100));
        return percent != 0 ? QStringLiteral(" (%1%)").arg(percent) : QString();
    }
    if (setting == u"Summary") {
        const QString summary = item->data(Enums::Outline::summarySentence).toString();
        return summary.isEmpty() ? QString() : QStringLiteral(" - ") + summary;
    }
    return QString();
}

void outlineTitleDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const outlineItem *item = itemOf(index);
    if (!item) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const bool tree = m_viewKey == u"Tree";
    const bool selected = opt.state.testFlag(QStyle::State_Selected);
    const ProjectSettings &store = settings();
    const QString iconSetting = store.viewSetting(m_viewKey, QStringLiteral("Icon"));
    const QString textSetting = store.viewSetting(m_viewKey, QStringLiteral("Text"));
    const QString backgroundSetting = store.viewSetting(m_viewKey, QStringLiteral("Background"));
    // The colour lookup is skipped when all three settings are Nothing; the default colours are
    // then invalid, and none of them is read.
    const bool colored = iconSetting != u"Nothing" || textSetting != u"Nothing" || backgroundSetting != u"Nothing";
    const OutlineItemColors colors = colored ? outlineItemColors(item) : OutlineItemColors{};

    // save and restore keep the pen, brush and font changes made below from reaching later
    // painting.
    painter->save();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

    // A selected item keeps the selection highlight instead of the tint.
    if (backgroundSetting != u"Nothing" && !selected) {
        const QColor color = colors.value(backgroundSetting);
        if (!isTransparent(color)) {
            const QColor plain(tree ? style::window() : style::base());
            painter->setPen(Qt::NoPen);
            // The tint mixes the item's colour with the plain background, which is the window
            // colour in the tree and the base colour elsewhere, at 0.2.
            painter->setBrush(mixColors(color, plain, 0.2));
            painter->drawRoundedRect(opt.rect, 5, 5);
        }
    }

    // Both rectangles come from the style, so the icon and the text sit where the standard
    // delegate would place them.
    const QRect iconRect = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, widget);
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    if (!opt.icon.isNull()) {
        const QIcon::Mode mode = !opt.state.testFlag(QStyle::State_Enabled) ? QIcon::Disabled
                                 : selected                                 ? QIcon::Selected
                                                                            : QIcon::Normal;
        // The open state picks the icon's On variant.
        const QIcon::State state = opt.state.testFlag(QStyle::State_Open) ? QIcon::On : QIcon::Off;
        // The pixmap is made at the device's pixel ratio, so it matches the screen's density.
        QPixmap pixmap = opt.icon.pixmap(opt.decorationSize, painter->device()->devicePixelRatioF(), mode, state);
        if (iconSetting != u"Nothing") {
            const QColor color = colors.value(iconSetting);
            if (!isTransparent(color))
                pixmap = colorifyPixmap(pixmap, color);
        }
        style->drawItemPixmap(painter, iconRect, Qt::AlignCenter, pixmap);
    }

    QColor textColor(selected ? style::highlightedText() : style::text());
    if (textSetting != u"Nothing") {
        const QColor color = colors.value(textSetting);
        if (!isTransparent(color))
            textColor = color;
        // With the Compile setting an excluded item is dimmed from the selected or normal text
        // colour, replacing the colour picked just above; a selected item therefore dims from the
        // highlighted text colour.
        if (textSetting == u"Compile" && !item->compile())
            textColor = mixColors(QColor(selected ? style::highlightedText() : style::text()),
                                  QColor(style::window()));
    }

    painter->setFont(opt.font);
    painter->setPen(textColor);
    // Tree titles are centred vertically; other views align them to the top.
    const Qt::Alignment alignment = Qt::AlignLeft | (tree ? Qt::AlignVCenter : Qt::AlignTop);
    // The title is elided to the text rectangle, and the info below is placed after the elided
    // title's width.
    const QString title = opt.fontMetrics.elidedText(item->title(), Qt::ElideRight, textRect.width());
    painter->drawText(textRect, int(alignment), title);

    if (tree) {
        const QString extra = extraInfo(index, store.viewSetting(m_viewKey, QStringLiteral("InfoFolder")),
                                        store.viewSetting(m_viewKey, QStringLiteral("InfoText")));
        if (!extra.isEmpty()) {
            QRect rest = textRect;
            // The info starts one space after the end of the drawn title.
            rest.setLeft(textRect.left() + opt.fontMetrics.horizontalAdvance(title) + opt.fontMetrics.horizontalAdvance(u' '));
            QFont normal = opt.font;
            // The info is drawn without bold even when the title font is bold.
            normal.setBold(false);
            painter->setFont(normal);
            // The light text colour is passed to readableOn with the background it sits on: the
            // highlight colour when selected, the base colour otherwise.
            painter->setPen(appearance::readableOn(QColor(selected ? style::highlightedTextLight() : style::textLight()), selected ? opt.palette.color(QPalette::Highlight) : opt.palette.color(QPalette::Base)));
            painter->drawText(rest, int(Qt::AlignLeft | Qt::AlignVCenter),
                              QFontMetrics(normal).elidedText(extra, Qt::ElideRight, rest.width()));
        }
    }
    painter->restore();
}
