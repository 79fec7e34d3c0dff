#pragma once
// The names the menu gives the topics and exercise types, and what each type gives.
#include <string>

namespace mediagen {

std::string TopicName(int topic);  // 1..5
int TopicOfType(int type);         // 1..20 -> 1..5
std::string TypeName(int type);    // 1..20
// What a type gives, in words (its letters differ from task to task); "_" marks a subscript.
std::string GivensOfType(int type);
std::string TwoDigits(int n);

}  // namespace mediagen
