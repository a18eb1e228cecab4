#pragma once
// The strategy list file "Strategy.dat": pairs of lines, a strategy's name
// (also its template folder's name) and its description.  A name that could
// not stay inside the strategies' folder is left out; an odd last line has no
// description and is left out too.

#include <QList>
#include <QString>
#include <optional>

struct CorpStrategy {
  QString name;
  QString description;
};

// The strategies in file order; nullopt when the file is missing or cannot
// be read.
std::optional<QList<CorpStrategy>> ReadCorpStrategies(const QString& path);

// The corporate wizard's own existence test: no wildcards, not a folder.
bool StrategyFileExists(const QString& path);
