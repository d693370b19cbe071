/*
 * Draws scenes off screen and checks the pixels, and follows pictures from file to display. The
 * drawing tests build nodes, take a screenshot and read colours at points of the scene. The
 * prefetching tests alternate runFrames, for the main thread's share, with TestWorkers::run, for
 * the decoding, and use the count of file reads to prove that work is neither repeated nor wasted.
 * The decoding tests build PNG and BMP files byte by byte, so that storage forms and headers can
 * be chosen exactly. Loops that wait for background work have a limit on frames, so a failure ends
 * in a failed check and not in a hang.
 */
#include <cstdint>
#include <string_view>

#include "support/EngineTest.h"
#include "support/TestWorkers.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// Gives the tests two helpers: one puts a flat square of colour into the tree, the other tells
// which colour shows at a point.
class Drawing : public EngineTest {
protected:
    // Takes a point in scene units and converts it to a pixel before reading it. Each call draws a
    // new screenshot, so changes made to nodes since the last call are seen, at the cost of a
    // whole drawing.
    static Color seenAt(Vec2 point) {
        const Vec2 pixel = director().sceneToPixels({{}, director().frameSize()}).apply(point);
        return director().screenshot().value().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // The square has sides of 1000 units and, unless it is moved, covers the point (500, 500) that
    // several tests look at. The caller gets the node back to move, resize or nest it.
    static Node* addPatch(Node* parent, Color color, int z) {
        auto* patch = ColorLayer::create(color, {1000, 1000});
        parent->addChild(patch, z);
        return patch;
    }
};

TEST_F(Drawing, FollowsZThenArrivalThenGlobalZAndClips) {
    constexpr Vec2 kPoint{500, 500};
    Node* red = addPatch(scene(), kRed, 0);
    // A child with a negative z lies beneath its own parent, so red still shows.
    Node* green = addPatch(red, kGreen, -1);
    EXPECT_EQ(seenAt(kPoint), kRed);
    // Blue has the same z as red and arrived later, so it covers red.
    addPatch(scene(), kBlue, 0);
    EXPECT_EQ(seenAt(kPoint), kBlue);
    // A global z takes green out of its place in the tree and above blue, though its parent is
    // still beneath.
    green->setGlobalZ(0.5F);
    EXPECT_EQ(seenAt(kPoint), kGreen);
    // Red now ends at 400, short of the point looked at, and clipping cuts green to the same box,
    // so blue is what remains.
    red->setSize({400, 400});
    red->setClipsChildren(true);
    EXPECT_EQ(seenAt(kPoint), kBlue);
}

TEST_F(Drawing, CapturesANodeOutsideTheSceneUprightAndMirrorsIt) {
    TestWorkers workers;
    auto* picture = Node::create();
    addPatch(picture, kRed, 0);
    // Green covers the upper right quarter of the 400 by 400 area captured, which makes both an
    // upside-down and a mirrored picture recognisable.
    addPatch(picture, kGreen, 0)->setPosition(200, 200);
    const auto file = files().writablePath("capture.png");
    ASSERT_TRUE(captureToPng(*picture, {0, 0, 400, 400}, file));
    // In the background the same picture is written, and only then reported, on the main thread.
    const auto later = files().writablePath("later.png");
    std::optional<bool> saved;
    ASSERT_TRUE(captureToPngInBackground(*picture, {0, 0, 400, 400}, later, [&](bool written) {
        EXPECT_EQ(files().read(later), files().read(file));
        saved = written;
    }));
    // A frame and a turn of the workers are both needed: the file is written in the background,
    // and its callback comes on the main thread.
    for (int frame = 0; frame < 1000 && !saved; ++frame) {
        workers.run();
        runFrames(1);
    }
    EXPECT_EQ(saved, true);
    // An empty area is turned down at once by the return value, and the callback must not run as
    // well.
    EXPECT_FALSE(captureToPngInBackground(*picture, {0, 0, 0, 0}, later, [](bool) { ADD_FAILURE(); }));

    auto* sprite = Sprite::create(file.string());
    EXPECT_NEAR(sprite->width(), 400, 1);
    sprite->setPosition(768, 1024);
    scene()->addChild(sprite);
    // The sprite's middle is at (768, 1024), so this point lies 100 right of it and 100 above, in
    // the green quarter. The next one lies as far below and must be red.
    EXPECT_EQ(seenAt({868, 1124}), kGreen);
    EXPECT_EQ(seenAt({868, 924}), kRed);
    // At a quarter of its size the sprite is 100 units wide, and the negative scale swaps left and
    // right. Green is now found 25 left of the middle and 25 above, and red at the same height on
    // the right.
    sprite->setScale(-0.25F, 0.25F);
    EXPECT_EQ(seenAt({743, 1049}), kGreen);
    EXPECT_EQ(seenAt({793, 1049}), kRed);
}

TEST_F(Drawing, OpacityCascadesOnlyWhenAsked) {
    Node* child = addPatch(scene(), kWhite, 0);
    // An opacity of 0 on the parent leaves the child opaque until cascading is turned on; then the
    // white child vanishes and the black background shows.
    scene()->setOpacity(0);
    EXPECT_EQ(child->displayedColor().a, 255);
    scene()->setCascadesOpacity(true);
    EXPECT_EQ(seenAt({500, 500}), kBlack);
}

TEST_F(Drawing, ALabelKnowsItsSizeAtOnceWrapsAndShrinksToItsBox) {
    auto* label = Label::create("Howzat", "Helvetica-Bold.otf", 60);
    const Size word = label->size();
    label->setText("Howzat Howzat Howzat");
    EXPECT_GT(label->width(), 3 * word.width);
    // A box 1.2 words wide has room for one word a line, which gives three lines. Height 0 sets no
    // limit, so the label grows to three lines and two gaps, or 3.32 times the height of one.
    label->setDimensions({word.width * 1.2F, 0});
    constexpr float kLineGap = 0.16F;
    EXPECT_NEAR(label->height(), (3 + 2 * kLineGap) * word.height, 1);
    // Three words do not fit in 2.5 widths at full size, and the height has no room for a second
    // line, so the text must shrink until it fits on one.
    label->setDimensions({word.width * 2.5F, word.height});
    EXPECT_EQ(label->lineCount(), 1);
}

TEST_F(Drawing, ALabelsShadowFadesOutOverItsBlur) {
    addPatch(scene(), kWhite, 0)->setSize({3000, 3000});
    auto* label = Label::create("I", "Helvetica-Bold.otf", 300);
    label->setPosition(768, 1024);
    scene()->addChild(label);
    // White text on white leaves the shadow to be seen, to the right of the letter.
    const auto greysRightOfTheLetter = [label](float blur) {
        label->setShadow(kBlack, {40, -40}, blur);
        const Image shot = director().screenshot().value();
        const Vec2 middle = director().sceneToPixels({{}, director().frameSize()}).apply(label->position());
        int greys = 0;
        for (int x = static_cast<int>(middle.x); x < shot.width; ++x)
            if (const int grey = shot.at(x, static_cast<int>(middle.y)).r; grey > 20 && grey < 235) ++greys;
        return greys;
    };
    EXPECT_LE(greysRightOfTheLetter(0), 2);
    EXPECT_GE(greysRightOfTheLetter(20), 6);
}

TEST_F(Drawing, ALabelsBlurredShadowKeepsItsInkAndItsPlace) {
    addPatch(scene(), kWhite, 0)->setSize({3000, 3000});
    auto* label = Label::create("I", "Helvetica-Bold.otf", 300);
    label->setPosition(768, 1024);
    scene()->addChild(label);
    // White on white shows only the shadow, cast clear of the letter: how dark it is in all, and where the middle of
    // that darkness lies.
    struct Shade {
        double ink = 0;
        double x = 0;
        double y = 0;
    };
    const auto shadeOf = [label](float blur) {
        label->setShadow(kBlack, {400, -300}, blur);
        const Image shot = director().screenshot().value();
        Shade shade;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                // White counts as 0 and black as 255, so the background adds nothing and each
                // pixel weighs on the centre by how dark it is.
                const double dark = 255 - shot.at(x, y).r;
                shade.ink += dark;
                shade.x += dark * x;
                shade.y += dark * y;
            }
        shade.x /= shade.ink;
        shade.y /= shade.ink;
        return shade;
    };
    const Shade sharp = shadeOf(0);
    for (const float blur : {3.0F, 10.0F, 30.0F}) {
        SCOPED_TRACE(blur);
        const Shade soft = shadeOf(blur);
        // Blurring may spread the darkness but not add or lose any beyond 2 per cent, nor shift
        // its centre by more than half a pixel. A blur cut off at the edge of its picture would
        // lose ink, most likely at the widest setting.
        EXPECT_NEAR(soft.ink, sharp.ink, sharp.ink * 0.02);
        EXPECT_NEAR(soft.x, sharp.x, 0.5);
        EXPECT_NEAR(soft.y, sharp.y, 0.5);
    }
}

TEST_F(Drawing, ABalancedLabelKeepsItsLinesAndBoxButLeavesNoWordAlone) {
    // The box is 5 per cent wider than the first five words, so filling each line in turn leaves
    // the last word alone on the second.
    const float box = Label::create("Give our captain a new", "Helvetica-Bold.otf", 60)->width() * 1.05F;
    auto* label = Label::create("Give our captain a new look.", "Helvetica-Bold.otf", 60);
    label->setDimensions({box, 0});
    label->setAlignment(HAlign::Centre);
    label->setPosition(768, 1024);
    scene()->addChild(label);
    // Measures from the leftmost to the rightmost bright pixel on the screen, which is the width
    // of the widest line and not that of the label's box.
    const auto inkWidth = [] {
        const Image shot = director().screenshot().value();
        int left = shot.width, right = -1;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                if (shot.at(x, y).r > 128) left = std::min(left, x), right = std::max(right, x);
        return right - left;
    };
    const int greedy = inkWidth();
    const Size size = label->size();

    label->setBalanced(true);
    EXPECT_EQ(label->lineCount(), 2);
    // Balancing moves the break between the lines and nothing else: the label keeps its size, so a
    // layout built around it does not move, while its widest line becomes shorter.
    EXPECT_EQ(label->size(), size);
    EXPECT_LT(inkWidth(), greedy * 0.85F);
    // One word cannot be shared between lines, so balancing must leave it as it is.
    label->setText("Howzat");
    EXPECT_EQ(label->lineCount(), 1);
}

TEST_F(Drawing, APicturesNameReachesOnlyTheResourcesAndTheWritableFolder) {
    const TemporaryFolder elsewhere;
    const auto outside = elsewhere.path() / "a.png";
    // The same picture is saved in both places, so only where it lies can explain why one loads
    // and the other does not.
    for (const auto& file : {outside, files().writablePath("a.png")}) ASSERT_TRUE(Image(1, 1).savePng(file));

    EXPECT_NE(Sprite::create(files().writablePath("a.png")), nullptr);
    // Tries the outside file by its absolute path, and by a relative one that climbs to the root
    // and down again.
    for (const std::string& name : {outside.string(), "../../../../../../../../.." + outside.string()})
        EXPECT_EQ(Sprite::create(name), nullptr) << name;
}

TEST_F(Drawing, APicturePrefetchedIsDecodedOffTheMainThreadOnlyWhileWanted) {
    TestWorkers workers;
    ASSERT_TRUE(graphicsForCapture());
    Image pattern(64, 32);
    for (int x = 0; x < pattern.width; ++x) pattern.at(x, 5) = kRed;
    const std::string wanted = files().writablePath("wanted.png"), dropped = files().writablePath("dropped.png");
    for (const auto& file : {wanted, dropped}) ASSERT_TRUE(pattern.savePng(file));

    auto keeper = std::make_shared<AssetGroup>(), goneKeeper = std::make_shared<AssetGroup>();
    assets().prefetch(keeper, AssetKind::Picture, wanted);
    assets().prefetch(goneKeeper, AssetKind::Picture, dropped);
    // Letting go of the last hold on the group before any work has run withdraws the wish for its
    // picture.
    goneKeeper.reset();
    const int reads = files().readCount();
    // A picture appears in the group's held list once it is ready, so a list that is no longer
    // empty ends the wait.
    for (int frames = 0; keeper->held.empty() && frames < 1000; ++frames) {
        runFrames(1);
        workers.run();
    }
    ASSERT_EQ(keeper->held.size(), 1U);
    EXPECT_EQ(files().readCount(), reads + 1) << "the unwanted picture is never read";

    auto* sprite = Sprite::create(wanted);
    // The sprite must take the very texture the group holds, with no second read of the file.
    EXPECT_EQ(sprite->frame().texture, keeper->held.front());
    EXPECT_EQ(files().readCount(), reads + 1);
    // The dropped picture can still be loaded when asked for directly, and comes out at the same
    // size as the prefetched one.
    EXPECT_EQ(sprite->size(), Sprite::create(dropped)->size());
}

TEST_F(Drawing, APictureWantedNowIsDecodedAtOnceAheadOfThoseAskedForEarlier) {
    TestWorkers workers;
    ASSERT_TRUE(graphicsForCapture());
    std::vector<std::string> pictures;
    for (const char* name : {"earlier.png", "later.png", "first.png"}) {
        pictures.push_back(files().writablePath(name));
        ASSERT_TRUE(Image(64, 32).savePng(pictures.back()));
    }
    const int reads = files().readCount();
    assets().prefetch(nullptr, AssetKind::Picture, pictures[0]);
    assets().prefetch(nullptr, AssetKind::Picture, pictures[1]);
    // This request comes last but has the highest claim. The test keeps no hold on its group, and
    // the picture must be decoded all the same.
    assets().prefetch(std::make_shared<AssetGroup>(Priority::Now), AssetKind::Picture, pictures[2]);
    // No frame runs: only the worker reads, and its first job takes the picture wanted now.
    EXPECT_EQ(workers.run(1), 1U);
    EXPECT_EQ(files().readCount(), reads + 1);

    EXPECT_NE(Sprite::create(pictures[2]), nullptr);
    // Had the worker picked one of the earlier pictures, creating this sprite would need another
    // read.
    EXPECT_EQ(files().readCount(), reads + 1) << "the main thread takes what the worker decoded";
    EXPECT_FALSE(assets().isIdle()) << "the earlier ones still wait for their frames";
}

TEST_F(Drawing, APictureLoadedWhilePrefetchingHasItsSizeAtOnceAndIsDrawnWhole) {
    ASSERT_TRUE(graphicsForCapture());
    // Noise, slow to decode, around a red square; the right half is seen through.
    Image picture(1024, 512);
    // A fixed seed and unsigned arithmetic, which wraps, give the same noise in each run.
    std::uint32_t noise = 1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width / 2; ++x) {
            noise = noise * 1664525 + 1013904223;
            picture.at(x, y) = Color(static_cast<int>(noise >> 24), static_cast<int>(noise >> 16 & 0xFF),
                                     static_cast<int>(noise >> 8 & 0xFF));
        }
    // The square spans 156 to 355 both ways, so its middle lies a quarter of the way across the
    // picture and halfway down, where the test looks for red.
    for (int y = 156; y < 356; ++y)
        for (int x = 156; x < 356; ++x) picture.at(x, y) = kRed;
    // The copy has the same pixels and is not prefetched, so it gives the size to expect from an
    // ordinary load.
    const std::string file = files().writablePath("decoding.png"), copy = files().writablePath("copy.png");
    for (const auto& path : {file, copy}) ASSERT_TRUE(picture.savePng(path));

    assets().prefetch(std::make_shared<AssetGroup>(Priority::Now), AssetKind::Picture, file);
    // Returns a texture that already stands for the picture though its pixels are not up yet. A
    // load of the same name must give this object and not a second one.
    Texture* texture = textures().loadPrefetching(file);
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->isUp()) << "taken before its decoding was done";
    EXPECT_EQ(textures().load(file), texture);
    auto* sprite = Sprite::create(file);
    EXPECT_EQ(sprite->size(), Sprite::create(copy)->size());
    // The green patch lies beneath the sprite and reaches from 300 to 1300 across and from 500 to
    // 1500 up, so it is behind both points looked at.
    addPatch(scene(), kGreen, -1)->setPosition(300, 500);
    sprite->setPosition(768, 1024);
    scene()->addChild(sprite);
    const float quarter = sprite->width() / 4;
    EXPECT_EQ(seenAt({768 - quarter, 1024}), kRed);
    EXPECT_EQ(seenAt({768 + quarter, 1024}), kGreen) << "through the half that has no ink";
}

TEST_F(Drawing, PicturesForLaterWaitToBeUploadedUntilLoadedOrTheStartEnds) {
    TestWorkers workers;
    ASSERT_TRUE(graphicsForCapture());
    const auto path = [](const char* name) { return files().writablePath(name); };
    for (const char* name : {"later.png", "first.png", "loaded.png", "sheet.png"})
        ASSERT_TRUE(Image(64, 32).savePng(path(name)));
    ASSERT_TRUE(files().write(path("sheet.json"), R"({"image": "sheet.png", "frames": {"a.png": [0, 0, 8, 8]}})"));

    // While this is set, pictures of the later group may be decoded but are not to be uploaded
    // unless something loads them.
    assets().setStarting(true);
    const auto later = std::make_shared<AssetGroup>(Priority::Later);
    const auto first = std::make_shared<AssetGroup>(Priority::First);
    const int reads = files().readCount();
    assets().prefetch(later, AssetKind::Picture, path("later.png"));
    assets().prefetch(later, AssetKind::Sheet, path("sheet.json"));
    assets().prefetch(first, AssetKind::Picture, path("first.png"));
    assets().prefetch(later, AssetKind::Picture, path("loaded.png"));
    // Five reads are expected: three pictures, the sheet's index and the sheet's own picture. The
    // wait ends when these are done and the first group's picture is up.
    for (int frames = 0; (first->held.empty() || files().readCount() < reads + 5) && frames < 1000; ++frames) {
        runFrames(1);
        workers.run();
    }
    ASSERT_EQ(first->held.size(), 1U);
    // These frames give a waiting picture ample chance to go up by mistake.
    runFrames(5);
    EXPECT_TRUE(later->held.empty()) << "decoded, but waiting";
    EXPECT_EQ(files().readCount(), reads + 5) << "each file read once, the sheet's index included";

    // Loading one of the waiting pictures brings it up at once and puts it in its group's list,
    // while the others stay where they are.
    const Sprite* loaded = Sprite::create(path("loaded.png"));
    ASSERT_EQ(later->held.size(), 1U);
    EXPECT_EQ(loaded->frame().texture, later->held.front());
    EXPECT_EQ(files().readCount(), reads + 5) << "a waiting picture is taken as the worker left it";

    assets().setStarting(false);
    // A worker may still be decoding on a busy machine.
    for (int frames = 0; later->held.size() < 3 && frames < 1000; ++frames) {
        runFrames(1);
        workers.run();
    }
    ASSERT_EQ(later->held.size(), 3U);
    // The group holds the texture of the sheet's picture, and loading the sheet finds that one
    // without reading either file again.
    EXPECT_EQ(textures().loadSheet(path("sheet.json"))->picture, later->held.back());
    EXPECT_EQ(files().readCount(), reads + 5);
}

namespace {

/// Passes everything on to the display while it lives, and counts the bytes of pixels that go up.
class CountedUploads : public Graphics {
public:
    // Takes the display's place for as long as this object lives. The destructor puts the display
    // back, so the display has to outlive it.
    explicit CountedUploads(Graphics& display) : display_(display) { setGraphics(this); }
    ~CountedUploads() override { setGraphics(&display_); }
    // A copy would put the display back when it was destroyed, while the first object was still
    // meant to be counting.
    CountedUploads(const CountedUploads&) = delete;
    CountedUploads& operator=(const CountedUploads&) = delete;

    std::unique_ptr<GpuTexture> create(int width, int height) override { return display_.create(width, height); }
    // Counts just the rows from first up to but not including end: 256 rows of a picture 1024 wide
    // come to 1 MiB at 4 bytes a pixel.
    void uploadRows(GpuTexture& texture, const Image& image, int first, int end) override {
        bytes += static_cast<std::size_t>(end - first) * image.width * sizeof(Color);
        display_.uploadRows(texture, image, first, end);
    }
    std::unique_ptr<GpuTexture> halve(GpuTexture& texture) override { return display_.halve(texture); }
    void drawTriangles(GpuTexture* texture, bool blended, std::span<const Vertex> vertices,
                       std::span<const int> indices) override {
        display_.drawTriangles(texture, blended, vertices, indices);
    }
    void setClip(const std::optional<Rect>& pixels) override { display_.setClip(pixels); }
    Image drawToImage(int width, int height, Color background, const std::function<void()>& draw) override {
        return display_.drawToImage(width, height, background, draw);
    }

    // A running total that is not reset; the test compares it before and after a step.
    std::size_t bytes = 0;

private:
    Graphics& display_;
};

} // namespace

TEST_F(Drawing, PicturesPrefetchedGoUpInBandsWithinEachFramesBudgetAndWholeBeforeTheyAreDrawn) {
    TestWorkers workers;
    ASSERT_TRUE(graphicsForCapture());
    CountedUploads uploads(*graphics());
    // Four megabytes each, two frames' worth: red above and green below.
    constexpr int kSide = 1024;
    constexpr std::size_t kBytes = std::size_t{kSide} * kSide * sizeof(Color);
    // If one picture fitted into a frame's budget, it could go up in a single band and the test
    // would prove nothing.
    static_assert(kBytes > Assets::kUploadBytesPerFrame);
    Image halves(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) halves.at(x, y) = y < kSide / 2 ? kRed : kGreen;
    std::vector<std::string> pictures;
    for (const char* name : {"first.png", "second.png", "drawn.png"}) {
        pictures.push_back(files().writablePath(name));
        ASSERT_TRUE(halves.savePng(pictures.back()));
    }

    const auto keeper = std::make_shared<AssetGroup>();
    assets().prefetch(keeper, AssetKind::Picture, pictures[0]);
    assets().prefetch(keeper, AssetKind::Picture, pictures[1]);
    std::size_t most = 0;
    for (int frames = 0; keeper->held.size() < 2 && frames < 2000; ++frames) {
        // Only what goes up during this one frame is measured, and the largest such amount is kept
        // for the check against the budget.
        const std::size_t before = uploads.bytes;
        runFrames(1);
        most = std::max(most, uploads.bytes - before);
        workers.run();
    }
    ASSERT_EQ(keeper->held.size(), 2U);
    EXPECT_EQ(uploads.bytes, 2 * kBytes) << "each row goes up once";
    EXPECT_LE(most, Assets::kUploadBytesPerFrame);

    // Loaded with only its first band up, a picture goes up whole before anything draws it.
    assets().prefetch(nullptr, AssetKind::Picture, pictures[2]);
    const std::size_t before = uploads.bytes;
    // Stops at the first frame that uploads anything, which leaves the picture partly up. The two
    // checks after the loop make sure of that before the sprite is created.
    for (int frames = 0; uploads.bytes == before && frames < 2000; ++frames) {
        runFrames(1);
        workers.run();
    }
    ASSERT_GT(uploads.bytes, before);
    ASSERT_LT(uploads.bytes, before + kBytes);
    auto* sprite = Sprite::create(pictures[2]);
    // Creating the sprite sends the remaining rows at once, whatever the budget of a frame, so it
    // cannot be drawn half filled.
    EXPECT_EQ(uploads.bytes, before + kBytes);
    EXPECT_TRUE(assets().isIdle());
    sprite->setPosition(director().frameSize().centre());
    scene()->addChild(sprite);
    // A quarter of the height above and below the middle lands in the centre of each half, well
    // away from the border between the colours.
    const Vec2 quarter{0, sprite->height() / 4};
    const Color above = seenAt(sprite->position() + quarter), below = seenAt(sprite->position() - quarter);
    EXPECT_NE(above, below);
    for (const Color seen : {above, below}) EXPECT_TRUE(seen == kRed || seen == kGreen);
}

namespace {

/// The checksum that guards each chunk of a PNG file.
std::uint32_t chunkCrc(std::string_view bytes) {
    // CRC-32 starts with all bits set and is inverted at the end.
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        // Subtracting the low bit from zero gives a mask of all ones when it is 1 and of zeros
        // when it is 0, so the polynomial is applied only in the first case, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

// PNG stores its numbers with the high byte first: 8193, or 0x2001, becomes 00 00 20 01.
std::string bigEndian(std::uint32_t word) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(word >> shift);
    return bytes;
}

std::string chunk(std::string_view type, const std::string& data) {
    // The checksum covers the type and the data together, while the length in front counts the
    // data alone.
    const std::string body = std::string(type) + data;
    return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(chunkCrc(body));
}

/// The colour types of a PNG file.
enum class Stored { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

/// `pixels` in a PNG file of that colour type and bit depth, its rows unfiltered and deflated in one stored block. A
/// palette lists the colours in order of their first use, its alphas in a transparency chunk when any is below 255.
std::string pngOf(Stored type, int depth, int width, const std::vector<Color>& pixels) {
    std::vector<Color> palette;
    std::string rows;
    for (std::size_t start = 0; start < pixels.size(); start += static_cast<std::size_t>(width)) {
        std::vector<int> samples;
        for (std::size_t i = start; i < start + static_cast<std::size_t>(width); ++i) {
            const Color pixel = pixels[i];
            if (type == Stored::Palette) {
                // A new colour gets the next free index. The coloured picture below yields orange
                // 0, blue 1, clear 2 and green 3, which just fits into 2 bits.
                if (std::ranges::find(palette, pixel) == palette.end()) palette.push_back(pixel);
                samples.push_back(static_cast<int>(std::ranges::find(palette, pixel) - palette.begin()));
            } else if (type == Stored::Grey || type == Stored::GreyAlpha) {
                // Keeps the top bits of the grey: at depth 2 the values 0, 85, 170 and 255 become
                // 0, 1, 2 and 3. Just these four can be restored exactly, so a picture stored that
                // way must use no others.
                samples.push_back(pixel.r >> (8 - depth));
            } else {
                samples.insert(samples.end(), {pixel.r, pixel.g, pixel.b});
            }
            if (type == Stored::GreyAlpha || type == Stored::Rgba) samples.push_back(pixel.a);
        }
        // Each row begins with a byte that names its filter, and 0 means none.
        rows += '\0';
        // Packs the samples into bytes, the first in the highest bits, and fills the rest of the
        // last byte with zeros. The indexes 0, 1 and 2 at depth 2 become 00 01 10 00, or 0x18. At
        // depth 8 each sample is a byte of its own.
        for (std::size_t bit = 0; bit < samples.size() * static_cast<std::size_t>(depth); bit += 8) {
            int byte = 0;
            for (std::size_t at = bit; at < bit + 8; at += static_cast<std::size_t>(depth)) {
                const std::size_t sample = at / static_cast<std::size_t>(depth);
                byte = byte << depth | (sample < samples.size() ? samples[sample] : 0);
            }
            rows += static_cast<char>(byte);
        }
    }
    // The two running sums of Adler-32, which zlib data carries at its end. They cover the rows
    // before deflating, filter bytes included.
    std::uint32_t low = 1, high = 0;
    for (const char byte : rows) {
        low = (low + static_cast<unsigned char>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    // A stored block gives its length in 16 bits, followed by the complement of it, both low byte
    // first. The rows must therefore stay below 65536 bytes in all, which the small pictures here
    // do.
    const auto size = static_cast<std::uint16_t>(rows.size());
    const std::string deflated = std::string("\x78\x01\x01", 3) + static_cast<char>(size) +
                                 static_cast<char>(size >> 8) + static_cast<char>(~size) +
                                 static_cast<char>(~size >> 8) + rows + bigEndian(high << 16 | low);
    const auto height = static_cast<std::uint32_t>(pixels.size()) / static_cast<std::uint32_t>(width);
    std::string header = bigEndian(static_cast<std::uint32_t>(width)) + bigEndian(height);
    header += {static_cast<char>(depth), static_cast<char>(type), 0, 0, 0};
    std::string colours, alphas;
    for (const Color colour : palette) {
        colours += {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)};
        alphas += static_cast<char>(colour.a);
    }
    // The transparency chunk is written only when some colour needs it, and it has to stand
    // between the palette and the pixels.
    const bool translucent = std::ranges::any_of(palette, [](Color colour) { return colour.a < 255; });
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + (palette.empty() ? "" : chunk("PLTE", colours)) +
           (translucent ? chunk("tRNS", alphas) : "") + chunk("IDAT", deflated) + chunk("IEND", "");
}

} // namespace

/// However the asset build stores a picture, in fewer channels, fewer bits or a palette, the game sees the same
/// pixels, colour times alpha.
TEST_F(Drawing, APictureDecodesToTheSamePixelsInEveryWayItMayBeStored) {
    const Color orange{255, 140, 0}, green{0, 200, 90}, blue{40, 80, 255, 128}, clear{255, 255, 255, 0};
    const Color black{0, 0, 0}, white{255, 255, 255}, dark{85, 85, 85}, light{170, 170, 170, 51};
    // Each list suits the forms it is stored in: those without alpha get opaque colours, and the
    // list for one bit a pixel has just two different ones.
    const std::vector<Color> coloured{orange, blue, clear, green, orange, blue};
    const std::vector<Color> opaque{orange, green, green, green, orange, orange};
    const std::vector<Color> grey{black, white, dark, light, dark, white};
    const std::vector<Color> opaqueGrey{black, white, dark, black, dark, white};
    const struct {
        Stored type;
        int depth;
        const std::vector<Color>& pixels;
    } kCases[]{
        {Stored::Rgba, 8, coloured},    {Stored::Rgb, 8, opaque},      {Stored::Palette, 8, coloured},
        {Stored::Palette, 2, coloured}, {Stored::Palette, 1, opaque},  {Stored::GreyAlpha, 8, grey},
        {Stored::Grey, 8, opaqueGrey},  {Stored::Grey, 2, opaqueGrey},
    };
    for (const auto& [type, depth, pixels] : kCases) {
        const std::optional<Image> image = Image::decode(pngOf(type, depth, 3, pixels));
        ASSERT_TRUE(image) << static_cast<int>(type) << " at " << depth;
        ASSERT_EQ(image->width, 3);
        ASSERT_EQ(image->height, 2);
        std::vector<Color> expected;
        // Decoding multiplies each colour by its alpha and rounds down. Blue (40, 80, 255) at
        // alpha 128 becomes (20, 40, 128), light grey 170 at alpha 51 becomes 34, and the clear
        // white becomes all zeros.
        for (const Color pixel : pixels)
            expected.emplace_back(pixel.r * pixel.a / 255, pixel.g * pixel.a / 255, pixel.b * pixel.a / 255, pixel.a);
        EXPECT_EQ(image->pixels, expected) << static_cast<int>(type) << " at " << depth;
    }
}

TEST_F(Drawing, APictureClaimingAHugeSideIsRefusedBeforeItsPixelsAreAskedFor) {
    const std::string file = files().writablePath("small.png");
    ASSERT_TRUE(Image(4, 4).savePng(file));
    std::string bytes = files().read(file).value();
    // The untouched file decodes, so a refusal further down comes from the changed header.
    ASSERT_TRUE(Image::decode(bytes));

    // The header chunk's type, width and height start 12 bytes in; its checksum follows its 13 bytes of data.
    constexpr std::size_t kHeader = 12, kWidth = 16, kChecksum = 29;
    ASSERT_EQ(bytes.substr(kHeader, 4), "IHDR");
    const auto putWord = [&](std::size_t at, std::uint32_t word) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(word >> (24 - 8 * i));
    };
    // At 100,000 a side the pixels would take 40 GB at 4 bytes each. The second size is barely
    // over 8192, to test close to a power of two as well.
    for (const std::uint32_t side : {100'000U, 8193U}) {
        putWord(kWidth, side);
        putWord(kWidth + 4, side);
        // The checksum is worked out anew over the 17 bytes of type and data. Without this the
        // file could be refused as damaged, and the size would not be tested.
        putWord(kChecksum, chunkCrc(std::string_view(bytes).substr(kHeader, kChecksum - kHeader)));
        EXPECT_FALSE(Image::decode(bytes)) << side;
    }
}

TEST_F(Drawing, APictureOfAnotherFormatIsDecodedToo) {
    // Two pixels wide, one high, 24 bits: a red one and a blue one, each stored blue first, the row padded to 4 bytes.
    const auto word = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
        return out;
    };
    // The length is given because the text holds zero bytes, and without it the string would end
    // at the first one. Six bytes of pixels are followed by two of padding.
    const std::string pixels{"\x00\x00\xFF\xFF\x00\x00\x00\x00", 8};
    // The pixels start after 54 bytes, a file header of 14 and a picture header of 40, and take up
    // 8 more.
    const std::string bitmap = "BM" + word(54 + 8, 4) + word(0, 4) + word(54, 4) + word(40, 4) + word(2, 4) +
                               word(1, 4) + word(1, 2) + word(24, 2) + word(0, 4) + word(8, 4) + word(2835, 4) +
                               word(2835, 4) + word(0, 4) + word(0, 4) + pixels;
    const std::optional<Image> image = Image::decode(bitmap);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 2);
    ASSERT_EQ(image->height, 1);
    EXPECT_EQ(image->pixels[0], (Color{255, 0, 0, 255}));
    EXPECT_EQ(image->pixels[1], (Color{0, 0, 255, 255}));
    EXPECT_FALSE(Image::decode("BM not really"));
}

TEST_F(Drawing, MissingAndDamagedFilesGiveNull) {
    // tryCreate is for pictures that may be absent and reports nothing, while create returns null
    // as well but records a problem that names the file.
    EXPECT_EQ(Sprite::tryCreate("no_such_pressed.png"), nullptr);
    EXPECT_TRUE(takeProblems().empty());
    EXPECT_EQ(Sprite::create("no_such.png"), nullptr);
    EXPECT_THAT(takeProblems(), testing::ElementsAre("image: no_such.png"));

    // The file begins like a PNG, so recognising the format by its first bytes is not enough to
    // accept it.
    writeSave("damaged", "\x89PNG not really");
    const std::string damaged = files().writablePath("damaged");
    EXPECT_EQ(Sprite::create(damaged), nullptr);
    EXPECT_EQ(textures().loadSheet(damaged), nullptr);
    EXPECT_TRUE(logged("is damaged"));
    // A label whose font cannot be read must still be a node that can be added, and drawing the
    // scene with it must still give a picture.
    scene()->addChild(Label::create("Text", damaged, 40));
    EXPECT_TRUE(director().screenshot());
}

} // namespace
