#pragma once
// The hidden thanks screen, reached from the Options dialog while the thanks
// switch is set: one white text of thanks in the middle of a black screen and
// a tune played once.  A click closes it.

#include <QDialog>
#include <memory>

class QLabel;
namespace platform {
class ClipPlayer;
}

class EasterEgg2 : public QDialog {
  Q_OBJECT
 public:
  explicit EasterEgg2(QWidget* parent = nullptr);
  ~EasterEgg2() override;

  void Form_Load();
  void Form_Click();

  QLabel* lblThanks = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::unique_ptr<platform::ClipPlayer> music_;
};

// Shows the thanks screen modally.
void ShowThanksScreen(QWidget* parent = nullptr);
