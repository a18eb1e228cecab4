#pragma once
// A document window for the tests of the tag modules: a rich text box and a
// hidden list (share settings row first), nothing else.  The text is all
// one colour so that a test sees which characters a command coloured.

#include <QVBoxLayout>
#include <QWidget>

#include "frame/shared/DocumentWindow.h"
#include "frame/shared/HiddenList.h"
#include "platform/richtext/RichTextBox.h"

class TagTestWindow : public DocumentWindow {
 public:
  static constexpr int kTextColour = 0x00FF00;

  TagTestWindow() : box(new richtext::RichTextBox(&window)) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    list.add(QStringLiteral("0"), {QString(), QStringLiteral("15")});
  }

  // Sets the text, coloured kTextColour, with `start` and `length` selected.
  void setDocument(const QString& text, int start, int length = 0) {
    box->setText(text);
    box->model().colorRange(0, static_cast<int>(text.size()), kTextColour);
    box->model().select(start, length);
  }

  QWidget* widget() override { return &window; }
  QString Caption() const override { return caption; }
  void setCaption(const QString& c) override { caption = c; }
  std::optional<QString> WindowType() const override { return QStringLiteral("c"); }
  richtext::RichTextBox* editBox() override { return box; }
  HiddenList* ListView1() override { return &list; }
  bool RefreshUserTags() override {
    ++userTagRefreshes;
    return true;
  }

  QWidget window;
  richtext::RichTextBox* box;
  HiddenList list;
  QString caption = QStringLiteral("Untitled");
  int userTagRefreshes = 0;
};
