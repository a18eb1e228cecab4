#pragma once
// The component installer "New Component Found": at every start it installs
// the packages dropped into the program folder's "Pnp" folder, in name order,
// then shows itself for two seconds and clears away what it installed.  With
// nothing to install it never shows.  A package that does not check out is
// reported, copies nothing and stays where it is.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTimer>

class QLabel;
class QMovie;
struct AppState;

class Pnp : public QDialog {
  Q_OBJECT
 public:
  explicit Pnp(AppState& state, QWidget* parent = nullptr);
  ~Pnp() override;

  // The whole pass over the packages.  True when the window is to be shown
  // (its timer then runs); false when it unloaded at once.
  bool Form_Load();
  // Two seconds after the pass: the installed packages go, the window unloads.
  void Timer1_Timer();

  QLabel* Animation1 = nullptr;
  QLabel* lblComponent = nullptr;
  QTimer Timer1;

  // The package files of the last pass, in the order they were taken.
  const QStringList& packages() const { return packages_; }
  // Those that were installed whole.
  const QStringList& installed() const { return installed_; }

 protected:
  // The window has no close box and Esc does not close it either.
  void reject() override {}

 private:
  void installPackage(const QString& path, const QByteArray& bytes);

  AppState& state_;
  QString pnpFolder_;
  QMovie* clip_ = nullptr;
  QStringList packages_;
  QStringList installed_;
  // File names in Pnp that a package staying behind names, and those of the
  // packages installed whole.
  QStringList kept_;
  QStringList done_;
};

// Shows the installer as start-up does: the pass, then the window for its two
// seconds when something was installed.
void ShowComponentInstaller(AppState& state);
