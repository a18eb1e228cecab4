#pragma once
// The collaboration feature of the main program, one per process: the two
// protocol flags as the feature's windows change them, the channel table with
// the listening side, and the asking side for tied windows (the frame's
// socket).  It keeps what each document window shares over TCP/IP: a window
// either offers itself as a channel or is tied to a channel of another
// computer, until its sharing ends, TCP/IP is unchecked for it or it closes.
//
// The listener runs only while Duovell for TCP/IP is active, a shared secret
// is set and at least one window offers itself.

#include <QHash>
#include <QWidget>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "project/ChannelTies.h"
#include "project/DVTCP.h"
#include "project/zzWinsock.h"

class ChatDlg;
class DocumentWindow;
class TessarinApp;

class Duovell : public QObject {
  Q_OBJECT
 public:
  using FlagSetter = std::function<void(bool)>;
  Duovell(TessarinApp& app, FlagSetter setLanActive, FlagSetter setTcpActive, QObject* parent = nullptr);
  ~Duovell() override;

  TessarinApp& app() { return app_; }

  void setDVLanActive(bool on);
  void setDVTcpActive(bool on);

  // True when Duovell for TCP/IP can work: active, with a shared secret.
  bool tcpUsable() const;

  // What a window shares over TCP/IP.
  struct Sharing {
    enum class Kind { None, Offer, Tie } kind = Kind::None;
    QString name, description;  // an offer
    ChannelTies::Tie tie;       // a tie
  };
  Sharing sharingOf(DocumentWindow& window);
  // Offers a window as a channel under a name and description (replacing
  // what it shared before).
  void offer(DocumentWindow& window, const QString& name, const QString& description);
  // Ties a window to channel `number` of another computer.
  void tie(DocumentWindow& window, const ChannelTies::Tie& tie);
  // Ends whatever the window shares.
  void endShare(DocumentWindow& window);

  // The sharing tick's TCP/IP step for a window (the code editor's
  // sendPacket): an offered window sends nothing, a tied one asks or sends.
  void tcpStep(DocumentWindow& window, const QString& action);

  DVTCP& table() { return table_; }
  zzWinsock& listener() { return listener_; }
  ChannelTies& Winsock1() { return ties_; }

  // Starts or stops the listener as the flags, the secret and the offers
  // say; called after each change of them.
  void updateListener();

  // The one chat window, while it is open.
  QPointer<ChatDlg> chat;

 private:
  void watch(DocumentWindow& window);
  void removeOffer(QObject* key);
  void log(const QString& text);

  TessarinApp& app_;
  FlagSetter setLan_, setTcp_;
  DVTCP table_;
  zzWinsock listener_;
  ChannelTies ties_;
  // Offered windows by their widget, with the document id they offer.
  QHash<QObject*, qint32> offers_;
  QSet<QObject*> watched_;
};
