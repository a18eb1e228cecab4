#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.  Unused slots map to
// the C1 control of the same number, as the platform's own table does.
constexpr char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString decodeWindows1252(const QByteArray& bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* d = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    d[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kHigh1252[b - 0x80]) : QChar(b);
  }
  return out;
}

QByteArray encodeWindows1252(const QString& text) {
  QByteArray out(text.size(), Qt::Uninitialized);
  char* d = out.data();
  for (qsizetype i = 0; i < text.size(); ++i) {
    char16_t c = text[i].unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      d[i] = static_cast<char>(c);
      continue;
    }
    char mapped = '?';
    for (int k = 0; k < 32; ++k)
      if (kHigh1252[k] == c) {
        mapped = static_cast<char>(0x80 + k);
        break;
      }
    d[i] = mapped;
  }
  return out;
}

QString decodeText(const QByteArray& bytes, Encoding* detected, bool* bom) {
  bool hasBom = bytes.startsWith("\xEF\xBB\xBF");
  QByteArrayView body(bytes);
  if (hasBom) body = body.sliced(3);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(body);
  if (!utf8.hasError()) {
    if (detected) *detected = Encoding::Utf8;
    if (bom) *bom = hasBom;
    return text;
  }
  if (detected) *detected = Encoding::Windows1252;
  if (bom) *bom = false;
  return decodeWindows1252(bytes);
}

QByteArray encodeText(const QString& text, Encoding encoding) {
  return encoding == Encoding::Utf8 ? text.toUtf8() : encodeWindows1252(text);
}

std::optional<TextFileContent> readTextFile(const QString& path, QString* error) {
  QFile f(path);
  if (QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly)) {
    if (error) *error = QFileInfo(path).isDir() ? QStringLiteral("is a folder") : f.errorString();
    return std::nullopt;
  }
  QByteArray bytes = f.readAll();
  if (f.error() != QFile::NoError) {
    if (error) *error = f.errorString();
    return std::nullopt;
  }
  TextFileContent c;
  c.text = decodeText(bytes, &c.encoding, &c.utf8Bom);
  c.lineBreaks = detectLineBreaks(c.text);
  return c;
}

bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error) {
  QSaveFile f(path);
  // Unbuffered, so that a write the disk cuts short (full, or past the
  // process's file size limit) is seen here: through the buffer it went
  // unnoticed and the cut file replaced the old one.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    if (error) *error = f.errorString();
    return false;
  }
  if (f.write(data) != data.size()) {
    if (error) *error = f.errorString();
    f.cancelWriting();
    return false;
  }
  if (!f.commit()) {
    if (error) *error = f.errorString();
    return false;
  }
  return true;
}

bool writeScratchFileAtomically(const QString& path, const QByteArray& data, QString* error) {
  const QByteArray target = QFile::encodeName(path);
  QByteArray temporary = target + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  auto fail = [&](int fdToClose) {
    const int why = errno;
    if (fdToClose >= 0) ::close(fdToClose);
    ::unlink(temporary.constData());
    if (error) *error = QString::fromLocal8Bit(std::strerror(why));
    return false;
  };
  if (fd < 0) {
    if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  // The permissions a new file gets (mkstemp makes it private), or the
  // replaced file's.
  struct stat old;
  mode_t mode = 0;
  if (::stat(target.constData(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0 || !writeAll(fd, data)) return fail(fd);
  if (::close(fd) != 0) return fail(-1);
  // The new file is swapped in for the old one, which is then removed under
  // the temporary name.  A plain rename over the old file makes some file
  // systems (ext4) start writing the new one out at once, on this thread:
  // that was most of the time a big scratch file took.  Only a plain file is
  // swapped out (a folder of that name must make the write fail, as a rename
  // does); where the swap is not offered, or there is no old file yet, a
  // rename does the same.
  struct stat entry;
  if (::lstat(target.constData(), &entry) == 0 && S_ISREG(entry.st_mode) &&
      ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0) {
    ::unlink(temporary.constData());
    return true;
  }
  if (::rename(temporary.constData(), target.constData()) != 0) return fail(-1);
  return true;
}

bool writeAll(int fd, const QByteArray& data) {
  const char* p = data.constData();
  qsizetype left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= n;
  }
  return true;
}

bool writeTextFile(const QString& path, const QString& text, Encoding encoding, bool utf8Bom,
                   QString* error) {
  QByteArray data = encodeText(text, encoding);
  if (encoding == Encoding::Utf8 && utf8Bom) data.prepend("\xEF\xBB\xBF");
  return writeFileAtomically(path, data, error);
}

bool appendTextFile(const QString& path, const QString& text) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  QByteArray data = text.toUtf8();
  return f.write(data) == data.size();
}

LineBreaks detectLineBreaks(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\n')) return LineBreaks::Lf;
    if (text[i] == QLatin1Char('\r'))
      return (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ? LineBreaks::CrLf
                                                                        : LineBreaks::Cr;
  }
  return LineBreaks::CrLf;
}

QString lineBreakText(LineBreaks style) {
  switch (style) {
    case LineBreaks::Lf: return QStringLiteral("\n");
    case LineBreaks::Cr: return QStringLiteral("\r");
    default: return QStringLiteral("\r\n");
  }
}

QString convertLineBreaks(const QString& text, LineBreaks style) {
  const QString brk = lineBreakText(style);
  QString out;
  out.reserve(text.size() + text.size() / 32);
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar c = text[i];
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    out.append(QStringView(text).sliced(start, i - start));
    out.append(brk);
    if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
    start = i + 1;
  }
  out.append(QStringView(text).sliced(start));
  return out;
}

QString toCrLf(const QString& text) {
  // Most texts are already CR LF throughout; leave them be without copying.
  // Such a text has a CR before every LF and an LF after every CR, which the
  // string's own search finds far faster than a look at every character.
  const QStringView v(text);
  bool clean = true;
  for (qsizetype i = v.indexOf(u'\n'); clean && i >= 0; i = v.indexOf(u'\n', i + 1)) clean = i > 0 && v[i - 1] == u'\r';
  for (qsizetype i = v.indexOf(u'\r'); clean && i >= 0; i = v.indexOf(u'\r', i + 1))
    clean = i + 1 < v.size() && v[i + 1] == u'\n';
  return clean ? text : convertLineBreaks(text, LineBreaks::CrLf);
}

QStringList splitLines(const QString& text) {
  QStringList lines;
  LineInput in(text);
  while (!in.atEnd()) lines.append(in.readLine());
  return lines;
}

LineInput::LineInput(const QString& text) : text_(text) {}

bool LineInput::open(const QString& path) {
  auto content = readTextFile(path);
  if (!content) return false;
  text_ = content->text;
  pos_ = 0;
  return true;
}

bool LineInput::atEnd() const { return pos_ >= text_.size(); }

QString LineInput::readLine() {
  qsizetype start = pos_;
  while (pos_ < text_.size() && text_[pos_] != QLatin1Char('\r') && text_[pos_] != QLatin1Char('\n'))
    ++pos_;
  QString line = text_.mid(start, pos_ - start);
  if (pos_ < text_.size()) {
    if (text_[pos_] == QLatin1Char('\r') && pos_ + 1 < text_.size() && text_[pos_ + 1] == QLatin1Char('\n'))
      pos_ += 2;
    else
      ++pos_;
  }
  return line;
}

}  // namespace platform
