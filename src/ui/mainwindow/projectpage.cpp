#include "ui/mainwindow/projectpage.h"

#include "core/app/functions.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "ui/mainwindow/cellbinding.h"
#include "ui/style/helplabel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
QIcon tabIcon(const QString &programName, const QString &themeName)
{
    if (!programName.isEmpty()) {
        const QIcon icon = themeIcon(programName);
        if (!icon.isNull())
            return icon;
    }
    return QIcon::fromTheme(themeName.isEmpty() ? programName : themeName);
}
} // namespace

ProjectPage::ProjectPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabMain = new QTabWidget(this);
    m_tabMain->setObjectName(QStringLiteral("tabMain"));
    m_tabMain->setDocumentMode(true);
    m_tabMain->tabBar()->hide();
    layout->addWidget(m_tabMain);

    lstCharacters = new QListView;
    lstCharacters->setObjectName(QStringLiteral("lstCharacters"));
    lstCharacters->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstPlots = new QListView;
    lstPlots->setObjectName(QStringLiteral("lstPlots"));
    treeWorld = new QTreeView;
    treeWorld->setObjectName(QStringLiteral("treeWorld"));
    treeWorld->setHeaderHidden(true);
    treeOutlineOutline = new QTreeView;
    treeOutlineOutline->setObjectName(QStringLiteral("treeOutlineOutline"));
    treeOutlineOutline->setAlternatingRowColors(true);

    m_tabMain->addTab(createGeneralTab(), QIcon::fromTheme(u"stock_view-details"_qs), tr("General"));
    m_tabMain->addTab(createSummaryTab(), QIcon::fromTheme(u"application-text-template"_qs),
                      tr("Summary"));
    m_tabMain->addTab(createListTab(lstCharacters, tr("Names"), tr("Create your characters.")),
                      tabIcon(u"characters"_qs, u"system-users"_qs), tr("Characters"));
    m_tabMain->addTab(createPlotsTab(), tabIcon(u"plots"_qs, u"view-list-tree"_qs), tr("Plots"));
    m_tabMain->addTab(
        createListTab(treeWorld, tr("World"),
                      tr("Build worlds.  Create hierarchy of broad categories down to specific details.")),
        tabIcon(u"world"_qs, u"applications-internet"_qs), tr("World"));
    m_tabMain->addTab(createListTab(treeOutlineOutline, tr("Outline"),
                                    tr("Create the outline of your masterpiece.")),
                      tabIcon(u"outline"_qs, u"view-list-details"_qs), tr("Outline"));
    m_tabMain->addTab(createEditorTab(), QIcon::fromTheme(u"gtk-edit"_qs), tr("Editor"));
    auto *debug = new QWidget;
    new QVBoxLayout(debug);
    debug->layout()->addWidget(addHelp(tr("Debug info. Sometimes useful.")));
    m_tabMain->addTab(debug, QIcon::fromTheme(u"applications-debugging"_qs), tr("Debug"));
}

QLabel *ProjectPage::addHelp(const QString &text)
{
    auto *label = new helpLabel(text);
    label->hide();
    m_helpLabels.append(label);
    return label;
}

void ProjectPage::setHelpVisible(bool visible)
{
    for (QLabel *label : std::as_const(m_helpLabels))
        label->setVisible(visible);
}

QWidget *ProjectPage::createGeneralTab()
{
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->addWidget(addHelp(tr("Enter information about your book, and yourself.")));
    auto *row = new QHBoxLayout;
    row->setSpacing(24);
    outer->addLayout(row);
    outer->addStretch();

    const auto group = [&](const QString &title, const QList<QPair<QString, int>> &fields) {
        auto *box = new QGroupBox(title);
        auto *form = new QFormLayout(box);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        for (const auto &[label, column] : fields) {
            auto *edit = new QLineEdit;
            edit->setObjectName(u"txtGeneral"_qs + QString::number(column));
            if (column == 3)
                edit->setMaximumWidth(80);
            form->addRow(label, edit);
            m_flatBindings.append({new CellBinding(edit, this), {0, column}});
        }
        row->addWidget(box, 1, Qt::AlignTop);
    };
    group(tr("Book information"), {{tr("Title"), 0}, {tr("Subtitle"), 1}, {tr("Series"), 2},
                                   {tr("Volume"), 3}, {tr("Genre"), 4}, {tr("License"), 5}});
    group(tr("Author"), {{tr("Name"), 6}, {tr("Email"), 7}});
    return page;
}

QPlainTextEdit *ProjectPage::summaryEditor(int column, const QString &placeholder)
{
    auto *edit = new QPlainTextEdit;
    edit->setPlaceholderText(placeholder);
    m_flatBindings.append({new CellBinding(edit, this), {1, column}});
    return edit;
}

QWidget *ProjectPage::createSummaryTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);

    auto *situation = new QFormLayout;
    txtSummarySituation = new QLineEdit;
    txtSummarySituation->setObjectName(QStringLiteral("txtSummarySituation"));
    txtSummarySituation->setPlaceholderText(tr("What if...?"));
    m_flatBindings.append({new CellBinding(txtSummarySituation, this), {1, 0}});
    situation->addRow(tr("Situation:"), txtSummarySituation);
    layout->addLayout(situation);
    layout->addWidget(addHelp(tr("The basic situation, in the form of a 'What if...?' question. Ex: "
                                 "'What if the most dangerous\n     evil wizard wasn't able to kill "
                                 "a baby?' (Harry Potter)")));

    auto *selector = new QFormLayout;
    m_cmbSummary = new QComboBox;
    m_cmbSummary->setObjectName(QStringLiteral("cmbSummary"));
    m_cmbSummary->addItems({tr("One sentence"), tr("One paragraph"), tr("One page"), tr("Full")});
    selector->addRow(tr("Summary:"), m_cmbSummary);
    layout->addLayout(selector);
    layout->addWidget(addHelp(tr("Take time to think about a one sentence (~50 words) summary of "
                                 "your book. Then expand it to\n     a paragraph, then to a page, "
                                 "then to a full summary.")));

    m_stkSummary = new QStackedWidget;
    m_stkSummary->setObjectName(QStringLiteral("stkSummary"));
    const QStringList titles{tr("One sentence summary"), tr("One paragraph summary"),
                             tr("Expand each sentence of your one paragraph summary to a paragraph"),
                             tr("Full summary")};
    const QStringList leftTitles{QString(), tr("One sentence summary"), tr("One paragraph summary"),
                                 tr("One page summary")};
    for (int level = 0; level < 4; ++level) {
        auto *pageWidget = new QWidget;
        auto *row = new QHBoxLayout(pageWidget);
        row->setContentsMargins(0, 0, 0, 0);
        if (level > 0) {
            auto *left = new QVBoxLayout;
            left->addWidget(new QLabel(u"<b>"_qs + leftTitles[level] + u"</b>"_qs));
            left->addWidget(summaryEditor(level, QString()));
            row->addLayout(left, 1);
        }
        auto *right = new QVBoxLayout;
        right->addWidget(new QLabel(u"<b>"_qs + titles[level] + u"</b>"_qs));
        QPlainTextEdit *editor = summaryEditor(level + 1, QString());
        editor->setObjectName(u"txtSummaryLevel"_qs + QString::number(level + 1));
        right->addWidget(editor);
        auto *count = new QLabel;
        count->setObjectName(u"lblSummaryWCLevel"_qs + QString::number(level + 1));
        right->addWidget(count);
        row->addLayout(right, 1);
        summaryEditors.append(editor);
        summaryWordCounts.append(count);
        connect(editor, &QPlainTextEdit::textChanged, this, [this, level] { updateWordCount(level); });
        updateWordCount(level);
        m_stkSummary->addWidget(pageWidget);
    }
    layout->addWidget(m_stkSummary, 1);
    connect(m_cmbSummary, &QComboBox::currentIndexChanged, m_stkSummary, &QStackedWidget::setCurrentIndex);
    connect(m_stkSummary, &QStackedWidget::currentChanged, m_cmbSummary, &QComboBox::setCurrentIndex);
    m_cmbSummary->setCurrentIndex(0);
    return page;
}

void ProjectPage::updateWordCount(int level)
{
    const int words = wordCount(summaryEditors.value(level)->toPlainText());
    QString pages;
    if (level >= 2)
        pages = tr(" (~%1 pages)").arg(QString::number((words / 25) / 10.0, 'f', 1));
    summaryWordCounts.value(level)->setText(tr("Words: %1%2").arg(words).arg(pages));
}

QWidget *ProjectPage::createListTab(QAbstractItemView *view, const QString &title,
                                    const QString &help)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(addHelp(help));
    auto *box = new QGroupBox(title);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(view);
    layout->addWidget(box, 1);
    return page;
}

QWidget *ProjectPage::createPlotsTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(addHelp(tr("Develop plots.")));
    auto *splitter = new QSplitter(page);
    auto *plots = new QGroupBox(tr("Plots"));
    new QVBoxLayout(plots);
    plots->layout()->addWidget(lstPlots);
    splitter->addWidget(plots);

    auto *summary = new QGroupBox(tr("Summary"));
    auto *summaryLayout = new QVBoxLayout(summary);
    m_cmbBookSummary = new QComboBox;
    m_cmbBookSummary->addItems({tr("One paragraph"), tr("One page"), tr("Full")});
    m_txtBookSummary = new QPlainTextEdit;
    m_bookSummaryBinding = new CellBinding(m_txtBookSummary, this);
    summaryLayout->addWidget(m_cmbBookSummary);
    summaryLayout->addWidget(m_txtBookSummary);
    connect(m_cmbBookSummary, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_project)
            m_bookSummaryBinding->bind(m_project->mdlFlatData(), 1, index + 2);
    });
    splitter->addWidget(summary);
    splitter->setStretchFactor(0, 20);
    splitter->setStretchFactor(1, 30);
    layout->addWidget(splitter, 1);
    m_panels.append({tr("Book summary"), summary, 3, false});
    return page;
}

QWidget *ProjectPage::createEditorTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(addHelp(tr("Write.")));
    auto *vertical = new QSplitter(Qt::Vertical, page);
    auto *horizontal = new QSplitter(Qt::Horizontal, vertical);

    treeRedacOutline = new QTreeView;
    treeRedacOutline->setObjectName(QStringLiteral("treeRedacOutline"));
    treeRedacOutline->setHeaderHidden(true);
    treeRedacOutline->setFrameShape(QFrame::NoFrame);
    treeRedacOutline->setEditTriggers(QAbstractItemView::EditKeyPressed);
    horizontal->addWidget(treeRedacOutline);

    txtRedacText = new QPlainTextEdit;
    txtRedacText->setObjectName(QStringLiteral("txtRedacText"));
    txtRedacText->setFrameShape(QFrame::NoFrame);
    txtRedacText->setPlaceholderText(tr("Select a text in the project tree to write it."));
    m_textBinding = new CellBinding(txtRedacText, this);
    horizontal->addWidget(txtRedacText);

    auto *metadata = new QLabel(tr("Metadata"));
    metadata->setAlignment(Qt::AlignCenter);
    horizontal->addWidget(metadata);
    horizontal->setStretchFactor(0, 30);
    horizontal->setStretchFactor(1, 40);
    horizontal->setStretchFactor(2, 30);

    auto *storyline = new QLabel(tr("Story line"));
    storyline->setAlignment(Qt::AlignCenter);
    vertical->addWidget(storyline);
    vertical->setStretchFactor(0, 75);
    vertical->setStretchFactor(1, 25);
    layout->addWidget(vertical, 1);

    m_panels.append({tr("Project tree"), treeRedacOutline, 6, true});
    m_panels.append({tr("Metadata"), metadata, 6, false});
    m_panels.append({tr("Story line"), storyline, 6, false});
    return page;
}

void ProjectPage::reportSelection(const QString &kind, QAbstractItemView *view)
{
    const QModelIndex current = view->currentIndex();
    const bool selected = current.isValid() && view->selectionModel()->hasSelection();
    QVariant id;
    if (selected)
        id = current.siblingAtColumn(1).data();
    Q_EMIT selectionChanged(kind, id);
}

void ProjectPage::bind(Project *project)
{
    unbind();
    m_project = project;
    QStandardItemModel *flat = project->mdlFlatData();
    if (flat->rowCount() < 2)
        flat->setRowCount(2);
    if (flat->columnCount() < 8)
        flat->setColumnCount(8);
    for (const auto &[binding, cell] : std::as_const(m_flatBindings))
        binding->bind(flat, cell.first, cell.second);
    m_bookSummaryBinding->bind(flat, 1, m_cmbBookSummary->currentIndex() + 2);

    const QList<QPair<QAbstractItemView *, QAbstractItemModel *>> views{
        {lstCharacters, project->mdlCharacter()},
        {lstPlots, project->mdlPlots()},
        {treeWorld, project->mdlWorld()},
        {treeOutlineOutline, project->mdlOutline()},
        {treeRedacOutline, project->mdlOutline()}};
    const QStringList kinds{u"character"_qs, u"plot"_qs, u"world"_qs, u"outline"_qs, u"redac"_qs};
    for (int i = 0; i < views.size(); ++i) {
        QAbstractItemView *view = views[i].first;
        view->setModel(views[i].second);
        const QString kind = kinds[i];
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, kind, view] { reportSelection(kind, view); });
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, kind, view] { reportSelection(kind, view); });
    }
    for (QTreeView *tree : {treeWorld, treeRedacOutline})
        for (int column = 1; column < tree->model()->columnCount(); ++column)
            tree->hideColumn(column);
    treeWorld->expandAll();
    treeRedacOutline->expandAll();
    const QList<int> outlineColumns{Enums::Outline::title, Enums::Outline::POV,
                                    Enums::Outline::label, Enums::Outline::status,
                                    Enums::Outline::compile, Enums::Outline::wordCount,
                                    Enums::Outline::goal};
    for (int column = 0; column < treeOutlineOutline->model()->columnCount(); ++column)
        treeOutlineOutline->setColumnHidden(column, !outlineColumns.contains(column));
    treeOutlineOutline->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    treeOutlineOutline->header()->setStretchLastSection(false);
    treeOutlineOutline->expandAll();

    connect(treeRedacOutline->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid()
                    && current.siblingAtColumn(Enums::Outline::type).data().toString()
                           != QLatin1String("folder"))
                    m_textBinding->bind(current.siblingAtColumn(Enums::Outline::text));
                else
                    m_textBinding->unbind();
            });
}

void ProjectPage::unbind()
{
    for (const auto &[binding, cell] : std::as_const(m_flatBindings))
        binding->unbind();
    m_bookSummaryBinding->unbind();
    m_textBinding->unbind();
    for (QAbstractItemView *view : QList<QAbstractItemView *>{lstCharacters, lstPlots, treeWorld,
                                                              treeOutlineOutline, treeRedacOutline}) {
        if (view->selectionModel())
            disconnect(view->selectionModel(), nullptr, this, nullptr);
        QItemSelectionModel *old = view->selectionModel();
        view->setModel(nullptr);
        if (old)
            old->deleteLater();
    }
    m_project = nullptr;
}
