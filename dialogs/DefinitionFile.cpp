/*
 * Reads definition files line by line: only the first line of each for a listing, or one file
 * split into header and body.
 */
#include "dialogs/DefinitionFile.h"

#include <QDir>

#include "platform/TextFile.h"

QList<DefinitionEntry> ListDefinitionFiles(const QString& folder, const QString& pattern) {
  QList<DefinitionEntry> out;
  const QDir dir(folder);
  const QStringList names =
      dir.entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : names) {
    DefinitionEntry entry{name, {}};
    platform::LineInput input;
    // A file that is empty still gets its entry, just without a description.
    if (input.open(dir.filePath(name)) && !input.atEnd()) entry.description = input.readLine();
    out << entry;
  }
  return out;
}

std::optional<Definition> ReadDefinitionFile(const QString& path, int headerLines) {
  platform::LineInput input;
  if (!input.open(path)) return std::nullopt;
  Definition d;
  // With headerLines 2 and a one-line file, the second header line is padded and the body stays
  // empty.
  for (int i = 0; i < headerLines; ++i) d.header << (input.atEnd() ? QString() : input.readLine());
  while (!input.atEnd()) d.body += input.readLine() + QStringLiteral("\r\n");
  return d;
}
