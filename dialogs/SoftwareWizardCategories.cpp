/*
 * Keeps the wizard's categories and placed files in step across four containers: the category
 * nodes, the claimed names, the id of each path and the file behind each id. The adding and
 * renaming calls check everything before they touch any of these, so a refused call changes
 * nothing. Categories are addressed by index, and an index stays valid until clear, as no call
 * removes a single category.
 */
#include "dialogs/SoftwareWizardCategories.h"

#include <algorithm>

#include "platform/Paths.h"

// The backslash is refused on top of isSafeName, since it separates folders on Windows though it
// is an ordinary character elsewhere.
bool IsCategoryName(const QString& name) {
  return platform::isSafeName(name) && !name.contains(QLatin1Char('\\'));
}

QString SoftwareWizardCategories::message(Refusal refusal) {
  switch (refusal) {
    case Refusal::BadName:
      return QStringLiteral("Category names cannot contain slashes or backslashes, or be \".\" or \"..\".");
    case Refusal::NotUnique:
      return QStringLiteral("Category names must be unique.");
    case Refusal::Duplicate:
    case Refusal::NoCategory:
      return QStringLiteral("Duplicate filenames not allowed.");
    case Refusal::None:
      break;
  }
  return {};
}

// With `except` at -1 any claim counts, as indexes start at 0. With a category's own index its own
// names do not collide, so a rename may change only the case.
bool SoftwareWizardCategories::taken(const QString& name, int except) const {
  const auto it = folded_.constFind(name.toCaseFolded());
  return it != folded_.constEnd() && *it != except;
}

SoftwareWizardCategories::Refusal SoftwareWizardCategories::addCategory(const QString& name) {
  if (!IsCategoryName(name)) return Refusal::BadName;
  if (taken(name, -1)) return Refusal::NotUnique;
  const int index = categoryCount();
  categories_.push_back({name, name, {}});
  folded_.insert(name.toCaseFolded(), index);
  return Refusal::None;
}

// One category can hold two claims. After Tools (index 0) becomes Utilities, folded_ maps both
// tools and utilities to 0; a further rename to Apps drops utilities, adds apps and keeps tools.
SoftwareWizardCategories::Refusal SoftwareWizardCategories::renameCategory(int index, const QString& name) {
  if (index < 0 || index >= categoryCount()) return Refusal::NoCategory;
  if (!IsCategoryName(name)) return Refusal::BadName;
  if (taken(name, index)) return Refusal::NotUnique;
  Category& c = categories_[static_cast<size_t>(index)];
  // The key keeps its claim; the old shown name gives its up.
  if (c.name.toCaseFolded() != c.key.toCaseFolded()) folded_.remove(c.name.toCaseFolded());
  c.name = name;
  folded_.insert(name.toCaseFolded(), index);
  folded_.insert(c.key.toCaseFolded(), index);
  return Refusal::None;
}

SoftwareWizardCategories::Refusal SoftwareWizardCategories::addFile(int category, const QString& path) {
  if (category < 0 || category >= categoryCount()) return Refusal::NoCategory;
  if (fileIds_.contains(path)) return Refusal::Duplicate;
  // Ids only grow, even across clear, so a lower id means placed earlier.
  const qint64 id = nextFile_++;
  fileIds_.insert(path, id);
  files_.insert(id, {path, category});
  categories_[static_cast<size_t>(category)].files.push_back(id);
  return Refusal::None;
}

bool SoftwareWizardCategories::removeFile(const QString& path) {
  const auto it = fileIds_.find(path);
  if (it == fileIds_.end()) return false;
  const qint64 id = *it;
  auto& list = categories_[static_cast<size_t>(files_.value(id).category)].files;
  list.erase(std::find(list.begin(), list.end(), id));
  files_.remove(id);
  fileIds_.erase(it);
  return true;
}

void SoftwareWizardCategories::clear() {
  categories_.clear();
  folded_.clear();
  fileIds_.clear();
  files_.clear();
}

int SoftwareWizardCategories::categoryOfFile(const QString& path) const {
  const auto it = fileIds_.constFind(path);
  return it == fileIds_.constEnd() ? -1 : files_.value(*it).category;
}

QStringList SoftwareWizardCategories::filesOf(int category) const {
  QStringList paths;
  for (qint64 id : categories_[static_cast<size_t>(category)].files) paths.append(files_.value(id).path);
  return paths;
}

std::vector<SoftwareWizardCategories::Placed> SoftwareWizardCategories::placedFiles() const {
  std::vector<std::pair<qint64, Placed>> all;
  all.reserve(static_cast<size_t>(files_.size()));
  for (auto it = files_.cbegin(); it != files_.cend(); ++it) all.push_back({it.key(), {it->path, it->category}});
  // QHash iterates in no set order; sorting by id brings back the placing order.
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Placed> placed;
  placed.reserve(all.size());
  for (auto& p : all) placed.push_back(std::move(p.second));
  return placed;
}
