#pragma once

#include "app/ui/Widgets.h"

/// The title scene's window that counts the files of a resource update.
class ProgressWindow : public TVLView {
public:
    static ProgressWindow* create() { return make<ProgressWindow>(); }
    bool init() override;

    void updateProgress(const std::string& title, int done, int total);

private:
    enum Tag { Back = 1002, Title, Count, Note };
};
