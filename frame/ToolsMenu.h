#pragma once
// The Tools menu's own programs and the Internet menu's helper programs.

#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;

class ToolsMenu : public QObject {
  Q_OBJECT
 public:
  // `separator` is the menu's extratool(0); the tools follow it.
  ToolsMenu(QMenu* menu, QAction* separator, QObject* parent = nullptr);

  // Creates extratool(1).. extratool(n) from Tools\NumTools and the titles.
  void CheckTools();
  const QList<QAction*>& items() const { return items_; }

 private:
  QPointer<QMenu> menu_;
  QPointer<QAction> separator_;
  QList<QAction*> items_;
};

// What clicking tool `i` (from 1) does: start Tools\ToolPath<i>, or say that
// it is missing.
void RunTool(int i);

// Starts the command line stored in HelperApps\<key> (WebBrowser, MailProg,
// NewsProg, FTPProgram, WinSockProg); nothing when it is unset.  Failures are
// ignored.
void RunHelperProgram(const QString& key);
