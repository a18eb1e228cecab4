/*
 * Reads an update package into memory once and answers each later question from the parsed text.
 * The accessors pick a section, a key and a default and go through value, which sets the length
 * limit; numbers then pass through toInt16. The raw bytes are kept beside the parsed form so that
 * two readings can be compared exactly.
 */
#include "utilities/Renewick/Package.h"

#include <QFile>

#include "platform/TextFile.h"

namespace {

// Counts the closing null of the classic call, which leaves 254 characters for the value.
constexpr int kBuffer = 255;

QString cat(int i) { return QStringLiteral("Cat") + QString::number(i); }
QString file(int j) { return QStringLiteral("File") + QString::number(j); }

}  // namespace

std::optional<Package> Package::read(const QString& path) {
  QFile f(path);
  if (path.isEmpty() || !f.open(QIODevice::ReadOnly) || f.size() > kMaxBytes) return std::nullopt;
  // Asks for one byte more than allowed, so a file that has grown since the size check, or whose
  // size is not reported, is still found too large.
  const QByteArray bytes = f.read(kMaxBytes + 1);
  if (bytes.size() > kMaxBytes) return std::nullopt;
  return fromBytes(path, bytes);
}

Package Package::fromBytes(const QString& path, const QByteArray& bytes) {
  Package p;
  p.path_ = path;
  p.bytes_ = bytes;
  p.ini_ = platform::ProfileFile::fromText(platform::decodeText(bytes));
  return p;
}

QString Package::value(const QString& section, const QString& key, const QString& defaultValue) const {
  return ini_.value(section, key, defaultValue, kBuffer);
}

std::optional<int> Package::toInt16(const QString& text) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  // 32767 is accepted and 32768 is not, although both fit in an int.
  if (!ok || n < -32768 || n > 32767) return std::nullopt;
  return n;
}

QString Package::signature() const { return value(QStringLiteral("INF"), QStringLiteral("Signature"), {}); }

QString Package::installTo() const { return value(QStringLiteral("INF"), QStringLiteral("InstallTo"), QStringLiteral("\\")); }

int Package::numCat() const {
  const auto n = toInt16(value(QStringLiteral("CategoryData"), QStringLiteral("NumCat"), QStringLiteral("0")));
  return n && *n > 0 ? *n : 0;
}

// Reads the key Cat1 inside [CategoryData], whereas categoryName reads the key Name inside the
// section [Cat1].
QString Package::categoryLine(int i) const {
  return value(QStringLiteral("CategoryData"), cat(i), QStringLiteral("Untitled"));
}

QString Package::categoryName(int i) const { return value(cat(i), QStringLiteral("Name"), QStringLiteral("Untitled")); }

QString Package::categoryDetails(int i) const { return value(cat(i), QStringLiteral("Details"), {}); }

// A missing key yields 0 through the default, but a key that is present with an empty value yields
// nullopt.
std::optional<int> Package::fileLo(int i) const {
  return toInt16(value(cat(i), QStringLiteral("FileLo"), QStringLiteral("0")));
}

std::optional<int> Package::fileHi(int i) const {
  return toInt16(value(cat(i), QStringLiteral("FileHi"), QStringLiteral("0")));
}

QString Package::categoryFlags(int i) const { return value(cat(i), QStringLiteral("Flags"), {}); }

QString Package::fileFlags(int j) const { return value(file(j), QStringLiteral("Flags"), {}); }

QString Package::fileSrc(int j) const { return value(file(j), QStringLiteral("Src"), {}); }

QString Package::fileDest(int j) const { return value(file(j), QStringLiteral("Dest"), {}); }
