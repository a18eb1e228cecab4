/*
 * Keeps the user's tags as numbered settings and offers them as menu entries. The menu works on a
 * copy taken by RefreshUserTags, so a change written to the settings reaches it at the next
 * refresh.
 */
#include "editor/UserTags.h"

#include "editor/EditUserTag.h"
#include "editor/ViewUserTag.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/Settings.h"
#include "platform/richtext/RichTextBox.h"

namespace {
const QString kSection = QStringLiteral("CustomTags");

int numTags() {
  bool ok = false;
  // Text that is not a number, is out of int range or is negative counts as no tags.
  const int n = ReadSetting(QString(), kSection, QStringLiteral("NumTags"), "0").trimmed().toInt(&ok);
  return ok && n > 0 ? n : 0;
}
}  // namespace

namespace UserTags {

std::vector<UserTag> read() {
  std::vector<UserTag> tags;
  const int n = numTags();
  for (int i = 1; i <= n; ++i) {
    tags.push_back({ReadSetting(QString(), kSection, QStringLiteral("TagName%1").arg(i), "Untitled"),
                    ReadSetting(QString(), kSection, QStringLiteral("TagTag%1").arg(i), "")});
  }
  return tags;
}

void write(const std::vector<UserTag>& tags) {
  // Writing two tags over three leaves TagName3 stored, but the new count keeps read() from
  // reaching it.
  WriteSetting(QString(), kSection, QStringLiteral("NumTags"), QString::number(tags.size()));
  for (size_t i = 0; i < tags.size(); ++i) {
    WriteSetting(QString(), kSection, QStringLiteral("TagName%1").arg(i + 1), tags[i].name);
    WriteSetting(QString(), kSection, QStringLiteral("TagTag%1").arg(i + 1), tags[i].text);
  }
}

}  // namespace UserTags

UserTagMenu::UserTagMenu() : entries_{{QStringLiteral("&Edit..."), {}}, {QStringLiteral("&View..."), {}}} {}

void UserTagMenu::RefreshUserTags() {
  // Keeps the two fixed entries and drops the old tags, so TagName1 lands at entry 2.
  entries_.resize(2);
  for (const UserTag& tag : UserTags::read()) entries_.push_back({tag.name, tag.text});
}

void UserTagMenu::user_tag(int index, TessarinApp& app, DocumentWindow& window) const {
  if (index == 0) {
    EditUserTag::showFor(app);
  } else if (index == 1) {
    ViewUserTag::showFor(app);
  } else if (index >= 2 && index < static_cast<int>(entries_.size())) {
    if (richtext::RichTextBox* box = window.editBox()) box->setSelText(entries_[static_cast<size_t>(index)].text);
  }
}
