/*
 * Turns a delivery's dictionary into a BallData in two steps. `read` fills a plain Reading and
 * stops at the first required list that is absent or empty; `create` then either logs that list's
 * key and returns null, or moves the ball into an engine object. Once made, a ball answers from
 * its own lists through `draw` and the two button tests.
 */
#include "match/delivery/BallData.h"

using namespace engine;

namespace {

// An absent key gives the same empty list as an empty array, so `read` needs one check for both.
BallData::Names readNames(const Dictionary& a_definition, const char* a_strKey) {
    BallData::Names names;
    if (const Array* list = a_definition.array(a_strKey))
        for (const String* name : list->all<String>()) names.push_back(name->text());
    return names;
}

// {hit, hit} counts 2 of 2 and passes; {hit, miss} counts 1 of 2 and fails. An empty list would
// pass with 0 of 0, but a ball with an empty button list never gets through `create`.
bool alwaysHits(const BallData::Names& a_names) {
    return std::ranges::count(a_names, BallData::kHit) == std::ssize(a_names);
}

} // namespace

BallData::Reading BallData::read(const Dictionary& a_definition) {
    static constexpr std::pair<const char*, Names BallData::*> kRequiredLists[] = {
        {"LEFT_BUTTON", &BallData::m_leftButton}, {"RIGHT_BUTTON", &BallData::m_rightButton},
        {"NO_BUTTON", &BallData::m_noButton},     {"INCORRECT_BUTTON", &BallData::m_incorrectButton},
        {"BAD_TIMING", &BallData::m_badTiming},   {"WRONG_BUTTON", &BallData::m_wrongButton},
        {"LOFTED", &BallData::m_lofted},          {"GROUND", &BallData::m_ground},
        {"TAIL_ENDER", &BallData::m_tailEnder},
    };
    Reading reading;
    BallData& ball = reading.ball;
    // Read before the lists, because after an early return `create` still logs this code.
    ball.m_iBallCode = a_definition.integer("BALL_CODE");
    for (const auto& [key, list] : kRequiredLists) {
        ball.*list = readNames(a_definition, key);
        if ((ball.*list).empty()) {
            // Points at a string literal, so it stays valid however long the Reading is kept or
            // wherever it is moved.
            reading.missing = key;
            return reading;
        }
    }
    // These three lists are optional: left empty, they do not drop the delivery, and `draw`
    // answers with an empty name.
    ball.m_loftedStylish = readNames(a_definition, "LOFTED_STYLISH");
    ball.m_flair = readNames(a_definition, "FLAIR");
    ball.m_defensive = readNames(a_definition, "DEFENSIVE");
    static constexpr std::pair<const char*, std::string BallData::*> kWords[] = {
        {"STYLE", &BallData::m_strStyle}, {"PACE", &BallData::m_strPace},         {"LENGTH", &BallData::m_strLength},
        {"LINE", &BallData::m_strLine},   {"MOVEMENT", &BallData::m_strMovement},
    };
    for (const auto& [key, words] : kWords) ball.*words = a_definition.text(key);
    ball.m_iBounce = a_definition.integer("BALL_BOUNCE");
    ball.m_iToStumps = a_definition.integer("BALL_TO_STUMPS");
    ball.m_iSweetSpot = a_definition.integer("BALL_SIX");
    ball.m_iWindowStart = a_definition.integer("BALL_WINDOW");
    ball.m_iWindowEnd = a_definition.integer("BALL_TO_BAT");
    ball.m_bHitsStumps = a_definition.text("BALL_HIT_STUMPS") == "TRUE";
    return reading;
}

BallData* BallData::create(Reading a_reading) {
    if (a_reading.missing) {
        engine::log("ERROR: Delivery %d has no \"%s\" and is left out.", a_reading.ball.m_iBallCode, a_reading.missing);
        return nullptr;
    }
    return make<BallData>(std::move(a_reading.ball));
}

BallData* BallData::create(const Dictionary* a_ptrDefinition) {
    if (!a_ptrDefinition) {
        engine::log("ERROR: Invalid input argument passed to BallData::create.\n");
        return nullptr;
    }
    return create(read(*a_ptrDefinition));
}

bool BallData::isHitByLeftButton() const {
    return alwaysHits(m_leftButton);
}

bool BallData::isHitByRightButton() const {
    return alwaysHits(m_rightButton);
}

const std::string& BallData::draw(const Names& a_names) {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string kNone;
    return a_names.empty() ? kNone : engine::random().pick(a_names);
}
