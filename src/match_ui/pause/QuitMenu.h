#pragma once

#include "engine/Engine.h"

/// A question that covers the pause menu and keeps touches from it.
class QuitMenu : public engine::Layer {
public:
    QuitMenu() {
        blockTouches();
        engine::log("CONSTRUCTOR FINISH: QuitMenu");
    }
    ~QuitMenu() override { engine::log("DESTRUCTOR FINISH: QuitMenu"); }
};
