/*
 * Turns stored settings text into values the collaboration windows can use. Nothing is cached
 * here, so each getter asks the settings store again. Text that counts as unset becomes an empty
 * string, while a port or listen address that does not qualify gives way to a fixed default.
 */
#include "project/DuovellSettings.h"

#include <QHostAddress>
#include <QNetworkInterface>

#include "frame/shared/Settings.h"
#include "platform/Paths.h"
#include "platform/TextProtection.h"

namespace DuovellSettings {

namespace {

QString read(const char* section, const char* key, const char* def) {
  return ReadSetting(QString(), QLatin1String(section), QLatin1String(key), QLatin1String(def));
}

// A set value comes back untrimmed: " srv " keeps its blanks, while " 0 " becomes empty.
QString setOrEmpty(const QString& value) { return isNotSet(value) ? QString() : value; }

}  // namespace

bool isNotSet(const QString& value) {
  const QString t = value.trimmed();
  return t.isEmpty() || t == QLatin1String("0");
}

QString serverFolder() { return setOrEmpty(read("Duovell\\LAN", "Server", "0")); }
QString userId() { return setOrEmpty(read("Duovell", "UserID", "0")); }
QString email() { return setOrEmpty(read("Duovell", "Email", "0")); }

QString serverFile(const QString& folder, const QString& name) {
  return platform::joinPath(platform::toSlashes(folder), name);
}

// Only the exact text "1" means on. With nothing stored, LAN starts on and TCP off.
bool lanAtStartup() { return read("Duovell\\LAN", "Startup", "1") == QLatin1String("1"); }
bool tcpAtStartup() { return read("Duovell\\Internet", "Startup", "0") == QLatin1String("1"); }

QString sharedSecret(QString* problem) {
  const QString name = QStringLiteral("Duovell\\Internet\\Password");
  const QString stored = ReadSetting(QString(), QStringLiteral("Duovell\\Internet"), QStringLiteral("Password"));
  if (stored.trimmed().isEmpty()) {
    if (problem) *problem = QStringLiteral("no password is set");
    return {};
  }
  const platform::ProtectionResult opened = platform::unprotectText(stored, name);
  if (!opened.ok()) {
    if (problem) *problem = platform::protectionErrorText(opened.error);
    return {};
  }
  // An empty result always comes with a reason. On success `problem` is left untouched, so test
  // the returned text, not the message.
  if (opened.text->isEmpty() && problem) *problem = QStringLiteral("the password is empty");
  return *opened.text;
}

int servicePort() {
  bool ok = false;
  // Text that is no number clears ok, and the "0" default is below the range, so both give
  // kDefaultPort. 1023 is refused and 1024 kept.
  const int port = read("Duovell\\Internet", "ServicePort", "0").trimmed().toInt(&ok);
  return ok && port >= 1024 && port <= 65535 ? port : kDefaultPort;
}

QString listenAddress() {
  const QString wanted = read("Duovell\\Internet", "ListenAddress", "").trimmed();
  QHostAddress address;
  if (!wanted.isEmpty() && address.setAddress(wanted)) {
    for (const QHostAddress& local : QNetworkInterface::allAddresses())
      if (local.isEqual(address)) return address.toString();
  }
  return QStringLiteral("127.0.0.1");
}

}  // namespace DuovellSettings
