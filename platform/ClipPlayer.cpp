#include "platform/ClipPlayer.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

ClipPlayer::ClipPlayer() = default;

ClipPlayer::~ClipPlayer() { stop(); }

bool ClipPlayer::play(const QString& path, bool loop) {
  stop();
  const QFileInfo info(path);
  if (!info.isFile() || !info.isReadable()) return false;
  effect_ = std::make_unique<QSoundEffect>();
  effect_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
  effect_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
  // The clip starts once it is loaded; one that does not decode, or a machine
  // without sound, simply stays quiet.
  effect_->play();
  return true;
}

void ClipPlayer::stop() {
  if (!effect_) return;
  effect_->stop();
  effect_.reset();
}

ClipPlayer::State ClipPlayer::state() const {
  if (!effect_) return State::Stopped;
  switch (effect_->status()) {
    case QSoundEffect::Error:
      return State::Failed;
    case QSoundEffect::Ready:
      return effect_->isPlaying() ? State::Playing : State::Stopped;
    default:
      return State::Loading;
  }
}

}  // namespace platform
