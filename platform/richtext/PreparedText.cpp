#include "platform/richtext/PreparedText.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "platform/TextFile.h"

namespace richtext {

namespace {

// Below this many characters a text is made ready in one piece.
constexpr int kPieceChars = 1 << 20;
constexpr unsigned kMostPieces = 4;

}  // namespace

PreparedText::PreparedText(const QString& text) : text_(text) {
  if (fill()) return;
  // Not CR LF throughout: the rare page is converted and read again.
  text_ = platform::convertLineBreaks(text_, platform::LineBreaks::CrLf);
  buffer_ = SplitVector<char16_t>();
  lineStarts_.clear();
  fill();
}

bool PreparedText::fill() {
  const int n = static_cast<int>(text_.size());
  const char16_t* from = reinterpret_cast<const char16_t*>(text_.constData());
  char16_t* to = buffer_.appendForWriting(n);
  // A long text is copied and its lines found piece by piece side by side;
  // a piece also counts its CRs and looks for an LF without a CR before it,
  // which together say whether the text is CR LF throughout.
  struct Piece {
    std::vector<int> lineStarts;
    qsizetype crs = 0;
    bool lfAfterCr = true;
  };
  const unsigned pieces =
      n < 2 * kPieceChars ? 1u : std::clamp(std::thread::hardware_concurrency(), 1u, kMostPieces);
  std::vector<Piece> found(pieces);
  auto work = [&](unsigned k) {
    const qsizetype a = static_cast<qsizetype>(n) * k / pieces, b = static_cast<qsizetype>(n) * (k + 1) / pieces;
    std::memcpy(to + a, from + a, sizeof(char16_t) * static_cast<size_t>(b - a));
    const QStringView piece(from + a, b - a);
    Piece& p = found[k];
    for (qsizetype at = piece.indexOf(u'\n'); at >= 0; at = piece.indexOf(u'\n', at + 1)) {
      p.lfAfterCr = p.lfAfterCr && a + at > 0 && from[a + at - 1] == u'\r';
      p.lineStarts.push_back(static_cast<int>(a + at + 1));
    }
    p.crs = piece.count(u'\r');
  };
  std::vector<std::thread> threads;
  for (unsigned k = 1; k < pieces; ++k) {
    try {
      threads.emplace_back(work, k);
    } catch (...) {
      work(k);  // no thread to be had: done here
    }
  }
  work(0);
  for (std::thread& t : threads) t.join();

  size_t lines = 1;
  for (const Piece& p : found) lines += p.lineStarts.size();
  lineStarts_.reserve(lines);
  lineStarts_.push_back(0);
  qsizetype crs = 0;
  bool lfAfterCr = true;
  for (const Piece& p : found) {
    lineStarts_.insert(lineStarts_.end(), p.lineStarts.begin(), p.lineStarts.end());
    crs += p.crs;
    lfAfterCr = lfAfterCr && p.lfAfterCr;
  }
  // Every LF has its CR, and there are no other CRs.
  return lfAfterCr && crs == static_cast<qsizetype>(lines - 1);
}

}  // namespace richtext
