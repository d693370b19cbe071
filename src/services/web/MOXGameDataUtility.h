#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "services/Lifetime.h"
#include "services/web/HttpManagerWrapper.h"

class MOXTimeStampsData;

/// Refreshes the remote rating and promotion lists once per launch, then sends `EventName::kGameDataUpdateCompleted`.
class MOXGameDataUtility {
public:
    MOXGameDataUtility();
    ~MOXGameDataUtility();

    bool initializeMOXGameDataUtility();
    /// Forgets what another version of the game fetched, and starts the refresh a second later.
    void scheduleGameDataUpdate();
    bool isTimeStampsDataUpdated() const { return m_bUpdated; }

private:
    static std::string getJSONFileName(game_data a_eType);

    void updateGameData();
    void download(game_data a_eType);
    void onResponse(game_data a_eType, const engine::HttpResponse& a_response);
    std::int64_t getLastModifiedTimeOfLocalFile(game_data a_eType) const;
    void stampAsFresh(game_data a_eType);
    void countCompleted();

    int m_iCompletedCount = 0;
    bool m_bUpdated = false;
    std::unique_ptr<MOXTimeStampsData> m_ptrTimeStamps;
    engine::Timers m_timers;
    Lifetime m_lifetime;
};
