/*
 * Builds each message from a literal as a QString returned by value. ScriptNumbers and
 * ScriptPicture put these texts into the error field of their results, where an empty string means
 * success, so none of them may ever be empty. Their tests compare the texts word for word.
 */
#pragma once
// The texts the engine shows: its own messages and the descriptions of the
// platform failures that end a run.

#include <QString>

namespace ScriptMessages {

// The platform's descriptions, shown after "The script was aborted due to the
// following reason:".
inline QString typeMismatch() { return QStringLiteral("Type mismatch"); }
inline QString overflow() { return QStringLiteral("Overflow"); }
inline QString divisionByZero() { return QStringLiteral("Division by zero"); }
inline QString fileNotFound() { return QStringLiteral("File not found"); }
inline QString pathNotFound() { return QStringLiteral("Path not found"); }
inline QString permissionDenied() { return QStringLiteral("Permission denied"); }
inline QString badFileNumber() { return QStringLiteral("Bad file name or number"); }
inline QString badFileMode() { return QStringLiteral("Bad file mode"); }
inline QString inputPastEnd() { return QStringLiteral("Input past end of file"); }
inline QString deviceError() { return QStringLiteral("Device I/O error"); }
inline QString noObject() { return QStringLiteral("Object variable or With block variable not set"); }
inline QString notSupported() { return QStringLiteral("Object doesn't support this property or method"); }
inline QString invalidPropertyValue() { return QStringLiteral("Invalid property value"); }
inline QString printerError() { return QStringLiteral("Printer error"); }
inline QString invalidArgument() { return QStringLiteral("Invalid procedure call or argument"); }
inline QString alreadyLoaded() { return QStringLiteral("Object already loaded"); }
inline QString invalidPicture() { return QStringLiteral("Invalid picture"); }
// The index takes the place of %1: noControl(3) names element '3'.
inline QString noControl(int index) {
  return QStringLiteral("Control array element '%1' doesn't exist").arg(index);
}
// The 64 is typed into the text and repeats ScriptRuntime::kMaxNestedRuns; a change to that limit
// has to be made here as well.
inline QString tooDeep() {
  return QStringLiteral("Too many scripts are running inside one another (at most 64 at once).");
}

// Ends with two line breaks, so a reason appended directly stands below a blank line.
inline QString abortedPrefix() {
  return QStringLiteral("The script was aborted due to the following reason:\r\n\r\n");
}

}  // namespace ScriptMessages
