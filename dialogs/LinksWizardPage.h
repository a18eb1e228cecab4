#pragma once
// The link page wizard's page: the site's title and greeting, then one list
// entry for each grid row that has a title, an address and a description.

#include <QString>
#include <array>
#include <functional>

struct LinksPageAnswers {
  QString siteName;
  QString webmasterName;
  QString webmasterEmail;
  // Rows 1 to 50 of the grid: title, URL, description.
  std::array<std::array<QString, 3>, 50> rows;
};

// `progress` is told after each row (2 per row).
QString LinksPageText(const LinksPageAnswers& answers, const std::function<void(int)>& progress = {});
