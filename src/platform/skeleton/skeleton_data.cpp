/*
 * Parses the two JSON texts of a skeleton and its atlas into one `SkeletonData`, in which names
 * have become indices. `Reader` goes through the sections in an order where names are known before
 * they are looked up, and keeps a map from name to index for each kind. Malformed input ends in an
 * exception, which `parse` turns into an empty result, so a half-read skeleton never gets out. The
 * checks made here are what `Pose` and `curveValue` rely on, as they index and search without
 * checking again.
 */
#include "platform/skeleton/skeleton_data.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

namespace mq {
namespace {

using Json = nlohmann::json;
using Data = SkeletonData;

// Limits that keep a small damaged file from asking for much memory or for numbers that overflow.
constexpr double kLargestNumber = 1e6;
// The unnamed first skin counts too, which leaves room for 63 named ones.
constexpr std::size_t kMostSkins = 64;
constexpr std::size_t kMostPages = 64;

// A key in the file and the value that stands in when the key is absent.
struct Property {
    const char* name;
    float standard;
};

// The order is that of the channels: setup values are stored in it and `readCurves` counts along
// it, so it must match the enumerators that `Pose` uses as offsets.
constexpr std::array<Property, Data::kBoneChannels> kBoneProperties{
    {{"x", 0}, {"y", 0}, {"rotation", 0}, {"scaleX", 1}, {"scaleY", 1}, {"stretch", 1}}};
constexpr std::array<Property, Data::kSlotChannels> kSlotProperties{
    {{"red", 1}, {"green", 1}, {"blue", 1}, {"alpha", 1}}};

// Throws a `std::logic_error` by descent, one of the two kinds that `parse` catches.
void require(bool condition) {
    if (!condition) throw std::invalid_argument("damaged skeleton");
}

float number(const Json& value) {
    const auto result = value.get<double>();
    // Checked as a double, before the narrowing to float.
    require(std::abs(result) <= kLargestNumber);
    return static_cast<float>(result);
}

float number(const Json& object, const char* key, float standard) {
    return object.contains(key) ? number(object.at(key)) : standard;
}

// These three throw on a value of another type. They return references into the document, which
// has to outlive them.
const std::string& text(const Json& value) { return value.get_ref<const std::string&>(); }
const Json::array_t& elements(const Json& value) { return value.get_ref<const Json::array_t&>(); }
const Json::object_t& members(const Json& value) { return value.get_ref<const Json::object_t&>(); }

const Json::array_t& optionalElements(const Json& object, const char* key) {
    // Static, because the function returns a reference to it. A missing key reads as an empty
    // list, but a key with a value of another type still throws.
    static const Json::array_t none;
    return object.contains(key) ? elements(object.at(key)) : none;
}

const Json::object_t& optionalMembers(const Json& object, const char* key) {
    static const Json::object_t none;
    return object.contains(key) ? members(object.at(key)) : none;
}

// Four numbers: the corner's x and y, then width and height. A size of 0 is allowed.
Rect box(const Json& value) {
    const Rect result{{number(value.at(0)), number(value.at(1))}, {number(value.at(2)), number(value.at(3))}};
    require(result.size.width >= 0 && result.size.height >= 0);
    return result;
}

std::vector<CurveKey> curveKeys(const Json& list) {
    std::vector<CurveKey> keys;
    for (const Json& entry : elements(list)) {
        CurveKey key{number(entry.at(0)), number(entry.at(1))};
        // An entry is time, value and up to two slopes. With none the curve is level at the key,
        // one serves both sides, and two are the slope in and the slope out.
        if (entry.size() > 2) key.slopeIn = key.slopeOut = number(entry.at(2));
        if (entry.size() > 3) key.slopeOut = number(entry.at(3));
        keys.push_back(key);
    }
    // `curveValue` needs at least one key and rising times. Equal times are allowed and make a
    // step: with values 5 and 9 both at time 1, the curve runs up to 5 and is 9 from time 1 on.
    require(!keys.empty() && std::ranges::is_sorted(keys, {}, &CurveKey::time));
    return keys;
}

void readCurves(const Json& keyed, std::span<const Property> properties, int channel, Data::Motion& motion) {
    for (const Property& property : properties) {
        if (keyed.contains(property.name)) motion.curves.push_back({channel, curveKeys(keyed.at(property.name))});
        // Counts on for properties that are not keyed, too: from channel 12, the rotation lands on
        // 14 whether or not x and y have curves.
        ++channel;
    }
}

// Throws on anything that is malformed or names what does not exist.
class Reader {
public:
    // Works on an expiring reader because it moves the data out at the end, so a reader serves
    // once.
    Data read(const Json& skeleton, const Json& atlas) && {
        for (const Json& page : elements(atlas.at("pages"))) readPage(page);
        data_.fade = std::max(0.0f, number(skeleton, "fade", 0));
        // The unnamed skin has to exist before the slots are read, since `readSlot` puts their
        // pictures into it.
        data_.skins.emplace_back();
        // All bones come before the first slot, which puts their setup values at the front of the
        // channel list.
        for (const Json& bone : elements(skeleton.at("bones"))) readBone(bone);
        for (const Json& slot : optionalElements(skeleton, "slots")) readSlot(slot);
        readLeaders(optionalElements(skeleton, "slots"));
        for (const auto& [name, skin] : optionalMembers(skeleton, "skins")) readSkin(name, skin);
        for (const auto& [name, motion] : optionalMembers(skeleton, "motions")) readMotion(name, motion);
        for (const Json& animation : optionalElements(skeleton, "animations")) readAnimation(animation);
        return std::move(data_);
    }

private:
    using Index = std::unordered_map<std::string, int>;

    void readPage(const Json& page) {
        const int index = static_cast<int>(data_.pages.size());
        require(data_.pages.size() < kMostPages);
        data_.pages.push_back(text(page.at("image")));
        // Region names are shared by all pages; if two pages use the same one, the later page
        // wins.
        for (const auto& [name, region] : members(page.at("regions"))) regions_[name] = {index, box(region)};
    }

    void readBone(const Json& bone) {
        // The parent is looked up before the bone's own name is entered, so it must be an earlier
        // bone. This rules out cycles and lets `Pose::placeBones` work in a single pass.
        const int parent = bone.contains("parent") ? bones_.at(text(bone.at("parent"))) : Data::kNone;
        // For a repeated name the first bone keeps the entry, which agrees with `findBone`.
        bones_.emplace(text(bone.at("name")), data_.bones.size());
        data_.bones.push_back({text(bone.at("name")), parent});
        for (const auto& [name, standard] : kBoneProperties) data_.setup.push_back(number(bone, name, standard));
    }

    void readSlot(const Json& slot) {
        Index& attachments = attachments_.emplace_back();
        for (const auto& [name, picture] : optionalMembers(slot, "attachments")) {
            // The pictures of all slots share one flat list: if the first slot has two, they get 0
            // and 1, and the next slot starts at 2. Names need to be unique only within their
            // slot.
            attachments.emplace(name, data_.skins.front().size());
            data_.skins.front().push_back(attachment(picture));
        }
        slots_.emplace(text(slot.at("name")), data_.slots.size());
        // `startAlpha` is where the node's own alpha for the slot begins; the `alpha` channel
        // below is a separate value that motions key, and drawing multiplies the two.
        data_.slots.push_back({text(slot.at("name")), bones_.at(text(slot.at("bone"))),
                               std::clamp(number(slot, "startAlpha", 1), 0.0f, 1.0f),
                               slot.contains("shows") ? attachments.at(text(slot.at("shows"))) : Data::kNone});
        for (const auto& [name, standard] : kSlotProperties) data_.setup.push_back(number(slot, name, standard));
    }

    // Runs after all slots are read, so a slot may follow one that comes later in the file.
    void readLeaders(const Json::array_t& slots) {
        for (int index = 0; index < std::ssize(slots); ++index) {
            const Json& slot = slots[index];
            data_.slots[index].leader = slot.contains("follows") ? slots_.at(text(slot.at("follows"))) : index;
        }
    }

    Data::Attachment attachment(const Json& picture) const {
        // A null picture needs no region, so a skin can put an empty attachment in place of one
        // that it inherits.
        if (picture.is_null()) return {};
        Data::Attachment result = regions_.at(text(picture.at("region")));
        result.place = box(picture.at("box"));
        return result;
    }

    void readSkin(const std::string& name, const Json& slots) {
        require(data_.skins.size() < kMostSkins);
        // Starts as a full copy of the unnamed skin and replaces what it lists. All skins thus
        // have the same length and indices, and a pose can change skin without touching its
        // attachments.
        Data::Skin skin = data_.skins.front();
        for (const auto& [slot, pictures] : members(slots)) {
            const Index& attachments = attachments_[slots_.at(slot)];
            // A skin can replace pictures that the slot declares but cannot add new ones, as an
            // unknown key throws.
            for (const auto& [key, picture] : members(pictures)) skin[attachments.at(key)] = attachment(picture);
        }
        skins_.emplace(name, data_.skins.size());
        data_.skins.push_back(std::move(skin));
    }

    void readMotion(const std::string& name, const Json& source) {
        Data::Motion motion{number(source.at("duration"))};
        require(motion.duration >= 0);
        for (const auto& [bone, keyed] : optionalMembers(source, "bones")) {
            readCurves(keyed, kBoneProperties, Data::firstBoneChannel(bones_.at(bone)), motion);
        }
        for (const auto& [slotName, keyed] : optionalMembers(source, "slots")) {
            const int slot = slots_.at(slotName);
            readCurves(keyed, kSlotProperties, data_.firstSlotChannel(slot), motion);
            if (keyed.contains("shows")) motion.attachments.push_back(attachmentKeys(slot, keyed.at("shows")));
        }
        motions_.emplace(name, data_.motions.size());
        data_.motions.push_back(std::move(motion));
    }

    Data::AttachmentKeys attachmentKeys(int slot, const Json& list) const {
        Data::AttachmentKeys result{slot};
        for (const Json& key : elements(list)) {
            const Json& name = key.at(1);
            // Null becomes `kNone`, which hides the slot from that time on.
            result.keys.push_back(
                {number(key.at(0)), name.is_null() ? Data::kNone : attachments_[slot].at(text(name))});
        }
        // `Pose::applyAttachments` searches by time and needs this order. An empty list is fine
        // here: it leaves the slot's picture alone.
        require(std::ranges::is_sorted(result.keys, {}, &Data::AttachmentKey::time));
        return result;
    }

    void readAnimation(const Json& animation) {
        // Several animations can name the same motion and differ in their skin. The skin is
        // optional, but an unknown name throws.
        data_.animations.push_back({text(animation.at("name")), motions_.at(text(animation.at("motion"))),
                                    animation.contains("skin") ? skins_.at(text(animation.at("skin"))) : Data::kNone});
    }

    Data data_;
    std::unordered_map<std::string, Data::Attachment> regions_;
    Index bones_, slots_, skins_, motions_;
    std::vector<Index> attachments_;  // by slot
};

template <class Named>
int indexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? Data::kNone : static_cast<int>(found - list.begin());
}

}  // namespace

std::optional<SkeletonData> SkeletonData::parse(std::string_view json, std::string_view atlas) {
    try {
        // The parsed documents are temporaries that last until `read` has returned, so the
        // references it takes into them stay valid.
        return Reader{}.read(Json::parse(json), Json::parse(atlas));
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

int SkeletonData::findBone(std::string_view name) const { return indexOf(bones, name); }

int SkeletonData::findSlot(std::string_view name) const { return indexOf(slots, name); }

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    const int index = indexOf(animations, name);
    // Points into this object's list, so it is good for as long as the data lives unchanged.
    return index == kNone ? nullptr : &animations[index];
}

}  // namespace mq
