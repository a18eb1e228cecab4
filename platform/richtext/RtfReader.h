#pragma once
// Reads RTF written by us, by word processors and by the platform's own rich
// text control.  The input is outside input: nesting and size are bounded,
// control words and destinations we do not know are skipped, and a malformed
// file is an error, never a crash.
#include <QByteArray>
#include <QString>

#include <optional>

#include "platform/richtext/RichContent.h"

namespace richtext {

struct RtfReadResult {
  std::optional<RichContent> content;  // empty when the input is not readable RTF
  QString error;
};

constexpr int kRtfMaxDepth = 200;
// About this many bytes apart the writer starts a paragraph from plain
// formats ("\plain\pard" right after the paragraph mark), where the reader
// may start reading a piece of a long document on its own.
constexpr qsizetype kRtfPieceBytes = qsizetype(1) << 20;
constexpr qsizetype kRtfMaxInput = qsizetype(512) * 1024 * 1024;

// True when the bytes begin as RTF does ("{\rtf").
bool looksLikeRtf(const QByteArray& bytes);
// The text as RTF bytes: characters above 255 become \u escapes.
QByteArray rtfBytesFromText(const QString& text);

RtfReadResult readRtf(const QByteArray& bytes, const CharFormat& defaultFormat = CharFormat());

// How readRtf reads a long document: in `pieces` pieces side by side, each
// from one of the writer's marks.  Nothing when the document has no marks
// or its pieces do not fit together as one reading would have read them
// (readRtf then reads it whole, errors and all).
std::optional<RtfReadResult> readRtfInPieces(const QByteArray& bytes, const CharFormat& defaultFormat, int pieces);

}  // namespace richtext
