// The hyperlink dialog's project list and the image dialog's clip-art tree
// over arbitrary bytes taken as a project file, a gallery list and a gallery
// file.  Nothing may crash; every tree node's key is unique and stays in the
// Images folder, and every node's parent comes before it.
#include <QByteArray>
#include <QDir>
#include <QSet>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "dialogs/ClipartGallery.h"
#include "dialogs/ProjectLinks.h"
#include "platform/ProfileFile.h"
#include "platform/TextFile.h"

namespace {
[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "linklists_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text =
      platform::decodeText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  const platform::ProfileFile file = platform::ProfileFile::fromText(text);
  for (const QString& entry : ProjectLinkEntries(file))
    if (entry.isEmpty()) fail("an empty project entry");

  const QString images = QStringLiteral("/gallery/Images");
  const std::vector<ClipartNode> nodes =
      ClipartTree(images, text, [&file](const QString&) { return file; });
  QSet<QString> keys;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const ClipartNode& n = nodes[i];
    if (keys.contains(n.key)) fail("a repeated key");
    keys.insert(n.key);
    if (n.parent >= static_cast<int>(i)) fail("a parent after its child");
    if ((n.kind == ClipartNode::Kind::Gallery) != (n.parent < 0)) fail("a gallery with a parent");
    if (n.kind != ClipartNode::Kind::Folder) {
      const QString clean = QDir::cleanPath(n.key);
      if (clean != images && !clean.startsWith(images + QLatin1Char('/'))) fail("a path out of the Images folder");
    }
  }
  return 0;
}
