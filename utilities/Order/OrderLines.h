#pragma once
// The lines of the written order, as they are saved and printed: one entry
// per line of the form (the typed address, favourite and comments may hold
// line breaks of their own, which they keep).

#include <QStringList>

#include "utilities/Order/OrderRecord.h"

class OrderLines {
 public:
  static QStringList of(const OrderRecord& record);
  // The file's text: every line ended by CR LF, breaks inside lines as CR LF too.
  static QString text(const OrderRecord& record);
};
