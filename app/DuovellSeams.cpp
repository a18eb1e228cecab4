/*
 * Makes one Duovell, kept alive by the four commands that share it, and wraps the code editor
 * factory so that each editor made gets a packet hook. The factory is copied when this runs, so
 * one installed later would replace the wrapper and its editors would lack the hook.
 */
#include "app/DuovellSeams.h"

#include <memory>

#include "editor/editDlg.h"
#include "frame/Application.h"
#include "project/ChatDlg.h"
#include "project/Duovell.h"
#include "project/DuovellProps.h"
#include "project/Protocols.h"

void ConnectDuovell(Application& app) {
  auto duovell = std::make_shared<Duovell>(
      app, [&app](bool on) { app.setDVLanActive(on); }, [&app](bool on) { app.setDVTcpActive(on); });
  app.setCommand(QStringLiteral("view_duovell"), [duovell] { ShowChatWindow(*duovell, false); });
  app.setCommand(QStringLiteral("chat"), [duovell] { ShowChatWindow(*duovell, true); });
  app.setCommand(QStringLiteral("view_protocols"), [duovell] { ShowProtocols(*duovell); });
  app.setCommand(QStringLiteral("duovell_props"), [duovell] { ShowDuovellProps(*duovell); });
  // Every code editor hands its sharing tick's TCP/IP step to the feature.
  std::weak_ptr<Duovell> weak = duovell;
  auto make = app.codeEditorFactory;
  app.codeEditorFactory = [make, weak](TessarinApp& a) -> DocumentWindow* {
    DocumentWindow* window = make ? make(a) : nullptr;
    if (auto* editor = dynamic_cast<editDlg*>(window)) {
      editor->sendPacket = [weak, editor](const QString& action) {
        // The hook holds the feature weakly and does nothing once it has gone.
        if (auto d = weak.lock()) d->tcpStep(*editor, action);
      };
    }
    return window;
  };
}
