/*
 * Turns a skeleton row into a job that writes a JSON description, an atlas index and a page of
 * pictures. Building the Skeleton does all the reading: the first skin's rig becomes the body, the
 * skins add drawings, and the rig's sources add base poses and animations, while a fingerprint
 * gathers what they hold. Baking comes later in make(), which leaves that state unchanged: it
 * poses the body, derives keyframes from it and fills the atlas as slots and skins ask for their
 * pictures. Drawings have y down but boxes have y up, so signs change on the way.
 */
#include "skeleton/skeleton.h"

#include <cmath>
#include <map>
#include <memory>

#include "skeleton/atlas.h"
#include "skeleton/curve_fit.h"
#include "skeleton/keyframes.h"

namespace bake {
namespace {

constexpr double kUsualFade = 0.2;
// The bone above the rig's root, which sizes and places the whole figure.
constexpr const char* kPlacement = "#placement";

struct Skin {
    std::string name;
    std::vector<std::vector<Drawing>> drawings;  // by slot and attachment
};

// The body is built before readSkins runs, so the first skin's parameters are fetched separately.
Value firstSkinParameters(const Row& row) {
    const auto skins = row.rows("skins");
    return skins.empty() ? Value::object() : skins.front().value("with");
}

class Skeleton {
public:
    explicit Skeleton(const Row& row) : name_(row.text("name")), body_(Rig(row, firstSkinParameters(row))) {
        row.allowOnly({"name", "rig", "with", "palette", "bones", "slots", "drop", "ignore", "pose", "animations",
                       "skins", "origin", "at", "scale", "rotate", "flip", "resolution", "fade"});
        readPlacement(row);
        // Skins come before animations, because readAnimation checks skin names against them.
        readSkins(row);
        for (const Row& source : body_.rig().sources()) {
            // The last source carries the skeleton row's own fields, so its scale, fade and the
            // rest count in the fingerprint too.
            fingerprint_.add(source.fields().dump());
            if (source.has("pose")) base_.emplace_back(source.value("pose"), source, reading(), Pose::Mode::Replace);
            for (const Row& animation : source.rows("animations")) readAnimation(animation);
        }
    }

    // make() returns its contents in this order and takes the last entry as the page's name.
    std::vector<std::string> outputs() const { return {name_ + ".json", name_ + ".atlas", name_ + ".page1.png"}; }
    Fingerprint fingerprint() const { return fingerprint_; }

    std::vector<Bytes> make() const {
        // The body wants all reaches known before its first posture. Poses and motions were read
        // in the constructor, and make() is const, so it cannot add one.
        Posture base = body_.rest();
        // The order is that of the sources, so the skeleton's own pose is applied last.
        for (const Pose& pose : base_) pose.apply(body_, base);
        const Keyframes keyframes(body_, base);
        Atlas atlas(pixelsPerUnit_);

        Value json{{"fade", fade_}, {"bones", bones(keyframes)}, {"slots", slots(keyframes, atlas)}};
        for (const Skin& skin : skins_) {
            // The nameless skin of a row without skins is already in the slots. A named first skin
            // gets an empty table, since it is compared with itself.
            if (!skin.name.empty()) json["skins"][skin.name] = changes(skin, atlas);
        }
        for (const auto& [name, motion] : motions_) json["motions"][name] = keyframes.keys(motion);
        json["animations"] = animations_;

        // Packing has to wait for the last picture, which the loop over the skins may add.
        auto [index, page] = atlas.pack(outputs().back());
        return {json.dump(), std::move(index), std::move(page)};
    }

private:
    Reading reading() { return {body_, fingerprint_}; }

    void readPlacement(const Row& row) {
        const double scale = row.number("scale", 1);
        // A larger figure gets more pixels: a scale of 2 and a resolution of 1.5 give 3 per unit.
        pixelsPerUnit_ = scale * row.number("resolution", 1);
        // Written as a negation so that NaN fails too.
        if (!(scale > 0 && pixelsPerUnit_ > 0)) row.fail("'scale' and 'resolution' must be above 0");
        fade_ = row.number("fade", kUsualFade);

        const Vector root = body_.rig().bones().front().at;
        // `origin` is the point of the drawing that lands on `at`; by default it is the root's
        // joint and the shift is zero. With the root at (50, 80) and the origin at (50, 100), the
        // shift is (0, -20), written below as y 20: the root sits 20 above the origin.
        const Vector shift = root - readVector(row, "origin", root), at = readVector(row, "at");
        const double scaleX = row.flag("flip") ? -scale : scale;
        // Two bones are needed: this one turns, scales and mirrors about the origin, and the one
        // below it then moves the root away from that point. `rotate` is clockwise in the row,
        // hence its minus.
        placement_.push_back({{"name", std::string(kPlacement) + "-origin"},
                              {"x", at.x},
                              {"y", at.y},
                              {"rotation", -row.number("rotate", 0)},
                              {"scaleX", scaleX},
                              {"scaleY", scale}});
        placement_.push_back(
            {{"name", kPlacement}, {"parent", placement_[0]["name"]}, {"x", shift.x}, {"y", -shift.y}});
    }

    void readSkins(const Row& row) {
        for (const Row& skin : row.rows("skins")) {
            skin.allowOnly({"name", "with"});
            addSkin(skin.text("name"), Rig(row, skin.value("with")), skin);
        }
        // Keeps skins_ from being empty, since slots() and changes() take its front.
        if (skins_.empty()) addSkin("", body_.rig(), row);
    }

    void addSkin(const std::string& name, const Rig& rig, const Row& row) {
        // Drawings are found later by the positions in the body's rig, so a skin's rig must match
        // it in the order of the slots and in the number of attachments.
        const auto alike = [](const Rig::Slot& a, const Rig::Slot& b) {
            return a.name == b.name && a.attachments.size() == b.attachments.size();
        };
        if (!std::ranges::equal(rig.slots(), body_.rig().slots(), alike))
            row.fail("all skins must have the same slots");

        Skin& skin = skins_.emplace_back(name);
        for (const Rig::Slot& slot : rig.slots()) {
            auto& drawings = skin.drawings.emplace_back();
            for (const Rig::Attachment& attachment : slot.attachments) {
                fingerprint_.add(drawings.emplace_back(rig.drawing(slot, attachment)).fingerprint());
            }
        }
    }

    void readAnimation(const Row& row) {
        const std::string name = row.text("name");
        // The check spans all sources, so a skeleton cannot replace an animation of its rigs by
        // giving its name again.
        if (std::ranges::any_of(animations_, [&](const Value& other) { return other["name"] == name; })) {
            row.fail("animation '" + name + "' is given twice");
        }
        Value fields = row.fields();
        fields.erase("name");
        fields.erase("skin");
        // Animations that differ only in their skin share a motion, which is named after the first of them.
        const auto [motion, isNew] = motionNames_.try_emplace(fields.dump(), name);
        // If `walk` and `walk-red` differ only in skin, `walk` adds the motion and `walk-red`
        // finds that name under the same key.
        if (isNew) motions_.emplace_back(name, Motion(row.child(fields), reading()));

        Value animation{{"name", name}, {"motion", motion->second}};
        if (row.has("skin")) {
            const std::string skin = row.text("skin");
            // An empty name would match the nameless skin, so it is refused separately.
            if (skin.empty() || std::ranges::count(skins_, skin, &Skin::name) == 0)
                row.fail("unknown skin '" + skin + "'");
            animation["skin"] = skin;
        }
        animations_.push_back(animation);
    }

    Value bones(const Keyframes& keyframes) const {
        // The placement bones lead the list and the rig keeps parents ahead of children, so a
        // bone's parent is listed before it.
        Value list = placement_;
        const auto& bones = body_.rig().bones();
        for (int index = 0; index < std::ssize(bones); ++index) {
            // The root's parent is kNone, which is no valid index, so the root hangs on the
            // placement bone instead.
            Value bone{{"name", bones[index].name},
                       {"parent", index == 0 ? kPlacement : bones[bones[index].parent].name}};
            bone.update(keyframes.setupOfBone(index));
            list.push_back(bone);
        }
        return list;
    }

    Value slots(const Keyframes& keyframes, Atlas& atlas) const {
        Value list = Value::array();
        const Rig& rig = body_.rig();
        for (int index = 0; index < std::ssize(rig.slots()); ++index) {
            const Rig::Slot& source = rig.slots()[index];
            Value slot{{"name", source.name}, {"bone", rig.bones()[source.bone].name}};
            if (source.alpha != 1) slot["startAlpha"] = source.alpha;
            if (!source.follows.empty()) slot["follows"] = source.follows;
            slot.update(keyframes.setupOfSlot(index));
            slot["attachments"] = attachments(skins_.front(), index, atlas);
            list.push_back(slot);
        }
        return list;
    }

    Value changes(const Skin& skin, Atlas& atlas) const {
        Value changed = Value::object();
        const auto& slots = body_.rig().slots();
        for (int index = 0; index < std::ssize(slots); ++index) {
            const Value own = attachments(skin, index, atlas);
            // Region and box are compared together; a slot that matches the first skin in both is
            // left out.
            if (own != attachments(skins_.front(), index, atlas)) changed[slots[index].name] = own;
        }
        return changed;
    }

    Value attachments(const Skin& skin, int index, Atlas& atlas) const {
        const Rig::Slot& slot = body_.rig().slots()[index];
        // Joint and names come from the body's rig, even for another skin, which contributes only
        // its drawings.
        const Vector joint = body_.rig().bones()[slot.bone].at;
        Value result = Value::object();
        for (std::size_t attachment = 0; attachment < slot.attachments.size(); ++attachment) {
            // Taking the reference creates the entry, so a drawing that the atlas does not place
            // stays in the table as null.
            Value& picture = result[slot.attachments[attachment].name];
            const auto placed = atlas.add(skin.drawings[index][attachment]);
            if (!placed) continue;
            const auto& [x, y, width, height] = placed->view;
            picture["region"] = placed->region;
            // Measured from the joint, with y as the lower edge. A view at (10, 20) of 30 by 40
            // and a joint at (25, 50) give x -15 and y 50 - 20 - 40 = -10.
            picture["box"] = {rounded(x - joint.x), rounded(joint.y - y - height), rounded(width), rounded(height)};
        }
        return result;
    }

    std::string name_;
    Body body_;
    Fingerprint fingerprint_;
    double pixelsPerUnit_ = 1;
    double fade_ = 0;
    Value placement_ = Value::array();
    std::vector<Skin> skins_;
    std::vector<Pose> base_;
    std::vector<std::pair<std::string, Motion>> motions_;
    std::map<std::string, std::string> motionNames_;  // by the fields that describe them
    Value animations_ = Value::array();
};

Job plan(const Row& row) {
    // The job shares ownership, because make() runs after plan() has returned. Mistakes in the row
    // already show here, while planning.
    const auto skeleton = std::make_shared<const Skeleton>(row);
    return {skeleton->outputs(), skeleton->fingerprint(), [skeleton] { return skeleton->make(); }};
}

}  // namespace

Kind skeletonKind() { return {"skeleton", "skeleton", {"rig", "pose", "motion"}, plan}; }

}  // namespace bake
