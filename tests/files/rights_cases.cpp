#include "tests/files/rights_cases.h"

#include <sstream>

namespace rights_cases {
namespace {

files::Rights RightsOf(const std::string& text) {
  return (text[0] == 'r' ? 4u : 0u) | (text[1] == 'w' ? 2u : 0u) | (text[2] == 'x' ? 1u : 0u);
}

std::string TextOf(files::Rights rights) {
  return std::string(rights & 4 ? "r" : "-") + (rights & 2 ? "w" : "-") + (rights & 1 ? "x" : "-");
}

}  // namespace

std::string TextOf(const std::optional<files::AccessRights>& list) {
  if (!list) return "refused";
  std::string text = "u::" + TextOf(list->owner);
  for (const auto& [user, rights] : list->users) {
    text += ",u:" + std::to_string(user) + ":" + TextOf(rights);
  }
  text += ",g::" + TextOf(list->group);
  for (const auto& [group, rights] : list->groups) {
    text += ",g:" + std::to_string(group) + ":" + TextOf(rights);
  }
  if (list->mask) text += ",m::" + TextOf(*list->mask);
  return text + ",o::" + TextOf(list->other);
}

files::AccessRights ListOf(const std::string& text) {
  files::AccessRights list;
  std::istringstream entries(text);
  for (std::string entry; std::getline(entries, entry, ',');) {
    const std::size_t idEnd = entry.find(':', 2);
    const std::string id = entry.substr(2, idEnd - 2);
    const files::Rights rights = RightsOf(entry.substr(idEnd + 1));
    switch (entry[0]) {
      case 'u':
        (id.empty() ? list.owner : list.users[std::stoul(id)]) = rights;
        break;
      case 'g':
        (id.empty() ? list.group : list.groups[std::stoul(id)]) = rights;
        break;
      case 'm':
        list.mask = rights;
        break;
      default:
        list.other = rights;
    }
  }
  return list;
}

const std::vector<OldRights>& OldRightsCases() {
  static const std::vector<OldRights> cases = {
      {"u::rw-,g::rw-,o::r--", false},  // the group more than everyone
      {"u::rw-,g::rw-,o::rw-", false},  // the same
      {"u::rw-,g::r--,o::rw-", true},   // less
      {"u::rw-,g::---,o::rw-", true},
      {"u::rw-,g::rw-,o::---", false},  // the README's tables
      {"u::rw-,g::r--,o::---", false},
      {"u::r--,g::rw-,o::rw-", false},                    // the owner less than everyone
      {"u::rw-,g::rw-,g:2101:r--,m::rw-,o::---", false},  // a named group
      {"u::rw-,u:1106:rw-,g::r--,m::rw-,o::r--", false},  // a named user
      {"u::rw-,g::rw-,g:2101:rwx,m::r--,o::---", false},  // held back by the mask
      {"u::rw-,g::rwx,g:2101:rw-,m::r--,o::r--", false},
      {"u::r--,u:1101:rw-,g::rw-,m::rw-,o::---", false},  // the owner shadowed
      {"u::rw-,u:1102:r--,g::rw-,m::rw-,o::---", false},  // an entry of the writer's
      {"u::rw-,g::rw-,g:2101:rw-,m::rw-,o::r--", false},  // everyone's go to the writer's group
      {"u::rw-,g::rw-,g:1102:r--,m::rw-,o::r--", false},  // the writer's group named
      {"u::rw-,g::rw-,g:2101:---,m::rw-,o::r--", true},   // a named group less
      {"u::rw-,g::rw-,g:2101:rw-,m::r--,o::rw-", true},   // less after the mask
      {"u::rw-,g::r--,g:2100:-w-,m::rw-,o::---", true},   // no one entry can be the group
      {"u::rw-,g::r--,g:2100:rw-,m::rw-,o::---", false},
      // An empty mask: the kernel judges by the mode alone, the named entries count for nothing.
      {"u::rw-,g::---,g:2101:r--,m::---,o::rw-", true},
      {"u::rw-,u:1106:r--,g::r--,m::---,o::rw-", true},
      {"u::rw-,g::rw-,g:2101:rw-,m::---,o::rw-", true},  // a class's table chmod 606
      {"u::rw-,g::r--,g:2101:r--,m::---,o::---", false},
      {"u::---,g::---,o::rw-", true},  // mode 0006: the owner less than everyone
  };
  return cases;
}

}  // namespace rights_cases
