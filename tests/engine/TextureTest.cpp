/*
 * Loads pictures from files and from memory, directly and asynchronously, and checks what reaches
 * the screen, the cache and the list of problems. A load reads the header at once, while the
 * pixels are decoded in a later step or when the picture is first drawn. Hence damage shows up at
 * different moments, and several tests delete the file afterwards to prove that it is not read
 * again. The work done in one step is limited, which the tests with large pictures count out.
 */
#include "engine/core/Files.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/DrawingTest.h"

#include <SDL_image.h>

#include <filesystem>

using namespace engine;

namespace {

class TextureTest : public DrawingTest {
protected:
    static TextureCache& cache() { return TextureCache::shared(); }

    std::string savedJpeg(const std::string& name, Image image) const {
        const std::string path = writable().path() + name;
        // The surface borrows the image's memory instead of copying it, so the image must live
        // until the surface is freed. Rows are four bytes a pixel with no padding.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(&image.at(0, 0), image.width(), image.height(), 32,
                                                                  image.width() * 4, SDL_PIXELFORMAT_RGBA32);
        IMG_SaveJPG(surface, path.c_str(), 100);
        SDL_FreeSurface(surface);
        return path;
    }
};

TEST_F(TextureTest, PngAndJpegLoadFromFilesAndFromMemory) {
    const Image picture({60, 20}, {200, 100, 50, 255});
    for (const std::string& path : {saved("a.png", picture), savedJpeg("a.jpg", picture)}) {
        for (Texture* texture : {cache().load(path), Texture::createFromMemory(*Files::read(path))}) {
            ASSERT_TRUE(texture) << path;
            EXPECT_EQ(texture->size(), (Size{30, 10}));
            scene()->removeAllChildren();
            show(Sprite::createWithTexture(texture));
            // JPEG is lossy, so the colour is compared only roughly.
            EXPECT_TRUE(isAbout(screen.at({25, 5}), picture.at(0, 0))) << path;
        }
    }
}

TEST_F(TextureTest, AMissingOrDamagedPictureGivesANullSpriteAndAMessage) {
    const std::string png = *Files::read(saved("whole.png", Image({60, 20}, Red)));
    const std::string jpeg = *Files::read(savedJpeg("whole.jpg", Image({60, 20}, Red)));
    // In a PNG the width is the four bytes after the signature (8), the chunk's length (4) and its
    // type (4), hence offset 16. The new value is 2147483647 pixels, which has to be refused from
    // the header, before any memory is taken for it.
    const std::string huge = std::string(png).replace(16, 4, "\x7F\xFF\xFF\xFF");
    for (const std::string& path :
         {std::string("nowhere.png"), writable().write("empty.png", ""), writable().write("page.png", "<html>"),
          writable().write("cut.png", png.substr(0, 60)), writable().write("cut.jpg", jpeg.substr(0, 300)),
          writable().write("huge.png", huge)}) {
        EXPECT_EQ(Sprite::create(path), nullptr) << path;
        const auto problems = takeProblems();
        ASSERT_EQ(problems.size(), 1u) << path;
        EXPECT_NE(problems[0].find(path), std::string::npos);
    }
}

TEST_F(TextureTest, DamageBehindASoundHeaderIsReportedOnceWhenThePictureIsFirstSeen) {
    std::string png = *Files::read(saved("whole.png", Image({60, 20}, Red)));
    // Skips the chunk's name and overwrites the start of the compressed data. The header stays
    // good, so the sprite is created and the damage appears only when the pixels are needed.
    png.replace(png.find("IDAT") + 4, 8, "garbage!");
    show(Sprite::create(writable().write("rotten.png", png)));

    EXPECT_EQ(screen.at({5, 5}), Black);
    // The second shot must neither try again nor report again.
    EXPECT_EQ(screen.at({5, 5}), Black);
    EXPECT_EQ(takeProblems().size(), 1u);
}

TEST_F(TextureTest, PurgingSparesWhatIsShownAndRemovingLeavesItsSpritesWorking) {
    const std::string shown = saved("shown.png", Image({20, 20}, Red));
    const std::string idle = saved("idle.png", Image({20, 20}, Green));
    Sprite* square = show(Sprite::create(shown));
    cache().load(idle);
    step();

    cache().removeUnused();
    EXPECT_EQ(cache().find(idle), nullptr);
    // The same pointer comes back: the texture was spared, not loaded anew.
    EXPECT_EQ(cache().load(shown), square->texture());

    // The cache forgets the texture, but the sprite still holds it and goes on drawing.
    cache().remove(square->texture());
    EXPECT_EQ(cache().find(shown), nullptr);
    EXPECT_EQ(screen.at({5, 5}), Red);
}

TEST_F(TextureTest, AsynchronousLoadsCallBackOnceInOrderAndAtOnceWhenCached) {
    const std::string path = saved("a.png", Image({20, 20}, Red));
    std::vector<Texture*> loaded;
    const auto note = [&](Texture* texture) { loaded.push_back(texture); };
    for (const std::string& file : {path, std::string("nowhere.png"), path}) cache().loadAsync(file, note);
    EXPECT_TRUE(loaded.empty());

    step(2);
    Texture* texture = cache().find(path);
    ASSERT_TRUE(texture);
    // Now the picture is cached, so the callback runs inside this call, with no step in between.
    cache().loadAsync(path, note);
    // The missing file keeps its place in the order and gives null.
    EXPECT_EQ(loaded, (std::vector<Texture*>{texture, nullptr, texture, texture}));
    EXPECT_EQ(takeProblems().size(), 1u);

    std::filesystem::remove(path); // what was preloaded is not read again
    show(Sprite::create(path));
    EXPECT_EQ(screen.at({5, 5}), Red);
}

TEST_F(TextureTest, LargeAsynchronousLoadsArriveOverSeveralStepsAndStillInOrder) {
    std::vector<int> arrived;
    for (int index = 0; const int side : {1500, 1000, 20}) {
        cache().loadAsync(saved(std::to_string(index++) + ".png", Image({side, side}, Red)),
                          [&arrived, side](Texture*) { arrived.push_back(side); });
    }
    step();
    // 1500 by 1500 is 2.25 million pixels, which uses up a step on its own. The other two,
    // 1,000,400 together, share the next one.
    EXPECT_EQ(arrived, std::vector{1500});
    step();
    EXPECT_EQ(arrived, (std::vector{1500, 1000, 20}));
}

TEST_F(TextureTest, AnAsynchronousLoadOfUndecodablePixelsFails) {
    std::string png = *Files::read(saved("whole.png", Image({60, 20}, Red)));
    png.replace(png.find("IDAT") + 4, 8, "garbage!");
    // The optional tells a callback that got null from one that never ran.
    std::optional<Texture*> loaded;
    cache().loadAsync(writable().write("rotten.png", png), [&](Texture* texture) { loaded = texture; });
    step();
    EXPECT_EQ(loaded, std::optional<Texture*>(nullptr));
    EXPECT_EQ(takeProblems().size(), 1u);
}

TEST_F(TextureTest, WithAWindowALoadedPictureIsOnItsPageBeforeItIsFirstSeen) {
    std::vector<std::pair<std::string, Texture*>> loaded;
    for (const int side : {1500, 1000, 20}) {
        const std::string path = saved(std::to_string(side) + ".png", Image({side, side}, Red));
        // Nothing is drawn here, so it is the steps below alone that decode the pictures and place
        // them.
        loaded.emplace_back(path, cache().load(path));
    }
    // A million pixels a step at most, but the first whatever its size.
    for (const std::size_t placed : {1, 2, 3}) {
        step();
        for (std::size_t index = 0; index < loaded.size(); ++index) {
            // After the second step 20 is still waiting: its 400 pixels on top of the million of
            // the 1000 by 1000 picture would pass the limit.
            EXPECT_EQ(loaded[index].second->isPlaced(), index < placed) << index;
        }
    }

    std::filesystem::remove(loaded.back().first); // it is not read again
    show(Sprite::createWithTexture(loaded.back().second));
    EXPECT_EQ(screen.at({5, 5}), Red);
    EXPECT_TRUE(takeProblems().empty());
}

TEST_F(TextureTest, APictureShownBeforeItsTurnToBeDecodedIsDecodedThereAndThen) {
    const std::string first = saved("first.png", Image({1500, 1500}, Green));
    const std::string second = saved("second.png", Image({40, 40}, Red));
    cache().load(first);
    show(Sprite::create(second));
    // No step has run and the large picture is first in line, so the drawing itself must decode
    // this one.
    EXPECT_EQ(screen.at({5, 5}), Red);
    // Its turn in the queue still comes round, and must not disturb what is already shown.
    step(2);
    EXPECT_EQ(screen.at({5, 5}), Red);
}

TEST_F(TextureTest, PicturesWithSidesOfPowersOfTwoShowToTheirEdges) {
    for (const PixelSize size : {PixelSize{256, 512}, PixelSize{128, 300}, PixelSize{300, 256}}) {
        scene()->removeAllChildren();
        Image picture(size, Green);
        // A red edge two pixels, or one point, wide: half a point inside the frame must be red and
        // half a point outside must be bare background, which catches an edge that is cut off,
        // repeated or wrapped round.
        paint(picture, {size.width - 2, 0, 2, size.height}, Red);
        Sprite* sprite = show(Sprite::createWithTexture(Texture::createFromImage(std::move(picture))));
        for (const float scale : {1.0f, 1.5f}) {
            sprite->setScale(scale);
            const Rect frame = sprite->worldFrame();
            const auto at = [&](float x) { return screen.at({x, frame.centre().y}); };
            EXPECT_TRUE(isAbout(at(frame.right() - 0.5f), Red)) << size.width << "x" << size.height << " " << scale;
            EXPECT_EQ(at(frame.right() + 0.5f), Black) << size.width << "x" << size.height << " " << scale;
        }
    }
}

TEST_F(TextureTest, ShuttingDownDropsTheLoadsUnderWay) {
    const std::string path = saved("a.png", Image({300, 300}, Red));
    // Any callback at all counts as a failure; the step after the shutdown gives a leftover one
    // its chance to run.
    for (int i = 0; i < 10; ++i) cache().loadAsync(path, [](Texture*) { ADD_FAILURE(); });
    director().shutDown();
    step();
}

} // namespace
