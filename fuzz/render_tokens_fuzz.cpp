// The token renderer over arbitrary token files, with both windows' rules.
// Every input must render to its end or stop with a reason, draw no more than
// a bounded amount of text per token line, and leave no undo history.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/TextFile.h"
#include "platform/richtext/RichTextModel.h"
#include "windows/TokenRenderer.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "render_tokens_fuzz: %s\n", what);
  std::abort();
}

class Target : public RenderTarget {
 public:
  richtext::RichTextModel* model() override { return &model_; }
  void setBackColor(int color) override {
    if (color < 0 || color > 0xFFFFFF) fail("background out of range");
  }
  void setTitle(const QString& line) override { title_ = line; }
  richtext::RichTextModel model_;
  QString title_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString tokens =
      platform::decodeText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  for (RenderPolicy policy : {RenderPolicy::visualEditor(), RenderPolicy::preview()}) {
    policy.reportFailures = false;
    Target target;
    int changes = 0;
    QObject::connect(&target.model_, &richtext::RichTextModel::changed, [&changes](bool) { ++changes; });
    const RenderResult result = RenderTokens(tokens, target, policy);
    if (!result.ok && result.error.isEmpty()) fail("a failure without a reason");
    if (changes != 1) fail("not one change notification");
    if (target.model_.CanUndo()) fail("undo history left");
    // The longest thing a line of two characters draws is a rule of 24.
    if (target.model_.length() > 12 * tokens.size() + 64) fail("more drawn than the tokens hold");
    if (target.title_.size() > tokens.size()) fail("a title longer than its line");
  }
  return 0;
}
