#pragma once

#include "engine/core/Object.h"

#include <string>

namespace Tavlo {

class TVLDialogDelegate {
public:
    /// `selectedIndex` is a `TVLDialog::Button`.
    virtual void onDialogButton(int tag, int buttonCount, int selectedIndex) = 0;

protected:
    ~TVLDialogDelegate() = default;
};

/// The platform's own alert dialog, with one or two buttons. The choice reaches the listener later, with the tag of
/// the dialog shown last. A dialog with a URL opens it when its last button is chosen; a cancelable one can also be
/// closed with the back key.
class TVLDialog : public engine::Object {
public:
    enum Button { FirstButton = 0, SecondButton = 1 };

    static TVLDialog* sharedDialog();
    static void end();

    void setDelegate(TVLDialogDelegate* delegate) { m_delegate = delegate; }
    /// For a listener's destructor, since a dialog can outlive the screen that opened it.
    static void removeDelegate(const TVLDialogDelegate* delegate);

    void show1Button(int tag, const std::string& title, const std::string& message, const std::string& button,
                     bool cancelable);
    void show1ButtonWithURL(int tag, const std::string& title, const std::string& message, const std::string& button,
                            const std::string& url, bool cancelable);
    void show2Button(int tag, const std::string& title, const std::string& message, const std::string& button1,
                     const std::string& button2, bool cancelable);
    void show2ButtonWithURL(int tag, const std::string& title, const std::string& message, const std::string& button1,
                            const std::string& button2, const std::string& url, bool cancelable);

    void didSelectedDialog(int index);

private:
    void remember(int tag, int buttonCount);

    TVLDialogDelegate* m_delegate = nullptr;
    int m_tag = 0;
    int m_buttonCount = 0;
};

} // namespace Tavlo
