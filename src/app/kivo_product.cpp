#include "app/kivo_product.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// The string fields, in the order of the stored form.
constexpr std::pair<const char*, std::string KivoProduct::*> kTexts[] = {
    {"ProductId", &KivoProduct::ProductId},
    {"Title", &KivoProduct::Title},
    {"Description", &KivoProduct::Description},
    {"Price", &KivoProduct::Price},
};
constexpr std::pair<const char*, bool KivoProduct::*> kFlags[] = {
    {"Owned", &KivoProduct::Owned},
    {"Avaliable", &KivoProduct::Avaliable},
};

// Takes one field of the record from the object; false when it is there with the wrong type.
template <class T> bool Take(const Json& object, const char* key, T& field, bool (Json::*is)() const) {
    auto found = object.find(key);
    if (found == object.end()) return true;
    if (!((*found).*is)()) return false;
    field = found->get<T>();
    return true;
}

} // namespace

std::string KivoProduct::ToJSON() const {
    Json json = Json::object();
    for (const auto& [key, field] : kTexts)
        json[key] = this->*field;
    for (const auto& [key, field] : kFlags)
        json[key] = this->*field;
    // A text that is not UTF-8 (from a broken catalogue) is stored with U+FFFD in its place.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<KivoProduct> KivoProductFromJSON(const std::string& text, std::string* error) {
    auto fail = [error](std::string what) -> std::optional<KivoProduct> {
        if (error) *error = std::move(what);
        return std::nullopt;
    };
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& e) {
        return fail(e.what());
    }
    if (!json.is_object()) return fail("not an object");
    KivoProduct product;
    for (const auto& [key, field] : kTexts)
        if (!Take(json, key, product.*field, &Json::is_string))
            return fail(std::string(key) + " is not a string");
    for (const auto& [key, field] : kFlags)
        if (!Take(json, key, product.*field, &Json::is_boolean))
            return fail(std::string(key) + " is not true or false");
    return product;
}

} // namespace game
