#pragma once

#include <set>
#include <string>
#include <vector>

#include "art/drawing.h"
#include "core/row.h"

namespace bake {

// In drawing coordinates: y points down.
struct Vector {
    double x = 0;
    double y = 0;

    Vector operator+(Vector other) const { return {x + other.x, y + other.y}; }
    Vector operator-(Vector other) const { return {x - other.x, y - other.y}; }
};

// Reads `[x, y]`, or one number for both.
Vector readVector(const Row& row, std::string_view key, Vector fallback = {});

// The bones and slots of a skeleton row in one skin: those of the rigs that it names, then its own.
class Rig {
public:
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent = kNone;
        Vector at;
        int bend = 0;  // how the limb that ends here bends when it reaches for a point
    };

    struct Attachment {
        std::string name;
        Row source;  // holds `draw`
    };

    struct Slot {
        std::string name;
        std::string role;  // what poses call it; a copy or a renamed slot keeps the original's
        int bone = 0;
        std::vector<Attachment> attachments;  // the first shows
        Value palette = Value::array();
        double alpha = 1;
        std::string follows;
        std::string placedAfter;
    };

    // `with` overrides the row's own placeholders.
    Rig(const Row& skeleton, const Value& with);

    const std::vector<Bone>& bones() const { return bones_; }
    const std::vector<Slot>& slots() const { return slots_; }
    // The rigs and the row itself, innermost first: each may hold a base `pose` and `animations`.
    const std::vector<Row>& sources() const { return sources_; }

    int findBone(const std::string& name) const;
    // Whether poses may name this although the rig lacks it.
    bool ignores(const std::string& name) const { return ignored_.contains(name); }
    Drawing drawing(const Slot& slot, const Attachment& attachment) const;

private:
    Rig(const Row& skeleton, const Value& with, bool rigsOnly);

    void addRigs(const Row& user, const Value& variables, int depth);
    void add(const Row& source);
    void addBone(const Row& row);
    void addSlot(const Row& row);
    void addCopies(const Row& row);
    void change(Slot& slot, const Row& row) const;
    void insert(Slot slot, const Row& row, std::string after);
    void drop(const std::string& pattern);
    int bone(const std::string& name, const Row& user) const;
    std::size_t slot(const std::string& name, const Row& user) const;

    Row skeleton_;
    Value with_;
    std::vector<Bone> bones_{{"root"}};
    std::vector<Slot> slots_;
    std::vector<Row> sources_;
    std::set<std::string> ignored_;
    bool rigsAdded_ = false;
    Value palette_ = Value::array();
};

}  // namespace bake
