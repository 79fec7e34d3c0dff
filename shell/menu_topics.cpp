/*
 * Holds the fixed menu data: each topic's name, the offset of its first exercise type, and the
 * image height and name of each of its types. Topic gives 1-based access to this data.
 */
#include "shell/menu_topics.h"

#include <array>

namespace shell {
namespace {

constexpr std::array<MenuExerciseType, 3> kTriangles1{{
    {102, "podle věty SSS"},
    {93, "podle věty SUS"},
    {105, "podle věty USU"},
}};
constexpr std::array<MenuExerciseType, 5> kTriangles2{{
    {66, "strana-výška-úhel"},
    {56, "strana-strana-těžnice"},
    {56, "strana-těžnice-úhel"},
    {56, "strana-strana-výška"},
    {68, "strana-výška-těžnice"},
}};
constexpr std::array<MenuExerciseType, 3> kQuadrilaterals{{
    {102, "obecný čtyřúhelník"},
    {93, "rovnoběžník"},
    {105, "lichoběžník"},
}};
constexpr std::array<MenuExerciseType, 6> kCircles{{
    {57, "kružnice-bod-tečna"},
    {46, "kružnice-dva body-přímka"},
    {47, "kružnice-dvě rovnoběžné tečny"},
    {47, "kružnice-přímka-tečna"},
    {46, "kružnice-dva body-tečna"},
    {60, "dvě soustředné kružnice"},
}};
constexpr std::array<MenuExerciseType, 3> kTangents{{
    {102, "rovnoběžné s přímkou"},
    {93, "kolmé k přímce"},
    {105, "procházející bodem"},
}};

// Each offset is the one before plus that topic's type count: 0, 3, 8, 11, 17. So topic 5's third
// type is exercise type 17 + 3 = 20, which is kExerciseTypeCount.
const std::array<MenuTopic, kTopicCount> kTopics{{
    {"Trojúhelník 1", 0, kTriangles1},
    {"Trojúhelník 2", 3, kTriangles2},
    {"Čtyřúhelník", 8, kQuadrilaterals},
    {"Kružnice", 11, kCircles},
    {"Tečny", 17, kTangents},
}};

}  // namespace

const MenuTopic& Topic(int topic) {
  // at() throws std::out_of_range for a topic outside 1..kTopicCount; Topic(0) gives an index of
  // -1 cast to a huge size.
  return kTopics.at(static_cast<std::size_t>(topic - 1));
}

}  // namespace shell
