#pragma once
// A file replaced as a store replaces it, as an account: a temporary beside it, made granting no
// account anything (mode 0; its writer holds it open), gets the old file's rights and is renamed
// over it.
#include <string>

#include "files/text_file.h"
#include "tests/support/accounts.h"

namespace rights_cases {

// What HandOverRights told, in a child process run as the writer: its fault, and its error
// number where it is below 15 (else 15). A fault of Other with error -1 where the child could not
// run or make its temporary. Where the rights were not handed over, the temporary is left at
// TemporaryOf(path) as the failure left it, for the test to look at and remove.
files::WriteResult ReplaceAs(const test_support::Account& writer, const std::string& path);
std::string TemporaryOf(const std::string& path);

// What the account may ask of the file: bit 0 read, bit 1 write, bit 2 both at once.
unsigned AccessOf(const test_support::Account& account, const std::string& path);

}  // namespace rights_cases
