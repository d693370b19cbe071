/*
 * Works out which pictures a numbered item puts on a skeleton, cuts them out of the item's sheet
 * and hands them over as textures. dressingFor() turns item, number and player type into a sheet
 * file and a list of parts, for the prefetch and for the dressing alike. A prefetch job cuts
 * pictures ahead of time; setItemAttachmentInSpine() collects them into m_cut, and renderedImage()
 * turns them into textures kept in m_rendered. What was not prefetched is cut from the sheet on
 * the spot. The prefetch reaches the object through the file-wide pointer `dresser`.
 */
#include "match/actors/SpineSlotAttachments.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Json.h"
#include "framework/FileNames.h"
#include "match/actors/SlotTables.h"
#include "skeleton/SkeletonNode.h"

using namespace engine;

namespace {

/// The one slot whose pictures are not named by their pattern. They are frames of an outfit's sheet, which the kits
/// that we ship do not have, so their ending is added where they are used.
constexpr std::string_view kTorsoSlot = "Torso_Base";
// The %s takes the index text with its underscore: for item 7, "07_" gives
// "item_outfit07_torso_base_45_m.png".
constexpr std::pair<std::string_view, const char*> kTorsoImages[] = {
    {"Torso_Base_45", "item_outfit%storso_base_45_m"},
    {"Torso_Base_315", "item_outfit%storso_base_315_m"},
};

/// A pattern is the name that the picture has in item 1; the index text takes the place of its "01_".
std::string imageName(const std::string& a_strSlot, const std::string& a_strAttachment, std::string a_strPattern,
                      const std::string& a_strIndexText) {
    // A torso attachment that is not in the table falls through to the ordinary pattern.
    if (a_strSlot == kTorsoSlot)
        for (const auto& [attachment, image] : kTorsoImages)
            if (attachment == a_strAttachment) return engine::format(image, a_strIndexText.c_str()) + ".png";
    constexpr std::string_view kFirstItem = "01_";
    // The search goes on behind the inserted text. For item 1 the text put in is "01_" again, and
    // a search from the same place would find it for ever.
    for (auto at = a_strPattern.find(kFirstItem); at != std::string::npos;
         at = a_strPattern.find(kFirstItem, at + a_strIndexText.size()))
        a_strPattern.replace(at, kFirstItem.size(), a_strIndexText);
    return a_strPattern + ".png";
}

/// The newest, which the match controller holds, and which puts on what is prefetched.
const SpineSlotAttachments* dresser = nullptr;
constexpr const char* kBatsman = "batsman";
constexpr const char* kBowler = "bowler";

/// An item is prefetched by the name "item|number|batsman" or "item|number|bowler".
const bool kPrefetchable = [] {
    // The kind is registered during static initialisation, before there is an object, so the
    // function looks at `dresser` when it is called and gives no job while that is null.
    Assets::defineKind(AssetKind::ItemSheet, [](const std::string& a_strName) -> std::optional<AssetJob> {
        const auto first = a_strName.find('|'), second = a_strName.rfind('|');
        // Both searches give the same position when the name has one bar or none.
        if (first == second) return std::nullopt;
        const std::string kind = a_strName.substr(second + 1);
        int index = 0;
        const char* digits = a_strName.data() + first + 1;
        // The number must reach right up to the second bar: "Bat|7x|batsman" stops at the x and is
        // refused.
        if (std::from_chars(digits, a_strName.data() + second, index).ptr != a_strName.data() + second)
            return std::nullopt;
        if (!dresser) return std::nullopt;
        // A kind other than "batsman" is taken as the bowler.
        return dresser->prefetchJob(a_strName.substr(0, first), index,
                                    kind == kBatsman ? e_SpineType::Batsman : e_SpineType::Bowler);
    });
    return true;
}();

} // namespace

/// An item's sheet, read from its file only when a picture of it has not been copied yet.
class SpineSlotAttachments::Sheet {
public:
    explicit Sheet(std::filesystem::path a_file) : m_file(std::move(a_file)) {}

    /// Empty when the sheet or the picture is missing.
    std::optional<Image> picture(const std::string& a_strName) {
        // Reading waits until here, so a Sheet whose pictures are all at hand costs no file
        // access.
        if (!m_read) read();
        const auto frame = m_frames.find(a_strName);
        if (!m_pixels || frame == m_frames.end()) return std::nullopt;
        const Rect& part = frame->second;
        const Rect whole{0, 0, m_pixels->width, m_pixels->height};
        // A frame that sticks out of the sheet is refused, which keeps the copying below inside
        // the pixels.
        if (part.intersection(whole) != part || part.empty()) return std::nullopt;
        Image copy(static_cast<int>(part.size.width), static_cast<int>(part.size.height));
        for (int y = 0; y < copy.height; ++y)
            for (int x = 0; x < copy.width; ++x)
                copy.at(x, y) = m_pixels->at(static_cast<int>(part.minX()) + x, static_cast<int>(part.minY()) + y);
        return copy;
    }

    bool wasRead() const { return m_read; }

private:
    void read() {
        // Set before anything can fail, so a damaged sheet is read and logged once and not again
        // for each picture.
        m_read = true;
        const auto index = parseJson(files().read(m_file).value_or(""));
        if (!index || !index->isObject() || !(*index)["image"].isString() || !(*index)["frames"].isObject()) {
            engine::log("ERROR: the sprite sheet %s is damaged", m_file.c_str());
            return;
        }
        const Json::Value& frames = (*index)["frames"];
        // A box holds left, top, width and height. An entry of another shape is skipped, and its
        // picture then counts as missing.
        for (const std::string& name : frames.getMemberNames())
            if (const Json::Value& box = frames[name]; box.isArray() && box.size() == 4)
                m_frames[name] = Rect(box[0].asFloat(), box[1].asFloat(), box[2].asFloat(), box[3].asFloat());
        // The image's name is relative to the folder of the index file. If decoding fails,
        // m_pixels stays empty and picture() finds nothing.
        m_pixels = Image::decode(files().read(m_file.parent_path() / (*index)["image"].asString()).value_or(""));
    }

    std::filesystem::path m_file;
    bool m_read = false;
    std::map<std::string, Rect> m_frames;
    std::optional<Image> m_pixels;
};

SpineSlotAttachments::SpineSlotAttachments() : m_ptrTables(readSlotTables(FileName::kSpineSlotAttachments)) {
    dresser = this;
}

SpineSlotAttachments::~SpineSlotAttachments() {
    // An older object that goes after a newer one was made must not unregister the newer.
    if (dresser == this) dresser = nullptr;
}

std::optional<SpineSlotAttachments::Dressing> SpineSlotAttachments::dressingFor(const std::string& a_strItem,
                                                                                int a_iIndex,
                                                                                e_SpineType a_eType) const {
    if (a_iIndex < 0) return std::nullopt;
    const char* folder = a_strItem == "Bat" ? "Bats" : a_strItem.c_str();
    const bool twoDigits = a_iIndex > 9;
    // Numbers have at least two digits: bat 7 is "Bats/spine_Bats_07" and bat 12 is
    // "Bats/spine_Bats_12".
    const std::string sheetName =
        engine::format(twoDigits ? "%s/spine_%s_%d" : "%s/spine_%s_0%d", folder, folder, a_iIndex);
    Dressing dressing{files().findResource(sheetName + ".plist"), {}};
    if (dressing.m_sheetFile.empty()) return std::nullopt;

    const std::string indexText = engine::format(twoDigits ? "%d_" : "0%d_", a_iIndex);
    const Dictionary* tables = m_ptrTables->dictionary(a_eType == e_SpineType::Batsman ? "batsman" : "bowler");
    const Dictionary* slots = tables ? tables->dictionary("slots") : nullptr;
    // The sheet exists, so the item still counts as found, though it replaces no part.
    if (!slots) return dressing;
    for (const std::string& slot : slotsListed(tables->dictionary("items"), a_strItem)) {
        const Dictionary* patterns = slots->dictionary(slot);
        // A slot that the item lists but that has no patterns is passed over.
        if (!patterns) continue;
        for (const auto& [attachment, pattern] : *patterns)
            dressing.m_parts.push_back({slot, attachment, imageName(slot, attachment, textOf(pattern), indexText)});
    }
    return dressing;
}

std::string SpineSlotAttachments::prefetchName(const std::string& a_strItem, int a_iIndex, e_SpineType a_eType) {
    // The function registered for AssetKind::ItemSheet takes this name apart again, so the two
    // must change together.
    return engine::format("%s|%d|%s", a_strItem.c_str(), a_iIndex,
                          a_eType == e_SpineType::Batsman ? kBatsman : kBowler);
}

std::optional<AssetJob> SpineSlotAttachments::prefetchJob(const std::string& a_strItem, int a_iIndex,
                                                          e_SpineType a_eType) const {
    if (!graphics()) return std::nullopt;
    const auto dressing = dressingFor(a_strItem, a_iIndex, a_eType);
    if (!dressing) return std::nullopt;
    std::vector<std::string> images;
    // Pictures that are already textures, or are cut and waiting, are left out, so the job does
    // the remaining ones.
    for (const auto& [slot, attachment, image] : dressing->m_parts)
        if (!m_rendered.contains(image) && !m_cut.contains(image)) images.push_back(image);
    if (images.empty()) return std::nullopt;
    // The job holds its own copies of the path and the names and touches no member, so the mutable
    // maps are not shared with the worker.
    return AssetJob{dressing->m_sheetFile.string(), [file = dressing->m_sheetFile, images]() -> std::shared_ptr<void> {
                        Sheet sheet(file);
                        auto cuts = std::make_shared<Cuts>();
                        for (const std::string& image : images)
                            if (auto picture = sheet.picture(image))
                                cuts->emplace(image, DecodedPicture(std::move(*picture)));
                        return cuts;
                    }};
}

bool SpineSlotAttachments::setItemAttachmentInSpine(const std::string& a_strItem, int a_iIndex, e_SpineType a_eType,
                                                    SkeletonNode* a_ptrSkeleton) const {
    const auto dressing = dressingFor(a_strItem, a_iIndex, a_eType);
    if (!dressing) return false;
    const std::string name = prefetchName(a_strItem, a_iIndex, a_eType);
    // Merging keeps a picture that m_cut already has under the same name.
    if (const auto cuts = assets().take<Cuts>(AssetKind::ItemSheet, name, dressing->m_sheetFile.string()))
        m_cut.merge(*cuts);
    assets().noteUse(AssetKind::ItemSheet, name);
    Sheet sheet(dressing->m_sheetFile);
    for (const auto& [slot, attachment, image] : dressing->m_parts) {
        Texture* copy = renderedImage(image, sheet);
        // A part that fails is reported and the others are still put on, so the result is true
        // even then.
        if (!copy || !a_ptrSkeleton->replaceAttachmentImage(slot, attachment, Frame(copy)))
            reportProblem("image", image);
    }
    // The sheet was read here because a picture had been neither rendered nor cut beforehand,
    // which is noted as work on the main thread.
    if (sheet.wasRead() && graphics()) assets().noteMainThreadWork(AssetKind::ItemSheet, name);
    return true;
}

// Looks in the cheapest place first: finished textures, then cut pictures, then the sheet. Asking
// for the same picture again gives the same texture.
Texture* SpineSlotAttachments::renderedImage(const std::string& a_strImage, Sheet& a_sheet) const {
    if (const auto found = m_rendered.find(a_strImage); found != m_rendered.end()) return found->second;
    // extract() takes the picture out of m_cut, so its pixels are moved into the texture and not
    // kept twice.
    if (auto cut = m_cut.extract(a_strImage))
        return m_rendered[a_strImage] = Texture::fromDecoded(std::move(cut.mapped()), director().contentScale());
    std::optional<Image> picture = a_sheet.picture(a_strImage);
    // A missing picture is not remembered, so the next request looks in the sheet again.
    if (!picture) return nullptr;
    return m_rendered[a_strImage] = Texture::fromImage(std::move(*picture), director().contentScale());
}
