/*
 * Overwrites the password's characters before emptying the strings; option flags and Error stay.
 */
#include "Ferrymond/Vars.h"

void Vars::clearFtp() {
  Password.fill(QChar(0));
  for (QString* s : {&Location, &Port, &UserName, &Password, &Proxy}) s->clear();
  PortGiven = UserGiven = PasswordGiven = ProxyGiven = false;
}
