#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A fuzzer is one file that defines `seeds` and `run`.
namespace fuzz {

/// Sound inputs to start from. They are made from the real server and package, so they never fall out of date.
std::vector<std::string> seeds();
/// Whatever the input is, this must not crash, hang, leak or throw.
void run(std::string_view input);

/// Ends each record of an input that has several. Single bytes are too common in the records themselves.
inline const std::string EndOfRecord = "|~|";

/// The records of an input, each cut at its first space: "getTool.api {...}".
struct Record {
    std::string head;
    std::string body;
};
std::vector<Record> recordsOf(std::string_view input);

inline std::string record(const std::string& head, const std::string& body = "") {
    return head + ' ' + body + EndOfRecord;
}

} // namespace fuzz
