// The element dialogs' reading of a selection over arbitrary bytes: the
// selection tokenized as the load does and read by every dialog's rule, and
// the bytes read as a token file themselves.  Besides not crashing, a list
// box or button built from what was read must read back the same names and
// values, as long as they hold nothing the tag cannot carry.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "dialogs/SimpleElements.h"
#include "editor/TokenizeTags.h"
#include "platform/TextFile.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "attributes_fuzz: %s\n", what);
  std::abort();
}

// Text a quoted value keeps through the tokenizer and the reader.
bool carried(const QString& value) {
  if (value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('<')) || value.contains(QLatin1Char('>')) ||
      value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')))
    return false;
  for (const QString& piece : value.split(QLatin1Char(' ')))
    if (piece == QLatin1String("]")) return false;
  return true;
}

TokenAttributes read(const QString& selection, SimpleDialog dialog) {
  const QString tokens = TokenizeText(JoinInputLines(selection + QStringLiteral("\r\n"))).text;
  return ReadTokenAttributes(tokens, SimpleDialogSpec(dialog).attributes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text =
      platform::decodeText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  const QString tokens = TokenizeText(JoinInputLines(text)).text;
  for (int d = 0; d <= static_cast<int>(SimpleDialog::FrameSet); ++d) {
    const AttributeRule& rule = SimpleDialogSpec(static_cast<SimpleDialog>(d)).attributes;
    for (const QString& source : {tokens, text}) {
      const TokenAttributes a = ReadTokenAttributes(source, rule);
      for (const TokenAttribute& t : a.list) {
        if (!t.bare && !t.text.endsWith(t.value)) fail("an attribute's text lost its value");
        if (t.name != t.name.toUpper()) fail("a name not in upper case");
      }
    }
  }
  FillInput(read(text, SimpleDialog::Input));
  BuildFrameSet(FillFrameSet(read(text, SimpleDialog::FrameSet)));
  BuildTextArea(FillTextArea(read(text, SimpleDialog::TextArea)));

  const SelectFields select = FillSelect(read(text, SimpleDialog::Select));
  if (carried(select.name) && carried(select.value)) {
    const SelectFields again = FillSelect(read(BuildSelect(select).opening, SimpleDialog::Select));
    if (again.name != select.name || again.value != select.value) fail("a list box read back differently");
  }
  const ButtonFields button = FillButton(read(text, SimpleDialog::Button));
  if (carried(button.name) && carried(button.value)) {
    const ButtonFields again = FillButton(read(BuildButton(button).opening, SimpleDialog::Button));
    if (again.name != button.name || again.value != button.value || again.disabled != button.disabled)
      fail("a button read back differently");
  }
  return 0;
}
