#pragma once

#include "framework/screens/MOXBaseLayer.h"

/// A screen of one long text, which scrolls.
class ScrollingTextScreen : public MOXBaseLayer {
protected:
    /// `a_ptrLogo`, if any, stands at the top of the view, where the text leaves it room.
    void populateScreenAssets(const std::string& a_strText, engine::HAlign a_eAlignment,
                              engine::Node* a_ptrLogo = nullptr);
};
