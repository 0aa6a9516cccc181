/*
 * Turns the game's data files and the world built from them into answers for one language. A local
 * writer selects records, converts each to a row of named fields and returns whole lists. The
 * constructor wraps most of these with a status and serialises them under their operation's name,
 * while notices, maintenance and contact details stay in parts. The recommendation pages take
 * another path: they are assembled as HTML and stored under the query that asks for them.
 * Everything is computed during construction, so later changes to the files or the world don't
 * reach a finished catalogue.
 */
#include "server/world/Catalogue.h"

#include <fmt/format.h>

#include "server/world/Record.h"
#include "server/world/World.h"

namespace server {
namespace {

// Keeps the order of the list; an empty list gives empty rows.
Rows rowsOf(const auto& list, auto toRow) {
    Rows rows;
    for (const auto& element : list) rows.push_back(toRow(element));
    return rows;
}

std::string escapeHtml(const std::string& text) {
    std::string html;
    // Working character by character keeps the ampersand of an inserted entity from being escaped
    // again: "a<b&c" becomes "a&lt;b&amp;c".
    for (const char c : text) html += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    return html;
}

/// Turns each kind of record into the rows of its answer.
class Writer {
public:
    // Keeps references to both sources, so they must outlive the writer.
    Writer(const Record& files, const World& world, Language language)
        : m_files(files), m_world(world), m_language(language) {}

    Rows areas(Family family) const {
        // The world's areas serve only to pick the family; the fields sent come from the file
        // records.
        return rowsOf(ofFamily("areas", m_world.areas, family), [&](const Record& area) {
            const Fields row = described(area) + area.numbers({"x", "y"});
            if (family != Family::Event) return row;
            return row + area.texts(m_language, {"linkpicture", "linkpictureurl"}) + confirmation(area);
        });
    }

    Rows stages(Family family) const {
        return rowsOf(ofFamily("stages", m_world.stages, family), [&](const Record& stage) {
            const Fields row = described(stage) + stage.numbers({"area", "x", "y", "holemin", "holemax", "kpratio",
                                                                 "kpval", "toolratio", "rareratio"});
            // Online stages end with the common fields. Boss stages add their own set, and what
            // remains, asked for as normal and event stages, gets the category, enemy and movement
            // fields.
            if (family == Family::Online) return row;
            if (family == Family::Boss)
                return row + stage.numbers({"stamina", "turn", "tool", "levelmin", "levelmax", "boss", "stageindex"});
            return row + stage.numbers(
                             {"stamina", "category", "stagecondition", "enemymin", "enemymax", "movemin", "movemax"});
        });
    }

    // Reads the same stage records as `stages`, but gives one row a stage with its drops nested
    // under "tools". A stage whose list of drops is empty still gets a row.
    Rows dropTables(Family family) const {
        const auto drop = [](const Record& row) { return row.numbers({"tool", "level", "ratio", "rare"}); };
        return rowsOf(ofFamily("stages", m_world.stages, family), [&](const Record& stage) {
            return Fields{{"stage", stage.integer("id")}, {"tools", rowsOf(stage.list("drops"), drop)}};
        });
    }

    Rows enemies() const {
        return rowsOf(m_files.list("enemies"), [&](const Record& enemy) {
            return enemy.texts(m_language, {"name"}) +
                   enemy.numbers({"id", "stage", "str", "boss", "hitlevel", "ratio", "randratio", "combodefenceratio"});
        });
    }

    Rows enemyTools() const {
        Rows rows;
        // The id counts rows across all enemies: if the first has two tools and the second one,
        // the ids are 1, 2 and 3, and row 3 names the second enemy. Inserting a tool in the files
        // thus shifts every id after it.
        for (const Record& enemy : m_files.list("enemies"))
            for (const Record& tool : enemy.list("tools"))
                rows.push_back(Fields{{"id", rows.size() + 1}, {"enemy", enemy.integer("id")}} +
                               tool.numbers({"tool", "level", "type", "v1", "v2", "v3", "v4", "v5"}));
        return rows;
    }

    Rows tools() const {
        return rowsOf(m_files.list("tools"), [&](const Record& tool) {
            return described(tool) + tool.numbers({"category", "kp"}) + tool.texts(m_language, {"description2"});
        });
    }

    // Starts from the world's tools instead of the file records, because the levels are taken from
    // there.
    Rows toolLevels() const {
        return rowsOf(m_world.tools, [](const Tool& tool) {
            return Fields{{"tool", tool.id}, {"skill", skills(tool)}};
        });
    }

    Rows categories() const {
        const auto treasure = [&](const Record& row) { return described(row) + row.numbers({"rare", "flash", "exp"}); };
        return rowsOf(m_files.list("treasures"), [&](const Record& category) {
            return Fields{{"id", category.integer("id")},
                          {"n", category.text("name").in(m_language)},
                          {"t", rowsOf(category.list("treasures"), treasure)}};
        });
    }

    Rows smiths() const {
        return rowsOf(m_files.list("smiths"), [&](const Record& smith) {
            return described(smith) + smith.numbers({"kp", "success", "changekp", "changesuccess"});
        });
    }

    Rows packs() const {
        return rowsOf(m_files.list("packs"), [&](const Record& pack) {
            return described(pack) + pack.numbers({"marketitemid", "price", "knife"}) +
                   pack.texts(m_language, {"productid"});
        });
    }

    Rows eventNotices() const {
        return rowsOf(m_files.child("notices").list("events"), [&](const Record& notice) {
            return notice.numbers({"id", "focusarea", "priority"}) + confirmation(notice) +
                   notice.texts(m_language, {"mainpicfname", "mainpicjumpurl", "closebuttonfname"});
        });
    }

    Fields eventInfo() const {
        return {{"treasureeventidstart", m_world.eventTreasures.first},
                {"treasureeventidend", m_world.eventTreasures.last},
                {"treasureeventcategoryidstart", m_world.eventCategories.first},
                {"treasureeventcategoryidend", m_world.eventCategories.last}};
    }

    Fields notice(const Record& record) const {
        return record.numbers({"id", "fontsize"}) + record.texts(m_language, {"title", "body"});
    }

    // Builds one page for each app and, in the same pass, the list that links to them. Text from
    // the records is escaped before it is placed in the markup.
    std::map<std::string, std::string> recommendPages() const {
        const Record page = m_files.child("texts").child("recommend");
        const std::string listQuery = Catalogue::recommendQuery(m_language);

        std::map<std::string, std::string> pages;
        std::string list = fmt::format("<p>{}</p>\n", html(page, "introduction"));
        for (const Record& app : page.list("apps")) {
            // Numbers apps from 1 by the pages stored so far: in Japanese the first is
            // "lang=ja&app=1", the second "lang=ja&app=2". This holds because each round adds one
            // page and the list page is stored only after the loop.
            const std::string query = fmt::format("{}&app={}", listQuery, pages.size() + 1);
            const std::string banner = fmt::format(R"(<img src="/res/qvt/hd/{}" alt="{}">)",
                                                   escapeHtml(app.string("picture")), html(app, "name"));
            list += fmt::format("<hr>\n<h2>{}</h2>\n{}<p>{}</p>\n{}", html(app, "name"), link(query, banner),
                                html(app, "description"), link(query, html(page, "more")));
            // The key is the plain query, while `link` escapes it for the markup; a browser undoes
            // that, so a followed link asks for exactly this key.
            pages[query] =
                document(html(app, "name"), fmt::format("{}\n<p>{}</p>\n<hr>\n{}", banner, html(app, "story"),
                                                        link(listQuery, html(page, "back"))));
        }
        pages[listQuery] = document(html(page, "title"), list);
        return pages;
    }

private:
    std::string html(const Record& record, const char* key) const {
        return escapeHtml(record.text(key).in(m_language));
    }

    // `content` goes in as it is, since it may be a banner image; callers escape any plain text
    // first. The address starts with "?", so the link stays on the path of the current page.
    static std::string link(const std::string& query, const std::string& content) {
        return fmt::format("<p><a href=\"?{}\">{}</a></p>\n", escapeHtml(query), content);
    }

    // Expects both arguments as finished HTML; the title is used twice, in the head and as the
    // heading.
    static std::string document(const std::string& title, const std::string& body) {
        return fmt::format("<!DOCTYPE html>\n<html>\n<head><meta charset=\"utf-8\"><title>{0}</title></head>\n"
                           "<body>\n<h1>{0}</h1>\n{1}</body>\n</html>\n",
                           title, body);
    }

    static Rows skills(const Tool& tool) {
        Rows rows;
        for (const ToolLevel& level : tool.levels) {
            // The level is the position in the list, counted from 1, so the order of `tool.levels`
            // matters. Type and rarity belong to the tool and are repeated in each row.
            Fields row{
                {"level", rows.size() + 1}, {"str", level.str}, {"type", tool.skillType}, {"rarelevel", tool.rarity}};
            // Spreads the values over numbered keys: the first becomes "value1", the second
            // "value2".
            for (std::size_t i = 0; i < level.values.size(); ++i)
                row.emplace(fmt::format("value{}", i + 1), level.values[i]);
            rows.push_back(row);
        }
        return rows;
    }

    // Filters a copy of the file's list, looking up each record's family by id in the world. Every
    // id in the file must therefore exist in `known`, as the result is dereferenced at once.
    std::vector<Record> ofFamily(const char* file, const auto& known, Family family) const {
        std::vector<Record> records = m_files.list(file);
        std::erase_if(records,
                      [&](const Record& each) { return findById(known, each.integer("id"))->family != family; });
        return records;
    }

    Fields described(const Record& record) const {
        return record.numbers({"id"}) + record.texts(m_language, {"name", "description"});
    }

    Fields confirmation(const Record& record) const {
        return record.texts(m_language, {"confirmmessage", "confirmbtnok", "confirmbtncancel"});
    }

    const Record& m_files;
    const World& m_world;
    Language m_language;
};

} // namespace

Catalogue::Catalogue(const Record& files, const World& world, Language language) {
    const Writer write(files, world, language);
    const Record texts = files.child("texts");
    // Serialises immediately, so the map holds text: for "getArea.api" an object with "status" and
    // "area".
    const auto answer = [&](const char* operation, const char* key, const Json& value) {
        answers[operation] = Json(Fields{{"status", "OK"}, {key, value}}).serialize();
    };

    answer("getArea.api", "area", write.areas(Family::Normal));
    answer("getAreaBoss.api", "area", write.areas(Family::Boss));
    answer("getAreaEvent.api", "area", write.areas(Family::Event));
    answer("getAreaOnline.api", "area", write.areas(Family::Online));
    answer("getStage.api", "stage", write.stages(Family::Normal));
    answer("getStageBoss.api", "stage", write.stages(Family::Boss));
    answer("getStageEvent.api", "stage", write.stages(Family::Event));
    answer("getStageOnline.api", "stage", write.stages(Family::Online));
    answer("getStageToolRatio.api", "toolratio", write.dropTables(Family::Normal));
    answer("getStageBossToolRatio.api", "toolratio", write.dropTables(Family::Boss));
    answer("getStageEventToolRatio.api", "toolratio", write.dropTables(Family::Event));
    answer("getEnemy.api", "enemy", write.enemies());
    answer("getEnemyTool.api", "enemytool", write.enemyTools());
    answer("getTool.api", "tool", write.tools());
    answer("getToolLevel.api", "toollevel", write.toolLevels());
    answer("getTreasure.api", "category", write.categories());
    answer("getSmith.api", "smith", write.smiths());
    answer("getChargingItem.api", "chargingitem", write.packs());
    answer("getEventNotice.api", "eventnotice", write.eventNotices());
    answer("getEventInfo.api", "eventinfo", write.eventInfo());
    // A plain true or false, true as soon as the world has one campaign.
    answer("chkCampaignEnable.api", "campaign", !world.campaigns.empty());
    // Stored with the mark still in it, which has to be replaced by the real address before the
    // answer is sent.
    answer("getRecommendURL.api", "url", std::string(RecommendUrlMark));
    answer("getAgreement.api", "body", texts.text("agreement").in(language));
    answer("getSettlement.api", "body", texts.text("settlement").in(language));
    answer("getSpecifiedCommercialTransactions.api", "body", texts.text("commerce").in(language));

    recommendPages = write.recommendPages();
    // From here on the values stay unserialised and carry no status, so whoever completes an
    // answer must add it.
    notices = rowsOf(files.child("notices").list("notices"), [&](const Record& each) { return write.notice(each); });
    presentNotice = write.notice(files.child("notices").child("present"));
    maintenance = texts.child("maintenance").texts(language, {"date", "description"});
    const Record contact = texts.child("contact");
    // The address is read without a language, whereas subject and body are chosen by it.
    contactAddress = contact.string("toaddress");
    contactSubject = contact.text("subject").in(language);
    contactBody = contact.text("body").in(language);
}

} // namespace server
