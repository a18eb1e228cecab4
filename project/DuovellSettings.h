#pragma once
// The collaboration settings as the feature's windows read them.  A value
// that reads "0", is empty or holds only blanks is "not set": the first-run
// set-up stores empty values, which the settings store keeps as one blank.

#include <QString>

namespace DuovellSettings {

bool isNotSet(const QString& value);

// `Duovell\LAN` `Server`, `Duovell` `UserID` and `Duovell` `Email`; empty
// when not set.  The server folder's text is taken as it stands, with "\"
// and "/" alike as separators.
QString serverFolder();
QString userId();
QString email();

// A file of the server folder: the folder, a separator, the name.
QString serverFile(const QString& folder, const QString& name);

// The start-up values of the two protocol flags.
bool lanAtStartup();
bool tcpAtStartup();

// The shared secret of Duovell for TCP/IP: `Duovell\Internet` `Password`,
// unprotected; empty when none is set or it cannot be opened, and then
// `problem` (when given) says why, naming no content.
QString sharedSecret(QString* problem = nullptr);

// The port the listener takes and the TCP/IP page starts with:
// `Duovell\Internet` `ServicePort` when it is a whole number from 1024 to
// 65535, else 1870.
int servicePort();
inline constexpr int kDefaultPort = 1870;

// `Duovell\Internet` `ListenAddress` when it names an address of this
// computer, else 127.0.0.1.
QString listenAddress();

}  // namespace DuovellSettings
