/*
 * Tests the export settings panel by driving its controls with the mouse and keyboard through a
 * small language of steps. It checks the value the panel writes into its ExporterSettings, and
 * that a panel rebuilt from those settings shows the same. Helpers find controls by object name
 * and first open the tool box page and any collapsed group holding them. Another helper reads
 * every named control back as "name=value" lines for comparison. Further tests load stored
 * settings into a fresh panel, remove a replacement row, and check that a ticked transformation
 * changes the preview in an exporter dialog.
 */
#include "common/testhelpers.h"

#include "core/compile/exportersettings.h"
#include "core/compile/pellucidanexporter.h"
#include "core/models/flatdata.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/exporters/exporterdialog.h"
#include "ui/exporters/exportpreviewpanel.h"
#include "ui/exporters/exportsettingspanel.h"
#include "ui/style/collapsiblegroupbox2.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QToolBox>
#include <QToolButton>

// Steps are "click:name", "custom:name" (the last entry, "Custom", chosen from the keyboard),
// "type:name:text", "clear:name", "add" (a replacement row), "cell:row:column:text" (typed into
// the replacement table) and "tick:row:column" (a check box of the replacement table).
class tst_exportsettingspanel : public QObject
{
    Q_OBJECT

private:
    // Holds the isolated user settings for the whole run.
    QTemporaryDir m_dir;

    // Opens the tool box page holding `widget`, as a user would before touching it.
    static void reveal(exportSettingsPanel &panel, QWidget *widget)
    {
        QToolBox *box = panel.toolBox();
        for (int page = 0; page < box->count(); ++page) {
            if (box->widget(page)->isAncestorOf(widget)) {
                box->setCurrentIndex(page);
                break;
            }
        }
        // Walks up from the widget and clicks open each collapsed collapsibleGroupBox2 on the way,
        // because a control inside a closed group cannot take clicks.
        for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget())
            if (auto *group = qobject_cast<collapsibleGroupBox2 *>(parent); group && !group->isExpanded())
                QTest::mouseClick(group->button(), Qt::LeftButton);
        QTRY_VERIFY(widget->isVisible());
        // The current page may be a scroll area. Scrolling the widget into view keeps the click
        // coordinates inside the viewport.
        if (auto *scroll = qobject_cast<QScrollArea *>(box->currentWidget()))
            scroll->ensureWidgetVisible(widget);
    }

    template<typename T>
    static T *named(exportSettingsPanel &panel, const QString &name)
    {
        // A missing name is logged before null is returned, so a failing step shows which object
        // name was wrong.
        T *widget = panel.findChild<T *>(name);
        if (!widget)
            qWarning("no widget %s", qPrintable(name));
        return widget;
    }

    static QTableWidget *replacements(exportSettingsPanel &panel)
    {
        return panel.findChild<QTableWidget *>(QStringLiteral("tblReplacements"));
    }

    // Applies the steps in order. It stops with false on an unknown verb, a missing control, or a
    // table editor that fails to open or close, so a mistyped step fails the test. Text after the
    // name is joined again on ':', so typed text may hold colons: "type:txtX:a:b" types "a:b".
    static bool run(exportSettingsPanel &panel, const QStringList &steps)
    {
        for (const QString &step : steps) {
            const QStringList parts = step.split(QLatin1Char(':'));
            const QString verb = parts.first();
            if (verb == u"click") {
                auto *check = named<QCheckBox>(panel, parts[1]);
                if (!check)
                    return false;
                reveal(panel, check);
                QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
            } else if (verb == u"custom") {
                auto *combo = named<QComboBox>(panel, parts[1]);
                if (!combo)
                    return false;
                reveal(panel, combo);
                combo->setFocus();
                // The End key picks the last entry from the keyboard, which sends the same change
                // signal a user's choice would.
                QTest::keyClick(combo, Qt::Key_End);
            } else if (verb == u"type" || verb == u"clear") {
                auto *field = named<QLineEdit>(panel, parts[1]);
                if (!field)
                    return false;
                reveal(panel, field);
                QTest::mouseClick(field, Qt::LeftButton);
                if (verb == u"clear") {
                    // Ctrl+A followed by Delete empties the field by keyboard, so the panel sees
                    // an ordinary edit.
                    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(field, Qt::Key_Delete);
                } else {
                    QTest::keyClicks(field, parts.mid(2).join(QLatin1Char(':')));
                }
            } else if (verb == u"add") {
                auto *add = named<QToolButton>(panel, QStringLiteral("btnReplacementAdd"));
                reveal(panel, add);
                QTest::mouseClick(add, Qt::LeftButton);
            } else if (verb == u"cell") {
                QTableWidget *table = replacements(panel);
                reveal(panel, table);
                // Row and column come from the step. For example, "cell:0:2:Mister" edits row 0,
                // column 2.
                const QModelIndex index = table->model()->index(parts[1].toInt(), parts[2].toInt());
                const QPoint centre = table->visualRect(index).center();
                // The click selects the cell and the double click opens its editor. The code then
                // waits until focus sits in a line edit inside the table.
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
                const auto editing = [table] {
                    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                    return editor && table->isAncestorOf(editor) ? editor : nullptr;
                };
                if (!QTest::qWaitFor([&] { return editing() != nullptr; }))
                    return false;
                QLineEdit *editor = editing();
                QTest::keyClicks(editor, parts.mid(3).join(QLatin1Char(':')));
                // Return commits the typed text to the cell and closes the editor.
                QTest::keyClick(editor, Qt::Key_Return);
                // The closed editor goes away later; the next cell must not type into it.
                if (!QTest::qWaitFor([&] { return editing() == nullptr; }))
                    return false;
            } else if (verb == u"tick") {
                QTableWidget *table = replacements(panel);
                reveal(panel, table);
                // Check box columns hold a cell widget that wraps the box instead of a text item,
                // so the box is looked up inside that widget.
                QWidget *cell = table->cellWidget(parts[1].toInt(), parts[2].toInt());
                auto *check = cell ? cell->findChild<QCheckBox *>() : nullptr;
                if (!check)
                    return false;
                QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
            } else {
                return false;
            }
        }
        return true;
    }

    // Everything a user can see in the panel, to compare two panels.
    static QStringList shown(exportSettingsPanel &panel)
    {
        // Only named controls are listed, and a disabled field is marked " (off)". Each of the
        // four replacement columns is read from the check box in its cell widget or from the item
        // text, for example "cell0.1=x" or "cell0.3=1".
        QStringList state;
        for (const QCheckBox *check : panel.findChildren<QCheckBox *>())
            if (!check->objectName().isEmpty())
                state << check->objectName() + QStringLiteral("=") + QString::number(check->isChecked());
        for (const QComboBox *combo : panel.findChildren<QComboBox *>())
            if (!combo->objectName().isEmpty())
                state << combo->objectName() + QStringLiteral("=") + combo->currentText();
        for (const QLineEdit *field : panel.findChildren<QLineEdit *>())
            if (!field->objectName().isEmpty())
                state << field->objectName() + QStringLiteral("=") + field->text() +
                             (field->isEnabled() ? QString() : QStringLiteral(" (off)"));
        const QTableWidget *table = replacements(panel);
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < 4; ++column) {
                const QWidget *cell = table->cellWidget(row, column);
                state << QStringLiteral("cell%1.%2=").arg(row).arg(column) +
                             (cell ? QString::number(cell->findChild<QCheckBox *>()->isChecked())
                                   : table->item(row, column)->text());
            }
        return state;
    }

    static QJsonValue parse(const QString &json)
    {
        // The text is wrapped in brackets so that a bare scalar such as true or "\n" is parsed as
        // an array element, then taken out again.
        return QJsonDocument::fromJson(QStringLiteral("[%1]").arg(json).toUtf8()).array().first();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        testhelpers::isolateUserSettings(m_dir);
        settings().reset();
    }

    void shouldWriteWhatTheControlsShow_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // JSON
        // False where a rebuilt panel rightly shows the value another way: a custom pair that is one
        // of the drop-down's entries comes back as that entry, a custom single line feed as "Empty
        // line", and a simple-mode flag also fills the hidden per-level rows.
        QTest::addColumn<bool>("showsAlike");

        // Each row gives the steps, the section and key that are written, the expected JSON value,
        // and whether a rebuilt panel must look identical.
        QTest::newRow("dash") << QStringList{"click:chkTransformDash"} << "Transform" << "Dash" << "true" << true;
        QTest::newRow("ellipsis") << QStringList{"click:chkTransformEllipse"} << "Transform" << "Ellipse" << "true" << true;
        QTest::newRow("spaces") << QStringList{"click:chkTransformSpaces"} << "Transform" << "Spaces" << "true" << true;
        QTest::newRow("double quotes, first entry")
            << QStringList{"click:chkDoubleQuotes"} << "Transform" << "DoubleQuotes" << "\"”___“\"" << true;
        // Typed open and close marks are stored on either side of ___. Typing « and » gives
        // "«___»".
        QTest::newRow("double quotes, custom")
            << QStringList{"click:chkDoubleQuotes", "custom:cmbDoubleQuotes", "type:txtDoubleQuotesOpen:«",
                           "type:txtDoubleQuotesClose:»"}
            << "Transform" << "DoubleQuotes" << "\"«___»\"" << false;
        QTest::newRow("double quotes ticked then cleared")
            << QStringList{"click:chkDoubleQuotes", "click:chkDoubleQuotes"} << "Transform" << "DoubleQuotes"
            << "false" << true;
        QTest::newRow("single quote, custom")
            << QStringList{"click:chkSingleQuote", "custom:cmbSingleQuote", "type:txtSingleQuoteOpen:<",
                           "type:txtSingleQuoteClose:>"}
            << "Transform" << "SingleQuote" << "\"<___>\"" << true;
        // A replacement row is stored as a four-element array: the on flag, the column 1 text, the
        // column 2 text and the regular-expression flag. A new row starts switched on with the
        // flag off.
        QTest::newRow("plain replacement row")
            << QStringList{"add", "cell:0:1:Mr", "cell:0:2:Mister"} << "Transform" << "Custom"
            << R"([[true, "Mr", "Mister", false]])" << true;
        QTest::newRow("regular expression row")
            << QStringList{"add", "cell:0:1:(\\w+)@", "cell:0:2:<\\1>", "tick:0:3"} << "Transform" << "Custom"
            << R"([[true, "(\\w+)@", "<\\1>", true]])" << true;
        // Ticking column 0 of a new row turns it off, so the array starts with false and column 2
        // stays empty.
        QTest::newRow("replacement row switched off")
            << QStringList{"add", "cell:0:1:a", "tick:0:0"} << "Transform" << "Custom"
            << R"([[false, "a", "", false]])" << true;
        // The field takes the two characters backslash and n, and the settings store a real line
        // feed. On showing, the panel escapes it again, as the stored-settings test sees with
        // "\n\n".
        QTest::newRow("custom separator between texts")
            << QStringList{"custom:cmbSeparatorTT", "clear:txtSeparatorTT", "type:txtSeparatorTT:\\n* * *\\n"}
            << "Separator" << "TT" << R"("\n* * *\n")" << true;
        QTest::newRow("custom separator of one line feed")
            << QStringList{"custom:cmbSeparatorFT"} << "Separator" << "FT" << R"("\n")" << false;
        QTest::newRow("simple text titles")
            << QStringList{"click:chkContentTextTitle"} << "Content" << "TextTitle" << "true" << false;
        QTest::newRow("simple folder titles off")
            << QStringList{"click:chkContentFolderTitle"} << "Content" << "FolderTitle" << "false" << false;
        QTest::newRow("detailed mode") << QStringList{"click:chkMore"} << "Content" << "More" << "true" << true;
        // Detailed mode stores one flag per outline level, level 1 first. The arrays have two
        // entries, matching the 2 the panels are built with. Ticking level 2 text titles gives
        // [false, true]; unticking level 1 folder titles gives the same array.
        QTest::newRow("detailed text title of level 2")
            << QStringList{"click:chkMore", "click:chkLevel2TextTitle"} << "Content" << "TextTitle"
            << "[false, true]" << true;
        QTest::newRow("detailed folder title of level 1 off")
            << QStringList{"click:chkMore", "click:chkLevel1FolderTitle"} << "Content" << "FolderTitle"
            << "[false, true]" << true;
        QTest::newRow("ignore compile status")
            << QStringList{"click:chkIgnoreCompile"} << "Content" << "IgnoreCompile" << "true" << true;
        QTest::newRow("highlighter")
            << QStringList{"click:chkMarkdownHighlighter"} << "Preview" << "MarkdownHighlighter" << "true" << true;
    }

    void shouldWriteWhatTheControlsShow()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QFETCH(bool, showsAlike);
        // The Markdown format is used because its panel has the highlighter box, which the
        // plain-text panel lacks.
        const markdown format;
        exportSettingsPanel panel(&format, ExporterSettings(), nullptr, 2);
        panel.resize(520, 900);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(run(panel, steps));
        // The written value must equal the expected JSON exactly. For example, the dash row gives
        // true under Transform/Dash.
        QCOMPARE(panel.settings().value(section, key), parse(expected));

        // Built again from what was written, the panel shows the same.
        exportSettingsPanel again(&format, panel.settings(), nullptr, 2);
        // When showsAlike is false, only the written settings are compared, because the rebuilt
        // panel shows the same value in another form.
        if (showsAlike)
            QCOMPARE(shown(again), shown(panel));
        else
            QCOMPARE(again.settings().object(), panel.settings().object());
    }

    void shouldShowStoredSettings()
    {
        ExporterSettings stored;
        stored.setDoubleQuotes(QStringLiteral("«___»"));
        stored.setSingleQuote(QStringLiteral("[___]"));
        stored.setSeparator(ExporterSettings::Separator::TF, QStringLiteral("\n\n"));
        stored.setMore(true);
        stored.setLevelFlags(ExporterSettings::ContentKey::TextText, {false}); // shorter than the outline
        stored.setCustomReplacements({{true, QStringLiteral("x"), QStringLiteral("y"), true}});
        const plainText format;
        exportSettingsPanel panel(&format, stored, nullptr, 2);
        const QStringList state = shown(panel);
        // «___» matches a drop-down entry and is shown as that entry. [___] does not, so it shows
        // "Custom" with its open and close fields filled. The one-flag TextText list leaves level
        // 2 shown ticked, and the FF separator field shows a line feed but is disabled.
        for (const char *expected :
             {"cmbDoubleQuotes=«___»", "chkDoubleQuotes=1", "cmbSingleQuote=Custom", "txtSingleQuoteOpen=[",
              "txtSingleQuoteClose=]", "cmbSeparatorTF=Custom", "txtSeparatorTF=\\n\\n", "txtSeparatorFF=\\n (off)",
              "chkMore=1", "chkLevel1TextText=0", "chkLevel2TextText=1", "cell0.1=x", "cell0.2=y", "cell0.3=1"})
            QVERIFY2(state.contains(QString::fromUtf8(expected)), expected);
        // The plain-text panel has no highlighter and keeps the stored member as it is.
        QVERIFY(!panel.findChild<QCheckBox *>(QStringLiteral("chkMarkdownHighlighter")));
        // Nothing was touched, so the panel's settings still equal the stored object member for
        // member.
        QCOMPARE(panel.settings().object(), stored.object());
    }

    void shouldRemoveTheCurrentReplacementRow()
    {
        ExporterSettings stored;
        stored.setCustomReplacements({{true, QStringLiteral("a"), QStringLiteral("1"), false},
                                      {true, QStringLiteral("b"), QStringLiteral("2"), false}});
        const plainText format;
        exportSettingsPanel panel(&format, stored);
        panel.resize(520, 900);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTableWidget *table = replacements(panel);
        reveal(panel, table);
        // Clicking a cell makes row 0 the current row, which is the row the remove button acts on.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 1)).center());
        auto *remove = panel.findChild<QToolButton *>(QStringLiteral("btnReplacementRemove"));
        QTest::mouseClick(remove, Qt::LeftButton);
        const auto rows = panel.settings().customReplacements();
        QCOMPARE(rows.size(), 1);
        // Only row "b" is left, which shows that row 0 was the one removed.
        QCOMPARE(rows.first().replace, QStringLiteral("b"));
    }

    void shouldPreviewAChangedTransformation()
    {
        // The dialog starts from the saved settings; earlier previews (of any run) wrote them.
        QFile::remove(ExporterSettings::defaultPath());
        Project project;
        flatData::initFlatData(project.mdlFlatData());
        auto scene = std::make_unique<outlineItem>(nullptr, QStringLiteral("Scene"), QStringLiteral("md"));
        scene->setData(Enums::Outline::text, QStringLiteral("Wait --- the lamp..."));
        project.mdlOutline()->appendItem(std::move(scene));
        exporterDialog dialog(nullptr, &project);
        dialog.resize(1100, 800);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QComboBox *list = dialog.formatList();
        // The plain-text format is chosen explicitly, so the test does not depend on the list's
        // starting row.
        list->setCurrentIndex(list->findText(QStringLiteral("Plain text")));
        QVERIFY(dialog.settingsPanel());
        auto *dash = dialog.settingsPanel()->findChild<QCheckBox *>(QStringLiteral("chkTransformDash"));
        reveal(*dialog.settingsPanel(), dash);
        // Waits until part of the box is actually on screen, not merely visible, so the click
        // lands on it.
        QTRY_VERIFY(!dash->visibleRegion().isEmpty());
        QTest::mouseClick(dash, Qt::LeftButton, {}, QPoint(6, dash->height() / 2));
        QVERIFY(dash->isChecked());
        // The click reaches the panel's settings at once, before any preview is run.
        QVERIFY(dialog.settingsPanel()->settings().transformFlag(QStringLiteral("Dash")));
        QSignalSpy finished(&dialog, &exporterDialog::runFinished);
        QTest::mouseClick(dialog.previewButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        // The dash transformation turns " --- " into an em dash and leaves "..." as it is, and the
        // preview ends with a line feed.
        QCOMPARE(dialog.previewPanel()->shownText(), QStringLiteral("Wait — the lamp...\n"));
    }
};

QTEST_MAIN(tst_exportsettingspanel)
#include "tst_exportsettingspanel.moc"
