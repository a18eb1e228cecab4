#pragma once
// The format of one character and of one paragraph, and the table that gives
// each distinct format a small number, so that the runs hold numbers only.
#include <QHash>
#include <QString>

#include <vector>

namespace richtext {

// Colours are blue-green-red numbers: 255 is red, 16711680 blue.
struct CharFormat {
  int color = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeThru = false;
  QString fontName = QStringLiteral("Courier New");
  int halfPoints = 20;  // font size in half points (10 pt)

  double fontSize() const { return halfPoints / 2.0; }
  bool operator==(const CharFormat&) const = default;
};

size_t qHash(const CharFormat& format, size_t seed = 0);

enum Alignment : int { rtfLeft = 0, rtfRight = 1, rtfCenter = 2 };

struct ParaFormat {
  int alignment = rtfLeft;
  bool bullet = false;
  bool operator==(const ParaFormat&) const = default;
};

size_t qHash(const ParaFormat& format, size_t seed = 0);

// Numbers formats in the order they are first seen; a number never changes
// its meaning, so runs, undo records and snapshots can all keep numbers.
template <typename Format>
class FormatTable {
 public:
  int intern(const Format& format) {
    auto found = index_.constFind(format);
    if (found != index_.constEnd()) return *found;
    int id = static_cast<int>(formats_.size());
    formats_.push_back(format);
    index_.insert(format, id);
    return id;
  }
  const Format& at(int id) const { return formats_[static_cast<size_t>(id)]; }
  const std::vector<Format>& all() const { return formats_; }
  int size() const { return static_cast<int>(formats_.size()); }

 private:
  std::vector<Format> formats_;
  QHash<Format, int> index_;
};

}  // namespace richtext
