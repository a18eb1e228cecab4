#pragma once
// The document of a rich text box: text in which a line break is CR LF (two
// positions everywhere), a character format per position, a paragraph format
// per paragraph, the selection, the pending insertion format, undo, Find, the
// line index, and RTF in and out.
//
// Members keep the names the suite calls them by.  Getters are the bare name
// (`SelStart()`), setters are `set` + the name (`setSelStart(int)`); methods
// are the bare name (`Find`, `LoadFile`).  Positions are ints counted from 0.
//
// A format setter (`setSelColor` and its siblings) on an empty selection sets
// the pending insertion format, which the next inserted text takes until the
// caret moves; otherwise inserted text takes the format of the character
// before it, and text replacing a selection the format of its first character.
//
// Every text or format change raises `changed(textChanged)` once; a bulk pass
// (beginBulk/endBulk, or BulkGuard) holds them back and raises one at its end.
#include <QHash>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/TextFile.h"
#include "platform/richtext/RichContent.h"
#include "platform/richtext/RichTextSnapshot.h"
#include "platform/richtext/RichTextStorage.h"

namespace richtext {

enum FindOptions : int { rtfWholeWord = 2, rtfMatchCase = 4, rtfNoHighlight = 8 };
enum FileType : int { rtfRTF = 0, rtfText = 1 };

// A format change for a range; unset members stay as they are.
struct FormatChange {
  std::optional<int> color;
  std::optional<bool> bold, italic, underline, strikeThru;
  std::optional<QString> fontName;
  std::optional<double> fontSize;
  CharFormat applyTo(CharFormat format) const;
};

// One stretch of equal character format, as the visual page editor walks them.
struct FormatRun {
  int start = 0;
  int length = 0;
  CharFormat format;
};

struct EditRecord {
  int position = 0;
  Slice removed;
  Slice inserted;
  bool formatOnly = false;
};

class RichTextModel : public QObject {
  Q_OBJECT

 public:
  explicit RichTextModel(QObject* parent = nullptr);
  ~RichTextModel() override;

  // Content.
  int length() const { return storage_.length(); }
  QString Text() const;
  void setText(const QString& text);
  QString TextRTF() const;
  // A text that is not RTF is put in as plain text; malformed RTF changes
  // nothing and gives false.
  bool setTextRTF(const QString& rtf);
  // Puts in content read elsewhere (RTF read off the event loop), as
  // setTextRTF would; with its text prepared there too, when given.
  void setContent(RichContent content, PreparedText prepared = {});
  // setText with the text prepared off the event loop.
  void setText(PreparedText prepared);
  QString textRange(int start, int length) const { return storage_.textRange(start, length); }
  QChar charAt(int position) const { return storage_.charAt(position); }

  bool LoadFile(const QString& path, int fileType = rtfRTF);
  bool SaveFile(const QString& path, int fileType = rtfRTF) const;

  // Selection.  Setting SelStart empties the selection; both are clamped.
  int SelStart() const { return selStart_; }
  void setSelStart(int start);
  int SelLength() const { return selLength_; }
  void setSelLength(int length);
  void select(int start, int length);
  QString SelText() const { return storage_.textRange(selStart_, selLength_); }
  void setSelText(const QString& text);
  // Typing: like setSelText, but a run of typed characters undoes as one.
  void typeText(const QString& text);

  // Format of the selection (its first character), or the insertion format
  // at the caret.
  int SelColor() const { return selFormat().color; }
  void setSelColor(int color);
  bool SelBold() const { return selFormat().bold; }
  void setSelBold(bool on);
  bool SelItalic() const { return selFormat().italic; }
  void setSelItalic(bool on);
  bool SelUnderline() const { return selFormat().underline; }
  void setSelUnderline(bool on);
  bool SelStrikeThru() const { return selFormat().strikeThru; }
  void setSelStrikeThru(bool on);
  QString SelFontName() const { return selFormat().fontName; }
  void setSelFontName(const QString& name);
  double SelFontSize() const { return selFormat().fontSize(); }
  void setSelFontSize(double points);
  void changeSelFormat(const FormatChange& change);
  // Paragraphs touched by the selection.
  int SelAlignment() const;
  void setSelAlignment(int alignment);
  bool SelBullet() const;
  void setSelBullet(bool on);

  // Range formatting without moving the selection (the colouring passes).
  void formatRange(int start, int length, const FormatChange& change);
  void colorRange(int start, int length, int color);
  std::vector<FormatRun> formatRuns(int start, int length) const;
  CharFormat formatAt(int position) const;
  ParaFormat paraFormatAt(int position) const;
  // The format of text typed now.
  CharFormat insertionFormat() const;
  const CharFormat& defaultFormat() const { return defaultFormat_; }
  void setDefaultFormat(const CharFormat& format) { defaultFormat_ = format; }

  // Find: the position of the first match in [start, end), or -1.  start < 0
  // means the caret, end < 0 the end of the text.  The match is selected
  // unless rtfNoHighlight is given.
  int Find(const QString& text, int start = -1, int end = -1, int options = 0);

  // Lines end after each CR LF; numbers count from 0.
  int GetLineFromChar(int position) const;
  int LineStart(int line) const;  // -1 when there is no such line
  int LineCount() const { return storage_.lineCount(); }

  // Undo and redo.
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Undo();
  void Redo();
  void clearUndo();

  // The platform clipboard, plain text only.
  void Cut();
  void Copy() const;
  void Paste();
  void Clear();

  // Prints the selection, or everything when nothing is selected.
  void SelPrint() const;

  // Change notification.
  void beginBulk();
  void endBulk();
  // The formats a bulk pass changed are told of together, as one `edited`,
  // when it ends or this is called (a view about to draw calls it).
  void flushFormatEdits() {
    if (bulkFormatFrom_ >= 0) emitFormatEdits();
  }
  class BulkGuard {
   public:
    explicit BulkGuard(RichTextModel& model) : model_(model) { model_.beginBulk(); }
    ~BulkGuard() { model_.endBulk(); }
    BulkGuard(const BulkGuard&) = delete;
    BulkGuard& operator=(const BulkGuard&) = delete;

   private:
    RichTextModel& model_;
  };

  quint64 revision() const { return revision_; }
  RichTextSnapshot snapshot() const;
  RichContent content(int start, int length) const;
  const RichTextStorage& storage() const { return storage_; }
  // The format a run number of the storage stands for.
  const CharFormat& charFormat(int id) const { return tables_->chars.at(id); }
  size_t allocatedBytes() const;
  // After a long pass: the buffers' spare room goes back to the system.
  void releaseSpareRoom() { storage_.releaseSpareRoom(); }

 signals:
  // Text or format changed; held back during a bulk pass.
  void changed(bool textChanged);
  // Raised at once for every edit, for views: [position, position + removed)
  // became [position, position + inserted); equal lengths with textChanged
  // false is a format change.
  void edited(int position, int removed, int inserted, bool textChanged);
  void selectionChanged();

 private:
  friend struct SnapshotState;
  friend class RichTextSnapshot;
  struct Action {
    std::vector<EditRecord> edits;
    int selStartBefore = 0, selLengthBefore = 0;
    int selStartAfter = 0, selLengthAfter = 0;
    bool typing = false;
  };

  CharFormat selFormat() const;
  int insertionFormatId() const;
  void replaceRange(int start, int length, const QString& text, int charFormat, bool typing);
  void applyRecord(const EditRecord& record, bool forward);
  void record(EditRecord record, bool typing);
  void finishAction();
  void notify(bool textChanged);
  void setSelection(int start, int length, bool keepPending = false);
  void setParaRange(int start, int length, const std::function<ParaFormat(ParaFormat)>& change);
  void replaceAll(RichContent content, PreparedText* prepared = nullptr);
  Slice sliceOf(const QString& text, int charFormat, int paraFormat) const;
  void advance(const EditRecord& record);
  void journal(const EditRecord& record);
  void recordBulkFormat(const EditRecord& record);
  void settleKeptRuns(EditRecord& record);
  RichTextStorage storageAt(quint64 revision) const;

  std::shared_ptr<FormatTables> tables_;
  QHash<quint64, int> colorCache_;  // (format, colour) -> format with that colour
  RichTextStorage storage_;
  CharFormat defaultFormat_;
  int selStart_ = 0;
  int selLength_ = 0;
  std::optional<int> pending_;

  std::deque<Action> undo_;
  std::deque<Action> redo_;
  std::optional<Action> building_;
  bool inUndo_ = false;
  bool bulkUndoOpen_ = false;  // the last undo entry takes the bulk pass's format changes
  int bulkUndoEnd_ = 0;        // where the stretch of its last record ends
  std::vector<Span> scratchBefore_, scratchAfter_;
  quint64 lastColorKey_ = ~quint64(0);
  int lastColorId_ = 0;

  int bulkDepth_ = 0;
  bool bulkPending_ = false;
  bool bulkTextChanged_ = false;
  // The stretch a bulk pass has coloured and not yet told of; -1: none.
  int bulkFormatFrom_ = -1;
  int bulkFormatTo_ = -1;
  void emitFormatEdits();

  quint64 revision_ = 1;
  mutable quint64 textRevision_ = 0;
  mutable QString textCache_;
  mutable quint64 rtfRevision_ = 0;
  mutable QString rtfCache_;
  struct SnapshotRef {
    std::weak_ptr<SnapshotState> state;
    quint64 revision;
  };
  mutable std::vector<SnapshotRef> snapshots_;
  mutable quint64 newestSnapshot_ = 0;  // the revision of the last snapshot taken
  unsigned journalCalls_ = 0;
  mutable std::shared_ptr<SnapshotState> current_;
  struct JournalEntry {
    quint64 revision;  // the revision the record led to
    EditRecord record;
    int end;  // a format record: where its stretch ends; else the length it inserted
  };
  std::deque<JournalEntry> journal_;
  platform::Encoding textEncoding_ = platform::Encoding::Utf8;
};

}  // namespace richtext
