#pragma once

namespace quadrilaterals {

// Tells the setup screen which screen opens each quadrilateral type: CtyrUForm for 9, LichoForm
// for 11 (and the parallelogram screen for 10).
void RegisterScreens();

}  // namespace quadrilaterals
