/*
 * Keeps a head count and a shared transcript as plain files in one folder, so that several
 * programs can chat through it. Joining, leaving and saying a line each take the lock file first
 * and report failure when it cannot be had; reading the transcript takes no lock. The reader
 * remembers device, inode and offset between calls, so a read normally fetches just the appended
 * bytes into a buffer, which is decoded into lines on request. Joining comes before saying, since
 * join() is what creates the transcript.
 */
#include "project/ChatFolder.h"

#include <QDateTime>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/TextFile.h"
#include "project/DuovellSettings.h"

namespace {

QByteArray path(const QString& file) { return QFile::encodeName(file); }

bool fileExists(const QString& file) {
  struct stat st {};
  return ::stat(path(file).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// "chat.lock", held for one change of the chat's files.
class ChatFolder::Lock {
 public:
  // How long a change waits for another computer's change to end (longer
  // than a lock can be held before it counts as left behind).
  static constexpr int kWaitMs = kStaleLockMs + 2000;

  // O_EXCL makes the test and the claim one step: of two openers one gets the file, the other
  // EEXIST. EEXIST is retried every 5 ms for up to 12 s (10000 + 2000 ms); other errors, such as a
  // missing folder, give up at once with held() false.
  explicit Lock(const QString& file) : file_(path(file)) {
    const qint64 until = QDateTime::currentMSecsSinceEpoch() + kWaitMs;
    for (;;) {
      const int fd = ::open(file_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd >= 0) {
        const QByteArray who = QByteArray::number(qint64(::getpid())) + "\n";
        platform::writeAll(fd, who);
        ::close(fd);
        held_ = true;
        return;
      }
      if (errno != EEXIST) return;
      struct stat st {};
      if (::stat(file_.constData(), &st) == 0) {
        // Modification time in milliseconds: 5 s and 250000000 ns make 5250.
        const qint64 age = QDateTime::currentMSecsSinceEpoch() - (qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
        if (age > kStaleLockMs) {
          ::unlink(file_.constData());
          continue;
        }
      }
      if (QDateTime::currentMSecsSinceEpoch() > until) return;
      QThread::msleep(5);
    }
  }
  ~Lock() {
    // One that gave up waiting leaves the file, which is another holder's lock.
    if (held_) ::unlink(file_.constData());
  }
  // A copy would unlink the file a second time, perhaps when it is already someone else's lock.
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  bool held() const { return held_; }

 private:
  QByteArray file_;
  bool held_ = false;
};

ChatFolder::ChatFolder(const QString& folder)
    : folder_(folder),
      count_(DuovellSettings::serverFile(folder, QStringLiteral("chat.users"))),
      transcript_(DuovellSettings::serverFile(folder, QStringLiteral("current.chat"))),
      lock_(DuovellSettings::serverFile(folder, QStringLiteral("chat.lock"))) {}

int ChatFolder::countOf(const QByteArray& content) {
  // " 2 \r\n" is cut at the newline to " 2 \r" and trimmed to "2".
  qsizetype end = content.indexOf('\n');
  QByteArray first = end < 0 ? content : content.left(end);
  bool ok = false;
  const int n = first.trimmed().toInt(&ok);
  // "3x" fails to parse and "-4" parses but is not above 0; both give 0.
  return ok && n > 0 ? n : 0;
}

QByteArray ChatFolder::countText(int count) { return " " + QByteArray::number(count) + " \r\n"; }

bool ChatFolder::join() {
  Lock lock(lock_);
  if (!lock.held()) return false;
  int count = 1;
  if (fileExists(count_)) {
    QFile file(count_);
    if (!file.open(QIODevice::ReadOnly)) return false;
    count = countOf(file.read(4096)) + 1;
  }
  if (!platform::writeFileAtomically(count_, countText(count))) return false;
  // There is no O_TRUNC, so a later joiner keeps the lines already said.
  const int fd = ::open(path(transcript_).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

ChatFolder::Leave ChatFolder::leave() {
  Lock lock(lock_);
  if (!lock.held()) return Leave::Failed;
  if (!fileExists(count_)) return Leave::NoCountFile;
  QFile file(count_);
  if (!file.open(QIODevice::ReadOnly)) return Leave::Failed;
  // A count of 1 gives 0 and an unreadable one gives -1; both are treated as the last leave.
  const int count = countOf(file.read(4096)) - 1;
  file.close();
  if (count <= 0) {
    QFile::remove(count_);
    QFile::remove(transcript_);
    return Leave::LastLeft;
  }
  return platform::writeFileAtomically(count_, countText(count)) ? Leave::Left : Leave::Failed;
}

bool ChatFolder::say(const QString& line) {
  Lock lock(lock_);
  if (!lock.held()) return false;
  // The transcript goes with the last leave; a line said after it starts
  // no new one.
  if (!fileExists(transcript_)) return false;
  const int fd = ::open(path(transcript_).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = platform::writeAll(fd, line.toUtf8() + "\r\n");
  ::close(fd);
  return ok;
}

bool ChatFolder::readTranscript(bool& changed) {
  changed = false;
  const int fd = ::open(path(transcript_).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  // A file renamed into place has another inode even at the same size. On the first call the
  // stored values are 0, so this branch sets them up.
  if (st.st_dev != device_ || st.st_ino != inode_ || st.st_size < offset_) {
    // Another file, or one cut short: read it from the start.
    device_ = st.st_dev;
    inode_ = st.st_ino;
    offset_ = 0;
    // Losing lines read earlier is a change in itself, even when the new file is empty.
    if (!bytes_.isEmpty()) changed = true;
    bytes_.clear();
  }
  qint64 from = offset_;
  bool cut = false;
  // A first read of a 3 MiB file starts at 2 MiB. The old bytes go, because the skipped part would
  // leave a gap between them and the new ones.
  if (st.st_size - from > kMaxTranscript) {
    from = st.st_size - kMaxTranscript;
    bytes_.clear();
    cut = true;
  }
  QByteArray fresh(qsizetype(st.st_size - from), Qt::Uninitialized);
  qsizetype got = 0;
  while (got < fresh.size()) {
    const ssize_t n = ::pread(fd, fresh.data() + got, size_t(fresh.size() - got), off_t(from + got));
    // A read interrupted by a signal is repeated; end of file or another error keeps what has come
    // so far.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += n;
  }
  ::close(fd);
  fresh.truncate(got);
  if (fresh.isEmpty()) return true;
  changed = true;
  // The offset counts bytes of the file, not of bytes_, whose front may be trimmed below.
  offset_ = from + got;
  bytes_.append(fresh);
  if (bytes_.size() > kMaxTranscript) {
    bytes_.remove(0, bytes_.size() - kMaxTranscript);
    cut = true;
  }
  // What was cut off at the front leaves a piece of a line: drop it.
  if (cut) {
    const qsizetype nl = bytes_.indexOf('\n');
    bytes_.remove(0, nl < 0 ? bytes_.size() : nl + 1);
  }
  return true;
}

QString ChatFolder::transcript() const {
  // Raw bytes are joined before decoding, so a character whose bytes came in two reads is still
  // decoded whole.
  const QString text = platform::decodeText(bytes_);
  QString out;
  out.reserve(text.size() + 64);
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n) {
    qsizetype j = i;
    while (j < n && text[j] != u'\r' && text[j] != u'\n') ++j;
    out += QStringView(text).mid(i, j - i);
    out += QLatin1String("\r\n");
    // CR LF is one break: in "a\r\nb" j moves from the CR to the LF and i lands on "b". A lone CR
    // or LF ends a line too.
    if (j < n && text[j] == u'\r' && j + 1 < n && text[j + 1] == u'\n') ++j;
    i = j + 1;
  }
  return out;
}
