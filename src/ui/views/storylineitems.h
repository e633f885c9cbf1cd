#pragma once

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QPointer>

class Project;

// The shapes of the storyline chart. Each knows the reference it stands for and builds its
// tool tip when the pointer first reaches it, so a large outline draws without describing
// every text up front.

// A folder's or text's column: white, light grey under the pointer.
class storylineRect : public QGraphicsRectItem
{
public:
    enum { Type = UserType + 51 };
    storylineRect(const QRectF &rect, Project *project, const QString &ref, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }
    QString reference() const { return m_ref; }

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    QPointer<Project> m_project;
    QString m_ref;
};

// A plot's or character's line: widens under the pointer.
class storylineLine : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 52 };
    storylineLine(qreal length, const QColor &color, Project *project, const QString &ref,
                  QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }
    QString reference() const { return m_ref; }

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    QPointer<Project> m_project;
    QString m_ref;
};

// A text where a plot or character appears: black when the text's point of view is that
// character; twice as large under the pointer; a double click opens the text.
class storylineCircle : public QGraphicsEllipseItem
{
public:
    enum { Type = UserType + 53 };
    static constexpr qreal Diameter = 10;
    storylineCircle(qreal x, Project *project, const QString &ref, bool important, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }
    QString reference() const { return m_ref; }
    bool isImportant() const { return m_important; }

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void setDiameter(qreal diameter);

    QPointer<Project> m_project;
    QString m_ref;
    bool m_important = false;
};
