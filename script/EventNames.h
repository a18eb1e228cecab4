/*
 * Holds the script event names as text constants, grouped by the part of the program that raises
 * them, and repeats them all in one array for code that has to walk the full set. Each constant's
 * text equals its identifier. A name travels as text: addnotify stores it in a row of the event
 * table, on attaches a block to that row, and a window raises the event by passing the same text
 * to FireScriptEvent. The constants are inline, so every source file that includes them shares one
 * object per name.
 */
#pragma once
// The names of the script events, by who raises them.  Scripts bind to them
// with addnotify and on; the windows raise them with FireScriptEvent.

#include <array>

namespace ScriptEvents {

// Raised by the application (frame load, resize, shutdown, user toolbar, shared document routines).
inline constexpr char TN_EXECSCRIPT[] = "TN_EXECSCRIPT";
// The text in quotes is what scripts write, as in "addnotify TN_LOAD other", so changing it cuts
// off scripts that use the old spelling, while the compiler notices nothing. Renaming only the C++
// identifier would leave scripts alone but break the rule that both are spelled alike.
inline constexpr char TN_LOAD[] = "TN_LOAD";
// The new, open and save names do not cover the same kinds. ACTIVEX, CODE and STYLE have a name
// for new; those three and TEMPLATE have one for open; CODE, SCRIPT and STYLE have one for save. A
// script that waits for TN_SAVEACTIVEX or TN_OPENSCRIPT therefore waits for a name that is not in
// this set.
inline constexpr char TN_NEWACTIVEX[] = "TN_NEWACTIVEX";
inline constexpr char TN_NEWCODE[] = "TN_NEWCODE";
inline constexpr char TN_NEWSTYLE[] = "TN_NEWSTYLE";
inline constexpr char TN_OPENACTIVEX[] = "TN_OPENACTIVEX";
inline constexpr char TN_OPENCODE[] = "TN_OPENCODE";
inline constexpr char TN_OPENSTYLE[] = "TN_OPENSTYLE";
inline constexpr char TN_OPENTEMPLATE[] = "TN_OPENTEMPLATE";
// The same ending occurs under other prefixes, as in EXEC_RESIZE and PIC_RESIZE. They are separate
// events, told apart by the whole text, so a row for one of them does not stand for the others.
inline constexpr char TN_RESIZE[] = "TN_RESIZE";
inline constexpr char TN_SAVECODE[] = "TN_SAVECODE";
inline constexpr char TN_SAVESCRIPT[] = "TN_SAVESCRIPT";
inline constexpr char TN_SAVESTYLE[] = "TN_SAVESTYLE";
// The End Task list raises this after the user has answered Yes and just before it calls
// EndProgramNow, so a script bound to it runs while the program is still up. On that path no
// document is asked about first. A No answer raises nothing.
inline constexpr char TN_SHUTDOWN[] = "TN_SHUTDOWN";

// Raised by the frame's timers.
inline constexpr char TMR_LONG[] = "TMR_LONG";
// A script can also raise a name itself: raisemsg hands its first argument to FireScriptEvent as
// it stands, without putting it in upper case as addnotify does. "raisemsg TMR_SHORT" thus passes
// exactly the text of this constant, and "raisemsg tmr_short" passes a different one.
inline constexpr char TMR_SHORT[] = "TMR_SHORT";

// Raised by the code editor window.
inline constexpr char CE_ACTIVATE[] = "CE_ACTIVATE";
// The three editor groups share the endings ACTIVATE, LOAD and UNLOAD. CHANGE exists for CE and AX
// but not for SE, and EDITSEL, OPENSEL and REFRESH exist for CE alone, so a script meant for all
// three editors can count on the shared three only.
inline constexpr char CE_CHANGE[] = "CE_CHANGE";
inline constexpr char CE_EDITSEL[] = "CE_EDITSEL";
inline constexpr char CE_LOAD[] = "CE_LOAD";
inline constexpr char CE_OPENSEL[] = "CE_OPENSEL";
inline constexpr char CE_REFRESH[] = "CE_REFRESH";
inline constexpr char CE_UNLOAD[] = "CE_UNLOAD";

// Raised by the style sheet editor window.
inline constexpr char SE_ACTIVATE[] = "SE_ACTIVATE";
// With three names this is the smallest of the editor groups. In kAllNames it takes positions 23
// to 25, after 14 TN, 2 TMR and 7 CE names.
inline constexpr char SE_LOAD[] = "SE_LOAD";
inline constexpr char SE_UNLOAD[] = "SE_UNLOAD";

// Raised by the script editor window.
inline constexpr char AX_ACTIVATE[] = "AX_ACTIVATE";
// The AX names belong to the script editor window. The window in which a script runs has its own
// prefix, EXEC, further down, so AX_LOAD and EXEC_LOAD announce two different windows.
inline constexpr char AX_CHANGE[] = "AX_CHANGE";
inline constexpr char AX_LOAD[] = "AX_LOAD";
inline constexpr char AX_UNLOAD[] = "AX_UNLOAD";

// Raised by dialogs.
inline constexpr char DL_BUTTON_CANCEL[] = "DL_BUTTON_CANCEL";
// Dialog names are built as DL, the dialog, then what happened. LOAD, OK, CANCEL and UNLOAD are
// the usual endings, but a dialog need not have all four, so look a name up here before binding to
// it. The group is kept in byte order, in which a letter sorts before an underscore:
// DL_FRAMESET_CANCEL comes ahead of DL_FRAME_CANCEL.
inline constexpr char DL_BUTTON_LOAD[] = "DL_BUTTON_LOAD";
inline constexpr char DL_BUTTON_OK[] = "DL_BUTTON_OK";
inline constexpr char DL_BUTTON_UNLOAD[] = "DL_BUTTON_UNLOAD";
inline constexpr char DL_CHOOSEWIZ_CANCEL[] = "DL_CHOOSEWIZ_CANCEL";
inline constexpr char DL_CHOOSEWIZ_LOAD[] = "DL_CHOOSEWIZ_LOAD";
inline constexpr char DL_CHOOSEWIZ_OK[] = "DL_CHOOSEWIZ_OK";
inline constexpr char DL_CHOOSEWIZ_UNLOAD[] = "DL_CHOOSEWIZ_UNLOAD";
inline constexpr char DL_DOCUMENT_CANCEL[] = "DL_DOCUMENT_CANCEL";
inline constexpr char DL_DOCUMENT_LOAD[] = "DL_DOCUMENT_LOAD";
inline constexpr char DL_DOCUMENT_OK[] = "DL_DOCUMENT_OK";
inline constexpr char DL_DOCUMENT_UNLOAD[] = "DL_DOCUMENT_UNLOAD";
inline constexpr char DL_ELEMENT_CANCEL[] = "DL_ELEMENT_CANCEL";
inline constexpr char DL_ELEMENT_LOAD[] = "DL_ELEMENT_LOAD";
inline constexpr char DL_ELEMENT_OK[] = "DL_ELEMENT_OK";
inline constexpr char DL_ELEMENT_UNLOAD[] = "DL_ELEMENT_UNLOAD";
// Raised on every click on End Task, even with nothing selected. The handler first sets the cells
// hi and lo to the entry's handle and event name, for example "1" and "BTN_CLICK", or to empty
// text without a selection, so a script bound here can read what was ended.
inline constexpr char DL_ENDTASK_END[] = "DL_ENDTASK_END";
// Raised when the list is already filled. A row that a script adds in response goes into the table
// but not into the open list.
inline constexpr char DL_ENDTASK_LOAD[] = "DL_ENDTASK_LOAD";
// Raised once the modal showing is over, whichever way it ended, provided that the program is
// still running. The Cancel button has no name of its own here, so this is the event by which a
// script learns that the list was left.
inline constexpr char DL_ENDTASK_UNLOAD[] = "DL_ENDTASK_UNLOAD";
inline constexpr char DL_FIND_FIND[] = "DL_FIND_FIND";
inline constexpr char DL_FIND_LOAD[] = "DL_FIND_LOAD";
// This dialog has FIND and REPLACEALL in place of OK, and no CANCEL. A script that wants to know
// when it goes away has DL_FIND_UNLOAD to bind to.
inline constexpr char DL_FIND_REPLACEALL[] = "DL_FIND_REPLACEALL";
inline constexpr char DL_FIND_UNLOAD[] = "DL_FIND_UNLOAD";
// The one DL prefix with a single name. It sorts ahead of DL_FORM_CANCEL because "I" comes before
// the underscore, and it is a prefix of its own, not an ending of DL_FORM.
inline constexpr char DL_FORMINSTR_LOAD[] = "DL_FORMINSTR_LOAD";
inline constexpr char DL_FORM_CANCEL[] = "DL_FORM_CANCEL";
inline constexpr char DL_FORM_LOAD[] = "DL_FORM_LOAD";
inline constexpr char DL_FORM_OK[] = "DL_FORM_OK";
inline constexpr char DL_FORM_UNLOAD[] = "DL_FORM_UNLOAD";
inline constexpr char DL_FRAMESET_CANCEL[] = "DL_FRAMESET_CANCEL";
inline constexpr char DL_FRAMESET_LOAD[] = "DL_FRAMESET_LOAD";
inline constexpr char DL_FRAMESET_OK[] = "DL_FRAMESET_OK";
inline constexpr char DL_FRAMESET_UNLOAD[] = "DL_FRAMESET_UNLOAD";
inline constexpr char DL_FRAME_CANCEL[] = "DL_FRAME_CANCEL";
inline constexpr char DL_FRAME_LOAD[] = "DL_FRAME_LOAD";
inline constexpr char DL_FRAME_OK[] = "DL_FRAME_OK";
inline constexpr char DL_FRAME_UNLOAD[] = "DL_FRAME_UNLOAD";
inline constexpr char DL_IMAGE_CANCEL[] = "DL_IMAGE_CANCEL";
inline constexpr char DL_IMAGE_LOAD[] = "DL_IMAGE_LOAD";
inline constexpr char DL_IMAGE_OK[] = "DL_IMAGE_OK";
inline constexpr char DL_IMAGE_UNLOAD[] = "DL_IMAGE_UNLOAD";
inline constexpr char DL_IMPORT_CANCEL[] = "DL_IMPORT_CANCEL";
inline constexpr char DL_IMPORT_LOAD[] = "DL_IMPORT_LOAD";
inline constexpr char DL_IMPORT_OK[] = "DL_IMPORT_OK";
inline constexpr char DL_IMPORT_UNLOAD[] = "DL_IMPORT_UNLOAD";
inline constexpr char DL_INPUT_CANCEL[] = "DL_INPUT_CANCEL";
inline constexpr char DL_INPUT_LOAD[] = "DL_INPUT_LOAD";
inline constexpr char DL_INPUT_OK[] = "DL_INPUT_OK";
inline constexpr char DL_INPUT_UNLOAD[] = "DL_INPUT_UNLOAD";
inline constexpr char DL_INSPROC_CANCEL[] = "DL_INSPROC_CANCEL";
inline constexpr char DL_INSPROC_LOAD[] = "DL_INSPROC_LOAD";
inline constexpr char DL_INSPROC_OK[] = "DL_INSPROC_OK";
inline constexpr char DL_INSPROC_UNLOAD[] = "DL_INSPROC_UNLOAD";
inline constexpr char DL_LINK_CANCEL[] = "DL_LINK_CANCEL";
inline constexpr char DL_LINK_LOAD[] = "DL_LINK_LOAD";
inline constexpr char DL_LINK_OK[] = "DL_LINK_OK";
inline constexpr char DL_LINK_UNLOAD[] = "DL_LINK_UNLOAD";
inline constexpr char DL_MACRO_CANCEL[] = "DL_MACRO_CANCEL";
inline constexpr char DL_MACRO_LOAD[] = "DL_MACRO_LOAD";
// RUN takes the place that OK has in most of the dialog groups; there is no DL_MACRO_OK.
inline constexpr char DL_MACRO_RUN[] = "DL_MACRO_RUN";
inline constexpr char DL_MACRO_UNLOAD[] = "DL_MACRO_UNLOAD";
inline constexpr char DL_NEWPOPUP_CLICK[] = "DL_NEWPOPUP_CLICK";
inline constexpr char DL_NEWPOPUP_LOAD[] = "DL_NEWPOPUP_LOAD";
inline constexpr char DL_NEWPOPUP_UNLOAD[] = "DL_NEWPOPUP_UNLOAD";
inline constexpr char DL_OPTIONS_CANCEL[] = "DL_OPTIONS_CANCEL";
inline constexpr char DL_OPTIONS_LOAD[] = "DL_OPTIONS_LOAD";
inline constexpr char DL_OPTIONS_OK[] = "DL_OPTIONS_OK";
inline constexpr char DL_OPTIONS_UNLOAD[] = "DL_OPTIONS_UNLOAD";
inline constexpr char DL_PREV_LOAD[] = "DL_PREV_LOAD";
inline constexpr char DL_PREV_PREVIEW[] = "DL_PREV_PREVIEW";
inline constexpr char DL_PREV_UNLOAD[] = "DL_PREV_UNLOAD";
inline constexpr char DL_SELECT_CANCEL[] = "DL_SELECT_CANCEL";
inline constexpr char DL_SELECT_LOAD[] = "DL_SELECT_LOAD";
inline constexpr char DL_SELECT_OK[] = "DL_SELECT_OK";
inline constexpr char DL_SELECT_UNLOAD[] = "DL_SELECT_UNLOAD";
inline constexpr char DL_SPELL_LOAD[] = "DL_SPELL_LOAD";
inline constexpr char DL_SPELL_SORT[] = "DL_SPELL_SORT";
inline constexpr char DL_SPELL_UNLOAD[] = "DL_SPELL_UNLOAD";
// One of the endings found in one group only, like SORT for DL_SPELL and NEXT for DL_TIP. Code
// that splits a name at its underscores should therefore not expect a fixed set of last parts.
inline constexpr char DL_SYNTAX_EXT[] = "DL_SYNTAX_EXT";
inline constexpr char DL_SYNTAX_LOAD[] = "DL_SYNTAX_LOAD";
inline constexpr char DL_SYNTAX_UNLOAD[] = "DL_SYNTAX_UNLOAD";
inline constexpr char DL_TABLE_CANCEL[] = "DL_TABLE_CANCEL";
inline constexpr char DL_TABLE_LOAD[] = "DL_TABLE_LOAD";
inline constexpr char DL_TABLE_OK[] = "DL_TABLE_OK";
inline constexpr char DL_TABLE_UNLOAD[] = "DL_TABLE_UNLOAD";
inline constexpr char DL_TB_CANCEL[] = "DL_TB_CANCEL";
inline constexpr char DL_TB_LOAD[] = "DL_TB_LOAD";
inline constexpr char DL_TB_OK[] = "DL_TB_OK";
inline constexpr char DL_TB_UNLOAD[] = "DL_TB_UNLOAD";
inline constexpr char DL_TEXTAREA_CANCEL[] = "DL_TEXTAREA_CANCEL";
inline constexpr char DL_TEXTAREA_LOAD[] = "DL_TEXTAREA_LOAD";
inline constexpr char DL_TEXTAREA_OK[] = "DL_TEXTAREA_OK";
inline constexpr char DL_TEXTAREA_UNLOAD[] = "DL_TEXTAREA_UNLOAD";
inline constexpr char DL_TIP_LOAD[] = "DL_TIP_LOAD";
inline constexpr char DL_TIP_NEXT[] = "DL_TIP_NEXT";
inline constexpr char DL_TIP_UNLOAD[] = "DL_TIP_UNLOAD";
inline constexpr char DL_USERTAGS_LOAD[] = "DL_USERTAGS_LOAD";
inline constexpr char DL_USERTAGS_UNLOAD[] = "DL_USERTAGS_UNLOAD";
inline constexpr char DL_UTAGLIST_INSERT[] = "DL_UTAGLIST_INSERT";
inline constexpr char DL_UTAGLIST_LOAD[] = "DL_UTAGLIST_LOAD";
inline constexpr char DL_UTAGLIST_UNLOAD[] = "DL_UTAGLIST_UNLOAD";

// Raised by wizards.
inline constexpr char WZ_CORP_LOAD[] = "WZ_CORP_LOAD";
// The wizard names follow the pattern of the dialog names, in the same byte order. Seven of the
// fourteen wizards have LOAD and UNLOAD only: CORP, CUECARDS, DOC, LINKS, NORMAL, PERSONAL and
// SOFTWARE. For these a script can tell that the wizard came and went, but not by name whether it
// was accepted or cancelled.
inline constexpr char WZ_CORP_UNLOAD[] = "WZ_CORP_UNLOAD";
inline constexpr char WZ_CUECARDS_LOAD[] = "WZ_CUECARDS_LOAD";
inline constexpr char WZ_CUECARDS_UNLOAD[] = "WZ_CUECARDS_UNLOAD";
inline constexpr char WZ_DOC_LOAD[] = "WZ_DOC_LOAD";
inline constexpr char WZ_DOC_UNLOAD[] = "WZ_DOC_UNLOAD";
inline constexpr char WZ_FORM_CANCEL[] = "WZ_FORM_CANCEL";
inline constexpr char WZ_FORM_LOAD[] = "WZ_FORM_LOAD";
inline constexpr char WZ_FORM_OK[] = "WZ_FORM_OK";
inline constexpr char WZ_FORM_UNLOAD[] = "WZ_FORM_UNLOAD";
inline constexpr char WZ_FRAME_CANCEL[] = "WZ_FRAME_CANCEL";
inline constexpr char WZ_FRAME_LOAD[] = "WZ_FRAME_LOAD";
inline constexpr char WZ_FRAME_OK[] = "WZ_FRAME_OK";
inline constexpr char WZ_FRAME_UNLOAD[] = "WZ_FRAME_UNLOAD";
inline constexpr char WZ_INSERT_CANCEL[] = "WZ_INSERT_CANCEL";
// The wizard is called INSERT and so is its accepting event, hence the doubled word. It stands
// where OK stands in WZ_FORM, WZ_FRAME, WZ_LIST, WZ_SCRIPT, WZ_START and WZ_TABLE.
inline constexpr char WZ_INSERT_INSERT[] = "WZ_INSERT_INSERT";
inline constexpr char WZ_INSERT_LOAD[] = "WZ_INSERT_LOAD";
inline constexpr char WZ_INSERT_UNLOAD[] = "WZ_INSERT_UNLOAD";
inline constexpr char WZ_LINKS_LOAD[] = "WZ_LINKS_LOAD";
inline constexpr char WZ_LINKS_UNLOAD[] = "WZ_LINKS_UNLOAD";
inline constexpr char WZ_LIST_CANCEL[] = "WZ_LIST_CANCEL";
inline constexpr char WZ_LIST_LOAD[] = "WZ_LIST_LOAD";
inline constexpr char WZ_LIST_OK[] = "WZ_LIST_OK";
inline constexpr char WZ_LIST_UNLOAD[] = "WZ_LIST_UNLOAD";
inline constexpr char WZ_NORMAL_LOAD[] = "WZ_NORMAL_LOAD";
inline constexpr char WZ_NORMAL_UNLOAD[] = "WZ_NORMAL_UNLOAD";
inline constexpr char WZ_PERSONAL_LOAD[] = "WZ_PERSONAL_LOAD";
inline constexpr char WZ_PERSONAL_UNLOAD[] = "WZ_PERSONAL_UNLOAD";
inline constexpr char WZ_SCRIPT_CANCEL[] = "WZ_SCRIPT_CANCEL";
inline constexpr char WZ_SCRIPT_LOAD[] = "WZ_SCRIPT_LOAD";
inline constexpr char WZ_SCRIPT_OK[] = "WZ_SCRIPT_OK";
inline constexpr char WZ_SCRIPT_UNLOAD[] = "WZ_SCRIPT_UNLOAD";
// An ending that no other wizard has, in addition to the usual four. It comes after UNLOAD because
// the group is sorted by text, so its place says nothing about when it is raised.
inline constexpr char WZ_SCRIPT_USER[] = "WZ_SCRIPT_USER";
inline constexpr char WZ_SOFTWARE_LOAD[] = "WZ_SOFTWARE_LOAD";
inline constexpr char WZ_SOFTWARE_UNLOAD[] = "WZ_SOFTWARE_UNLOAD";
inline constexpr char WZ_START_CANCEL[] = "WZ_START_CANCEL";
inline constexpr char WZ_START_LOAD[] = "WZ_START_LOAD";
inline constexpr char WZ_START_OK[] = "WZ_START_OK";
inline constexpr char WZ_START_UNLOAD[] = "WZ_START_UNLOAD";
inline constexpr char WZ_TABLE_CANCEL[] = "WZ_TABLE_CANCEL";
inline constexpr char WZ_TABLE_LOAD[] = "WZ_TABLE_LOAD";
inline constexpr char WZ_TABLE_OK[] = "WZ_TABLE_OK";
inline constexpr char WZ_TABLE_UNLOAD[] = "WZ_TABLE_UNLOAD";

// Raised by the style and object galleries.
inline constexpr char GAL_STYLE_CANCEL[] = "GAL_STYLE_CANCEL";
// The two galleries do not share a prefix: the style gallery uses GAL and the object gallery GL. A
// search for names that begin with "GAL_" finds four of the eight. Both have the same four
// endings.
inline constexpr char GAL_STYLE_LOAD[] = "GAL_STYLE_LOAD";
inline constexpr char GAL_STYLE_OK[] = "GAL_STYLE_OK";
inline constexpr char GAL_STYLE_UNLOAD[] = "GAL_STYLE_UNLOAD";
inline constexpr char GL_OBJ_CANCEL[] = "GL_OBJ_CANCEL";
inline constexpr char GL_OBJ_LOAD[] = "GL_OBJ_LOAD";
inline constexpr char GL_OBJ_OK[] = "GL_OBJ_OK";
inline constexpr char GL_OBJ_UNLOAD[] = "GL_OBJ_UNLOAD";

// Raised by the collaboration windows.
inline constexpr char DV_BEGINSHARE[] = "DV_BEGINSHARE";
// Three of the subjects in this group have several names, CHAT, PROPS and PROTOCOL, while
// BEGINSHARE and ENDSHARE stand alone. PROPS and PROTOCOL have a CANCEL but no OK.
inline constexpr char DV_CHAT_CHANGE[] = "DV_CHAT_CHANGE";
inline constexpr char DV_CHAT_LOAD[] = "DV_CHAT_LOAD";
inline constexpr char DV_CHAT_SAY[] = "DV_CHAT_SAY";
inline constexpr char DV_CHAT_UNLOAD[] = "DV_CHAT_UNLOAD";
inline constexpr char DV_ENDSHARE[] = "DV_ENDSHARE";
inline constexpr char DV_PROPS_CANCEL[] = "DV_PROPS_CANCEL";
inline constexpr char DV_PROPS_LOAD[] = "DV_PROPS_LOAD";
inline constexpr char DV_PROPS_UNLOAD[] = "DV_PROPS_UNLOAD";
inline constexpr char DV_PROTOCOL_CANCEL[] = "DV_PROTOCOL_CANCEL";
// LAN and TCP each have an ACTIVE and an INACTIVE name, so a script that follows the state of one
// of them needs two rows, one per name.
inline constexpr char DV_PROTOCOL_LANACTIVE[] = "DV_PROTOCOL_LANACTIVE";
inline constexpr char DV_PROTOCOL_LANINACTIVE[] = "DV_PROTOCOL_LANINACTIVE";
inline constexpr char DV_PROTOCOL_LOAD[] = "DV_PROTOCOL_LOAD";
inline constexpr char DV_PROTOCOL_TCPACTIVE[] = "DV_PROTOCOL_TCPACTIVE";
inline constexpr char DV_PROTOCOL_TCPINACTIVE[] = "DV_PROTOCOL_TCPINACTIVE";
inline constexpr char DV_PROTOCOL_UNLOAD[] = "DV_PROTOCOL_UNLOAD";

// Raised by the script window.
inline constexpr char EXEC_INIT[] = "EXEC_INIT";
// From here the order is no longer alphabetical: INIT and LOAD stand ahead of ACTIVATE. kAllNames
// repeats this order, so a binary search over it would miss names; search it from front to back or
// sort a copy first.
inline constexpr char EXEC_LOAD[] = "EXEC_LOAD";
inline constexpr char EXEC_ACTIVATE[] = "EXEC_ACTIVATE";
// The editor groups have ACTIVATE without a counterpart; DEACTIVATE exists for the script window
// alone.
inline constexpr char EXEC_DEACTIVATE[] = "EXEC_DEACTIVATE";
inline constexpr char EXEC_GOTFOCUS[] = "EXEC_GOTFOCUS";
inline constexpr char EXEC_LOSTFOCUS[] = "EXEC_LOSTFOCUS";
inline constexpr char EXEC_RESIZE[] = "EXEC_RESIZE";
inline constexpr char EXEC_PAINT[] = "EXEC_PAINT";
inline constexpr char EXEC_CLICK[] = "EXEC_CLICK";
inline constexpr char EXEC_DBLCLICK[] = "EXEC_DBLCLICK";
inline constexpr char EXEC_KEYDOWN[] = "EXEC_KEYDOWN";
inline constexpr char EXEC_KEYPRESS[] = "EXEC_KEYPRESS";
inline constexpr char EXEC_KEYUP[] = "EXEC_KEYUP";
inline constexpr char EXEC_MOUSEDOWN[] = "EXEC_MOUSEDOWN";
inline constexpr char EXEC_MOUSEMOVE[] = "EXEC_MOUSEMOVE";
inline constexpr char EXEC_MOUSEUP[] = "EXEC_MOUSEUP";
inline constexpr char EXEC_UNLOAD[] = "EXEC_UNLOAD";

// Raised by the script window's controls (raised with FireControlEvent).
inline constexpr char BTN_CLICK[] = "BTN_CLICK";
// For a control the handle says which one is meant: the row with event BTN_CLICK and handle "1"
// belongs to button 1. A script binds to it with "on BTN_CLICK 1", and the same name with another
// handle is another row. Removing the row leaves the button in place, but a click on it then runs
// no block.
inline constexpr char BTN_GOTFOCUS[] = "BTN_GOTFOCUS";
inline constexpr char BTN_LOSTFOCUS[] = "BTN_LOSTFOCUS";
inline constexpr char BTN_MOUSEDOWN[] = "BTN_MOUSEDOWN";
inline constexpr char BTN_MOUSEMOVE[] = "BTN_MOUSEMOVE";
inline constexpr char BTN_MOUSEUP[] = "BTN_MOUSEUP";
// Labels and images have the same five endings: CLICK, DBLCLICK and the three for the mouse. PIC
// has these and also PAINT and RESIZE. BTN has no DBLCLICK.
inline constexpr char LBL_CLICK[] = "LBL_CLICK";
inline constexpr char LBL_DBLCLICK[] = "LBL_DBLCLICK";
inline constexpr char LBL_MOUSEDOWN[] = "LBL_MOUSEDOWN";
inline constexpr char LBL_MOUSEMOVE[] = "LBL_MOUSEMOVE";
inline constexpr char LBL_MOUSEUP[] = "LBL_MOUSEUP";
inline constexpr char PIC_CLICK[] = "PIC_CLICK";
inline constexpr char PIC_DBLCLICK[] = "PIC_DBLCLICK";
inline constexpr char PIC_MOUSEDOWN[] = "PIC_MOUSEDOWN";
inline constexpr char PIC_MOUSEMOVE[] = "PIC_MOUSEMOVE";
inline constexpr char PIC_MOUSEUP[] = "PIC_MOUSEUP";
inline constexpr char PIC_PAINT[] = "PIC_PAINT";
inline constexpr char PIC_RESIZE[] = "PIC_RESIZE";
inline constexpr char IMG_CLICK[] = "IMG_CLICK";
inline constexpr char IMG_DBLCLICK[] = "IMG_DBLCLICK";
inline constexpr char IMG_MOUSEDOWN[] = "IMG_MOUSEDOWN";
inline constexpr char IMG_MOUSEMOVE[] = "IMG_MOUSEMOVE";
inline constexpr char IMG_MOUSEUP[] = "IMG_MOUSEUP";
inline constexpr char LST_CLICK[] = "LST_CLICK";
inline constexpr char LST_DBLCLICK[] = "LST_DBLCLICK";
inline constexpr char LST_SCROLL[] = "LST_SCROLL";
// Found under LST only. SCROLL is shared with COM, HSB and VSB.
inline constexpr char LST_ITEMCHECK[] = "LST_ITEMCHECK";
inline constexpr char LST_MOUSEDOWN[] = "LST_MOUSEDOWN";
inline constexpr char LST_MOUSEMOVE[] = "LST_MOUSEMOVE";
inline constexpr char LST_MOUSEUP[] = "LST_MOUSEUP";
// TXT and TXA carry the same eleven endings, so a change to one group usually needs its twin in
// the other. Among the controls they alone have the three key names, and only they and BTN have
// the focus names.
inline constexpr char TXT_CHANGE[] = "TXT_CHANGE";
inline constexpr char TXT_CLICK[] = "TXT_CLICK";
inline constexpr char TXT_DBLCLICK[] = "TXT_DBLCLICK";
inline constexpr char TXT_GOTFOCUS[] = "TXT_GOTFOCUS";
inline constexpr char TXT_LOSTFOCUS[] = "TXT_LOSTFOCUS";
inline constexpr char TXT_KEYDOWN[] = "TXT_KEYDOWN";
inline constexpr char TXT_KEYPRESS[] = "TXT_KEYPRESS";
inline constexpr char TXT_KEYUP[] = "TXT_KEYUP";
inline constexpr char TXT_MOUSEDOWN[] = "TXT_MOUSEDOWN";
inline constexpr char TXT_MOUSEMOVE[] = "TXT_MOUSEMOVE";
inline constexpr char TXT_MOUSEUP[] = "TXT_MOUSEUP";
inline constexpr char TXA_CHANGE[] = "TXA_CHANGE";
inline constexpr char TXA_CLICK[] = "TXA_CLICK";
inline constexpr char TXA_DBLCLICK[] = "TXA_DBLCLICK";
inline constexpr char TXA_GOTFOCUS[] = "TXA_GOTFOCUS";
inline constexpr char TXA_LOSTFOCUS[] = "TXA_LOSTFOCUS";
inline constexpr char TXA_KEYDOWN[] = "TXA_KEYDOWN";
inline constexpr char TXA_KEYPRESS[] = "TXA_KEYPRESS";
inline constexpr char TXA_KEYUP[] = "TXA_KEYUP";
inline constexpr char TXA_MOUSEDOWN[] = "TXA_MOUSEDOWN";
inline constexpr char TXA_MOUSEMOVE[] = "TXA_MOUSEMOVE";
inline constexpr char TXA_MOUSEUP[] = "TXA_MOUSEUP";
// CHK and OPT have the same four endings, CLICK and the three for the mouse, with no CHANGE; a
// script follows their state through CLICK.
inline constexpr char CHK_CLICK[] = "CHK_CLICK";
inline constexpr char CHK_MOUSEDOWN[] = "CHK_MOUSEDOWN";
inline constexpr char CHK_MOUSEMOVE[] = "CHK_MOUSEMOVE";
inline constexpr char CHK_MOUSEUP[] = "CHK_MOUSEUP";
inline constexpr char OPT_CLICK[] = "OPT_CLICK";
inline constexpr char OPT_MOUSEDOWN[] = "OPT_MOUSEDOWN";
inline constexpr char OPT_MOUSEMOVE[] = "OPT_MOUSEMOVE";
inline constexpr char OPT_MOUSEUP[] = "OPT_MOUSEUP";
// COM, HSB and VSB have no mouse, key or focus names. CHANGE and SCROLL are common to the three,
// and COM adds CLICK and DBLCLICK.
inline constexpr char COM_CHANGE[] = "COM_CHANGE";
inline constexpr char COM_CLICK[] = "COM_CLICK";
inline constexpr char COM_DBLCLICK[] = "COM_DBLCLICK";
inline constexpr char COM_SCROLL[] = "COM_SCROLL";
inline constexpr char HSB_CHANGE[] = "HSB_CHANGE";
inline constexpr char HSB_SCROLL[] = "HSB_SCROLL";
inline constexpr char VSB_CHANGE[] = "VSB_CHANGE";
// The last name, and so position 281 of the 282 in kAllNames. A new name has to be added in three
// places: its constant, the array and the array's size. If the size is too small the build fails,
// but if it is too large the spare places are filled with null pointers without a message, and a
// loop that reads every element as text would then meet one.
inline constexpr char VSB_SCROLL[] = "VSB_SCROLL";

// Every name above.
inline constexpr std::array<const char*, 282> kAllNames = {
    TN_EXECSCRIPT, TN_LOAD, TN_NEWACTIVEX, TN_NEWCODE, TN_NEWSTYLE, TN_OPENACTIVEX, TN_OPENCODE, TN_OPENSTYLE,
    TN_OPENTEMPLATE, TN_RESIZE, TN_SAVECODE, TN_SAVESCRIPT, TN_SAVESTYLE, TN_SHUTDOWN, TMR_LONG, TMR_SHORT,
    CE_ACTIVATE, CE_CHANGE, CE_EDITSEL, CE_LOAD, CE_OPENSEL, CE_REFRESH, CE_UNLOAD, SE_ACTIVATE, SE_LOAD,
    SE_UNLOAD, AX_ACTIVATE, AX_CHANGE, AX_LOAD, AX_UNLOAD, DL_BUTTON_CANCEL, DL_BUTTON_LOAD, DL_BUTTON_OK,
    DL_BUTTON_UNLOAD, DL_CHOOSEWIZ_CANCEL, DL_CHOOSEWIZ_LOAD, DL_CHOOSEWIZ_OK, DL_CHOOSEWIZ_UNLOAD,
    DL_DOCUMENT_CANCEL, DL_DOCUMENT_LOAD, DL_DOCUMENT_OK, DL_DOCUMENT_UNLOAD, DL_ELEMENT_CANCEL,
    DL_ELEMENT_LOAD, DL_ELEMENT_OK, DL_ELEMENT_UNLOAD, DL_ENDTASK_END, DL_ENDTASK_LOAD, DL_ENDTASK_UNLOAD,
    DL_FIND_FIND, DL_FIND_LOAD, DL_FIND_REPLACEALL, DL_FIND_UNLOAD, DL_FORMINSTR_LOAD, DL_FORM_CANCEL,
    DL_FORM_LOAD, DL_FORM_OK, DL_FORM_UNLOAD, DL_FRAMESET_CANCEL, DL_FRAMESET_LOAD, DL_FRAMESET_OK,
    DL_FRAMESET_UNLOAD, DL_FRAME_CANCEL, DL_FRAME_LOAD, DL_FRAME_OK, DL_FRAME_UNLOAD, DL_IMAGE_CANCEL,
    DL_IMAGE_LOAD, DL_IMAGE_OK, DL_IMAGE_UNLOAD, DL_IMPORT_CANCEL, DL_IMPORT_LOAD, DL_IMPORT_OK,
    DL_IMPORT_UNLOAD, DL_INPUT_CANCEL, DL_INPUT_LOAD, DL_INPUT_OK, DL_INPUT_UNLOAD, DL_INSPROC_CANCEL,
    DL_INSPROC_LOAD, DL_INSPROC_OK, DL_INSPROC_UNLOAD, DL_LINK_CANCEL, DL_LINK_LOAD, DL_LINK_OK,
    DL_LINK_UNLOAD, DL_MACRO_CANCEL, DL_MACRO_LOAD, DL_MACRO_RUN, DL_MACRO_UNLOAD, DL_NEWPOPUP_CLICK,
    DL_NEWPOPUP_LOAD, DL_NEWPOPUP_UNLOAD, DL_OPTIONS_CANCEL, DL_OPTIONS_LOAD, DL_OPTIONS_OK,
    DL_OPTIONS_UNLOAD, DL_PREV_LOAD, DL_PREV_PREVIEW, DL_PREV_UNLOAD, DL_SELECT_CANCEL, DL_SELECT_LOAD,
    DL_SELECT_OK, DL_SELECT_UNLOAD, DL_SPELL_LOAD, DL_SPELL_SORT, DL_SPELL_UNLOAD, DL_SYNTAX_EXT,
    DL_SYNTAX_LOAD, DL_SYNTAX_UNLOAD, DL_TABLE_CANCEL, DL_TABLE_LOAD, DL_TABLE_OK, DL_TABLE_UNLOAD,
    DL_TB_CANCEL, DL_TB_LOAD, DL_TB_OK, DL_TB_UNLOAD, DL_TEXTAREA_CANCEL, DL_TEXTAREA_LOAD, DL_TEXTAREA_OK,
    DL_TEXTAREA_UNLOAD, DL_TIP_LOAD, DL_TIP_NEXT, DL_TIP_UNLOAD, DL_USERTAGS_LOAD, DL_USERTAGS_UNLOAD,
    DL_UTAGLIST_INSERT, DL_UTAGLIST_LOAD, DL_UTAGLIST_UNLOAD, WZ_CORP_LOAD, WZ_CORP_UNLOAD, WZ_CUECARDS_LOAD,
    WZ_CUECARDS_UNLOAD, WZ_DOC_LOAD, WZ_DOC_UNLOAD, WZ_FORM_CANCEL, WZ_FORM_LOAD, WZ_FORM_OK, WZ_FORM_UNLOAD,
    WZ_FRAME_CANCEL, WZ_FRAME_LOAD, WZ_FRAME_OK, WZ_FRAME_UNLOAD, WZ_INSERT_CANCEL, WZ_INSERT_INSERT,
    WZ_INSERT_LOAD, WZ_INSERT_UNLOAD, WZ_LINKS_LOAD, WZ_LINKS_UNLOAD, WZ_LIST_CANCEL, WZ_LIST_LOAD,
    WZ_LIST_OK, WZ_LIST_UNLOAD, WZ_NORMAL_LOAD, WZ_NORMAL_UNLOAD, WZ_PERSONAL_LOAD, WZ_PERSONAL_UNLOAD,
    WZ_SCRIPT_CANCEL, WZ_SCRIPT_LOAD, WZ_SCRIPT_OK, WZ_SCRIPT_UNLOAD, WZ_SCRIPT_USER, WZ_SOFTWARE_LOAD,
    WZ_SOFTWARE_UNLOAD, WZ_START_CANCEL, WZ_START_LOAD, WZ_START_OK, WZ_START_UNLOAD, WZ_TABLE_CANCEL,
    WZ_TABLE_LOAD, WZ_TABLE_OK, WZ_TABLE_UNLOAD, GAL_STYLE_CANCEL, GAL_STYLE_LOAD, GAL_STYLE_OK,
    GAL_STYLE_UNLOAD, GL_OBJ_CANCEL, GL_OBJ_LOAD, GL_OBJ_OK, GL_OBJ_UNLOAD, DV_BEGINSHARE, DV_CHAT_CHANGE,
    DV_CHAT_LOAD, DV_CHAT_SAY, DV_CHAT_UNLOAD, DV_ENDSHARE, DV_PROPS_CANCEL, DV_PROPS_LOAD, DV_PROPS_UNLOAD,
    DV_PROTOCOL_CANCEL, DV_PROTOCOL_LANACTIVE, DV_PROTOCOL_LANINACTIVE, DV_PROTOCOL_LOAD,
    DV_PROTOCOL_TCPACTIVE, DV_PROTOCOL_TCPINACTIVE, DV_PROTOCOL_UNLOAD, EXEC_INIT, EXEC_LOAD, EXEC_ACTIVATE,
    EXEC_DEACTIVATE, EXEC_GOTFOCUS, EXEC_LOSTFOCUS, EXEC_RESIZE, EXEC_PAINT, EXEC_CLICK, EXEC_DBLCLICK,
    EXEC_KEYDOWN, EXEC_KEYPRESS, EXEC_KEYUP, EXEC_MOUSEDOWN, EXEC_MOUSEMOVE, EXEC_MOUSEUP, EXEC_UNLOAD,
    BTN_CLICK, BTN_GOTFOCUS, BTN_LOSTFOCUS, BTN_MOUSEDOWN, BTN_MOUSEMOVE, BTN_MOUSEUP, LBL_CLICK,
    LBL_DBLCLICK, LBL_MOUSEDOWN, LBL_MOUSEMOVE, LBL_MOUSEUP, PIC_CLICK, PIC_DBLCLICK, PIC_MOUSEDOWN,
    PIC_MOUSEMOVE, PIC_MOUSEUP, PIC_PAINT, PIC_RESIZE, IMG_CLICK, IMG_DBLCLICK, IMG_MOUSEDOWN, IMG_MOUSEMOVE,
    IMG_MOUSEUP, LST_CLICK, LST_DBLCLICK, LST_SCROLL, LST_ITEMCHECK, LST_MOUSEDOWN, LST_MOUSEMOVE,
    LST_MOUSEUP, TXT_CHANGE, TXT_CLICK, TXT_DBLCLICK, TXT_GOTFOCUS, TXT_LOSTFOCUS, TXT_KEYDOWN, TXT_KEYPRESS,
    TXT_KEYUP, TXT_MOUSEDOWN, TXT_MOUSEMOVE, TXT_MOUSEUP, TXA_CHANGE, TXA_CLICK, TXA_DBLCLICK, TXA_GOTFOCUS,
    TXA_LOSTFOCUS, TXA_KEYDOWN, TXA_KEYPRESS, TXA_KEYUP, TXA_MOUSEDOWN, TXA_MOUSEMOVE, TXA_MOUSEUP, CHK_CLICK,
    CHK_MOUSEDOWN, CHK_MOUSEMOVE, CHK_MOUSEUP, OPT_CLICK, OPT_MOUSEDOWN, OPT_MOUSEMOVE, OPT_MOUSEUP,
    COM_CHANGE, COM_CLICK, COM_DBLCLICK, COM_SCROLL, HSB_CHANGE, HSB_SCROLL, VSB_CHANGE, VSB_SCROLL,
};

}  // namespace ScriptEvents
