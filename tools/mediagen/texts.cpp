/*
 * Holds the fixed Czech names of the five topics and twenty exercise types, and what each type
 * gives, with lookups by 1-based number. TopicOfType maps types to topics by ranges that follow
 * the order of the type table: 1–3 to topic 1, 4–8 to 2, 9–11 to 3, 12–17 to 4 and 18–20 to 5.
 * Screens combine these strings, for example a banner's type name with its topic name, and build
 * file names with TwoDigits.
 */
#include "tools/mediagen/texts.h"

#include <array>

namespace mediagen {

std::string TopicName(int topic) {
  static const std::array<const char*, 5> kTopics = {"Trojúhelník 1", "Trojúhelník 2",
                                                     "Čtyřúhelník", "Kružnice", "Tečny"};
  // at() throws std::out_of_range for any topic outside 1..5. Topic 0 turns into a huge unsigned
  // index, which also throws.
  return kTopics.at(static_cast<std::size_t>(topic - 1));
}

int TopicOfType(int type) {
  // Only upper bounds are tested: a type of 0 or below gives topic 1, and any type above 17 gives
  // topic 5.
  if (type <= 3) return 1;
  if (type <= 8) return 2;
  if (type <= 11) return 3;
  if (type <= 17) return 4;
  return 5;
}

std::string TypeName(int type) {
  static const std::array<const char*, 20> kTypes = {"podle věty SSS",
                                                     "podle věty SUS",
                                                     "podle věty USU",
                                                     "strana-výška-úhel",
                                                     "strana-strana-těžnice",
                                                     "strana-těžnice-úhel",
                                                     "strana-strana-výška",
                                                     "strana-výška-těžnice",
                                                     "obecný čtyřúhelník",
                                                     "rovnoběžník",
                                                     "lichoběžník",
                                                     "kružnice-bod-tečna",
                                                     "kružnice-dva body-přímka",
                                                     "kružnice-dvě rovnoběžné tečny",
                                                     "kružnice-přímka-tečna",
                                                     "kružnice-dva body-tečna",
                                                     "dvě soustředné kružnice",
                                                     "rovnoběžné s přímkou",
                                                     "kolmé k přímce",
                                                     "procházející bodem"};
  // Like TopicName, a type outside 1..20 makes at() throw std::out_of_range.
  return kTypes.at(static_cast<std::size_t>(type - 1));
}

std::string GivensOfType(int type) {
  // Entries follow the same type order as kTypes, so the same index names a type and its givens.
  static const std::array<const char*, 20> kGivens = {"tři strany",
                                                      "dvě strany a úhel jimi sevřený",
                                                      "strana a dva úhly k ní přilehlé",
                                                      "strana, výška k ní a úhel",
                                                      "dvě strany a těžnice",
                                                      "strana, těžnice k ní a úhel",
                                                      "dvě strany a výška",
                                                      "strana, výška a těžnice k ní",
                                                      "pět prvků čtyřúhelníku ABCD",
                                                      "tři prvky rovnoběžníku ABCD",
                                                      "čtyři prvky lichoběžníku ABCD",
                                                      "bod A a přímka a",
                                                      "úsečka AB a přímka a",
                                                      "bod A a rovnoběžky a, b",
                                                      "bod A a přímky a, b",
                                                      "úsečka AB, bod B na přímce a",
                                                      "bod A, kružnice k_1, k_2",
                                                      "kružnice k a přímka a",
                                                      "kružnice k a přímka a",
                                                      "kružnice k a bod A"};
  return kGivens.at(static_cast<std::size_t>(type - 1));
}

std::string TwoDigits(int n) {
  // Pads only numbers below 10: 7 gives "07", while 12 and 100 stay as they are.
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace mediagen
