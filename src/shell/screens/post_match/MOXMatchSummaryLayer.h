#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class MOXPostMatchScreensModel;
enum class coin_toss_result;

/// The result of the match just played, with its best players.
class MOXMatchSummaryLayer : public MOXBaseLayer {
public:
    static MOXMatchSummaryLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                        MOXPostMatchScreensModel* a_ptrModel, coin_toss_result a_eToss);

    void setCallbackForShare(ShareCallback a_callback);
    void setPreviousCaptainName(const std::string& a_strName);
};
