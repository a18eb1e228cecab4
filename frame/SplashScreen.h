#pragma once
// The splash window: shown modeless while the program starts and modally as
// the About box.  A click anywhere unloads it.  Typing the credits access code
// arms the hidden hot spot over the picture; a right-click there opens the
// credits screen.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
struct AppState;

// The program's version as the splash and the About box show it.
struct ProgramVersion {
  static constexpr int Major = 1;
  static constexpr int Minor = 0;
  static constexpr int Revision = 93;
  static QString text();  // "1.0.93"
};

class SplashScreen : public QWidget {
  Q_OBJECT
 public:
  // The credits access code and how many letters are kept.
  static constexpr const char* kAccessCode = "SOLICALIKS";
  static constexpr int kTypedLimit = 10;

  explicit SplashScreen(const AppState& state, QWidget* parent = nullptr);
  ~SplashScreen() override;

  // Shows the credits screen modally; set by whoever can build it.
  std::function<void()> showCredits;

  // Event handlers, public so the tests can raise them as the user would.
  void Form_Load();
  void Form_Click();
  void Form_KeyDown(int keyCode);
  // button: 1 left, 2 right, 4 middle.
  void Image2_MouseDown(int button);

  // Hides and unloads the window.  Safe to call more than once.
  void Unload();
  bool isUnloaded() const { return unloaded_; }

  bool armed() const { return armed_; }
  QString typedLetters() const { return typed_; }

  QLabel* Image4 = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblLegal = nullptr;
  QWidget* Image2 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const AppState& state_;
  QString typed_;
  bool armed_ = false;
  bool unloaded_ = false;
};

// Hides and unloads the start-up splash, drops the reference to it and puts
// the default mouse pointer back.  The user may have clicked the splash away
// already; then there is nothing to hide.
void UnloadSplash(const AppState& state, QPointer<SplashScreen>& splash);
