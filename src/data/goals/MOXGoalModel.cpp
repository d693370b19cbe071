/*
 * Carries a goal from its definition through its events to a finished state, and mirrors it in a
 * progress entry. A successful init subscribes to the event name given by the subclass, and the
 * handler passes events on only while the goal is in progress. The save step is virtual and runs
 * from init, from loading and from getProgressData, so subclasses add their own values there.
 */
#include "data/goals/MOXGoalModel.h"

#include "data/records/RecordFields.h"
#include "framework/EventNames.h"
#include "services/analytics/KZEventLogger.h"

using namespace engine;

namespace {

constexpr int kGoalEventPriority = 50;
constexpr const char* kStateKey = "state";
/// In the order of `kMissionGoalState`.
constexpr std::array kStateTexts{"not_started", "in_progress", "completed", "goal_dismissed", "collected"};

} // namespace

MOXGoalModel::MOXGoalModel(GoalType a_eType, std::string a_strEventName)
    : m_eType(a_eType), m_strEventName(std::move(a_strEventName)) {}

bool MOXGoalModel::init(const Dictionary* a_ptrDefinition) {
    FieldReader fields(a_ptrDefinition);
    fields.required(kIdKey, m_strId);
    fields.required("text", m_strText);
    fields.field("reward", m_strReward);
    if (!fields.isComplete()) {
        engine::log("ERROR: Invalid input argument passed to MOXGoalModel::initialize");
        // A rejected goal still gets an entry, but it is never subscribed here.
        saveDataInProgressDictionary();
        return false;
    }
    addListnerForEvents();
    saveDataInProgressDictionary();
    return true;
}

void MOXGoalModel::addListnerForEvents() {
    // The handler captures this, so it must not outlive the goal; the subscription is kept as a
    // member.
    const auto hear = [this](Object* a_ptrData) {
        if (m_eState == kMissionGoalState::InProgress) trackGoalProgress(a_ptrData);
    };
    m_listener = events().listen(m_strEventName, hear, kGoalEventPriority);
}

Dictionary* MOXGoalModel::getProgressData() {
    saveDataInProgressDictionary();
    return m_ptrProgressData;
}

void MOXGoalModel::saveDataInProgressDictionary() {
    // Builds a new dictionary each time, so anything a subclass added to the previous one has to
    // be written again.
    setProgressData(FieldWriter().field(kIdKey, m_strId).field(kStateKey, getGoalState()).dictionary());
}

void MOXGoalModel::initializeGoalFromActiveData(const Dictionary* a_ptrEntry) {
    m_eState = getGoalEnumState(FieldReader(a_ptrEntry).text(kStateKey));
    saveDataInProgressDictionary();
}

std::string MOXGoalModel::getGoalState() const {
    // The state is used as an index: Dismissed is 3 and gives "goal_dismissed". Reordering the
    // enum or the texts alone would change what saved entries mean.
    return kStateTexts[static_cast<std::size_t>(m_eState)];
}

kMissionGoalState MOXGoalModel::getGoalEnumState(const std::string& a_strState) {
    const auto found = std::ranges::find(kStateTexts, a_strState);
    // An unknown text counts as not started; "completed" is found at index 2 and becomes
    // Completed.
    return found == kStateTexts.end() ? kMissionGoalState::NotStarted
                                      : static_cast<kMissionGoalState>(found - kStateTexts.begin());
}

void MOXGoalModel::trackGoalProgress(Object* a_ptrEventData) {
    // Goals of one kind share an event name, so each drops the ids of the others before changing
    // or announcing anything.
    if (textOf(a_ptrEventData) != m_strId) return;
    complete(true);
    announceProgress();
}

// A lost race becomes Completed too; here only the logged event tells the two outcomes apart.
void MOXGoalModel::complete(bool a_bAchieved) {
    m_eState = kMissionGoalState::Completed;
    eventLogger().logGoalsEvent(a_bAchieved ? GoalsEventType::Achieved : GoalsEventType::Failed, m_strId);
}

void MOXGoalModel::announceProgress() {
    events().dispatch(EventName::kAllStarProgress);
}
