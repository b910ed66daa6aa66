#pragma once
// One product of the store as the shop shows it, and its stored form: a JSON object with the
// field names as keys, the bools as true/false, kept in the preference store under the
// product's id.
#include <optional>
#include <string>

namespace game {

struct KivoProduct {
    std::string ProductId;
    // A localisation key when it contains "iap_", else the text itself.
    std::string Title;
    std::string Description;
    // The price text as shown.
    std::string Price;
    // The store reports the product as owned.
    bool Owned = false;
    // The store offers the product.
    bool Avaliable = true;

    std::string ToJSON() const;
    bool operator==(const KivoProduct&) const = default;
};

// The record read back from its JSON form; a key that is missing keeps its default and an
// unknown key is skipped. Nullopt on text that is not such an object (or holds a field of the
// wrong type), with `error` saying where and what was wrong.
std::optional<KivoProduct> KivoProductFromJSON(const std::string& json, std::string* error = nullptr);

} // namespace game
