/*
 * Turns a team owner into a dictionary and back. Both directions run through the one bindFields
 * template, which pairs each key with its member: create hands it a reader that fills the members,
 * and toDictionary a writer that collects them. A field added there is loaded and saved alike.
 */
#include "data/records/TeamOwnerData.h"

#include "data/records/RecordFields.h"

using namespace engine;

// a_self is a mutable owner when called from create and a const one from toDictionary, so the body
// may only name members, not change them itself. The strings are the stored keys: after renaming
// one, dictionaries written earlier no longer supply that value.
void TeamOwnerData::bindFields(auto& a_self, auto& a_fields) {
    a_fields.field("lastname", a_self.m_strLastName);
    a_fields.field("firstname", a_self.m_strFirstName);
    a_fields.field("name", a_self.m_strOwnerName);
    a_fields.field("skin", a_self.m_strSkin);
    a_fields.field("hair", a_self.m_strHair);
    a_fields.field("eyeBrows", a_self.m_strEyebrows);
    a_fields.field("facialHair", a_self.m_strFacialHair);
    a_fields.field("avatarHair", a_self.m_iAvatarHair);
    a_fields.field("avatarNose", a_self.m_iAvatarNose);
    a_fields.field("avatarEyes", a_self.m_iAvatarEyes);
    a_fields.field("avatarEyeBrows", a_self.m_iAvatarEyebrows);
    a_fields.field("avatarBeard", a_self.m_iAvatarBeard);
    a_fields.field("avatarMoustache", a_self.m_iAvatarMoustache);
    a_fields.field("avatarAccessory", a_self.m_iAvatarAccessory);
    a_fields.field("avatarMouth", a_self.m_iAvatarMouth);
    a_fields.field("avatarHead", a_self.m_iAvatarHead);
    a_fields.field("avatarClothes", a_self.m_iAvatarClothes);
}

TeamOwnerData* TeamOwnerData::create(const Dictionary* a_ptrInfo) {
    if (!a_ptrInfo) {
        engine::log("ERROR: Invalid input argument passed to TeamOwnerData::create.\n");
        return nullptr;
    }
    auto* owner = make<TeamOwnerData>();
    const FieldReader reader(a_ptrInfo);
    bindFields(*owner, reader);
    return owner;
}

Dictionary* TeamOwnerData::toDictionary() const {
    FieldWriter writer;
    bindFields(*this, writer);
    return writer.dictionary();
}
