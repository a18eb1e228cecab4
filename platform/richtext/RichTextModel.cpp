/*
 * Keeps a formatted text document whose character and paragraph formats are stored as runs of ids
 * into shared format tables. An edit changes the storage first, then hands its record to advance,
 * which raises the revision and journals what was removed, and then to the undo list; replacing
 * the whole content empties that list instead. Taking a snapshot copies no storage: it notes a
 * revision, and storageAt rebuilds that revision by playing the journal backwards over the present
 * storage. The edited signal gives the range touched, and changed tells whether the text differs.
 * Between beginBulk and endBulk, range formatting gathers its undo records and signals, so the two
 * calls have to be paired.
 */
#include "platform/richtext/RichTextModel.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>

#include "platform/Services.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/SnapshotState.h"

namespace richtext {

namespace {

// Undo keeps the last hundred actions, as the platform's control did.
constexpr size_t kUndoLimit = 100;

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

int spanTotal(const std::vector<Span>& spans) {
  int total = 0;
  for (const Span& s : spans) total += s.length;
  return total;
}

// Appends runs, joining the first to the last one when they are equal.
template <typename Spans>
void appendSpans(std::vector<Span>& to, const Spans& more) {
  // Empty runs are dropped here, so a caller may pass a gap of length zero without checking it
  // first.
  for (const Span& s : more) {
    if (s.length <= 0) continue;
    if (!to.empty() && to.back().value == s.value)
      to.back().length += s.length;
    else
      to.push_back(s);
  }
}

// Joins the format change `r` to the record `into`, whose stretch ends at
// `end`, when it comes after that stretch: the record then gives back the
// runs of the whole stretch as they were, the text between the two keeping
// the runs it has when the record is played back (nothing else touched it).
bool joinFormatRecord(EditRecord& into, int& end, const EditRecord& r) {
  // Records with paragraph runs are not joined, as only the character runs can be chained here. A
  // change that starts before `end` is refused too, since it would overlap or precede what the
  // record already gives back.
  if (!into.formatOnly || !r.formatOnly || !into.removed.paras.empty() || !r.removed.paras.empty() || r.position < end)
    return false;
  // For example, a record ending at 5 joined by a change at 8 of length 2 gains a kept run of 3,
  // then the runs of the change, and `end` becomes 10.
  appendSpans(into.removed.chars, std::initializer_list<Span>{{r.position - end, kKeepRuns}});
  appendSpans(into.removed.chars, r.removed.chars);
  end = r.position + spanTotal(r.removed.chars);
  return true;
}

}  // namespace

// --- snapshots -------------------------------------------------------------

RichTextSnapshot RichTextModel::snapshot() const {
  // Asking again at the same revision hands out the same state. current_ holds it strongly until
  // the next change, when journal lets go of it.
  auto current = current_;
  if (current && current->revision == revision_) return RichTextSnapshot(current);
  auto state = std::make_shared<SnapshotState>();
  state->model = this;
  state->revision = revision_;
  state->tables = tables_;
  // Text or RTF already made for this revision is shared with the snapshot, so it need not be
  // worked out again.
  if (textRevision_ == revision_) state->text = textCache_;
  if (rtfRevision_ == revision_) state->rtf = rtfCache_;
  // The list holds a weak reference, so it does not keep a snapshot alive; journal sees from an
  // expired one that its records can go.
  snapshots_.push_back({state, revision_});
  newestSnapshot_ = revision_;
  current_ = state;
  return RichTextSnapshot(state);
}

// Call this after the storage has changed, once for each record. The journal stores the new
// revision with the record, meaning the revision the change led to.
void RichTextModel::advance(const EditRecord& record) {
  ++revision_;
  // What the caches hold is of no use from now on; a snapshot that shares
  // them keeps its own reference.
  if (!textCache_.isNull()) textCache_ = QString();
  if (!rtfCache_.isNull()) rtfCache_ = QString();
  journal(record);
}

// current_ is dropped before the expiry test below; otherwise the model's own reference would make
// a snapshot nobody else holds look as if it were still in use.
void RichTextModel::journal(const EditRecord& record) {
  // Keep the record only while a snapshot older than it may still be read.
  if (current_) current_.reset();
  if (snapshots_.empty() && journal_.empty()) return;
  // Snapshots that are gone are seen at once; one that has been read whole
  // needs no records either, which is looked at now and then.
  const bool lookInside = (++journalCalls_ & 63) == 0;
  // Zero stands for no snapshot that needs records. A record that led to revision 7 is needed by
  // snapshots at 6 or before, so the front goes once its revision is not above the oldest one.
  quint64 oldest = 0;
  std::erase_if(snapshots_, [&](const SnapshotRef& ref) {
    if (ref.state.expired()) return true;
    if (lookInside) {
      auto s = ref.state.lock();
      if (!s || s->complete()) return true;
    }
    if (oldest == 0 || ref.revision < oldest) oldest = ref.revision;
    return false;
  });
  while (!journal_.empty() && (oldest == 0 || journal_.front().revision <= oldest)) journal_.pop_front();
  // With no reader left the change is not journalled at all, and the loop above has already
  // emptied the journal.
  if (oldest == 0) return;
  // Format changes one after another along the text, with no snapshot taken
  // between them, go into one record: all a snapshot older than both needs.
  if (!journal_.empty() && newestSnapshot_ < journal_.back().revision &&
      joinFormatRecord(journal_.back().record, journal_.back().end, record)) {
    // The joined record takes the newer revision. With a snapshot at 5 and a record at 6, a change
    // leading to 7 may join; had a snapshot been taken at 6, undoing both changes together would
    // give it the wrong formats.
    journal_.back().revision = revision_;
    return;
  }
  EditRecord kept;
  kept.position = record.position;
  kept.formatOnly = record.formatOnly;
  kept.removed = record.removed;
  // Replaying needs what was there, and of what came only its length (the
  // text itself would keep a whole loaded document alive).
  const int end = record.formatOnly ? record.position + spanTotal(record.removed.chars)
                                    : static_cast<int>(record.inserted.text.size());
  // The last field has two meanings: for a format record it is the position where its stretch
  // ends, which joining needs, and for a text record it is the length of the inserted text, which
  // storageAt replaces.
  journal_.push_back({revision_, std::move(kept), end});
}

// Works on a copy and undoes the newest record first, because each position is valid only in the
// text as it stood right after that change. Records at or before the wanted revision are left
// applied.
RichTextStorage RichTextModel::storageAt(quint64 revision) const {
  RichTextStorage copy = storage_;
  for (auto it = journal_.rbegin(); it != journal_.rend() && it->revision > revision; ++it) {
    const EditRecord& r = it->record;
    if (r.formatOnly) {
      copy.setCharSpans(r.position, r.removed.chars);
      copy.setParaSpans(r.position, r.removed.paras);
    } else {
      copy.replace(r.position, it->end, r.removed);
    }
  }
  return copy;
}

// --- life --------------------------------------------------------------------

RichTextModel::RichTextModel(QObject* parent) : QObject(parent), tables_(std::make_shared<FormatTables>()) {
  // The default formats are interned before any others. replaceRange gives the first text of an
  // empty document paragraph id 0, so the plain paragraph format has to come first in its table.
  tables_->chars.intern(defaultFormat_);
  tables_->paras.intern(ParaFormat());
}

RichTextModel::~RichTextModel() {
  // Snapshots outlive us: give each unread one its content now.
  for (auto& ref : snapshots_) {
    // storageAt needs storage_ and journal_, which still exist while this body runs. Clearing the
    // model pointer afterwards keeps the snapshot from reaching into a destroyed object; it shares
    // the format tables, so its ids still resolve.
    if (auto s = ref.state.lock()) {
      if (!s->complete() && !s->frozen) s->frozen = storageAt(s->revision);
      s->model = nullptr;
    }
  }
}

size_t RichTextModel::allocatedBytes() const { return storage_.allocatedBytes(); }

// --- content -------------------------------------------------------------------

QString RichTextModel::Text() const {
  // The cache counts only when its revision matches, so an empty text can be a valid cached
  // result. The revision rises with each change, so a cache dropped in advance is rebuilt on the
  // next call.
  if (textRevision_ != revision_) {
    textCache_ = storage_.text();
    textRevision_ = revision_;
  }
  return textCache_;
}

QString RichTextModel::TextRTF() const {
  if (rtfRevision_ != revision_) {
    // Latin-1 maps each byte to one character, so SaveFile can turn the cached string back into
    // the same bytes.
    rtfCache_ = QString::fromLatin1(writeRtf(content(0, length())));
    rtfRevision_ = revision_;
  }
  return rtfCache_;
}

RichContent RichTextModel::content(int start, int count) const {
  return contentOf(storage_, *tables_, start, count);
}

Slice RichTextModel::sliceOf(const QString& text, int charFormat, int paraFormat) const {
  Slice s;
  s.text = text;
  int n = static_cast<int>(text.size());
  if (n > 0) {
    // Empty text gets no runs, which keeps zero-length runs out of the storage and of the undo
    // records.
    s.chars.push_back({n, charFormat});
    s.paras.push_back({n, paraFormat});
  }
  return s;
}

// The run values in the content are indexes into its own format lists and must lie within them.
// They are translated to ids of this model's tables, with -1 marking a format not looked up yet.
void RichTextModel::replaceAll(RichContent content, PreparedText* prepared) {
  flushFormatEdits();
  // Formats from outside get our numbers, each looked up once.
  std::vector<int> charIds(content.formats.size(), -1);
  std::vector<int> paraIds(content.paraFormats.size(), -1);
  auto ours = [](auto& table, std::vector<int>& ids, const auto& formats, int value) {
    int& id = ids[static_cast<size_t>(value)];
    if (id < 0) id = table.intern(formats[static_cast<size_t>(value)]);
    return id;
  };
  Slice with{std::move(content.text), std::move(content.chars), std::move(content.paras)};
  for (Span& span : with.chars) span.value = ours(tables_->chars, charIds, content.formats, span.value);
  for (Span& span : with.paras) span.value = ours(tables_->paras, paraIds, content.paraFormats, span.value);
  EditRecord r;
  r.position = 0;
  // The length is that of the old text, so this swaps out everything. The returned slice is what
  // snapshots need to get the old document back.
  r.removed = storage_.replace(0, length(), with, prepared);
  r.inserted = std::move(with);
  advance(r);
  // Older undo records hold positions in the document that is gone, so they cannot be applied to
  // the new one.
  clearUndo();
  pending_.reset();
  emit edited(0, static_cast<int>(r.removed.text.size()), static_cast<int>(r.inserted.text.size()), true);
  setSelection(0, 0);
  notify(true);
}

void RichTextModel::setContent(RichContent content, PreparedText prepared) {
  replaceAll(std::move(content), &prepared);
}

// Unlike the overload for a plain string, this one does not convert line ends; the prepared text
// goes into the storage as it is.
void RichTextModel::setText(PreparedText prepared) {
  RichContent c;
  c.text = prepared.text();
  c.formats = {defaultFormat_};
  c.paraFormats = {ParaFormat()};
  const int n = static_cast<int>(c.text.size());
  if (n > 0) {
    c.chars.push_back({n, 0});
    c.paras.push_back({n, 0});
  }
  replaceAll(std::move(c), &prepared);
}

void RichTextModel::setText(const QString& text) {
  RichContent c;
  c.text = platform::toCrLf(text);
  c.formats = {defaultFormat_};
  c.paraFormats = {ParaFormat()};
  int n = static_cast<int>(c.text.size());
  if (n > 0) {
    c.chars.push_back({n, 0});
    c.paras.push_back({n, 0});
  }
  replaceAll(std::move(c));
}

// Input that does not look like RTF is taken as plain text and counts as success. When RTF cannot
// be read, the result is false and the document stays as it was.
bool RichTextModel::setTextRTF(const QString& rtf) {
  QByteArray bytes = rtfBytesFromText(rtf);
  if (!looksLikeRtf(bytes)) {
    setText(rtf);
    return true;
  }
  RtfReadResult result = readRtf(bytes, defaultFormat_);
  if (!result.content) return false;
  replaceAll(std::move(*result.content));
  return true;
}

bool RichTextModel::LoadFile(const QString& path, int fileType) {
  // The encoding found here is remembered, and SaveFile uses it when writing plain text.
  if (fileType == rtfText) {
    auto file = platform::readTextFile(path);
    if (!file) return false;
    textEncoding_ = file->encoding;
    setText(file->text);
    return true;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // The size is checked before reading, so an oversized file is refused without being loaded into
  // memory.
  if (file.size() > kRtfMaxInput) return false;
  QByteArray bytes = file.readAll();
  // There is no fall back to plain text here as in setTextRTF: unreadable RTF fails and leaves the
  // present document alone.
  RtfReadResult result = readRtf(bytes, defaultFormat_);
  if (!result.content) return false;
  replaceAll(std::move(*result.content));
  return true;
}

bool RichTextModel::SaveFile(const QString& path, int fileType) const {
  if (fileType == rtfText) return platform::writeTextFile(path, Text(), textEncoding_);
  // Straight from the content: a saved copy of the RTF would be held for
  // nothing until the next change.
  if (rtfRevision_ == revision_) return platform::writeFileAtomically(path, rtfCache_.toLatin1());
  return platform::writeFileAtomically(path, writeRtf(content(0, length())));
}

// --- selection -------------------------------------------------------------------

void RichTextModel::setSelection(int start, int count, bool keepPending) {
  // The start is settled first because the room for the count depends on it: with length 10, a
  // start of 8 and a count of 5 give a count of 2.
  start = std::clamp(start, 0, length());
  count = std::clamp(count, 0, length() - start);
  // An unchanged selection returns before the pending format is dropped, so setting the caret
  // where it already is does not lose a format chosen for the next insertion.
  if (start == selStart_ && count == selLength_) return;
  if (!keepPending) pending_.reset();
  selStart_ = start;
  selLength_ = count;
  emit selectionChanged();
}

void RichTextModel::setSelStart(int start) { setSelection(start, 0); }
void RichTextModel::setSelLength(int count) { setSelection(selStart_, count); }
void RichTextModel::select(int start, int count) { setSelection(start, count); }

// --- editing -----------------------------------------------------------------------

void RichTextModel::applyRecord(const EditRecord& r, bool forward) {
  // Held-back format ranges are positions in the text as it is now, so they are dealt with before
  // this record can move anything.
  flushFormatEdits();
  const Slice& from = forward ? r.removed : r.inserted;
  const Slice& to = forward ? r.inserted : r.removed;
  if (r.formatOnly) {
    storage_.setCharSpans(r.position, to.chars);
    storage_.setParaSpans(r.position, to.paras);
  } else {
    storage_.replace(r.position, static_cast<int>(from.text.size()), to);
  }
  // Going backward, the two sides are swapped so that removed again means what this step took
  // away. The journal relies on that to rebuild snapshots taken before an undo.
  EditRecord applied = forward ? r : EditRecord{r.position, r.inserted, r.removed, r.formatOnly};
  advance(applied);
  int removed = static_cast<int>(from.text.size());
  int inserted = static_cast<int>(to.text.size());
  // A format record carries no text, so the length for the signal is added up from its runs, kept
  // stretches included.
  if (r.formatOnly) {
    int total = 0;
    for (const Span& s : to.chars) total += s.length;
    removed = inserted = total;
  }
  emit edited(r.position, removed, inserted, !r.formatOnly);
}

// The first record opens the action and notes the selection as it was, so this has to run before
// the selection is moved. While undoing or redoing nothing is recorded, as the action is already
// at hand.
void RichTextModel::record(EditRecord r, bool typing) {
  if (inUndo_) return;
  if (!building_) {
    building_ = Action();
    building_->selStartBefore = selStart_;
    building_->selLengthBefore = selLength_;
    building_->typing = typing;
  }
  building_->edits.push_back(std::move(r));
}

void RichTextModel::finishAction() {
  if (!building_) return;
  bulkUndoOpen_ = false;
  Action action = std::move(*building_);
  building_.reset();
  // The selection after the action is read here, so callers set it before finishing.
  action.selStartAfter = selStart_;
  action.selLengthAfter = selLength_;
  // A new action makes the undone ones useless, since their positions belong to a text that no
  // longer comes about.
  redo_.clear();
  // A run of typed characters undoes as one.
  if (action.typing && !undo_.empty() && undo_.back().typing && action.edits.size() == 1 &&
      action.edits[0].removed.text.isEmpty()) {
    Action& last = undo_.back();
    const EditRecord& prev = last.edits.back();
    const EditRecord& now = action.edits[0];
    // The new character must start where the last insertion ended: "a" typed at 5 ends at 6, so
    // "b" at 6 joins it, while one typed elsewhere starts its own entry. Typing over a selection
    // does so too, because it removes text.
    if (!prev.formatOnly && prev.position + prev.inserted.text.size() == now.position) {
      last.edits.push_back(now);
      last.selStartAfter = action.selStartAfter;
      last.selLengthAfter = action.selLengthAfter;
      return;
    }
  }
  undo_.push_back(std::move(action));
  if (undo_.size() > kUndoLimit) undo_.pop_front();
}

// Insertion, deletion and replacement all come through here. The order matters: the storage
// changes, the record is kept with the old selection, edited goes out, the caret moves behind the
// new text, and then the action closes with the new selection.
void RichTextModel::replaceRange(int start, int count, const QString& rawText, int charFormat, bool typing) {
  flushFormatEdits();
  QString text = platform::toCrLf(rawText);
  start = std::clamp(start, 0, length());
  count = std::clamp(count, 0, length() - start);
  // A CR LF pair is never split: an edge inside one moves outside it.
  if (start > 0 && start < length() && charAt(start - 1) == u'\r' && charAt(start) == u'\n') {
    // In "a\r\nb", replacing one character at 2 becomes two at 1, the end staying put. A plain
    // insertion at 2 goes in before the pair instead.
    --start;
    if (count > 0) ++count;
  }
  int end = start + count;
  // The far edge is handled alike: in "a\r\nb", a range of two from 0 would stop after the CR, so
  // it grows to three.
  if (count > 0 && end < length() && end > 0 && charAt(end - 1) == u'\r' && charAt(end) == u'\n') ++count;
  if (count == 0 && text.isEmpty()) return;
  // New text continues the paragraph format of the character before it, or that of the first
  // character when it goes in at the very start.
  int para = start > 0 ? storage_.paraFormatAt(start - 1) : (length() > 0 ? storage_.paraFormatAt(0) : 0);
  EditRecord r;
  r.position = start;
  r.inserted = sliceOf(text, charFormat, para);
  r.removed = storage_.replace(start, count, r.inserted);
  advance(r);
  record(std::move(r), typing);
  // Inserted text now carries the pending format itself, and the next insertion picks it up from
  // the character before the caret.
  pending_.reset();
  emit edited(start, count, static_cast<int>(text.size()), true);
  setSelection(start + static_cast<int>(text.size()), 0);
  finishAction();
  notify(true);
}

// The order sets the precedence: a pending choice wins, then the first selected character, then
// the one before the caret. At the start of the text there is none before, so the first character
// decides, and an empty document uses the default.
int RichTextModel::insertionFormatId() const {
  if (pending_) return *pending_;
  if (selLength_ > 0) return storage_.charFormatAt(selStart_);
  if (selStart_ > 0) return storage_.charFormatAt(selStart_ - 1);
  if (length() > 0) return storage_.charFormatAt(0);
  return tables_->chars.intern(defaultFormat_);
}

void RichTextModel::setSelText(const QString& text) {
  replaceRange(selStart_, selLength_, text, insertionFormatId(), false);
}

// The typing flag lets finishAction join neighbouring calls into one undo entry, which setSelText
// does not ask for.
void RichTextModel::typeText(const QString& text) {
  replaceRange(selStart_, selLength_, text, insertionFormatId(), true);
}

CharFormat RichTextModel::insertionFormat() const { return tables_->chars.at(insertionFormatId()); }

CharFormat RichTextModel::selFormat() const {
  if (selLength_ > 0) return tables_->chars.at(storage_.charFormatAt(selStart_));
  return insertionFormat();
}

CharFormat RichTextModel::formatAt(int position) const {
  if (position < 0 || position >= length()) return defaultFormat_;
  return tables_->chars.at(storage_.charFormatAt(position));
}

// A position past either end takes the nearest character's paragraph, so a caret at the very end
// of the text gets a sensible answer.
ParaFormat RichTextModel::paraFormatAt(int position) const {
  if (length() == 0) return ParaFormat();
  position = std::clamp(position, 0, length() - 1);
  return tables_->paras.at(storage_.paraFormatAt(position));
}

CharFormat FormatChange::applyTo(CharFormat f) const {
  if (color) f.color = *color;
  if (bold) f.bold = *bold;
  if (italic) f.italic = *italic;
  if (underline) f.underline = *underline;
  if (strikeThru) f.strikeThru = *strikeThru;
  if (fontName) f.fontName = *fontName;
  // Sizes are kept in half points, rounded to the nearest: 11.3 gives 22.6, plus 0.5 is 23.1, so
  // 23 half points or 11.5 points. The limits allow 1 to 1638 points.
  if (fontSize) f.halfPoints = std::clamp(static_cast<int>(*fontSize * 2 + 0.5), 2, 3276);
  return f;
}

// Each run in the range is mapped to the id of its changed format; when all ids come out the same,
// nothing is stored, recorded or signalled.
void RichTextModel::formatRange(int start, int count, const FormatChange& change) {
  start = std::clamp(start, 0, length());
  count = std::clamp(count, 0, length() - start);
  if (count == 0) return;
  // Colouring passes call this for every tag: the runs before and after are
  // worked out in buffers kept from call to call.
  std::vector<Span>& now = scratchBefore_;
  std::vector<Span>& after = scratchAfter_;
  // The runs must be read before the storage is filled, as they are the only copy of the old
  // formats that undo and snapshots will have.
  storage_.charRuns().spans(now, start, count);
  after.assign(now.begin(), now.end());
  bool differs = false;
  const bool colorOnly = change.color && !change.bold && !change.italic && !change.underline &&
                         !change.strikeThru && !change.fontName && !change.fontSize;
  for (Span& span : after) {
    int id;
    if (colorOnly) {
      // Colouring passes ask the same few questions a million times.
      const quint64 key = (quint64(quint32(span.value)) << 32) | quint32(*change.color);
      // The key holds the old format id in the high 32 bits and the colour in the low 32, so equal
      // keys lead to the same result. The last answer is tried before the hash lookup.
      if (key != lastColorKey_) {
        auto found = colorCache_.constFind(key);
        if (found == colorCache_.constEnd())
          found = colorCache_.insert(key, tables_->chars.intern(change.applyTo(tables_->chars.at(span.value))));
        lastColorKey_ = key;
        lastColorId_ = *found;
      }
      id = lastColorId_;
    } else {
      id = tables_->chars.intern(change.applyTo(tables_->chars.at(span.value)));
    }
    differs = differs || id != span.value;
    span.value = id;
  }
  if (!differs) return;
  storage_.fillCharSpans(start, after);
  EditRecord r;
  r.position = start;
  r.formatOnly = true;
  if (bulkDepth_ > 0 && !building_ && !inUndo_) {
    // In a bulk pass the record borrows the buffer, and its undo joins the
    // pass's one entry.
    std::swap(r.removed.chars, now);
    // advance and recordBulkFormat copy what they keep, so the runs can be swapped back and the
    // buffer's memory used again on the next call. The inserted side stays empty; Undo fills it
    // in.
    advance(r);
    recordBulkFormat(r);
    std::swap(r.removed.chars, now);
  } else {
    r.removed.chars = now;
    r.inserted.chars = after;
    advance(r);
    // When an action is already being built, this change becomes part of it, and whoever opened it
    // closes it.
    bool own = !building_;
    record(std::move(r), false);
    if (own) finishAction();
  }
  if (bulkDepth_ > 0) {
    // A bulk pass colours hundreds of thousands of ranges: the views hear
    // of them together, when the pass ends or something is to be drawn.
    bulkFormatFrom_ = bulkFormatFrom_ < 0 ? start : std::min(bulkFormatFrom_, start);
    // The range grows to cover all changes: 40 to 50 followed by 10 to 20 is announced as 10 to
    // 50, including the untouched text between them.
    bulkFormatTo_ = std::max(bulkFormatTo_, start + count);
  } else {
    emit edited(start, count, count, false);
  }
  notify(false);
}

void RichTextModel::emitFormatEdits() {
  const int from = bulkFormatFrom_, to = bulkFormatTo_;
  // The range is cleared before the signal, so a range noted by a slot while it runs is not wiped
  // out afterwards.
  bulkFormatFrom_ = bulkFormatTo_ = -1;
  emit edited(from, to - from, to - from, false);
}

void RichTextModel::recordBulkFormat(const EditRecord& r) {
  // One undo entry for the format changes of a bulk pass.  Changes along the
  // text join one record; the runs it led to are taken when it is undone.
  if (inUndo_) return;
  if (bulkUndoOpen_ && !undo_.empty()) {
    // A change that cannot be chained, such as one further back in the text, gets its own record
    // below but stays in the same action, so one undo still takes back the whole pass.
    if (joinFormatRecord(undo_.back().edits.back(), bulkUndoEnd_, r)) return;
    EditRecord own;
    own.position = r.position;
    own.formatOnly = true;
    own.removed.chars = r.removed.chars;
    undo_.back().edits.push_back(std::move(own));
    bulkUndoEnd_ = r.position + spanTotal(r.removed.chars);
    return;
  }
  Action action;
  // Formatting does not move the selection, so it is the same before and after.
  action.selStartBefore = action.selStartAfter = selStart_;
  action.selLengthBefore = action.selLengthAfter = selLength_;
  EditRecord own;
  own.position = r.position;
  own.formatOnly = true;
  own.removed.chars = r.removed.chars;
  action.edits.push_back(std::move(own));
  // This is needed only when the entry is opened. An undo closes the entry, so redo_ stays empty
  // while changes are being joined to it.
  redo_.clear();
  undo_.push_back(std::move(action));
  if (undo_.size() > kUndoLimit) undo_.pop_front();
  bulkUndoOpen_ = true;
  bulkUndoEnd_ = r.position + spanTotal(r.removed.chars);
}

void RichTextModel::colorRange(int start, int count, int color) {
  FormatChange change;
  change.color = color;
  formatRange(start, count, change);
}

void RichTextModel::changeSelFormat(const FormatChange& change) {
  if (selLength_ > 0) {
    formatRange(selStart_, selLength_, change);
    return;
  }
  // With no selection the change waits for the next insertion. It builds on the format already
  // pending, so setting bold and then italic gives both.
  pending_ = tables_->chars.intern(change.applyTo(insertionFormat()));
}

void RichTextModel::setSelColor(int color) { FormatChange c; c.color = color; changeSelFormat(c); }
void RichTextModel::setSelBold(bool on) { FormatChange c; c.bold = on; changeSelFormat(c); }
void RichTextModel::setSelItalic(bool on) { FormatChange c; c.italic = on; changeSelFormat(c); }
void RichTextModel::setSelUnderline(bool on) { FormatChange c; c.underline = on; changeSelFormat(c); }
void RichTextModel::setSelStrikeThru(bool on) { FormatChange c; c.strikeThru = on; changeSelFormat(c); }
void RichTextModel::setSelFontName(const QString& name) { FormatChange c; c.fontName = name; changeSelFormat(c); }
void RichTextModel::setSelFontSize(double points) { FormatChange c; c.fontSize = points; changeSelFormat(c); }

std::vector<FormatRun> RichTextModel::formatRuns(int start, int count) const {
  start = std::clamp(start, 0, length());
  count = std::clamp(count, 0, length() - start);
  std::vector<FormatRun> runs;
  int at = start;
  for (const Span& span : storage_.charRuns().spans(start, count)) {
    runs.push_back({at, span.length, tables_->chars.at(span.value)});
    at += span.length;
  }
  return runs;
}

// --- paragraphs -----------------------------------------------------------------------

int RichTextModel::SelAlignment() const { return paraFormatAt(selStart_).alignment; }
bool RichTextModel::SelBullet() const { return paraFormatAt(selStart_).bullet; }

void RichTextModel::setParaRange(int start, int count, const std::function<ParaFormat(ParaFormat)>& change) {
  if (length() == 0) return;
  // Whole paragraphs: from the start of the first line to past the last line's break.
  int first = LineStart(GetLineFromChar(start));
  int lastLine = GetLineFromChar(std::max(start, start + count - (count > 0 ? 1 : 0)));
  int end = lastLine + 1 < LineCount() ? LineStart(lastLine + 1) : length();
  // An empty last line has no characters to carry a format, so there is nothing to change.
  if (end <= first) return;
  std::vector<Span> after = storage_.paraRuns().spans(first, end - first);
  bool differs = false;
  for (Span& span : after) {
    int id = tables_->paras.intern(change(tables_->paras.at(span.value)));
    differs = differs || id != span.value;
    span.value = id;
  }
  if (!differs) return;
  EditRecord r;
  r.position = first;
  r.formatOnly = true;
  // The character runs do not change but are recorded on both sides, since the length of a format
  // record is counted from them, both for the journal and for the signal on undo.
  r.removed.chars = storage_.charRuns().spans(first, end - first);
  r.removed.paras = storage_.setParaSpans(first, after);
  r.inserted.chars = r.removed.chars;
  r.inserted.paras = std::move(after);
  advance(r);
  record(std::move(r), false);
  emit edited(first, end - first, end - first, false);
  finishAction();
  notify(false);
}

void RichTextModel::setSelAlignment(int alignment) {
  setParaRange(selStart_, selLength_, [alignment](ParaFormat p) {
    // A value other than centre or right is stored as left.
    p.alignment = alignment == rtfCenter || alignment == rtfRight ? alignment : rtfLeft;
    return p;
  });
}

void RichTextModel::setSelBullet(bool on) {
  setParaRange(selStart_, selLength_, [on](ParaFormat p) {
    p.bullet = on;
    return p;
  });
}

// --- find and lines -----------------------------------------------------------------------

int RichTextModel::Find(const QString& text, int start, int end, int options) {
  const int n = static_cast<int>(text.size());
  const int len = length();
  if (n == 0) return -1;
  // A negative start means the start of the selection, and a negative or too large end means the
  // end of the text.
  if (start < 0) start = selStart_;
  if (end < 0 || end > len) end = len;
  start = std::clamp(start, 0, len);
  const Qt::CaseSensitivity cs = (options & rtfMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const bool whole = options & rtfWholeWord;
  // Search in slices, overlapping by the length of the text, so the cost is
  // the distance to the match and not the document's size.  The slices start
  // small and grow, so that a walk of many near matches stays cheap.
  int chunk = std::max(1024, 4 * n);
  int pos = start;
  while (pos + n <= end) {
    int chunkEnd = std::min(end, pos + chunk);
    chunk = std::min(std::max(65536, 4 * n), chunk * 2);
    QString piece = storage_.textRange(pos, chunkEnd - pos);
    qsizetype from = 0;
    qsizetype i;
    while ((i = piece.indexOf(text, from, cs)) >= 0) {
      int at = pos + static_cast<int>(i);
      // The neighbours are read from the document and not from the slice, so a word that crosses a
      // slice edge is still judged correctly. Beyond the text's ends counts as a word boundary.
      bool ok = !whole || ((at == 0 || !isWordChar(charAt(at - 1))) && (at + n >= len || !isWordChar(charAt(at + n))));
      if (ok) {
        if (!(options & rtfNoHighlight)) select(at, n);
        return at;
      }
      // After a rejected match the search moves on by one character only, so a match overlapping
      // the rejected one is still found.
      from = i + 1;
    }
    if (chunkEnd >= end) break;
    // For three characters, a first slice of 0 to 1024 is followed by one from 1022, which catches
    // a match that begins at 1022. The overlap is one short of a full match, so none is met twice.
    pos = chunkEnd - (n - 1);
  }
  return -1;
}

int RichTextModel::GetLineFromChar(int position) const {
  return storage_.lineFromPosition(std::clamp(position, 0, length()));
}

// A line number outside the document gives -1, which callers have to expect.
int RichTextModel::LineStart(int line) const {
  if (line < 0 || line >= LineCount()) return -1;
  return storage_.lineStart(line);
}

// --- undo ----------------------------------------------------------------------------

void RichTextModel::clearUndo() {
  bulkUndoOpen_ = false;
  undo_.clear();
  redo_.clear();
  building_.reset();
}

void RichTextModel::Undo() {
  if (undo_.empty()) return;
  Action action = std::move(undo_.back());
  undo_.pop_back();
  bulkUndoOpen_ = false;
  // Set while the records are applied, so that taking an action back does not itself become a new
  // undo entry.
  inUndo_ = true;
  bool text = false;
  // The last edit is taken back first, because its positions refer to the text left by the edits
  // before it.
  for (auto it = action.edits.rbegin(); it != action.edits.rend(); ++it) {
    if (it->formatOnly) {
      // What the change led to is what stands there now.
      it->inserted.chars = storage_.charRuns().spans(it->position, spanTotal(it->removed.chars));
      if (!it->removed.paras.empty())
        it->inserted.paras = storage_.paraRuns().spans(it->position, spanTotal(it->removed.paras));
    }
    applyRecord(*it, false);
    text = text || !it->formatOnly;
  }
  inUndo_ = false;
  setSelection(action.selStartBefore, action.selLengthBefore);
  redo_.push_back(std::move(action));
  notify(text);
}

void RichTextModel::Redo() {
  if (redo_.empty()) return;
  Action action = std::move(redo_.back());
  redo_.pop_back();
  bulkUndoOpen_ = false;
  inUndo_ = true;
  bool text = false;
  // Redo runs in the original order, each edit finding the text as the one before it left it.
  for (const EditRecord& r : action.edits) {
    applyRecord(r, true);
    text = text || !r.formatOnly;
  }
  inUndo_ = false;
  setSelection(action.selStartAfter, action.selLengthAfter);
  // No limit check is needed: redo entries come from undo_ and are thrown away when a new action
  // is added, so the list cannot outgrow its earlier size.
  undo_.push_back(std::move(action));
  notify(text);
}

// --- notification ----------------------------------------------------------------------

void RichTextModel::notify(bool textChanged) {
  // Within a pass the calls fold into one pending notice, which reports a text change if at least
  // one of them did.
  if (bulkDepth_ > 0) {
    bulkPending_ = true;
    bulkTextChanged_ = bulkTextChanged_ || textChanged;
    return;
  }
  emit changed(textChanged);
}

void RichTextModel::beginBulk() { ++bulkDepth_; }

void RichTextModel::settleKeptRuns(EditRecord& record) {
  std::vector<Span>& runs = record.removed.chars;
  if (std::none_of(runs.begin(), runs.end(), [](const Span& s) { return s.value == kKeepRuns; })) return;
  // The record is the latest of its kind: what stands in its kept stretches
  // is what stood there before it.  The runs standing over the whole stretch
  // are read once and walked beside the record's.
  storage_.charRuns().spans(scratchBefore_, record.position, spanTotal(runs));
  std::vector<Span> settled;
  size_t now = 0;
  int nowLeft = scratchBefore_.empty() ? 0 : scratchBefore_[0].length;
  for (const Span& span : runs) {
    int left = span.length;
    while (left > 0 && now < scratchBefore_.size()) {
      // Each step goes up to the nearer of the two run ends, so a recorded run may span several
      // standing ones and the reverse.
      const int take = std::min(left, nowLeft);
      const int value = span.value == kKeepRuns ? scratchBefore_[now].value : span.value;
      if (!settled.empty() && settled.back().value == value) settled.back().length += take;
      else settled.push_back({take, value});
      left -= take;
      nowLeft -= take;
      if (nowLeft == 0 && ++now < scratchBefore_.size()) nowLeft = scratchBefore_[now].length;
    }
  }
  settled.shrink_to_fit();
  runs = std::move(settled);
}

void RichTextModel::endBulk() {
  // An end without a beginning is ignored, and in nested passes only the outermost end goes on.
  if (bulkDepth_ == 0) return;
  if (--bulkDepth_ > 0) return;
  // The records the pass joined keep the text between its changes as
  // "what is there"; that is now what was there before, and read once it
  // folds into a run or two where it held thousands.
  if (bulkUndoOpen_ && !undo_.empty()) settleKeptRuns(undo_.back().edits.back());
  if (!journal_.empty() && journal_.back().record.formatOnly) settleKeptRuns(journal_.back().record);
  bulkUndoOpen_ = false;
  flushFormatEdits();
  if (!bulkPending_) return;
  bool text = bulkTextChanged_;
  // The flags are cleared before the signal, so a slot can start another pass without its notices
  // being mixed up with this one.
  bulkPending_ = bulkTextChanged_ = false;
  emit changed(text);
}

// --- clipboard and printing ----------------------------------------------------------------

void RichTextModel::Copy() const {
  // With nothing selected the clipboard keeps what it had.
  if (selLength_ > 0) platform::ui().setClipboardText(SelText());
}

void RichTextModel::Cut() {
  if (selLength_ == 0) return;
  Copy();
  Clear();
}

void RichTextModel::Paste() {
  // Plain text only: what arrives takes the insertion format like typing.
  setSelText(platform::ui().clipboardText());
}

void RichTextModel::Clear() {
  if (selLength_ > 0) setSelText(QString());
}

void RichTextModel::SelPrint() const {
  // Without a selection the whole document is printed.
  int start = selLength_ > 0 ? selStart_ : 0;
  int count = selLength_ > 0 ? selLength_ : length();
  QTextDocument document;
  QTextCursor cursor(&document);
  const QString text = textRange(start, count);
  bool firstBlock = true;
  for (const FormatRun& run : formatRuns(start, count)) {
    QTextCharFormat f;
    const CharFormat& c = run.format;
    // The colour has red in its lowest byte: 0x0000FF gives red 255, green 0 and blue 0.
    f.setForeground(QColor(c.color & 0xff, (c.color >> 8) & 0xff, (c.color >> 16) & 0xff));
    f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italic);
    f.setFontUnderline(c.underline);
    f.setFontStrikeOut(c.strikeThru);
    f.setFontFamilies({c.fontName});
    f.setFontPointSize(c.fontSize());
    // Runs are positioned in the document, while the text begins at the printed start, so the
    // difference is taken off.
    QStringView piece = QStringView(text).mid(run.start - start, run.length);
    qsizetype from = 0;
    // The end itself is included so that a run ending in a line break gets one more round, with an
    // empty piece, which sets up the new block.
    while (from <= piece.size()) {
      qsizetype br = piece.indexOf(u'\n', from);
      QStringView line = piece.mid(from, (br < 0 ? piece.size() : br) - from);
      if (line.endsWith(u'\r')) line.chop(1);
      if (firstBlock || cursor.atBlockStart()) {
        QTextBlockFormat b;
        // For a run "ab\r\n" the second round asks at offset 4, the first character of the next
        // line, so the block gets that line's alignment. At the end of the text paraFormatAt falls
        // back to the last character.
        ParaFormat p = paraFormatAt(run.start + static_cast<int>(from));
        b.setAlignment(p.alignment == rtfCenter ? Qt::AlignHCenter : p.alignment == rtfRight ? Qt::AlignRight : Qt::AlignLeft);
        cursor.setBlockFormat(b);
        firstBlock = false;
      }
      cursor.insertText(line.toString(), f);
      if (br < 0) break;
      cursor.insertBlock();
      from = br + 1;
    }
  }
  platform::printer().printDocument(document);
}

}  // namespace richtext
