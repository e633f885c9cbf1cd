// exporter.ini (JSON): loaded, its typed values read, written and loaded again.

#include "fuzzsupport.h"

#include "core/compile/exportersettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    ExporterSettings exporter;
    // Input that fails to load ends the run here, so the getters and the write-back below only
    // ever see settings that were accepted.
    if (!exporter.loadJson(fuzz::bytes(data, size)).ok)
        return 0;
    using Key = ExporterSettings::ContentKey;
    for (Key key : {Key::FolderTitle, Key::TextTitle, Key::TextText}) {
        exporter.simpleFlag(key);
        // levelFlags is asked for 4 levels, and contentFlag then reads each of levels 0 to 3 of
        // the same key.
        exporter.levelFlags(key, 4);
        for (int level = 0; level < 4; ++level)
            exporter.contentFlag(key, level);
    }
    using Sep = ExporterSettings::Separator;
    for (Sep which : {Sep::FF, Sep::TT, Sep::FT, Sep::TF})
        exporter.separator(which);
    exporter.more();
    exporter.ignoreCompile();
    exporter.doubleQuotes();
    exporter.singleQuote();
    exporter.customReplacements();
    exporter.previewFont();
    exporter.markdownHighlighter();
    exporter.pandocOptions();
    for (const QString &key : {QStringLiteral("Ellipse"), QStringLiteral("Dash"), QStringLiteral("Spaces")})
        exporter.transformFlag(key);
    ExporterSettings again;
    // The serialized settings are loaded into a fresh object; the result of this second load is
    // not checked, so only the round trip itself is exercised.
    again.loadJson(exporter.toJson());
    return 0;
}
