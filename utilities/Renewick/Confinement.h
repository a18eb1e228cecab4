#pragma once
// Where the names an update package gives may lead.  A package comes from
// outside: its file names stay below the folder each is meant for (sources
// in the package's folder, targets in the install folder, backups in the
// backup folder), by their text and again after the symbolic links of the
// parts that exist are resolved, and its settings stay below the suite's own
// key.  Each check gives the reason for a refusal, or nothing.

#include <QHash>
#include <QString>
#include <optional>

class Confinement {
 public:
  // Why a name that becomes a path below a folder is refused: a NUL, CR or LF
  // in it, an absolute path, a drive form, a device name of the original
  // platform (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without an
  // extension).  Empty when none of these holds.
  static QString nameRefusal(const QString& relative);

  // `relative` below `base`: "\" and "/" both separate, "." and ".." are
  // resolved by their text.  Nullopt when the result leaves `base`, or is
  // `base` itself unless `allowBase`.
  static std::optional<QString> below(const QString& base, const QString& relative, bool allowBase = false);

  // The install folder of a package: the program folder and InstallTo, which
  // is written as a path below it ("\" or "\sub").  Nullopt when it leads out.
  static std::optional<QString> installFolder(const QString& programFolder, const QString& installTo);

  // True when `path`, with the symbolic links of its existing parts resolved,
  // still lies in `base` (resolved the same way).  `folders`, when given,
  // remembers where the existing folders really are, for callers that judge
  // many paths in a few folders while nothing moves them.
  static bool staysWithin(const QString& base, const QString& path, QHash<QString, QString>* folders = nullptr);

  // Why a settings key a package writes is refused: outside the suite's key
  // "Software\Marlowen Software\Tessarin 97\", or holding "..".
  static QString keyRefusal(const QString& key);

  static constexpr const char* kSuiteKey = "Software\\Marlowen Software\\Tessarin 97\\";
};
