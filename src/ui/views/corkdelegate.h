#pragma once

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QStyledItemDelegate>

class outlineItem;

// Paints and edits one index card of the cork board, in the new or the old card style.
class corkDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Which part of a card an in-place editor edits.
    enum class Field { Title, Sentence, Full };

    // Every rectangle of one card, from the cell, the size factor and the font's line spacing.
    struct Geometry
    {
        QRect item, topStrip, card, icon, corner, title, main, oneLine, full, top, bottom;
    };

    explicit corkDelegate(QObject *parent = nullptr);

    void setCorkSizeFactor(int value);
    double sizeFactor() const { return m_factor; }
    // True for the new card style (the project's corkStyle is "new").
    static bool newStyle();
    static QSize cellSize(double factor, bool newStyle);
    // hasSentence: the item has a one-line summary; hasLabel: it has a label (old style title).
    static Geometry geometry(const QRect &cell, double factor, int lineSpacing, bool newStyle, bool hasSentence,
                             bool hasLabel);

    // The column the next editor edits, whatever the pointer says (the search panel's result).
    void setNextEditColumn(int column) { m_nextEditColumn = column; }
    Field editedField() const { return m_field; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    Geometry geometryFor(const QStyleOptionViewItem &option, const outlineItem *item) const;
    void paintNew(QPainter *painter, const QStyleOptionViewItem &option, const outlineItem *item) const;
    void paintOld(QPainter *painter, const QStyleOptionViewItem &option, const outlineItem *item) const;
    void paintStamp(QPainter *painter, const QStyleOptionViewItem &option, const outlineItem *item,
                    const QRect &area, int lighter) const;
    void paintIcon(QPainter *painter, const QStyleOptionViewItem &option, const outlineItem *item,
                   const QRect &rect, const QString &iconSetting) const;
    int fieldColumn() const;

    double m_factor = 1.0;
    QPoint m_lastPos;
    mutable Field m_field = Field::Full;
    int m_nextEditColumn = -1;
    // The colour each card was last painted in (the editors' background), by item.
    mutable QHash<const void *, QColor> m_cardColors;
};
