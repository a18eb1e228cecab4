#pragma once
// First-run set-up "Marlowen Tessarin 97 Setup": on a user's first start it
// writes the initial settings, registers the file types and lists the
// accessory programs it finds under Tools, each step's label bold while it
// runs; then it shows the frame and goes.  The marker General\SetupDone is
// written only after the last step, so a set-up cut short runs again.

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "frame/SetupValues.h"

class QLabel;

class SetupDlg : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kMarkerSection = "General";
  static constexpr const char* kMarkerKey = "SetupDone";

  explicit SetupDlg(QWidget* parent = nullptr);
  ~SetupDlg() override;

  // Shows the frame when the set-up ends.
  std::function<void()> showFrame;
  // Where an accessory program is installed ("" when it is not); the
  // installed programs beside the running one unless a test says otherwise.
  std::function<QString(const QString& classicName)> findProgram;

  // The whole set-up: show, the steps, the marker, hide, the frame.
  void Form_Load();

  std::array<QLabel*, kSetupSteps> lblStep{};

 private:
  void runStep(int step);
  void findAccessories();
};

// True when first-run set-up has been done for this user.
bool IsSetUp();

// Runs the set-up as start-up does; `showFrame` is called at its end.
void ShowFirstRunSetup(std::function<void()> showFrame);
