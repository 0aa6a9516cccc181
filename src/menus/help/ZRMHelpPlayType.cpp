/*
 * Turns a help type into the pictures of its pages and keeps track of which chapters have been
 * read. The table of chapters drives both: chapterOf finds the row of a type, the page functions
 * build and localize keys from it, and the last two functions read and write its setting. A type
 * without a row, such as All, means every page in the former and no setting in the latter.
 */
#include "menus/help/ZRMHelpPlayType.h"

#include "app/ZRMUserDefault.h"
#include "tavlo/TVLLocalizedString.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

struct Chapter {
    ZRMHelpPlayType type;
    const char* name;
    // Leaves out the index picture, which helpPageKeys adds by itself.
    int pageCount;
    /// The setting that is true, or absent, until the chapter has been read.
    const char* dueSetting;
};

/// In the order of the whole book.
constexpr Chapter Chapters[] = {
    {ZRMHelpPlayType::First, "outline", 6, "zrmmenudefaultplayfirst"},
    {ZRMHelpPlayType::Battle, "battle", 5, "zrmbattledefaultplaybattle"},
    {ZRMHelpPlayType::Ready, "ready", 3, "zrmmenudefaultplayready"},
    {ZRMHelpPlayType::Tool, "tool", 2, "zrmmenudefaultplaytool"},
    {ZRMHelpPlayType::Online, "online", 4, "zrmmenudefaultplayonline"},
};

const Chapter* chapterOf(ZRMHelpPlayType type) {
    const auto chapter = std::ranges::find(Chapters, type, &Chapter::type);
    return chapter == std::end(Chapters) ? nullptr : chapter;
}

} // namespace

std::vector<std::string> helpPageKeys(ZRMHelpPlayType type) {
    const Chapter* only = chapterOf(type);
    std::vector<std::string> keys;
    for (const Chapter& chapter : Chapters) {
        // Without a single chapter none is skipped, so the whole book has 1 + 6 + 5 + 3 + 2 + 4 =
        // 21 pages.
        if (only && only != &chapter) continue;
        // The index comes before the first chapter's own pages and makes 7 of its 6.
        if (chapter.type == ZRMHelpPlayType::First) keys.emplace_back("zrm_r_tutorial_index");
        for (int page = 1; page <= chapter.pageCount; ++page) {
            // Page numbers start at 1 and are padded to two digits, as in
            // zrm_r_tutorial_battle_02.
            keys.push_back(fmt::format("zrm_r_tutorial_{}_{:02}", chapter.name, page));
        }
    }
    return keys;
}

std::vector<std::string> helpPageFiles(ZRMHelpPlayType type) {
    std::vector<std::string> files = helpPageKeys(type);
    for (std::string& page : files) page = TVLLocalizedString::getStringForKey(page);
    return files;
}

bool isHelpDue(ZRMHelpPlayType type) {
    const Chapter* chapter = chapterOf(type);
    return chapter && ZRMUserDefault::sharedDefault()->getBool(chapter->dueSetting, true);
}

void markHelpSeen(ZRMHelpPlayType type) {
    // The whole book has no setting, so closing it leaves each chapter as due as it was.
    if (const Chapter* chapter = chapterOf(type)) ZRMUserDefault::sharedDefault()->setBool(chapter->dueSetting, false);
}
