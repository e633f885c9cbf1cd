/*
 * Tests MDEditView through keys, mouse and tooltips. Each test gets a fresh editor from init, tied
 * to cell (0, 1) of a one-row model, with settings reset. Text goes in and comes out with "|"
 * marking the cursor or selection, through setMarkedText and markedText. Link and image tests
 * register UrlRecorder as the desktop handler for https and mailto. Remote image tests serve PNGs
 * from a loopback TinyServer and check the shared ImageTooltip instance's cache through its
 * resolved signal and the server's hit counts.
 */
#include "core/settings/settings.h"
#include "ui/editors/imagetooltip.h"
#include "ui/editors/mdeditview.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QJsonValue>
#include <QTextLayout>
#include <QSignalSpy>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Text with "|" where the cursor stands (and a second "|" for the end of a selection).
void setMarkedText(MDEditView &edit, const QString &marked)
{
    // The marked text must hold at least one "|". The second index still counts the first marker,
    // so the real end is second - 1. For example, "|two words|" gives 0 and 10, and the selection
    // ends at 9 in "two words".
    const int first = marked.indexOf(u'|');
    const int second = marked.indexOf(u'|', first + 1);
    QString text = marked;
    text.remove(u'|');
    // Through the document's own editing so the highlighter sets every block's state.
    edit.selectAll();
    edit.textCursor().insertText(text);
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(first);
    // A single marker gives a plain cursor with no anchor.
    if (second >= 0)
        cursor.setPosition(second - 1, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

// This is the inverse of setMarkedText. The end marker goes in first so the start index is not
// shifted. A selection 0..9 on "two words" becomes "|two words|".
QString markedText(const MDEditView &edit)
{
    QString text = edit.toPlainText();
    const QTextCursor cursor = edit.textCursor();
    if (cursor.hasSelection()) {
        text.insert(cursor.selectionEnd(), u'|');
        text.insert(cursor.selectionStart(), u'|');
    } else {
        text.insert(cursor.position(), u'|');
    }
    return text;
}

// A loopback server answering each path with its body; counts the requests per path.
class TinyServer : public QTcpServer
{
public:
    // Keyed by request path, such as "/a.png". A path with no entry is answered with 404 and an
    // empty body.
    QHash<QByteArray, QByteArray> bodies;
    // Counts every request, including those answered with 404. The image tests use it to prove a
    // URL was fetched once.
    QHash<QByteArray, int> hits;

    TinyServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several pending sockets, so the loop drains
            // them all.
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    // The path is the second space-separated token of the request line: "GET
                    // /a.png HTTP/1.1" gives "/a.png". This assumes the whole request line arrives
                    // in one readyRead.
                    const QByteArray path = request.split(' ').value(1);
                    ++hits[path];
                    const QByteArray body = bodies.value(path);
                    const QByteArray status = bodies.contains(path) ? "200 OK" : "404 Not Found";
                    socket->write("HTTP/1.1 " + status + "\r\nContent-Length: "
                                  + QByteArray::number(body.size())
                                  + "\r\nConnection: close\r\n\r\n" + body);
                    // With "Connection: close" and an exact Content-Length, the client can tell
                    // the body has ended. The socket is then deleted once it has disconnected.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // Only meaningful after listen(), since serverPort() is 0 until then.
    QString url(const char *path) const
    {
        return u"http://127.0.0.1:%1%2"_s.arg(serverPort()).arg(QLatin1String(path));
    }
};

// QDesktopServices::setUrlHandler calls a method by name, so open must stay a slot. URLs are
// recorded in order instead of being launched.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class tst_MDEditView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Standard paths now point to test locations, so the tests never write into the user's own
    // settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void returnContinuesMarkdown_data();
    void returnContinuesMarkdown();
    void returnIsOneUndoStep();
    void formatCommands_data();
    void formatCommands();
    void clearedFormat_data();
    void clearedFormat();
    void shouldShowLinkTargetsAndOpenThemWithControlClick();
    void shouldFindLinksAfterScrolling();
    void shouldShowLinkTextAsWrittenNotAsHtml();
    void shouldShowTheErrorOfAMissingLocalImageOnceFetched();
    void shouldPreviewRemoteImagesFetchingEachOnce();
    void shouldShowNothingForRemoteFailures_data();
    void shouldShowNothingForRemoteFailures();
    void typewriterModeCentresTheCursor();
    void focusModeFollowsTheCursor_data();
    void focusModeFollowsTheCursor();

private:
    QPoint pointAt(int position) const;
    std::unique_ptr<QStandardItemModel> model;
    // cleanup resets edit before model because the editor holds an index into the model.
    std::unique_ptr<MDEditView> edit;
};

void tst_MDEditView::init()
{
    // Reset first so a setting changed by one test, such as focusMode or alwaysCenter, cannot leak
    // into the next.
    settings().reset();
    model = std::make_unique<QStandardItemModel>(1, 2);
    model->setItem(0, 1, new QStandardItem());
    edit = std::make_unique<MDEditView>(nullptr, QModelIndex(), QString(), false);
    // Column 1 matches the item placed at (0, 1) two lines above.
    edit->setColumn(1);
    edit->setCurrentModelIndex(model->index(0, 1));
    edit->resize(400, 300);
    edit->show();
    edit->activateWindow();
    // Key clicks and mouse moves are only delivered as expected once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(edit.get()));
}

void tst_MDEditView::cleanup()
{
    // Hiding the tooltip stops one test's tooltip text from satisfying a QTRY in the next test.
    QToolTip::hideText();
    edit.reset();
    model.reset();
}

QPoint tst_MDEditView::pointAt(int position) const
{
    QTextCursor cursor(edit->document());
    cursor.setPosition(position);
    const QRect rect = edit->cursorRect(cursor);
    // cursorRect is a thin caret in viewport coordinates, so scrolling is already taken into
    // account. Adding 2 px puts the point on the character after the position, and the centre y
    // picks the line.
    return QPoint(rect.left() + 2, rect.center().y());
}

void tst_MDEditView::returnContinuesMarkdown_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    // The column is an int, so the modifiers are stored as int and cast back in the test.
    const int none = Qt::NoModifier;
    // These rows cover a number gaining a digit (9 to 10, 19 to 20) as well as a plain increment.
    QTest::newRow("item 9 continues with 10") << u"9. nine|"_s << none << u"9. nine\n10. |"_s;
    QTest::newRow("item 12 continues with 13") << u"12. twelve|"_s << none << u"12. twelve\n13. |"_s;
    QTest::newRow("item 19 continues with 20") << u"19. x|"_s << none << u"19. x\n20. |"_s;
    QTest::newRow("letter a) continues with b)") << u"a) first|"_s << none << u"a) first\nb) |"_s;
    QTest::newRow("bullet keeps its marker and indentation")
        << u"  * one|"_s << none << u"  * one\n  * |"_s;
    // Return on an item with no text removes its marker and leaves a blank line, ending the list.
    QTest::newRow("an empty bullet item ends the list")
        << u"- one\n- |"_s << none << u"- one\n\n|"_s;
    QTest::newRow("a blockquote repeats its markers")
        << u"> > quoted|"_s << none << u"> > quoted\n> > |"_s;
    // The closing fence goes below the cursor's new line, so the cursor sits inside the block. Any
    // info string after the fence is not repeated.
    QTest::newRow("an opening code fence closes with its bare backticks")
        << u"```python|"_s << none << u"```python\n|\n```"_s;
    QTest::newRow("a fence of four backticks closes with four")
        << u"````|"_s << none << u"````\n|\n````"_s;
    QTest::newRow("a tilde fence with attributes closes with its tildes")
        << u"~~~ {.python}|"_s << none << u"~~~ {.python}\n|\n~~~"_s;
    QTest::newRow("inside a line the indentation stays")
        << u"    ab|cd"_s << none << u"    ab\n    |cd"_s;
    // With the cursor inside the leading spaces, only the spaces before it are carried over. The
    // other two spaces move down with "ab".
    QTest::newRow("inside the indentation it is cut to the cursor")
        << u"  |  ab"_s << none << u"  \n  |  ab"_s;
    QTest::newRow("a paragraph starts a plain line") << u"text|"_s << none << u"text\n|"_s;
    // Shift+Return adds two trailing spaces as a hard line break. The next line is indented to the
    // item's text, not its marker.
    QTest::newRow("shift+return in an item continues its text")
        << u"- one|"_s << int(Qt::ShiftModifier) << u"- one  \n  |"_s;
    QTest::newRow("ctrl+return breaks without continuing")
        << u"- one|"_s << int(Qt::ControlModifier) << u"- one\n|"_s;
}

void tst_MDEditView::returnContinuesMarkdown()
{
    QFETCH(QString, before);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    setMarkedText(*edit, before);
    // The int from the data row becomes a modifier set again here.
    QTest::keyClick(edit.get(), Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(markedText(*edit), after);
}

void tst_MDEditView::returnIsOneUndoStep()
{
    setMarkedText(*edit, u"- one|"_s);
    // Without this, the text insertion done by setMarkedText would also be on the undo stack. One
    // Ctrl+Z could then not prove that the break and the continuation form one step.
    edit->document()->clearUndoRedoStacks();
    QTest::keyClick(edit.get(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(edit.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(markedText(*edit), u"- one|"_s);
}

void tst_MDEditView::formatCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("bold wraps the word at the cursor") << u"bold"_s << u"a wo|rd b"_s << u"a **wo|rd** b"_s;
    // In empty space there is no word to wrap, so the cursor lands between the markers.
    QTest::newRow("bold in empty space leaves the cursor inside")
        << u"bold"_s << u"a  | b"_s << u"a  **|** b"_s;
    QTest::newRow("italic wraps the selection") << u"italic"_s << u"|two words|"_s << u"*|two words|*"_s;
    QTest::newRow("strike") << u"strike"_s << u"wo|rd"_s << u"~~wo|rd~~"_s;
    QTest::newRow("verbatim") << u"verbatim"_s << u"wo|rd"_s << u"`wo|rd`"_s;
    QTest::newRow("superscript") << u"superscript"_s << u"wo|rd"_s << u"^wo|rd^"_s;
    QTest::newRow("subscript") << u"subscript"_s << u"wo|rd"_s << u"~wo|rd~"_s;
    // Unlike the inline wrappers, a comment takes the whole word and leaves the cursor after the
    // closing marker.
    QTest::newRow("comment wraps the word") << u"comment"_s << u"a wo|rd"_s << u"a <!-- word -->|"_s;
    QTest::newRow("comment in empty space") << u"comment"_s << u"a  | b"_s << u"a  <!-- | --> b"_s;
    // Each line in the selection is toggled on its own. The commented middle line is uncommented
    // while the others gain markers.
    QTest::newRow("commentLine toggles each selected line")
        << u"commentLine"_s << u"o|ne\n<!-- two -->\nth|ree"_s
        << u"<!-- o|ne -->\ntwo\n<!-- th|ree -->"_s;
    QTest::newRow("clearFormat of a level 2 heading keeps its spaces")
        << u"clearFormat"_s << u"## Two wo|rds here"_s << u"Two words here|"_s;
    QTest::newRow("ATX 2 on a level 2 heading removes it") << u"atx2"_s << u"## Ti|tle"_s << u"Ti|tle"_s;
    QTest::newRow("ATX 2 on a level 3 heading makes it level 2")
        << u"atx2"_s << u"### Ti|tle"_s << u"## Ti|tle"_s;
    QTest::newRow("ATX 1 on a plain line") << u"atx1"_s << u"Ti|tle"_s << u"# Ti|tle"_s;
    QTest::newRow("ATX on a setext title removes the underline first")
        << u"atx1"_s << u"Ti|tle\n=====\nnext"_s << u"Ti|tle\n\nnext"_s;
    QTest::newRow("setext 1 from an ATX heading") << u"setext1"_s << u"# Ti|tle"_s << u"Title\n=====|"_s;
    // Starting from the old underline, the new underline replaces it and the cursor lands on a
    // blank line below it.
    QTest::newRow("setext 2 from its underline replaces the old one")
        << u"setext2"_s << u"Title\n==|===\nnext"_s << u"Title\n-----\n|\nnext"_s;
    QTest::newRow("ordered list") << u"orderedList"_s << u"it|em"_s << u" 1. it|em"_s;
    QTest::newRow("unordered list") << u"unorderedList"_s << u"it|em"_s << u"  - it|em"_s;
    QTest::newRow("blockquote") << u"blockquote"_s << u"it|em"_s << u"> it|em"_s;
}

void tst_MDEditView::formatCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, before);
    QFETCH(QString, after);
    // Maps each row's command name to an action on the editor. Member functions become
    // std::function directly, and heading levels are bound in lambdas. A name missing from the
    // table gives an empty std::function, whose call throws std::bad_function_call.
    const QHash<QString, std::function<void(MDEditView &)>> commands{
        {u"bold"_s, &MDEditView::bold},
        {u"italic"_s, &MDEditView::italic},
        {u"strike"_s, &MDEditView::strike},
        {u"verbatim"_s, &MDEditView::verbatim},
        {u"superscript"_s, &MDEditView::superscript},
        {u"subscript"_s, &MDEditView::subscript},
        {u"comment"_s, &MDEditView::comment},
        {u"commentLine"_s, &MDEditView::commentLine},
        {u"clearFormat"_s, &MDEditView::clearFormat},
        {u"orderedList"_s, &MDEditView::orderedList},
        {u"unorderedList"_s, &MDEditView::unorderedList},
        {u"blockquote"_s, &MDEditView::blockquote},
        {u"atx1"_s, [](MDEditView &e) { e.titleATX(1); }},
        {u"atx2"_s, [](MDEditView &e) { e.titleATX(2); }},
        {u"setext1"_s, [](MDEditView &e) { e.titleSetext(1); }},
        {u"setext2"_s, [](MDEditView &e) { e.titleSetext(2); }},
    };
    setMarkedText(*edit, before);
    // Only the command's own edit can now be on the stack, so the checks at the end prove it was
    // exactly one undo step.
    edit->document()->clearUndoRedoStacks();
    commands.value(command)(*edit);
    QCOMPARE(markedText(*edit), after);
    // One undo step brings the text back.
    edit->undo();
    // A copy is taken because QString::remove changes the string in place.
    QString plain = before;
    QCOMPARE(edit->toPlainText(), plain.remove(u'|'));
    QVERIFY(!edit->document()->isUndoAvailable());
}

void tst_MDEditView::clearedFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cleared");
    QTest::newRow("emphasis, code and strike") << u"**b** _i_ `c` ~~s~~ ^u^ ~d~"_s << u"b i c s u d"_s;
    QTest::newRow("a comment") << u"a <!-- note --> b"_s << u"a note b"_s;
    QTest::newRow("list items keep their lines") << u"- one\n2. two\n> three"_s << u"one\ntwo\nthree"_s;
    QTest::newRow("a setext underline goes") << u"Title\n====="_s << u"Title\n"_s;
}

void tst_MDEditView::clearedFormat()
{
    QFETCH(QString, text);
    QFETCH(QString, cleared);
    // A static function on strings, tested apart from any editor or cursor.
    QCOMPARE(MDEditView::clearedFormat(text), cleared);
}

void tst_MDEditView::shouldShowLinkTargetsAndOpenThemWithControlClick()
{
    UrlRecorder recorder;
    // Https and mailto links go to the recorder from here until the handlers are unset at the end.
    QDesktopServices::setUrlHandler(u"https"_s, &recorder, "open");
    QDesktopServices::setUrlHandler(u"mailto"_s, &recorder, "open");
    setMarkedText(*edit, u"See [the site](https://example.org/a) or <me@example.org>.|"_s);
    // Position 7 is the "e" of "the" inside "[the site]", so the point lies on the link text.
    const QPoint onLink = pointAt(7);
    QTest::mouseMove(edit->viewport(), onLink);
    // The tooltip appears after an event round trip, so QTRY polls. The expected value is wrapped
    // the same way the editor's rich text tooltip is.
    QTRY_COMPARE(QToolTip::text(), Qt::convertFromPlainText(u"the site (CTRL+Click to open)"_s));
    // With no override cursor set, the shape counts as the ordinary arrow.
    QCOMPARE(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
             Qt::PointingHandCursor);

    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, onLink);
    // A plain click must only move the caret, not open the link.
    QVERIFY(recorder.opened.isEmpty());
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::ControlModifier, onLink);
    QCOMPARE(recorder.opened, (QList<QUrl>{QUrl(u"https://example.org/a"_s)}));

    // The "+ 2" moves past "<m", onto the "e" inside the autolink.
    const int mail = edit->toPlainText().indexOf(u"<me@"_s) + 2;
    QTest::mouseMove(edit->viewport(), pointAt(mail));
    QTRY_COMPARE(QToolTip::text(), Qt::convertFromPlainText(u"me@example.org (CTRL+Click to open)"_s));
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::ControlModifier, pointAt(mail));
    // The bare address is opened with the mailto scheme added. It is the second URL recorded,
    // after the https link.
    QCOMPARE(recorder.opened.value(1), QUrl(u"mailto:me@example.org"_s));

    // Off the link the pointer is plain again.
    QTest::mouseMove(edit->viewport(), pointAt(1));
    // Leaving the link restores the cursor by removing the override entirely.
    QTRY_VERIFY(!QApplication::overrideCursor());
    QDesktopServices::unsetUrlHandler(u"https"_s);
    QDesktopServices::unsetUrlHandler(u"mailto"_s);
}

void tst_MDEditView::shouldFindLinksAfterScrolling()
{
    QString text;
    // 80 lines push the link well below the 300 px viewport, so it can only be reached after
    // scrolling.
    for (int i = 0; i < 80; ++i)
        text += u"line %1\n"_s.arg(i);
    text += u"[far](https://example.org/far)|"_s;
    setMarkedText(*edit, text);
    // Scrolling to the end means the link can only be found if the scroll offset is counted.
    edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum());
    const int link = edit->toPlainText().indexOf(u"[far]"_s) + 2;
    QTest::mouseMove(edit->viewport(), pointAt(link));
    QTRY_COMPARE(QToolTip::text(), Qt::convertFromPlainText(u"far (CTRL+Click to open)"_s));
}

void tst_MDEditView::shouldShowLinkTextAsWrittenNotAsHtml()
{
    // The link text holds raw HTML, which the tooltip must show escaped rather than render.
    setMarkedText(*edit, u"[<img src='/etc/x.png'><b>x</b>](https://example.org)|"_s);
    QTest::mouseMove(edit->viewport(), pointAt(0));
    // Moving from position 0 to position 3 gives the viewport a real move onto the link text.
    QTest::mouseMove(edit->viewport(), pointAt(3));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(u"&lt;img"_s), qPrintable(QToolTip::text()));
    QVERIFY(QToolTip::text().contains(u"&lt;b&gt;x"_s));
    QVERIFY(!QToolTip::text().contains(u"<b>"_s));
}

void tst_MDEditView::shouldShowTheErrorOfAMissingLocalImageOnceFetched()
{
    // The instance is shared across tests, so earlier answers are cleared before counting
    // resolutions.
    ImageTooltip::instance().clearCache();
    QSignalSpy resolved(&ImageTooltip::instance(), &ImageTooltip::resolved);
    setMarkedText(*edit, u"![x](/nonexistent/pellucidan/missing.png)|"_s);
    QTest::mouseMove(edit->viewport(), pointAt(1));
    QTest::mouseMove(edit->viewport(), pointAt(3));
    QTRY_VERIFY(QToolTip::text().contains(u"/nonexistent/pellucidan/missing.png"_s));
    const QString message = QToolTip::text();
    // The tooltip's error names the missing path, and it was resolved exactly once.
    QCOMPARE(resolved.size(), 1);
    QToolTip::hideText();
    QTest::mouseMove(edit->viewport(), pointAt(1));
    // A different position over the same image must reuse the cached answer.
    QTest::mouseMove(edit->viewport(), pointAt(4));
    QTRY_COMPARE(QToolTip::text(), message);
    QCOMPARE(resolved.size(), 1); // the remembered answer, not a new request
}

void tst_MDEditView::shouldPreviewRemoteImagesFetchingEachOnce()
{
    ImageTooltip::instance().clearCache();
    TinyServer server;
    // At 1600x400 the image is larger than the preview. The check further down expects 800x200:
    // half on each side, keeping the 4:1 ratio.
    QImage image(1600, 400, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    server.bodies.insert("/a.png", png);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    setMarkedText(*edit, u"![a](%1)|"_s.arg(server.url("/a.png")));
    QSignalSpy resolved(&ImageTooltip::instance(), &ImageTooltip::resolved);
    QTest::mouseMove(edit->viewport(), pointAt(1));
    QTest::mouseMove(edit->viewport(), pointAt(3));
    // The third move arrives while the first request is pending. The single hit checked at the end
    // shows it was not fetched twice.
    QTest::mouseMove(edit->viewport(), pointAt(4)); // a second hover while the first is on its way
    QVERIFY(resolved.wait(10000));
    QTRY_VERIFY(QToolTip::text().startsWith(u"<p><img src='data:image/png;base64,"_s));
    // This takes the base64 between the first comma and the next single quote of "<img
    // src='data:image/png;base64,...'".
    const QByteArray data = QByteArray::fromBase64(
        QToolTip::text().section(u","_s, 1).section(u"'"_s, 0, 0).toLatin1());
    QCOMPARE(QImage::fromData(data).size(), QSize(800, 200));
    QToolTip::hideText();
    QTest::mouseMove(edit->viewport(), pointAt(1));
    QTest::mouseMove(edit->viewport(), pointAt(3));
    QTRY_VERIFY(QToolTip::text().startsWith(u"<p><img"_s));
    // The second hover was served from the cache, so the server saw only one request.
    QCOMPARE(server.hits.value("/a.png"), 1);
}

void tst_MDEditView::shouldShowNothingForRemoteFailures_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("logged");
    QTest::newRow("a page that is not an image")
        << QByteArray("/page") << QByteArray("<html>hi</html>") << u"is not an image"_s;
    QTest::newRow("a missing image") << QByteArray("/none.png") << QByteArray() << u"download failed"_s;
    // The row's 300000-byte body is above the limits the test sets on the shared instance.
    QTest::newRow("an image above the size limit")
        << QByteArray("/big.png") << QByteArray(300000, 'x') << u"larger than"_s;
}

void tst_MDEditView::shouldShowNothingForRemoteFailures()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, body);
    QFETCH(QString, logged);
    // A missing warning also fails the test, so each failure must be logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logged));
    ImageTooltip::instance().clearCache();
    ImageTooltip::instance().setLimits(100000, 10000);
    TinyServer server;
    // The empty-body row leaves its path unregistered, so the server answers 404.
    if (!body.isEmpty())
        server.bodies.insert(path, body);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    setMarkedText(*edit, u"![a](%1)|"_s.arg(server.url(path.constData())));
    QSignalSpy resolved(&ImageTooltip::instance(), &ImageTooltip::resolved);
    QTest::mouseMove(edit->viewport(), pointAt(1));
    QTest::mouseMove(edit->viewport(), pointAt(3));
    QVERIFY(resolved.wait(10000));
    QVERIFY(QToolTip::text().isEmpty());
    // A failed download must not leave a request counted as in progress.
    QCOMPARE(ImageTooltip::instance().requestsInProgress(), 0);
    // The limits are kept by the shared instance, so they are put back here for later tests.
    ImageTooltip::instance().setLimits(20 * 1024 * 1024, 15000);
}

void tst_MDEditView::typewriterModeCentresTheCursor()
{
    settings().setSubValue(u"textEditor"_s, u"alwaysCenter"_s, true);
    QString text;
    for (int i = 0; i < 60; ++i)
        text += u"line %1\n"_s.arg(i);
    setMarkedText(*edit, text + u"last|"_s);
    edit->centerCursor();
    const int middle = edit->viewport()->rect().center().y();
    // A tolerance of 2 px allows for rounding between the caret and viewport centres.
    QVERIFY(qAbs(edit->cursorRect().center().y() - middle) <= 2);
    // The last line too can stand in the middle.
    QTest::keyClick(edit.get(), Qt::Key_Up);
    QTest::keyClick(edit.get(), Qt::Key_Down);
    QVERIFY2(qAbs(edit->cursorRect().center().y() - middle) <= 2,
             qPrintable(QString::number(edit->cursorRect().center().y())));
}

void tst_MDEditView::focusModeFollowsTheCursor_data()
{
    // The setting is either a mode name or false, so a JSON value carries both.
    QTest::addColumn<QJsonValue>("mode");
    QTest::addColumn<bool>("dims");
    QTest::newRow("sentence: the paragraph left behind is dimmed") << QJsonValue(u"sentence"_s) << true;
    QTest::newRow("line: the paragraph left behind is dimmed") << QJsonValue(u"line"_s) << true;
    QTest::newRow("paragraph: the paragraph left behind is dimmed") << QJsonValue(u"paragraph"_s) << true;
    QTest::newRow("off: nothing is dimmed") << QJsonValue(false) << false;
}

void tst_MDEditView::focusModeFollowsTheCursor()
{
    QFETCH(QJsonValue, mode);
    QFETCH(bool, dims);
    // The alpha of the text colour at a position of a block (opaque where nothing is set).
    const auto alphaAt = [](const QTextBlock &block, int position) {
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            if (range.start <= position && position < range.start + range.length
                && range.format.hasProperty(QTextFormat::ForegroundBrush))
                return range.format.foreground().color().alpha();
        }
        return 255;
    };
    settings().setSubValue(u"textEditor"_s, u"focusMode"_s, mode);
    setMarkedText(*edit, u"Fi|rst words here.\n\nOther paragraph."_s);
    const QTextBlock first = edit->document()->firstBlock();
    const QTextBlock last = edit->document()->lastBlock();
    // Before the cursor moves, the first paragraph, where it stands, is fully opaque.
    QCOMPARE(alphaAt(first, 1), 255);

    edit->setFocus();
    QTest::keyClick(edit.get(), Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End then Home leaves the cursor at the start of the last block, another paragraph.
    QTest::keyClick(edit.get(), Qt::Key_Home);
    QCOMPARE(edit->textCursor().block(), last);
    // Every mode except false dims the left paragraph at position 1, which is outside any sentence
    // or line the cursor is in.
    QVERIFY2((alphaAt(first, 1) < 255) == dims, qPrintable(QString::number(alphaAt(first, 1))));
    QCOMPARE(alphaAt(last, 1), 255);

    // And back: the paragraph the cursor returns to is in focus again.
    QTest::keyClick(edit.get(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(alphaAt(first, 1), 255);
    QVERIFY((alphaAt(last, 1) < 255) == dims);
}

// Builds main for the test, and the moc include supplies the meta code for the Q_OBJECT classes in
// this file.
QTEST_MAIN(tst_MDEditView)
#include "tst_mdeditview.moc"
