#pragma once
// Helpers for the collaboration feature's tests: a document window with a
// document id, a share settings row and a rich text box, as the feature sees
// code and script editor windows.

#include <QString>
#include <QWidget>

#include "frame/shared/DocumentWindow.h"
#include "frame/shared/HiddenList.h"
#include "platform/richtext/RichTextBox.h"
#include "project/Duovell.h"
#include "tests/app/FakeTessarinApp.h"

class SharingWindow : public QWidget, public DocumentWindow {
 public:
  SharingWindow(QString tag, QString type) : tag_(std::move(tag)), type_(std::move(type)) {
    box_ = new richtext::RichTextBox(this);
    list_.add(QStringLiteral("0"), {QString(), QStringLiteral("15"), QStringLiteral("True"), QStringLiteral("False")});
  }
  QWidget* widget() override { return this; }
  QString Caption() const override { return QStringLiteral("Untitled"); }
  void setCaption(const QString&) override {}
  QString Tag() const override { return tag_; }
  std::optional<QString> WindowType() const override { return type_; }
  richtext::RichTextBox* editBox() override { return type_ == QLatin1String("c") ? box_ : nullptr; }
  richtext::RichTextBox* RichTextBox1() override { return type_ == QLatin1String("x") ? box_ : nullptr; }
  HiddenList* ListView1() override { return &list_; }
  int DVNumSeconds() const override { return numSeconds; }
  void setDVNumSeconds(int s) override { numSeconds = s; }
  int DVCurSecond() const override { return curSecond; }
  void setDVCurSecond(int s) override { curSecond = s; }

  HiddenList::Item& row() { return *list_.item(1); }
  richtext::RichTextBox* box() { return box_; }
  int numSeconds = 15;
  int curSecond = 7;

 private:
  QString tag_, type_;
  HiddenList list_;
  richtext::RichTextBox* box_;
};

// A window of the application with that document id and action (no mirror
// row is added); the application owns it.
inline SharingWindow* addWindow(FakeTessarinApp& app, const QString& tag, const QString& action,
                                const QString& type = QStringLiteral("c")) {
  auto* w = new SharingWindow(tag, type);
  w->row().text = action;
  app.addDocument(w);
  return w;
}

// An application with the collaboration feature on it; the flags set by the
// feature land in the application's.  watchAll() makes every collaboration
// event visible in seenEvents().
struct DuovellApp {
  FakeTessarinApp app;
  Duovell duovell{app, [this](bool on) { app.lanActive = on; }, [this](bool on) { app.tcpActive = on; }};

  void watchAll() {
    for (const char* name :
         {"DV_PROTOCOL_LOAD", "DV_PROTOCOL_LANACTIVE", "DV_PROTOCOL_LANINACTIVE", "DV_PROTOCOL_TCPACTIVE",
          "DV_PROTOCOL_TCPINACTIVE", "DV_PROTOCOL_CANCEL", "DV_PROTOCOL_UNLOAD", "DV_PROPS_LOAD", "DV_BEGINSHARE",
          "DV_ENDSHARE", "DV_PROPS_CANCEL", "DV_PROPS_UNLOAD", "DV_CHAT_LOAD", "DV_CHAT_SAY", "DV_CHAT_CHANGE",
          "DV_CHAT_UNLOAD"})
      app.watch(QLatin1String(name));
  }
  const QStringList& seen() const { return app.seenEvents(); }
};
