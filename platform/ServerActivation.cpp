#include "platform/ServerActivation.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>

#include <cerrno>
#include <csignal>

#include "platform/LocalClient.h"
#include "platform/Registry.h"
#include "platform/Services.h"

namespace platform {

namespace {

QString keyDefault(const QString& key) {
  const auto value = Registry::queryValue(HKEY_CLASSES_ROOT, key, QString());
  if (!value || (value->type != RegType::Sz && value->type != RegType::ExpandSz)) return {};
  QByteArray data = value->data;
  const qsizetype zero = data.indexOf('\0');
  if (zero >= 0) data.truncate(zero);
  return QString::fromUtf8(data);
}

// Writes a key default unless it already holds exactly that text.
bool setKeyDefault(const QString& key, const QString& text, bool& wrote) {
  const auto value = Registry::queryValue(HKEY_CLASSES_ROOT, key, QString());
  const RegValue wanted = RegValue::text(text);
  if (value && *value == wanted) return true;
  wrote = true;
  return Registry::setValue(HKEY_CLASSES_ROOT, key, QString(), wanted);
}

QString classKey(const QString& classId) { return QStringLiteral("CLSID\\") + classId; }

// Lets events run for up to `ms` (an in-process server answers meanwhile).
void pause(int ms) {
  if (ms <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

Registration registerLocalServer(const LocalServerClass& cls, const QString& program) {
  if (cls.progId.isEmpty() || cls.classId.isEmpty() || program.isEmpty()) return Registration::Failed;
  bool wrote = false;
  const bool ok = setKeyDefault(cls.progId + QStringLiteral("\\CLSID"), cls.classId, wrote) &&
                  setKeyDefault(classKey(cls.classId) + QStringLiteral("\\ProgID"), cls.progId, wrote) &&
                  setKeyDefault(classKey(cls.classId) + QStringLiteral("\\LocalServer32"), program, wrote);
  if (!ok) return Registration::Failed;
  return wrote ? Registration::Written : Registration::Unchanged;
}

QString registeredLocalServer(const LocalServerClass& cls) {
  QString id = keyDefault(cls.progId + QStringLiteral("\\CLSID"));
  if (id.isEmpty()) id = cls.classId;
  if (id.isEmpty()) return {};
  return keyDefault(classKey(id) + QStringLiteral("\\LocalServer32"));
}

bool processRunning(qint64 pid) {
  if (pid <= 0) return false;
  if (::kill(pid_t(pid), 0) != 0 && errno != EPERM) return false;
  // A zombie has ended; its state is the field after the name in parentheses.
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray line = stat.readAll();
  const qsizetype close = line.lastIndexOf(')');
  return !(close >= 0 && close + 2 < line.size() && line[close + 2] == 'Z');
}

ServerActivation::Result ServerActivation::activate(LocalClient& client) const {
  Result result;
  QElapsedTimer clock;
  clock.start();
  const auto left = [&] { return int(std::max<qint64>(0, options_.deadlineMs - clock.elapsed())); };
  qint64 pid = 0;
  bool programEnded = false;

  for (;;) {
    if (!client.isConnected()) client.connectToServer(std::clamp(left(), 1, 1000));
    if (client.isConnected()) {
      const auto answer = client.call(options_.readyRequest, {}, std::clamp(left(), 1, 5000));
      if (answer && answer->ok && answer->value.toBool()) {
        result.ok = true;
        return result;
      }
      // Not ready yet, or no answer in time (the call then closed the
      // connection): ask again.
    } else if (programEnded) {
      // The program we started has ended and nobody listens.
      result.error = QStringLiteral("The server program ended before it was ready.");
      return result;
    } else if (!result.started) {
      // A registration whose program has gone (a moved build) gives way to
      // the program beside this one.
      QString program = registeredLocalServer(options_.serverClass);
      if (!QFileInfo(program).isExecutable()) program = installedProgram(options_.fallbackProgram);
      if (program.isEmpty()) {
        result.error = QStringLiteral("No program is registered for %1.").arg(options_.serverClass.progId);
        return result;
      }
      const StartResult started = starter().start(program, {}, vbNormalFocus);
      if (!started.ok) {
        result.error = QStringLiteral("The server program could not be started: %1").arg(started.error);
        return result;
      }
      result.started = true;
      pid = started.pid;
    }
    // A started program that has ended gets one more look at the socket: it
    // may have handed over to a copy that was starting at the same time.
    if (result.started && !programEnded && !processRunning(pid)) {
      programEnded = true;
      continue;
    }
    if (left() <= 0) {
      client.disconnectFromServer();
      result.error = QStringLiteral("The server was not ready in time.");
      return result;
    }
    pause(std::min(options_.pollMs, left()));
  }
}

}  // namespace platform
