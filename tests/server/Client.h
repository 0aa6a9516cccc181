#pragma once

#include <string>
#include <vector>

#include <picojson.h>

#include "tests/server/Connection.h"

/// A JSON answer. Reading a key that is missing or of another type throws, which fails the test.
struct Answer {
    picojson::value json;

    Answer operator[](const std::string& key) const { return {json.get(key)}; }
    double number(const std::string& key) const { return json.get(key).get<double>(); }
    int integer(const std::string& key) const { return static_cast<int>(number(key)); }
    std::string text(const std::string& key) const { return json.get(key).get<std::string>(); }
    std::vector<Answer> list(const std::string& key) const;
    /// "OK", or the error of a refusal.
    std::string outcome() const { return text("status") == "NG" ? text("error") : text("status"); }
};

/// One player, who speaks HTTP as the game does.
struct Client {
    std::string url;
    std::string key{};

    Connection::Reply post(const std::string& operation, const std::string& form = "") const;
    Connection::Reply get(const std::string& target) const;
    Answer call(const std::string& operation, const std::string& form = "") const;
    /// A call that must be accepted.
    Answer ok(const std::string& operation, const std::string& form = "") const;

    /// Registers and logs in.
    void join(const std::string& nickname);
    Answer login(const std::string& language = "en") const;
    Answer status() const { return ok("getStatus.api")["zoruma"]; }
};

std::string percentEncode(const std::string& text);
