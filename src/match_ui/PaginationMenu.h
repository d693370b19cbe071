#pragma once

#include "engine/Engine.h"
#include "match_ui/PaginationMenuType.h"

/// The menu that the match scene puts over the field whenever play stops.
class PaginationMenu : public engine::Layer {
public:
    static PaginationMenu* create(PaginationMenuType a_eType);
};
