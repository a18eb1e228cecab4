/*
 * Installs component packages found in a folder and afterwards deletes the files of those that
 * succeeded. Form_Load does the whole pass before the window is shown, handing each package with a
 * readable name to installPackage. That method sorts file names into done_ (installed) and kept_
 * (still needed), and Timer1_Timer later deletes what is in done_ but not in kept_.
 * ShowComponentInstaller ties the steps together: it runs the pass first and shows the window only
 * if Form_Load returns true.
 */
#include "frame/Pnp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

#include "frame/CentreOnScreen.h"
#include "frame/ComponentPackage.h"
#include "frame/shared/AppState.h"
#include "frame/shared/CorvaneFunctions.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"

namespace {

void log(const AppState& state, const QString& text) { WriteLog(state, text); }

// The ".inf" files of the folder, in any letter case, by name ignoring case.
QStringList packageFiles(const QString& folder) {
  QStringList files;
  // Hidden files are asked for explicitly, since Qt leaves them out by default. The ending is
  // tested by hand below so that "SETUP.INF" counts on a case-sensitive file system too. Symbolic
  // links are skipped, and a missing folder gives an empty list.
  const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& info : entries)
    if (!info.isSymLink() && info.fileName().endsWith(QLatin1String(".inf"), Qt::CaseInsensitive))
      files << info.filePath();
  return files;
}

}  // namespace

// The customize hint switches off the default title bar buttons, leaving just the title.
Pnp::Pnp(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state) {
  setObjectName(QStringLiteral("Pnp"));
  setWindowTitle(QStringLiteral("New Component Found"));
  const int tppX = platform::ui().twipsPerPixelX();
  const int tppY = platform::ui().twipsPerPixelY();
  // The size is given in twips and divided down to whole pixels: at 15 twips per pixel, 5100 by
  // 1500 becomes 340 by 100.
  setFixedSize(5100 / tppX, 1500 / tppY);

  auto* layout = new QHBoxLayout(this);
  Animation1 = new QLabel(this);
  Animation1->setObjectName(QStringLiteral("Animation1"));
  Animation1->setFixedSize(32, 32);
  layout->addWidget(Animation1, 0, Qt::AlignTop);
  auto* right = new QVBoxLayout;
  auto* text = new QLabel(
      QStringLiteral("Tessarin has found a new component and is installing the software for it."), this);
  text->setObjectName(QStringLiteral("lblMessage"));
  text->setWordWrap(true);
  right->addWidget(text);
  lblComponent = new QLabel(QStringLiteral("Unknown Component"), this);
  lblComponent->setObjectName(QStringLiteral("lblComponent"));
  QFont bold = lblComponent->font();
  bold.setBold(true);
  lblComponent->setFont(bold);
  right->addWidget(lblComponent);
  right->addStretch(1);
  layout->addLayout(right, 1);

  Timer1.setInterval(2000);
  // Only configured here; Form_Load starts it once the pass is over.
  Timer1.setSingleShot(true);
  connect(&Timer1, &QTimer::timeout, this, &Pnp::Timer1_Timer);
}

Pnp::~Pnp() = default;

// Call it once per window, before showing it: the lists are filled but never cleared, so a second
// pass would add to the first.
bool Pnp::Form_Load() {
  CentreOnScreen(*this);
  const QString folder = platform::programFolder();
  const QString clip = platform::joinPath(folder, QStringLiteral("Pnp.tva"));
  if (QFile::exists(clip)) {
    // The empty format lets QMovie recognise the file type from its content. If the clip is
    // missing or invalid, the label stays empty and the pass goes on.
    clip_ = new QMovie(clip, QByteArray(), this);
    if (clip_->isValid()) {
      Animation1->setMovie(clip_);
      clip_->start();
    }
  }

  pnpFolder_ = platform::joinPath(folder, QStringLiteral("Pnp"));
  // Does nothing if the folder exists. If it cannot be created, the list below comes out empty and
  // the pass ends without a window.
  QDir().mkpath(pnpFolder_);
  log(state_, QStringLiteral("Setting Plug and Play path"));
  const QStringList files = packageFiles(pnpFolder_);
  log(state_, QStringLiteral("Looking for Plug and Play components"));
  if (files.isEmpty()) return false;

  for (const QString& path : files) {
    log(state_, QStringLiteral("Determining next component"));
    const auto bytes = ReadPackageFile(path);
    // An unreadable file continues as an empty PackageText, so it takes the same way out as a
    // package without a name. Dereferencing bytes further down relies on that.
    const PackageText text = bytes ? ParsePackage(*bytes) : PackageText{};
    if (!text.displayName) {
      // A package we cannot even read the name of is passed over; the others
      // still install.
      log(state_, QStringLiteral("Plug and Play component %1 cannot be read").arg(path));
      kept_ << platform::fileNamePart(path);
      continue;
    }
    // Recorded before the installation, so packages_ also holds those that fail. The window
    // therefore appears even if none could be installed.
    packages_ << path;
    log(state_, QStringLiteral("Plug and Play component ") + path + QStringLiteral(" found"));
    lblComponent->setText(*text.displayName);
    log(state_, QStringLiteral("Installing Plug and Play component"));
    installPackage(path, *bytes);
    platform::ui().doEvents();
  }
  log(state_, QStringLiteral("No more components"));
  if (packages_.isEmpty()) return false;
  log(state_, QStringLiteral("Finished Plug and Play check"));
  // Started after the loop, so the doEvents calls inside it cannot trigger the clean-up while
  // packages are still being sorted into kept_ and done_.
  Timer1.start();
  return true;
}

// Ends in one of two ways: the package's own name and its source files all go into kept_, or they
// all go into done_.
void Pnp::installPackage(const QString& path, const QByteArray& bytes) {
  const PackageText text = ParsePackage(bytes);
  const PackageCheck check = CheckPackage(text, pnpFolder_, platform::programFolder());
  const QString name = platform::fileNamePart(path);
  auto keep = [&] {
    kept_ << name;
    for (const PackageGroup& g : text.groups) kept_ << g.source;
  };
  // Only this status is handled here. The others go on to InstallPackage, whose error text is
  // logged while the user gets a general message.
  if (check.status == PackageCheck::NotFiles) {
    platform::ui().msgBox(
        QStringLiteral("Invalid INF file.  Please contact your application vendor for an updated INF file."));
    keep();
    return;
  }
  QString error;
  if (!InstallPackage(check, &error)) {
    log(state_, QStringLiteral("Errors occured during installation of Plug and Play component declared by the file ") +
                    path);
    log(state_, QStringLiteral("The component package was not installed: ") + error);
    platform::ui().msgBox(QStringLiteral("The file ") + path +
                          QStringLiteral(" is invalid because the file format is incorrect or a reference was made to "
                                         "a non-existant file or directory.  Please contact your application vendor "
                                         "for an updated setup information file."));
    keep();
    return;
  }
  // installed_ holds full paths, to be compared with packages_; done_ holds bare names, to be
  // compared with kept_.
  installed_ << path;
  done_ << name;
  for (const PackageGroup& g : text.groups) done_ << g.source;
}

void Pnp::Timer1_Timer() {
  Timer1.stop();
  // Only what was installed whole goes, each file by its own name; a file that
  // a package staying behind still needs is kept with it.
  for (const QString& name : std::as_const(done_)) {
    // If A.inf was installed, B.inf failed and both name shared.dll, then A.inf is deleted while
    // B.inf and shared.dll stay.
    if (kept_.contains(name)) continue;
    // The result is ignored: a name listed by two packages is already gone the second time.
    QFile::remove(platform::joinPath(pnpFolder_, name));
  }
  for (const QString& path : std::as_const(packages_))
    if (!installed_.contains(path))
      log(state_, QStringLiteral("Plug and Play component %1 was not installed and stays in the Pnp folder").arg(path));
  if (clip_) clip_->stop();
  // Closes through done() because reject() is overridden to do nothing. This ends the modal loop.
  done(QDialog::Accepted);
}

// The window lives on the stack, so its timer and clip go with it on return. Packages are
// installed even when it is never shown.
void ShowComponentInstaller(AppState& state) {
  Pnp window(state);
  if (window.Form_Load()) platform::ui().showModal(window);
}
