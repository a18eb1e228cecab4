/*
 * Keeps the script variables in a list, with a hash from each name to its list iterators, so the
 * two must change together: creation adds to both, deletion takes the same entry from both, and a
 * clear empties both before the registers go back in. Reads ask the event cells first and the
 * records second, so a record created under a cell's name stays hidden behind the cell.
 * SetEventValue is the one method here that writes the cells; the others either pass them over or
 * only read them.
 */
#include "script/DLLFunctions.h"

#include <QMetaType>

// The event cells keep their values across a clear. The records must go before the registers are
// appended, because CreateRegisters looks for no existing ones: on a filled store it would put a
// second ax behind the first.
void DLLFunctions::ClearVariables() {
  records_.clear();
  index_.clear();
  CreateRegisters();
  counters_.fill(0);
}

void DLLFunctions::CreateRegisters() {
  static const char* const names[] = {"ax", "bx", "cx", "dx", "eax", "ebx", "ecx", "edx", "wax"};
  static const char* const values[] = {"0", "", "", "", "0", "0", "0", "0", ""};
  for (int i = 0; i < 9; ++i) CreateVariable(QString::fromLatin1(names[i]), QString::fromLatin1(values[i]));
}

int DLLFunctions::CreateVariable(const QString& name, const QString& value) {
  records_.push_back({name, value});
  // List iterators stay valid while other records are added or erased, so the index can hold this
  // one for as long as the record lives.
  index_[name].push_back(std::prev(records_.end()));
  return count();
}

void DLLFunctions::SetVariable(const QString& name, const QString& value) {
  auto it = index_.find(name);
  if (it == index_.end()) return;
  it->front()->Valu = value;
}

int DLLFunctions::DeleteVariable(const QString& name) {
  auto it = index_.find(name);
  if (it == index_.end()) return -1;
  // The record is erased through the index's iterator before that iterator is dropped; the next
  // record of the name then becomes the first. An emptied entry must go as well, since the lookups
  // take front() of any entry they find.
  records_.erase(it->front());
  it->erase(it->begin());
  if (it->empty()) index_.erase(it);
  return 0;
}

bool DLLFunctions::VariableExists(const QString& name) const {
  return cellNamed(name).has_value() || index_.contains(name);
}

QString DLLFunctions::GetVariable(const QString& name) const {
  if (auto cell = cellNamed(name)) return eventCellText(*cell);
  auto it = index_.constFind(name);
  if (it == index_.constEnd()) return QStringLiteral("-1");
  return it->front()->Valu;
}

std::optional<QString> DLLFunctions::valueOf(const QString& name) const {
  if (auto cell = cellNamed(name)) return eventCellText(*cell);
  auto it = index_.constFind(name);
  if (it == index_.constEnd()) return std::nullopt;
  return it->front()->Valu;
}

void DLLFunctions::SetOrCreate(const QString& name, const QString& value) {
  // A cell's name "exists" but SetVariable only looks at records, so setting a
  // cell from a script quietly does nothing.
  if (cellNamed(name)) return;
  // One look-up: a script loop sets its variables many times a pass.
  auto it = index_.find(name);
  if (it != index_.end())
    it->front()->Valu = value;
  else
    CreateVariable(name, value);
}

void DLLFunctions::SetEventValue(const QString& name, const QVariant& value) {
  if (auto cell = cellNamed(name)) {
    cells_[static_cast<int>(*cell)] = value;
    return;
  }
  SetOrCreate(name, value.toString());
}

QString DLLFunctions::eventCellText(EventCell cell) const {
  const QVariant& v = cells_[static_cast<int>(cell)];
  if (!v.isValid() || v.isNull()) return QString();
  switch (v.typeId()) {
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Float:
      // Seven digits for a float and fifteen for a double keep binary rounding out of the text:
      // 0.1f reads as 0.1, not 0.100000001.
      return QString::number(v.toFloat(), 'g', 7);
    case QMetaType::Double:
      return QString::number(v.toDouble(), 'g', 15);
    default:
      return v.toString();
  }
}

std::optional<EventCell> DLLFunctions::cellNamed(const QString& name) {
  // Checked before every lookup of a value word, so keep the common miss cheap.
  const qsizetype n = name.size();
  // The five names have 2, 2, 4, 6 and 6 characters, so a name of another length is turned away
  // before any text is compared.
  if (n != 2 && n != 4 && n != 6) return std::nullopt;
  if (name.compare(QLatin1String("HI"), Qt::CaseInsensitive) == 0) return EventCell::HI;
  if (name.compare(QLatin1String("LO"), Qt::CaseInsensitive) == 0) return EventCell::LO;
  if (name.compare(QLatin1String("DATA"), Qt::CaseInsensitive) == 0) return EventCell::DATA;
  if (name.compare(QLatin1String("WPARAM"), Qt::CaseInsensitive) == 0) return EventCell::WPARAM;
  if (name.compare(QLatin1String("LPARAM"), Qt::CaseInsensitive) == 0) return EventCell::LPARAM;
  return std::nullopt;
}
