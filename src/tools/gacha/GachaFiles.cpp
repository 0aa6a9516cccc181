/*
 * Builds the list of pictures that must be loaded before the gacha's animation plays. The names
 * come from a table of sizes, and the backgrounds that can be swapped in are added at the end.
 */
#include "tools/gacha/GachaFiles.h"

namespace gacha {

std::vector<std::string> animationPictures() {
    // The pictures are named after their size in pixels; assets/art/gacha/parts.py tells what each shows.
    static constexpr const char* Sizes[] = {
        "106x124",  "112x117",   "131x107",   "135x81",    "1500x1500", "159x159",    "171x172",    "184x47",
        "198x198",  "210x210",   "235x66",    "235x66_2",  "235x66_3",  "24x24",      "257x113",    "280x1077",
        "313x107",  "314x314",   "314x314_2", "321x332",   "322x110",   "333x351",    "388x230",    "40x40",
        "412x299",  "412x299_2", "412x445",   "413x413",   "420x321",   "420x321_2",  "468x494",    "469x494",
        "470x495",  "470x496",   "470x496_2", "541x584",   "640x1150",  "640x1150_2", "640x1150_3", "640x1215",
        "640x2276", "640x960",   "640x960_2", "640x960_3", "640x960_4", "69x59",      "74x160",     "74x160_2",
        "74x174",   "75x74",     "76x76",     "77x108",    "77x109",    "79x114",     "83x114",     "86x108",
        "900x1350", "91x100",    "91x128",    "91x128_2",  "91x86"};

    std::vector<std::string> files;
    for (const std::string size : Sizes) {
        const std::string stem = "flash/zrm_f_gacha_" + size;
        // One picture is a JPEG: "640x1150_2" with ".jpg" matches `BackgroundSlot`. The others are
        // PNGs.
        files.push_back(stem + ".jpg" == BackgroundSlot ? BackgroundSlot : stem + ".png");
    }
    // These two stand in for `BackgroundSlot` on lower flights, so they are loaded whichever
    // flight is drawn.
    files.insert(files.end(), {SkyBackground, StratosphereBackground});
    return files;
}

} // namespace gacha
