#pragma once

#include <QList>
#include <QString>

// Linear-time scanners for the tokenizer's inline patterns. Each finds what the equivalent
// minimal (lazy) regular expression would find, searching on from the end of each match, but
// remembers the next closing mark so that a long line full of unclosed openers costs O(n)
// instead of O(n^2).
namespace inlinescanner {

struct Match {
    int position = 0;
    int length = 0;
    int opening = 0;
    int closing = 0;
};

enum class Consume { Nothing, Markup, Whole };

// "^ {0,3}(\|[ :]?)?-{3,}([ :]?\|[ :]?-{3,}([ :]?\|)?)+\s*$"
bool isTableDivider(const QString &line);

QList<Match> findVerbatim(const QString &w);
QList<Match> findImages(const QString &w);
QList<Match> findInlineLinks(const QString &w);
QList<Match> findReferenceLinks(const QString &w);
QList<Match> findHtmlEntities(const QString &w);
QList<Match> findAutomaticLinks(const QString &w);
QList<Match> findStrong(const QString &w);
QList<Match> findEmphasis(const QString &w);
QList<Match> findMentions(const QString &w);
QList<Match> findCMAdditions(const QString &w);
QList<Match> findCMDeletions(const QString &w);
QList<Match> findCMSubstitutions(const QString &w);
QList<Match> findCMComments(const QString &w);
QList<Match> findCMHighlights(const QString &w);
QList<Match> findStrikethrough(const QString &w);
QList<Match> findHtmlTags(const QString &w);
QList<Match> findSubScripts(const QString &w);
QList<Match> findSuperScripts(const QString &w);

} // namespace inlinescanner
