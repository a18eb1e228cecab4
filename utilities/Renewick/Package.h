#pragma once
// An update package (*.tni), read once.  Every value is looked up as the
// classic profile-string reading answered it: the first section and key of a
// name win, names are compared without regard to case, at most 254
// characters come back, and an empty value is not a missing one.

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/ProfileFile.h"

class Package {
 public:
  // The only format tag the installer accepts.
  static constexpr const char* kSignature = "$VELMORA$";
  // Packages are small; a larger file is no package.
  static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

  // Reads the package at `path`; nullopt when it cannot be read.
  static std::optional<Package> read(const QString& path);
  // A package from bytes already read (tests, fuzzing).
  static Package fromBytes(const QString& path, const QByteArray& bytes);

  const QString& path() const { return path_; }
  // True when the bytes are those of `other` (same file, unchanged).
  bool sameAs(const Package& other) const { return path_ == other.path_ && bytes_ == other.bytes_; }

  QString value(const QString& section, const QString& key, const QString& defaultValue) const;

  QString signature() const;
  bool signatureValid() const { return signature() == QLatin1String(kSignature); }
  QString installTo() const;
  // The number of categories; 0 when the value is no 16-bit number or below 1.
  int numCat() const;
  QString categoryLine(int i) const;
  QString categoryName(int i) const;
  QString categoryDetails(int i) const;
  // The category's range of file entries; nullopt when an end is no number.
  std::optional<int> fileLo(int i) const;
  std::optional<int> fileHi(int i) const;
  QString categoryFlags(int i) const;
  QString fileFlags(int j) const;
  QString fileSrc(int j) const;
  QString fileDest(int j) const;

  // A whole number in the 16-bit range as the classic integer conversion
  // took it (blanks around it allowed); nullopt for anything else.
  static std::optional<int> toInt16(const QString& text);

 private:
  QString path_;
  QByteArray bytes_;
  platform::ProfileFile ini_;
};
