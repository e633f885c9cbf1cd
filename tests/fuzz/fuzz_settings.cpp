// settings.txt: loaded, every typed value read, saved and loaded again; the revision rules it
// holds thin a list of revisions with extreme times.

#include "fuzzsupport.h"

#include "core/models/outlineitem.h"
#include "core/settings/settings.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    ProjectSettings &store = settings();
    store.reset();
    // Only text that loads goes on; every getter below is then read once, so each typed value is
    // converted at least once.
    if (!store.load(QString::fromUtf8(fuzz::bytes(data, size))).ok)
        return 0;
    store.countSpaces();
    store.saveToZip();
    store.defaultTextType();
    store.autoSave();
    store.autoSaveDelay();
    store.autoSaveNoChanges();
    store.autoSaveNoChangesDelay();
    store.saveOnQuit();
    store.revisionsKeep();
    store.revisionsSmartRemove();
    store.outlineViewColumns();
    store.textEditorSetting(QStringLiteral("font"));
    store.viewSetting(QStringLiteral("Tree"), QStringLiteral("Icon"));
    const QList<RevisionRule> rules = store.revisionRules();
    constexpr qint64 low = std::numeric_limits<qint64>::min();
    constexpr qint64 high = std::numeric_limits<qint64>::max();
    // Revisions at the minimum, zero and maximum of qint64 test the rules' time arithmetic at its
    // limits.
    outlineItem::thinRevisions({{low, QStringLiteral("a")}, {0, QStringLiteral("b")}, {high, QStringLiteral("c")}},
                               rules, 1700000000);
    // The rules go back through the setter, so the saved text carries rules that have passed
    // through it.
    store.setRevisionRules(rules);
    const QString saved = store.save();
    store.reset();
    // The saved text is loaded again after a reset; the result is not checked.
    store.load(saved);
    return 0;
}
