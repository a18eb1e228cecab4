#include "editor/CodeDocumentFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <future>
#include <vector>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "editor/RefreshPass.h"
#include "editor/SuperHighlight.h"
#include "editor/editDlg.h"
#include "frame/shared/AppState.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/HiddenList.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/FreedMemory.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/WhileEventsRun.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RichTextBox.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"

namespace {

// The application name the settings mirror files our values under.
const QString kApp = QStringLiteral("Tessarin97");

const QString kOpenFailed = QStringLiteral("An error occured while opening the file.");
const QString kSaveFailed = QStringLiteral("An error has occured in saving your file.");
const QString kScriptFailed = QStringLiteral("An error occured while opening your file.");

QString setting(const char* section, const char* key, const char* def) {
  return ReadSetting(QString(), QLatin1String(section), QLatin1String(key), QLatin1String(def));
}

void fire(TessarinApp& app, const char* event) { FireScriptEvent(app.script(), QLatin1String(event)); }

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

editDlg* activeCodeWindow(TessarinApp& app) { return dynamic_cast<editDlg*>(app.activeDocument()); }

}  // namespace

namespace {

// The next non-empty line of `text` at or after `pos` (breaks are CR, LF or
// CR LF); an empty view at the end.
QStringView nextNonEmptyLine(QStringView text, qsizetype& pos) {
  while (pos < text.size()) {
    qsizetype end = pos;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    QStringView line = text.mid(pos, end - pos);
    if (end < text.size()) end += (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1;
    pos = end;
    if (!line.isEmpty()) return line;
  }
  return {};
}

}  // namespace

namespace {

// a == b, a big text compared in pieces side by side: opening a 10 MB page
// with its colour cache waits for this comparison of 20 MB.
bool sameText(QStringView a, QStringView b) {
  constexpr qsizetype kPiece = qsizetype(1) << 21;
  if (a.size() != b.size()) return false;
  if (a.size() < 2 * kPiece) return a == b;
  const qsizetype pieces = std::min<qsizetype>(4, a.size() / kPiece), step = a.size() / pieces;
  std::vector<std::future<bool>> rest;
  for (qsizetype k = 1; k < pieces; ++k) {
    const qsizetype from = k * step, to = k + 1 == pieces ? a.size() : from + step;
    rest.push_back(std::async(std::launch::async, [=] { return a.sliced(from, to - from) == b.sliced(from, to - from); }));
  }
  bool same = a.first(step) == b.first(step);
  for (auto& piece : rest) same = piece.get() && same;
  return same;
}

}  // namespace

bool SameNonEmptyLines(QStringView a, QStringView b) {
  if (a == b) return true;  // nearly always, and checked at the speed of memory
  qsizetype pa = 0, pb = 0;
  for (;;) {
    const QStringView la = nextNonEmptyLine(a, pa);
    const QStringView lb = nextNonEmptyLine(b, pb);
    if (la != lb) return false;
    if (la.isEmpty()) return true;
  }
}

void OpenDocumentFile(TessarinApp& app, const QString& path) {
  WriteLog(app.state(), QStringLiteral("Determining file type to open"));
  SetStatusText(app.state(), QStringLiteral("Opening file ") + path);
  SetStatusText(app.state(), QStringLiteral("Ready"));
  const QString last3 = path.right(3).toUpper();
  const QString last2 = path.right(2).toUpper();
  if (last3 == QLatin1String("HTP")) {
    if (!app.RunTemplate(path)) platform::ui().msgBox(kOpenFailed);
    return;
  }
  // Opening a path that is not there creates nothing.
  if (!QFileInfo(path).isFile()) {
    platform::ui().msgBox(kOpenFailed);
    return;
  }
  if (last3 == QLatin1String("CSS")) {
    OpenStyleDocument(app, path);
  } else if (last3 == QLatin1String("ATX") || last3 == QLatin1String("MCO") || last3 == QLatin1String("QSH") ||
             last2 == QLatin1String("QS")) {
    OpenScriptDocument(app, path);
  } else if (!OpenCodeDocument(app, path)) {
    platform::ui().msgBox(kOpenFailed);
  }
}

void ApplyViewSettings(TessarinApp& app, editDlg& window) {
  const QString caption = window.Caption();
  auto read = [&](const char* word, const char* def) {
    return ReadSetting(QString(), QStringLiteral("Files"), caption + QLatin1String(word), QLatin1String(def));
  };
  if (QWidget* format = app.Toolbar2()) format->setVisible(read("Document", "1") == QLatin1String("1"));
  window.setTagBarVisible(read("Tags", "1") == QLatin1String("1"));
  if (QWidget* hyper = app.ToolbarHyperlinks()) hyper->setVisible(read("Hyper", "0") == QLatin1String("1"));
  window.editBox()->setTag(read("WordWrap", "1"));
}

namespace {

// A page this big is read and checked off the event loop's critical path.
constexpr qint64 kReadAsideBytes = 1 << 20;

// What opening a page reads before its window exists: the page, and its
// colour cache while that is current (its plain text still the page's,
// empty lines aside).
struct ReadPage {
  std::optional<platform::TextFileContent> file;
  std::optional<richtext::RichContent> cache;
  // The text the window takes (the cache's when it is current, else the
  // page's), made ready for its box.
  richtext::PreparedText prepared;
};

// The page, its text made ready for the box.
std::optional<platform::TextFileContent> readPageText(const QString& path, richtext::PreparedText& prepared) {
  std::optional<platform::TextFileContent> file = platform::readTextFile(path);
  if (!file) return file;
  prepared = richtext::PreparedText(file->text);
  // The box keeps CR LF; breaks are mended here rather than in the window.
  file->text = prepared.text();
  return file;
}

std::optional<richtext::RichContent> readColourCache(const QString& cache) {
  QFile file(cache);
  if (!file.open(QIODevice::ReadOnly) || file.size() > richtext::kRtfMaxInput) return std::nullopt;
  // The code editor's box reads RTF in its own default format.
  return richtext::readRtf(file.readAll(), richtext::RichTextModel().defaultFormat()).content;
}

// `aside`: the page and its cache are read side by side, each on a thread;
// the page's text is made ready for the box on its thread too, as the cache
// nearly always holds that very text.
ReadPage readPage(const QString& path, const QString& cache, bool useCache, bool aside) {
  ReadPage read;
  if (!useCache) {
    read.file = readPageText(path, read.prepared);
    return read;
  }
  struct PageText {
    std::optional<platform::TextFileContent> file;
    richtext::PreparedText prepared;
  };
  std::future<PageText> text = std::async(aside ? std::launch::async : std::launch::deferred, [path] {
    PageText page;
    page.file = readPageText(path, page.prepared);
    return page;
  });
  std::optional<richtext::RichContent> cached = readColourCache(cache);
  PageText page = text.get();
  read.file = std::move(page.file);
  if (!read.file) return read;
  const bool same = cached && sameText(cached->text, read.file->text);
  if (cached && (same || SameNonEmptyLines(cached->text, read.file->text))) read.cache = std::move(cached);
  // A cache whose empty lines differ brings its own text.
  if (read.cache && !same) read.prepared = richtext::PreparedText(read.cache->text);
  else read.prepared = std::move(page.prepared);
  // The very same text, so the box takes the prepared buffer as it is.
  if (read.cache) read.cache->text = read.prepared.text();
  return read;
}

}  // namespace

bool OpenCodeDocument(TessarinApp& app, const QString& path) {
  AppState& state = app.state();
  WriteLog(state, QStringLiteral("Opening code editor file ") + path);
  const QString cache = ColourCachePath(path);
  const bool speed = setting("CSH", "SpeedHilite", "1") != QLatin1String("0");
  const QFileInfo cacheInfo(cache);
  const bool cacheBranch = speed && cacheInfo.isFile();
  const bool aside = QFileInfo(path).size() + (cacheBranch ? cacheInfo.size() : 0) > kReadAsideBytes;
  auto read = [path, cache, cacheBranch, aside] { return readPage(path, cache, cacheBranch, aside); };
  ReadPage page = aside ? platform::whileEventsRun(read) : read();
  std::optional<platform::TextFileContent>& file = page.file;
  if (!file) return false;

  state.SkipNextRefresh = true;
  app.NewCodeDocument();
  editDlg* window = activeCodeWindow(app);
  if (!window) {
    state.SkipNextRefresh = false;
    return false;
  }
  window->fileEncoding = file->encoding;
  window->fileLineBreaks = file->lineBreaks;
  window->fileBom = file->utf8Bom;
  window->setCaption(path);
  richtext::RichTextBox& box = *window->editBox();

  if (cacheBranch) {
    // The cache is used only while its plain text still matches the
    // document's, empty lines aside.
    if (page.cache) {
      box.model().setContent(std::move(*page.cache), std::move(page.prepared));
    } else {
      window->rchSuper()->setText(QString());
      QFile::remove(cache);
      box.model().setText(std::move(page.prepared));
    }
  } else {
    box.model().setText(std::move(page.prepared));
    window->setBoolDirty(false);
    state.SkipNextRefresh = false;
    if (setting("CSH", "SHMethod", "0") == QLatin1String("1")) SuperHighlight::run(app, *window, path);
  }
  box.model().clearUndo();
  box.setSelStart(0);
  window->setBoolDirty(false);
  ApplyViewSettings(app, *window);
  window->DoResize();
  fire(app, "TN_OPENCODE");
  if (cacheBranch) state.SkipNextRefresh = false;
  // Reading a big page and its cache made and freed a great deal.
  if (aside) {
    box.model().releaseSpareRoom();
    platform::giveBackFreedMemory();
  }
  return true;
}

QString AskSavePath(const QString& initialName) {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral(
      "All HTML Files|*.htm;*.html|HTM Files|*.htm|HTML Files|*.html|Document Templates|*.htp|"
      "Cascading Style Sheets|*.css|ActiveX Scripts|*.atx|All Files|*.*|");
  request.filterIndex = 1;
  request.fileName = initialName;
  // A Save dialog must be able to name a new file, so the file need not exist.
  request.flags = platform::cdlOFNOverwritePrompt | platform::cdlOFNHideReadOnly | platform::cdlOFNPathMustExist;
  std::optional<platform::FileDialogResult> chosen = platform::ui().showSave(request);
  return chosen ? chosen->fileName : QString();
}

bool SaveCodeDocument(TessarinApp& app, const QString& path) {
  editDlg* window = activeCodeWindow(app);
  if (!window) return false;
  return SaveCodeDocument(app, *window, path);
}

bool SaveCodeDocument(TessarinApp& app, editDlg& window, const QString& path) {
  AppState& state = app.state();
  WriteLog(state, QStringLiteral("Saving file ") + path);
  SetStatusText(state, QStringLiteral("Saving file ") + path);
  richtext::RichTextBox& box = *window.editBox();
  const QString text = platform::convertLineBreaks(box.Text(), window.fileLineBreaks);
  if (!platform::writeTextFile(path, text, window.fileEncoding, window.fileBom)) {
    platform::ui().msgBox(kSaveFailed);
    SetStatusText(state, QStringLiteral("Ready"));
    return false;
  }
  const QString caption = window.Caption();
  auto write = [&](const char* word, const QString& value) {
    WriteSetting(kApp, QStringLiteral("Files"), caption + QLatin1String(word), value);
  };
  write("Document", flag(app.Toolbar2() && !app.Toolbar2()->isHidden()));
  write("Tags", flag(window.tagBarVisible()));
  write("Hyper", flag(app.ToolbarHyperlinks() && !app.ToolbarHyperlinks()->isHidden()));
  write("WordWrap", box.Tag());
  if (setting("CSH", "SpeedHilite", "1") != QLatin1String("0")) {
    const QString cache = ColourCachePath(caption);
    if (!box.SaveFile(cache, richtext::rtfRTF)) {
      platform::ui().msgBox(kSaveFailed);
      SetStatusText(state, QStringLiteral("Ready"));
      return false;
    }
    WriteSetting(kApp, QStringLiteral("HTS"), cache, cache);
  }
  window.setBoolDirty(false);
  SetStatusText(state, QStringLiteral("Ready"));
  fire(app, "TN_SAVECODE");
  return true;
}

// --- style sheets ---------------------------------------------------------------

StyleSheetRules ParseStyleSheet(const QString& text) {
  StyleSheetRules out;
  platform::LineInput input(text);
  while (!input.atEnd()) {
    const QString line = input.readLine();
    if (line.startsWith(QLatin1String("-->")) || line.startsWith(QLatin1String("</STYLE>"))) break;
    if (line.startsWith(QLatin1String("<STYLE>")) || line.startsWith(QLatin1String("<!--"))) continue;
    const qsizetype brace = line.indexOf(u'{');
    if (brace < 0) {
      out.malformed = true;
      break;
    }
    // Trailing blanks of the selector go, so that a sheet saved again keeps
    // its shape ("P {x}" and not "P  {x}").
    QString selector = line.left(brace);
    while (!selector.isEmpty() && selector.back() == u' ') selector.chop(1);
    out.rules.append({selector, line.mid(brace + 1, std::max<qsizetype>(0, line.size() - 1 - (brace + 1)))});
  }
  return out;
}

bool OpenStyleDocument(TessarinApp& app, const QString& path) {
  std::optional<platform::TextFileContent> file = platform::readTextFile(path);
  WriteLog(app.state(), QStringLiteral("Opening style sheet ") + path);
  auto fatal = [&] {
    platform::ui().msgBox(QStringLiteral("A fatal error occured while loading your file."), platform::vbCritical,
                          QStringLiteral("Fatal Error"));
    return false;
  };
  if (!file) return fatal();
  app.NewStyleDocument();
  DocumentWindow* window = app.activeDocument();
  HiddenList* rules = window ? window->ListView1() : nullptr;
  if (!rules) return fatal();
  const StyleSheetRules read = ParseStyleSheet(file->text);
  for (const auto& [selector, declarations] : read.rules) rules->add(selector, {declarations});
  if (read.malformed) {
    platform::ui().msgBox(QStringLiteral("Error in loading document."));
    return fatal();
  }
  // Only a sheet read whole takes its path: a partial one saved there would
  // lose the rules that were not read.
  window->setCaption(path);
  fire(app, "TN_OPENSTYLE");
  return true;
}

bool SaveStyleDocument(TessarinApp& app, const QString& path) {
  DocumentWindow* window = app.activeDocument();
  if (!window) {
    WriteLog(app.state(), QStringLiteral("Saving style sheet ") + path);
    return false;
  }
  return SaveStyleDocument(app, *window, path);
}

bool SaveStyleDocument(TessarinApp& app, DocumentWindow& window, const QString& path) {
  WriteLog(app.state(), QStringLiteral("Saving style sheet ") + path);
  HiddenList* rules = window.ListView1();
  if (!rules) return false;
  QString out;
  for (int i = 1; i <= rules->count(); ++i) {
    const HiddenList::Item* row = rules->item(i);
    out += row->text + QStringLiteral(" {") + row->subItem(1) + QStringLiteral("}\r\n");
  }
  if (!platform::writeTextFile(path, out)) return false;
  fire(app, "TN_SAVESTYLE");
  return true;
}

// --- scripts ----------------------------------------------------------------------

bool OpenScriptDocument(TessarinApp& app, const QString& path) {
  WriteLog(app.state(), QStringLiteral("Opening ActiveX file ") + path);
  auto failed = [] {
    platform::ui().msgBox(kScriptFailed);
    return false;
  };
  std::optional<platform::TextFileContent> script = platform::readTextFile(path);
  if (!script) return failed();
  app.NewScriptDocument();
  DocumentWindow* window = app.activeDocument();
  richtext::RichTextBox* box = window ? window->RichTextBox1() : nullptr;
  if (!box) return failed();
  const QString colour = path + QStringLiteral(".color");
  // The colour file is used only while its text still matches the script.
  bool coloured = QFileInfo(colour).isFile() && box->LoadFile(colour, richtext::rtfRTF) &&
                  SameNonEmptyLines(box->Text(), script->text);
  if (!coloured && !box->LoadFile(path, richtext::rtfText)) return failed();
  window->setCaption(path);
  window->setBoolDirty(false);
  fire(app, "TN_OPENACTIVEX");
  return true;
}

bool SaveScriptDocument(TessarinApp& app, const QString& path) {
  DocumentWindow* window = app.activeDocument();
  if (!window) {
    platform::ui().msgBox(kScriptFailed);
    return false;
  }
  return SaveScriptDocument(app, *window, path);
}

bool SaveScriptDocument(TessarinApp& app, DocumentWindow& window, const QString& path) {
  richtext::RichTextBox* box = window.RichTextBox1();
  if (!box || !box->SaveFile(path, richtext::rtfText) ||
      !box->SaveFile(path + QStringLiteral(".color"), richtext::rtfRTF)) {
    platform::ui().msgBox(kScriptFailed);
    return false;
  }
  fire(app, "TN_SAVESCRIPT");
  return true;
}

// --- printing -----------------------------------------------------------------------

bool PrintDocument(TessarinApp& app) {
  WriteLog(app.state(), QStringLiteral("Printing file"));
  DocumentWindow* window = app.activeDocument();
  richtext::RichTextBox* box = window ? window->editBox() : nullptr;
  if (!box) return false;
  platform::Printer& printer = platform::printer();
  if (!printer.startDoc(window->Caption())) return false;
  int onPage = 0, page = 1;
  for (const QString& line : platform::splitLines(box->Text())) {
    printer.printLine(line);
    if (++onPage == 50) {
      printer.printLine(QString());
      printer.printLine(QString());
      printer.printLine(window->Caption() + QStringLiteral(": Page ") + QString::number(page));
      printer.printLine(QStringLiteral("Printed with Tessarin 97 Version 1.0"));
      printer.newPage();
      ++page;
      onPage = 0;
    }
  }
  return printer.endDoc();
}

void PrintCodeWindow(TessarinApp& app, editDlg& window) {
  richtext::RichTextBox& box = *window.editBox();
  platform::PrintChoice initial;
  initial.flags = 264 + (box.SelLength() > 0 ? 1 : 0);
  initial.selectionOnly = box.SelLength() > 0;
  std::optional<platform::PrintChoice> choice = platform::ui().showPrinter(initial);
  if (!choice) return;
  platform::Printer& printer = platform::printer();
  const int copies = std::max(1, choice->copies);
  for (int copy = 1; copy <= copies; ++copy) {
    if (!printer.startDoc(window.Caption())) return;
    printer.printLine(QStringLiteral("Marlowen Tessarin 97"));
    box.SelPrint();
    printer.endDoc();
  }
  WriteLog(app.state(), QStringLiteral("Printing file"));
}
