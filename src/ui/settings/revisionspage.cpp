/*
 * Shows the project's revision settings and writes every change back at once. Each band below gets
 * one spin box, the number of revisions kept per the band's period, while a stored rule holds the
 * spacing between revisions instead. Loading divides a band's period by the stored spacing and
 * saving divides the period by the count. Any spin change rewrites the whole rule list, one rule
 * per band in table order, and on loading a rule is matched back to its band by maxAge alone.
 */
#include "ui/settings/revisionspage.h"

#include "core/settings/settings.h"
#include "ui/settings/settingspage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {
// maxAge and period are in seconds, as the labels show (600 is the last 10 minutes); the band with
// no maxAge covers every older revision.
struct Band
{
    std::optional<qint64> maxAge;
    double period;
    const char *label;
};

// Age limit of each band, and the period its count of revisions is given per.
const Band bands[] = {
    {600, 60, QT_TRANSLATE_NOOP("RevisionsPage", "revisions per minute for the last 10 minutes")},
    {3600, 600, QT_TRANSLATE_NOOP("RevisionsPage", "revisions per 10 minutes for the last hour")},
    {86400, 3600, QT_TRANSLATE_NOOP("RevisionsPage", "revisions per hour for the last day")},
    {2592000, 86400, QT_TRANSLATE_NOOP("RevisionsPage", "revisions per day for the last month")},
    {std::nullopt, 604800, QT_TRANSLATE_NOOP("RevisionsPage", "revisions per week till the end of time")},
};
} // namespace

// The result is floored and kept in 1 to 999, the spin box range. An interval that is zero,
// negative, NaN or infinite gives 1. Example: period 600 with a stored spacing of 600 / 7, about
// 85.714, gives 7.0000001 and so 7.
int RevisionsPage::countForInterval(double period, double interval)
{
    if (!(interval > 0) || !std::isfinite(interval))
        return 1;
    // A little slack so that 60 / 7 stored as a double still reads back as 7.
    const double count = std::floor(period / interval + 1e-9);
    return int(qBound(1.0, count, 999.0));
}

RevisionsPage::RevisionsPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(settingsPage::titleLabel(tr("Revisions"), this));
    auto *explanation = new QLabel(
        tr("Revisions are a way to keep track of modifications. For each text item, it stores any changes "
           "you make to the main text, allowing you to see and restoring previous versions."),
        this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    const ProjectSettings &s = settings();
    chkRevisionsKeep = new QCheckBox(tr("Keep revisions"), this);
    chkRevisionsKeep->setChecked(s.revisionsKeep());
    layout->addWidget(chkRevisionsKeep);

    chkRevisionRemove = new QGroupBox(tr("S&mart remove"), this);
    chkRevisionRemove->setCheckable(true);
    chkRevisionRemove->setChecked(s.revisionsSmartRemove());
    auto *grid = new QGridLayout(chkRevisionRemove);
    grid->addWidget(new QLabel(tr("Keep:"), chkRevisionRemove), 0, 0, 1, 2);
    const QList<RevisionRule> rules = s.revisionRules();
    int row = 1;
    for (const Band &band : bands) {
        auto *spin = new QSpinBox(chkRevisionRemove);
        spin->setRange(1, 999);
        spin->setValue(1);
        // A stored rule whose maxAge matches no band is ignored; if several match, the last one
        // wins; a band with no rule shows 1.
        for (const RevisionRule &rule : rules) {
            if (rule.maxAge == band.maxAge)
                spin->setValue(countForInterval(band.period, rule.interval));
        }
        grid->addWidget(spin, row, 0);
        // tr here uses the RevisionsPage context, the same one the texts were marked with above,
        // so their translations are found.
        grid->addWidget(new QLabel(tr(band.label), chkRevisionRemove), row, 1);
        spnRevisions.append(spin);
        ++row;
    }
    layout->addWidget(chkRevisionRemove);

    auto *notice = new QLabel(
        QStringLiteral("<b>%1</b><br>%2")
            .arg(tr("The revisions feature has been at the source of many reported issues, so it is off by "
                    "default for new projects."),
                 tr("Would you like to help make it better? Your reports and fixes are welcome.")),
        this);
    notice->setWordWrap(true);
    layout->addWidget(notice);
    layout->addStretch();

    // Connected only after every widget holds its value, so loading writes nothing back.
    connect(chkRevisionsKeep, &QCheckBox::toggled, this, [this](bool on) {
        settings().setRevisionsKeep(on);
        Q_EMIT changed();
    });
    connect(chkRevisionRemove, &QGroupBox::toggled, this, [this](bool on) {
        settings().setRevisionsSmartRemove(on);
        Q_EMIT changed();
    });
    for (QSpinBox *spin : spnRevisions)
        connect(spin, &QSpinBox::valueChanged, this, &RevisionsPage::storeRules);
}

// Each spacing is the band's period over its count, such as 60 / 7, about 8.57 seconds; the count
// is never below 1, so there is no division by zero. The rules are written even while smart remove
// is off.
void RevisionsPage::storeRules()
{
    QList<RevisionRule> rules;
    for (int i = 0; i < spnRevisions.size(); ++i)
        rules.append({bands[i].maxAge, bands[i].period / spnRevisions[i]->value()});
    settings().setRevisionRules(rules);
    Q_EMIT changed();
}
