#pragma once
// The results log: a four-line record of every finished series, appended to Vysledky.dat.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "shell/records.h"

namespace shell {

// The four lines of one record, finished at the given moment.
std::vector<std::string> ResultLogLines(const std::string& name, const std::string& topic,
                                        const std::string& typeName, std::uint8_t exampleCount,
                                        const std::string& good, const std::string& bad,
                                        const std::string& mark,
                                        const platform::LocalDateTime& finished);

// The record of the series that ends now (ExampleCount examples, the name made safe by
// SanitizePlayerName).
std::vector<std::string> ResultLogRecord(const std::string& name, const std::string& topic,
                                         const std::string& typeName, const std::string& good,
                                         const std::string& bad, const std::string& mark);

// Tries once to append the record to DataDir + "Vysledky.dat" in one write, on lines of its own,
// holding the log's lock. A record cut short is taken back; a failure says why.
SaveOutcome AppendResultLog(const std::vector<std::string>& record);

}  // namespace shell
