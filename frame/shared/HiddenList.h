#pragma once
// A hidden list used as a table: rows of an item text and sub-items, indexed
// from 1 as the list controls were.  The document mirror, a window's share
// settings row and open-tag log, and the style sheet editor's rule list are
// all of this kind; none of them is ever shown.

#include <QString>
#include <QStringList>
#include <vector>

class HiddenList {
 public:
  struct Item {
    QString text;
    QStringList subItems;  // sub-item k is subItems[k - 1]

    QString subItem(int k) const { return k >= 1 && k <= subItems.size() ? subItems[k - 1] : QString(); }
    void setSubItem(int k, const QString& value) {
      if (k < 1) return;
      while (subItems.size() < k) subItems.append(QString());
      subItems[k - 1] = value;
    }
  };

  int count() const { return static_cast<int>(items_.size()); }
  // Item i (from 1); nullptr when there is none.
  Item* item(int i) { return i >= 1 && i <= count() ? &items_[static_cast<size_t>(i - 1)] : nullptr; }
  const Item* item(int i) const {
    return i >= 1 && i <= count() ? &items_[static_cast<size_t>(i - 1)] : nullptr;
  }
  // Appends an item and returns its index.
  int add(const QString& text, const QStringList& subItems = {}) {
    items_.push_back({text, subItems});
    return count();
  }
  bool remove(int i) {
    if (i < 1 || i > count()) return false;
    items_.erase(items_.begin() + (i - 1));
    return true;
  }
  void clear() { items_.clear(); }
  // The first item whose text equals `text` exactly, or 0.
  int find(const QString& text) const {
    for (int i = 0; i < count(); ++i)
      if (items_[static_cast<size_t>(i)].text == text) return i + 1;
    return 0;
  }

 private:
  std::vector<Item> items_;
};
