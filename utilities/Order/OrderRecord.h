#pragma once
// The order the user is putting together, kept for the program's run.

#include <QString>

struct OrderRecord {
  // Step 1
  QString name, title, company, address, phone, workPhone;
  // Step 2
  QString email;
  int subscribe = 0;
  int notify = 0;
  // Step 3
  int copies = 0;          // 16-bit range
  qint64 totalCents = 0;   // money in whole cents
  int special = 0;
  // Comments
  QString heardFrom, favourite, leastFavourite, comments;
  int recommend = 0;
  int quote = 0;

  bool step1 = false;
  bool step2 = false;
  bool step3 = false;
};
