/*
 * Expands SZDD data from one device to another in memory of a fixed size. Input hands out single
 * bytes from a block buffer; expand checks the header, then turns literals and window copies into
 * output that is gathered in a chunk and written once it is large enough. Each byte produced goes
 * into both the chunk and the window, since later copies read from there. The version for bytes in
 * memory wraps this one in buffers.
 */
#include "utilities/Renewick/Szdd.h"

#include <QBuffer>
#include <array>

namespace szdd {

namespace {

constexpr unsigned char kMagic[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr int kWindow = 4096;
constexpr qint64 kBlock = 64 * 1024;

// Reads the input a block at a time.
class Input {
 public:
  explicit Input(QIODevice& in) : in_(in) {}
  // The next byte, or -1 at the end (or on a read error: failed()).
  int next() {
    if (pos_ == size_) {
      size_ = in_.read(buffer_.data(), kBlock);
      pos_ = 0;
      if (size_ <= 0) {
        failed_ = size_ < 0;
        size_ = 0;
        return -1;
      }
    }
    // The cast keeps a byte 0xFF at 255; as a signed char it would become -1 and look like the end
    // of the input.
    return static_cast<unsigned char>(buffer_[static_cast<size_t>(pos_++)]);
  }
  bool failed() const { return failed_; }

 private:
  QIODevice& in_;
  std::array<char, kBlock> buffer_{};
  qint64 pos_ = 0;
  qint64 size_ = 0;
  bool failed_ = false;
};

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

// When this fails, blocks written earlier may already be in the output, so the caller has to
// discard it.
bool expand(QIODevice& in, QIODevice& out, QString* error) {
  Input input(in);
  unsigned char header[kHeaderSize];
  for (unsigned char& b : header) {
    const int c = input.next();
    if (c < 0) return fail(error, QStringLiteral("The file is too short for a compressed file."));
    b = static_cast<unsigned char>(c);
  }
  for (int i = 0; i < 8; ++i)
    if (header[i] != kMagic[i]) return fail(error, QStringLiteral("The file is not a compressed file."));
  if (header[8] != 'A') return fail(error, QStringLiteral("The file is compressed in an unknown mode."));
  // The length is stored lowest byte first: 03 00 00 00 means 3.
  const quint64 length = quint64(header[10]) | quint64(header[11]) << 8 | quint64(header[12]) << 16 |
                         quint64(header[13]) << 24;

  std::array<unsigned char, kWindow> window;
  window.fill(' ');
  // The first byte goes to position 4080 (0xFF0), and offsets in the data are positions counted on
  // that basis.
  int pos = kWindow - 16;
  QByteArray chunk;
  chunk.reserve(kBlock + 32);
  quint64 produced = 0;
  const auto put = [&](unsigned char c) {
    chunk.append(static_cast<char>(c));
    window[static_cast<size_t>(pos)] = c;
    // The mask wraps because the window size is a power of two: after 4095 comes 0.
    pos = (pos + 1) & (kWindow - 1);
    ++produced;
  };
  const auto flush = [&]() {
    if (chunk.isEmpty()) return true;
    const bool ok = out.write(chunk) == chunk.size();
    chunk.clear();
    return ok;
  };
  const QString truncated = QStringLiteral("The compressed file ends before its data.");

  while (produced < length) {
    const int control = input.next();
    if (control < 0) return fail(error, input.failed() ? in.errorString() : truncated);
    // The length can be reached in the middle of a group, and the remaining bits are then ignored.
    for (int bit = 0; bit < 8 && produced < length; ++bit) {
      if (control & (1 << bit)) {
        const int c = input.next();
        if (c < 0) return fail(error, input.failed() ? in.errorString() : truncated);
        put(static_cast<unsigned char>(c));
      } else {
        const int lo = input.next();
        const int hi = input.next();
        if (lo < 0 || hi < 0) return fail(error, input.failed() ? in.errorString() : truncated);
        // The pair F0 F2 gives the offset 0x0F0 | 0xF00 = 0xFF0 and the count 2 + 3 = 5. Counts
        // thus run from 3 to 18.
        const int offset = lo | ((hi & 0xF0) << 4);
        const int count = (hi & 0x0F) + 3;
        // Copies byte by byte, because a copy may read positions that it has itself just written;
        // that is how a short pattern repeats.
        for (int k = 0; k < count && produced < length; ++k)
          put(window[static_cast<size_t>((offset + k) & (kWindow - 1))]);
      }
    }
    if (chunk.size() >= kBlock && !flush()) return fail(error, out.errorString());
  }
  if (!flush()) return fail(error, out.errorString());
  return true;
}

std::optional<QByteArray> expand(const QByteArray& data, QString* error) {
  QBuffer in;
  in.setData(data);
  in.open(QIODevice::ReadOnly);
  QByteArray result;
  QBuffer out(&result);
  out.open(QIODevice::WriteOnly);
  if (!expand(in, out, error)) return std::nullopt;
  out.close();
  return result;
}

}  // namespace szdd
