#pragma once
// The asking side of Duovell for TCP/IP for document windows: each window
// tied to a channel of another computer has its own connection.  Every
// sharing tick of such a window comes here: a window that is loaded from the
// channel (action "1") asks for the channel, one request at a time, and
// loads an answer that differs from what it holds, keeping its selection; a
// window saved into the channel (action "2") sends its text when it changed
// since the last send.  A lost connection is made again at most once per
// sharing period.

#include <QHash>
#include <QWidget>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class ChannelConnection;
class DocumentWindow;
struct CPacket;

class ChannelTies : public QObject {
  Q_OBJECT
 public:
  struct Tie {
    QString host;
    quint16 port = 0;
    int number = 0;  // the channel's number on the other computer
  };

  ChannelTies(std::function<QString()> secret, std::function<void(const QString&)> log, QObject* parent = nullptr);
  ~ChannelTies() override;

  void tie(DocumentWindow& window, const Tie& tie);
  void untie(DocumentWindow& window);
  // The tie of a window, if it has one.
  const Tie* tieOf(DocumentWindow& window) const;
  int count() const { return static_cast<int>(ties_.size()); }

  // The sharing tick's TCP/IP step for a tied window with its action.
  void step(DocumentWindow& window, const QString& action);

  // Whether the tie of a window is connected and checked (for tests).
  bool isReady(DocumentWindow& window) const;

 private:
  struct State {
    Tie tie;
    QPointer<QObject> widget;
    DocumentWindow* window = nullptr;
    ChannelConnection* connection = nullptr;
    qint64 lastAttempt = 0;  // ms since the epoch
    bool asking = false;
    QString loaded;            // the channel data last loaded
    quint64 loadedRevision = 0;
    quint64 sentRevision = 0;  // 0: nothing sent on this connection
  };

  State* stateOf(DocumentWindow& window);
  void connectState(QObject* key, State& state);
  void drop(QObject* key);
  void onPacket(QObject* key, const CPacket& packet);

  std::function<QString()> secret_;
  std::function<void(const QString&)> log_;
  QHash<QObject*, State> ties_;
};
