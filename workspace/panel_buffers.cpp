/*
 * Keeps the one PanelBuffers set, created on the first call.
 */
#include "workspace/panel_buffers.h"

namespace workspace {

PanelBuffers& MarkingPanelBuffers() {
  static PanelBuffers buffers;
  return buffers;
}

}  // namespace workspace
