/*
 * Lays out an order as a fixed list of 47 entries and joins them into the text of the order file.
 * Printing and saving share of(), so a change to the list shows in both.
 */
#include "utilities/Order/OrderLines.h"

#include "platform/TextFile.h"
#include "utilities/Order/OrderMoney.h"

QStringList OrderLines::of(const OrderRecord& r) {
  const auto n = [](int v) { return QString::number(v); };
  return {
      QString(),
      QStringLiteral("Marlowen Tessarin 97"),
      QStringLiteral("Order Form"),
      QString(),
      QString(),
      QStringLiteral("Name:        ") + r.name,
      QStringLiteral("Title:       ") + r.title,
      QStringLiteral("Company:     ") + r.company,
      QStringLiteral("Address:"),
      r.address,
      QString(),
      QStringLiteral("Phone:       ") + r.phone,
      QStringLiteral("Work Phone:  ") + r.workPhone,
      QStringLiteral("Email:       ") + r.email,
      QStringLiteral("Subscribe:   ") + n(r.subscribe),
      QStringLiteral("Notify:      ") + n(r.notify),
      QString(),
      QString(),
      QStringLiteral("Heard From:  ") + r.heardFrom,
      QStringLiteral("Favorite Feature:"),
      r.favourite,
      QString(),
      QStringLiteral("Least Favorite Feature:"),
      r.leastFavourite,
      QString(),
      QStringLiteral("Comments:"),
      r.comments,
      QString(),
      QStringLiteral("Recommend:   ") + n(r.recommend),
      QStringLiteral("Quote OK:    ") + n(r.quote),
      QString(),
      QString(),
      QStringLiteral("Number of Copies:     ") + n(r.copies),
      QStringLiteral("Special Ordering?:    ") + n(r.special),
      QStringLiteral("Total:               $") + OrderMoney::show(r.totalCents),
      QString(),
      QString(),
      QStringLiteral("Thank you for ordering Marlowen Tessarin 97!  We appreciate your business!"),
      QString(),
      QStringLiteral("Please send this order form to:"),
      QStringLiteral("     Marlowen Software"),
      QStringLiteral("     Order Desk, 97 Quarry Lane"),
      QStringLiteral("     Fernhollow, OR 97999"),
      QStringLiteral("     USA"),
      QString(),
      QString(),
      QStringLiteral("Thank you!"),
  };
}

QString OrderLines::text(const OrderRecord& record) {
  QString out;
  // Breaks inside an entry are converted before its own ending is added. An address "a\nb" becomes
  // "a\r\nb\r\n", two lines of the file from one entry, and an empty entry becomes a bare CR LF.
  for (const QString& line : of(record)) out += platform::toCrLf(line) + QStringLiteral("\r\n");
  return out;
}
