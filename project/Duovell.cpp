/*
 * Lets a document window either offer its document as a channel or be tied to a channel, and ends
 * the old share before starting a new one. Offers are kept by the window's widget and hold the
 * document id, which leads to the channel in the table. Adding or removing an offer and switching
 * TCP/IP all end in updateListener(), which listens only while TCP/IP is on, an offer exists and a
 * shared secret is set.
 */
#include "project/Duovell.h"

#include <QHostAddress>

#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "project/DuovellSettings.h"

// The listener and the ties get a function for the secret, not its value, so a changed setting can
// reach them without building them anew.
Duovell::Duovell(TessarinApp& app, FlagSetter setLanActive, FlagSetter setTcpActive, QObject* parent)
    : QObject(parent),
      app_(app),
      setLan_(std::move(setLanActive)),
      setTcp_(std::move(setTcpActive)),
      table_(app),
      listener_(
          table_, [] { return DuovellSettings::sharedSecret(); }, [this](const QString& t) { log(t); }, this),
      ties_([] { return DuovellSettings::sharedSecret(); }, [this](const QString& t) { log(t); }, this) {}

Duovell::~Duovell() { listener_.stop(); }

void Duovell::log(const QString& text) { WriteLog(app_.state(), text); }

void Duovell::setDVLanActive(bool on) {
  if (setLan_) setLan_(on);
}

void Duovell::setDVTcpActive(bool on) {
  // Runs before updateListener(), which reads the flag back from the app.
  if (setTcp_) setTcp_(on);
  updateListener();
}

bool Duovell::tcpUsable() const {
  return app_.DVTcpActive() && !DuovellSettings::sharedSecret().isEmpty();
}

void Duovell::updateListener() {
  bool wanted = app_.DVTcpActive() && !offers_.isEmpty();
  if (wanted) {
    QString problem;
    // Asked only when listening is wanted, so a missing secret is not logged while nothing is
    // offered.
    if (DuovellSettings::sharedSecret(&problem).isEmpty()) {
      log(QStringLiteral("Duovell for TCP/IP does not listen: ") + problem);
      wanted = false;
    }
  }
  if (!wanted) {
    listener_.stop();
    return;
  }
  listener_.listen(QHostAddress(DuovellSettings::listenAddress()), quint16(DuovellSettings::servicePort()));
}

void Duovell::watch(DocumentWindow& window) {
  QObject* key = window.widget();
  // Connected once per window; its offer ends with it (its tie ends in the
  // asking side, which watches the window too).
  if (watched_.contains(key)) return;
  watched_.insert(key);
  // When destroyed is emitted the widget part is already gone, so key serves only as a lookup key.
  // With this as context, the connection ends if Duovell goes first.
  connect(key, &QObject::destroyed, this, [this, key] {
    watched_.remove(key);
    removeOffer(key);
  });
}

Duovell::Sharing Duovell::sharingOf(DocumentWindow& window) {
  Sharing s;
  if (auto it = offers_.find(window.widget()); it != offers_.end()) {
    // Number 0 means the table has no channel for the id; the result then keeps its default kind.
    if (const int number = table_.channelOf(*it)) {
      Channel c;
      table_.GetChannelFields(number, c);
      s.kind = Sharing::Kind::Offer;
      s.name = c.Name;
      s.description = c.Description;
    }
  } else if (const ChannelTies::Tie* t = ties_.tieOf(window)) {
    s.kind = Sharing::Kind::Tie;
    s.tie = *t;
  }
  return s;
}

void Duovell::offer(DocumentWindow& window, const QString& name, const QString& description) {
  // Comes first, so a window whose tag is not a number loses its old share and gets no new one.
  endShare(window);
  bool ok = false;
  const qint32 pid = window.Tag().toInt(&ok);
  if (!ok) return;
  // No text is stored; "getchannel" takes it from the document mirror when asked.
  table_.AddChannel(0, pid, nullptr, name, description, 0, 0, QVariant(), nullptr);
  offers_.insert(window.widget(), pid);
  watch(window);
  updateListener();
}

void Duovell::tie(DocumentWindow& window, const ChannelTies::Tie& tie) {
  endShare(window);
  ties_.tie(window, tie);
}

void Duovell::endShare(DocumentWindow& window) {
  ties_.untie(window);
  removeOffer(window.widget());
}

void Duovell::removeOffer(QObject* key) {
  auto it = offers_.find(key);
  if (it == offers_.end()) return;
  // Copied before the erase, which makes the iterator invalid.
  const qint32 pid = *it;
  offers_.erase(it);
  if (const int number = table_.channelOf(pid)) table_.RemoveChannel(number);
  // With the last offer gone this stops the listener.
  updateListener();
}

void Duovell::tcpStep(DocumentWindow& window, const QString& action) {
  // A window that offers its document takes no steps as a tied one.
  if (offers_.contains(window.widget())) return;
  ties_.step(window, action);
}
