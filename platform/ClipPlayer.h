#pragma once
// Plays a short sound clip (a WAV file), once or over and over, for as long
// as the player lives or until stopped.  A clip that is missing or cannot be
// played is passed over in silence: sound is never something a window waits
// for or reports.

#include <QString>
#include <memory>

class QSoundEffect;

namespace platform {

class ClipPlayer {
 public:
  ClipPlayer();
  ~ClipPlayer();
  ClipPlayer(const ClipPlayer&) = delete;
  ClipPlayer& operator=(const ClipPlayer&) = delete;

  // Starts `path`; false when there is no such file (nothing plays then).
  bool play(const QString& path, bool loop);
  void stop();

  enum class State { Stopped, Loading, Playing, Failed };
  // Failed: the clip could not be decoded, so it stays quiet.
  State state() const;

 private:
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace platform
