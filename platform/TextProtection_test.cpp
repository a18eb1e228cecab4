/*
 * Seals and opens texts against a real key file on disk, then checks both the result and the state
 * of that file. The helpers read, stat and write the key file directly, so a test can stage a bad
 * key or see that sealing left one alone. Each refusal is judged by its exact error, not only by
 * the missing text.
 */
#include "platform/TextProtection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/support/FreshFolders.h"

namespace {

using platform::ProtectionError;
using platform::protectText;
using platform::unprotectText;

const QString kName = QStringLiteral("Duovell\\Internet\\Password");

// Empty for a missing key file as well as for an empty one; keyMode tells the two apart.
QByteArray keyBytes() {
  QFile f(platform::protectionKeyFile());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The permission bits without the file type, or -1 when stat fails, which equals no expected mode.
int keyMode() {
  struct stat st {};
  if (::stat(QFile::encodeName(platform::protectionKeyFile()).constData(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 0777);
}

// chmod comes after the writing, so the umask has no say in the final mode. A failed ASSERT ends
// only this helper; the calling test goes on.
void writeKey(const QByteArray& bytes, int mode) {
  QFile f(platform::protectionKeyFile());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
  f.close();
  ASSERT_EQ(::chmod(QFile::encodeName(platform::protectionKeyFile()).constData(), static_cast<mode_t>(mode)), 0);
}

}  // namespace

TEST(TextProtection, RoundTripsAndNeverRepeatsItself) {
  FreshFolders folders;
  for (const QString& plain : {QString(), QStringLiteral("s3cret"), QStringLiteral("pässwörd with blanks \u20ac")}) {
    const auto first = protectText(plain, kName);
    const auto second = protectText(plain, kName);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_TRUE(first.text->startsWith(QLatin1String(platform::kProtectedPrefix)));
    EXPECT_NE(*first.text, *second.text) << "a fresh nonce each time";
    // Every string contains the empty one, so this check would fail for the empty text.
    if (!plain.isEmpty()) {
      EXPECT_FALSE(first.text->contains(plain));
    }
    // An optional without a value equals no string, so a failed opening shows here even for the
    // empty text.
    EXPECT_EQ(unprotectText(*first.text, kName).text, plain);
    EXPECT_EQ(unprotectText(*second.text, kName).text, plain);
  }
}

TEST(TextProtection, MakesTheKeyOnceForThisUserAlone) {
  FreshFolders folders;
  EXPECT_FALSE(QFileInfo::exists(platform::protectionKeyFile()));
  ASSERT_TRUE(protectText(QStringLiteral("a"), kName).ok());
  const QByteArray key = keyBytes();
  EXPECT_EQ(key.size(), 32);
  EXPECT_EQ(keyMode(), 0600);
  ASSERT_TRUE(protectText(QStringLiteral("b"), kName).ok());
  EXPECT_EQ(keyBytes(), key) << "the key is never made again";
}

TEST(TextProtection, RefusesWhatDoesNotOpenCleanly) {
  FreshFolders folders;
  // Opening makes no key: with none there is nothing to open with.
  const QString sealedElsewhere =
      QLatin1String(platform::kProtectedPrefix) + QString::fromLatin1(QByteArray(60, 'x').toBase64());
  // 60 bytes are more than the 24-byte nonce and 16-byte tag, so the text is well formed and only
  // the key is missing.
  EXPECT_EQ(unprotectText(sealedElsewhere, kName).error, ProtectionError::KeyUnavailable);
  EXPECT_FALSE(QFileInfo::exists(platform::protectionKeyFile()));

  const QString sealed = *protectText(QStringLiteral("secret"), kName).text;
  QString tampered = sealed;
  // The sealed bytes number 24 + 6 + 16 = 46, so the base64 ends in two characters and two '='.
  // The fifth character from the end closes the full group before that, where every bit counts, so
  // changing it changes a decoded byte.
  const qsizetype at = tampered.size() - 5;
  tampered[at] = tampered[at] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');

  struct Case {
    QString stored;
    QString name;
    ProtectionError error;
  };
  // The five bytes of "short" cannot hold a nonce and a tag, so they count as not sealed rather
  // than as rejected.
  const Case cases[] = {
      {QStringLiteral("secret"), kName, ProtectionError::NotProtected},  // plain text
      {QStringLiteral("sodium:1:!!!"), kName, ProtectionError::NotProtected},
      {QStringLiteral("sodium:1:") + QString::fromLatin1(QByteArray("short").toBase64()), kName,
       ProtectionError::NotProtected},
      {tampered, kName, ProtectionError::Rejected},
      {sealed, QStringLiteral("Duovell\\Internet\\Username"), ProtectionError::Rejected},  // another setting
  };
  for (const Case& c : cases) {
    const auto r = unprotectText(c.stored, c.name);
    EXPECT_FALSE(r.ok()) << c.stored.toStdString();
    EXPECT_EQ(r.error, c.error) << c.stored.toStdString();
  }

  // Another key (another user, another machine) opens nothing of ours.
  writeKey(QByteArray(32, '\x07'), 0600);
  // The new key has the right size and mode, so the refusal comes from the authentication.
  EXPECT_EQ(unprotectText(sealed, kName).error, ProtectionError::Rejected);
}

TEST(TextProtection, AnUnsafeKeyIsRefusedAndLeftAlone) {
  struct Case {
    QByteArray key;
    int mode;
    ProtectionError error;
  };
  // Each case is wrong in one way: sizes just beside 32 or zero with a good mode, then a good size
  // readable by the group (0640) or by others (0604).
  const Case cases[] = {
      {QByteArray(31, 'k'), 0600, ProtectionError::KeyWrongSize},
      {QByteArray(33, 'k'), 0600, ProtectionError::KeyWrongSize},
      {QByteArray(), 0600, ProtectionError::KeyWrongSize},
      {QByteArray(32, 'k'), 0640, ProtectionError::KeyUnsafe},
      {QByteArray(32, 'k'), 0604, ProtectionError::KeyUnsafe},
  };
  for (const Case& c : cases) {
    FreshFolders folders;
    writeKey(c.key, c.mode);
    const auto sealed = protectText(QStringLiteral("secret"), kName);
    EXPECT_FALSE(sealed.ok());
    EXPECT_EQ(sealed.error, c.error) << c.key.size() << " " << c.mode;
    EXPECT_EQ(keyBytes(), c.key) << "the key file is not touched";
    EXPECT_EQ(keyMode(), c.mode);
  }

  // A link in the key's place is not followed.
  FreshFolders folders;
  QFile target(folders.work() + QStringLiteral("/elsewhere.key"));
  ASSERT_TRUE(QFileInfo(folders.work()).isDir() || QDir().mkpath(folders.work()));
  ASSERT_TRUE(target.open(QIODevice::WriteOnly));
  target.write(QByteArray(32, 'k'));
  target.close();
  ASSERT_TRUE(QFile::link(target.fileName(), platform::protectionKeyFile()));
  EXPECT_EQ(protectText(QStringLiteral("secret"), kName).error, ProtectionError::KeyUnsafe);
}
