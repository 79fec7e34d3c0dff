#pragma once
// The results log: a four-line record of every finished series, appended to Vysledky.dat.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/date_time.h"

namespace shell {

// The four lines of one record, finished at the given moment.
std::vector<std::string> ResultLogLines(const std::string& name, const std::string& topic,
                                        const std::string& typeName, std::uint8_t exampleCount,
                                        const std::string& good, const std::string& bad,
                                        const std::string& mark,
                                        const platform::LocalDateTime& finished);

// Appends the record of the series (ExampleCount examples, finished now, the name made safe by
// SanitizePlayerName) to DataDir + "Vysledky.dat" in one write, on lines of its own, while holding
// the log's lock. False when the log cannot be locked or written; a record cut short is taken
// back.
bool AppendResultLog(const std::string& name, const std::string& topic, const std::string& typeName,
                     const std::string& good, const std::string& bad, const std::string& mark);

}  // namespace shell
