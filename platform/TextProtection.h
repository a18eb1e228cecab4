#pragma once
// Per-user protection of a secret text (the collaboration password).  A text
// is sealed with XChaCha20-Poly1305 under a 32-byte key of this user's, kept
// in "protection.key" in the config folder, with a fresh random nonce each
// time and the name of the setting that holds it as associated data, so a
// sealed value moved to another setting no longer opens.  The stored form is
// "sodium:1:" followed by the base64 of nonce and ciphertext.
//
// The key file is made once (mode 0600, never overwritten).  A key file of
// the wrong size, not a plain file, not this user's, or open to group or
// others is refused and left as it is: nothing is then sealed or opened, and
// there is no fallback to plain text.

#include <QString>
#include <optional>

namespace platform {

enum class ProtectionError {
  None,
  KeyUnavailable,  // no key file (when opening), or it cannot be read or made
  KeyUnsafe,       // the key file is open to others, not ours, or not a plain file
  KeyWrongSize,    // the key file does not hold exactly one key
  NotProtected,    // the stored text is not in the sealed form
  Rejected,        // sealed, but not by this key for this name (or altered)
};

struct ProtectionResult {
  std::optional<QString> text;
  ProtectionError error = ProtectionError::None;
  bool ok() const { return text.has_value(); }
};

// The prefix every sealed text begins with.
inline constexpr char kProtectedPrefix[] = "sodium:1:";

// "protection.key" in the config folder.
QString protectionKeyFile();

// Seals `plain` for the setting `name`; makes the key when there is none yet.
ProtectionResult protectText(const QString& plain, const QString& name);

// Opens a text sealed by protectText for the same `name`.  Never makes a key.
ProtectionResult unprotectText(const QString& stored, const QString& name);

// A short description of an error for the debug log (names no content).
QString protectionErrorText(ProtectionError error);

}  // namespace platform
