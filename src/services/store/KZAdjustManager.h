#pragma once

#include <map>
#include <string>

/// Knows the attribution token that the host sends along with the purchase of each product.
class KZAdjustManager {
public:
    static KZAdjustManager* sharedManager();

    /// Empty for a product without one.
    std::string getEventToken(const std::string& a_strProductId) const;

private:
    KZAdjustManager();

    std::map<std::string, std::string> m_tokens;
};
