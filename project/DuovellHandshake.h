#pragma once
// How two computers show each other that they know the shared secret before
// either acts on the other's packets.  The listening side sends "hello" with
// a fresh random nonce; the asking side answers "heloc" with its own nonce
// and its proof; the listening side checks that and answers "heloc" with its
// proof.  A proof is the HMAC-SHA-256 of the side's tag and both nonces,
// keyed by the secret, so a proof of one side or of another connection never
// passes for another.  The secret itself never travels.

#include <QByteArray>
#include <QString>

namespace DuovellHandshake {

inline constexpr int kNonceSize = 32;
inline constexpr int kProofSize = 32;

enum class Side { Listening, Asking };

// Fresh random bytes; empty when the random source is not available.
QByteArray newNonce();

QByteArray proof(const QString& secret, Side side, const QByteArray& listeningNonce, const QByteArray& askingNonce);

// Compares in constant time; false for a proof of the wrong size.
bool check(const QString& secret, Side side, const QByteArray& listeningNonce, const QByteArray& askingNonce,
           const QByteArray& proof);

}  // namespace DuovellHandshake
