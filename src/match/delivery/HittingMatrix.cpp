/*
 * Loads the three delivery matrices and the tables of bowling styles, and draws deliveries and
 * stylish strokes from them. `prefetch` may parse the matrices on workers beforehand; the
 * constructor takes those readings or parses the files itself, then builds the BallData objects. A
 * draw goes from style to a random ball code, and from that code to the matrix of the batsman's
 * stepping. The stylish strokes are served from separate lists, which stay empty until
 * `setUnlockedShots` has copied them out of the matrices.
 */
#include "match/delivery/HittingMatrix.h"

#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"

using namespace engine;

namespace {

using Readings = std::vector<BallData::Reading>;

/// Marks the name and stamp of a matrix's readings, which are not a parse that any other reader could take.
constexpr const char* kReadings = "readings|";

// Never null: a file that does not parse gives an empty table, so the lookups on the two table
// members need no check.
Dictionary* readTable(const char* a_strFile) {
    Dictionary* table = parseJSONFileAsDict(a_strFile);
    return table ? table : Dictionary::create();
}

/// Touches nothing but the definitions.
Readings readDefinitions(const Array& a_definitions) {
    Readings readings;
    for (const Dictionary* definition : a_definitions.all<Dictionary>())
        readings.push_back(BallData::read(*definition));
    return readings;
}

/// What a worker made of the file, if it holds what the worker read.
std::optional<Readings> takePrefetched(const char* a_strFile) {
    // The stamp is built from the file's present text, exactly as `prefetch` built it, so both
    // sides must keep the same prefix and order.
    const auto readings = assets().take<std::optional<Readings>>(AssetKind::Table, kReadings + std::string(a_strFile),
                                                                 kReadings + getDataFromJson(a_strFile));
    // Two cases end as nullopt: no reading was there to take, or the worker found no array in the
    // text. Either way `parseMatrix` reads the file itself.
    return readings ? *readings : std::nullopt;
}

} // namespace

void HittingMatrix::prefetch() {
    for (const char* file : {FileName::kHittingMatrixLeft, FileName::kHittingMatrixRight, FileName::kHittingMatrix}) {
        // The file is read here, before the job is handed over, because the same text serves as
        // both the worker's input and the stamp.
        std::string text = getDataFromJson(file);
        if (text.empty()) continue;
        // Captures the text by copy, since the job may run after this turn of the loop has ended.
        auto reading = [text]() -> std::shared_ptr<void> {
            // The Ref keeps the parsed tree alive while the definitions are read out of it.
            const Ref<Object> root = parseJsonQuietly(text);
            const auto* definitions = root ? cast<Array>(root.get()) : nullptr;
            // The type is erased to void here, so it must stay the very type that `takePrefetched`
            // names in its `take`.
            return std::make_shared<std::optional<Readings>>(definitions ? std::optional(readDefinitions(*definitions))
                                                                         : std::nullopt);
        };
        assets().prefetch(nullptr, AssetKind::Table, kReadings + std::string(file),
                          {kReadings + text, std::move(reading)});
    }
}

// The three files stand in the order in which `find` indexes them by stepping; swapping two would
// serve deliveries from the wrong matrix without any error.
HittingMatrix::HittingMatrix()
    : m_matrices{parseMatrix(FileName::kHittingMatrixLeft), parseMatrix(FileName::kHittingMatrixRight),
                 parseMatrix(FileName::kHittingMatrix)},
      m_bowlCodes(parseBowlerTypeJSON(FileName::kBowlCodes)),
      m_zeroBowlCodes(parseBowlerTypeJSON(FileName::kBowlCodesZero)),
      m_ptrStylishShotSkills(readTable(FileName::kStylishShotsSkillsData)),
      m_ptrBowlingHands(readTable(FileName::kBowlingHands)) {}

HittingMatrix::Matrix HittingMatrix::parseMatrix(const char* a_strFile) {
    std::optional<Readings> readings = takePrefetched(a_strFile);
    if (!readings) {
        const Array* definitions = parseJSONFileAsArray(a_strFile);
        // An unreadable file gives an empty matrix, in which each `find` returns null.
        readings = definitions ? readDefinitions(*definitions) : Readings();
    }
    Matrix matrix;
    // Deliveries that `create` refuses are skipped. When two share a ball code, the later one
    // replaces the earlier.
    for (BallData::Reading& reading : *readings)
        if (BallData* ball = BallData::create(std::move(reading))) matrix[ball->getBallCode()] = ball;
    return matrix;
}

HittingMatrix::BowlerTypes HittingMatrix::parseBowlerTypeJSON(const char* a_strFile) {
    const Array* records = parseJSONFileAsArray(a_strFile);
    if (!records) {
        engine::log(
            "ERROR: getDataFromJson failed to read the file %s.\n"
            "HittingMatrix::parseBowlerTypeJSON has failed.\n",
            a_strFile);
        // With no types each style is unknown, so draws return null and style names come out
        // empty.
        return {};
    }
    BowlerTypes types;
    for (const Dictionary* record : records->all<Dictionary>()) {
        BowlerType type{record->text("name"), {}};
        if (const Array* codes = record->array("codes"))
            for (const String* code : codes->all<String>()) type.m_codes.push_back(code->asInt());
        types[record->text("id")] = std::move(type);
    }
    return types;
}

// Null when the matrix for this stepping lacks the code. The same code can name a different
// BallData in each matrix.
BallData* HittingMatrix::find(int a_iCode, e_BatsmanStepped a_eStepping) const {
    const Matrix& matrix = m_matrices.at(static_cast<std::size_t>(a_eStepping));
    const auto found = matrix.find(a_iCode);
    return found == matrix.end() ? nullptr : found->second.get();
}

// Null for an unknown style, for a style without codes, and when the code drawn is not in the
// matrix. There is one draw and no second try, so callers have to handle null.
BallData* HittingMatrix::drawDelivery(const BowlerTypes& a_types, const std::string& a_strStyle,
                                      e_BatsmanStepped a_eStepping) const {
    const auto type = a_types.find(a_strStyle);
    if (type == a_types.end() || type->second.m_codes.empty()) return nullptr;
    return find(engine::random().pick(type->second.m_codes), a_eStepping);
}

BallData* HittingMatrix::getRandomBallDataObjectForBowlerType(const std::string& a_strStyle,
                                                              e_BatsmanStepped a_eStepping) const {
    return drawDelivery(m_bowlCodes, a_strStyle, a_eStepping);
}

// Differs from the ordinary draw only in the code list; the deliveries come from the same
// matrices.
BallData* HittingMatrix::getRandomBallDataObjectForAutoPlayZero(const std::string& a_strStyle,
                                                                e_BatsmanStepped a_eStepping) const {
    return drawDelivery(m_zeroBowlCodes, a_strStyle, a_eStepping);
}

BallData* HittingMatrix::getBallDataObjectForBowlCode(int a_iCode) const {
    return find(a_iCode, e_BatsmanStepped::None);
}

std::string HittingMatrix::getBowlingStyleForOppositeHand(const std::string& a_strStyle) const {
    // The second argument is the fallback: a style that the table does not list comes back
    // unchanged.
    return m_ptrBowlingHands->text(a_strStyle, a_strStyle);
}

std::string HittingMatrix::getBowlingStyleName(const std::string& a_strStyle) const {
    const auto type = m_bowlCodes.find(a_strStyle);
    return type == m_bowlCodes.end() ? "" : type->second.m_strName;
}

// Calling it again writes the same entries over themselves, so a repeat does no harm. Deliveries
// without stylish strokes get no entry, which the getter below reports as an empty list.
void HittingMatrix::setUnlockedShots() {
    for (std::size_t stepping = 0; stepping < m_matrices.size(); ++stepping)
        for (const auto& [code, ball] : m_matrices[stepping])
            if (!ball->getLoftedStylishShotsArray().empty())
                m_unlockedStylishShots[stepping][code] = ball->getLoftedStylishShotsArray();
}

BallData::Names HittingMatrix::getLoftedStylishShotsForBallCode(int a_iCode, e_BatsmanStepped a_eStepping) const {
    const auto& unlocked = m_unlockedStylishShots.at(static_cast<std::size_t>(a_eStepping));
    const auto found = unlocked.find(a_iCode);
    return found == unlocked.end() ? BallData::Names{} : found->second;
}

// Keeps the order of the given strokes. With a minimum of 60, a skill of 60 passes and 59 does
// not. Unlocking all waives the minimum, but a stroke absent from the skill table is still logged
// and dropped.
BallData::Names HittingMatrix::getStylishShotsForSkill(const BallData::Names& a_shots, int a_iSkill,
                                                       bool a_bUnlockAll) const {
    BallData::Names allowed;
    for (const std::string& shot : a_shots) {
        if (!m_ptrStylishShotSkills->contains(shot))
            engine::log("FATAL ERROR : Failed to find minimum skill for the stylish shot %s", shot.c_str());
        else if (a_bUnlockAll || a_iSkill >= m_ptrStylishShotSkills->integer(shot))
            allowed.push_back(shot);
    }
    return allowed;
}
