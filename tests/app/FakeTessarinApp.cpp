/*
 * Script code reaches the active document's text box through an adapter built on demand, and a
 * watched event reaches the test as a "__seen" command run by its own table row. Adding a window
 * makes it the active one, and removing the active one falls back to the last still listed.
 * Windows that are still listed at the end are deleted with the application object.
 */
#include "tests/app/FakeTessarinApp.h"

#include "platform/richtext/RichTextBox.h"
#include "script/ScriptCommand.h"

namespace {

// The script commands' view of a rich text box.
class RichTextScriptBox : public ScriptTextBox {
 public:
  explicit RichTextScriptBox(richtext::RichTextBox& box) : box_(box) {}
  QString text() const override { return box_.Text(); }
  QString selText() const override { return box_.SelText(); }
  void setSelText(const QString& text) override { box_.setSelText(text); }
  int selStart() const override { return box_.SelStart(); }
  void setSelStart(int start) override { box_.setSelStart(start); }
  int selLength() const override { return box_.SelLength(); }
  void setSelLength(int length) override { box_.setSelLength(length); }

  richtext::RichTextBox& box_;
};

}  // namespace

ScriptTextBox* FakeScriptHost::activeEditBox() {
  DocumentWindow* doc = app_.activeDocument();
  richtext::RichTextBox* box = doc ? doc->editBox() : nullptr;
  if (!box) return nullptr;
  auto* current = static_cast<RichTextScriptBox*>(box_.get());
  // The adapter is bound to one box, so it is replaced when the active box is another; a pointer
  // returned earlier is dead from then on.
  if (!current || &current->box_ != box) box_ = std::make_unique<RichTextScriptBox>(*box);
  return box_.get();
}

std::optional<ScriptFlow> FakeScriptHost::runCommand(ScriptCommand& command) {
  if (command.commandWord() != QLatin1String("__seen")) return std::nullopt;
  seen << command.word(1);
  if (onSeen) onSeen(command.word(1));
  return ScriptFlow::Next;
}

FakeTessarinApp::FakeTessarinApp() = default;

FakeTessarinApp::~FakeTessarinApp() {
  // The loop walks a copy and the list is already empty, so a removeDocument call from a window's
  // destructor cannot upset it.
  auto all = windows;
  windows.clear();
  active = nullptr;
  for (DocumentWindow* w : all) delete w;
}

void FakeTessarinApp::watch(const QString& eventName) {
  // watch("onOpen") adds the row ONOPEN with the script "__seen ONOPEN".
  scriptState.events.addRow(eventName.toUpper(), QString(), QStringLiteral("__seen ") + eventName.toUpper());
}

QList<DocumentWindow*> FakeTessarinApp::documents() {
  return QList<DocumentWindow*>(windows.begin(), windows.end());
}

void FakeTessarinApp::addDocument(DocumentWindow* window) {
  if (!window) return;
  windows.push_back(window);
  active = window;
}

DocumentWindow* FakeTessarinApp::NewCodeDocument() {
  return codeEditorFactory ? codeEditorFactory(*this) : nullptr;
}

void FakeTessarinApp::removeDocument(DocumentWindow* window) {
  auto it = std::find(windows.begin(), windows.end(), window);
  if (it == windows.end()) return;
  // The window is forgotten, not deleted. Erasing comes first so that back() is a window that
  // remains: with A, B, C and C active, removing C activates B.
  windows.erase(it);
  if (active == window) active = windows.empty() ? nullptr : windows.back();
}
