/*
 * Turns the project's header and tables into INI text and back, without touching a window or the
 * disk. Writer and reader depend on the same section numbering from 1 and on the same key names,
 * so a change to one needs the other. Values are flattened to one line on writing. The reader
 * fills in defaults and stops early at a bad count, leaving the caller to judge from the optional
 * counts how far it came.
 */
#include "project/ProjectFileFormat.h"

#include "platform/ProfileFile.h"
#include "script/ScriptNumbers.h"

namespace ProjectFormat {

// Compares the whole string without trimming, so "TEXT/HTML " with a trailing blank gets
// kOtherImage.
int imageForType(const QString& type) {
  if (type == QLatin1String("TEXT/HTML")) return kPageImage;
  if (type == QLatin1String("TEXT/TEXT")) return kTextImage;
  if (type == QLatin1String("IMAGE/GIF") || type == QLatin1String("IMAGE/JPEG")) return kPictureImage;
  return kOtherImage;
}

bool isFolderImage(int image) { return image == kFolderImage || image == kOpenFolderImage; }

bool isUntargeted(const QString& data) { return data.startsWith(kNotSet, Qt::CaseSensitive); }

// Capital MM is the month; in Qt's format small mm would be minutes.
QString dateText(const QDate& date) { return date.toString(QStringLiteral("MM-dd-yyyy")); }

QString todayText() { return dateText(QDate::currentDate()); }

QString oneLine(const QString& value) {
  // The usual value has no break and is returned without building a new string.
  if (!value.contains(u'\r') && !value.contains(u'\n')) return value;
  QString out;
  out.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c == u'\r') {
      // Skips the LF of a CR LF pair, so "a\r\nb" becomes "a b" with one blank. The length test
      // keeps a CR at the very end from reading past the value.
      if (i + 1 < value.size() && value[i + 1] == u'\n') ++i;
      out += u' ';
    } else if (c == u'\n') {
      out += u' ';
    } else {
      out += c;
    }
  }
  return out;
}

namespace {

// The key comes with its "=" included; only the value is flattened.
void line(QString& out, QLatin1String key, const QString& value) {
  out += key;
  out += oneLine(value);
  out += QLatin1String("\r\n");
}

}  // namespace

QString projectText(const ProjectHeader& header, const std::vector<ProjectFolderEntry>& folders,
                    const std::vector<ProjectFileEntry>& files) {
  QString out;
  // A rough guess that saves regrowing, not a limit: two folders and three files reserve 256 + 128
  // + 480 = 864 characters.
  out.reserve(256 + qsizetype(folders.size()) * 64 + qsizetype(files.size()) * 160);
  out += QLatin1String("[Header]\r\n");
  line(out, QLatin1String("ProjectName="), header.ProjectName);
  line(out, QLatin1String("ProjectCreator="), header.ProjectCreator);
  line(out, QLatin1String("BaseURL="), header.BaseURL);
  line(out, QLatin1String("IndexFile="), header.IndexFile);
  // Counted from the tables, not taken from the header's own NumFiles and NumFolders, so the
  // counts match the sections that follow.
  line(out, QLatin1String("NumFiles="), QString::number(files.size()));
  line(out, QLatin1String("NumFolders="), QString::number(folders.size()));
  out += QLatin1String("\r\n");
  int i = 0;
  for (const ProjectFolderEntry& f : folders) {
    out += QLatin1String("[Folder") + QString::number(++i) + QLatin1String("]\r\n");
    line(out, QLatin1String("Path="), f.Path);
    line(out, QLatin1String("Name="), f.Name);
    line(out, QLatin1String("Text="), f.Text);
    out += QLatin1String("\r\n");
  }
  // Files are numbered from 1 again, apart from the folders.
  i = 0;
  for (const ProjectFileEntry& f : files) {
    out += QLatin1String("[File") + QString::number(++i) + QLatin1String("]\r\n");
    line(out, QLatin1String("FileName="), f.FileName);
    line(out, QLatin1String("Path="), f.Path);
    line(out, QLatin1String("Type="), f.Type);
    line(out, QLatin1String("Created="), f.Created);
    line(out, QLatin1String("Modified="), f.Modified);
    line(out, QLatin1String("Version="), f.Version);
    line(out, QLatin1String("Data="), f.Data);
    out += QLatin1String("\r\n");
  }
  return out;
}

namespace {

// A count as the classic 16-bit conversion reads it.
std::optional<qint16> count(const QString& text) {
  const ScriptNumbers::Whole w = ScriptNumbers::toWhole(text, 16);
  if (!w.ok()) return std::nullopt;
  // The conversion was asked for 16 bits and succeeded, so the cast loses nothing; 40000 has
  // already been turned away as nullopt.
  return static_cast<qint16>(w.value);
}

}  // namespace

ProjectRead readProject(const platform::ProfileFile& file, const QString& today) {
  ProjectRead read;
  const QString header = QStringLiteral("Header");
  read.ProjectName = file.value(header, QStringLiteral("ProjectName"), kUntitledProject);
  read.ProjectCreator = file.value(header, QStringLiteral("ProjectCreator"));
  read.BaseURL = file.value(header, QStringLiteral("BaseURL"), kPlaceholderBaseURL);
  read.IndexFile = file.value(header, QStringLiteral("IndexFile"), QStringLiteral("index.htm"));
  read.NumFiles = count(file.value(header, QStringLiteral("NumFiles"), QStringLiteral("0")));
  // Leaves NumFolders unset as well, so countsRead() is false and both tables stay empty.
  if (!read.NumFiles) return read;
  read.NumFolders = count(file.value(header, QStringLiteral("NumFolders"), QStringLiteral("0")));
  if (!read.NumFolders) return read;

  // A negative count skips the loop and reads no folder. The index is an int, so it can pass the
  // largest count, 32767, without wrapping.
  for (int i = 1; i <= *read.NumFolders; ++i) {
    const QString section = QStringLiteral("Folder") + QString::number(i);
    ProjectFolderEntry folder;
    folder.Path = file.value(section, QStringLiteral("Path"), kWebRootKey);
    folder.Name = file.value(section, QStringLiteral("Name"));
    // A missing section gives an empty name too. With three folders and the second unnamed, the
    // first is kept, unnamedFolder is 2 and the third is not read.
    if (folder.Name.isEmpty()) {
      read.unnamedFolder = i;
      break;
    }
    folder.Text = file.value(section, QStringLiteral("Text"));
    read.folders.push_back(std::move(folder));
  }

  // Has to come before the reserve, where a negative count would turn into a huge size.
  if (*read.NumFiles <= 0) return read;
  read.files.reserve(*read.NumFiles);
  for (int i = 1; i <= *read.NumFiles; ++i) {
    const QString section = QStringLiteral("File") + QString::number(i);
    // A missing [FileN] section is no error: it gives a row of defaults, so files ends with
    // exactly NumFiles rows.
    ProjectFileEntry entry;
    entry.FileName = file.value(section, QStringLiteral("FileName"));
    entry.Path = file.value(section, QStringLiteral("Path"), kWebRootKey);
    entry.Type = file.value(section, QStringLiteral("Type"), QStringLiteral("TEXT/HTML"));
    entry.Created = file.value(section, QStringLiteral("Created"), today);
    entry.Modified = file.value(section, QStringLiteral("Modified"), today);
    entry.Version = file.value(section, QStringLiteral("Version"), QStringLiteral("1.0"));
    // Without a default, a missing Data reads as an empty string.
    entry.Data = file.value(section, QStringLiteral("Data"));
    read.files.push_back(std::move(entry));
  }
  return read;
}

}  // namespace ProjectFormat
