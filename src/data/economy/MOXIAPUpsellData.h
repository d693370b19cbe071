#pragma once

#include "engine/Engine.h"

/// A cut-price offer of one of the store's token bundles, and who is shown it.
class MOXIAPUpsellData : public engine::Object {
public:
    static MOXIAPUpsellData* create(const engine::Dictionary* a_ptrInfo);
    bool init(const engine::Dictionary* a_ptrInfo);

    /// Also names the offer in the list of those already shown.
    const std::string& getIAPUpsellTitle() const { return m_strTitle; }
    const std::string& getIAPUpsellLabel() const { return m_strLabel; }
    const std::string& getIAPUpsellPanel() const { return m_strPanel; }
    const std::string& getIAPUpsellDescription() const { return m_strDescription; }
    const std::string& getIAPUpsellConfirmTitle() const { return m_strConfirmTitle; }
    const std::string& getIAPUpsellConfirmDesc() const { return m_strConfirmDesc; }
    const std::string& getIAPUpsellProductID() const { return m_strProductId; }
    /// Offered in the division of this number and in those above it (whose numbers are lower).
    int getIAPUpsellDivThreshold() const { return m_iDivisionThreshold; }
    /// Offered to a player who holds fewer tokens than this.
    int getIAPUpsellTokensThreshold() const { return m_iTokensThreshold; }
    /// The product id of the regular bundle whose tokens the offer sells.
    const std::string& getIAPUpsellSiblingBundleID() const { return m_strSiblingBundleId; }

private:
    std::string m_strTitle, m_strLabel, m_strPanel, m_strDescription, m_strConfirmTitle, m_strConfirmDesc;
    std::string m_strProductId, m_strSiblingBundleId;
    int m_iDivisionThreshold = -1;
    int m_iTokensThreshold = -1;
};
