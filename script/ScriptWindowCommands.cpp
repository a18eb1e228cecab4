/*
 * Carries out the script words that show, set up and draw on the script window, load dialogs into
 * it and use its controls. The window and drawing words get the window from the host, which makes
 * one if needed, then convert their words and call it; the control words work only with a window
 * that already exists. Failures travel as description texts, where an empty text means success,
 * and end in c.fail. Dialog loading also uses state in the script context: the control counters in
 * the variable store and the event table.
 */
#include "script/ScriptWindowCommands.h"

#include <QFile>
#include <QFileInfo>

#include "script/DialogInfoFile.h"
#include "script/GeneralCommands.h"
#include "script/QScriptMain.h"
#include "script/ScriptMessages.h"
#include "script/ScriptNumbers.h"
#include "script/ScriptUnits.h"

namespace ScriptWindowCommands {

namespace {

using ScriptNumbers::Whole;

ScriptHost& host(ScriptCommand& c) { return c.context().host; }

// The window, made when needed, and shown.  nullptr where the host has none.
ScriptWindow* shownWindow(ScriptCommand& c) {
  // Callers take nullptr as nothing to do and go on with the next command instead of failing.
  ScriptWindow* w = host(c).scriptWindow(c.context());
  if (w) w->showWindow();
  return w;
}

// A single-precision number; the failure's description in `error`.
std::optional<double> single(const QString& text, QString& error) {
  // On success `error` is left alone. Coordinates depends on this, because an empty error is its
  // sign that nothing has failed yet.
  const ScriptNumbers::Single v = ScriptNumbers::toSingle(text);
  if (!v.ok()) {
    error = v.error;
    return std::nullopt;
  }
  return v.value;
}

// Reads numbers of the drawing commands from words (values) and converts
// them from the window's unit to twips, across or down.
struct Coordinates {
  ScriptCommand& c;
  ScriptWindow& w;
  QString error;

  std::optional<double> at(int word, bool vertical) {
    // The first failure sticks: later calls return nullopt without reading their word. A caller
    // can therefore read several numbers in a row and test only the last, and `error` still
    // describes the first bad one.
    if (!error.isEmpty()) return std::nullopt;
    auto v = single(c.value(word), error);
    if (!v) return std::nullopt;
    const double twips = ScriptUnits::toTwips(*v, w.unit(), vertical);
    // The range is checked after conversion because the unit decides it. At 15 twips per pixel,
    // 400 inches are 576000 twips or 38400 pixels and overflow, while 400 twips pass.
    if (!ScriptUnits::fitsScreen(twips, vertical)) {
      error = ScriptMessages::overflow();
      return std::nullopt;
    }
    return twips;
  }
};

std::optional<int> paletteIndex(const QString& text, QString& error) {
  const Whole index = ScriptNumbers::toWhole(text, 16);
  if (!index.ok()) {
    error = index.error;
    return std::nullopt;
  }
  // A text that is no number keeps the converter's own error; a number without a palette entry,
  // such as 16, becomes an invalid argument.
  auto color = ScriptUnits::paletteColor(index.value);
  if (!color) error = ScriptMessages::invalidArgument();
  return color;
}

// `outside` describes a number that is no colour.
std::optional<int> colorNumber(const QString& text, QString& error, const QString& outside) {
  const Whole color = ScriptNumbers::toWhole(text);
  if (!color.ok()) {
    error = color.error;
    return std::nullopt;
  }
  // The upper bound is white, with red, green and blue all at 255, so an accepted value fits an
  // int.
  if (color.value < 0 || color.value > 0xFFFFFF) {
    error = outside;
    return std::nullopt;
  }
  return static_cast<int>(color.value);
}

// ---- the window ---------------------------------------------------------

ScriptFlow windowShow(ScriptCommand& c) {
  shownWindow(c);
  return ScriptFlow::Next;
}

ScriptFlow windowHide(ScriptCommand& c) {
  // Looks only for an existing window, so hiding never makes one just to close it.
  if (ScriptWindow* w = host(c).existingScriptWindow()) w->closeWindow();
  return ScriptFlow::Next;
}

ScriptFlow windowCaption(ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  // Joined before the window is asked for, so the text is settled before scripts raised by a new
  // window's loading can run.
  const QString caption = c.joined(1);
  if (ScriptWindow* w = shownWindow(c)) w->setCaption(caption);
  return ScriptFlow::Next;
}

ScriptFlow windowIcon(ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  ScriptWindow* w = shownWindow(c);
  if (!w) return ScriptFlow::Next;
  // By now the window is up, so a bad icon ends in a failure with the window left showing.
  const QString error = w->setIcon(GeneralCommands::scriptPath(c.word(1)));
  if (!error.isEmpty()) return c.fail(error);
  return ScriptFlow::Next;
}

enum class Edge { Top, Left, Width, Height };

// Shared body of the four geometry words. The edge selects the setter, the direction used for the
// pixel range, and whether a negative number is allowed.
ScriptFlow windowGeometry(ScriptCommand& c, Edge edge) {
  if (!c.require(1)) return ScriptFlow::End;
  ScriptWindow* w = shownWindow(c);
  if (!w) return ScriptFlow::Next;
  // The window's own geometry is twips whatever the unit of its drawing.
  QString error;
  auto twips = single(c.word(1), error);
  if (!twips) return c.fail(error);
  const bool vertical = edge == Edge::Top || edge == Edge::Height;
  const bool size = edge == Edge::Width || edge == Edge::Height;
  // A position may be negative but a size may not: -300 is accepted for the top and refused for
  // the height.
  if ((size && *twips < 0) || !ScriptUnits::fitsScreen(*twips, vertical))
    return c.fail(ScriptMessages::invalidPropertyValue());
  switch (edge) {
    case Edge::Top:
      w->setWindowTop(*twips);
      break;
    case Edge::Left:
      w->setWindowLeft(*twips);
      break;
    case Edge::Width:
      w->setWindowWidth(*twips);
      break;
    case Edge::Height:
      w->setWindowHeight(*twips);
      break;
  }
  return ScriptFlow::Next;
}

ScriptFlow windowTop(ScriptCommand& c) { return windowGeometry(c, Edge::Top); }
ScriptFlow windowLeft(ScriptCommand& c) { return windowGeometry(c, Edge::Left); }
ScriptFlow windowWidth(ScriptCommand& c) { return windowGeometry(c, Edge::Width); }
ScriptFlow windowHeight(ScriptCommand& c) { return windowGeometry(c, Edge::Height); }

ScriptFlow windowBackColor(ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  ScriptWindow* w = shownWindow(c);
  if (!w) return ScriptFlow::Next;
  QString error;
  auto color = colorNumber(c.word(1), error, ScriptMessages::invalidPropertyValue());
  if (!color) return c.fail(error);
  w->setBackColor(*color);
  return ScriptFlow::Next;
}

ScriptFlow windowPrint(ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  const QString text = c.joined(1);
  if (ScriptWindow* w = shownWindow(c)) w->print(text);
  return ScriptFlow::Next;
}

ScriptFlow clear(ScriptCommand& c) {
  if (ScriptWindow* w = shownWindow(c)) w->clear();
  return ScriptFlow::Next;
}

// An unknown unit word raises no error, since unitNamed answers twips for it. The unit set here
// governs the later drawing words and the positions and sizes read by loaddlg, but not the
// window's own geometry.
ScriptFlow scaleTo(ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  // The unit belongs to the window: a missing one is made, and stays hidden.
  if (ScriptWindow* w = host(c).scriptWindow(c.context())) w->setUnit(ScriptUnits::unitNamed(c.value(1)));
  return ScriptFlow::Next;
}

// ---- drawing --------------------------------------------------------------

ScriptFlow circle(ScriptCommand& c) {
  if (!c.require(4)) return ScriptFlow::End;
  ScriptWindow* w = shownWindow(c);
  if (!w) return ScriptFlow::Next;
  Coordinates at{c, *w, {}};
  auto x = at.at(1, false);
  auto y = at.at(2, true);
  // The radius is measured across.
  auto radius = at.at(3, false);
  // Testing the radius covers x and y too, because a failure in either makes this last read fail
  // as well. The dereferences below depend on that, so the radius must stay the last one read.
  if (!radius) return c.fail(at.error);
  QString error;
  auto color = paletteIndex(c.value(4), error);
  if (!color) return c.fail(error);
  w->circle(*x, *y, *radius, *color);
  return ScriptFlow::Next;
}

ScriptFlow picture(ScriptCommand& c) {
  if (!c.require(3)) return ScriptFlow::End;
  ScriptWindow* w = shownWindow(c);
  if (!w) return ScriptFlow::Next;
  Coordinates at{c, *w, {}};
  auto x = at.at(2, false);
  auto y = at.at(3, true);
  // y is the last number read, so it stands for x as well. A bad position is reported before the
  // picture file is tried.
  if (!y) return c.fail(at.error);
  const QString error = w->picture(GeneralCommands::scriptPath(c.value(1)), *x, *y);
  if (!error.isEmpty()) return c.fail(error);
  return ScriptFlow::Next;
}

ScriptFlow line(ScriptCommand& c) {
  if (!c.require(5)) return ScriptFlow::End;
  ScriptWindow* w = shownWindow(c);
  if (!w) return ScriptFlow::Next;
  const QString shape = c.word(6);
  const bool box = shape == QLatin1String("box");
  const bool fill = shape == QLatin1String("boxfill");
  // A sixth argument must be exactly one of the two shape words. Without one this test is passed
  // over and a plain line is drawn.
  if (c.argumentCount() >= 6 && !box && !fill) return c.error(QStringLiteral("Expected:  BF or B"));
  Coordinates at{c, *w, {}};
  auto x1 = at.at(1, false);
  auto y1 = at.at(2, true);
  auto x2 = at.at(3, false);
  auto y2 = at.at(4, true);
  // The last of the four reads answers for all of them, so the order of reading and this test
  // belong together.
  if (!y2) return c.fail(at.error);
  // A plain line takes a colour number, a box a palette index.
  QString error;
  // The same number means different colours here: 9 is bright blue for a box, but for a plain line
  // it is a red of 9 out of 255, almost black.
  auto color = box || fill ? paletteIndex(c.value(5), error) : colorNumber(c.value(5), error, ScriptMessages::invalidArgument());
  if (!color) return c.fail(error);
  if (box || fill)
    w->box(*x1, *y1, *x2, *y2, *color, fill);
  else
    w->line(*x1, *y1, *x2, *y2, *color);
  return ScriptFlow::Next;
}

// ---- loading a dialog -----------------------------------------------------------

// The index the next control of a kind takes.  The counters go back to 0
// with every store clear, which every event-raised script does, while the
// window may still hold the controls loaded before: so an index that is
// still loaded is passed over for the next free one.
std::optional<int> nextIndex(DLLFunctions& vars, const ScriptWindow& w, ControlKind kind) {
  // A reference into the store, so the assignment below moves the counter itself. The kind's
  // numeric value is the position in the counter array.
  int& counter = vars.controlCounters()[static_cast<size_t>(kind)];
  // With the counter back at 0 and controls 1 and 2 of this kind still loaded, the search passes
  // both, returns 3 and leaves the counter at 3.
  int n = counter + 1;
  while (n <= 32767 && w.hasControl(kind, n)) ++n;
  // Running out leaves the counter as it was, because it is written only after a free index is
  // found.
  if (n > 32767) return std::nullopt;
  counter = n;
  return n;
}

// Converts the record in place and returns an empty text when it fits. With the unit at points, a
// top of 10 becomes 200 twips. The record is changed even when an error is returned, so the caller
// must not load it then.
QString recordToTwips(DialogRecord& r, const ScriptWindow& w) {
  const ScriptWindow::Unit unit = w.unit();
  r.top = ScriptUnits::toTwips(r.top, unit, true);
  r.left = ScriptUnits::toTwips(r.left, unit, false);
  r.height = ScriptUnits::toTwips(r.height, unit, true);
  r.width = ScriptUnits::toTwips(r.width, unit, false);
  if (r.height < 0 || r.width < 0 || !ScriptUnits::fitsScreen(r.top, true) ||
      !ScriptUnits::fitsScreen(r.left, false) || !ScriptUnits::fitsScreen(r.height, true) ||
      !ScriptUnits::fitsScreen(r.width, false))
    return ScriptMessages::invalidPropertyValue();
  return {};
}

ScriptFlow loaddlg(ScriptCommand& c) {
  if (!c.HasArguments(1)) return c.error(QStringLiteral("Expected:  dialog information file name"));
  const QString path = GeneralCommands::scriptPath(c.value(1));
  ScriptWindow* w = shownWindow(c);
  if (!w) return ScriptFlow::Next;
  QFile file(path);
  // A folder is reported like a missing file. The window has already been shown at this point and
  // stays so.
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return c.fail(ScriptMessages::fileNotFound());
  DialogInfoFile dialog(file);
  ScriptContext& context = c.context();
  // Records take effect one at a time: if a later one fails, the controls loaded before it and
  // their event rows remain.
  while (auto record = dialog.next()) {
    // A script raised meanwhile may have closed the window.
    if (host(c).existingScriptWindow() != w) return ScriptFlow::Next;
    // The counter moves on here, before the control is loaded, so a record that fails afterwards
    // still uses up its index.
    auto index = nextIndex(context.variables, *w, record->kind);
    if (!index) return c.fail(ScriptMessages::overflow());
    QString error = recordToTwips(*record, *w);
    if (!record->picture.isEmpty()) record->picture = GeneralCommands::scriptPath(record->picture);
    if (error.isEmpty()) error = w->loadControl(*index, *record);
    if (!error.isEmpty()) return c.fail(error);
    // The event row is added only once the control has loaded, under the same index, so a refused
    // control leaves no row behind.
    context.events.addRow(DialogInfoFile::eventName(record->kind), QString::number(*index));
  }
  // The loop ends in the same way at the end of the file and at a bad record; only this question
  // tells them apart.
  if (dialog.failed()) return c.fail(dialog.error());
  return ScriptFlow::Next;
}

// ---- the controls -------------------------------------------------------------

// The control a control word names by its first word, as written; the
// failure path when no control of that index is loaded.
struct Control {
  ScriptWindow* window = nullptr;
  ControlKind kind;
  int index = 0;
};

// Shared first step of the control words. It checks the index and that the control is loaded, so
// the handlers can use the result without asking again.
std::optional<Control> control(ScriptCommand& c, ControlKind kind, QString& error) {
  const Whole index = ScriptNumbers::toWhole(c.word(1), 16);
  if (!index.ok()) {
    error = index.error;
    return std::nullopt;
  }
  // Never makes a window: with none open the answer is the same "no control" error as for an index
  // that is not loaded.
  ScriptWindow* w = host(c).existingScriptWindow();
  if (!w || !w->hasControl(kind, static_cast<int>(index.value))) {
    error = ScriptMessages::noControl(static_cast<int>(index.value));
    return std::nullopt;
  }
  return Control{w, kind, static_cast<int>(index.value)};
}

// The kind is a template argument so that each instance is a plain function without extra
// parameters, as the command table needs.
template <ControlKind kind>
ScriptFlow valueGet(ScriptCommand& c) {
  if (!c.require(2)) return ScriptFlow::End;
  QString error;
  auto ctl = control(c, kind, error);
  if (!ctl) return c.fail(error);
  // Word 2 names the variable that receives the value; it is created when it does not exist yet.
  c.setOrCreate(c.word(2), ctl->window->controlValue(kind, ctl->index));
  return ScriptFlow::Next;
}

template <ControlKind kind>
ScriptFlow addItem(ScriptCommand& c) {
  if (!c.require(2)) return ScriptFlow::End;
  QString error;
  auto ctl = control(c, kind, error);
  if (!ctl) return c.fail(error);
  ctl->window->addItem(kind, ctl->index, c.value(2));
  return ScriptFlow::Next;
}

template <ControlKind kind>
ScriptFlow countGet(ScriptCommand& c) {
  if (!c.require(2)) return ScriptFlow::End;
  QString error;
  auto ctl = control(c, kind, error);
  if (!ctl) return c.fail(error);
  c.setOrCreate(c.word(2), QString::number(ctl->window->itemCount(kind, ctl->index)));
  return ScriptFlow::Next;
}

template <ControlKind kind>
ScriptFlow itemGet(ScriptCommand& c) {
  if (!c.require(3)) return ScriptFlow::End;
  QString error;
  auto ctl = control(c, kind, error);
  if (!ctl) return c.fail(error);
  const Whole position = ScriptNumbers::toWhole(c.word(2), 16);
  if (!position.ok()) return c.fail(position.error);
  const int count = ctl->window->itemCount(kind, ctl->index);
  // With three items, -1 to 2 pass and 3 fails; with an empty list only -1 passes. The -1 is
  // handed to selectItem like any other position.
  if (position.value < -1 || position.value >= count) return c.fail(ScriptMessages::invalidPropertyValue());
  // An item is read by selecting it and then asking for the control's value, so the two calls must
  // keep this order. The earlier selection is not put back afterwards.
  error = ctl->window->selectItem(kind, ctl->index, static_cast<int>(position.value));
  if (!error.isEmpty()) return c.fail(error);
  c.setOrCreate(c.word(3), ctl->window->controlValue(kind, ctl->index));
  return ScriptFlow::Next;
}

// Ties each command word to its handler. A new handler cannot be reached until it has a row here.
constexpr ScriptCommandEntry kEntries[] = {
    {"window.show", windowShow},
    {"window.hide", windowHide},
    {"window.caption.set", windowCaption},
    {"window.icon.set", windowIcon},
    {"window.top.set", windowTop},
    {"window.left.set", windowLeft},
    {"window.width.set", windowWidth},
    {"window.height.set", windowHeight},
    {"window.backcolor.set", windowBackColor},
    {"window.print", windowPrint},
    {"clear", clear},
    {"#scaleto", scaleTo},
    {"circle", circle},
    {"picture", picture},
    {"line", line},
    {"loaddlg", loaddlg},
    {"textbox.text.get", valueGet<ControlKind::TextBox>},
    {"textarea.text.get", valueGet<ControlKind::TextArea>},
    {"check.value.get", valueGet<ControlKind::CheckBox>},
    {"option.value.get", valueGet<ControlKind::Option>},
    {"hscroll.value.get", valueGet<ControlKind::HScroll>},
    {"vscroll.value.get", valueGet<ControlKind::VScroll>},
    {"list.additem", addItem<ControlKind::List>},
    {"list.count.get", countGet<ControlKind::List>},
    {"list.item.get", itemGet<ControlKind::List>},
    {"combo.additem", addItem<ControlKind::Combo>},
    {"combo.count.get", countGet<ControlKind::Combo>},
    {"combo.item.get", itemGet<ControlKind::Combo>},
};

}  // namespace

// The span points into the static table, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const ScriptCommandEntry> entries() { return kEntries; }

}  // namespace ScriptWindowCommands
