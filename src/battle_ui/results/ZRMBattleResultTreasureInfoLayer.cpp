/*
 * Shows the treasure won and then moves it into its page of the collection. init adds the prize,
 * then the page, then starts the flight, at whose end refreshCategory updates the page. The later
 * steps find the page by its Tag, so it has to be on the panel first.
 */
#include "battle_ui/results/ZRMBattleResultTreasureInfoLayer.h"

#include "battle_ui/results/BattleSpoils.h"
#include "data/ZRMTreasureManager.h"
#include "engine/animation/ParticleSystem.h"
#include "menus/treasure/ZRMTreasureCategoryLayer.h"

namespace {

enum Tag { Headline = 102, CategoryName, Page, NameBack, Name, Icon, RareMark, Title };
enum IconTag { Glitter = 1, Picture };

/// Of the page, and so of the picture that has to fit into it.
constexpr float PageScale = 0.68f;

/// The "new" marks are for the collection to show: here they would give the surprise away.
void withoutNewMarks(const std::function<void()>& buildPage) {
    // The check is a setting of the shared manager, so it is switched back on as soon as the page
    // is built. It ends up on, whatever it was before.
    ZRMTreasureManager::sharedManager()->setIsNewCheck(false);
    buildPage();
    ZRMTreasureManager::sharedManager()->setIsNewCheck(true);
}

TVLView* glitteringIcon(int treasureId) {
    Sprite* picture = scaled(treasurePicture(treasureId), PageScale);
    // Timed against flyToPage, which moves the surrounding icon from 1.0 to 1.3 s: the picture
    // spins away from 1.4 to 1.6 s, before the page is refreshed at 1.8 s.
    picture->run(act::sequence({act::delay(1.4f), act::spawn({act::rotateTo(0.2f, 720), act::scaleTo(0.2f, 0)})}));

    // The view takes the size of the picture as drawn: a width of 100 becomes 68.
    TVLView* icon = emptyView(picture->size() * PageScale);
    const Vec2 middle = icon->size().centre();
    addTo(icon, picture, Picture, middle);
    if (auto* glitter = ParticleSystem::create("zrm_p_result_treasure.plist")) {
        addTo(icon, scaled(glitter, 0.7f), Glitter, middle);
    }
    return icon;
}

} // namespace

bool ZRMBattleResultTreasureInfoLayer::init() {
    initWithPanel("zrm_r_result_treasure_info_back.png");
    addTitle("zrm_r_result_treasureinfo.png", Title);

    ZRMTreasureData* treasure = spoils::treasure();
    // Without a treasure only the panel and its title appear.
    if (!treasure) return true;

    Node* icon = addPrize(treasure);
    // Page and flight come together or not at all, since flyToPage uses the page without a test.
    if (auto* category = ZRMTreasureManager::sharedManager()->getCategoryData(treasure->category)) {
        addPage(treasure, category);
        flyToPage(icon, treasure->id);
    }
    return true;
}

// Each part is placed by the one before: the name is squeezed to its back less 20 units, and the
// icon hangs from the name's frame. The icon is returned so that it can fly.
Node* ZRMBattleResultTreasureInfoLayer::addPrize(const ZRMTreasureData* treasure) {
    const float middle = panelCentre().x;
    const Node* back =
        addToPanel(fileSprite("zrm_r_result_treasure_info_name_back.png"), NameBack, {middle, panelSize().height - 35});
    const Node* name = addToPanel(squeezed(boldLabel(treasure->name, 14), back->width() - 20), Name, back->position());
    Node* icon = addToPanel(glitteringIcon(treasure->id), Icon, {middle, name->frame().y}, Anchor::Top);
    if (treasure->rare) {
        addToPanel(fileSprite("zrm_r_result_treasure_info_rare.png"), RareMark, {middle + 2, icon->position().y + 10});
    }
    return icon;
}

void ZRMBattleResultTreasureInfoLayer::addPage(ZRMTreasureData* treasure, ZRMTreasureCategoryData* category) {
    withoutNewMarks([&] {
        // The count belongs to the shared record, so it is lowered only while the page is created:
        // a count of 1 is seen as 0. The later refresh sees the true count.
        --treasure->count; // as it was before the battle
        auto* page = scaled(ZRMTreasureCategoryLayer::create(category), PageScale);
        ++treasure->count;
        addToPanel(page, Page, panelCentre() + Vec2{0, 60}, Anchor::Top)->m_bTouchEnabled = false;
    });

    const Vec2 heading = panelCentre() + Vec2{0, 50};
    addToPanel(scaled(fileSprite("zrm_r_treasure_category_headline.png"), PageScale), Headline, heading);
    addToPanel(boldLabel(category->name, 16), CategoryName, heading);
}

void ZRMBattleResultTreasureInfoLayer::flyToPage(Node* icon, int treasureId) {
    auto* page = panel()->child<ZRMTreasureCategoryLayer>(Page);
    const Node* cell = page->getIcon(treasureId);
    // A page without a cell for this treasure gets no flight.
    if (!cell) return;

    // The cell's centre is converted from the page's coordinates, then half the icon is taken off:
    // a centre of (200, 150) and an icon of 60 by 40 give (170, 130).
    const Vec2 target = page->toParent().apply(cell->frame().centre()) - icon->size().centre();
    icon->run(act::sequence({act::delay(1), act::moveTo(0.3f, target), act::delay(0.5f),
                             act::call([this] { refreshCategory(); }), act::removeSelf()}));
}

void ZRMBattleResultTreasureInfoLayer::refreshCategory() {
    // Does nothing when no page was added.
    if (auto* page = panel()->child<ZRMTreasureCategoryLayer>(Page)) withoutNewMarks([page] { page->refresh(); });
}
