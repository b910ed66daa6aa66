/*
 * Reads the store's product list and keeps the entries the game can sell: the id must be known,
 * not yet accepted, and of one of two types. A faulty entry is reported and skipped without
 * stopping the rest. An empty result may therefore mean a missing file, one that does not parse,
 * or one without a usable product.
 */
#include "app/store_catalogue.h"

#include "app/content_report.h"
#include "app/debuger.h"
#include "app/kivo_purchasing.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"

#include <algorithm>

namespace game {

bool StoreCatalogue::IsKnownProduct(const std::string& productId) {
    const auto& ids = KivoPurchasing::AllProductIds();
    return std::find(ids.begin(), ids.end(), productId) != ids.end();
}

std::vector<engine::StoreProduct> StoreCatalogue::Load() {
    std::vector<engine::StoreProduct> products;
    auto text = engine::Resources::LoadText(resourcePath);
    if (!text) {
        // A game without a store: said, not warned about.
        Debuger::Log("KivoPurchasing : no store catalogue " + resourcePath + "; the shop offers no products");
        return products;
    }
    engine::xml::Document doc;
    if (!doc.Parse(std::move(*text), resourcePath)) {
        ContentReport::ParseError(doc, resourcePath, ReportChannel::Engine);
        return products;
    }
    for (pugi::xml_node node : engine::xml::ElementsByTag(doc.doc(), "product")) {
        engine::StoreProduct p;
        p.id = engine::xml::Attr(node, "id");
        const std::string type = engine::xml::Attr(node, "type");
        // Checked first, so the two later reports concern an id the game knows.
        if (!IsKnownProduct(p.id)) {
            ContentReport::Problem(doc, node, "product id \"" + p.id + "\" is none the game knows; left out",
                                   ReportChannel::Engine);
            continue;
        }
        // Compares with accepted products only. If the first entry of an id is left out for its
        // type, a later entry of the same id with a proper type is still taken.
        if (std::any_of(products.begin(), products.end(), [&](const auto& q) { return q.id == p.id; })) {
            ContentReport::Problem(doc, node,
                                   "product \"" + p.id + "\" is listed twice; the second is left out",
                                   ReportChannel::Engine);
            continue;
        }
        // The match is exact, so "consumable" in lower case is refused. The choice below depends
        // on this test, since it turns whatever is not "Consumable" into NonConsumable.
        if (type != "NonConsumable" && type != "Consumable") {
            ContentReport::Problem(doc, node,
                                   "product \"" + p.id + "\" has type \"" + type +
                                       "\"; NonConsumable or Consumable expected; left out",
                                   ReportChannel::Engine);
            continue;
        }
        p.type = type == "Consumable" ? engine::ProductType::Consumable : engine::ProductType::NonConsumable;
        // Price, title and description are taken as they are; an empty one does not keep the
        // product out.
        p.price = engine::xml::Attr(node, "price");
        p.title = engine::xml::Attr(node, "title");
        p.description = engine::xml::Attr(node, "description");
        products.push_back(std::move(p));
    }
    return products;
}

} // namespace game
