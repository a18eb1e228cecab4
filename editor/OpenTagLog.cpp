#include "editor/OpenTagLog.h"

#include "frame/shared/HiddenList.h"

namespace OpenTagLog {

QStringList entries(const HiddenList& list) {
  QStringList names;
  for (int i = 2; i <= list.count(); ++i) names << list.item(i)->text;
  return names;
}

void append(HiddenList& list, const QString& name) {
  // A window that has not written its share settings row yet still keeps
  // the log after item 1.
  if (list.count() == 0) list.add(QString());
  list.add(name);
}

bool removeFirst(HiddenList& list, const QString& name) {
  for (int i = 2; i <= list.count(); ++i) {
    if (list.item(i)->text.compare(name, Qt::CaseInsensitive) == 0) return list.remove(i);
  }
  return false;
}

void clear(HiddenList& list) {
  while (list.count() > 1) list.remove(list.count());
}

}  // namespace OpenTagLog
