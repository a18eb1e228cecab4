#pragma once
// The protocol chooser: turns Duovell for LANs and Duovell for TCP/IP on or
// off for the rest of the session (the start-up values stay in Options).

#include <QDialog>

class Duovell;
class QListWidget;
class QPushButton;

class Protocols : public QDialog {
  Q_OBJECT
 public:
  explicit Protocols(Duovell& duovell, QWidget* parent = nullptr);
  ~Protocols() override;

  void Form_Load();
  void cmdOK_Click();
  void cmdCancel_Click();
  // Raises the unload event once, however the dialog goes.
  void Form_Unload();

  QListWidget* lstP = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

  void done(int result) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Duovell& duovell_;
  bool unloaded_ = false;
};

// Shows the dialog modally over the frame.
void ShowProtocols(Duovell& duovell);
