// Reads arbitrary bytes as a project file.  Besides not crashing, a read keeps
// to the counts it found and stops at an unnamed folder, and what it read,
// written back out, reads again to as many files (a folder name of blanks
// alone reads back as unnamed, so folders may only get fewer).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "platform/ProfileFile.h"
#include "platform/TextFile.h"
#include "project/ProjectFileFormat.h"

using namespace ProjectFormat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const ProjectRead read = readProject(platform::ProfileFile::fromText(platform::decodeText(bytes)),
                                       QStringLiteral("01-01-2000"));
  if (!read.countsRead()) return 0;
  const int folders = std::max<int>(0, *read.NumFolders);
  const int files = std::max<int>(0, *read.NumFiles);
  if (int(read.folders.size()) > folders || int(read.files.size()) != files) std::abort();
  if (read.unnamedFolder && int(read.folders.size()) != read.unnamedFolder - 1) std::abort();
  for (const ProjectFolderEntry& f : read.folders)
    if (f.Name.isEmpty()) std::abort();

  ProjectHeader header{read.ProjectName, read.ProjectCreator, read.BaseURL, read.IndexFile, 0, 0};
  const ProjectRead again =
      readProject(platform::ProfileFile::fromText(projectText(header, read.folders, read.files)), QString());
  if (!again.countsRead() || again.folders.size() > read.folders.size() || again.files.size() != read.files.size())
    std::abort();
  return 0;
}
