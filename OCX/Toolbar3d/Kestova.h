#pragma once
// The control's identity.  Hosts that bind late (scripts, the registration
// of classes) find the control, its entry class and its members by these
// identifiers, so they never change.

#include <QtGlobal>

namespace kestova {

inline constexpr const char* kTypeLibraryId = "{99F0D8DE-FF81-11D0-B9ED-004005312D1E}";
inline constexpr const char* kToolbar3dClassId = "{217DCA93-0020-11D1-B9ED-004005312D1E}";
inline constexpr const char* kToolbar3dProgId = "Kestova.Toolbar3d";
inline constexpr const char* kDispatchInterfaceId = "{D4D376FB-05B2-11D1-B9ED-004005312D1E}";
inline constexpr const char* kEventInterfaceId = "{D4D376FC-05B2-11D1-B9ED-004005312D1E}";
inline constexpr const char* kButtonClassId = "{217DCA95-0020-11D1-B9ED-004005312D1E}";
inline constexpr const char* kGeneralPageClassId = "{217DCA98-0020-11D1-B9ED-004005312D1E}";

// Members of the control in slot order.
enum class DispId : quint32 {
  Buttons = 0x40030000,
  AddItem = 0x60030005,
  RemoveItem = 0x60030006,
  Display = 0x60030007,
  LoadButtons = 0x60030009,
  Tall = 0x68030004,
  ButtonHeight = 0x68030003,
  ButtonWidth = 0x68030002,
  BarBackColor = 0x68030001,
  AllowButtonDrag = 0x68030000,
  IndexFromKey = 0x6003002B,
  KeyFromIndex = 0x6003002C,
  SwapButtons = 0x6003002D,
  RedrawFast = 0x6003002E,
  SaveButtonOrder = 0x6003002F,
  LoadButtonOrder = 0x60030030,
  LastButtonLeft = 0x40030001,
  LastButtonTop = 0x40030002,
  EditButtons = 0x60030053,
};

// Events; the number of each is its dispatch identifier.
enum class EventId : int {
  ButtonClick = 1,
  ButtonPopup,
  ButtonGotFocus,
  ButtonLostFocus,
  ButtonMouseMove,
  ButtonMouseDown,
  ButtonMouseUp,
  SizebarClick,
  SizebarDblClick,
  SizebarMouseDown,
  SizebarMouseUp,
  SizebarMouseMove,
  PanelClick,
  PanelMouseDown,
  PanelMouseUp,
  PanelMouseMove,
  PanelDblClick,
  SepClick,
  SepDblClick,
  SepMouseDown,
  SepMouseUp,
  SepMouseMove,
  ButtonDrop,
  ButtonDragOver,
  NeedRedraw,
};

// Target keys of a drop on the parts of the bar that are not buttons.
inline constexpr const char* kTargetSizebar = "_sizebar";
inline constexpr const char* kTargetMain = "_main";
inline constexpr const char* kTargetSep = "_sep";

// Entry kinds as hosts pass them.
inline constexpr qint16 kButtonEntry = 0;
inline constexpr qint16 kSeparatorEntry = 1;

}  // namespace kestova
