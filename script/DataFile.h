#pragma once
// The one data file a run may hold open (`open`, `access`, `close`).

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

class ScriptRuntime;

class DataFile {
 public:
  enum class Mode { Input, Output, Append };

  explicit DataFile(ScriptRuntime& runtime);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // Opens `path`; on failure the platform's description of why.
  QString open(const QString& path, Mode mode);
  void close();
  bool isOpen() const { return open_; }

  // On failure these give the platform's description ("Bad file mode",
  // "Input past end of file", ...); empty on success.
  QString readLine(QString& line);
  QString writeLine(const QString& text);

 private:
  ScriptRuntime& runtime_;
  bool open_ = false;
  Mode mode_ = Mode::Input;
  QStringList lines_;
  qsizetype next_ = 0;
  std::unique_ptr<QFile> out_;
};
