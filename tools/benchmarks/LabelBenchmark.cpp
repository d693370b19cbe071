#include <benchmark/benchmark.h>

#include "benchmarks/GameDisplay.h"
#include "engine/sdl/Window.h"
#include "framework/support/Labels.h"

using namespace engine;

namespace {

/// The largest window that the game is drawn for, where a label's shadow has the most pixels to soften.
constexpr Size kWindow{1080, 1920};
constexpr int kLabels = 12;

/// A screenful of titles with shadows, set anew each frame, so that every frame draws each one's text and shadow.
void ShadowedTitlesAt1080x1920(benchmark::State& state) {
    std::string error;
    Window* window = Window::open({.size = kWindow, .offscreen = true}, error);
    if (!window) return state.SkipWithError(error.c_str());
    setUpGameDisplay(kWindow);

    auto* scene = Layer::create();
    std::vector<Label*> labels;
    const Size visible = director().visibleSize();
    for (int index = 0; index < kLabels; ++index) {
        Label* label = createLabel("", FontSize::Title1, FontStyle::PlainShadow, kWhite);
        label->setPosition({visible.width / 2, visible.height * (static_cast<float>(index) + 0.5F) / kLabels});
        scene->addChild(label);
        labels.push_back(label);
    }
    director().replaceScene(scene);
    director().step();

    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int index = 0; index < kLabels; ++index)
            labels[index]->setText(format("SEASON %d  MATCH %d", frame, index));
        director().step();
        window->drawFrame();
        window->finishDrawing();
    }
    director().clear();
}

BENCHMARK(ShadowedTitlesAt1080x1920)->Iterations(120)->Unit(benchmark::kMillisecond);

} // namespace
