// Item templates: the object tree (name, tag, layer, transform, components, children) made from each
// catalogue entry and its look.
#pragma once

#include <string>
#include <vector>

#include "content/tool/catalogue_source.h"

namespace content {

// Limb pieces a garment template needs pictures for ("sleeve", "leg", "shoe"), by its itemType.
std::vector<std::string> LimbPieces(const CatalogueEntry& item);
// The extra pictures of a custom item's template ("wig1".."wig9" for a dyeable wig, "mask" for a globe).
std::vector<std::string> CustomPieces(const CatalogueEntry& item);

// The extra pictures of a garden plant's template ("fruit": the fruit it carries).
std::vector<std::string> PlantPieces(const CatalogueEntry& item);

// `spritePrefix` is put before every sprite name: "" inside a package (sprites of the same package),
// "Objetos/" in the app's resources (resource paths).
Json BuildItemTemplate(const CatalogueEntry& item, const std::string& spritePrefix);

// The tag of the fertiliser of one plant kind ("arbol", "flor", "vegetal").
std::string FertiliserTag(const std::string& plantKind);

}  // namespace content
