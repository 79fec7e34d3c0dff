#pragma once
// The ways through the nine constructions, and the intended construction of a way worked up to
// one of its steps.
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "circles/tecny_form.h"
#include "tests/circles/pupil.h"

namespace circles_test {

// A task code, and for codes 05 and 06 whether the axis of AB is drawn at once.
struct Way {
  int Code = 0;
  bool AxisAtOnce = false;
};

void PrintTo(const Way& way, std::ostream* os);
// "code5-axis" and the like, for names of files and cases.
std::string Id(const Way& way);

// Every way: each code once, codes 05 and 06 twice.
const std::vector<Way>& AllWays();

// Works the intended construction of the way from an example that `start` begins, up to the
// start of its k-th step (k from 1; one more than its steps: the finished construction), and
// there hands the pupil to `then`. False when the construction has fewer steps.
bool AtStep(circles::TecnyForm& form, const Way& way, std::size_t k,
            const std::function<void()>& start, const std::function<void(Pupil&)>& then);

}  // namespace circles_test
