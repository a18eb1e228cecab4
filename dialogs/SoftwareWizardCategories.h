#pragma once
// The software archives wizard's category tree as a model: category nodes
// at the top in the order added (a key, the first name, and the shown name),
// file nodes under them keyed by their source path.  Category names become a
// folder and a page of the site, so they are checked first: no separators,
// not "." or "..", and unique ignoring case.  Keys are hashed and each
// category keeps the list of its file nodes, so big archives stay fast.

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class SoftwareWizardCategories {
 public:
  enum class Refusal { None, BadName, NotUnique, Duplicate, NoCategory };

  static QString message(Refusal refusal);

  // Adds a category; the key and the shown name are `name`.
  Refusal addCategory(const QString& name);
  // A new shown name for the category at `index`; the key stays.
  Refusal renameCategory(int index, const QString& name);
  // Places `path` under the category at `category`.  A path already in the
  // tree is refused.
  Refusal addFile(int category, const QString& path);
  // Takes the file node out; false when there is none.
  bool removeFile(const QString& path);
  void clear();

  int categoryCount() const { return static_cast<int>(categories_.size()); }
  QString categoryKey(int index) const { return categories_[static_cast<size_t>(index)].key; }
  QString categoryName(int index) const { return categories_[static_cast<size_t>(index)].name; }
  // The category of a placed file, -1 when it is not placed.
  int categoryOfFile(const QString& path) const;
  // The file nodes of a category, in the order they were placed.
  QStringList filesOf(int category) const;
  // Every file node, in the order placed, with its category.
  struct Placed {
    QString path;
    int category;
  };
  std::vector<Placed> placedFiles() const;
  bool empty() const { return categories_.empty(); }

 private:
  struct Category {
    QString key;
    QString name;
    std::vector<qint64> files;  // file ids, placing order
  };
  struct File {
    QString path;
    int category = -1;
  };
  // Whether `name` collides with another category than `except`.
  bool taken(const QString& name, int except) const;

  std::vector<Category> categories_;
  QHash<QString, int> folded_;  // key and shown name, case folded -> category
  QHash<QString, qint64> fileIds_;
  QHash<qint64, File> files_;
  qint64 nextFile_ = 0;
};

// A category name may become a folder and a page name.
bool IsCategoryName(const QString& name);
