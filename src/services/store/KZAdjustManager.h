#pragma once

#include <string>
#include <utility>
#include <vector>

/// Knows the attribution token that the host sends along with the purchase of each product.
class KZAdjustManager {
public:
    /// Product id and token, in the order of the sheet.
    using TokenList = std::vector<std::pair<std::string, std::string>>;

    static KZAdjustManager* sharedManager();

    /// The first listed for the product; empty for a product without one.
    std::string getEventToken(const std::string& a_strProductId) const;

    const TokenList& getTokenListArray() const { return m_tokens; }
    void setTokenListArray(TokenList a_tokens) { m_tokens = std::move(a_tokens); }

private:
    KZAdjustManager();

    TokenList m_tokens;
};
