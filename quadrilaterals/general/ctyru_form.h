#pragma once
#include "quadrilaterals/general/quadrilateral_form.h"
#include "workspace/layout.h"

namespace quadrilaterals {

// Type 9: a general quadrilateral from five given elements.
class CtyrUForm final : public QuadrilateralForm {
 public:
  CtyrUForm() : QuadrilateralForm(workspace::CtyrUFormLayout(), GeneralRules()) {}
};

}  // namespace quadrilaterals
