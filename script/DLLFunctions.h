#pragma once
// The program-wide variable store of the script language, its nine registers,
// the five event cells and the script window's control counters.  One lives in
// the application object for the whole life of the program; every run shares it.
//
// Names are matched exactly and may repeat: creating never checks for an
// existing record, and every lookup, change and removal acts on the first
// record of that name in creation order.  The event cells are not records, but
// the lookups answer for them in any letter case, so a script can read them
// and never change them.

#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <list>
#include <optional>
#include <vector>

struct Variable {
  QString Name;
  QString Valu;
};

enum class EventCell { HI, LO, DATA, WPARAM, LPARAM };

class DLLFunctions {
 public:
  static constexpr int kControlKinds = 12;

  DLLFunctions() = default;
  DLLFunctions(const DLLFunctions&) = delete;
  DLLFunctions& operator=(const DLLFunctions&) = delete;

  // Removes every record, appends the registers and zeroes the control counters.
  void ClearVariables();
  // Appends ax "0", bx "", cx "", dx "", eax "0", ebx "0", ecx "0", edx "0", wax "".
  void CreateRegisters();
  // Appends a record; the number of records afterwards.
  int CreateVariable(const QString& name, const QString& value);
  // Sets the first record of that name; nothing when there is none.
  void SetVariable(const QString& name, const QString& value);
  // 0 when a record was removed, -1 when none has the name.
  int DeleteVariable(const QString& name);
  // True for an event cell's name in any case, or a record of exactly that name.
  bool VariableExists(const QString& name) const;
  // An event cell's text, else the first record's value, else "-1".
  QString GetVariable(const QString& name) const;
  // The same in one look-up, nothing where GetVariable says "-1" for none.
  std::optional<QString> valueOf(const QString& name) const;
  // The commands' "set or create": an existing name is set, any other created.
  void SetOrCreate(const QString& name, const QString& value);

  // The raisers' writer: a cell's name (any case) sets the cell, keeping the
  // value's type; any other name sets or creates the variable of exactly that name.
  void SetEventValue(const QString& name, const QVariant& value);
  QVariant eventCell(EventCell cell) const { return cells_[static_cast<int>(cell)]; }
  QString eventCellText(EventCell cell) const;
  static std::optional<EventCell> cellNamed(const QString& name);

  // The store in creation order.
  const std::list<Variable>& variables() const { return records_; }
  int count() const { return static_cast<int>(records_.size()); }

  // The script window's control counters (index of the last control loaded, per kind).
  std::array<int, kControlKinds>& controlCounters() { return counters_; }
  const std::array<int, kControlKinds>& controlCounters() const { return counters_; }

 private:
  using Record = std::list<Variable>::iterator;
  // Every record in creation order; the index maps a name to its records in the
  // same order, so "the first of that name" costs no walk of the store.
  std::list<Variable> records_;
  QHash<QString, std::vector<Record>> index_;
  std::array<QVariant, 5> cells_;
  std::array<int, kControlKinds> counters_{};
};
