#pragma once
// "Order Tessarin 97": the order form's main window.  Three required steps and
// optional comments fill the order; Print then prints it or saves it as
// "order.txt" in the program folder.

#include <QWidget>

#include "utilities/Order/OrderRecord.h"

class QPushButton;
class QTimer;

class frmOrder : public QWidget {
  Q_OBJECT
 public:
  explicit frmOrder(QWidget* parent = nullptr);

  void Form_Load();
  void cmdStep_Click(int index);
  void cmdComments_Click();
  void cmdPrint_Click();
  void Timer1_Timer();
  bool PrintIt();
  bool SaveIt();

  // Where the order is saved.
  static QString orderFile();

  const OrderRecord& record() const { return record_; }
  OrderRecord& record() { return record_; }
  // The help file the program's help would open.
  const QString& helpFile() const { return helpFile_; }

  QPushButton* cmdStep[3] = {nullptr, nullptr, nullptr};
  QPushButton* cmdComments = nullptr;
  QPushButton* cmdPrint = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  OrderRecord record_;
  QString helpFile_;
};
