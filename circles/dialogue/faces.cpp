#include "circles/dialogue/faces.h"

#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "workspace/media.h"

namespace circles::face {

namespace {

// The tool pictures and what each shows, looked up once per media folder: every step's start
// reads the faces of all five buttons, and a picture once read stays for the program's life.
const std::vector<std::pair<const platform::Surface*, Shown>>& ToolFacesOfMedia() {
  constexpr int kNumbers[] = {1,       kLine,     kRay,  kPerpendicular, kParallel,
                              kCircle, kMidpoint, kAxis, kIntersection,  kStepBack};
  static std::string folder;
  static std::vector<std::pair<const platform::Surface*, Shown>> faces;
  if (faces.empty() || folder != shell::MediaDir) {
    folder = shell::MediaDir;
    faces.clear();
    for (int number : kNumbers) {
      for (bool available : {false, true}) {
        faces.emplace_back(workspace::ToolPicture(number, available).get(),
                           Shown{number, available});
      }
    }
  }
  return faces;
}

}  // namespace

Shown ShownOn(const platform::PictureBox& button) {
  const platform::Surface* shown = button.Picture();
  if (shown == nullptr) return {};
  for (const auto& [picture, face] : ToolFacesOfMedia()) {
    if (picture == shown) return face;
  }
  return {};
}

}  // namespace circles::face
