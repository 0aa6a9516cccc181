#pragma once

#include "api/ZRMAPIDelegate.h"
#include "app/ui/ScreenView.h"
#include "app/ui/ServerCaller.h"

class ZRMAlertLayer;

/// A screen or a menu that offers the two services of customer support: the inquiry mail and the breakdown of the
/// player's magic knives into free and bought ones.
class SupportView : public ScreenView {
public:
    /// Opens the mail composer with the mail that the server prepares, or with the game's own when it refuses.
    void _getContactInfo();
    void _getKnifeDetail();

protected:
    /// Where an alert goes among the children, and the number that it carries.
    struct AlertPlace {
        int tag;
        int alertTag;
    };

    SupportView(int callAlertTag, AlertPlace breakdown)
        : m_server(this, {.tag = callAlertTag}), m_breakdown(breakdown) {}

    /// For alerts other than the usual ones, which retry. True when it has shown one.
    virtual bool showOwnAlert(const CallOutcome& /*outcome*/) { return false; }
    /// Shows an alert that any of its buttons just closes.
    void showNotice(ZRMAlertLayer* alert, AlertPlace place);

    /// "NG" itself, which a status that the game does not know is not.
    static bool isNG(const CallOutcome& outcome) { return api::isNG(outcome.answer); }

    ServerCaller m_server;

private:
    static void _showMail(const Json& answer);
    void showKnifeDetail(int free, int bought);

    AlertPlace m_breakdown;
};
