#include "editor/RefreshPass.h"

#include <QPointer>

#include <utility>

#include "frame/shared/AppState.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/richtext/RichTextBox.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"

namespace {

const QString kPreserveOpen = QStringLiteral("<!-- PRESERVE CASE -->");
const QString kPreserveClose = QStringLiteral("<!-- /PRESERVE CASE -->");
constexpr int kArrowHourglass = 13;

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

void RefreshPass::colour(richtext::RichTextBox& box, const Options& options, const std::function<bool()>& yield) {
  richtext::RichTextModel& model = box.model();
  // Typing while the pass lets events run changes the text under it; the
  // pass then reads the text again and goes on from where it was.
  int foreignEdits = 0;
  bool ownEdit = false;
  QMetaObject::Connection watch =
      QObject::connect(&model, &richtext::RichTextModel::edited, [&](int, int, int, bool textChanged) {
        if (textChanged && !ownEdit) ++foreignEdits;
      });
  QString text = model.Text();
  int sinceYield = 0;
  bool stopped = false;
  // One slice is one bulk change, so the views and the window hear of it once.
  auto bulk = std::make_unique<richtext::RichTextModel::BulkGuard>(model);
  auto step = [&](int handled) {
    sinceYield += handled;
    if (sinceYield < kSlice) return true;
    sinceYield = 0;
    bulk.reset();
    const int before = foreignEdits;
    if (yield && !yield()) return false;
    if (before != foreignEdits) text = model.Text();
    bulk = std::make_unique<richtext::RichTextModel::BulkGuard>(model);
    return true;
  };
  auto replace = [&](int at, int length, const QString& with) {
    ownEdit = true;
    model.select(at, length);
    model.setSelText(with);
    ownEdit = false;
    text.replace(at, length, with);
  };

  bool preserving = false;
  qsizetype p = 0;
  while (!stopped) {
    const qsizetype open = text.indexOf(u'<', p);
    if (open < 0) break;
    const qsizetype close = text.indexOf(u'>', open + 1);
    if (close < 0) {
      stopped = true;
      break;
    }
    const int start = static_cast<int>(open);
    int length = static_cast<int>(close - open + 1);
    const QStringView tag = QStringView(text).mid(open, length);
    if (options.colouring)
      model.colorRange(start, length, tag.contains(QLatin1String("<!--")) ? options.commentColor : options.tagColor);
    if (options.lowerToUpper) {
      const QString upper = mapCase(tag, true);
      if (upper == kPreserveOpen) preserving = true;
      else if (upper == kPreserveClose) preserving = false;
      if (!preserving && upper != tag) {
        replace(start, length, upper);
        length = static_cast<int>(upper.size());
      }
    }
    p = start + length;
    if (!step(static_cast<int>(p - open))) stopped = true;
    if (p > text.size()) p = text.size();
  }

  p = 0;
  while (!stopped && options.lowerToUpper) {
    const qsizetype open = text.indexOf(u'"', p);
    if (open < 0) break;
    const qsizetype close = text.indexOf(u'"', open + 1);
    if (close < 0) break;
    const int start = static_cast<int>(open);
    int length = static_cast<int>(close - open + 1);
    const QString quoted = text.mid(open, length);
    if (isAddressOrFile(quoted)) {
      const QString lower = mapCase(quoted, false);
      if (lower != quoted) {
        replace(start, length, lower);
        length = static_cast<int>(lower.size());
      }
    }
    p = start + length;
    if (!step(static_cast<int>(p - open))) stopped = true;
    if (p > text.size()) p = text.size();
  }
  bulk.reset();
  QObject::disconnect(watch);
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
  const int selStart = box.SelStart();
  const int selLength = box.SelLength();
  if (!state.RefreshCancelled)
    colour(box, options, [&] {
      ui.doEvents();
      return guard && !state.RefreshCancelled;
    });
  ui.setMousePointer(platform::vbDefault);
  if (guard) {
    box.setSelStart(selStart);
    box.setSelLength(selLength);
  }
  SetStatusText(state, QStringLiteral("Ready"));
  app.hideProgressWindow();
}
