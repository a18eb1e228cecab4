#pragma once
// Long work that needs no window (reading and parsing a big file) done on a
// thread of its own while the event loop goes on: the caller waits for the
// result as for any call, and meanwhile pending events run, so windows keep
// painting and answering.  The work must touch nothing of the user interface.

#include <chrono>
#include <future>
#include <type_traits>
#include <utility>

#include "platform/Services.h"

namespace platform {

template <typename Work>
std::invoke_result_t<Work> whileEventsRun(Work&& work) {
  auto result = std::async(std::launch::async, std::forward<Work>(work));
  while (result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) ui().doEvents();
  return result.get();
}

}  // namespace platform
