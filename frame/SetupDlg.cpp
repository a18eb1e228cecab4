/*
 * Carries out the first-run set-up in a single call and shows its progress in a small window.
 * Form_Load goes through the steps in order, and runStep writes each step's settings before any
 * extra work, which is registering file types or looking for accessories. The marker that IsSetUp
 * reads is written after the last step, and the frame is shown after that. Everything runs on the
 * calling thread, so the window repaints only when doEvents is called.
 */
#include "frame/SetupDlg.h"

#include <QLabel>
#include <QVBoxLayout>

#include "frame/RegisterFileTypes.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/ProgramStarter.h"
#include "platform/Services.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");

void setBold(QLabel* label, bool bold) {
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
}

}  // namespace

SetupDlg::SetupDlg(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("SetupDlg"));
  setWindowTitle(QStringLiteral("Marlowen Tessarin 97 Setup"));
  // Set here so that a caller can replace it before Form_Load, which is when it is first used.
  findProgram = [](const QString& name) { return platform::installedProgram(name); };

  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(
      QStringLiteral("Please wait while Tessarin Setup finishes setting up the following components."), this);
  text->setObjectName(QStringLiteral("lblMessage"));
  text->setWordWrap(true);
  layout->addWidget(text);
  layout->addSpacing(8);
  const char* captions[kSetupSteps] = {"Default Registry Settings", "Paths and Programs", "Templates",
                                       "Corvane eXtensions", "Accessory Applications"};
  for (int i = 0; i < kSetupSteps; ++i) {
    auto* label = new QLabel(QLatin1String(captions[i]), this);
    label->setObjectName(QStringLiteral("lblStep(%1)").arg(i));
    label->setContentsMargins(24, 0, 0, 0);
    layout->addWidget(label);
    // The dialog owns the label as its parent; the array only points to it.
    lblStep[static_cast<size_t>(i)] = label;
  }
  // Only the label is hidden: the step still runs in its turn.
  lblStep[kStepExtensions]->setVisible(false);
  layout->addStretch(1);
  // The size is given in twips. At 15 twips per pixel, 5400 by 3000 makes 360 by 200 pixels.
  const int tppX = platform::ui().twipsPerPixelX();
  const int tppY = platform::ui().twipsPerPixelY();
  setFixedSize(5400 / tppX, 3000 / tppY);
}

SetupDlg::~SetupDlg() = default;

void SetupDlg::Form_Load() {
  platform::Ui& ui = platform::ui();
  show();
  raise();
  activateWindow();
  ui.doEvents();
  for (int step = 0; step < kSetupSteps; ++step) {
    QLabel* label = lblStep[static_cast<size_t>(step)];
    setBold(label, true);
    // Paint the bold label before the step's work begins.
    ui.doEvents();
    runStep(step);
    setBold(label, false);
  }
  WriteSetting(kApp, QLatin1String(kMarkerSection), QLatin1String(kMarkerKey), QStringLiteral("1"));
  // The window goes before the frame comes, so the two are never up together.
  hide();
  if (showFrame) showFrame();
}

void SetupDlg::runStep(int step) {
  const QString folder = platform::programFolder();
  for (const SetupValue& v : SetupValues(step))
    WriteSetting(kApp, QLatin1String(v.section), QLatin1String(v.key), SetupValueText(v, folder));
  if (step == kStepTemplates) RegisterFileTypes();
  if (step == kStepAccessories) findAccessories();
}

void SetupDlg::findAccessories() {
  const QString tools = QStringLiteral("Tools");
  // Counts only the programs found, so the numbers have no gaps: if the first and third are
  // installed they become tools 1 and 2. Higher-numbered keys from an earlier list stay, and with
  // nothing found no key is written here.
  int n = 0;
  for (const SetupAccessory& a : SetupAccessories()) {
    // Calling an empty std::function would throw, so without a lookup each accessory counts as not
    // installed.
    const QString path = findProgram ? findProgram(QLatin1String(a.file)) : QString();
    if (path.isEmpty()) continue;
    ++n;
    WriteSetting(kApp, tools, QStringLiteral("NumTools"), QString::number(n));
    WriteSetting(kApp, tools, QStringLiteral("ToolPath%1").arg(n), path);
    WriteSetting(kApp, tools, QStringLiteral("ToolTitle%1").arg(n), QLatin1String(a.title));
  }
}

// Any value other than exactly "1" counts as not set up.
bool IsSetUp() {
  return ReadSetting(kApp, QLatin1String(SetupDlg::kMarkerSection), QLatin1String(SetupDlg::kMarkerKey)) ==
         QLatin1String("1");
}

void ShowFirstRunSetup(std::function<void()> showFrame) {
  SetupDlg window;
  window.showFrame = std::move(showFrame);
  // The set-up runs whole inside its load and hides itself at the end, so
  // there is nothing left to wait for once the load returns.
  window.Form_Load();
}
