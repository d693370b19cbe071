#pragma once

#include "engine/Engine.h"

/// A view of one pool or knock-out match in the active division's record. What is set here is saved with that record.
class Fixture {
public:
    /// Null stands for a match that is missing or damaged: it has no teams and is never open.
    explicit Fixture(engine::Dictionary* a_ptrInfo) : m_ptrInfo(a_ptrInfo) {}

    bool exists() const { return m_ptrInfo.get() != nullptr; }
    /// Still to be played.
    bool isOpen() const;
    std::string getWinnerId() const;
    void setWinnerId(const std::string& a_strTeamId);

    /// Side 1 or 2. In a knock-out match the id is empty until the side is decided.
    std::string getTeamId(int a_iSide) const;
    bool hasBothTeams() const { return !getTeamId(1).empty() && !getTeamId(2).empty(); }
    bool involves(const std::string& a_strTeamId) const;
    /// A knock-out side's "id" and the "dependancy" that decides it; null in a pool match.
    engine::Dictionary* getSide(int a_iSide) const;

private:
    engine::Ref<engine::Dictionary> m_ptrInfo;
};
