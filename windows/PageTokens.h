#pragma once
// Reading a page's tag tokens for the renderer: the token file whole, and the
// text the page holds behind its last tag, which the token file leaves out.

#include <QString>
#include <optional>

// The token file's text, or nullopt (and `error`) when it cannot be read or
// is larger than the renderer takes.
std::optional<QString> ReadTokenFile(const QString& path, QString* error = nullptr);

// The text behind a page's last tag (all of it when the page has no tag), as
// the tokenizer joins the page's lines.  Drawing it too keeps the last run of
// a page that ends in text, as the visual page editor's own files do.
QString TextAfterLastTag(const QString& joinedPage);
