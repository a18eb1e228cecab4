#include "frame/RegisterFileTypes.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <vector>

#include "common/RegistryValue.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/ProgramStarter.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

// The resources of a static library are linked in only when named.
static void initDesktopResources() { Q_INIT_RESOURCE(desktop); }

namespace {

// Where an installed program is; where it will be when it is not installed
// yet, so the registration still points at the right place.
QString programPath(const char* classicName, const char* binary) {
  const QString found = platform::installedProgram(QString::fromLatin1(classicName));
  return found.isEmpty() ? platform::joinPath(platform::programsFolder(), QString::fromLatin1(binary)) : found;
}

QString quotedCommand(const QString& program) {
  return QLatin1Char('"') + program + QStringLiteral("\" %1");
}

// The suite's own MIME types; pages and style sheets use the desktop's.
const char* const kActiveXType = "application/x-tessarin-activex-script";
const char* const kUpdateType = "application/x-tessarin-update";
const char* const kProjectType = "application/x-tessarin-project";

const char* const kMainEntry = "tessarin97.desktop";
const char* const kRenewickEntry = "tessarin97-renewick.desktop";
const char* const kSitewardenEntry = "tessarin97-sitewarden.desktop";

// Desktop entry "string" values escape backslashes and control characters.
QString desktopString(const QString& text) {
  QString out;
  for (QChar c : text) {
    if (c == QLatin1Char('\\'))
      out += QStringLiteral("\\\\");
    else if (c == QLatin1Char('\n'))
      out += QStringLiteral("\\n");
    else if (c == QLatin1Char('\t'))
      out += QStringLiteral("\\t");
    else if (c == QLatin1Char('\r'))
      out += QStringLiteral("\\r");
    else
      out += c;
  }
  return out;
}

// One of the files in the desktop resources, as text.
QString desktopResource(const QString& name) {
  QFile file(QStringLiteral(":/desktop/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The entry for `program` from its template, the same one that is installed.
QString desktopEntry(const char* entryFile, const QString& program) {
  QString text = desktopResource(QString::fromLatin1(entryFile) + QStringLiteral(".in"));
  return text.replace(QStringLiteral("@EXEC@"), DesktopExecArgument(program));
}

// mimeapps.list is the user's own file, shared with every other program:
// only our keys change, every other line stays as it was.
class MimeAppsList {
 public:
  explicit MimeAppsList(const QString& text) {
    sections_.push_back({});
    for (const QString& line : platform::splitLines(text)) {
      const QString trimmed = line.trimmed();
      if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')))
        sections_.push_back({trimmed.mid(1, trimmed.size() - 2), {}});
      sections_.back().lines.append(line);
    }
  }

  void set(const QString& section, const QString& key, const QString& value) {
    Section& s = find(section);
    const QString entry = key + QLatin1Char('=') + value;
    for (QString& line : s.lines) {
      if (keyOf(line) == key) {
        line = entry;
        return;
      }
    }
    // Before the blank lines that end the section.
    qsizetype at = s.lines.size();
    while (at > 1 && s.lines[at - 1].trimmed().isEmpty()) --at;
    s.lines.insert(at, entry);
  }

  // Puts `desktopFile` first in a list value, once.
  void prefer(const QString& section, const QString& key, const QString& desktopFile) {
    QStringList list{desktopFile};
    for (const QString& line : find(section).lines) {
      if (keyOf(line) != key) continue;
      for (const QString& item : line.section(QLatin1Char('='), 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (item.trimmed() != desktopFile) list.append(item.trimmed());
    }
    set(section, key, list.join(QLatin1Char(';')) + QLatin1Char(';'));
  }

  QString text() const {
    QStringList lines;
    for (const Section& s : sections_) lines += s.lines;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
  }

 private:
  struct Section {
    QString name;
    QStringList lines;  // the header line first, when there is one
  };

  static QString keyOf(const QString& line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0 || line.trimmed().startsWith(QLatin1Char('#'))) return {};
    return line.left(eq).trimmed();
  }

  Section& find(const QString& name) {
    for (std::size_t i = 1; i < sections_.size(); ++i)
      if (sections_[i].name == name) return sections_[i];
    Section& last = sections_.back();
    if (!last.lines.isEmpty() && !last.lines.back().trimmed().isEmpty()) last.lines.append(QString());
    sections_.push_back({name, {QLatin1Char('[') + name + QLatin1Char(']')}});
    return sections_.back();
  }

  std::vector<Section> sections_;
};

QString xdgConfigHome() {
  const QString v = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (QDir::isAbsolutePath(v)) return v;
  return qEnvironmentVariable("HOME", QDir::homePath()) + QStringLiteral("/.config");
}

void refreshDesktopCache(const char* tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
  if (!program.isEmpty()) platform::starter().start(program, arguments, platform::vbHide);
}

}  // namespace

QString DesktopExecArgument(const QString& argument) {
  static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  QString arg = argument;
  // A lone percent would be read as a field code.
  arg.replace(QLatin1Char('%'), QStringLiteral("%%"));
  bool quote = arg.isEmpty();
  for (QChar c : arg) quote = quote || reserved.contains(c);
  if (quote) {
    QString inner;
    for (QChar c : arg) {
      if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
        inner += QLatin1Char('\\');
      inner += c;
    }
    arg = QLatin1Char('"') + inner + QLatin1Char('"');
  }
  return desktopString(arg);
}

void RegisterFileTypes() {
  const QString folder = platform::programFolder();
  const QString main = programPath("Tessarin.exe", "tessarin");
  const QString renewick = programPath("Renewick.exe", "renewick");
  const QString sitewarden = programPath("Sitewarden.exe", "sitewarden");
  const QString none;

  struct Row {
    const char* key;
    QString value;
    QString data;
  } const rows[] = {
      {".html\\ShellNew", QStringLiteral("FileName"), platform::joinPath(folder, QStringLiteral("default.htm"))},
      {".htm", none, QStringLiteral("htmlfile")},
      {".html", none, QStringLiteral("htmlfile")},
      {".css", none, QStringLiteral("htmlfile_css")},
      {".atx", none, QStringLiteral("htmlfile_atx")},
      {"htmlfile", none, QStringLiteral("HTML Document (Web Page)")},
      {"htmlfile\\DefaultIcon", none, main + QStringLiteral(",1")},
      {"htmlfile\\Shell\\Edit", none, QStringLiteral("Edit in &Tessarin")},
      {"htmlfile\\Shell\\Edit\\Command", none, quotedCommand(main)},
      {"htmlfile_css", none, QStringLiteral("HTML Document (Cascading Style Sheet)")},
      {"htmlfile_css\\DefaultIcon", none, main + QStringLiteral(",2")},
      {"htmlfile_css\\Shell\\open\\Command", none, quotedCommand(main)},
      {"htmlfile_atx", none, QStringLiteral("HTML Document (ActiveX Script)")},
      {"htmlfile_atx\\DefaultIcon", none, main + QStringLiteral(",2")},
      {"htmlfile_atx\\Shell\\open\\Command", none, quotedCommand(main)},
      {".tni", none, QStringLiteral("TessarinSUT")},
      {"TessarinSUT", none, QStringLiteral("Tessarin System Update Tool File")},
      {"TessarinSUT\\DefaultIcon", none, renewick + QStringLiteral(",0")},
      {"TessarinSUT\\Shell\\Install", none, QStringLiteral("&Install")},
      {"TessarinSUT\\Shell\\Install\\Command", none, quotedCommand(renewick)},
      {".tnp", none, QStringLiteral("TessarinTNP")},
      {"TessarinTNP", none, QStringLiteral("Tessarin Project")},
      {"TessarinTNP\\DefaultIcon", none, main + QStringLiteral(",3")},
      // The project verb is called Install although it opens.
      {"TessarinTNP\\Shell\\Install", none, QStringLiteral("&Open")},
      {"TessarinTNP\\Shell\\Install\\Command", none, quotedCommand(sitewarden)},
  };
  for (const Row& row : rows)
    WriteRegValue(platform::HKEY_CLASSES_ROOT, QString::fromLatin1(row.key), row.value, row.data);

  RegisterDesktopFileTypes();
}

void RegisterDesktopFileTypes() {
  initDesktopResources();
  const QString dataHome = platform::xdgDataHome();
  const QString applications = dataHome + QStringLiteral("/applications");
  const QString packages = dataHome + QStringLiteral("/mime/packages");
  QDir().mkpath(applications);
  QDir().mkpath(packages);

  const QString html = QStringLiteral("text/html");
  const QString css = QStringLiteral("text/css");
  const QString activeX = QString::fromLatin1(kActiveXType);
  const QString update = QString::fromLatin1(kUpdateType);
  const QString project = QString::fromLatin1(kProjectType);

  const struct {
    const char* entry;
    const char* classicName;
    const char* binary;
  } entries[] = {{kMainEntry, "Tessarin.exe", "tessarin"},
                 {kRenewickEntry, "Renewick.exe", "renewick"},
                 {kSitewardenEntry, "Sitewarden.exe", "sitewarden"}};
  for (const auto& e : entries)
    platform::writeTextFile(applications + QLatin1Char('/') + QString::fromLatin1(e.entry),
                            desktopEntry(e.entry, programPath(e.classicName, e.binary)));
  platform::writeTextFile(packages + QStringLiteral("/tessarin97.xml"),
                          desktopResource(QStringLiteral("tessarin97.xml")));
  // The entries' icon, where the desktop looks for a user's own icons.
  const QString icons = dataHome + QStringLiteral("/icons/hicolor/scalable/apps");
  QDir().mkpath(icons);
  platform::writeTextFile(icons + QStringLiteral("/tessarin97.svg"),
                          desktopResource(QStringLiteral("tessarin97.svg")));

  const QString configHome = xdgConfigHome();
  QDir().mkpath(configHome);
  const QString listPath = configHome + QStringLiteral("/mimeapps.list");
  platform::TextFileContent existing;
  if (auto content = platform::readTextFile(listPath)) existing = *content;
  MimeAppsList list(existing.text);
  const QString defaults = QStringLiteral("Default Applications");
  const QString mainEntry = QString::fromLatin1(kMainEntry);
  // Pages are edited here, not viewed: the browser stays the page's default
  // and we come first among the other programs offered for it.
  list.prefer(QStringLiteral("Added Associations"), html, mainEntry);
  list.set(defaults, css, mainEntry);
  list.set(defaults, activeX, mainEntry);
  list.set(defaults, update, QString::fromLatin1(kRenewickEntry));
  list.set(defaults, project, QString::fromLatin1(kSitewardenEntry));
  platform::writeTextFile(listPath, list.text(), existing.encoding, existing.utf8Bom);

  refreshDesktopCache("update-mime-database", {dataHome + QStringLiteral("/mime")});
  refreshDesktopCache("update-desktop-database", {applications});
  // An index of the user's own icons: without one, every icon any program
  // (this one's toolbars included) looks up is looked for in each of the
  // base theme's hundreds of size folders here, one file at a time.
  refreshDesktopCache("gtk-update-icon-cache",
                      {QStringLiteral("--force"), QStringLiteral("--ignore-theme-index"), QStringLiteral("--quiet"),
                       dataHome + QStringLiteral("/icons/hicolor")});
}
