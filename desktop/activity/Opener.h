#pragma once

#include <string>
#include <vector>

#include "desktop/activity/Launcher.h"

namespace desktop {

/// Hands web addresses to the desktop's browser and mails to its mail program.
class Opener {
public:
    explicit Opener(Launcher& launcher) : m_launcher(launcher) {}

    /// Addresses come from the server, so only http, https and mailto are opened:
    /// others could start programs.
    void openUrl(const std::string& url, Launcher::Failure failed = {});
    /// `failed` hears later when no mail program could take the mail.
    void composeMail(const std::string& address, const std::string& copyAddress, const std::string& subject,
                     const std::string& body, Launcher::Failure failed = {});

    /// Every address opened so far; a mail is its "mailto:" address.
    const std::vector<std::string>& opened() const { return m_opened; }

private:
    Launcher& m_launcher;
    std::vector<std::string> m_opened;
};

} // namespace desktop
