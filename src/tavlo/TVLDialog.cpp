/*
 * Asks the activity for dialogs with one or two buttons and passes the player's choice to the
 * delegate. The tag and the number of buttons are not sent along; they are kept here and joined to
 * the index when the answer comes. There is room for one such pair, that of the dialog shown last.
 */
#include "tavlo/TVLDialog.h"

#include "engine/core/Singleton.h"
#include "tavlo/TavloActivity.h"

namespace Tavlo {

TVLDialog* TVLDialog::sharedDialog() {
    return engine::Singleton<TVLDialog>::get();
}

void TVLDialog::end() {
    engine::Singleton<TVLDialog>::purge();
}

void TVLDialog::removeDelegate(const TVLDialogDelegate* delegate) {
    TVLDialog* dialog = engine::Singleton<TVLDialog>::existing();
    // Only the delegate that is still registered is cleared, so a listener that goes away late
    // does not cut off its successor. Having no dialog object at all is accepted.
    if (dialog && dialog->m_delegate == delegate) dialog->m_delegate = nullptr;
}

void TVLDialog::show1Button(int tag, const std::string& title, const std::string& message, const std::string& button,
                            bool cancelable) {
    // Stored before the activity is called, so that the answer finds the right tag however soon it
    // comes.
    remember(tag, 1);
    callActivity("showDialog1Button", title, message, button, cancelable);
}

void TVLDialog::show1ButtonWithURL(int tag, const std::string& title, const std::string& message,
                                   const std::string& button, const std::string& url, bool cancelable) {
    remember(tag, 1);
    callActivity("showDialog1ButtonWithUrl", title, message, button, url, cancelable);
}

void TVLDialog::show2Button(int tag, const std::string& title, const std::string& message, const std::string& button1,
                            const std::string& button2, bool cancelable) {
    remember(tag, 2);
    callActivity("showDialog2Button", title, message, button1, button2, cancelable);
}

void TVLDialog::show2ButtonWithURL(int tag, const std::string& title, const std::string& message,
                                   const std::string& button1, const std::string& button2, const std::string& url,
                                   bool cancelable) {
    remember(tag, 2);
    callActivity("showDialog2ButtonWithUrl", title, message, button1, button2, url, cancelable);
}

void TVLDialog::didSelectedDialog(int index) {
    if (m_delegate) m_delegate->onDialogButton(m_tag, m_buttonCount, index);
}

void TVLDialog::remember(int tag, int buttonCount) {
    m_tag = tag;
    m_buttonCount = buttonCount;
}

} // namespace Tavlo
