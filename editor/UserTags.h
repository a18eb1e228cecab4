#pragma once
// User tags: snippets of the user's own, a name and a text each, kept in the
// settings section CustomTags (NumTags, then TagName<i> and TagTag<i> from
// 1).  Entries above NumTags may remain stored; they do not count.

#include <QString>
#include <vector>

class DocumentWindow;
class TessarinApp;

struct UserTag {
  QString name;
  QString text;
};

namespace UserTags {
// The first NumTags user tags; a missing name reads "Untitled", a missing
// text "".
std::vector<UserTag> read();
// NumTags = the number of tags, then each tag under its number from 1.
void write(const std::vector<UserTag>& tags);
}  // namespace UserTags

// The code editor's User Tags submenu (user_tags): entry 0 "&Edit...",
// entry 1 "&View...", then one entry per user tag, captioned with its name.
class UserTagMenu {
 public:
  struct Entry {
    QString caption;
    QString text;  // inserted by entries 2 and above
  };

  UserTagMenu();

  // Rebuilds the user tag entries from the settings.
  void RefreshUserTags();
  const std::vector<Entry>& entries() const { return entries_; }

  // The item array user_tag: 0 opens Edit User Tags modally, 1 shows the
  // palette, 2 and above write the entry's text over the selection of
  // `window`'s editBox, unchanged and uncoloured.
  void user_tag(int index, TessarinApp& app, DocumentWindow& window) const;

 private:
  std::vector<Entry> entries_;
};
