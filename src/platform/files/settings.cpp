/*
 * Holds typed values in memory behind one mutex and mirrors them in a JSON file. Getters and
 * setters work on the map alone; a setter that alters it raises a flag, and `flush` writes the
 * whole map while that flag is up and a path is set. `open` fills the map from the file, and
 * `close` flushes before it empties everything.
 */
#include "platform/files/settings.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/files/files.h"

namespace mq::settings {
namespace {

using Json = nlohmann::json;

struct Store {
    std::mutex mutex;
    std::string path;  ///< Empty while no store is open.
    Values values;
    bool changed = false;
};

// Never destroyed: other threads may still ask for a value while the process exits.
Store& store() {
    // `flush` calls back into this function, which works because the handler runs only at exit,
    // after the instance has been set.
    static Store* const instance = [] {
        std::atexit(flush);
        return new Store;
    }();
    return *instance;
}

// Whole numbers within the range of int stay int; other numbers become float if their size allows.
// So 3000000000 is read as a float, while 1e300, null, arrays and objects give nothing.
std::optional<Value> toValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number()) return std::nullopt;
    const auto number = json.get<double>();
    const bool fitsInt = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    if (json.is_number_integer() && fitsInt) return static_cast<int>(number);
    if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    return std::nullopt;
}

std::string toText(const Values& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values)
        object[key] = std::visit([](const auto& held) { return Json(held); }, value);
    // Text that is not valid UTF-8 would make `dump` throw; this handler writes a replacement
    // character instead.
    return object.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

template <typename T>
std::optional<T> get(const std::string& key) {
    // The mutex is not recursive, so nothing may call `get` or `set` while holding it. `getFloat`
    // takes it twice, one after the other.
    const std::lock_guard lock(store().mutex);
    const auto entry = store().values.find(key);
    if (entry == store().values.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
    return std::get<T>(entry->second);
}

void set(const std::string& key, const Value& value) {
    const std::lock_guard lock(store().mutex);
    const auto [entry, added] = store().values.try_emplace(key, value);
    // Variants of different types are unequal, so putting a float 1 over an int 1 counts as a
    // change.
    if (!added && entry->second == value) return;
    entry->second = value;
    store().changed = true;
}

// Path, values and flag change under one lock, so a flush on another thread cannot write the old
// values to the new path.
void hold(std::string path, Values values) {
    const std::lock_guard lock(store().mutex);
    store().path = std::move(path);
    store().values = std::move(values);
    store().changed = false;
}

}  // namespace

Values parse(std::string_view text) {
    // A failed parse gives a discarded value, which is not an object and so ends as no values.
    const Json object = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return {};
    Values values;
    for (const auto& [key, json] : object.items()) {
        if (auto value = toValue(json)) values.emplace(key, std::move(*value));
    }
    return values;
}

void open() {
    const std::string path = files::writableFolder() + kFileName;
    // This does not flush what was held: changes that must survive need a `flush` or `close`
    // first.
    hold(path, parse(files::read(path).value_or("")));
}

void flush() {
    const std::lock_guard lock(store().mutex);
    if (!store().changed || store().path.empty()) return;
    // A failed write leaves the flag up, so the next flush tries again.
    store().changed = !files::replace(store().path, toText(store().values));
}

void close() {
    flush();
    hold({}, {});
}

bool getBool(const std::string& key) { return get<bool>(key).value_or(false); }

int getInt(const std::string& key) { return get<int>(key).value_or(0); }

// Other writers of JSON drop the ".0" of a whole number.
float getFloat(const std::string& key) { return get<float>(key).value_or(static_cast<float>(getInt(key))); }

std::string getString(const std::string& key, const std::string& fallback) {
    return get<std::string>(key).value_or(fallback);
}

void setBool(const std::string& key, bool value) { set(key, value); }

void setInt(const std::string& key, int value) { set(key, value); }

void setFloat(const std::string& key, float value) { set(key, value); }

void setString(const std::string& key, const std::string& value) { set(key, value); }

}  // namespace mq::settings
