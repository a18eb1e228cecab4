/*
 * Builds the clip-art tree as a flat list of nodes in which children point to their parent by
 * index. ReadClipartGallery loads the list file and hands its text to ClipartTree, which takes the
 * gallery files through a reader function and so can also run on other sources. For each listed
 * gallery it adds the gallery, then each folder followed at once by that folder's pictures. Paths
 * are checked against the Images folder and keys against those already used before a node goes in.
 */
#include "dialogs/ClipartGallery.h"

#include <QDir>
#include <QSet>

#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/ProfileFile.h"
#include "platform/TextFile.h"

namespace {

// The reader's 255-character buffer: at most 254 characters come back.
constexpr int kBuffer = 255;
// Counts beyond the 16-bit positions of the original are not believed, and
// no gallery is walked for more than this many entries in all.
constexpr int kMaxCount = 32767;
constexpr long kMaxEntries = 1000000;

// The folder must already be in clean form, as only the path is cleaned here. The added slash
// matters: without it "/p/Images2" would pass as lying inside "/p/Images".
bool inside(const QString& folder, const QString& path) {
  const QString clean = QDir::cleanPath(path);
  return clean == folder || clean.startsWith(folder + QLatin1Char('/'));
}

int count(const platform::ProfileFile& file, const QString& section, const char* key) {
  bool ok = false;
  const int n = file.value(section, QLatin1String(key), QStringLiteral("0"), kBuffer).trimmed().toInt(&ok);
  // Text that is not a number counts as 0, a negative number becomes 0, and 40000 becomes 32767.
  return ok ? std::clamp(n, 0, kMaxCount) : 0;
}

}  // namespace

QString ClipartImagesFolder() { return platform::joinPath(platform::programFolder(), QStringLiteral("Images")); }

bool IsGalleryFile(const QString& path) { return path.toUpper().contains(QLatin1String(".GAL")); }

std::vector<ClipartNode> ReadClipartGallery(const QString& imagesFolder) {
  const std::optional<platform::TextFileContent> list =
      platform::readTextFile(platform::joinPath(imagesFolder, QStringLiteral("Gallery.lst")));
  if (!list) return {};
  return ClipartTree(imagesFolder, list->text, [](const QString& path) { return platform::ProfileFile::read(path); });
}

std::vector<ClipartNode> ClipartTree(const QString& imagesFolder, const QString& listText, const GalleryReader& read) {
  std::vector<ClipartNode> nodes;
  const QString images = QDir::cleanPath(imagesFolder);

  QSet<QString> keys;
  long entries = 0;
  // Gives the new node's index, which its children store as their parent, or -1 when the key is
  // already taken and nothing was added.
  auto add = [&](ClipartNode node) {
    if (keys.contains(node.key)) return -1;
    keys.insert(node.key);
    nodes.push_back(std::move(node));
    return static_cast<int>(nodes.size()) - 1;
  };

  for (const QString& line : platform::splitLines(listText)) {
    const QString name = line.trimmed();
    if (name.isEmpty() || platform::isAbsolutePath(name)) continue;
    const QString gallery = images + QLatin1Char('/') + platform::toSlashes(name);
    // A line such as "." cleans to the Images folder itself, which is no gallery file, so it is
    // passed over too.
    if (!inside(images, gallery) || QDir::cleanPath(gallery) == images) continue;
    const platform::ProfileFile file = read(gallery);
    const QString head = QStringLiteral("Clipart Gallery");
    const int top = add({ClipartNode::Kind::Gallery, gallery,
                         file.value(head, QStringLiteral("Name"), QStringLiteral("Untitled Gallery"), kBuffer), -1});
    // A gallery listed twice is skipped with all its contents. Going on would give its folders the
    // parent -1, which marks a gallery.
    if (top < 0) continue;

    const int folders = count(file, head, "NumFolders");
    // Sections are numbered from 1. The entry count runs on across galleries, folders and
    // pictures, and entries that are left out count as well, because the loop header does the
    // counting.
    for (int i = 1; i <= folders && entries < kMaxEntries; ++i, ++entries) {
      const QString section = QStringLiteral("Folder%1").arg(i);
      // The folder's path is put straight after the Images folder's.
      const QString folder =
          images + platform::toSlashes(file.value(section, QStringLiteral("Folder"), QString(), kBuffer));
      // Since the two texts are joined directly, the folder's text has to bring its own slash:
      // "/Flags" gives "Images/Flags", while "Flags" gives "ImagesFlags" and is dropped here.
      if (!inside(images, folder)) continue;
      const int parent =
          add({ClipartNode::Kind::Folder, gallery + QLatin1Char(':') + QString::number(i),
               file.value(section, QStringLiteral("Name"), QStringLiteral("Untitled Folder"), kBuffer), top});
      if (parent < 0) continue;
      const int items = count(file, section, "NumItems");
      for (int j = 1; j <= items && entries < kMaxEntries; ++j, ++entries) {
        const QString n = QString::number(j);
        // Item keys carry their number at the end, so the first picture is read from ItemSrc1 and
        // ItemName1.
        const QString src = file.value(section, QStringLiteral("ItemSrc") + n, QString(), kBuffer);
        const QString picture = folder + QLatin1Char('/') + platform::toSlashes(src);
        if (!inside(images, picture)) continue;
        // The index is not needed, as pictures have no children; a repeated picture is simply not
        // added.
        add({ClipartNode::Kind::Picture, picture,
             file.value(section, QStringLiteral("ItemName") + n, QStringLiteral("Untitled Item"), kBuffer), parent});
      }
    }
  }
  return nodes;
}
