#pragma once
// The card of an exercise type in the menu's type column: its name, what the type gives in small
// print, and the type's own construction at the right.
#include <string>

#include "tools/mediagen/text_blocks.h"

namespace mediagen {

// Where a card's texts stand in the room left of its icon: the name in its lines, and the
// givens on a line of their own under it, or after the name's last line where the card has no
// room for another line. Givens that fit neither way get the room left under the name, which
// cannot hold them: drawing them notes them as cut.
struct TypeCardTexts {
  TextBox name;
  bool balanced;  // the name's lines evened out; else each takes what fits
  TextBox givens;
};
TypeCardTexts LayOutTypeCard(const std::string& name, const std::string& givens,
                             const TextBox& room);

// The card of the type with the texts, in a picture of the type's height.
Surface TypeCard(int type, const std::string& name, const std::string& givens, bool highlighted);

}  // namespace mediagen
