/*
 * Graphics items for the storyline chart: rectangles, thick coloured lines and circles, each
 * holding a project and a reference string. Hovering fills in the tooltip on first use and
 * highlights the item with a grey fill, a pen of double width or a doubled diameter; leaving
 * restores the normal look. Double-clicking a circle opens its reference.
 */
#include "ui/views/storylineitems.h"

#include "core/models/project.h"
#include "core/references/references.h"
#include "ui/common/referenceopener.h"

#include <QBrush>
#include <QPen>

namespace {
void describe(QGraphicsItem *item, Project *project, const QString &ref)
{
    // The tooltip is computed only on the first hover and then kept. Without a project there is
    // none.
    if (project && item->toolTip().isEmpty())
        item->setToolTip(references::tooltip(*project, ref));
}
}

storylineRect::storylineRect(const QRectF &rect, Project *project, const QString &ref, QGraphicsItem *parent)
    : QGraphicsRectItem(rect, parent), m_project(project), m_ref(ref)
{
    setBrush(Qt::white);
    setAcceptHoverEvents(true);
}

void storylineRect::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    describe(this, m_project, m_ref);
    setBrush(Qt::lightGray);
    QGraphicsRectItem::hoverEnterEvent(event);
}

void storylineRect::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    setBrush(Qt::white);
    QGraphicsRectItem::hoverLeaveEvent(event);
}

storylineLine::storylineLine(qreal length, const QColor &color, Project *project, const QString &ref,
                             QGraphicsItem *parent)
    : QGraphicsLineItem(0, 0, length, 0, parent), m_project(project), m_ref(ref)
{
    setPen(QPen(color, 5));
    setAcceptHoverEvents(true);
}

void storylineLine::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    describe(this, m_project, m_ref);
    QPen wide = pen();
    wide.setWidth(10);
    setPen(wide);
    QGraphicsLineItem::hoverEnterEvent(event);
}

void storylineLine::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    QPen narrow = pen();
    narrow.setWidth(5);
    setPen(narrow);
    QGraphicsLineItem::hoverLeaveEvent(event);
}

storylineCircle::storylineCircle(qreal x, Project *project, const QString &ref, bool important, QGraphicsItem *parent)
    : QGraphicsEllipseItem(x, -Diameter / 2, Diameter, Diameter, parent),
      m_project(project),
      m_ref(ref),
      m_important(important)
{
    setPen(QPen(Qt::black, 2));
    setBrush(important ? Qt::black : Qt::white);
    setAcceptHoverEvents(true);
}

void storylineCircle::setDiameter(qreal diameter)
{
    // The centre stays fixed. For example, a rect at (10, -5) sized 10 has its centre at (15, 0),
    // and a diameter of 20 then gives (5, -10, 20, 20).
    const QPointF centre = rect().center();
    setRect(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
}

void storylineCircle::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    describe(this, m_project, m_ref);
    setDiameter(Diameter * 2);
    QGraphicsEllipseItem::hoverEnterEvent(event);
}

void storylineCircle::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    setDiameter(Diameter);
    QGraphicsEllipseItem::hoverLeaveEvent(event);
}

void storylineCircle::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    // Opens the reference stored at construction.
    references::open(m_ref);
}
