#pragma once
// What a project may name below the publish target.  Folder paths and item
// names come from a project file, which anyone may have written, so they are
// checked before they become paths: "/" and "\" both separate, one leading
// separator is dropped, and then a path that goes up (".."), starts at a root
// or a drive ("C:"), or holds a line break or NUL is refused, as is an item
// name that is empty, "." or "..", or holds a separator.

#include <QString>
#include <QStringList>
#include <optional>

// The folder names a project folder path stands for below the target
// ("/images/gifs" -> images, gifs; "" and "/" -> none); nullopt when refused.
std::optional<QStringList> PublishFolderNames(const QString& folderPath);
bool IsPublishableName(const QString& name);

// "The name "x" cannot be published inside the target folder.  Continuing to publish project."
QString RefusedNameMessage(const QString& name);
