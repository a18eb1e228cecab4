/*
 * Runs document templates in two forms and holds the dialogs that open, import and export them.
 * RunTemplate looks at the first character: a "{" starts a line-command run, in which LineRun
 * takes commands from TemplateLines and gathers output in TemplateTarget; other text goes to
 * RunScriptTemplate, which loads it into a new document and runs its "<{ }>" blocks in place.
 * Boxes and scripts can let the user close the document midway, so both forms watch its widget
 * through a QPointer and stop when it has gone. The dialogs share one file dialog request.
 */
#include "editor/Templates.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "editor/CodeDocumentFiles.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"
#include "script/QScriptMain.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"
#include "script/ScriptNumbers.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kAborted = QStringLiteral("Template action aborted.");
constexpr int kTemplateDialogFlags = 6150;

// Reading a template's lines; a command that needs more lines than are left
// fails the run.
class TemplateLines {
 public:
  explicit TemplateLines(const QString& text) : input_(text) {}
  bool atEnd() const { return input_.atEnd(); }
  // Gives nullopt when the text is used up, so a command that gets nullopt for its last argument
  // has also reached the end of the template.
  std::optional<QString> next() {
    if (input_.atEnd()) return std::nullopt;
    return input_.readLine();
  }

 private:
  platform::LineInput input_;
};

// The window a line-command run writes into.  Literal text is gathered and
// written in one piece before anything the user sees (a box, a dialog) and
// at the end, so a long template costs one insertion per pause, not one per
// line.
class TemplateTarget {
 public:
  explicit TemplateTarget(DocumentWindow* window) : window_(window ? window->widget() : nullptr), doc_(window) {}
  // The widget is tested first, so the plain doc_ pointer is not followed once the widget has been
  // destroyed.
  bool alive() const { return !window_.isNull() && doc_ && doc_->editBox(); }
  void add(const QString& text) { pending_ += text; }
  // Returns false when the window has gone, which callers take as the sign to stop. Nothing is
  // inserted for empty pending text, so a selection is not replaced by nothing.
  bool flush() {
    if (!alive()) return false;
    if (!pending_.isEmpty()) doc_->editBox()->setSelText(pending_);
    pending_.clear();
    return true;
  }

 private:
  QPointer<QWidget> window_;
  DocumentWindow* doc_;
  QString pending_;
};

// Next goes on with the following line, Stop ends the run without reporting an error, and Broken
// makes RunTemplate return false.
enum class Step { Next, Stop, Broken };

struct LineRun {
  TessarinApp& app;
  QString path;
  TemplateTarget& target;
  TemplateLines& lines;
  bool resumeOnError = false;  // set once an integer box was answered

  void log(const char* text) { WriteLog(app.state(), QLatin1String(text)); }

  // A command whose lines ran out: the run ends, reported as broken unless
  // an integer box has been answered in this run.
  Step broken() { return resumeOnError ? Step::Next : Step::Broken; }

  // Writes the text gathered so far before the message, so an aborted template leaves its earlier
  // output in the document.
  Step aborted() {
    target.flush();
    platform::ui().msgBox(kAborted);
    return Step::Stop;
  }

  // Asks for a value and writes it between two template lines: with "<B>" and "</B>" as those
  // lines and "Ann" as the answer, "<B>Ann</B>" is added, without a line break.
  Step input(bool integer) {
    log(integer ? "Inputbox (integer) specified" : "Inputbox specified");
    // The arguments are read in order before anything is shown, so a template cut short here fails
    // without asking the question. Testing the last one is enough, because it cannot be present
    // when an earlier one is absent.
    const auto prompt = lines.next(), before = lines.next(), after = lines.next();
    if (!after) return broken();
    if (!target.flush()) return Step::Stop;
    QString answer;
    for (;;) {
      answer = platform::ui().inputBox(*prompt, path, QString());
      // An empty answer counts as an abort, also in the integer form, where other unusable answers
      // just repeat the question.
      if (answer.isEmpty()) return aborted();
      if (!integer || ScriptNumbers::toWhole(answer, 16).ok()) break;
      platform::ui().msgBox(QStringLiteral("An integer is required."));
    }
    if (integer) resumeOnError = true;
    // The window may have been closed while the box was open.
    if (!target.alive()) return Step::Stop;
    target.add(*before + answer + *after);
    return Step::Next;
  }

  Step yesNo() {
    const auto question = lines.next(), yes = lines.next(), no = lines.next();
    if (!no) return broken();
    if (!target.flush()) return Step::Stop;
    const int answer = platform::ui().msgBox(*question, platform::vbYesNo, QStringLiteral("Tessarin"));
    target.add(answer == platform::vbYes ? *yes : *no);
    return Step::Next;
  }

  Step fileName() {
    log("Open file dialog specified");
    const auto message = lines.next(), filter = lines.next(), before = lines.next(), after = lines.next();
    if (!after) return broken();
    if (!target.flush()) return Step::Stop;
    platform::ui().msgBox(*message, platform::vbOKOnly, path);
    platform::FileDialogRequest& dialog = app.script().host.cdlTemplate();
    dialog.filter = *filter;
    dialog.flags = kTemplateDialogFlags;
    dialog.fileName.clear();
    const auto chosen = platform::ui().showOpen(dialog);
    if (!chosen || chosen->fileName.isEmpty()) return aborted();
    dialog.fileName = chosen->fileName;
    target.add(*before + StripPath(app.state(), chosen->fileName) + *after);
    // From here on a command short of lines reports Broken again, even if an integer box was
    // answered earlier.
    resumeOnError = false;
    return Step::Next;
  }

  // The first two characters choose the command, with letter case significant: "{{<P>" adds "<P>",
  // and "{!" adds a line break, which "{{" does not do by itself. A line that matches no command
  // is skipped.
  Step line(const QString& text) {
    const QStringView head = QStringView(text).left(2);
    if (head == u"{{") {
      log("Literal dump specified");
      target.add(text.mid(2));
    } else if (head == u"{!") {
      log("CRLF specified");
      target.add(kCrLf);
    } else if (head == u"{[") {
      return input(false);
    } else if (head == u"{I") {
      return input(true);
    } else if (head == u"{Y") {
      return yesNo();
    } else if (head == u"{|") {
      return fileName();
    }
    return Step::Next;
  }
};

bool isInside(const QString& path, const QString& folder) {
  // The canonical path has links and ".." resolved and is empty for a file that does not exist,
  // hence the tests for empty below.
  const QString canonical = QFileInfo(path).canonicalFilePath();
  const QString root = QFileInfo(folder).canonicalFilePath();
  // The added slash keeps a folder such as /opt/app from matching /opt/app2/x.
  return !canonical.isEmpty() && !root.isEmpty() && canonical.startsWith(root + QLatin1Char('/'));
}

// The closing mark must come after the opening one: "}><{" holds no block.
bool hasScriptBlock(const QString& text) {
  const qsizetype open = text.indexOf(QLatin1String("<{"));
  return open >= 0 && text.indexOf(QLatin1String("}>"), open + 2) >= 0;
}

}  // namespace

bool TrustedTemplate(const QString& path) {
  if (isInside(path, platform::programFolder())) return true;
  // The start-up template is the user's own choice in Options.
  const QString startup = ReadSetting(QString(), QStringLiteral("Startup"), QStringLiteral("StartupTemplate"), {});
  if (startup.trimmed().isEmpty()) return false;
  // Two files that do not exist would both give an empty path and compare equal, so an empty one
  // is ruled out first.
  const QString a = QFileInfo(path).canonicalFilePath();
  return !a.isEmpty() && a == QFileInfo(startup.trimmed()).canonicalFilePath();
}

// Returns false just when a line-command run ended as Broken; a missing file, a script template
// and a run the user aborted return true.
bool RunTemplate(TessarinApp& app, const QString& path) {
  WriteLog(app.state(), QStringLiteral("Opening and executing template ") + path);
  FireScriptEvent(app.script(), QStringLiteral("TN_OPENTEMPLATE"));
  const auto content = QFileInfo(path).isFile() ? platform::readTextFile(path) : std::nullopt;
  if (!content) {
    platform::ui().msgBox(QStringLiteral("File for this template not found."));
    return true;
  }
  if (!content->text.startsWith(QLatin1Char('{'))) {
    RunScriptTemplate(app, path);
    return true;
  }
  TemplateTarget target(app.NewCodeDocument());
  TemplateLines lines(content->text);
  LineRun run{app, path, target, lines};
  Step step = Step::Next;
  while (step == Step::Next && !lines.atEnd()) step = run.line(*lines.next());
  // Writes what was gathered since the last box, also after a broken run; if the window has gone,
  // it does nothing.
  target.flush();
  return step != Step::Broken;
}

// Reads the file and asks its question before creating a document, so a refusal leaves no empty
// window behind.
void RunScriptTemplate(TessarinApp& app, const QString& path) {
  if (!QFileInfo(path).isFile()) return;
  platform::LineInput input;
  if (!input.open(path)) return;
  QString text;
  while (!input.atEnd()) text += input.readLine() + kCrLf;
  if (hasScriptBlock(text) && !TrustedTemplate(path)) {
    const int answer = platform::ui().msgBox(
        QStringLiteral("The template ") + path +
            QStringLiteral(" runs scripts, which can change files and start programs.  It is not in the Tessarin "
                           "folder.  Run it?"),
        platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2, QStringLiteral("Tessarin"));
    if (answer != platform::vbYes) return;
  }
  DocumentWindow* window = app.NewCodeDocument();
  if (!window || !window->editBox()) return;
  QPointer<QWidget> alive(window->widget());
  window->editBox()->setText(text);
  // Done once per template and not per block, so this loop does not itself discard what an earlier
  // block set.
  app.script().variables.ClearVariables();
  int position = 0;
  for (;;) {
    // Checked before the edit box is used, and the model is fetched anew on each pass.
    if (!alive) return;
    richtext::RichTextModel& model = window->editBox()->model();
    const int open = model.Find(QStringLiteral("<{"), position, -1, richtext::rtfNoHighlight);
    if (open < 0) return;
    const int close = model.Find(QStringLiteral("}>"), open + 2, -1, richtext::rtfNoHighlight);
    if (close < 0) return;
    // Takes the text between the marks: with "<{" at 10 and "}>" at 28 it reads 16 characters from
    // 12, and blockEnd is 30.
    const QString script = model.textRange(open + 2, close - open - 2);
    const int blockEnd = close + 2;
    // Measures how much the block changes the text. If a block from 10 to 30 in a text of 100 is
    // replaced by 5 characters, the length becomes 85 and the search resumes at 30 + 85 - 100 =
    // 15, just after them.
    const int lengthBefore = model.length();
    // An earlier block may have left another document active. The selection made next covers the
    // block with its marks, so that what the script writes takes its place.
    app.activateDocument(window);
    model.select(open, blockEnd - open);
    QScriptMain main(app.script());
    main.setTemplateRun(true);
    main.RunScript(script, QString());
    if (!alive) return;
    // What the block wrote replaced it: go on after it, moved by the change
    // in length, and never back before the block's start.
    position = std::max(open, blockEnd + window->editBox()->model().length() - lengthBefore);
  }
}

void OpenTemplateDialog(TessarinApp& app) {
  platform::FileDialogRequest& dialog = app.script().host.cdlTemplate();
  dialog.filter = QStringLiteral("Templates|*.htp|All Files|*.*|");
  dialog.flags = kTemplateDialogFlags;
  dialog.filterIndex = 1;
  // The request is shared with the other template commands, so the name chosen last time is
  // cleared first.
  dialog.fileName.clear();
  const auto chosen = platform::ui().showOpen(dialog);
  if (!chosen || chosen->fileName.isEmpty()) return;
  dialog.fileName = chosen->fileName;
  RunTemplate(app, chosen->fileName);
}

// Opens the chosen file as a code document without converting it or running it as a template.
void ImportHotDogTemplate(TessarinApp& app) {
  platform::FileDialogRequest& dialog = app.script().host.cdlTemplate();
  dialog.filter = QStringLiteral("HotDog Templates|*.tpl|All Files|*.*|");
  dialog.title = QStringLiteral("Import HotDog Template");
  dialog.filterIndex = 1;
  dialog.flags = kTemplateDialogFlags;
  const auto chosen = platform::ui().showOpen(dialog);
  if (!chosen || chosen->fileName.isEmpty()) return;
  dialog.fileName = chosen->fileName;
  OpenCodeDocument(app, chosen->fileName);
}

// Copies the chosen file with CRLF line ends and one extra line break at the end; the rest of the
// text is not converted. Cancelling either dialog ends the command before anything is written.
void ExportHotDogTemplate(TessarinApp& app) {
  const QString title = QStringLiteral("Export HotDog Template");
  platform::ui().msgBox(QStringLiteral("Please choose a file to convert to a HotDog template."),
                        platform::vbInformation, QStringLiteral("Export"));
  platform::FileDialogRequest& dialog = app.script().host.cdlTemplate();
  dialog.filter = QStringLiteral(
      "All HTML Files|*.htm;*.html|Tessarin Templates|*.htp;*.qs;*.htb;*.mco;*.qss|All Files|*.*");
  dialog.title = title;
  dialog.filterIndex = 1;
  dialog.flags = kTemplateDialogFlags;
  const auto source = platform::ui().showOpen(dialog);
  if (!source || source->fileName.isEmpty()) return;
  platform::ui().msgBox(QStringLiteral("Please choose a file for the new HotDog template."), platform::vbInformation,
                        QStringLiteral("Export"));
  dialog.filter = QStringLiteral("HotDog Templates|*.tpl|All Files|*.*");
  dialog.flags = platform::cdlOFNOverwritePrompt | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly;
  dialog.fileName.clear();
  const auto target = platform::ui().showSave(dialog);
  if (!target || target->fileName.isEmpty()) return;
  // The whole source is in memory before the target is written, so the same file can be chosen for
  // both.
  const auto content = platform::readTextFile(source->fileName);
  if (!content) return;
  QString text;
  platform::LineInput lines(content->text);
  while (!lines.atEnd()) text += lines.readLine() + kCrLf;
  text += kCrLf;
  QString error;
  // Keeps the source's encoding and byte order mark.
  if (!platform::writeTextFile(target->fileName, text, content->encoding, content->utf8Bom, &error)) {
    platform::ui().msgBox(QStringLiteral("The HotDog template could not be written to ") + target->fileName +
                          QStringLiteral(": ") + error);
    return;
  }
  platform::ui().msgBox(QStringLiteral("Conversion complete and successful."), platform::vbInformation,
                        QStringLiteral("Information"));
}
