// Reads arbitrary bytes as a site project file.  Besides not crashing, a
// project that loaded whole must write a text that reads back whole, and
// once written (which drops what the format cannot hold, such as a pair of
// quotes around a value) it must read back to the very same text.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "Sitewarden/SiteProjectFile.h"
#include "platform/ProfileFile.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const ProjectLoad load = LoadProjectIndex(platform::ProfileFile::fromText(platform::decodeText(bytes)));
  if (load.project.TotalItems() > kMaxProjectItems) std::abort();
  if (!load.complete) return 0;
  const auto reread = [](const QString& text) { return LoadProjectIndex(platform::ProfileFile::fromText(text)); };
  const ProjectLoad first = reread(ProjectFileText(load.project));
  if (!first.complete) std::abort();
  const QString once = ProjectFileText(first.project);
  const ProjectLoad second = reread(once);
  if (!second.complete || ProjectFileText(second.project) != once) std::abort();
  return 0;
}
