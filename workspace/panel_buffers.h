#pragma once
// The off-screen buffers in which the marking panel of every exercise screen is composed; one
// set serves all exercise screens, used by the screen in front.
#include "platform/surface.h"

namespace workspace {

struct PanelBuffers {
  platform::Surface Pozadi;    // what lies under the panel
  platform::Surface Kopie;     // the panel picture; magenta is transparent
  platform::Surface Kopie2;    // the panel picture laid over the background
  platform::Surface Vysledek;  // the frame being composed during a slide
};

PanelBuffers& MarkingPanelBuffers();

}  // namespace workspace
