// What libFuzzer calls. Each program keeps its corpus beside itself, in corpus/<program>/.

#include "engine/core/Files.h"
#include "tests/fuzz/Fuzzing.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>

std::vector<fuzz::Record> fuzz::recordsOf(std::string_view input) {
    std::vector<Record> records;
    while (!input.empty()) {
        // Without a closing mark, find returns npos and the rest of the input is the last record.
        // "1 a|~|2" gives the head "1" with the body "a", then the head "2" with an empty body.
        const std::string_view whole = input.substr(0, input.find(EndOfRecord));
        const std::string_view head = whole.substr(0, whole.find(' '));
        // A record without a space is all head. The minimum stops the start of its body from lying
        // one past the end, where substr would throw.
        records.push_back({std::string(head), std::string(whole.substr(std::min(head.size() + 1, whole.size())))});
        input.remove_prefix(std::min(whole.size() + EndOfRecord.size(), input.size()));
    }
    return records;
}

extern "C" {

std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

/// Files on the command line are findings to replay. Without any, the run gets its corpus.
int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Static, because libFuzzer goes on using these pointers after this function has returned. The
    // same holds for the corpus path below.
    static std::vector<char*> arguments(*argv, *argv + *argc);
    if (std::any_of(arguments.begin() + 1, arguments.end(), [](const char* each) { return *each != '-'; })) return 0;

    const std::string program = std::filesystem::path(arguments.front()).filename();
    static std::string corpus = engine::Files::programDirectory() + "corpus/" + program;
    engine::Files::makeDirectories(corpus);
    int number = 0;
    for (const std::string& seed : fuzz::seeds()) std::ofstream(corpus + "/seed-" + std::to_string(++number)) << seed;

    // The closing null is not counted in argc. The insertion may move the array, so argv is set
    // after it.
    arguments.insert(arguments.end(), {corpus.data(), nullptr});
    ++*argc;
    *argv = arguments.data();
    return 0;
}

int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    fuzz::run({data, size});
    return 0;
}

/// Random bytes seldom leave a text well-formed, so every other mutation swaps one number for an awkward value.
std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room, unsigned seed) {
    constexpr const char* Digits = "0123456789";
    constexpr std::array Awkward{"0",     "1",    "2",  "-1",   "1000000", "2147483647", "-2147483648",        "1e-45",
                                 "1e999", "1e30", "[]", "null", "{}",      "\"%s%n\"",   "9223372036854775807"};
    std::minstd_rand dice(seed);
    std::string text(data, size);
    // The search starts anywhere from 0 to size. The added one also avoids a division by zero when
    // the input is empty.
    const std::size_t start = text.find_first_of(Digits, dice() % (size + 1));
    if (start == std::string::npos || dice() % 2 == 0) return LLVMFuzzerMutate(data, size, room);

    // The start may fall inside a number, and then its front stays: "1234" entered at the third
    // digit can become "12-1".
    text.replace(start, text.find_first_not_of(Digits, start) - start, Awkward[dice() % Awkward.size()]);
    return text.copy(data, room);
}
}
