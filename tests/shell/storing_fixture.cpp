/*
 * Sets up the storing tests: an installation for type 7 with three examples and a one-row table
 * 07.res, and the table's and log's paths under the shell's DataDir. It also records each message
 * box with its tick, holds locks from other processes and can move DataDir onto a small mounted
 * disk. UseSmallDisk and UseNoDisk both go back through UseInstallation(7), so DataDir is reset
 * whichever is called. FillDisk and LogFillingItsBlock dereference the disk and so need a
 * UseSmallDisk that returned true.
 */
#include "tests/shell/storing_fixture.h"

#include "files/text_file.h"
#include "platform/application.h"
#include "platform/label.h"
#include "shell/results_log.h"
#include "shell/state.h"

namespace shell_test {

// Only visible labels on visible forms count, and the caption must equal the whole text; other
// kinds of control fail the dynamic_cast and are skipped.
bool Shows(const std::string& text) {
  for (const platform::Form* form : platform::App().ShownForms()) {
    if (!form->Visible()) continue;
    for (const auto& control : form->Controls()) {
      const auto* label = dynamic_cast<const platform::Label*>(control.get());
      if (label && label->Visible() && label->Caption() == text) return true;
    }
  }
  return false;
}

void StoringTest::SetUp() {
  ScreensTest::SetUp();
  UseInstallation(7);
  shell::ExampleCount = 3;
  // Each test starts with this one row already in the table.
  WriteDataFile(Table(), {"Petr|40|10|1"});
}

std::string StoringTest::Table() const {
  return shell::DataDir + "07.res";
}

std::string StoringTest::Log() const {
  return shell::DataDir + "Vysledky.dat";
}

// A missing or unreadable log counts as zero lines.
std::size_t StoringTest::LogLines() const {
  return files::ReadTextLines(Log()).value_or(Lines{}).size();
}

shell::SeriesResult StoringTest::Jan() {
  return {{"Jan", "45", "5", "1"},
          shell::ResultLogRecord("Jan", "Trojúhelníky", "sss", "45", "5", "1")};
}

void StoringTest::Answer(
    std::function<platform::MsgResult(const platform::MsgBoxRequest&)> answer) {
  // Requests and ticks are appended together, so asked_at_[i] is the tick of the i-th noted
  // request.
  platform::SetMessageBoxResponder([this, answer](const platform::MsgBoxRequest& request) {
    messages_.push_back(request);
    asked_at_.push_back(platform::TickCount());
    return answer(request);
  });
}

// The table's holder is made before the log's, and each constructor returns only once its lock is
// held; dropping the vector releases them.
std::vector<std::unique_ptr<LockHeldElsewhere>> StoringTest::Hold(bool table, bool log) const {
  std::vector<std::unique_ptr<LockHeldElsewhere>> held;
  if (table) held.push_back(std::make_unique<LockHeldElsewhere>(Table()));
  if (log) held.push_back(std::make_unique<LockHeldElsewhere>(Log()));
  return held;
}

bool StoringTest::UseSmallDisk() {
  // Any earlier disk goes first and DataDir returns to the installation's folder, which is what
  // stays in use when false is returned.
  UseNoDisk();
  if (!test_support::SmallDisk::CanMount()) return false;
  disk_.emplace(disks_ / "disk");
  // The trailing slash matters because Table() and Log() append names to DataDir directly.
  shell::DataDir = disks_ / "disk/";
  return true;
}

void StoringTest::UseNoDisk() {
  disk_.reset();
  UseInstallation(7);
}

void StoringTest::FillDisk(std::size_t blocksLeft) const {
  disk_->FillAllBut(blocksLeft);
}

// With 1024-byte blocks, 1022 '=' and CRLF fill exactly one block.
std::string StoringTest::LogFillingItsBlock() const {
  return std::string(disk_->BlockSize() - 2, '=') + "\r\n";
}

}  // namespace shell_test
