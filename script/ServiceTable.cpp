/*
 * Maps a service number, compared as text, to a small function that works on the script's context.
 * Arguments are read from ordinary script variables named like registers, and services with an
 * answer write it to bx. The functions return nothing, so a service that cannot go on simply
 * stops, and the script sees no error. Files, windows and message boxes are reached through the
 * host and the platform services.
 */
#include "script/ServiceTable.h"

#include <QHash>

#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "script/GeneralCommands.h"
#include "script/ScriptContext.h"
#include "script/ScriptFiles.h"
#include "script/ScriptHost.h"
#include "script/ScriptNumbers.h"
#include "script/ScriptUnits.h"
#include "script/VariableFile.h"

namespace ServiceTable {

namespace {

using Service = void (*)(ScriptContext&);

QString reg(ScriptContext& c, const char* name) { return c.variables.GetVariable(QLatin1String(name)); }
// A result goes to bx only while bx exists.
void result(ScriptContext& c, const QString& value) { c.variables.SetVariable(QStringLiteral("bx"), value); }

// Gives service 55 an entry that does nothing.
void nothing(ScriptContext&) {}

// The script window services show the window first, then set one property
// from bx; a bx that does not convert leaves the property as it was.
ScriptWindow* shownWindow(ScriptContext& c) {
  ScriptWindow* w = c.host.scriptWindow(c);
  if (w) w->showWindow();
  return w;
}

void showWindow(ScriptContext& c) { shownWindow(c); }

void printLine(ScriptContext& c) {
  if (ScriptWindow* w = shownWindow(c)) w->print(reg(c, "bx"));
}

void backColor(ScriptContext& c) {
  ScriptWindow* w = shownWindow(c);
  const ScriptNumbers::Whole color = ScriptNumbers::toWhole(reg(c, "bx"));
  // The window is already showing when bx is checked, so a bad colour still brings it up. Accepted
  // are 0 to 16777215.
  if (w && color.ok() && color.value >= 0 && color.value <= 0xFFFFFF) w->setBackColor(int(color.value));
}

void caption(ScriptContext& c) {
  if (ScriptWindow* w = shownWindow(c)) w->setCaption(reg(c, "bx"));
}

// The window's own geometry is in twips, whatever unit its drawing uses.
template <void (ScriptWindow::*Set)(double), bool Vertical>
void geometry(ScriptContext& c) {
  // The setter and direction are template arguments, so each instance has the plain signature the
  // table stores.
  ScriptWindow* w = shownWindow(c);
  const ScriptNumbers::Single twips = ScriptNumbers::toSingle(reg(c, "bx"));
  if (w && twips.ok() && ScriptUnits::fitsScreen(twips.value, Vertical)) (w->*Set)(twips.value);
}

void inputBox(ScriptContext& c) {
  result(c, platform::ui().inputBox(reg(c, "eax"), reg(c, "ebx"), reg(c, "ecx")));
}

void messageBox(ScriptContext& c) {
  const ScriptNumbers::Whole style = ScriptNumbers::toWhole(reg(c, "ebx"));
  // A style that is no number means no box at all, and bx keeps its old content.
  if (!style.ok()) return;
  result(c, QString::number(platform::ui().msgBox(reg(c, "eax"), int(style.value), reg(c, "ecx"))));
}

void createVariable(ScriptContext& c) { c.variables.CreateVariable(reg(c, "bx"), reg(c, "dx")); }
void setVariable(ScriptContext& c) { c.variables.SetVariable(reg(c, "bx"), reg(c, "dx")); }
// Here dx holds a variable's name, not a value. With bx "a" and dx "b", service 302 stores the
// text "b" in a, while this one stores the content of b.
void copyVariable(ScriptContext& c) { c.variables.SetVariable(reg(c, "bx"), c.variables.GetVariable(reg(c, "dx"))); }
void deleteVariable(ScriptContext& c) { c.variables.DeleteVariable(reg(c, "bx")); }

void mousePointer(ScriptContext& c) {
  const ScriptNumbers::Whole pointer = ScriptNumbers::toWhole(reg(c, "dx"));
  if (pointer.ok()) platform::ui().setMousePointer(int(pointer.value));
}

void clearStore(ScriptContext& c) {
  if (reg(c, "ax") == kClearStoreCode) c.variables.ClearVariables();
}

void runFile(ScriptContext& c) { RunScriptFile(c, GeneralCommands::scriptPath(reg(c, "bx"))); }

// With 12 variables in the store this answers 3, while service 670 answers 12.
void countLessRegisters(ScriptContext& c) { result(c, QString::number(c.variables.count() - 9)); }
void copyDx(ScriptContext& c) { result(c, reg(c, "dx")); }
void count(ScriptContext& c) { result(c, QString::number(c.variables.count())); }

// The name is appended as it stands; services 777 and 778 build their path here, 770 and 771
// through scriptPath.
QString inProgramFolder(const QString& name) { return platform::programFolder() + QLatin1Char('/') + name; }

// The outcome of the write is dropped, so a failed save leaves no sign in the registers.
void save(ScriptContext& c, const QString& path) { VariableFile::write(path, c.variables.variables()); }

void saveTo(ScriptContext& c) { save(c, GeneralCommands::scriptPath(reg(c, "bx"))); }
void saveInProgramFolder(ScriptContext& c) { save(c, inProgramFolder(reg(c, "bx"))); }

void appendFrom(ScriptContext& c) {
  const auto pairs = VariableFile::read(GeneralCommands::scriptPath(reg(c, "bx")));
  // The file is read completely before the first variable is touched, so one that cannot be read
  // changes nothing.
  if (!pairs) return;
  for (const auto& [name, value] : *pairs) c.variables.CreateVariable(name, value);
}

void loadFromProgramFolder(ScriptContext& c) {
  const auto pairs = VariableFile::read(inProgramFolder(reg(c, "bx")));
  if (!pairs) return;
  // The path was taken from bx before this loop, which may itself set bx when the file contains
  // that name.
  for (const auto& [name, value] : *pairs) c.variables.SetOrCreate(name, value);
}

void signature(ScriptContext& c) {
  // All three registers must match; otherwise nothing is shown.
  if (reg(c, "ax") == kSignatureCodes[0] && reg(c, "bx") == kSignatureCodes[1] &&
      reg(c, "eax") == kSignatureCodes[2])
    platform::ui().msgBox(kSignatureText, platform::vbOKOnly, QString());
}

const QHash<QString, Service>& services() {
  // Built on the first call and shared from then on.
  static const QHash<QString, Service> table{
      {QStringLiteral("50"), showWindow},
      {QStringLiteral("51"), printLine},
      {QStringLiteral("52"), backColor},
      {QStringLiteral("53"), caption},
      {QStringLiteral("54"), geometry<&ScriptWindow::setWindowHeight, true>},
      {QStringLiteral("55"), nothing},
      {QStringLiteral("56"), geometry<&ScriptWindow::setWindowLeft, false>},
      {QStringLiteral("57"), geometry<&ScriptWindow::setWindowTop, true>},
      {QStringLiteral("58"), geometry<&ScriptWindow::setWindowWidth, false>},
      {QStringLiteral("69"), inputBox},
      {QStringLiteral("70"), messageBox},
      {QStringLiteral("301"), createVariable},
      {QStringLiteral("302"), setVariable},
      {QStringLiteral("303"), copyVariable},
      {QStringLiteral("304"), deleteVariable},
      {QStringLiteral("555"), mousePointer},
      {QStringLiteral("666"), clearStore},
      {QStringLiteral("667"), runFile},
      {QStringLiteral("668"), countLessRegisters},
      {QStringLiteral("669"), copyDx},
      {QStringLiteral("670"), count},
      {QStringLiteral("770"), saveTo},
      {QStringLiteral("771"), appendFrom},
      {QStringLiteral("777"), saveInProgramFolder},
      {QStringLiteral("778"), loadFromProgramFolder},
      {QStringLiteral("888"), signature},
  };
  return table;
}

}  // namespace

void run(ScriptCommand& command, const QString& service) {
  const auto it = services().constFind(service);
  // Both iterators must come from the same table for this comparison to hold, which the static one
  // ensures. An unknown number ends here without any effect.
  if (it != services().constEnd()) (*it)(command.context());
}

}  // namespace ServiceTable
