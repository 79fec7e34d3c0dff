#pragma once
#include "quadrilaterals/general/quadrilateral_form.h"
#include "workspace/layout.h"

namespace quadrilaterals {

// Type 11: a trapezoid (AB parallel to CD) from four given elements.
class LichoForm final : public QuadrilateralForm {
 public:
  LichoForm() : QuadrilateralForm(workspace::LichoFormLayout(), TrapezoidRules()) {}
};

}  // namespace quadrilaterals
