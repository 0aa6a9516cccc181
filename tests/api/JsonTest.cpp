/*
 * Checks how the JSON wrapper reads values that are out of range, of the wrong type, absent or
 * malformed. In each case it has to give a plain default or limit rather than fail, so that
 * callers can chain lookups without checks.
 */
#include "api/Json.h"

#include <gtest/gtest.h>

#include <climits>

TEST(Json, NumbersAreTruncatedAndStopAtTheEndsOfTheirRange) {
    // Fractions are cut towards zero, so -3.7 gives -3. A flag is set only by a number that
    // truncates to 1: 1.9 counts, but 2 and the JSON word true do not.
    const struct {
        const char* text;
        int asInt;
        std::int64_t asInt64;
        bool asFlag;
    } cases[] = {
        {"12.9", 12, 12, false},
        {"-3.7", -3, -3, false},
        {"1", 1, 1, true},
        {"1.9", 1, 1, true},
        {"2", 2, 2, false},
        {"0.5", 0, 0, false},
        {"5000000000", INT_MAX, 5'000'000'000, false},
        {"1e999", INT_MAX, INT64_MAX, false},
        {"-1e300", INT_MIN, INT64_MIN, false},
        {R"("1")", 0, 0, false},
        {"true", 0, 0, false},
        {"null", 0, 0, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        const Json value = Json::parse(expected.text);
        EXPECT_EQ(value.asInt(), expected.asInt);
        EXPECT_EQ(value.asInt64(), expected.asInt64);
        EXPECT_EQ(value.asFlag(), expected.asFlag);
    }
    EXPECT_EQ(Json::parse("-5").asUInt64(), 0u);
    // 1e300 is beyond a float, yet must not become infinity.
    EXPECT_TRUE(std::isfinite(Json::parse("1e300").asFloat()));
}

TEST(Json, WhatIsMissingOrOfAnotherTypeReadsAsEmpty) {
    const Json root = Json::parse(R"({"number": 7, "list": [1, 2]})");
    EXPECT_EQ(root["number"].asString(), "");
    EXPECT_TRUE(root["number"].items().empty());
    EXPECT_FALSE(root["list"]["member"].exists());
    EXPECT_EQ(root["no"]["such"]["member"].asInt(), 0);
}

TEST(Json, APartOutlivesTheValueItWasTakenFrom) {
    // The root is a temporary that dies with this statement. The long name needs memory of its
    // own, so a part that merely pointed into the root would be left dangling.
    const Json name =
        Json::parse(R"({"list": [{"name": "a name too long for a short string"}]})")["list"].items().at(0)["name"];
    EXPECT_EQ(name.asString(), "a name too long for a short string");
}

TEST(Json, HostileTextIsOnlyAParseError) {
    std::string deepObjects;
    // Nesting this deep would exhaust the stack of a parser that recursed without a limit.
    for (int level = 0; level < 200'000; ++level) deepObjects += R"({"a":)";
    for (const std::string& text : {std::string(), std::string("<html>"), std::string(200'000, '['), deepObjects}) {
        EXPECT_FALSE(Json::parse(text).exists()) << text.substr(0, 20);
    }
}
