/*
 * Stands in for the user in a test by answering every box from a queue prepared beforehand. The
 * expect functions append to expected_, and each box the program opens is first recorded in shown_
 * and then passed to take(), which compares it with the front of the queue. A match is removed and
 * supplies the answer; otherwise the test fails and the caller gets an answer much like a
 * cancelled box, so the program under test can run on. Expectations must therefore be queued
 * before the code that opens the boxes, and in the order they will come.
 */
#include "tests/support/ScriptedUi.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "platform/Services.h"

ScriptedUi::ScriptedUi() { platform::setUi(this); }

// Unregisters without putting back an earlier Ui, so two of these must not overlap in one test.
ScriptedUi::~ScriptedUi() {
  platform::setUi(nullptr);
  // Leftovers are reported only in a test that has not failed yet. A mismatch leaves its
  // expectation in the queue, so reporting it again here would bury the first message.
  if (!expected_.empty() && !::testing::Test::HasFailure()) {
    ADD_FAILURE() << "ScriptedUi: " << expected_.size() << " expected box(es) never came; first: "
                  << expected_.front().kind.toStdString() << " \"" << expected_.front().match.toStdString()
                  << "\"";
  }
}

ScriptedUi& ScriptedUi::expectMsgBox(const QString& promptContains, int answer) {
  Expectation e;
  e.kind = QStringLiteral("msgbox");
  e.match = promptContains;
  e.answer = answer;
  expected_.push_back(e);
  return *this;
}

ScriptedUi& ScriptedUi::expectInputBox(const QString& promptContains, const QString& answer) {
  Expectation e;
  e.kind = QStringLiteral("inputbox");
  e.match = promptContains;
  e.text = answer;
  expected_.push_back(e);
  return *this;
}

ScriptedUi& ScriptedUi::expectOpen(std::optional<QString> fileName, const QString& titleContains) {
  Expectation e;
  e.kind = QStringLiteral("open");
  e.match = titleContains;
  e.file = std::move(fileName);
  expected_.push_back(e);
  return *this;
}

ScriptedUi& ScriptedUi::expectSave(std::optional<QString> fileName, const QString& titleContains) {
  Expectation e;
  e.kind = QStringLiteral("save");
  e.match = titleContains;
  e.file = std::move(fileName);
  expected_.push_back(e);
  return *this;
}

// No text is set to match: showColor() passes an empty prompt and the empty match is contained in
// it, so only the kind and the order count. The same holds for fonts and printers.
ScriptedUi& ScriptedUi::expectColor(std::optional<int> color) {
  Expectation e;
  e.kind = QStringLiteral("color");
  e.color = color;
  expected_.push_back(e);
  return *this;
}

ScriptedUi& ScriptedUi::expectFont(std::optional<platform::FontChoice> font) {
  Expectation e;
  e.kind = QStringLiteral("font");
  e.font = std::move(font);
  expected_.push_back(e);
  return *this;
}

ScriptedUi& ScriptedUi::expectPrinter(std::optional<platform::PrintChoice> choice) {
  Expectation e;
  e.kind = QStringLiteral("printer");
  e.print = choice;
  expected_.push_back(e);
  return *this;
}

ScriptedUi& ScriptedUi::expectModal(const QString& windowName, std::function<void(QWidget&)> driver) {
  Expectation e;
  e.kind = QStringLiteral("modal");
  e.match = windowName;
  e.driver = std::move(driver);
  expected_.push_back(e);
  return *this;
}

// Gives the front expectation if it fits, and nullopt after recording a test failure if it does
// not. A misfit stays at the front, so the next box is compared with the same expectation.
std::optional<ScriptedUi::Expectation> ScriptedUi::take(const QString& kind, const QString& prompt) {
  if (expected_.empty()) {
    ADD_FAILURE() << "ScriptedUi: unexpected " << kind.toStdString() << ": \"" << prompt.toStdString()
                  << "\"";
    return std::nullopt;
  }
  Expectation e = expected_.front();
  // A window name must be equal, while other boxes need only contain the text. With a plain
  // contains, an expected "Step1" would also accept a window called "Step10".
  bool matches = e.kind == kind && (kind == QLatin1String("modal") ? prompt == e.match
                                                                    : prompt.contains(e.match));
  if (!matches) {
    ADD_FAILURE() << "ScriptedUi: expected " << e.kind.toStdString() << " \"" << e.match.toStdString()
                  << "\" but got " << kind.toStdString() << ": \"" << prompt.toStdString() << "\"";
    return std::nullopt;
  }
  expected_.pop_front();
  return e;
}

int ScriptedUi::msgBox(const QString& prompt, int style, const QString& title) {
  shown_.push_back({QStringLiteral("msgbox"), prompt, title, style, {}});
  auto e = take(QStringLiteral("msgbox"), prompt);
  // The low three bits of a Visual Basic style hold the set of buttons; the icon lies above them.
  // Masking lets an OK box with an icon still be answered with OK, and other sets get Cancel.
  if (!e) return (style & 7) == platform::vbOKOnly ? platform::vbOK : platform::vbCancel;
  return e->answer;
}

QString ScriptedUi::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  shown_.push_back({QStringLiteral("inputbox"), prompt, title, 0, defaultText});
  auto e = take(QStringLiteral("inputbox"), prompt);
  return e ? e->text : QString();
}

std::optional<platform::FileDialogResult> ScriptedUi::fileDialog(const QString& kind,
                                                                 const platform::FileDialogRequest& r) {
  // The title is stored as the prompt too, since it is what take() searches for file dialogs.
  // Recording comes before take(), so even an unexpected dialog can be found in shown().
  shown_.push_back({kind, r.title, r.title, r.flags, r.filter});
  fileRequests_.push_back(r);
  auto e = take(kind, r.title);
  // Two cases end here: no fitting expectation, which has already failed the test, and an
  // expectation queued with nullopt, which plays a user who cancels.
  if (!e || !e->file) return std::nullopt;
  platform::FileDialogResult result;
  result.fileName = *e->file;
  result.fileTitle = platform::fileNamePart(*e->file);
  // The filter comes back as requested, as if the user had left it alone.
  result.filterIndex = r.filterIndex;
  return result;
}

std::optional<platform::FileDialogResult> ScriptedUi::showOpen(const platform::FileDialogRequest& r) {
  return fileDialog(QStringLiteral("open"), r);
}

std::optional<platform::FileDialogResult> ScriptedUi::showSave(const platform::FileDialogRequest& r) {
  return fileDialog(QStringLiteral("save"), r);
}

std::optional<int> ScriptedUi::showColor(int initialColor) {
  shown_.push_back({QStringLiteral("color"), {}, {}, initialColor, {}});
  auto e = take(QStringLiteral("color"), {});
  return e ? e->color : std::nullopt;
}

std::optional<platform::FontChoice> ScriptedUi::showFont(const platform::FontChoice& initial) {
  shown_.push_back({QStringLiteral("font"), initial.name, {}, 0, {}});
  auto e = take(QStringLiteral("font"), {});
  return e ? e->font : std::nullopt;
}

std::optional<platform::PrintChoice> ScriptedUi::showPrinter(const platform::PrintChoice& initial) {
  shown_.push_back({QStringLiteral("printer"), {}, {}, initial.flags, {}});
  auto e = take(QStringLiteral("printer"), {});
  return e ? e->print : std::nullopt;
}

// Returns as soon as the driver does, with no event loop of its own, so a driver that presses
// nothing cannot hang the test. An unexpected window is still shown and hidden, but not driven.
void ScriptedUi::showModal(QWidget& window) {
  shown_.push_back({QStringLiteral("modal"), window.objectName(), window.windowTitle(), 0, {}});
  auto e = take(QStringLiteral("modal"), window.objectName());
  window.show();
  if (e && e->driver) e->driver(window);
  window.hide();
}

// The count goes up first, so the hook already sees the current call in doEventsCount(). Qt's
// waiting events run before the hook; events it posts are left for a later pass.
void ScriptedUi::doEvents() {
  ++doEvents_;
  QCoreApplication::processEvents();
  if (onDoEvents) onDoEvents();
}
