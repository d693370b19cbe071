/*
 * Holds an owner's names, colours and avatar part numbers, which create fills from a dictionary
 * and the const getters then hand out. There are no setters, so an owner stays as he was loaded.
 * The initial values below double as the defaults for loading, and together they make a complete
 * placeholder owner.
 */
#pragma once

#include <string>

#include "engine/Engine.h"

/// The team owner as a cartoon figure: his names, his colours and the indices of his avatar parts.
class TeamOwnerData : public engine::Object {
public:
    /// Missing keys take their defaults; only a null dictionary gives null.
    static TeamOwnerData* create(const engine::Dictionary* a_ptrInfo);
    // Writes the same keys that create reads, so the result can be passed back to create.
    engine::Dictionary* toDictionary() const;

    const std::string& getLastName() const { return m_strLastName; }
    const std::string& getFirstName() const { return m_strFirstName; }
    const std::string& getOwnerName() const { return m_strOwnerName; }
    const std::string& getOwnerSkin() const { return m_strSkin; }
    const std::string& getOwnerHair() const { return m_strHair; }
    const std::string& getOwnerEyebrows() const { return m_strEyebrows; }
    const std::string& getOwnerFacialHair() const { return m_strFacialHair; }
    int getAvatarHair() const { return m_iAvatarHair; }
    int getAvatarNose() const { return m_iAvatarNose; }
    int getAvatarEyes() const { return m_iAvatarEyes; }
    int getAvatarEyebrows() const { return m_iAvatarEyebrows; }
    int getAvatarBeard() const { return m_iAvatarBeard; }
    int getAvatarMoustache() const { return m_iAvatarMoustache; }
    int getAvatarAccessory() const { return m_iAvatarAccessory; }
    int getAvatarMouth() const { return m_iAvatarMouth; }
    int getAvatarHead() const { return m_iAvatarHead; }
    int getAvatarClothes() const { return m_iAvatarClothes; }

private:
    // A template through its auto parameters. Its body is in the .cpp, so it can be called only
    // from there.
    static void bindFields(auto& a_self, auto& a_fields);

    // create builds the owner with these values before it reads the dictionary over them.
    std::string m_strLastName = "Owner";
    std::string m_strFirstName = "Dummy";
    std::string m_strOwnerName = "D. Owner";
    // Colours are six hexadecimal digits without a leading '#'.
    std::string m_strSkin = "fab47d";
    std::string m_strHair = "000000";
    std::string m_strEyebrows = "000000";
    std::string m_strFacialHair = "000000";
    // All ten avatar parts start from index 1, not 0.
    int m_iAvatarHair = 1;
    int m_iAvatarNose = 1;
    int m_iAvatarEyes = 1;
    int m_iAvatarEyebrows = 1;
    int m_iAvatarBeard = 1;
    int m_iAvatarMoustache = 1;
    int m_iAvatarAccessory = 1;
    int m_iAvatarMouth = 1;
    int m_iAvatarHead = 1;
    int m_iAvatarClothes = 1;
};
