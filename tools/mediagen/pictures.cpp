/*
 * Builds the complete picture set: each screen's adder registers its painters into one map, keyed
 * by picture path.
 */
#include "tools/mediagen/pictures.h"

namespace mediagen {

PictureSet AllPictures() {
  PictureSet pictures;
  AddMenuPictures(pictures);
  AddTitleAndCredits(pictures);
  AddSetupPictures(pictures);
  AddTablePictures(pictures);
  AddGamePictures(pictures);
  AddToolButtons(pictures);
  AddHelpPictures(pictures);
  return pictures;
}

}  // namespace mediagen
