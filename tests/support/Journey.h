#pragma once

#include "server/TestAccess.h"
#include "tavlo/Prelude.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

/// The fixture of the journeys: a driver with a server of its own, and the back door into that server. The game is not
/// running yet, so that a test can arrange things first.
///
/// To look at a journey, set ZORUMA_SHOTS to a directory, where `snap` then leaves its pictures; ZORUMA_LANG and
/// ZORUMA_SIZE (720x1600) change the language and the screen from English at 640x960.
class Journey : public testing::Test, public Driver {
protected:
    explicit Journey(unsigned seed = 1);

    server::TestAccess& server() { return m_server; }

    /// Takes a screenshot when somebody wants to look.
    void snap(const std::string& name);

    /// The topmost visible node of a class, or null.
    template <class T>
    static T* find() {
        const std::vector<T*> all = findAll<T>();
        return all.empty() ? nullptr : all.back();
    }

    template <class T>
    static std::vector<T*> findAll() {
        std::vector<T*> all;
        for (const Sighting& each : lookAround()) {
            if (auto* node = dynamic_cast<T*>(each.node)) all.push_back(node);
        }
        return all;
    }

private:
    server::TestAccess m_server;
};
