#pragma once
// The hidden credits screen, reached from the armed splash: a black screen
// with a black area of drifting name panels, one per part of the suite and
// its makers' role; the mouse over a panel tells what that part's makers did.
// Music plays in a loop while it is open; a click or any key closes it.

#include <QDialog>
#include <QTimer>
#include <array>
#include <memory>

class QFrame;
class QLabel;
namespace platform {
class ClipPlayer;
}

class EasterEgg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kPanels = 5;
  // The black area, in twips.
  static constexpr int kAreaWidth = 9615;
  static constexpr int kAreaHeight = 7335;

  explicit EasterEgg(QWidget* parent = nullptr);
  ~EasterEgg() override;

  // Handlers, public so that tests act as the user would.
  void Form_Load();
  void tmrScroll_Timer();
  void pnlName_MouseMove(int index);
  // The screen, the black area, the banner or either white text.
  void background_MouseMove();
  void pnlName_Click(int index);
  void Unload();

  // The panel in front at the description place: the logo or the text.
  bool textPanelInFront() const { return textInFront_; }
  // The left edges of the name panels, in twips from the screen's left.
  int panelLeft(int index) const { return lefts_[static_cast<size_t>(index)]; }
  int areaLeft() const { return areaLeft_; }

  QFrame* Frame1 = nullptr;
  std::array<QFrame*, kPanels> pnlName{};
  QFrame* pnlLogo = nullptr;
  QFrame* pnlText = nullptr;
  QLabel* lblDescription = nullptr;
  QTimer tmrScroll;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void place();

  std::array<int, kPanels> lefts_{};
  std::array<int, kPanels> tops_{};
  int areaLeft_ = 0;
  int areaTop_ = 0;
  bool textInFront_ = false;
  std::unique_ptr<platform::ClipPlayer> music_;
};

// Shows the credits screen modally.
void ShowCreditsScreen(QWidget* parent = nullptr);
