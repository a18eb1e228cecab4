#pragma once
// The clip-art gallery as the image dialog's tree shows it, read from
// "Images/Gallery.lst" in the program folder: one gallery file a line, each
// an INI file naming its folders and their pictures.  Every node has a key:
// a gallery its file's path, a folder the gallery's path, ":" and its
// number, a picture its file's path.  Keys are unique: a repeated one is
// left out.  A gallery, folder or picture whose path would leave the Images
// folder is left out too.

#include <QString>
#include <functional>
#include <vector>

namespace platform {
class ProfileFile;
}

struct ClipartNode {
  enum class Kind { Gallery, Folder, Picture };
  Kind kind = Kind::Gallery;
  QString key;
  QString text;
  int parent = -1;  // index of the parent node; -1 for a gallery
};

// The nodes in tree order (each parent before its children).  A missing
// list gives no nodes; a missing gallery file gives its node, named
// "Untitled Gallery", with nothing under it.
std::vector<ClipartNode> ReadClipartGallery(const QString& imagesFolder);

// The same over a list's text, reading each gallery file through `read`.
using GalleryReader = std::function<platform::ProfileFile(const QString& path)>;
std::vector<ClipartNode> ClipartTree(const QString& imagesFolder, const QString& listText, const GalleryReader& read);

// "Images" in the program folder.
QString ClipartImagesFolder();

// Gallery files are told by ".GAL" in their path, in any case.
bool IsGalleryFile(const QString& path);
