/*
 * Times whole engine frames of a thousand sprites in motion, and sets them against a bare SDL
 * loop. Both use one offscreen window and its SDL renderer. In each iteration the engine steps and
 * draws under the clock; the scene is then drawn again into a Recorder, untimed, and the vertices
 * and indices it keeps go straight to SDL_RenderGeometry under a second clock. Only the engine's
 * time is the iteration's own; the bare loop's goes into the ratio reported at the end.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlGraphics.h"
#include "engine/sdl/Window.h"

using namespace engine;

namespace {

constexpr int kSprites = 1000;
constexpr int kFrameSide = 32;
constexpr int kFramesInARow = 4;
constexpr Size kWindow{540, 960};

/// Passes everything on to the display, and keeps the last triangles so that plain SDL can draw the same.
class Recorder : public Graphics {
public:
    explicit Recorder(Graphics& display) : display_(display) {}

    std::unique_ptr<GpuTexture> create(int width, int height) override { return display_.create(width, height); }
    void uploadRows(GpuTexture& texture, const Image& image, int first, int end) override {
        display_.uploadRows(texture, image, first, end);
    }
    std::unique_ptr<GpuTexture> halve(GpuTexture& source) override { return display_.halve(source); }
    void setClip(const std::optional<Rect>&) override {}
    Image drawToImage(int, int, Color, const std::function<void()>&) override { return {}; }
    // Stores the triangles without drawing them, and each call replaces what the last one left.
    // The bare loop therefore draws the whole scene only if the scene goes out in one call, which
    // the draw_calls counter lets you check.
    void drawTriangles(GpuTexture*, bool, std::span<const Vertex> corners, std::span<const int> order) override {
        vertices.clear();
        for (const Vertex& corner : corners) {
            const Color color = corner.color;
            vertices.push_back({{corner.position.x, corner.position.y},
                                {color.r, color.g, color.b, color.a},
                                {corner.uv.x, corner.uv.y}});
        }
        indices.assign(order.begin(), order.end());
    }

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

private:
    Graphics& display_;
};

Image sheetOfDiscs() {
    Image sheet(kFrameSide * kFramesInARow, kFrameSide);
    // A disc covers pixels 3 to 29 of its 32-pixel cell, so a gap parts it from its neighbours
    // when the sheet is sampled with smoothing. The sheet is 128 wide, so x * 2 ends at 254 and
    // fits a colour byte.
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x)
            if (Vec2{x % kFrameSide - kFrameSide / 2, y - kFrameSide / 2}.length() < 14)
                sheet.at(x, y) = {255, x * 2, 40};
    return sheet;
}

Node* sceneOfMovingSprites(Texture* sheet) {
    auto* scene = Layer::create();
    const auto anywhere = [] {
        return kWindow.at(static_cast<float>(engine::random().unit()), static_cast<float>(engine::random().unit()));
    };
    for (int index = 0; index < kSprites; ++index) {
        // The cells are dealt out in turn: index 6 gives 6 % 4 = 2 and a left edge of 64. All the
        // sprites share one texture.
        auto* sprite = Sprite::create(Frame{sheet, {index % kFramesInARow * kFrameSide, 0, kFrameSide, kFrameSide}});
        sprite->setPosition(anywhere());
        // Both targets are picked here, once, so after its first move a sprite goes to and fro
        // between the same two points.
        sprite->run(act::forever(act::sequence({act::moveTo(2, anywhere()), act::moveTo(2, anywhere())})));
        scene->addChild(sprite);
    }
    return scene;
}

double secondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A whole frame of the engine against a bare SDL loop that draws the same triangles, turn and turn about.
void ThousandMovingSprites(benchmark::State& state) {
    std::string error;
    Window* window = Window::open({.size = kWindow, .offscreen = true}, error);
    if (!window) return state.SkipWithError(error.c_str());
    director().setFrameSize(kWindow);
    const Image picture = sheetOfDiscs();
    director().replaceScene(sceneOfMovingSprites(Texture::fromImage(picture, 1)));

    // The cast is unchecked: it holds only while the engine's graphics are SdlGraphics.
    SDL_Renderer* sdl = static_cast<SdlGraphics*>(graphics())->renderer();
    SDL_Texture* bareSheet =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
    // SDL takes the pitch in bytes, hence the width times the size of a Color.
    SDL_UpdateTexture(bareSheet, nullptr, picture.pixels.data(), picture.width * static_cast<int>(sizeof(Color)));
    SDL_SetTextureScaleMode(bareSheet, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(bareSheet, SDL_BLENDMODE_BLEND);

    Recorder recorder(*graphics());
    double engineSeconds = 0;
    double bareSeconds = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        const double seconds = secondsOf([&] {
            director().step();
            drawCalls = window->drawFrame();
            window->finishDrawing();
        });
        state.SetIterationTime(seconds);
        engineSeconds += seconds;

        // No step lies between this and the engine's frame, so the sprites stand where they were
        // just drawn. Walking the scene and filling the arrays stay outside both clocks, which
        // leaves the bare loop with the drawing alone.
        director().draw(recorder, {{}, kWindow});
        bareSeconds += secondsOf([&] {
            SDL_RenderClear(sdl);
            SDL_RenderGeometry(sdl, bareSheet, recorder.vertices.data(), static_cast<int>(recorder.vertices.size()),
                               recorder.indices.data(), static_cast<int>(recorder.indices.size()));
            SDL_RenderPresent(sdl);
            window->finishDrawing();
        });
    }
    state.counters["draw_calls"] = drawCalls;
    // A ratio of the sums, not a mean of each frame's ratio: 3 s against 2 s gives 1.5, and long
    // frames weigh more.
    state.counters["times_bare_sdl"] = engineSeconds / bareSeconds;
    SDL_DestroyTexture(bareSheet);
    director().clear();
}

BENCHMARK(ThousandMovingSprites)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
