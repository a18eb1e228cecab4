/*
 * Shows the description of a tag name and updates the active document's open-tag log in the same
 * pass, through one tip window that is created again once it has gone.
 */
#include "editor/TagTips.h"

#include <QLabel>

#include "editor/OpenTagLog.h"
#include "editor/TagTipTexts.h"
#include "editor/TypingColors.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"

TagTips::TagTips(TessarinApp& app) : app_(app) {}

TagTips::~TagTips() { delete tip_.data(); }

void TagTips::ShowTagTip(const QString& name) {
  if (!tip_) {
    tip_ = new TipDlg(app_);
    tip_->show();
    tip_->Form_Load();
  } else {
    tip_->show();
  }
  ShowTagHelp(name);
  // Comes after the text is set, because the window's size follows its label.
  tip_->ResizeMe();
}

void TagTips::ShowTagHelp(const QString& name) {
  const QString upper = name.toUpper();
  DocumentWindow* doc = app_.activeDocument();
  HiddenList* log = doc ? doc->ListView1() : nullptr;
  if (const int entry = TagTipTexts::entryOf(upper)) {
    if (tip_) tip_->lblTip()->setText(TagTipTexts::text(entry));
    if (log && !TypingColors::isNeverLogged(upper)) OpenTagLog::append(*log, upper);
    return;
  }
  // Dropping the first character turns "/B" into "B", the name its opening tag was logged under.
  if (log) OpenTagLog::removeFirst(*log, name.mid(1));
}

void TagTips::moveToCaret() {
  DocumentWindow* doc = app_.activeDocument();
  richtext::RichTextBox* box = doc ? doc->editBox() : nullptr;
  if (tip_ && box) tip_->moveToCaret(*box);
}

void TagTips::hide() {
  if (tip_) tip_->hide();
}
