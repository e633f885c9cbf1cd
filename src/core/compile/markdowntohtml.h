#pragma once

class QString;

// Markdown to an HTML fragment (no document head) through cmark-gfm with its default options
// and no extensions, as the built-in HTML format and the previews use it.
QString markdownToHtml(const QString &markdown);
// Whether the converter is built in; the HTML format is offered only then.
bool markdownToHtmlAvailable();
