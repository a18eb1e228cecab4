/*
 * Turns a stream of text lines into control records. next() skips lines until one is a keyword,
 * then reads that kind's values in their fixed order through small typed readers, which take their
 * lines from readLine(), which in turn refills its buffer through fill(). A failure leaves its
 * message in error_, and while that is not empty readLine() gives nothing more, so later calls of
 * next() end at once. The end of the file between records is a plain end; inside a record it is an
 * error.
 */
#include "script/DialogInfoFile.h"

#include <QIODevice>

#include "platform/TextFile.h"
#include "script/ScriptMessages.h"
#include "script/ScriptNumbers.h"

namespace {

struct KindInfo {
  ControlKind kind;
  const char* keyword;
  const char* event;
};

// keyword() and eventName() index this table by the enum's value, so the rows must stand in the
// order of ControlKind. kindOfLine() searches it instead and would not show a wrong order.
constexpr KindInfo kKinds[kControlKindCount] = {
    {ControlKind::Button, "BUTTON", "BTN_CLICK"},      {ControlKind::Label, "LABEL", "LBL_CLICK"},
    {ControlKind::Picture, "PICTURE", "PIC_CLICK"},    {ControlKind::TextBox, "TEXTBOX", "TXT_CHANGE"},
    {ControlKind::TextArea, "TEXTAREA", "TXA_CHANGE"}, {ControlKind::CheckBox, "CHECKBOX", "CHK_CLICK"},
    {ControlKind::Option, "OPTION", "OPT_CLICK"},      {ControlKind::Combo, "COMBO", "COM_CLICK"},
    {ControlKind::List, "LIST", "LST_CLICK"},          {ControlKind::HScroll, "HSCROLL", "HSB_CHANGE"},
    {ControlKind::VScroll, "VSCROLL", "VSB_CHANGE"},   {ControlKind::Image, "IMAGE", "IMG_CLICK"},
};

constexpr qsizetype kChunk = 64 * 1024;

QString shown(const QString& s) { return QLatin1Char('[') + s + QLatin1Char(']'); }
QString truthText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

QString DialogInfoFile::keyword(ControlKind kind) {
  return QString::fromLatin1(kKinds[static_cast<int>(kind)].keyword);
}

QString DialogInfoFile::eventName(ControlKind kind) {
  return QString::fromLatin1(kKinds[static_cast<int>(kind)].event);
}

std::optional<ControlKind> DialogInfoFile::kindOfLine(const QString& line) {
  // The longest keyword has 8 characters; nothing longer can be one.
  if (line.size() < 4 || line.size() > 8) return std::nullopt;
  // The lower bound of 4 is LIST, the shortest keyword. Nothing is trimmed, so a keyword with a
  // blank beside it starts no record.
  const QString upper = line.toUpper();
  for (const KindInfo& k : kKinds)
    if (upper == QLatin1String(k.keyword)) return k.kind;
  return std::nullopt;
}

DialogInfoFile::DialogInfoFile(QIODevice& device) : device_(device) {}

// Drops the bytes already used before it reads more, which moves pos_ back to 0. Offsets into the
// buffer taken before the call are then stale; that is why readLine() keeps its progress relative
// to pos_. An empty read sets eof_ for good.
bool DialogInfoFile::fill() {
  if (eof_) return false;
  if (pos_ > 0) {
    buffer_.remove(0, pos_);
    pos_ = 0;
  }
  const QByteArray more = device_.read(kChunk);
  if (more.isEmpty()) {
    eof_ = true;
    return false;
  }
  buffer_ += more;
  return true;
}

std::nullopt_t DialogInfoFile::tooLong() {
  // lineNumber_ counts finished lines, so the line being read is one further.
  error_ = QStringLiteral("Line %1 of the dialog information file is longer than %2 bytes")
               .arg(lineNumber_ + 1)
               .arg(kMaxLineBytes);
  return std::nullopt;
}

std::optional<QString> DialogInfoFile::readLine() {
  if (failed()) return std::nullopt;
  qsizetype scanned = 0;  // bytes of the current line already known to hold no break
  for (;;) {
    qsizetype at = -1;
    for (qsizetype i = pos_ + scanned; i < buffer_.size(); ++i) {
      const char c = buffer_[i];
      if (c == '\r' || c == '\n') {
        at = i;
        break;
      }
    }
    if (at < 0) {
      // The bytes looked at so far are skipped on the next pass, so a long line is not searched
      // again from its start. The limit is tested before fill() so that input without any break
      // cannot grow the buffer without end.
      scanned = buffer_.size() - pos_;
      if (scanned > kMaxLineBytes) return tooLong();
      if (fill()) continue;
      if (scanned == 0) return std::nullopt;  // the end: a break at the very end makes no empty line
      at = buffer_.size();
    } else if (buffer_[at] == '\r' && at + 1 == buffer_.size() && !eof_) {
      // A CR at the end of what has come so far may be the first half of CR LF.
      scanned = at - pos_;
      // scanned stops short of the CR, so the next pass meets it again, either with its following
      // byte in view or with eof_ set, which ends the waiting.
      fill();
      continue;
    }
    const qsizetype start = pos_;
    // The earlier test sees only lines whose break has not come yet; this one catches a line that
    // passed the limit in the same chunk that brought its break.
    if (at - start > kMaxLineBytes) return tooLong();
    QString line = platform::decodeText(buffer_.mid(start, at - start));
    pos_ = at;
    if (pos_ < buffer_.size()) {
      // CR LF moves on two bytes, a lone CR or LF one. A last line without a break has nothing to
      // step over.
      if (buffer_[pos_] == '\r' && pos_ + 1 < buffer_.size() && buffer_[pos_ + 1] == '\n') ++pos_;
      ++pos_;
    }
    ++lineNumber_;
    return line;
  }
}

std::optional<QString> DialogInfoFile::value() {
  auto line = readLine();
  // A failure readLine() has already described, such as a line too long, keeps its own message.
  if (!line && !failed()) error_ = ScriptMessages::inputPastEnd();
  return line;
}

bool DialogInfoFile::number(double& out) {
  auto line = value();
  if (!line) return false;
  // Positions and sizes are single-precision numbers.
  const ScriptNumbers::Single v = ScriptNumbers::toSingle(*line);
  if (!v.ok()) {
    error_ = v.error;
    return false;
  }
  out = v.value;
  return true;
}

bool DialogInfoFile::whole16(int& out) {
  auto line = value();
  if (!line) return false;
  // The 16 is a width in bits: 32768 already fails as an overflow.
  const ScriptNumbers::Whole w = ScriptNumbers::toWhole(*line, 16);
  if (!w.ok()) {
    error_ = w.error;
    return false;
  }
  out = static_cast<int>(w.value);
  return true;
}

bool DialogInfoFile::truth(bool& out) {
  auto line = value();
  if (!line) return false;
  auto v = ScriptNumbers::parse(*line);
  if (!v) {
    error_ = ScriptMessages::typeMismatch();
    return false;
  }
  // Any number but 0 counts as true, -1 as much as 1; text that does not parse, such as "yes", is
  // a type mismatch.
  out = *v != 0;
  return true;
}

bool DialogInfoFile::geometry(DialogRecord& r) {
  // The file's order is top, left, height, width. The chain stops at the first bad line, so error_
  // describes that one.
  return number(r.top) && number(r.left) && number(r.height) && number(r.width);
}

std::optional<DialogRecord> DialogInfoFile::next() {
  for (;;) {
    auto line = readLine();
    if (!line) return std::nullopt;
    auto kind = kindOfLine(*line);
    if (!kind) continue;
    DialogRecord r;
    r.kind = *kind;
    r.line = lineNumber_;
    // Takes the line as it stands. A caption that reads BUTTON is still a caption, because
    // keywords are looked for only between records.
    auto text = [&](QString& out) {
      auto v = value();
      if (v) out = *v;
      return v.has_value();
    };
    bool ok = false;
    // In each case the order of the calls is the order of the lines in the file, so swapping two
    // of them would put values into the wrong fields.
    switch (r.kind) {
      case ControlKind::Button:
      case ControlKind::Label:
      case ControlKind::TextBox:
      case ControlKind::TextArea:
      case ControlKind::Combo:
      case ControlKind::List:
        ok = text(r.text) && geometry(r);
        break;
      case ControlKind::Picture:
        ok = truth(r.autoRedraw) && truth(r.autoSize) && text(r.picture) && geometry(r);
        break;
      case ControlKind::CheckBox:
        ok = whole16(r.state);
        if (ok && (r.state < 0 || r.state > 2)) {
          error_ = ScriptMessages::invalidPropertyValue();
          ok = false;
        }
        ok = ok && text(r.text) && geometry(r);
        break;
      case ControlKind::Option:
        ok = text(r.text) && truth(r.selected) && geometry(r);
        break;
      case ControlKind::HScroll:
      case ControlKind::VScroll:
        // The range can be tested only once all three are read. With min 10 and max 0, a value of
        // 5 passes and 11 fails.
        ok = whole16(r.min) && whole16(r.max) && whole16(r.value);
        // The bar may run either way (a minimum above the maximum turns it round).
        if (ok && (r.value < std::min(r.min, r.max) || r.value > std::max(r.min, r.max))) {
          error_ = ScriptMessages::invalidPropertyValue();
          ok = false;
        }
        ok = ok && geometry(r);
        break;
      case ControlKind::Image:
        ok = truth(r.stretch) && text(r.picture) && geometry(r);
        break;
    }
    if (!ok) return std::nullopt;
    return r;
  }
}

QString DialogRecord::toText() const {
  QString s = DialogInfoFile::keyword(kind) + QStringLiteral(" line=%1").arg(line);
  switch (kind) {
    case ControlKind::Picture:
      s += QStringLiteral(" autoRedraw=%1 autoSize=%2 picture=%3")
               .arg(truthText(autoRedraw), truthText(autoSize), shown(picture));
      break;
    case ControlKind::CheckBox:
      s += QStringLiteral(" state=%1 caption=%2").arg(state).arg(shown(text));
      break;
    case ControlKind::Option:
      // One arg() call fills both places at once. With chained calls, a %2 inside the caption
      // would be replaced by the selected value.
      s += QStringLiteral(" caption=%1 selected=%2").arg(shown(text), truthText(selected));
      break;
    case ControlKind::HScroll:
    case ControlKind::VScroll:
      s += QStringLiteral(" min=%1 max=%2 value=%3").arg(min).arg(max).arg(value);
      break;
    case ControlKind::Image:
      s += QStringLiteral(" stretch=%1 picture=%2").arg(truthText(stretch), shown(picture));
      break;
    case ControlKind::Button:
    case ControlKind::Label:
      s += QStringLiteral(" caption=%1").arg(shown(text));
      break;
    // TextBox, TextArea, Combo and List come here.
    default:
      s += QStringLiteral(" text=%1").arg(shown(text));
      break;
  }
  // Nine significant digits are enough to tell any two single-precision numbers apart.
  auto n = [](double v) { return QString::number(v, 'g', 9); };
  s += QStringLiteral(" top=%1 left=%2 height=%3 width=%4").arg(n(top), n(left), n(height), n(width));
  return s;
}
