#include "editor/RefreshPass.h"

#include <QPointer>

#include <utility>

#include "frame/shared/AppState.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/FreedMemory.h"
#include "platform/Services.h"
#include "platform/richtext/RichTextBox.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"

namespace {

const QString kPreserveOpen = QStringLiteral("<!-- PRESERVE CASE -->");
const QString kPreserveClose = QStringLiteral("<!-- /PRESERVE CASE -->");
constexpr int kArrowHourglass = 13;

// Whether a tag holds "<!--": it is short, and looked at a character at a
// time faster than a general search is set up.
bool holdsCommentOpen(QStringView tag) {
  const QChar* p = tag.data();
  for (qsizetype i = 0, n = tag.size() - 3; i < n; ++i)
    if (p[i] == u'<' && p[i + 1] == u'!' && p[i + 2] == u'-' && p[i + 3] == u'-') return true;
  return false;
}

bool isAddressOrFile(const QString& quoted) {
  static const char* const prefixes[] = {"HTTP://",   "HTTPS://",  "FTP://",    "FILE://",
                                         "MAILTO://", "TELNET://", "GOPHER://", "WAIS://"};
  static const char* const extensions[] = {".HTM", ".HTML", ".JPG", ".GIF", ".ZIP", ".EXE", ".TXT", ".COM",
                                           ".WAV", ".MID",  ".AU",  ".ARJ", ".EDU", ".NET", ".ORG", ".GOV",
                                           ".MIL", ".PL",   ".CGI", ".ACGI", ".DLL", ".ASP", ".CSS"};
  const QStringView rest = QStringView(quoted).mid(1);
  for (const char* p : prefixes)
    if (rest.startsWith(QLatin1String(p), Qt::CaseInsensitive)) return true;
  for (const char* e : extensions)
    if (quoted.contains(QLatin1String(e), Qt::CaseSensitive)) return true;
  return false;
}

// A character's single case counterpart, or the character itself.  Qt's own
// mapping leaves alone every character whose full casing is several
// characters, also the few that have a single counterpart as well.
char32_t simpleCase(char32_t c, bool upper) {
  if (c == 0x130) return upper ? c : U'i';  // capital I with dot above
  // Greek with iota below: small and capital pair up 8 apart in 1F80-1FAF.
  if (c >= 0x1F80 && c <= 0x1FAF) {
    const bool capital = (c & 0xF) >= 8;
    return upper == capital ? c : upper ? c + 8 : c - 8;
  }
  using Pair = std::pair<char32_t, char32_t>;
  for (const auto& [small, capital] : {Pair{0x1FB3, 0x1FBC}, Pair{0x1FC3, 0x1FCC}, Pair{0x1FF3, 0x1FFC}}) {
    if (upper && c == small) return capital;
    if (!upper && c == capital) return small;
  }
  return upper ? QChar::toUpper(c) : QChar::toLower(c);
}

// Case mapped one character for one: each character becomes its single
// upper- (or lower-) case counterpart, and one that has none stays as it is,
// so the text keeps its length and every position after it stays put.
QString mapCase(QStringView text, bool upper) {
  QString out = text.toString();
  for (qsizetype i = 0; i < out.size();) {
    const bool pair = out[i].isHighSurrogate() && i + 1 < out.size() && out[i + 1].isLowSurrogate();
    const char32_t c = pair ? QChar::surrogateToUcs4(out[i], out[i + 1]) : out[i].unicode();
    const char32_t mapped = simpleCase(c, upper);
    if (mapped != c && QChar::requiresSurrogates(mapped) == pair) {
      if (pair) {
        out[i] = QChar(QChar::highSurrogate(mapped));
        out[i + 1] = QChar(QChar::lowSurrogate(mapped));
      } else {
        out[i] = QChar(static_cast<char16_t>(mapped));
      }
    }
    i += pair ? 2 : 1;
  }
  return out;
}

}  // namespace

QString ColourCachePath(const QString& documentPath) {
  return documentPath.left(std::max<qsizetype>(0, documentPath.size() - 3)) + QStringLiteral("hts");
}

RefreshPass::Options RefreshPass::fromSettings() {
  Options o;
  o.colouring = ReadSetting(QString(), QStringLiteral("CSH"), QStringLiteral("UseCSH"), "1") == QLatin1String("1");
  o.tagColor = ReadSetting(QString(), QStringLiteral("CSH"), QStringLiteral("ColorTag"), 255).toInt();
  o.commentColor = ReadSetting(QString(), QStringLiteral("CSH"), QStringLiteral("ColorMS"), 0xFF0000).toInt();
  o.lowerToUpper =
      ReadSetting(QString(), QStringLiteral("HTML"), QStringLiteral("LowerToUpper"), "0") == QLatin1String("1");
  return o;
}

namespace {

// The text the pass reads, a slice at a time: never the whole document at
// once, and only what it is about to look at.
class TextWindow {
 public:
  explicit TextWindow(const richtext::RichTextModel& model) : model_(model) {}

  // The next `c` at or after `from`, or -1; the text from `keep` (at most
  // `from`) on stays readable through view().
  qsizetype find(QChar c, qsizetype from, qsizetype keep) {
    const bool keepFollows = keep == from;
    for (;;) {
      if (!read_ || keep < start_ || from > start_ + text_.size()) read(keep, from);
      const qsizetype end = start_ + text_.size();
      const qsizetype i = text_.indexOf(c, from - start_);
      if (i >= 0) return start_ + i;
      if (end >= model_.length()) return -1;
      from = end;
      if (keepFollows) keep = end;
      read(keep, end);
    }
  }
  QStringView view(qsizetype at, qsizetype length) const { return QStringView(text_).mid(at - start_, length); }
  // A change of the pass's own that keeps the length.
  void put(qsizetype at, const QString& with) { text_.replace(at - start_, with.size(), with); }
  void forget() { read_ = false; }

 private:
  void read(qsizetype keep, qsizetype from) {
    const qsizetype to = std::min<qsizetype>(model_.length(), from + RefreshPass::kSlice);
    start_ = keep;
    text_ = model_.textRange(static_cast<int>(keep), static_cast<int>(to - keep));
    read_ = true;
  }

  const richtext::RichTextModel& model_;
  QString text_;
  qsizetype start_ = 0;
  bool read_ = false;
};

}  // namespace

void RefreshPass::colour(richtext::RichTextBox& box, const Options& options, const std::function<bool()>& yield) {
  richtext::RichTextModel& model = box.model();
  TextWindow window(model);
  // Typing while the pass lets events run changes the text under it: the
  // pass reads it again and goes on from the same place in it, which moves
  // with the edit.
  qsizetype p = 0;
  // Only while events run: the pass's own changes need no watching.
  auto watchForeignEdits = [&] {
    return QObject::connect(&model, &richtext::RichTextModel::edited,
                            [&](int at, int removed, int inserted, bool textChanged) {
                              if (!textChanged) return;
                              window.forget();
                              if (at + removed <= p) p += inserted - removed;
                              else if (at < p) p = at;
                            });
  };
  int sinceYield = 0;
  bool stopped = false;
  // One slice is one bulk change, so the views and the window hear of it once.
  auto bulk = std::make_unique<richtext::RichTextModel::BulkGuard>(model);
  auto step = [&](int handled) {
    sinceYield += handled;
    if (sinceYield < kSlice) return true;
    sinceYield = 0;
    bulk.reset();
    const QMetaObject::Connection watch = watchForeignEdits();
    const bool goOn = !yield || yield();
    QObject::disconnect(watch);
    if (!goOn) return false;
    bulk = std::make_unique<richtext::RichTextModel::BulkGuard>(model);
    return true;
  };
  // A change of the pass's own selects what it replaces, as every change of
  // the text does, and puts the selection back at once (the length stays),
  // so that the caret and selection stay where the user has them, also when
  // the user types or clicks while the pass runs.
  auto replace = [&](int at, int length, const QString& with) {
    const int selStart = model.SelStart(), selLength = model.SelLength();
    model.select(at, length);
    model.setSelText(with);
    model.select(selStart, selLength);
    window.put(at, with);
  };

  bool preserving = false;
  while (!stopped) {
    const qsizetype open = window.find(u'<', p, p);
    if (open < 0) break;
    const qsizetype close = window.find(u'>', open + 1, open);
    if (close < 0) {
      stopped = true;
      break;
    }
    const int start = static_cast<int>(open);
    const int length = static_cast<int>(close - open + 1);
    const QStringView tag = window.view(open, length);
    if (options.colouring)
      model.colorRange(start, length, holdsCommentOpen(tag) ? options.commentColor : options.tagColor);
    if (options.lowerToUpper) {
      const QString upper = mapCase(tag, true);
      if (upper == kPreserveOpen) preserving = true;
      else if (upper == kPreserveClose) preserving = false;
      if (!preserving && upper != tag) replace(start, length, upper);
    }
    const qsizetype from = p;
    p = start + length;
    if (!step(static_cast<int>(p - from))) stopped = true;
  }

  p = 0;
  while (!stopped && options.lowerToUpper) {
    const qsizetype open = window.find(u'"', p, p);
    if (open < 0) break;
    const qsizetype close = window.find(u'"', open + 1, open);
    if (close < 0) break;
    const int start = static_cast<int>(open);
    const int length = static_cast<int>(close - open + 1);
    const QString quoted = window.view(open, length).toString();
    if (isAddressOrFile(quoted)) {
      const QString lower = mapCase(quoted, false);
      if (lower != quoted) replace(start, length, lower);
    }
    const qsizetype from = p;
    p = start + length;
    if (!step(static_cast<int>(p - from))) stopped = true;
  }
  bulk.reset();
}

void RefreshPass::RefreshDocument(TessarinApp& app, richtext::RichTextBox& box, const QString& caption,
                                  const QString& argument) {
  AppState& state = app.state();
  SetEventValue(app.script(), QStringLiteral("HI"), state.ShiftDown);
  SetEventValue(app.script(), QStringLiteral("LO"), argument);
  FireScriptEvent(app.script(), QStringLiteral("CE_REFRESH"));
  if (state.ShiftDown) {
    state.SkipNextRefresh = false;
    return;
  }
  if (state.SkipNextRefresh) {
    state.SkipNextRefresh = false;
    return;
  }
  SetStatusText(state, QStringLiteral("Refreshing document, please wait"));
  if (argument != QLatin1String("doit")) {
    const bool speed =
        ReadSetting(QString(), QStringLiteral("CSH"), QStringLiteral("SpeedHilite"), "1") != QLatin1String("0");
    if (speed && CheckFileExists(state, ColourCachePath(caption))) {
      SetStatusText(state, QStringLiteral("Ready"));
      return;
    }
  }
  state.RefreshCancelled = false;
  platform::Ui& ui = platform::ui();
  ui.setMousePointer(kArrowHourglass);
  app.showProgressWindow();
  ui.doEvents();
  const Options options = fromSettings();
  QPointer<richtext::RichTextBox> guard(&box);
  // The pass keeps the caret and selection where the user has them (see
  // colour), so there is nothing to put back at its end.
  if (!state.RefreshCancelled)
    colour(box, options, [&] {
      ui.doEvents();
      return guard && !state.RefreshCancelled;
    });
  ui.setMousePointer(platform::vbDefault);
  SetStatusText(state, QStringLiteral("Ready"));
  app.hideProgressWindow();
  // A pass over a big page made and freed a great deal.
  if (guard) box.model().releaseSpareRoom();
  platform::giveBackFreedMemory();
}
