/*
 * Makes the random nonces and keyed proofs by which two ends show that they hold one secret, using
 * libsodium. Nonces and proofs both need the library started and come back empty when it cannot
 * start. A check computes the expected proof afresh and compares, so an empty result ends as a
 * refusal.
 */
#include "project/DuovellHandshake.h"

#include <sodium.h>

#include <string>

namespace DuovellHandshake {

namespace {

// sodium_init gives 0 on a first start, 1 when already started and -1 on failure. The static runs
// it once, so a failure stays for the life of the process.
bool ready() {
  static const bool ok = sodium_init() >= 0;
  return ok;
}

const char* tag(Side side) { return side == Side::Listening ? "duovell listening" : "duovell asking"; }

}  // namespace

QByteArray newNonce() {
  if (!ready()) return {};
  QByteArray nonce(kNonceSize, Qt::Uninitialized);
  randombytes_buf(nonce.data(), size_t(nonce.size()));
  return nonce;
}

QByteArray proof(const QString& secret, Side side, const QByteArray& listeningNonce, const QByteArray& askingNonce) {
  if (!ready()) return {};
  const QByteArray key = secret.toUtf8();
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.constData()), size_t(key.size()));
  const char* t = tag(side);
  // Each part goes in with its length, so no two different splits of the
  // same bytes give the same proof.
  auto part = [&state](const char* data, size_t size) {
    // The length goes in high byte first: a 32-byte nonce is preceded by 0, 0, 0, 32.
    const unsigned char length[4] = {static_cast<unsigned char>(size >> 24), static_cast<unsigned char>(size >> 16),
                                     static_cast<unsigned char>(size >> 8), static_cast<unsigned char>(size)};
    crypto_auth_hmacsha256_update(&state, length, sizeof length);
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(data), size);
  };
  part(t, std::char_traits<char>::length(t));
  part(listeningNonce.constData(), size_t(listeningNonce.size()));
  part(askingNonce.constData(), size_t(askingNonce.size()));
  QByteArray out(crypto_auth_hmacsha256_BYTES, Qt::Uninitialized);
  crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char*>(out.data()));
  sodium_memzero(&state, sizeof state);
  return out;
}

bool check(const QString& secret, Side side, const QByteArray& listeningNonce, const QByteArray& askingNonce,
           const QByteArray& given) {
  // Sizes are tested before anything else because sodium_memcmp reads kProofSize bytes from both
  // arrays, however short they are.
  if (given.size() != kProofSize || listeningNonce.size() != kNonceSize || askingNonce.size() != kNonceSize)
    return false;
  const QByteArray expected = proof(secret, side, listeningNonce, askingNonce);
  if (expected.size() != kProofSize) return false;
  return sodium_memcmp(expected.constData(), given.constData(), size_t(kProofSize)) == 0;
}

}  // namespace DuovellHandshake
