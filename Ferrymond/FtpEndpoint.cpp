#include "Ferrymond/FtpEndpoint.h"

#include <QUrl>

#include "Ferrymond/Vars.h"

namespace {

// "ftp://user:secret@host/x" -> "ftp://host/x", also for an address that
// does not parse.
QString withoutUserPart(const QString& address) {
  const qsizetype scheme = address.indexOf(QLatin1String("//"));
  const qsizetype begin = scheme < 0 ? 0 : scheme + 2;
  qsizetype end = address.indexOf(QLatin1Char('/'), begin);
  if (end < 0) end = address.size();
  const qsizetype at = end > begin ? address.lastIndexOf(QLatin1Char('@'), end - 1) : -1;
  if (at < begin) return address;
  return address.left(begin) + address.mid(at + 1);
}

}  // namespace

int FtpEndpoint::portFrom(const QString& text, int current) {
  bool ok = false;
  const int port = text.trimmed().toInt(&ok);
  return ok && port >= 1 && port <= 65535 ? port : current;
}

FtpEndpoint FtpEndpoint::resolve(const Vars& vars) {
  FtpEndpoint e;
  const QUrl url(vars.Location.trimmed(), QUrl::StrictMode);
  e.display = withoutUserPart(vars.Location);
  e.valid = url.isValid() && url.scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0 &&
            !url.host().isEmpty();
  e.host = url.host();
  e.port = url.port(21);
  if (vars.PortGiven) e.port = portFrom(vars.Port, e.port);
  e.user = vars.UserGiven && !vars.UserName.isEmpty() ? vars.UserName
           : !url.userName().isEmpty()                 ? url.userName()
                                                       : QStringLiteral("anonymous");
  e.password = vars.PasswordGiven ? vars.Password : url.password();
  if (vars.ProxyGiven) e.proxy = vars.Proxy.trimmed();
  return e;
}

void FtpEndpoint::clearPassword() {
  password.fill(QChar(0));
  password.clear();
}
