/*
 * Seals texts with XChaCha20-Poly1305 under a key kept in a file in the configuration folder, and
 * opens them again. The stored form is a prefix and the Base64 of nonce, ciphertext and tag. The
 * setting's name goes in as associated data, so a value copied to another setting does not open.
 * Both directions load the key afresh on each call, but only protecting may create it. Failures
 * come back as a ProtectionError beside an empty result.
 */
#include "platform/TextProtection.h"

#include <QByteArray>
#include <QFile>
#include <QUuid>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Folders.h"

namespace platform {

namespace {

// libsodium's sizes for this cipher: a key of 32 bytes, a nonce of 24 and a tag of 16.
constexpr size_t kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

// The key, wiped when it goes.
struct Key {
  std::array<unsigned char, kKeySize> bytes{};
  // sodium_memzero, because a plain memset on memory about to go may be optimised away.
  ~Key() { sodium_memzero(bytes.data(), bytes.size()); }
};

bool sodiumReady() {
  // sodium_init() gives 0 the first time, 1 when already set up and -1 on failure. The static
  // keeps the answer, a failure included, for the life of the process.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

ProtectionResult failure(ProtectionError error) { return {std::nullopt, error}; }

bool readAll(int fd, unsigned char* into, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, into + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    // Zero means the file ended early; a short key counts as a failure, not as a key padded with
    // zeros.
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool writeAll(int fd, const unsigned char* from, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, from + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Reads the key file; ENOENT is told apart so that the caller may make one.
ProtectionError readKey(const QByteArray& path, Key& key, bool& missing) {
  missing = false;
  // O_NOFOLLOW makes a symbolic link in the key's place fail with ELOOP, which is reported as
  // KeyUnsafe.
  const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    missing = errno == ENOENT;
    return errno == ELOOP ? ProtectionError::KeyUnsafe : ProtectionError::KeyUnavailable;
  }
  struct stat st {};
  ProtectionError error = ProtectionError::None;
  // The checks use the open descriptor, not the path, so the file checked is the file read. Any
  // right for group or others refuses it: 0640 & 077 leaves 040, while 0600 leaves 0.
  if (::fstat(fd, &st) != 0)
    error = ProtectionError::KeyUnavailable;
  else if (!S_ISREG(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
    error = ProtectionError::KeyUnsafe;
  else if (st.st_size != static_cast<off_t>(kKeySize))
    error = ProtectionError::KeyWrongSize;
  else if (!readAll(fd, key.bytes.data(), key.bytes.size()))
    error = ProtectionError::KeyUnavailable;
  ::close(fd);
  return error;
}

// Makes the key file once.  It is written whole under a temporary name and
// then linked into place, which fails when another process got there first;
// the key in place is then the one to use.
ProtectionError makeKey(const QByteArray& path) {
  Key key;
  randombytes_buf(key.bytes.data(), key.bytes.size());
  // A random suffix keeps processes that make a key at the same time off each other's temporary
  // file.
  const QByteArray temp = path + ".new-" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
  const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return ProtectionError::KeyUnavailable;
  // fchmod sets the mode exactly, whatever the umask took away at open; fsync puts the contents on
  // disk before the final name appears.
  const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, key.bytes.data(), key.bytes.size()) &&
                       ::fsync(fd) == 0;
  ::close(fd);
  if (!written) {
    ::unlink(temp.constData());
    return ProtectionError::KeyUnavailable;
  }
  const int linked = ::link(temp.constData(), path.constData());
  // Saved at once, since the unlink below may overwrite errno.
  const int linkError = errno;
  ::unlink(temp.constData());
  if (linked != 0 && linkError != EEXIST) return ProtectionError::KeyUnavailable;
  return ProtectionError::None;
}

ProtectionError loadKey(Key& key, bool create) {
  if (!sodiumReady()) return ProtectionError::KeyUnavailable;
  if (!ensurePrivateFolder(configFolder())) return ProtectionError::KeyUnavailable;
  const QByteArray path = QFile::encodeName(protectionKeyFile());
  bool missing = false;
  ProtectionError error = readKey(path, key, missing);
  // Only a missing file leads to a new key. One with wrong rights or size is reported and left
  // alone, because replacing it would make everything sealed with the old key unreadable.
  if (error == ProtectionError::None || !missing || !create) return error;
  error = makeKey(path);
  if (error != ProtectionError::None) return error;
  // Read back rather than taken from makeKey(), since another process's key may be the one in
  // place.
  return readKey(path, key, missing);
}

}  // namespace

QString protectionKeyFile() { return configFolder() + QStringLiteral("/protection.key"); }

ProtectionResult protectText(const QString& plain, const QString& name) {
  Key key;
  if (const ProtectionError error = loadKey(key, true); error != ProtectionError::None) return failure(error);
  const QByteArray message = plain.toUtf8();
  const QByteArray ad = name.toUtf8();
  // One buffer holds nonce, ciphertext and tag in that order: a text of 5 bytes takes 24 + 5 + 16
  // = 45.
  QByteArray sealed(static_cast<qsizetype>(kNonceSize + message.size() + kTagSize), '\0');
  auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
  // A nonce must not repeat under one key; 24 random bytes make that practically impossible
  // without a counter. Sealing the same text twice therefore gives different results.
  randombytes_buf(nonce, kNonceSize);
  unsigned long long length = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(
      nonce + kNonceSize, &length, reinterpret_cast<const unsigned char*>(message.constData()),
      static_cast<unsigned long long>(message.size()), reinterpret_cast<const unsigned char*>(ad.constData()),
      static_cast<unsigned long long>(ad.size()), nullptr, nonce, key.bytes.data());
  sealed.resize(static_cast<qsizetype>(kNonceSize + length));
  return {QString::fromLatin1(kProtectedPrefix) + QString::fromLatin1(sealed.toBase64()), ProtectionError::None};
}

ProtectionResult unprotectText(const QString& stored, const QString& name) {
  const QString prefix = QString::fromLatin1(kProtectedPrefix);
  if (!stored.startsWith(prefix)) return failure(ProtectionError::NotProtected);
  const auto decoded =
      QByteArray::fromBase64Encoding(stored.mid(prefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  // Exactly 40 bytes is a sealed empty text; anything shorter cannot hold nonce and tag, and would
  // make the message size below negative.
  if (!decoded || decoded.decoded.size() < static_cast<qsizetype>(kNonceSize + kTagSize))
    return failure(ProtectionError::NotProtected);
  Key key;
  // No key is made here: a new one could not open an existing value.
  if (const ProtectionError error = loadKey(key, false); error != ProtectionError::None) return failure(error);
  const QByteArray& sealed = decoded.decoded;
  const QByteArray ad = name.toUtf8();
  const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
  QByteArray message(sealed.size() - static_cast<qsizetype>(kNonceSize + kTagSize), '\0');
  unsigned long long length = 0;
  // The tag is checked over ciphertext and name together, so a wrong key, another name and a
  // changed byte all end in the same Rejected.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          reinterpret_cast<unsigned char*>(message.data()), &length, nullptr, nonce + kNonceSize,
          static_cast<unsigned long long>(sealed.size()) - kNonceSize,
          reinterpret_cast<const unsigned char*>(ad.constData()), static_cast<unsigned long long>(ad.size()),
          nonce, key.bytes.data()) != 0)
    return failure(ProtectionError::Rejected);
  message.resize(static_cast<qsizetype>(length));
  QString plain = QString::fromUtf8(message);
  // Wipes the UTF-8 copy once the string has been made from it.
  sodium_memzero(message.data(), static_cast<size_t>(message.size()));
  return {std::move(plain), ProtectionError::None};
}

QString protectionErrorText(ProtectionError error) {
  switch (error) {
    case ProtectionError::None:
      return QStringLiteral("no error");
    case ProtectionError::KeyUnavailable:
      return QStringLiteral("the protection key cannot be read or made");
    case ProtectionError::KeyUnsafe:
      return QStringLiteral("the protection key file is open to others or is not a plain file of this user");
    case ProtectionError::KeyWrongSize:
      return QStringLiteral("the protection key file has the wrong size");
    case ProtectionError::NotProtected:
      return QStringLiteral("the value is not in protected form");
    case ProtectionError::Rejected:
      return QStringLiteral("the value was not protected with this key for this setting, or was altered");
  }
  // Reached only by a value outside the enumerators.
  return {};
}

}  // namespace platform
