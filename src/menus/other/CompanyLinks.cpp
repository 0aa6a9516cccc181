/*
 * Both credit handlers differ only in the question and the address they hand to askToVisit, which
 * shows the shared dialog. That dialog holds this object as its delegate until the destructor
 * removes it.
 */
#include "menus/other/CompanyLinks.h"

#include "api/BuildSettings.h"
#include "app/ui/Widgets.h"

void CompanyLinks::onCreditORV(int dialogTag) {
    askToVisit(dialogTag, localized("message_visit_publisher"), BuildSettings::current().publisherUrl);
}

void CompanyLinks::onCreditWD(int dialogTag) {
    askToVisit(dialogTag, localized("message_visit_developer"), BuildSettings::current().developerUrl);
}

void CompanyLinks::askToVisit(int dialogTag, const std::string& question, const std::string& url) {
    TVLDialog* dialog = TVLDialog::sharedDialog();
    dialog->setDelegate(this);
    dialog->show2ButtonWithURL(dialogTag, localized("message_confirm"), question, localized("message_cancel"), "OK",
                               url, true);
}
