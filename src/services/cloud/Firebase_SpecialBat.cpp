/*
 * Reads a player's special bat and its playing figures from the database behind specialBatApp(),
 * and writes the figures back. Records arrive as JSON and are turned into structs before the
 * caller's callback sees them. Reading and writing figures share one path builder, which refuses
 * unusable ids, and one table of counters, so both sides agree on the place and the keys.
 */
#include "services/cloud/CloudAccess.h"
#include "services/cloud/Firebase.h"

using namespace CloudAccess;

namespace KZ {
namespace {

// Pairs each database key with the struct member that holds it. statsFrom and uploadBatStats both
// loop over this table, so a counter added here is read and written without further code, and a
// renamed key loses sight of figures stored under the old one.
constexpr std::pair<const char*, std::int64_t SpecialBatStats::*> kCounters[]{
    {"runsHit", &SpecialBatStats::runsHit},   {"ballsFaced", &SpecialBatStats::ballsFaced},
    {"sixesHit", &SpecialBatStats::sixesHit}, {"foursHit", &SpecialBatStats::foursHit},
    {"lastUsed", &SpecialBatStats::lastUsed},
};
constexpr const char* kCaptainName = "captainName";

// All or nothing: a record that lacks even one of the six fields gives no bat. The item id is a
// number in the record but text in the struct, so 42 becomes "42", the form that the figures' path
// is built from.
std::optional<SpecialBatData> batFrom(const Json::Value& a_record) {
    const auto batId = member<int>(a_record, "batMaroviaId");
    const auto skill = member<int>(a_record, "batSkill");
    const auto name = member<std::string>(a_record, "itemName");
    const auto itemId = member<Json::Int64>(a_record, "itemId");
    const auto typeId = member<std::string>(a_record, "typeId");
    const auto address = member<std::string>(a_record, "address");
    if (!batId || !skill || !name || !itemId || !typeId || !address) return std::nullopt;
    return SpecialBatData{*batId, *skill, *name, std::to_string(*itemId), *typeId, *address};
}

// Unlike batFrom this cannot fail: a counter that is missing counts as 0 and a missing captain as
// an empty name, so a bat without stored figures starts from zero.
SpecialBatStats statsFrom(const Json::Value& a_record) {
    SpecialBatStats stats;
    for (const auto& [key, counter] : kCounters) stats.*counter = member<unsigned>(a_record, key).value_or(0);
    stats.captainName = member<std::string>(a_record, kCaptainName).value_or("");
    return stats;
}

/// Empty, with a log line, when the figures cannot be reached.
std::string statsPath(const std::string& a_strItemId, const std::string& a_strWallet) {
    if (!specialBatApp()) {
        engine::log("FATAL ERROR: m_ptrBlockchainAppInstance is null");
        return "";
    }
    // Both parts become steps of the path, as in "bats/42/abc" for item 42 and wallet abc. A slash
    // inside either would lead to another place in the database.
    if (!cloud::isPlainKey(a_strItemId) || !cloud::isPlainKey(a_strWallet)) {
        engine::log("ERROR: Firebase refused a bat whose item id or wallet is not plain letters and digits.");
        return "";
    }
    return "bats/" + a_strItemId + "/" + a_strWallet;
}

} // namespace

void Firebase::requestBatData(std::function<void(const std::optional<SpecialBatData>&, bool)> a_callback) {
    const std::string userId = getUserIdForBlockchainAccount();
    if (userId.empty()) {
        engine::log("Firebase: Current user is null in requestBatData");
        return;
    }
    read(*specialBatApp(), "blockchain/" + userId,
         "Firebase: ", [callback = std::move(a_callback)](const std::optional<Json::Value>& a_record) {
             // The flag tells two empty results apart: false means that the read failed, true with
             // no bat means that the database answered but the record was incomplete.
             callback(a_record ? batFrom(*a_record) : std::nullopt, a_record.has_value());
         });
}

void Firebase::requestBatStats(const std::string& a_strItemId, const std::string& a_strWallet,
                               std::function<void(const std::optional<SpecialBatStats>&)> a_callback) {
    const std::string path = statsPath(a_strItemId, a_strWallet);
    // Here the callback runs at once, before this method returns; otherwise it runs when the read
    // answers. Callers must be ready for both.
    if (path.empty()) return a_callback(std::nullopt);
    read(*specialBatApp(), path,
         "Firebase: ", [callback = std::move(a_callback)](const std::optional<Json::Value>& a_record) {
             callback(a_record ? std::optional(statsFrom(*a_record)) : std::nullopt);
         });
}

void Firebase::uploadBatStats(const std::string& a_strItemId, const std::string& a_strWallet,
                              const SpecialBatStats& a_stats, DoneCallback a_callback) {
    const std::string path = statsPath(a_strItemId, a_strWallet);
    if (path.empty()) return a_callback(false);
    Json::Value record;
    for (const auto& [key, counter] : kCounters) record[key] = Json::Int64{a_stats.*counter};
    record[kCaptainName] = a_stats.captainName;
    specialBatApp()->update(
        path, record, [callback = std::move(a_callback)](const cloud::Status& a_status) { callback(a_status.ok()); });
}

} // namespace KZ
