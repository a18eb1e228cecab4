/*
 * Carries out the general script words: boxes, variables, arithmetic, registers, branching and
 * loops, the data file, sorting and printing. A table pairs each word with a handler, which checks
 * its argument count where it needs arguments, reads them from the ScriptCommand and returns a
 * ScriptFlow that lets the run go on or ends it. Handlers mostly convert and check their input
 * before they change anything, so a failed command leaves its target variable alone. Variables,
 * the open print job and the host are reached through the command's context, while the data file
 * belongs to the single run.
 */
#include "script/GeneralCommands.h"

#include <algorithm>

#include "frame/shared/CorvaneFunctions.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "script/QScriptMain.h"
#include "script/ScriptFiles.h"
#include "script/ScriptMessages.h"
#include "script/ScriptNumbers.h"
#include "script/ServiceTable.h"

namespace GeneralCommands {

namespace {

using ScriptNumbers::Whole;

// A reference to the context's own variables, so a change made here is seen by whatever else uses
// that context.
DLLFunctions& vars(ScriptCommand& c) { return c.context().variables; }

// ---- boxes and dialogs --------------------------------------------------

ScriptFlow msgbox(ScriptCommand& c) {
  if (!c.require(3)) return ScriptFlow::End;
  const QString text = c.value(1);
  // Converted before the box is shown, so a style that is not a number fails without showing
  // anything.
  const Whole style = ScriptNumbers::toWhole(c.value(2));
  if (!style.ok()) return c.fail(style.error);
  platform::ui().msgBox(text, static_cast<int>(style.value), c.value(3));
  return ScriptFlow::Next;
}

ScriptFlow inputbox(ScriptCommand& c) {
  if (!c.require(3)) return ScriptFlow::End;
  const QString answer = platform::ui().inputBox(c.value(1), c.value(2), QString());
  // An empty answer counts as a cancel, whatever made it empty, and leaves the variable untouched.
  if (!answer.isEmpty()) {
    // word gives the argument as written, which is the variable's name; value would give what the
    // variable holds.
    c.setOrCreate(c.word(3), answer);
    return ScriptFlow::Next;
  }
  c.notice(QStringLiteral("Template action aborted."));
  // Only a template's own block is the selection here; in any other run the
  // selection is the user's text and stays.
  if (c.interpreter().templateRun()) {
    ScriptTextBox* box = c.context().host.activeEditBox();
    if (!box) return c.fail(ScriptMessages::noObject());
    // Replacing the selection with nothing removes the template's block from the text.
    box->setSelText(QString());
  }
  return ScriptFlow::End;
}

ScriptFlow fileDialog(ScriptCommand& c, bool save) {
  if (!c.require(4)) return ScriptFlow::End;
  // The request belongs to the host and is changed in place, so filter, extension, title and file
  // name stay set in it after the command.
  platform::FileDialogRequest& dlg = c.context().host.cdlTemplate();
  dlg.filter = c.value(1);
  dlg.defaultExt = c.value(2);
  dlg.title = c.value(3);
  // Cleared so that the name from an earlier dialog is not offered again.
  dlg.fileName.clear();
  auto chosen = save ? platform::ui().showSave(dlg) : platform::ui().showOpen(dlg);
  dlg.fileName = chosen ? chosen->fileName : QString();
  // A cancelled dialog stores an empty name and the script goes on, so the script has to test for
  // it. This differs from inputbox, which ends the run.
  c.setOrCreate(c.word(4), dlg.fileName);
  return ScriptFlow::Next;
}

ScriptFlow opendlg(ScriptCommand& c) { return fileDialog(c, false); }
ScriptFlow savedlg(ScriptCommand& c) { return fileDialog(c, true); }

// ---- variables ------------------------------------------------------------

ScriptFlow let(ScriptCommand& c) {
  if (!c.require(3)) return ScriptFlow::End;
  // Everything from the third word on becomes the value, so "let x = a b" stores both words. The
  // second word is never looked at.
  c.setOrCreate(c.word(1), c.joined(3));
  return ScriptFlow::Next;
}

ScriptFlow deleteVar(ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  if (vars(c).DeleteVariable(c.word(1)) == -1)
    return c.error(QStringLiteral("Variable does not exist or was not destroyed."));
  return ScriptFlow::Next;
}

// Checks a variable against a named type. For the number types it also rewrites the variable in
// plain decimal form; a string passes as it is, and an unknown type is an error like a value that
// does not fit.
ScriptFlow validatevar(ScriptCommand& c) {
  if (!c.require(2, true)) return ScriptFlow::End;
  const QString name = c.word(1);
  const QString type = c.word(2);
  if (!vars(c).VariableExists(name)) return c.error(QStringLiteral("Expected:  variable"));
  const QString v = vars(c).GetVariable(name);
  const QString notAllowed =
      QStringLiteral("The value you entered was not allowed.  The script expects a value of type ") + type +
      QLatin1Char('.');
  if (type == QLatin1String("number") || type == QLatin1String("long") || type == QLatin1String("integer")) {
    // integer is held to 16 bits, number and long to 32, so 70000 passes as long but not as
    // integer.
    const Whole w = ScriptNumbers::toWhole(v, type == QLatin1String("integer") ? 16 : 32);
    if (!w.ok()) return c.fail(w.error);
    vars(c).SetVariable(name, QString::number(w.value));
  } else if (type == QLatin1String("string")) {
    // kept as it is
  } else if (type == QLatin1String("percent")) {
    // Only the closing percent sign is tested, not what stands before it.
    if (!v.endsWith(QLatin1Char('%'))) return c.error(notAllowed);
  } else {
    return c.error(notAllowed);
  }
  return ScriptFlow::Next;
}

ScriptFlow stripfile(ScriptCommand& c) {
  if (!c.require(2, true)) return ScriptFlow::End;
  c.setOrCreate(c.word(1), StripPath(c.context().app, c.value(2)));
  return ScriptFlow::Next;
}

// ---- arithmetic -----------------------------------------------------------

template <typename Op>
ScriptFlow arithmetic(ScriptCommand& c, Op op) {
  // Shared by add, sub, mul and div: the result goes into the first word, the operands are the
  // second and third.
  if (!c.require(3)) return ScriptFlow::End;
  const Whole a = ScriptNumbers::toWhole(c.value(2));
  if (!a.ok()) return c.fail(a.error);
  const Whole b = ScriptNumbers::toWhole(c.value(3));
  if (!b.ok()) return c.fail(b.error);
  // The operation returns a Whole of its own, so it can refuse, as div does for zero. The target
  // is written only after this result has passed.
  const Whole r = op(a.value, b.value);
  if (!r.ok()) return c.fail(r.error);
  c.setOrCreate(c.word(1), QString::number(r.value));
  return ScriptFlow::Next;
}

// The callers calculate in 64 bits and only the result is checked, so two 32-bit operands cannot
// wrap unseen: 2147483647 + 1 gets here as 2147483648. Even the largest product of two such
// numbers fits.
Whole exact(qint64 v) { return ScriptNumbers::checked(static_cast<double>(v)); }

ScriptFlow add(ScriptCommand& c) { return arithmetic(c, [](qint64 a, qint64 b) { return exact(a + b); }); }
ScriptFlow sub(ScriptCommand& c) { return arithmetic(c, [](qint64 a, qint64 b) { return exact(a - b); }); }
ScriptFlow mul(ScriptCommand& c) { return arithmetic(c, [](qint64 a, qint64 b) { return exact(a * b); }); }
ScriptFlow div(ScriptCommand& c) {
  return arithmetic(c, [](qint64 a, qint64 b) {
    // Has to come before the division, which is done in floating point and would give infinity or
    // not-a-number instead of an error.
    if (b == 0) return Whole{0, ScriptMessages::divisionByZero()};
    // The quotient is passed on with its fraction, 7 / 2 as 3.5, and checked turns it into the
    // whole number.
    return ScriptNumbers::checked(static_cast<double>(a) / static_cast<double>(b));
  });
}

ScriptFlow cnc(ScriptCommand& c) {
  if (!c.require(3)) return ScriptFlow::End;
  c.setOrCreate(c.word(1), c.value(2) + c.value(3));
  return ScriptFlow::Next;
}

ScriptFlow cncs(ScriptCommand& c) {
  if (!c.require(3)) return ScriptFlow::End;
  c.setOrCreate(c.word(1), c.value(2) + QLatin1Char(' ') + c.value(3));
  return ScriptFlow::Next;
}

// ---- registers --------------------------------------------------------------

enum class Bitwise { None, And, Or, Xor };

// Shared by mov, mova, movo and movx. Unlike let it never creates its target, so the register must
// exist beforehand. With 10 in the register and 12 as operand, And stores 8, Or 14 and Xor 6.
ScriptFlow move(ScriptCommand& c, Bitwise how) {
  if (!c.require(2)) return ScriptFlow::End;
  const QString name = c.word(1);
  if (!vars(c).VariableExists(name)) return c.error(QStringLiteral("Register not defined"));
  const QString operand = c.value(2);
  if (how == Bitwise::None) {
    vars(c).SetVariable(name, operand);
  } else {
    const Whole a = ScriptNumbers::toWhole(operand);
    if (!a.ok()) return c.fail(a.error);
    const Whole b = ScriptNumbers::toWhole(vars(c).GetVariable(name));
    if (!b.ok()) return c.fail(b.error);
    // Worked on as signed 32-bit numbers, so negative values take part with all their bits: -1 And
    // 255 is 255.
    const auto x = static_cast<qint32>(a.value), y = static_cast<qint32>(b.value);
    const qint32 r = how == Bitwise::And ? (x & y) : how == Bitwise::Or ? (x | y) : (x ^ y);
    vars(c).SetVariable(name, QString::number(r));
  }
  // Writing to cx is what calls a service. The register has to be stored first, because
  // CallService reads it back and compares it with the operand.
  if (name == QLatin1String("cx")) CallService(c, operand);
  return ScriptFlow::Next;
}

ScriptFlow mov(ScriptCommand& c) { return move(c, Bitwise::None); }
ScriptFlow mova(ScriptCommand& c) { return move(c, Bitwise::And); }
ScriptFlow movo(ScriptCommand& c) { return move(c, Bitwise::Or); }
ScriptFlow movx(ScriptCommand& c) { return move(c, Bitwise::Xor); }

// ---- control flow -------------------------------------------------------------

QString inProgramFolder(const QString& name) {
  return platform::joinPath(platform::programFolder(), platform::toSlashes(name));
}

// Compares two values and runs one script file or the other from the program folder. The file
// after then is required, the second one optional; without it a false condition does nothing.
ScriptFlow ifCommand(ScriptCommand& c) {
  if (!c.require(5, true)) return ScriptFlow::End;
  if (c.word(4) != QLatin1String("then")) return c.error(QStringLiteral("Expected:  then"));
  const QString left = c.value(1);
  const QString op = c.word(2);
  const QString right = c.value(3);
  bool result = false;
  if (op == QLatin1String("=")) {
    result = left == right;
  } else if (op == QLatin1String("<>") || op == QLatin1String("!=")) {
    result = left != right;
  } else if (op == QLatin1String("<")) {
    // The order is that of text, not of numbers: "10" is less than "9", and for the equals sign
    // "05" and "5" differ.
    result = QString::compare(left, right, Qt::CaseSensitive) < 0;
  } else if (op == QLatin1String(">")) {
    result = QString::compare(left, right, Qt::CaseSensitive) > 0;
  } else if (op == QLatin1String("||") || op == QLatin1String("&&") || op == QLatin1String("&|")) {
    const Whole a = ScriptNumbers::toWhole(left);
    if (!a.ok()) return c.fail(a.error);
    const Whole b = ScriptNumbers::toWhole(right);
    if (!b.ok()) return c.fail(b.error);
    const auto x = static_cast<qint32>(a.value), y = static_cast<qint32>(b.value);
    // These work on the bits and then ask whether any is left. 1 && 2 is false because the two
    // share no bit, and 3 &| 3 is false because equal bits cancel.
    result = (op == QLatin1String("||") ? (x | y) : op == QLatin1String("&&") ? (x & y) : (x ^ y)) != 0;
  } else {
    // An unknown operator runs neither file, and the script carries on without a message.
    return ScriptFlow::Next;
  }
  // The seventh word (by convention "else") is not looked at; the eighth names the file.
  if (result)
    RunScriptFile(c.context(), inProgramFolder(c.word(5)));
  else if (c.argumentCount() >= 7)
    RunScriptFile(c.context(), inProgramFolder(c.word(7)));
  return ScriptFlow::Next;
}

ScriptFlow forCommand(ScriptCommand& c) {
  if (!c.require(4)) return ScriptFlow::End;
  if (c.word(2) != QLatin1String("->")) return c.error(QStringLiteral("Expected: ->"));
  // Both limits are read once, before any pass, so a block that changes the variables they came
  // from does not alter the number of passes.
  const QString from = c.value(1);
  const QString to = c.value(3);
  const QString counter = c.word(4);
  const bool negative = c.word(5) == QLatin1String("negative");
  // The block is read before the limits are checked as numbers. Without a block the run ends here.
  auto block = c.readBlock();
  if (!block) return ScriptFlow::End;
  const Whole start = ScriptNumbers::toWhole(from);
  if (!start.ok()) return c.fail(start.error);
  const Whole end = ScriptNumbers::toWhole(to);
  if (!end.ok()) return c.fail(end.error);
  // Each pass is a run of its own over the same lines: split them once.
  const ScriptText passText = ScriptText::forRun(*block);
  const qint64 step = negative ? -1 : 1;
  // Both ends are included: 1 -> 3 gives 1, 2, 3, and 3 -> 1 negative gives 3, 2, 1. A start
  // already past the end gives no pass, and the counter is then not set.
  for (qint64 i = start.value; negative ? i >= end.value : i <= end.value; i += step) {
    // The count is kept in i and the variable is written anew for each pass, so a block that
    // assigns to the counter does not change the loop.
    c.setOrCreate(counter, QString::number(i));
    c.interpreter().runText(passText);
    // A pass that failed has ended the chain it is in: no further pass runs,
    // and this run fails at its next line.
    if (c.context().runtime.closeGeneration() != c.run().generation) break;
  }
  return ScriptFlow::Next;
}

ScriptFlow shell(ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  const QString target = c.value(1);
  // The first @ parts the file from an entry name: "tools.txt@main" runs tools.txt with entry
  // main. Without an @ the entry stays unset, which is different from the empty entry that
  // "tools.txt@" gives.
  const qsizetype at = target.indexOf(QLatin1Char('@'));
  const QString file = at < 0 ? target : target.left(at);
  std::optional<QString> entry;
  if (at >= 0) entry = target.mid(at + 1);
  RunScriptFile(c.context(), scriptPath(file), entry);
  return ScriptFlow::Next;
}

ScriptFlow exec(ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  // The word is split into program and arguments and started directly; no
  // shell ever sees it.
  const platform::StartResult r =
      platform::startCommandLine(platform::starter(), c.word(1), {}, platform::vbNormalFocus);
  if (!r.ok) return c.fail(r.error.isEmpty() ? ScriptMessages::fileNotFound() : r.error);
  return ScriptFlow::Next;
}

ScriptFlow stop(ScriptCommand&) { return ScriptFlow::End; }

// ---- the data file -----------------------------------------------------------

ScriptFlow open(ScriptCommand& c) {
  if (!c.require(2)) return ScriptFlow::End;
  const QString path = c.value(1);
  const QString mode = c.value(2);
  DataFile::Mode how;
  if (mode == QLatin1String("input"))
    how = DataFile::Mode::Input;
  else if (mode == QLatin1String("output"))
    how = DataFile::Mode::Output;
  else if (mode == QLatin1String("append"))
    how = DataFile::Mode::Append;
  else {
    // A wrong mode is only reported: the script goes on, and a data file opened earlier stays as
    // it was.
    c.notice(ScriptMessages::badFileMode());
    return ScriptFlow::Next;
  }
  // Made at the run's first open and kept by the run, so later open, access and close commands of
  // that run use the same object.
  auto& file = c.run().dataFile;
  if (!file) file = std::make_unique<DataFile>(c.context().runtime);
  // A second open replaces the run's data file, and the first is closed now.
  const QString err = file->open(scriptPath(path), how);
  if (!err.isEmpty()) return c.fail(err);
  return ScriptFlow::Next;
}

// The first word has two roles: for input it names the variable that receives the line, for output
// and append it is the value to write.
ScriptFlow access(ScriptCommand& c) {
  if (!c.require(2)) return ScriptFlow::End;
  const QString mode = c.value(2);
  // Null until the run has had an open with a valid mode; reading or writing then fails with the
  // bad file number message.
  DataFile* file = c.run().dataFile.get();
  if (mode == QLatin1String("input")) {
    QString line;
    const QString err = file ? file->readLine(line) : ScriptMessages::badFileNumber();
    if (!err.isEmpty()) return c.fail(err);
    c.setOrCreate(c.word(1), line);
  } else if (mode == QLatin1String("output") || mode == QLatin1String("append")) {
    const QString err = file ? file->writeLine(c.value(1)) : ScriptMessages::badFileNumber();
    if (!err.isEmpty()) return c.fail(err);
  } else {
    c.notice(ScriptMessages::badFileMode());
  }
  return ScriptFlow::Next;
}

ScriptFlow close(ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  // Closing with no data file is no error. The object itself stays with the run, ready for another
  // open.
  if (c.run().dataFile) c.run().dataFile->close();
  return ScriptFlow::Next;
}

// ---- sorting ---------------------------------------------------------------

ScriptFlow putSorted(ScriptCommand& c, const QString* text, bool backwards) {
  // Comes before the question for the active box, so that box is looked up with the script window
  // already shown.
  c.context().host.showScriptWindow();
  ScriptTextBox* box = c.context().host.activeEditBox();
  if (!box) return c.fail(ScriptMessages::noObject());
  box->setSelText(sortLines(text ? *text : box->selText(), backwards));
  return ScriptFlow::Next;
}

ScriptFlow selsort(ScriptCommand& c) {
  // The direction word is optional, but if there is one it must be backwards; anything else is an
  // error and nothing is sorted.
  const bool backwards = c.HasArguments(1);
  if (backwards && c.word(1) != QLatin1String("backwards")) return c.error(QStringLiteral("Expected: backwards"));
  return putSorted(c, nullptr, backwards);
}

ScriptFlow sort(ScriptCommand& c) {
  if (!c.require(2)) return ScriptFlow::End;
  const bool backwards = c.HasArguments(3);
  if (backwards && c.word(3) != QLatin1String("backwards")) return c.error(QStringLiteral("Expected:  backwards"));
  const QString text = c.value(1);
  return putSorted(c, &text, backwards);
}

// ---- printing ----------------------------------------------------------------

bool ensurePrintJob(ScriptCommand& c) {
  ScriptRuntime& rt = c.context().runtime;
  if (rt.printJobOpen) return true;
  if (!platform::printer().startDoc(QStringLiteral("Tessarin 97"))) return false;
  rt.printJobOpen = true;
  return true;
}

ScriptFlow printerPrint(ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  if (!ensurePrintJob(c)) return c.fail(ScriptMessages::printerError());
  platform::printer().printLine(c.joined(1));
  return ScriptFlow::Next;
}

ScriptFlow printerNewPage(ScriptCommand& c) {
  // Opens a job if there is none, so a new page can be the first thing a script sends.
  if (!ensurePrintJob(c)) return c.fail(ScriptMessages::printerError());
  platform::printer().newPage();
  return ScriptFlow::Next;
}

ScriptFlow printerFinish(ScriptCommand& c) {
  ScriptRuntime& rt = c.context().runtime;
  if (!rt.printJobOpen) return ScriptFlow::Next;
  // Cleared before endDoc, so a job that fails to end is not taken for open and the next print
  // starts a new one.
  rt.printJobOpen = false;
  if (!platform::printer().endDoc()) return c.fail(ScriptMessages::printerError());
  return ScriptFlow::Next;
}

ScriptFlow printerCancel(ScriptCommand& c) {
  ScriptRuntime& rt = c.context().runtime;
  // Cancelling without a job does nothing, the same as finish.
  if (!rt.printJobOpen) return ScriptFlow::Next;
  rt.printJobOpen = false;
  platform::printer().killDoc();
  return ScriptFlow::Next;
}

// The script words and their handlers. A new command needs its row here as well as its function,
// since the handlers have no other way out of the unnamed namespace.
constexpr ScriptCommandEntry kEntries[] = {
    {"msgbox", msgbox},
    {"inputbox", inputbox},
    {"opendlg", opendlg},
    {"savedlg", savedlg},
    {"let", let},
    {"delete", deleteVar},
    {"validatevar", validatevar},
    {"stripfile", stripfile},
    {"add", add},
    {"sub", sub},
    {"mul", mul},
    {"div", div},
    {"cnc", cnc},
    {"cncs", cncs},
    {"mov", mov},
    {"mova", mova},
    {"movo", movo},
    {"movx", movx},
    {"if", ifCommand},
    {"for", forCommand},
    {"#shell", shell},
    {"#exec", exec},
    {"stop", stop},
    {"open", open},
    {"access", access},
    {"close", close},
    {"selsort", selsort},
    {"sort", sort},
    {"printer.print", printerPrint},
    {"printer.newpage", printerNewPage},
    {"printer.finish", printerFinish},
    {"printer.cancel", printerCancel},
};

}  // namespace

// Only a view of the table, which is static, so the span stays valid for the whole program.
std::span<const ScriptCommandEntry> entries() { return kEntries; }

// Runs the service chosen by cx, provided the value just moved is also what the register holds.
// After mov cx 5 both are 5 and the service runs. After movo cx 1 on a register of 6 it holds 7
// but the value is 1, so the message appears and no service is run.
void CallService(ScriptCommand& command, const QString& value) {
  const QString cx = command.context().variables.GetVariable(QStringLiteral("cx"));
  if (value != cx) {
    platform::ui().msgBox(QStringLiteral("Fatal error:  cx register not valid."), platform::vbOKOnly, QString());
    return;
  }
  ServiceTable::run(command, cx);
}

// Sorts lines of text and ends each one with CR LF, the last included, so "b", "a" comes back as
// "a" and "b", both with line ends.
QString sortLines(const QString& text, bool backwards) {
  QStringList lines = ScriptText::splitLines(text + QStringLiteral("\r\n"));
  // The order of the sort list: letter case ignored, then the exact text, so
  // that equal-looking lines still come out in one fixed order.
  auto less = [](const QString& a, const QString& b) {
    const int ci = QString::compare(a, b, Qt::CaseInsensitive);
    return ci != 0 ? ci < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
  };
  // Backwards swaps the two sides of the comparison, so the tie-break turns round as well: "A"
  // comes before "a" going forwards and after it going backwards.
  if (backwards)
    std::stable_sort(lines.begin(), lines.end(), [&](const QString& a, const QString& b) { return less(b, a); });
  else
    std::stable_sort(lines.begin(), lines.end(), less);
  QString out;
  for (const QString& l : lines) {
    out += l;
    out += QLatin1String("\r\n");
  }
  return out;
}

// A path with a colon or a leading slash is taken as complete and only has its slashes converted;
// anything else is looked for in the program folder. So "data.txt" lands there, while
// "C:\data.txt" keeps its place.
QString scriptPath(const QString& path) {
  if (path.contains(QLatin1Char(':')) || path.startsWith(QLatin1Char('/'))) return platform::toSlashes(path);
  return inProgramFolder(path);
}

}  // namespace GeneralCommands
