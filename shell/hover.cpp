/*
 * Take records a new hover id only when it differs from the current one, and Enter also plays the
 * enter sound on such a change.
 */
#include "shell/hover.h"

#include "shell/media.h"

namespace shell {

bool HoverState::Enter(std::uint8_t id) {
  if (!Take(id)) return false;
  PlayEnter();
  return true;
}

bool HoverState::Take(std::uint8_t id) {
  if (id_ == id) return false;
  id_ = id;
  return true;
}

}  // namespace shell
