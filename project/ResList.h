#pragma once
// Remote Resources: connects to another computer's Duovell for TCP/IP, lists
// the channels it offers and lets the user choose one.  The connection lives
// as long as the dialog.

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <functional>

class ChannelConnection;
class QPushButton;
class QTreeWidget;
struct CPacket;

class ResList : public QDialog {
  Q_OBJECT
 public:
  // A peer answering with more channels than this is not believed.
  static constexpr int kMaxChannels = 1000;

  ResList(const QString& host, const QString& port, QWidget* parent = nullptr);
  ~ResList() override;

  // Connects; a port that is no number or a host that cannot be reached is
  // reported once.
  void Form_Load();
  void cmdOK_Click();
  void cmdCancel_Click();

  // The number of the chosen channel on the other computer, 0 for none.
  int chosenChannel() const { return chosen_; }
  // The channels listed so far.
  int rows() const;

  QTreeWidget* ListView1 = nullptr;
  QPointer<ChannelConnection> Winsock1;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  // Where what went wrong with the peer is written (the debug log).
  std::function<void(const QString&)> log;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Winsock1_DataArrival(const CPacket& packet);
  void Winsock1_Close(const QString& reason, bool wasConnected);
  void end();
  void report(const QString& text) const;

  QString host_, port_;
  QSet<int> asked_;
  int chosen_ = 0;
};

// Opens the dialog modally; the number of the chosen channel, 0 for none.
int ShowResList(const QString& host, const QString& port, QWidget* owner,
                std::function<void(const QString&)> log = {});
