#pragma once

#include <optional>

#include "core/models/abstractitem.h"
#include "core/models/enums.h"
#include "core/models/searchableitem.h"
#include "core/settings/settings.h"

#include <QtGlobal>

// One folder or text of the outline: its values, statistics, revisions and operations.
class outlineItem : public abstractItem, public searchableItem
{
public:
    struct Revision {
        qint64 timestamp = 0; // whole seconds since the epoch
        QString text;
        bool operator==(const Revision &other) const = default;
    };

    explicit outlineItem(outlineModel *model = nullptr, const QString &title = QString(),
                         const QString &type = QStringLiteral("folder"),
                         const QString &ID = QString());
    ~outlineItem() override;

    // A detached item (with its subtree) read from an XML form; null with an error on bad XML.
    static std::unique_ptr<outlineItem> fromXML(const QByteArray &xml,
                                                XmlReadResult *result = nullptr);

    int columnCount() const override;
    QString xmlElementName() const override;
    QString columnName(int column) const override;
    QList<int> xmlExcludedColumns() const override;
    QList<int> xmlForcedColumns() const override;
    std::unique_ptr<abstractItem> createEmpty() const override;
    void readXmlNode(_xmlNode *node) override;

    outlineItem *child(int row) const;
    outlineItem *parent() const;
    QList<outlineItem *> children() const;
    // A copy of this item and its subtree, detached, with its own ID cleared.
    std::unique_ptr<outlineItem> copy() const;

    bool isFolder() const;
    bool isText() const;
    bool isMD() const { return isText(); }
    bool isMMD() const { return isText(); }

    QString text() const;
    QString POV() const;
    QString status() const;
    QString label() const;
    QString customIcon() const;
    int wordCount() const;
    int charCount() const;
    bool compile() const;
    void resetPOV();
    void setCustomIcon(const QString &name);

    QVariant data(int column, int role = Qt::DisplayRole) const override;
    void setData(int column, const QVariant &value, int role = Qt::DisplayRole) override;
    // The counts of the text about to be set, taken elsewhere (a reader counting on several
    // threads): the next setData() of the text takes them instead of counting, when they were
    // taken with the spaces counted as the settings count them then.
    void giveCountsOfNextText(int words, int chars, bool withSpaces);

    void updateWordCount();
    QString stats() const;

    // Splits texts at every occurrence of mark; false when nothing was split.
    bool split(const QString &mark, bool recursive = true);
    void splitAt(int position, int length = 0);
    void mergeWith(const QList<outlineItem *> &items,
                   const QString &separator = QStringLiteral("\n\n"));

    QStringList findItemsByPOV(const QString &POV) const;
    // Looks characters, labels and statuses up through the item's model (see outlineModel).
    QStringList findItemsContaining(const QString &text, const QList<int> &columns,
                                    bool caseSensitive = false, bool recursive = true) const;

    // Revisions
    QList<Revision> revisions() const { return m_revisions; }
    void appendRevision(qint64 timestamp, const QString &text);
    void addRevision();
    void deleteRevision(qint64 timestamp);
    void clearAllRevisions();
    void cleanRevisions();
    // Thinning with explicit rules and time (the rules come from the project settings).
    // A revision time read from a file: whole seconds since 1970 within the years 1 to 9999,
    // so that the difference of any two stays far from overflow. Empty for anything else.
    static std::optional<qint64> parseRevisionTimestamp(const QString &text);
    static QList<Revision> thinRevisions(const QList<Revision> &revisions,
                                         const QList<RevisionRule> &rules, qint64 now);

    // searchableItem
    Enums::Model::Type searchModel() const override { return Enums::Model::Outline; }
    QString searchID() const override { return ID(); }
    QString searchTitle(int column) const override;
    QStringList searchPath(int column) const override;
    QVariant searchData(int column) const override;

protected:
    void writeXmlChildren(QByteArray &out) const override;
    void afterChildrenChanged() override { updateWordCount(); }

private:
    void emitRevisionsChanged();
    void emitCountCells();
    void storeCount(int column, int value);
    // Plain copies of the counts, so summing thousands of children stays cheap.
    int m_words = 0;
    int m_chars = 0;
    // The text the two counts were taken from (shared, not copied), so that an edit can be
    // counted from the change alone; null when the counts came from anywhere else.
    QString m_countedText;
    bool m_countedWithSpaces = true;
    // Whether that text opens no comment, so the next edit is searched for one only where it
    // changed.
    bool m_countedCommentFree = false;
    int m_givenWords = -1; // from giveCountsOfNextText(), until the text is set
    int m_givenChars = -1;
    bool m_givenWithSpaces = true;
    int m_goal = 0;
    QList<Revision> m_revisions;
};
