/*
 * Carries out the code editor's commands that turn a saved page into a side file, check or preview
 * it, open what it names, or insert markup at the caret. The file commands take the window's
 * caption as the path; transformFile reads the copy on disk and writes a derived file beside it,
 * which a viewer can then show. ValidateLinks builds on the same step and reads back the list that
 * StripLink wrote. The inserts go through the window's rich text box, where a write replaces the
 * selection and moves the caret, so the order of their steps matters. Settings are read again at
 * each use.
 */
#include "editor/DocumentTools.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "editor/CodeDocumentFiles.h"
#include "editor/editDlg.h"
#include "frame/shared/AppState.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/ProgramStarter.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"

namespace DocumentTools {

namespace {

// Colours keep red in the lowest byte, as FontTagText unpacks them: 16711680 is 0xFF0000, which
// has 255 in the third byte, blue.
constexpr int kBlue = 16711680;
constexpr int kBlack = 0;
const QString kCrLf = QStringLiteral("\r\n");
// The caption of a window that has no file yet. The commands compare against it before they use
// the caption as a path.
const QString kUntitled = QStringLiteral("Untitled");
constexpr int kMustExist = platform::cdlOFNPathMustExist | platform::cdlOFNFileMustExist |
                           platform::cdlOFNHideReadOnly;

QString setting(const char* section, const char* key, const QString& def = {}) {
  return ReadSetting(QString(), QLatin1String(section), QLatin1String(key), def);
}

// An absent setting counts as on, because the default is "1"; a stored value other than "1" turns
// colouring off.
bool colouring() { return setting("CSH", "UseCSH", QStringLiteral("1")) == QLatin1String("1"); }

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// The hourglass for the length of one pass over a file.
class Hourglass {
 public:
  // The member initialiser reads the old pointer before the body sets the hourglass; the other way
  // round, the hourglass itself would be restored.
  Hourglass() : before_(platform::ui().mousePointer()) { platform::ui().setMousePointer(platform::vbHourglass); }
  // Runs on every way out of the scope, so a command whose file can't be read gets its old pointer
  // back too.
  ~Hourglass() { platform::ui().setMousePointer(before_); }
  // A copy would restore the pointer a second time when it is destroyed, so copying is ruled out.
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  int before_;
};

// Writes `text` over the selection in `colour` when colouring (nullopt keeps
// the colour at the caret).
void write(richtext::RichTextBox& box, const QString& text, std::optional<int> colour) {
  // The colour is set before the text goes in, so that the inserted text takes it. Colouring
  // afterwards would need the range of the new text, as InsertComment shows.
  if (colour) box.setSelColor(*colour);
  box.setSelText(text);
}

// Reads a file, transforms its text and writes it beside it in its encoding.
bool transformFile(const QString& path, const QString& outPath, const std::function<QString(const QString&)>& f) {
  const auto content = platform::readTextFile(path);
  // Stops before the output is touched, so a file that can't be read leaves no empty result
  // behind.
  if (!content) return false;
  // Encoding and byte order mark come from the file just read, so the result opens the same way as
  // its source.
  return platform::writeTextFile(outPath, f(content->text), content->encoding, content->utf8Bom);
}

bool askYes(const QString& prompt, const QString& title) {
  return platform::ui().msgBox(prompt, platform::vbYesNo, title) == platform::vbYes;
}

// Saves first where the command needs a saved file; false when it stays unsaved.
bool saveForCommand(TessarinApp& app, editDlg& window, const QString& unsavedPrompt, const QString& unsavedTitle) {
  if (window.Caption() == kUntitled) window.file_saveas();
  // The caption is tested again because Save As can be cancelled, which leaves the window
  // untitled. The caller then stops without a further message.
  if (window.Caption() == kUntitled) {
    platform::ui().msgBox(unsavedPrompt, platform::vbInformation, unsavedTitle);
    return false;
  }
  (void)app;
  return true;
}

}  // namespace

QString DerivedFileName(const QString& path, const QString& extension) {
  const int sep = platform::lastSeparator(path);
  // Both searches run from the end. In "/my.site/README" the last dot is at 3 and the last
  // separator at 8, so the dot belongs to the folder and the new extension is appended to the
  // whole path. In "/a/b.c.htm" the dot at 6 lies after the separator at 2, and only "htm" is
  // replaced.
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const QString stem = dot > sep ? path.left(dot) : path;
  return stem + QLatin1Char('.') + extension;
}

// Copies the characters that lie outside angle brackets. Entities such as "&amp;" stay as they
// are, and a stray ">" outside a tag is dropped.
QString StripTagsFromText(const QString& text) {
  QString out;
  out.reserve(text.size());
  // Declared outside the line loop, so a tag that begins on one line and ends on a later one is
  // removed as a whole.
  bool inTag = false;
  platform::LineInput lines(text);
  while (!lines.atEnd()) {
    const QString line = lines.readLine();
    for (const QChar c : line) {
      if (c == u'<')
        inTag = true;
      else if (c == u'>')
        inTag = false;
      else if (!inTag)
        out += c;
    }
    // Added for every line read, even one that lies wholly inside a tag, so the result has as many
    // lines as were read. A last line without a line end gets one here.
    out += kCrLf;
  }
  return out;
}

// Scans each line for an opening and the next closing tag, ignoring case, and keeps the text from
// one to the other with both tags.
QStringList LinksOfText(const QString& text) {
  static const QString open = QStringLiteral("<A HREF");
  static const QString close = QStringLiteral("</A>");
  QStringList links;
  platform::LineInput lines(text);
  while (!lines.atEnd()) {
    const QString line = lines.readLine();
    // Starts again at -1 on each line, so a link whose closing tag is on a later line is not
    // listed.
    qsizetype anchor = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
      const QStringView rest = QStringView(line).mid(i);
      if (rest.startsWith(open, Qt::CaseInsensitive)) {
        // A second opening before a closing tag moves the start forward, so the listed text begins
        // at the last opening.
        anchor = i;
      } else if (anchor >= 0 && rest.startsWith(close, Qt::CaseInsensitive)) {
        // The length counts from the opening to the end of the closing tag: with the anchor at 0
        // and "</A>" found at 11, 11 + 4 - 0 gives 15 characters.
        links << line.mid(anchor, i + close.size() - anchor);
        anchor = -1;
        // Skips the rest of the closing tag; the loop's own ++i supplies the fourth character.
        i += close.size() - 1;
      }
    }
  }
  return links;
}

bool StripHTML(TessarinApp& app, const QString& path) {
  Hourglass busy;
  WriteLog(app.state(), QStringLiteral("Stripping HTML tags from ") + path);
  return transformFile(path, DerivedFileName(path, QStringLiteral("STR")), StripTagsFromText);
}

bool StripLink(TessarinApp& app, const QString& path) {
  Hourglass busy;
  WriteLog(app.state(), QStringLiteral("Dumping links of ") + path);
  return transformFile(path, DerivedFileName(path, QStringLiteral("TXT")), [](const QString& text) {
    QString out;
    // Each link ends in a line break, which is what lets ValidateLinks read the file back one link
    // at a time. A page without links gives an empty file, not a failure.
    for (const QString& link : LinksOfText(text)) out += link + kCrLf;
    return out;
  });
}

// The tests run on the raw link first, then on the decoded name. The result is only a path;
// whether a file is there is for the caller to find out.
std::optional<QString> LinkTarget(const QString& folder, const QString& link) {
  // Web addresses, mail and script links name no file here.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:"));
  if (scheme.match(link).hasMatch() || link.startsWith(QLatin1String("//"))) return std::nullopt;
  QString name = link;
  // Cut before the percent signs are decoded: "a%23b.htm" keeps its encoded "#" through this step
  // and becomes "a#b.htm" below, while "page.htm#part" is cut to "page.htm".
  const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[#?]")));
  if (cut >= 0) name.truncate(cut);
  if (name.isEmpty()) return std::nullopt;  // "#name" points into this page
  name = QUrl::fromPercentEncoding(name.toUtf8());
  const bool separated = name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'));
  if (!separated) return platform::joinPath(folder, name);
  // Looked for in the decoded name, so an encoded pair of dots followed by a slash is left
  // unchecked as well.
  if (name.contains(QLatin1String(".."))) return std::nullopt;
  // One leading dot and then one leading separator are removed, in this order: "./x/y.htm" becomes
  // "/x/y.htm" and then "x/y.htm". A link such as "/top.htm" is thereby looked up below the page's
  // folder.
  if (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
  if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))) name.remove(0, 1);
  return platform::joinPath(folder, platform::toSlashes(name));
}

void StripHTMLTags(TessarinApp& app, editDlg& window) {
  const QString title = QStringLiteral("Strip Tags");
  if (!saveForCommand(app, window, QStringLiteral("You must save this file before you can perform this action."),
                      title))
    return;
  if (!askYes(QStringLiteral("This action will strip all HTML tags from this file.  It will create a file named "
                             "FILENAME.STR with the removed tags in it.  Your file will be saved.  Are you sure you "
                             "want to do this?"),
              title))
    return;
  // Read only now, since the Save As in saveForCommand can have given the window its file name.
  const QString path = window.Caption();
  // StripHTML reads from disk, so the editor's text must be saved first; otherwise the result
  // would show the previous state of the page.
  if (!SaveCodeDocument(app, window, path)) return;
  if (!StripHTML(app, path)) {
    platform::ui().msgBox(QStringLiteral("The file ") + DerivedFileName(path, QStringLiteral("STR")) +
                          QStringLiteral(" could not be written."));
    return;
  }
  if (askYes(QStringLiteral("This file's tags have been stripped successully.  Would you like to view this file now?"),
             title))
    platform::openInTextEditor(platform::starter(), DerivedFileName(path, QStringLiteral("STR")));
}

void DumpLinks(TessarinApp& app, editDlg& window) {
  const QString title = QStringLiteral("Dump Links");
  if (!saveForCommand(app, window, QStringLiteral("You must save this file before you can perform this operation."),
                      QStringLiteral("Tessarin")))
    return;
  if (!askYes(QStringLiteral("This action will get all links out of this file and put them in a file named "
                             "FILENAME.TXT.  This file will be saved.  Are you sure you want to do this?"),
              title))
    return;
  // As in StripHTMLTags, the path is taken after a possible Save As, and the page is saved before
  // its disk copy is read.
  const QString path = window.Caption();
  if (!SaveCodeDocument(app, window, path)) return;
  const QString links = DerivedFileName(path, QStringLiteral("TXT"));
  if (!StripLink(app, path)) {
    platform::ui().msgBox(QStringLiteral("The file ") + links + QStringLiteral(" could not be written."));
    return;
  }
  if (askYes(QStringLiteral("A text file with the name ") + links +
                 QStringLiteral(" has been created.  Do you want to view this file now?"),
             title))
    platform::openInTextEditor(platform::starter(), links);
}

// Works on the page as it was last saved and rewrites its links file on the way, which stays
// behind afterwards. Shows one message for each link whose file is missing, and none when all are
// found.
void ValidateLinks(TessarinApp& app, editDlg& window) {
  const QString title = QStringLiteral("Validate");
  const QString path = window.Caption();
  if (path == kUntitled) {
    platform::ui().msgBox(QStringLiteral("This document must be saved in order to validate links."),
                          platform::vbInformation, title);
    return;
  }
  if (!StripLink(app, path)) return;
  const QString folder = PathOfFile(path);
  platform::LineInput lines;
  if (!lines.open(DerivedFileName(path, QStringLiteral("TXT")))) return;
  while (!lines.atEnd()) {
    const QString line = lines.readLine();
    // The target is taken to be the first quoted text on the line. In <A HREF="gone.htm">x</A> the
    // quotes are at 8 and 17, so 17 - 8 - 1 = 8 characters from position 9 give "gone.htm". A line
    // without two quotes is passed over.
    const qsizetype first = line.indexOf(QLatin1Char('"'));
    const qsizetype second = first < 0 ? -1 : line.indexOf(QLatin1Char('"'), first + 1);
    if (second < 0) continue;
    const QString link = line.mid(first + 1, second - first - 1);
    const auto target = LinkTarget(folder, link);
    // An empty target means a link that names no file to look for, such as a web address, and is
    // no error.
    if (target && !CheckFileExists(app.state(), *target))
      platform::ui().msgBox(QStringLiteral("Invalid or broken link to file '") + link + QStringLiteral("'."),
                            platform::vbInformation, title);
  }
}

void TestDocument(TessarinApp& app, editDlg& window) {
  QString browser = setting("HelperApps", "WebBrowser");
  if (browser.trimmed().isEmpty()) {
    if (!askYes(QStringLiteral("You do not currently have a browser selected in the registry.  Would you like to "
                               "choose a Browser now?"),
                QStringLiteral("No Browser Available"))) {
      platform::ui().msgBox(
          QStringLiteral("You do not currently have a browser, therefore you cannot preview this document."));
      return;
    }
    platform::FileDialogRequest request;
    request.filter = QStringLiteral("Programs (*.EXE)|*.exe|All Files (*.*)|*.*|");
    request.filterIndex = 1;
    request.title = QStringLiteral("Choose Browser");
    request.flags = kMustExist;
    const auto chosen = platform::ui().showOpen(request);
    if (!chosen) return;
    browser = chosen->fileName;
    WriteSetting(QString(), QStringLiteral("General"), QStringLiteral("TestBrowser"), browser);
  }
  // A saved page is shown from its file, so changes not yet saved don't appear in the browser.
  QString page = window.Caption();
  if (page == kUntitled) {
    // An untitled document has no file to hand over, so its text goes to a file with a fixed name
    // in the program folder, which each such test overwrites.
    page = platform::joinPath(platform::programFolder(), QStringLiteral("~zt32data.htm"));
    if (!platform::writeTextFile(page, window.editBox()->Text() + kCrLf)) return;
  }
  WriteLog(app.state(), QStringLiteral("Testing document in browser"));
  // The page is a list element of its own, so blanks or quotes in its name don't split it into
  // several arguments.
  platform::startCommandLine(platform::starter(), browser, {page});
}

// Finds the editor, offering the Options dialog once if there is none, and then starts it with the
// image. Each way to fail but the user's own "No" shows a message before false is returned.
bool OpenImg(TessarinApp& app, const QString& path, const std::function<void()>& openOptions) {
  // Reads the setting anew at each call, which is how a choice made in the Options dialog is seen
  // below. Blank text and "0" both count as no editor.
  auto editor = [] {
    const QString e = setting("HelperApps", "GraphicsEditor");
    return e.trimmed().isEmpty() || e == QLatin1String("0") ? QString() : e;
  };
  QString program = editor();
  if (program.isEmpty()) {
    if (!askYes(QStringLiteral("No graphic editor is currently selected.  Would you like to select one now?"),
                QStringLiteral("Edit Image")))
      return false;
    // An empty function may be passed; calling it unchecked would throw. The setting is then still
    // unset, and the message below follows.
    if (openOptions) openOptions();
    program = editor();
    if (program.isEmpty()) {
      platform::ui().msgBox(QStringLiteral("No graphic editor was selected."));
      return false;
    }
  }
  WriteLog(app.state(), QStringLiteral("Opening image ") + path);
  if (!platform::startCommandLine(platform::starter(), program, {path}).ok) {
    platform::ui().msgBox(QStringLiteral("The graphics editor could not be started."));
    return false;
  }
  return true;
}

void OpenSel(TessarinApp& app, editDlg& window, const std::function<void()>& openOptions) {
  if (window.Caption() == kUntitled) {
    platform::ui().msgBox(QStringLiteral("This document is untitled.  Save this document before proceeding."));
    return;
  }
  // The selection is taken as a name relative to the folder of the document, exactly as selected.
  const QString path = platform::joinPath(PathOfFile(window.Caption()), window.editBox()->SelText());
  // A folder of that name does not count as found. The answer is fixed before the script event
  // fires, and the branches below use the same value that the script was given.
  const bool exists = QFileInfo(path).isFile();
  // Both values have to be in place before the event fires, so that its handler can read the path
  // and whether the file exists.
  SetEventValue(app.script(), QStringLiteral("HI"), path);
  SetEventValue(app.script(), QStringLiteral("LO"), exists);
  FireScriptEvent(app.script(), QStringLiteral("CE_OPENSEL"));
  if (exists) {
    // The suffix is what follows the last dot of the file name, in lower case: "photo.JPG" opens
    // as an image, "gif.dir.htm" as a document.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("gif") || suffix == QLatin1String("jpg"))
      OpenImg(app, path, openOptions);
    else
      OpenDocumentFile(app, path);
    return;
  }
  if (!askYes(QStringLiteral("Filename under cursor (") + path + QStringLiteral(") was not found.  Create file?"),
              QStringLiteral("Not Found")))
    return;
  const bool base = askYes(QStringLiteral("Base file off of original?  If you choose Yes, the contents of this file "
                                          "will be copied into the new file.  If you choose No, a blank document "
                                          "will be created."),
                           QStringLiteral("Document Base"));
  const QString rich = base ? window.editBox()->TextRTF() : QString();
  app.state().SkipNextRefresh = true;
  DocumentWindow* created = app.NewCodeDocument();
  if (!created) return;
  // The new window only gets the path as its caption. Nothing is written to disk here; the file
  // comes into being when the window is saved.
  created->setCaption(path);
  if (base && created->editBox()) created->editBox()->setTextRTF(rich);
}

// Opens another window with the same text and then makes it share the first one's id, so that one
// mirror row stands for both. Returns null when no editor window could be made.
editDlg* SecondView(TessarinApp& app, editDlg& window) {
  const QString rich = window.editBox()->TextRTF();
  const QString id = window.Tag();
  HiddenList& mirror = app.documentMirror();
  // These two cells are emptied on the shared row, which the new window takes over as its own.
  if (HiddenList::Item* row = mirror.item(mirror.find(id))) {
    row->setSubItem(2, QString());
    row->setSubItem(3, QString());
  }
  auto* view = dynamic_cast<editDlg*>(app.NewCodeDocument());
  if (!view) return nullptr;
  view->editBox()->setTextRTF(rich);
  // The new window's own row is looked up by its own tag, so this must come before setTag.
  // Afterwards the same search would find the shared row and remove that one.
  if (const int own = mirror.find(view->Tag())) mirror.remove(own);
  view->setTag(id);
  return view;
}

void InsertComment(TessarinApp& app, editDlg& window) {
  WriteLog(app.state(), QStringLiteral("Inserting comment"));
  richtext::RichTextBox& box = *window.editBox();
  // The start is kept because the insert moves the caret behind the new text. For "note" selected
  // at 2, p is 2 and q is 15, so the 13 characters of "<!-- note -->" are coloured.
  const int p = box.SelStart();
  box.setSelText(QStringLiteral("<!-- ") + box.SelText() + QStringLiteral(" -->"));
  const int q = box.SelStart();
  // Blue is used when no colour is stored; a stored text that is no number converts to 0, which is
  // black.
  box.model().colorRange(p, q - p, setting("CSH", "ColorMS", QString::number(kBlue)).toInt());
  // The added blank carries black, so the comment's colour ends before it. It is left selected.
  box.setSelText(QStringLiteral(" "));
  box.model().select(q, 1);
  box.setSelColor(kBlack);
}

void InsertCreditBanner(TessarinApp& app, editDlg& window, const QString& homePage) {
  WriteLog(app.state(), QStringLiteral("Inserting credit banner"));
  richtext::RichTextBox& box = *window.editBox();
  const bool coloured = colouring();
  // An empty colour makes write leave the colour at the caret alone, so the same three writes
  // serve with colouring on or off.
  const auto blue = coloured ? std::optional<int>(kBlue) : std::nullopt;
  const auto black = coloured ? std::optional<int>(kBlack) : std::nullopt;
  write(box,
        QStringLiteral("<CENTER><FONT FACE=") + quoted(QStringLiteral("Helvetica, Arial, Times New Roman")) +
            QStringLiteral("SIZE=4>"),
        blue);
  write(box, QStringLiteral("Created with"), black);
  write(box,
        QStringLiteral("</FONT><BR>") + kCrLf + QStringLiteral("<A HREF=") + quoted(homePage) + QStringLiteral(">") +
            QStringLiteral("<IMG BORDER=0 SRC=") + quoted(QStringLiteral("mtlogo.gif")) + QStringLiteral(" ALT=") +
            quoted(QStringLiteral("Tessarin 97")) + QStringLiteral("></A></CENTER>"),
        blue);
  // Sets the caret back to black, so that what is typed next does not take the markup's blue.
  if (black) box.setSelColor(*black);
}

int HtmlFontSize(double points) {
  // The limits are exclusive and must stay in rising order, because the first match wins: 12.9
  // gives 2, 13 gives 3, and 49 or more falls through to 7.
  static const struct {
    double below;
    int size;
  } steps[] = {{9, 1}, {13, 2}, {19, 3}, {25, 4}, {37, 5}, {49, 6}};
  for (const auto& s : steps)
    if (points < s.below) return s.size;
  return 7;
}

FontTags FontTagText(const platform::FontChoice& font) {
  const int c = font.color;
  // The lowest byte goes first, as HTML wants red, green, blue: 0x102030 gives 30, 20, 10 and so
  // "302010". Padding to two digits keeps a small value such as 5 from shortening the colour.
  const QString rgb = QStringLiteral("%1%2%3")
                          .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
                          .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                          .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
                          .toUpper();
  FontTags t;
  t.opening = QStringLiteral("<FONT FACE=") + quoted(font.name) + QStringLiteral(" SIZE=") +
              QString::number(HtmlFontSize(font.size)) + QStringLiteral(" COLOR=#") + rgb + QLatin1Char('>');
  const struct {
    bool on;
    const char* name;
  } effects[] = {{font.bold, "B"}, {font.italic, "I"}, {font.underline, "U"}, {font.strikethru, "STRIKE"}};
  for (const auto& e : effects)
    if (e.on) t.opening += QStringLiteral("<%1>").arg(QLatin1String(e.name));
  // Walks the effects backwards so that the tags nest: bold and italic open as <B><I> and close as
  // </I></B>.
  for (auto e = std::rbegin(effects); e != std::rend(effects); ++e)
    if (e->on) t.closing += QStringLiteral("</%1>").arg(QLatin1String(e->name));
  t.closing += QStringLiteral("</FONT>");
  return t;
}

bool DoFont(TessarinApp& app, editDlg& window) {
  platform::FontChoice initial;
  initial.name = QStringLiteral("Times New Roman");
  const auto font = platform::ui().showFont(initial);
  if (!font) return true;
  WriteLog(app.state(), QStringLiteral("Inserting font"));
  richtext::RichTextBox& box = *window.editBox();
  // Must be read before the first write, which replaces the selection with the opening tag.
  const QString selected = box.SelText();
  const bool coloured = colouring();
  const FontTags tags = FontTagText(*font);
  const auto blue = coloured ? std::optional<int>(kBlue) : std::nullopt;
  write(box, tags.opening, blue);
  // Marks the place between the tags. The closing part is written first, then the caret returns
  // here for the selected text, so it ends right behind that text and before the closing tag. With
  // "word" selected the box holds the opening tag, a line break, "word", two line breaks and the
  // closing tag.
  const int caret = box.SelStart();
  write(box, kCrLf + kCrLf + tags.closing, blue);
  box.setSelStart(caret);
  write(box, kCrLf + selected, coloured ? std::optional<int>(kBlack) : std::nullopt);
  return true;
}

void EmbeddedObject(TessarinApp& app, editDlg& window) {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("All Files|*.*|");
  request.flags = kMustExist;
  const auto chosen = platform::ui().showOpen(request);
  if (!chosen) return;
  richtext::RichTextBox& box = *window.editBox();
  const bool coloured = colouring();
  // Only the file's name goes into the tag, without its folder: "/media/clips/new film.avi"
  // becomes "new film.avi". The page therefore looks for it beside itself.
  write(box, QStringLiteral("<EMBED SRC=") + quoted(StripPath(app.state(), chosen->fileName)) + QLatin1Char('>'),
        coloured ? std::optional<int>(kBlue) : std::nullopt);
  if (coloured) box.setSelColor(kBlack);
}

void Sound(TessarinApp& app, editDlg& window) {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Wave Sounds|*.wav|AIFF Sounds|*.aif|AU Sounds|*.au|All Files|*.*|");
  request.flags = kMustExist;
  const auto chosen = platform::ui().showOpen(request);
  if (!chosen) return;
  QString loop = platform::ui().inputBox(
      QStringLiteral("How many times do you want your sound to repeat?  Enter a number.  If you want your sound to "
                     "repeat infinitely, enter INFINITE or -1."),
      QStringLiteral("Number of Repeats"));
  // An empty answer means endless repeats; other input goes into the tag as typed.
  if (loop.isEmpty()) loop = QStringLiteral("-1");
  richtext::RichTextBox& box = *window.editBox();
  const bool coloured = colouring();
  write(box,
        QStringLiteral("<BGSOUND SRC=") + quoted(StripPath(app.state(), chosen->fileName)) +
            QStringLiteral(" LOOP=") + loop + QLatin1Char('>'),
        coloured ? std::optional<int>(kBlue) : std::nullopt);
  if (coloured) box.setSelColor(kBlack);
}

void StyleSheetLink(TessarinApp& app, editDlg& window) {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Cascading Style Sheets|*.css|All Files|*.*");
  request.defaultExt = QStringLiteral(".css");
  request.flags = kMustExist;
  const auto chosen = platform::ui().showOpen(request);
  if (!chosen) return;
  WriteLog(app.state(), QStringLiteral("Inserting style sheet link"));
  // Written without a colour of its own, so it takes the one at the caret. The chosen file's full
  // path goes in, not just its name.
  window.editBox()->setSelText(QStringLiteral("<LINK REL=STYLESHEET HREF=") + quoted(chosen->fileName) +
                               QLatin1Char('>'));
}

}  // namespace DocumentTools
