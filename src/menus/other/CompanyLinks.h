#pragma once

#include "tavlo/Prelude.h"
#include "tavlo/TVLDialog.h"

/// The platform's dialogs that offer to leave the game for the publisher's or the developer's web site. The dialog
/// itself opens the address.
class CompanyLinks : public TVLDialogDelegate {
protected:
    ~CompanyLinks() { TVLDialog::removeDelegate(this); }

    void onCreditORV(int dialogTag);
    void onCreditWD(int dialogTag);

private:
    void askToVisit(int dialogTag, const std::string& question, const std::string& url);
    void onDialogButton(int /*tag*/, int /*buttonCount*/, int /*selectedIndex*/) override {}
};
