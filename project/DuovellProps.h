#pragma once
// Duovell Document Properties: edits the share settings row of the active
// code or script editor window (what it does over Duovell for LANs, with
// which file and how often, and which protocols it may use), and what the
// window shares over TCP/IP: offered under a name, or tied to a channel of
// another computer chosen in Remote Resources.

#include <QDialog>
#include <QPointer>
#include <functional>

class Duovell;
class DocumentWindow;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

class DuovellProps : public QDialog {
  Q_OBJECT
 public:
  DuovellProps(Duovell& duovell, DocumentWindow& window, QWidget* parent = nullptr);
  ~DuovellProps() override;

  // The window a dialog can work on: a code or script editor window with a
  // share settings row; nullptr for any other.
  static DocumentWindow* target(DocumentWindow* window);

  void Form_Load();
  void optAction_Click(int index);
  void Slider1_Change();
  void cmdFile_Click();
  void cmdProperties_Click();
  void cmdResources_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  // Raises the unload event once, however the dialog goes.
  void Form_Unload();

  QTabWidget* TabStrip1 = nullptr;
  QRadioButton* optAction[3] = {};
  QLineEdit* txtFilename = nullptr;
  QPushButton* cmdFile = nullptr;
  QRadioButton* optTCPAct[2] = {};
  QLineEdit* txtTCPName = nullptr;
  QLineEdit* txtTCPDes = nullptr;
  QLineEdit* txtRemote = nullptr;
  QLineEdit* txtPort = nullptr;
  QPushButton* cmdResources = nullptr;
  QLabel* lblUpdate = nullptr;
  QSlider* Slider1 = nullptr;
  QListWidget* lstProtocol = nullptr;
  QPushButton* cmdProperties = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

  // The channel chosen in Remote Resources (its number there), 0 for none.
  int remoteChannel = 0;
  // Opens Remote Resources on the host and port boxes and answers the
  // channel chosen there (0 for none); tests replace it.
  std::function<int(const QString& host, const QString& port)> showResources;

  void done(int result) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int selectedAction() const;
  void showUpdate();
  void shareOverTcp(bool tcpChecked, int action);

  Duovell& duovell_;
  DocumentWindow& window_;
  QPointer<QObject> windowAlive_;
  bool unloaded_ = false;
};

// Opens the dialog modally on the frame's active window; does nothing when
// that window has no share settings row.
void ShowDuovellProps(Duovell& duovell);
