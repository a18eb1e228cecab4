#pragma once
// What the runs of the program share besides the variables: the data files
// scripts hold open, how many runs are active, and the print job.  The
// application object owns one.

#include <QtGlobal>
#include <set>

class DataFile;

class ScriptRuntime {
 public:
  // Runs nest (a for pass, an if, #shell, every raised event); past this many
  // at once a run fails instead of starting.
  static constexpr int kMaxNestedRuns = 64;

  // Closes every file scripts hold open.  A run that was active when this
  // happened has lost its own text, and fails at its next line.
  void closeAllScriptFiles();
  quint64 closeGeneration() const { return generation_; }

  int activeRuns() const { return depth_; }
  void enterRun() { ++depth_; }
  void leaveRun() {
    if (--depth_ == 0) chainEnding_ = false;
  }

  // A run past the nesting limit ends the whole chain it is part of: after
  // its one box every run still active ends at its next line without a box
  // of its own, no pass of an enclosing for starts again, and no run starts
  // until the outermost one has ended.  Otherwise a script that runs itself
  // from inside a loop would start its chain again on every pass.
  void endChain() { chainEnding_ = true; }
  bool chainEnding() const { return chainEnding_; }

  bool printJobOpen = false;

  // Counts the lines all runs read; every so many, pending window events run,
  // so that a long loop does not freeze the program.
  static constexpr int kLinesPerEventPass = 1000;
  bool lineRead() { return ++linesSinceEvents_ % kLinesPerEventPass == 0; }

  void registerFile(DataFile* file) { open_.insert(file); }
  void unregisterFile(DataFile* file) { open_.erase(file); }
  int openFileCount() const { return static_cast<int>(open_.size()); }

 private:
  std::set<DataFile*> open_;
  quint64 generation_ = 0;
  int depth_ = 0;
  bool chainEnding_ = false;
  quint64 linesSinceEvents_ = 0;
};
