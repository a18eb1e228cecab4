#pragma once
// The Cue Cards: a small topmost panel of beginner mode.  The code editor's
// tag commands bring a card forward that explains what the user seems to be
// doing and offers a shortcut.  One window per application, created on first
// use and kept until the user closes it; ShowCueCard finds or makes it.

#include <QWidget>

class QCheckBox;
class QPushButton;
class QStackedWidget;
class TessarinApp;

class CueCards : public QWidget {
  Q_OBJECT
 public:
  // The cards, in their stacking order.
  enum Card : int { RequiredTags = 0, FontSizes = 1 };
  static constexpr int kCards = 2;

  explicit CueCards(TessarinApp& app, QWidget* parent = nullptr);
  ~CueCards() override;

  TessarinApp& app() const { return app_; }

  // Brings card 0 or 1 to the front; other numbers are ignored.
  void bringToFront(int card);
  int frontCard() const;
  QWidget* card(int index) const;

  // Event handlers, public so that tests can raise them as the user would.
  void Form_Load();
  void chkBeginMode_Click();
  void cmdCard0_Click();
  void cmdGo0_Click();
  void Command1_Click();
  void cmdClose_Click();
  // Raises the unload event once and hides the window; the one ShowCueCard
  // made is destroyed as well.
  void Form_Unload();
  bool isUnloaded() const { return unloaded_; }

  QCheckBox* chkBeginMode = nullptr;
  QPushButton* cmdCard0 = nullptr;
  QPushButton* cmdGo0 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* cmdClose = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* buildRequiredTagsCard();
  QWidget* buildFontSizesCard();
  QString boxValue() const;

  TessarinApp& app_;
  QStackedWidget* cards_ = nullptr;
  bool unloaded_ = false;
};

// The open Cue Cards window of `app`, or null.
CueCards* FindCueCards(TessarinApp& app);

// Brings `card` forward on the application's Cue Cards, creating and loading
// the window first when none is open, and shows it without waiting.  The
// cards are a beginner's aid: while the beginner flag is off nothing is shown
// and the result is null.
CueCards* ShowCueCard(TessarinApp& app, int card);
