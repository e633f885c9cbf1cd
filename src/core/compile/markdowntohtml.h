#pragma once

#include "core/app/libraryversion.h"

// Markdown to an HTML fragment (no document head) through cmark-gfm with its default options
// and no extensions, as the built-in HTML format and the previews use it.
QString markdownToHtml(const QString &markdown);
// Whether the converter is built in; the HTML format is offered only then.
bool markdownToHtmlAvailable();
// The cmark-gfm the program runs with and the one it was built against.
LibraryVersion markdownLibraryVersion();
