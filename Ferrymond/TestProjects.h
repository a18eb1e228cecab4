/*
 * Makes project text in memory and moves bytes to and from disk for tests. The counts written come
 * from the lists themselves, so they agree with the sections and items that follow.
 */
#pragma once
// Site project files for the transfer manager's tests, written as the
// project manager writes them.

#include <QFile>
#include <QList>
#include <QString>
#include <utility>

struct TestFolder {
  QString path;
  QList<std::pair<QString, QString>> items;  // name, source
};

inline QString testProjectText(const QList<TestFolder>& folders, const QString& name = QStringLiteral("Test Site")) {
  QString t = QStringLiteral(
                  "[Project]\r\nName=%1\r\nBaseURL=http://test.example/\r\nCopyright=(c) the testers\r\n"
                  "Creator=tester\r\nNotes=notes\r\nVersion=2.0\r\nIndexFile=/index.htm\r\nNumFolders=%2\r\n\r\n")
                  .arg(name)
                  .arg(folders.size());
  for (qsizetype i = 0; i < folders.size(); ++i) {
    t += QStringLiteral("[Folder%1]\r\nName=F%1\r\nFolder=%2\r\nNumItems=%3\r\n")
             .arg(i + 1)
             .arg(folders[i].path)
             .arg(folders[i].items.size());
    // The two-string arg fills name and source in one step, so a percent marker inside a name is
    // not filled by the source.
    for (qsizetype j = 0; j < folders[i].items.size(); ++j)
      t += QStringLiteral("Name%1=%2\r\nFile%1=%3\r\n").arg(j + 1).arg(folders[i].items[j].first, folders[i].items[j].second);
    t += QStringLiteral("\r\n");
  }
  return t;
}

// False when the file cannot be opened or takes fewer bytes than given; an existing file is
// replaced.
inline bool writeTestFile(const QString& path, const QByteArray& data) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The marker text lets a test tell a file that cannot be opened from an empty one.
inline QByteArray readTestFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
