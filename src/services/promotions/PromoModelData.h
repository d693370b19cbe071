#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"

/// One promotion of the remote list: a picture, where tapping it leads, and the days between which it runs.
class PromoModelData {
public:
    /// Nothing unless the picture, the link and both dates are there.
    static std::optional<PromoModelData> create(const engine::Dictionary* a_ptrPromo);

    bool isPromoValid() const { return m_bValid; }
    void setPromoValidity(bool a_bValid) { m_bValid = a_bValid; }
    const std::string& getCrossPromoUrl() const { return m_strUrl; }
    const std::string& getDefaultImageUrl() const { return m_strImageUrl; }
    const std::string& getPromoStartDate() const { return m_strStartDate; }
    const std::string& getPromoEndDate() const { return m_strEndDate; }

private:
    std::string m_strImageUrl;
    std::string m_strUrl;
    std::string m_strStartDate;
    std::string m_strEndDate;
    bool m_bValid = false;
};
