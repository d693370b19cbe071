#pragma once

#include "engine/Engine.h"

/// Who sets a goal.
enum class GoalType { Owner, Bookmaker, AllStar };
inline constexpr std::array kGoalTypes{GoalType::Owner, GoalType::Bookmaker, GoalType::AllStar};

enum class kMissionGoalState {
    NotStarted,
    InProgress, ///< The only state that reacts to events.
    Completed,  ///< The deed is done or the race is over, and the goal waits to be closed.
    Dismissed,  ///< A race that the captain lost.
    Collected,
};

/// A task with a reward. As it stands it is finished by one event that names its id.
class MOXGoalModel : public engine::Object {
public:
    static constexpr const char* kIdKey = "id";

    /// Reads the goal's definition and starts to listen.
    virtual bool init(const engine::Dictionary* a_ptrDefinition);
    /// The goal's entry in the progress file, built afresh from the goal's current values each time it is read, and
    /// the way back.
    virtual engine::Dictionary* getProgressData();
    virtual void setProgressData(engine::Dictionary* a_ptrEntry) { m_ptrProgressData = a_ptrEntry; }
    virtual void initializeGoalFromActiveData(const engine::Dictionary* a_ptrEntry);

    const std::string& getGoalID() const { return m_strId; }
    /// A whole number in decimal, counted in the dollars that one token buys.
    const std::string& getGoalReward() const { return m_strReward; }
    const std::string& getGoalText() const { return m_strText; }
    GoalType getGoalType() const { return m_eType; }
    kMissionGoalState getState() const { return m_eState; }
    void setState(kMissionGoalState a_eState) { m_eState = a_eState; }

    /// The state as the progress file words it, and the way back.
    std::string getGoalState() const;
    static kMissionGoalState getGoalEnumState(const std::string& a_strState);

protected:
    MOXGoalModel(GoalType a_eType, std::string a_strEventName);

    /// Listens for the events of the goal's kind, which it hears while it is in progress.
    void addListnerForEvents();
    /// Hears the events of the goal's kind while it is in progress.
    virtual void trackGoalProgress(engine::Object* a_ptrEventData);
    void complete(bool a_bAchieved);
    static void announceProgress();
    /// Builds the goal's progress entry from its current values and keeps it as its progress data.
    virtual void saveDataInProgressDictionary();

    engine::Ref<engine::Dictionary> m_ptrProgressData;

private:
    GoalType m_eType;
    std::string m_strEventName;
    std::string m_strId, m_strReward, m_strText;
    kMissionGoalState m_eState = kMissionGoalState::NotStarted;
    engine::Subscription m_listener;
};
