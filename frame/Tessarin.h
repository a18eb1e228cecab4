#pragma once
// The program's one MDI frame window: every document window is its child.
// It carries the menus, the File and Format toolbars, the hyperlink bar, the
// user toolbar and the status bar, and hosts the frame's timers.  Its load
// builds all of that and acts on the command line; closing it lets each
// document ask about unsaved changes and then runs the shutdown.

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>

class Application;
class DocumentWindow;
class FrameMenus;
class FrameToolbars;
class HyperlinkBar;
class ProgressWindow;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QStackedWidget;
class RecentFileMenu;
class ToolsMenu;
class UserToolbar;
namespace kestova {
class Toolbar3d;
}

class Tessarin : public QMainWindow {
  Q_OBJECT
 public:
  static const QString kCaption;  // "Marlowen Tessarin 97"

  explicit Tessarin(Application& app);
  ~Tessarin() override;

  // --- Events ------------------------------------------------------------
  void Form_Load();
  // The shutdown; by then every document window has been closed.
  void Form_Unload();
  void Form_Resize();
  void Form_Activate();
  void Form_MouseMove();
  void tmrShort_Timer();
  void tmrLong_Timer();
  void Timer3_Timer();
  void Timer2_Timer();
  // panel: 1 to 6, left to right.
  void Statbar_PanelClick(int panel);

  // --- Public methods other windows use ----------------------------------
  void OpenDlg();
  void ProjectSave();
  void InitUserTB();
  void LoadMRUs();
  void DeleteMRUs();
  void UpdateMRUs(const QString& path);
  void CheckTools();

  // --- Document windows --------------------------------------------------
  void addDocument(DocumentWindow* window);
  DocumentWindow* activeDocument() const;
  QList<DocumentWindow*> documents() const;
  QMdiArea* mdiArea() const { return mdi_; }
  void tileHorizontally();
  void arrangeIcons();
  // The menu bar in use: the frame's, or the active document window's own.
  QMenuBar* currentMenuBar() const;

  // --- Controls ----------------------------------------------------------
  kestova::Toolbar3d* Toolbar1() const;
  kestova::Toolbar3d* Toolbar2() const;
  HyperlinkBar* ToolbarHyperlinks() const;
  UserToolbar* ToolbarUser() const;
  FrameMenus& menus() { return *menus_; }
  FrameToolbars& toolbars() { return *bars_; }
  RecentFileMenu& recentFiles() { return *mru_; }
  ToolsMenu& tools() { return *tools_; }
  QLabel* panel(int number) const { return panels_[static_cast<size_t>(number - 1)]; }
  ProgressWindow& progressWindow();

  QTimer tmrShort;
  QTimer tmrLong;
  QTimer Timer3;
  QTimer Timer2;
  QTimer Timer1;
  QTimer tmrDuovellNetVars;

  // Whether a collaboration log-on is active; the server-folder exchange
  // waits for it.
  bool duovellLoggedOn() const { return false; }
  bool unloaded() const { return unloaded_; }
  // The load has run to its end (TN_LOAD included).
  bool loadEnded() const { return loadEnded_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showKeyLocks();
  bool documentsContain(DocumentWindow* window) const;

 private:
  void buildStatusBar();
  void onSubWindowActivated(QMdiSubWindow* window);
  void forgetSubWindow(QMdiSubWindow* window);
  // The title on screen names a maximised active child ("... - [caption]");
  // the frame's Caption stays as it is.
  void showChildCaption();
  void applyStartWith();
  void runStartupScripts();

  Application& app_;
  QMdiArea* mdi_ = nullptr;
  QStackedWidget* menuPlace_ = nullptr;
  QMenuBar* documentMenuBar_ = nullptr;
  FrameMenus* menus_ = nullptr;
  FrameToolbars* bars_ = nullptr;
  RecentFileMenu* mru_ = nullptr;
  ToolsMenu* tools_ = nullptr;
  std::array<QLabel*, 6> panels_{};
  DocumentWindow* lastActive_ = nullptr;
  QPointer<ProgressWindow> progress_;
  QHash<QMdiSubWindow*, DocumentWindow*> documents_;
  bool loaded_ = false;
  bool unloaded_ = false;
  bool loadEnded_ = false;
};
