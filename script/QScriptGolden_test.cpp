// Golden scripts: each testdata/NAME.qs runs against a recording host, and
// what it did (boxes, host calls, the variables at the end) must equal
// testdata/NAME.trace.  Files in testdata/NAME/ are put into the program
// folder first.
//
// Lines of the script that begin with "// " may set the case up (the engine
// skips them as comments):
//   // answer msgbox 6          the next message box's answer
//   // answer inputbox TEXT     the next input box's answer (nothing: empty)
//   // answer open PATH         the next Open dialog's choice (nothing: cancel)
//   // answer save PATH
//   // editor TEXT              an active editBox holding TEXT (\r and \n escaped)
//   // select START LENGTH      its selection
//   // cell NAME VALUE          an event cell filled before the run
//   // template                 run as a document template's script block
//   // starter fail             programs cannot be started
// The host answers these command words:
//   trace.echo WORDS...         the values of the words
//   trace.vars                  every variable, in store order
//   trace.table                 the rows of the event table
//   trace.files                 how many data files scripts hold open
//   trace.file NAME             the bytes of a file in the program folder
//   trace.raise EVENT [CELL VALUE]...   fills cells (n:5 a number, b:1 true) and raises
//   trace.control EVENT HANDLE  a control's event
// The host's script window records what it is asked to do (drawing and
// control geometry in twips, as the commands hand them over); making it raises
// EXEC_INIT and EXEC_LOAD, closing it EXEC_UNLOAD.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <deque>
#include <gtest/gtest.h>
#include <map>

#include "frame/shared/AppState.h"
#include "script/DialogInfoFile.h"
#include "script/ScriptPicture.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "script/QScriptMain.h"
#include "script/ScriptEvents.h"
#include "script/ScriptFiles.h"
#include "tests/support/FreshFolders.h"

namespace {

// Keeps a text on one line of the trace and makes its ends visible: a, CR, LF, b becomes [a\r\nb],
// an empty text becomes [], and blanks at either end can be seen.
QString shown(QString s) {
  s.replace(QLatin1String("\r"), QLatin1String("\\r"));
  s.replace(QLatin1String("\n"), QLatin1String("\\n"));
  return QLatin1Char('[') + s + QLatin1Char(']');
}

// One list shared by the UI, the starter, the printer, the editor box, the windows and the host,
// so the trace keeps the order in which calls to different services followed each other.
struct Trace {
  QStringList lines;
  void add(const QString& l) { lines << l; }
};

// Installs itself as the platform's UI for as long as it lives and takes itself out again at the
// end, so one test has one of these at a time. It keeps a reference to the trace, which must
// outlive it.
class TraceUi : public platform::Ui {
 public:
  explicit TraceUi(Trace& t) : t_(t) { platform::setUi(this); }
  ~TraceUi() override { platform::setUi(nullptr); }
  std::map<QString, std::deque<QString>> answers;

  // Answers wait in one queue per kind of dialog and are used up in the order the script file
  // lists them. With "answer msgbox 6" and "answer msgbox 7", the first box gives 6, the second 7
  // and a third the fallback.
  QString next(const QString& kind, const QString& fallback) {
    auto& q = answers[kind];
    if (q.empty()) return fallback;
    QString a = q.front();
    q.pop_front();
    return a;
  }
  int msgBox(const QString& prompt, int style, const QString& title) override {
    // Without a prepared answer a message box returns 1, the value of its OK button.
    int answer = next(QStringLiteral("msgbox"), QStringLiteral("1")).toInt();
    t_.add(QStringLiteral("msgbox %1 style=%2 title=%3 -> %4").arg(shown(prompt)).arg(style).arg(shown(title)).arg(answer));
    return answer;
  }
  QString inputBox(const QString& prompt, const QString& title, const QString& def) override {
    QString answer = next(QStringLiteral("inputbox"), QString());
    t_.add(QStringLiteral("inputbox %1 title=%2 default=%3 -> %4").arg(shown(prompt), shown(title), shown(def), shown(answer)));
    return answer;
  }
  std::optional<platform::FileDialogResult> file(const QString& kind, const platform::FileDialogRequest& r) {
    QString answer = next(kind, QString());
    t_.add(QStringLiteral("%1 filter=%2 ext=%3 title=%4 file=%5 -> %6")
               .arg(kind, shown(r.filter), shown(r.defaultExt), shown(r.title), shown(r.fileName),
                    answer.isEmpty() ? QStringLiteral("cancel") : shown(answer)));
    // An empty answer and no answer at all both count as cancel, and the trace line above says
    // "cancel" for both.
    if (answer.isEmpty()) return std::nullopt;
    platform::FileDialogResult res;
    res.fileName = answer;
    return res;
  }
  std::optional<platform::FileDialogResult> showOpen(const platform::FileDialogRequest& r) override {
    return file(QStringLiteral("open"), r);
  }
  std::optional<platform::FileDialogResult> showSave(const platform::FileDialogRequest& r) override {
    return file(QStringLiteral("save"), r);
  }
  // The colour, font and printer dialogs behave as if cancelled and leave no line in the trace.
  std::optional<int> showColor(int) override { return std::nullopt; }
  std::optional<platform::FontChoice> showFont(const platform::FontChoice&) override { return std::nullopt; }
  std::optional<platform::PrintChoice> showPrinter(const platform::PrintChoice&) override { return std::nullopt; }
  void showModal(QWidget&) override {}
  void doEvents() override {}
  QString clipboardText() override { return {}; }
  void setClipboardText(const QString&) override {}
  void beep() override {}
  void setMousePointer(int pointer) override { t_.add(QStringLiteral("pointer %1").arg(pointer)); }
  int mousePointer() const override { return 0; }
  // A fixed 15 twips per pixel (1440 twips per inch divided by 96 pixels per inch) keeps traced
  // geometry the same on any screen.
  int twipsPerPixelX() const override { return 15; }
  int twipsPerPixelY() const override { return 15; }

 private:
  Trace& t_;
};

// Records what would be started and starts nothing. The line is added before the result is made,
// so a start that is set to fail is traced too. run and openWithDesktop go through start with
// state 1, so the trace does not tell these two ways apart.
class TraceStarter : public platform::ProgramStarter {
 public:
  explicit TraceStarter(Trace& t) : t_(t) { platform::setStarter(this); }
  ~TraceStarter() override { platform::setStarter(nullptr); }
  bool fails = false;
  platform::StartResult start(const QString& program, const QStringList& args, int state) override {
    QString l = QStringLiteral("start ") + shown(program);
    for (const QString& a : args) l += QLatin1Char(' ') + shown(a);
    t_.add(l + QStringLiteral(" state=%1").arg(state));
    platform::StartResult r;
    r.ok = !fails;
    if (fails) r.error = QStringLiteral("File not found");
    return r;
  }
  platform::StartResult run(const QString& p, const QStringList& a) override { return start(p, a, 1); }
  platform::StartResult openWithDesktop(const QString& p) override { return start(p, {}, 1); }

 private:
  Trace& t_;
};

// Turns a print job into trace lines. startDoc and endDoc report success, so a script's printing
// goes through to the end; changes of font and copies are accepted without a trace line.
class TracePrinter : public platform::Printer {
 public:
  explicit TracePrinter(Trace& t) : t_(t) { platform::setPrinter(this); }
  ~TracePrinter() override { platform::setPrinter(nullptr); }
  QString deviceName() const override { return QStringLiteral("trace"); }
  bool startDoc(const QString& title) override {
    t_.add(QStringLiteral("printer.startDoc ") + shown(title));
    return true;
  }
  void printLine(const QString& text) override { t_.add(QStringLiteral("printer.line ") + shown(text)); }
  void printDocument(const QTextDocument&) override {}
  void newPage() override { t_.add(QStringLiteral("printer.newPage")); }
  bool endDoc() override {
    t_.add(QStringLiteral("printer.endDoc"));
    return true;
  }
  void killDoc() override { t_.add(QStringLiteral("printer.killDoc")); }
  int copies() const override { return 1; }
  void setCopies(int) override {}
  void setFontName(const QString&) override {}
  void setFontSize(double) override {}

 private:
  Trace& t_;
};

class TraceEditBox : public ScriptTextBox {
 public:
  explicit TraceEditBox(Trace& t) : t_(t) {}
  QString content;
  int start = 0;
  int length = 0;
  QString text() const override { return content; }
  QString selText() const override { return content.mid(start, length); }
  // Replaces the selection and leaves an empty one behind the inserted text, as an edit control
  // does. With content "abcdef", start 2 and length 3, inserting "XY" gives "abXYf", start 4 and
  // length 0. With length 0 it is a plain insertion.
  void setSelText(const QString& s) override {
    t_.add(QStringLiteral("editbox.setSelText ") + shown(s));
    content = content.left(start) + s + content.mid(start + length);
    start += static_cast<int>(s.size());
    length = 0;
  }
  int selStart() const override { return start; }
  void setSelStart(int s) override { start = s; }
  int selLength() const override { return length; }
  void setSelLength(int l) override { length = l; }

 private:
  Trace& t_;
};

// Nine significant digits hide the rounding noise of double arithmetic: 0.1 + 0.2 is written as
// 0.3, and whole values such as 4680 have no decimal point.
QString num(double v) { return QString::number(v, 'g', 9); }

// Records the window calls and keeps just enough state to answer the commands that read back:
// caption, geometry, colour, unit and the controls' values and items. Nothing appears on the
// screen.
class TraceWindow : public ScriptWindow {
 public:
  TraceWindow(Trace& t, ScriptContext& context) : t_(t), context_(context) {}
  bool closed = false;

  void showWindow() override {
    if (closed) return;
    t_.add(QStringLiteral("window.show"));
    shown_ = true;
  }
  void closeWindow() override {
    if (closed) return;
    t_.add(QStringLiteral("window.close"));
    // closed is set after the event, so a handler of EXEC_UNLOAD that asks for the script window
    // still gets this one and not a new one.
    FireScriptEvent(context_, QStringLiteral("EXEC_UNLOAD"));
    closed = true;
  }
  bool isShown() const override { return shown_ && !closed; }
  QString caption() const override { return caption_; }
  void setCaption(const QString& caption) override {
    t_.add(QStringLiteral("window.caption ") + shown(caption));
    caption_ = caption;
  }
  QString setIcon(const QString& path) override {
    t_.add(QStringLiteral("window.icon ") + shown(path));
    // The picture file is really loaded, so the script gets the loader's own error text for a bad
    // path; an empty text means success.
    return ScriptPicture::load(path).error;
  }
  double windowTop() const override { return geometry_[0]; }
  double windowLeft() const override { return geometry_[1]; }
  double windowWidth() const override { return geometry_[2]; }
  double windowHeight() const override { return geometry_[3]; }
  void setWindowTop(double v) override { set(0, QStringLiteral("top"), v); }
  void setWindowLeft(double v) override { set(1, QStringLiteral("left"), v); }
  void setWindowWidth(double v) override { set(2, QStringLiteral("width"), v); }
  void setWindowHeight(double v) override { set(3, QStringLiteral("height"), v); }
  int backColor() const override { return back_; }
  void setBackColor(int color) override {
    t_.add(QStringLiteral("window.backcolor %1").arg(color));
    back_ = color;
  }
  Unit unit() const override { return unit_; }
  void setUnit(Unit unit) override {
    // Indexed by the numeric value of Unit, so the names must stand in the enum's order, and a
    // unit added there needs its name at the same place here.
    static const char* const names[] = {"twips", "points", "pixels", "characters", "inches", "millimeters", "centimeters"};
    t_.add(QStringLiteral("window.unit ") + QLatin1String(names[static_cast<int>(unit)]));
    unit_ = unit;
  }
  void print(const QString& text) override { t_.add(QStringLiteral("window.print ") + shown(text)); }
  void clear() override { t_.add(QStringLiteral("window.clear")); }
  void circle(double x, double y, double r, int color) override {
    t_.add(QStringLiteral("window.circle %1 %2 r=%3 color=%4").arg(num(x), num(y), num(r)).arg(color));
  }
  void line(double x1, double y1, double x2, double y2, int color) override {
    t_.add(QStringLiteral("window.line %1 %2 %3 %4 color=%5").arg(num(x1), num(y1), num(x2), num(y2)).arg(color));
  }
  void box(double x1, double y1, double x2, double y2, int color, bool filled) override {
    t_.add(QStringLiteral("window.box %1 %2 %3 %4 color=%5 filled=%6")
               .arg(num(x1), num(y1), num(x2), num(y2))
               .arg(color)
               .arg(filled));
  }
  QString picture(const QString& path, double x, double y) override {
    t_.add(QStringLiteral("window.picture %1 %2 %3").arg(shown(path), num(x), num(y)));
    return ScriptPicture::load(path).error;
  }

  bool hasControl(ControlKind kind, int index) const override {
    // Index 0 counts as present for all kinds without being loaded. Another index is present once
    // it has an entry in controls_, which loadControl, addItem or selectItem makes.
    return index == 0 || controls_.count({kind, index}) > 0;
  }
  QString loadControl(int index, const DialogRecord& r) override {
    t_.add(QStringLiteral("window.load %1 ").arg(index) + r.toText());
    if (!r.picture.isEmpty()) {
      const QString error = ScriptPicture::load(r.picture).error;
      // The load is traced first, but a picture error returns before the entry is made, so a
      // control that was not there before still counts as absent afterwards.
      if (!error.isEmpty()) return error;
    }
    Control& c = controls_[{r.kind, index}];
    // The value a script reads back depends on the kind: a check box gives its state as a number,
    // an option "True" or "False", a scroll bar its position, a list nothing until an item is
    // selected, and the others their text. Loading an index again replaces the value and keeps its
    // items.
    c.value = r.kind == ControlKind::CheckBox ? QString::number(r.state)
              : r.kind == ControlKind::Option ? (r.selected ? QStringLiteral("True") : QStringLiteral("False"))
              : r.kind == ControlKind::HScroll || r.kind == ControlKind::VScroll ? QString::number(r.value)
              : r.kind == ControlKind::List ? QString()
                                            : r.text;
    return {};
  }
  QString controlValue(ControlKind kind, int index) const override {
    // find is used instead of operator[], which would add an entry and make hasControl report a
    // control that was merely asked about.
    auto it = controls_.find({kind, index});
    return it == controls_.end() ? QString() : it->second.value;
  }
  void addItem(ControlKind kind, int index, const QString& text) override {
    t_.add(QStringLiteral("window.additem %1 ").arg(index) + shown(text));
    controls_[{kind, index}].items << text;
  }
  int itemCount(ControlKind kind, int index) const override {
    auto it = controls_.find({kind, index});
    return it == controls_.end() ? 0 : static_cast<int>(it->second.items.size());
  }
  QString selectItem(ControlKind kind, int index, int position) override {
    t_.add(QStringLiteral("window.select %1 %2").arg(index).arg(position));
    Control& c = controls_[{kind, index}];
    // A negative position clears the selection, and one past the end also gives an empty value.
    // With the items a and b, position 1 gives b and position 2 gives nothing.
    c.value = position < 0 ? QString() : c.items.value(position);
    return {};
  }

 private:
  struct Control {
    QString value;
    QStringList items;
  };
  // The index must agree with the window getters above: 0 top, 1 left, 2 width, 3 height.
  void set(int at, const QString& name, double v) {
    t_.add(QStringLiteral("window.%1 %2").arg(name, num(v)));
    geometry_[at] = v;
  }

  Trace& t_;
  ScriptContext& context_;
  bool shown_ = false;
  QString caption_ = QStringLiteral("Execution");
  double geometry_[4] = {0, 0, 4680, 3195};
  int back_ = 0xC0C0C0;
  Unit unit_ = Unit::Twips;
  // The key holds kind and index together, so a list and an option may both use index 1 without
  // sharing a value.
  std::map<std::pair<ControlKind, int>, Control> controls_;
};

class TraceHost : public ScriptHost {
 public:
  TraceHost(Trace& t, ScriptState& state) : box(t), t_(t), state_(state) {}
  bool hasEditor = false;
  TraceEditBox box;
  // Set after construction, because the context itself is built with a reference to this host. The
  // trace.raise and trace.control commands dereference it, so it must be set before a script runs.
  ScriptContext* context = nullptr;

  ScriptTextBox* activeEditBox() override { return hasEditor ? &box : nullptr; }
  void showScriptWindow() override { t_.add(QStringLiteral("scriptwindow.show")); }
  ScriptWindow* scriptWindow(ScriptContext& c) override {
    if (ScriptWindow* w = existingScriptWindow()) return w;
    // Closed windows stay alive to the end, as a closed window lives on
    // until its caller has returned.
    windows_.push_back(std::make_unique<TraceWindow>(t_, c));
    t_.add(QStringLiteral("window.create"));
    // The window is already in windows_ when these events are raised, so a handler that asks for
    // the script window gets this one instead of making a second.
    FireScriptEvent(c, QStringLiteral("EXEC_INIT"));
    FireScriptEvent(c, QStringLiteral("EXEC_LOAD"));
    // Looked up again because a handler of the two events may have closed the window; the result
    // is then null.
    return existingScriptWindow();
  }
  ScriptWindow* existingScriptWindow() override {
    // Looking at the last window is enough, since scriptWindow makes a new one only when the last
    // has been closed.
    return windows_.empty() || windows_.back()->closed ? nullptr : windows_.back().get();
  }

  // QScriptMain::dispatch comes here with words that are not in its catalogue. An empty result
  // means the word is unknown here too, and the run then goes on with the next line.
  std::optional<ScriptFlow> runCommand(ScriptCommand& c) override {
    const QString w = c.commandWord();
    if (w == QLatin1String("trace.echo")) {
      QString l = QStringLiteral("echo");
      for (int i = 1; i <= c.argumentCount(); ++i) l += QLatin1Char(' ') + shown(c.value(i));
      t_.add(l);
    } else if (w == QLatin1String("trace.vars")) {
      dumpVariables();
    } else if (w == QLatin1String("trace.file")) {
      QFile f(platform::joinPath(platform::programFolder(), c.value(1)));
      t_.add(QStringLiteral("file ") + c.value(1) + QLatin1Char(' ') +
             (f.open(QIODevice::ReadOnly) ? shown(QString::fromUtf8(f.readAll())) : QStringLiteral("missing")));
    } else if (w == QLatin1String("trace.files")) {
      t_.add(QStringLiteral("open files %1").arg(state_.runtime.openFileCount()));
    } else if (w == QLatin1String("trace.table")) {
      dumpTable();
    } else if (w == QLatin1String("trace.raise")) {
      // Arguments from the second on are taken in pairs, and a name left without a value is
      // ignored: "EV hi n:5 lo" fills hi with 5 and leaves lo alone. The cells must be filled
      // before the event is raised.
      for (int i = 2; i + 1 <= c.argumentCount(); i += 2) SetEventValue(*context, c.word(i), typed(c.word(i + 1)));
      t_.add(QStringLiteral("raise ") + c.word(1));
      FireScriptEvent(*context, c.word(1));
      // The "raise" and "raised" lines enclose whatever the handlers record, which makes nested
      // events readable in the trace.
      t_.add(QStringLiteral("raised ") + c.word(1));
    } else if (w == QLatin1String("trace.control")) {
      t_.add(QStringLiteral("raise ") + c.word(1) + QLatin1Char(' ') + c.word(2));
      FireControlEvent(*context, c.word(1), c.word(2));
      t_.add(QStringLiteral("raised ") + c.word(1));
    } else {
      return std::nullopt;
    }
    return ScriptFlow::Next;
  }

  // Gives a cell a value of a definite type: "n:5" is the int 5, "f:1.5" a float, "b:1" true and
  // "b:" with anything else false. Without a prefix it stays a string, so "5" is text. A number
  // that cannot be parsed becomes 0.
  static QVariant typed(const QString& v) {
    if (v.startsWith(QLatin1String("n:"))) return v.mid(2).toInt();
    if (v.startsWith(QLatin1String("f:"))) return v.mid(2).toFloat();
    if (v.startsWith(QLatin1String("b:"))) return v.mid(2) == QLatin1String("1");
    return v;
  }

  void dumpVariables() {
    t_.add(QStringLiteral("-- variables"));
    for (const Variable& v : state_.variables.variables()) t_.add(v.Name + QLatin1Char('=') + shown(v.Valu));
  }
  void dumpTable() {
    t_.add(QStringLiteral("-- table"));
    for (const auto& r : state_.events.rows())
      t_.add(r.eventName + QLatin1Char(' ') + shown(r.handle) + QLatin1Char(' ') + shown(r.script));
  }

 private:
  Trace& t_;
  ScriptState& state_;
  std::vector<std::unique_ptr<TraceWindow>> windows_;
};

void copyFolder(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString src = it.next();
    const QString rel = QDir(from).relativeFilePath(src);
    QDir().mkpath(QFileInfo(to + QLatin1Char('/') + rel).path());
    // QFile::copy refuses to overwrite, so a file already at that place has to be removed first.
    QFile::remove(to + QLatin1Char('/') + rel);
    ASSERT_TRUE(QFile::copy(src, to + QLatin1Char('/') + rel)) << rel.toStdString();
  }
}

// Undoes the escapes that shown writes, so a setup line can hold several lines of text.
QString unescape(QString s) {
  s.replace(QLatin1String("\\r"), QLatin1String("\r"));
  s.replace(QLatin1String("\\n"), QLatin1String("\n"));
  return s;
}

// Finds the cases by listing the folder, so a new .qs file becomes a test without a change here.
// Sorting by name keeps the order of the tests stable.
std::vector<std::string> goldenCases() {
  std::vector<std::string> names;
  const QStringList files = QDir(QStringLiteral(TESSARIN_TESTDATA)).entryList({QStringLiteral("*.qs")}, QDir::Files, QDir::Name);
  for (const QString& f : files) names.push_back(QFileInfo(f).completeBaseName().toStdString());
  return names;
}

class GoldenScript : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenScript, RunsAsTraced) {
  const QString name = QString::fromStdString(GetParam());
  const QString dir = QStringLiteral(TESSARIN_TESTDATA);
  FreshFolders folders;
  const QString prog = platform::programFolder();
  if (QFileInfo(dir + QLatin1Char('/') + name).isDir()) copyFolder(dir + QLatin1Char('/') + name, prog);

  // The order of these locals matters: the objects below hold references to trace, state and host,
  // and being declared later they are destroyed earlier.
  Trace trace;
  TraceUi ui(trace);
  TraceStarter starter(trace);
  TracePrinter printer(trace);
  ScriptState state;
  TraceHost host(trace, state);
  AppState app;
  ScriptContext context(state, host, app);
  host.context = &context;

  const QString scriptPath = dir + QLatin1Char('/') + name + QStringLiteral(".qs");
  auto script = platform::readTextFile(scriptPath);
  ASSERT_TRUE(script.has_value());
  bool templateRun = false;
  // All setup lines are read before the run, so one written below a command still applies from the
  // start.
  for (const QString& line : platform::splitLines(script->text)) {
    if (!line.startsWith(QLatin1String("// "))) continue;
    const QStringList w = line.mid(3).split(QLatin1Char(' '));
    // The text from the third word on, with its blanks kept: "// answer inputbox two words" gives
    // "two words", and a line without a third word gives an empty text.
    const QString rest = line.mid(3).section(QLatin1Char(' '), 2);
    if (w[0] == QLatin1String("answer") && w.size() >= 2)
      ui.answers[w[1]].push_back(unescape(rest));
    else if (w[0] == QLatin1String("editor")) {
      host.hasEditor = true;
      // The editor's text starts one word earlier than rest, directly after "editor".
      host.box.content = unescape(line.mid(3).section(QLatin1Char(' '), 1));
    } else if (w[0] == QLatin1String("select") && w.size() >= 3) {
      host.box.start = w[1].toInt();
      host.box.length = w[2].toInt();
    } else if (w[0] == QLatin1String("cell") && w.size() >= 3)
      SetEventValue(context, w[1], TraceHost::typed(unescape(rest)));
    else if (w[0] == QLatin1String("template"))
      templateRun = true;
    else if (w[0] == QLatin1String("starter") && w.value(1) == QLatin1String("fail"))
      starter.fails = true;
  }

  // The whole file runs as a script file does: its lines joined by CR LF, the variables cleared.
  QString text;
  for (const QString& l : platform::splitLines(script->text)) text += l + QStringLiteral("\r\n");
  QScriptMain main(context);
  main.setTemplateRun(templateRun);
  main.RunScript(text, scriptPath, QStringLiteral("clear"));

  host.dumpVariables();
  if (state.events.rowCount() > 0) host.dumpTable();
  if (host.hasEditor) trace.add(QStringLiteral("-- editor ") + shown(host.box.content));
  // Printed for each case, so a data file left open or a run that was not counted down changes the
  // trace and fails the test.
  trace.add(QStringLiteral("-- open files %1, runs %2").arg(state.runtime.openFileCount()).arg(state.runtime.activeRuns()));

  QString actual = trace.lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
  // The program folder's path depends on where the test runs, so a fixed mark takes its place
  // before the text is compared or stored.
  actual.replace(prog, QStringLiteral("<prog>"));
  const QString tracePath = dir + QLatin1Char('/') + name + QStringLiteral(".trace");
  // With this variable set, the test stores the present output as the new expectation and returns
  // without comparing, so the changed trace files have to be read through by hand.
  if (qEnvironmentVariableIsSet("TESSARIN_UPDATE_GOLDEN")) {
    QFile f(tracePath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(actual.toUtf8());
    return;
  }
  auto expected = platform::readTextFile(tracePath);
  // A script without a trace fails rather than passing unnoticed; its first trace is written by a
  // run in update mode.
  ASSERT_TRUE(expected.has_value()) << "no " << tracePath.toStdString();
  // Compared as std::string because GoogleTest prints a line-by-line difference for strings of
  // several lines.
  EXPECT_EQ(expected->text.toStdString(), actual.toStdString());
}

// The script's base name becomes part of the test's name, for which GoogleTest takes letters,
// digits and underscores, so the .qs files must be named that way.
INSTANTIATE_TEST_SUITE_P(Scripts, GoldenScript, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
