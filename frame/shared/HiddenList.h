#pragma once
// A hidden list used as a table: rows of an item text and sub-items, indexed
// from 1 as the list controls were.  The document mirror, a window's share
// settings row and open-tag log, and the style sheet editor's rule list are
// all of this kind; the rule list is shown through a view that follows it.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// A cell whose text is made only when someone reads it.  The editors write
// their whole rich text into the document mirror on every change; holding a
// snapshot there instead of its serialised form keeps a keystroke cheap.
class LazyText {
 public:
  virtual ~LazyText() = default;
  virtual QString text() const = 0;
};

class HiddenList {
 public:
  struct Item {
    QString text;
    QStringList subItems;  // sub-item k is subItems[k - 1]

    // Lazy cells, by sub-item (may be shorter than subItems; null: plain).
    std::vector<std::shared_ptr<const LazyText>> lazySubItems;

    QString subItem(int k) const {
      if (const LazyText* lazy = lazySubItem(k)) return lazy->text();
      return k >= 1 && k <= subItems.size() ? subItems[k - 1] : QString();
    }
    void setSubItem(int k, const QString& value) {
      if (k < 1) return;
      while (subItems.size() < k) subItems.append(QString());
      subItems[k - 1] = value;
      if (static_cast<size_t>(k) <= lazySubItems.size()) lazySubItems[static_cast<size_t>(k - 1)].reset();
    }
    // Sets a sub-item whose text is made when it is read.
    void setLazySubItem(int k, std::shared_ptr<const LazyText> cell) {
      if (k < 1) return;
      setSubItem(k, QString());
      if (lazySubItems.size() < static_cast<size_t>(k)) lazySubItems.resize(static_cast<size_t>(k));
      lazySubItems[static_cast<size_t>(k - 1)] = std::move(cell);
    }
    // The lazy cell of a sub-item, or nullptr when it holds plain text.
    const LazyText* lazySubItem(int k) const {
      return k >= 1 && static_cast<size_t>(k) <= lazySubItems.size() ? lazySubItems[static_cast<size_t>(k - 1)].get()
                                                                        : nullptr;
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
    items_.push_back(Item{text, subItems, {}});
    if (onChange) onChange(Change::Added, count());
    return count();
  }
  bool remove(int i) {
    if (i < 1 || i > count()) return false;
    items_.erase(items_.begin() + (i - 1));
    if (onChange) onChange(Change::Removed, i);
    return true;
  }
  void clear() {
    items_.clear();
    if (onChange) onChange(Change::Cleared, 0);
  }
  // Told after each add (the new item's index), remove (the index it had)
  // and clear (0), for a list that something shows; changes made through
  // item() are not told.
  enum class Change { Added, Removed, Cleared };
  std::function<void(Change, int index)> onChange;

  // The first item whose text equals `text` exactly, or 0.
  int find(const QString& text) const {
    for (int i = 0; i < count(); ++i)
      if (items_[static_cast<size_t>(i)].text == text) return i + 1;
    return 0;
  }

 private:
  std::vector<Item> items_;
};
