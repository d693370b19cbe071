#pragma once

#include "engine/Engine.h"

class MOXHelpHUD;

/// Shows each side's chance of winning, and asks whether to hand the rest of the innings to the simulation. It lies
/// in the between-overs menu.
class MOXFastTrackLayer : public engine::Layer {
public:
    MOXFastTrackLayer();
    static MOXFastTrackLayer* create() { return engine::make<MOXFastTrackLayer>(); }

protected:
    void onKeyReleased(engine::Key a_eKey) override;

private:
    void addTeamAttributes();
    void btnCallback(bool a_bStart);
    void close();
    void logFirstRunPress();

    MOXHelpHUD* m_ptrHelp = nullptr;
};
