/*
 * Builds two groups of line edits, the book's facts and the author, each bound to one cell in row
 * 0 of the flat data model. The column of each edit is its position in m_bindings, which follows
 * the order of the fields in the two group calls: title 0 through license 5, then author name 6
 * and email 7. Reordering or inserting a field therefore moves every later edit to another column.
 */
#include "ui/mainwindow/tabs/generaltab.h"

#include "core/models/project.h"
#include "ui/common/cellbinding.h"
#include "ui/mainwindow/tabs/tabwidgets.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>

GeneralTab::GeneralTab(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->addWidget(tabwidgets::help(tr("Enter information about your book, and yourself."), this));
    auto *row = new QHBoxLayout;
    row->setSpacing(24);
    outer->addLayout(row);
    outer->addStretch();

    // Each field holds the address of a member pointer so the shared lambda can create the edit
    // and store it there.
    struct Field
    {
        QLineEdit **edit;
        const char *name;
        QString label;
    };
    const auto group = [&](const QString &title, const QList<Field> &fields) {
        auto *box = new QGroupBox(title, this);
        auto *form = new QFormLayout(box);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        for (const Field &field : fields) {
            *field.edit = tabwidgets::lineEdit(QString::fromLatin1(field.name), box);
            form->addRow(field.label, *field.edit);
            // Appending in field order is what gives each binding its column in bind.
            m_bindings.append(new CellBinding(*field.edit, this));
        }
        row->addWidget(box, 1, Qt::AlignTop);
    };
    group(tr("Book information"), {{&txtGeneralTitle, "txtGeneralTitle", tr("Title")},
                                   {&txtGeneralSubtitle, "txtGeneralSubtitle", tr("Subtitle")},
                                   {&txtGeneralSerie, "txtGeneralSerie", tr("Series")},
                                   {&txtGeneralVolume, "txtGeneralVolume", tr("Volume")},
                                   {&txtGeneralGenre, "txtGeneralGenre", tr("Genre")},
                                   {&txtGeneralLicense, "txtGeneralLicense", tr("License")}});
    group(tr("Author"), {{&txtGeneralAuthor, "txtGeneralAuthor", tr("Name")},
                         {&txtGeneralEmail, "txtGeneralEmail", tr("Email")}});
    // This runs after group has created the edit the member points to.
    txtGeneralVolume->setMaximumWidth(80);
}

void GeneralTab::bind(Project *project)
{
    // The loop index is the column: binding 3, the volume edit, edits row 0, column 3.
    for (int column = 0; column < m_bindings.size(); ++column)
        m_bindings[column]->bind(project->mdlFlatData(), 0, column);
}

void GeneralTab::unbind()
{
    for (CellBinding *binding : std::as_const(m_bindings))
        binding->unbind();
}
