// Item templates: every root has a sprite renderer, a box collider and ObjetoInfo; the look's behaviour
// word adds the components and children that the item's behaviour looks up by name.
#include "content/tool/item_templates.h"

#include <map>

namespace content {
namespace {

Json Transform(double x = 0, double y = 0, double scale = 1) {
  return Json{{"position", {x, y, 0}}, {"rotation", {0, 0, 0, 1}}, {"scale", {scale, scale, 1}}};
}

Json Node(const std::string& name, Json components = Json::array(), Json children = Json::array(),
          double x = 0, double y = 0, const std::string& tag = "Untagged", bool active = true) {
  return Json{{"name", name},
              {"tag", tag},
              {"layer", 0},
              {"active", active},
              {"transform", Transform(x, y)},
              {"components", std::move(components)},
              {"children", std::move(children)}};
}

Json Sprite(const std::string& sprite, int order) {
  return Json{
      {"type", "SpriteRenderer"}, {"sprite", sprite}, {"color", {1, 1, 1, 1}}, {"sortingOrder", order}};
}

Json Collider(double w = 1.0, double h = 1.0, bool trigger = false) {
  return Json{{"type", "BoxCollider2D"}, {"offset", {0, 0}}, {"size", {w, h}}, {"isTrigger", trigger}};
}

Json Animator(std::vector<std::string> states) {
  return Json{{"type", "Animator"}, {"enabled", false}, {"states", states}};
}

Json Placement(const std::string& slot) {
  Json c{{"type", slot}, {"enabled", false}, {"posicionX", 0.0}, {"posicionY", 0.0}};
  if (slot == "PetWings") return Json{{"type", slot}, {"enabled", false}, {"posicionY", 0.0}};
  if (slot == "PetGlasses") return Json{{"type", slot}, {"enabled", false}, {"orderInLayerOverPet", 12}};
  c["escalaX"] = 1.0;
  c["escalaY"] = 1.0;
  if (slot == "PetHat" || slot == "PetTail" || slot == "HandAccessory") c["rotacion"] = 0.0;
  if (slot == "PetMask" || slot == "PetWig") c["posicionX2"] = 0.0, c["posicionY2"] = 0.0;
  if (slot == "PetMask" || slot == "PetHat" || slot == "PetTail" || slot == "HandAccessory")
    c["orderInLayerOverPet"] = 12;
  if (slot == "PetWig") c["Anatomy2"] = false, c["isCustomWig"] = false;
  return c;
}

Json Limb(const std::string& name, const std::string& behaviour, const std::string& sprite, double x,
          double y) {
  Json components = Json::array({Sprite(sprite, 11)});
  if (!behaviour.empty()) components.push_back(Json{{"type", behaviour}, {"tagMascota", "Mascota"}});
  return Node(name, components, Json::array(), x, y);
}

Json ObjetoInfo(const CatalogueEntry& item, const std::string& sprite) {
  const Json& look = item.look;
  return Json{{"type", "ObjetoInfo"},
              {"ID", item.id},
              {"nombre", item.name},
              {"costo", item.entry["cost"]},
              {"moneda", look.value("moneda", false)},
              {"itemType", look.value("itemType", "")},
              {"medidaIconoCompraX", 160},
              {"medidaIconoCompraY", 160},
              {"valorHambre", look.value("valorHambre", 0)},
              {"objetoDePared", look.value("objetoDePared", false)},
              {"spriteItem", sprite},
              {"inventoryType", 0},
              {"canBeLayered", look.value("canBeLayered", false)},
              {"canBeScaled", look.value("canBeScaled", false)}};
}

// Components and children for the garment slot of an itemType.
void AddWearable(const CatalogueEntry& item, const std::string& prefix, Json& components, Json& children) {
  static const std::map<std::string, std::string> slots = {{"hat", "PetHat"},
                                                           {"wig", "PetWig"},
                                                           {"mask", "PetMask"},
                                                           {"glasses", "PetGlasses"},
                                                           {"topLongSleeve", "PetTop"},
                                                           {"topShortSleeve", "PetTop"},
                                                           {"longPants", "PetPants"},
                                                           {"shoes", "PetShoes"},
                                                           {"tail", "PetTail"},
                                                           {"wings", "PetWings"},
                                                           {"handAccessory", "HandAccessory"}};
  const std::string type = item.look.value("itemType", "");
  auto slot = slots.find(type);
  if (slot == slots.end()) return;
  components.push_back(Placement(slot->second));
  const std::string limb = prefix + item.reference + "_";
  if (slot->second == "PetTop") {
    const bool longSleeves = type == "topLongSleeve";
    components.push_back(Json{{"type", "MedidasCamisa"},
                              {"TopWidth", 80.0},
                              {"TopHeight", 90.0},
                              {"TopPosX", 0.0},
                              {"TopPosY", 0.0},
                              {"MangaIzqWidth", 30.0},
                              {"MangaIzqHeight", 50.0},
                              {"MangaIzqPosX", -50.0},
                              {"MangaIzqPosY", 10.0},
                              {"MangaDerWidth", 30.0},
                              {"MangaDerHeight", 50.0},
                              {"MangaDerPosX", 50.0},
                              {"MangaDerPosY", 10.0},
                              {"escalaX", 1.0}});
    children.push_back(Node("Collider", Json::array({Collider(0.8, 0.8, true)})));
    children.push_back(Limb("ArmLeft", longSleeves ? "LongArmLeft" : "", limb + "sleeve", -0.45, 0.05));
    children.push_back(Limb("ArmRight", longSleeves ? "LongArmRight" : "", limb + "sleeve", 0.45, 0.05));
  } else if (slot->second == "PetPants") {
    components.push_back(Json{{"type", "MedidasPants"},
                              {"PantsWidth", 30.0},
                              {"PantsHeight", 60.0},
                              {"pantsIzqPosX", -18.0},
                              {"pantsIzqPosY", 0.0},
                              {"pantsDerPosX", 18.0},
                              {"pantsDerPosY", 0.0}});
    children.push_back(Node("Collider", Json::array({Collider(0.8, 0.8, true)})));
    children.push_back(Limb("LegLeft", "LongLegLeft", limb + "leg", -0.2, -0.1));
    children.push_back(Limb("LegRight", "LongLegRight", limb + "leg", 0.2, -0.1));
  } else if (slot->second == "PetShoes") {
    components.push_back(Json{{"type", "MedidasZapatos"},
                              {"ZapatosWidth", 40.0},
                              {"ZapatosHeight", 26.0},
                              {"zapatoIzqPosX", -22.0},
                              {"zapatoIzqPosY", 0.0},
                              {"zapatoDerPosX", 22.0},
                              {"zapatoDerPosY", 0.0}});
    children.push_back(Limb("ShoeLeft", "LeftShoe", limb + "shoe", -0.22, 0));
    children.push_back(Limb("ShoeRight", "RightShoe", limb + "shoe", 0.22, 0));
  } else if (slot->second == "PetWings") {
    components.push_back(Json{{"type", "MedidasAlas"},
                              {"AlasWidth", 45.0},
                              {"AlasHeight", 60.0},
                              {"alaIzqPosX", -30.0},
                              {"alaIzqPosY", 0.0},
                              {"alaDerPosX", 30.0},
                              {"alasDerPosY", 0.0}});
    components.push_back(Animator({"PetWingsAnimation", "PetWingsStatic"}));
  } else if (slot->second == "PetWig") {
    children.push_back(Node("Collider", Json::array({Collider(0.9, 0.9, true)})));
  }
}

std::vector<std::string> Days(int count, const std::string& month) {
  std::vector<std::string> days;
  for (int d = 1; d <= count; ++d)
    days.push_back(month + "/" + (d < 10 ? "0" : "") + std::to_string(d) + "/2026");
  return days;
}

// The behaviour word of the look: room behaviours, containers, garden and prize objects.
void AddBehaviour(const CatalogueEntry& item, const std::string& sprite, Json& root) {
  Json& components = root["components"];
  Json& children = root["children"];
  const std::string word = item.look.value("behaviour", "");
  const std::string plantKind = item.look.value("plantKind", "");
  auto add = [&](Json c) { components.push_back(std::move(c)); };
  auto simple = [&](const char* type) { add(Json{{"type", type}, {"enabled", false}}); };
  if (word == "toy")
    simple("Toy");
  else if (word == "chair")
    add(Json{{"type", "Chair"}, {"enabled", false}, {"AlturaSalto", -0.95}});
  else if (word == "flyingchair")
    add(Json{{"type", "AnimatedChair"},
             {"enabled", false},
             {"AlturaSalto", -0.95},
             {"amplitudX", 0.15},
             {"velocidadX", 2.0}});
  else if (word == "bed")
    add(Json{{"type", "Bed"}, {"enabled", false}, {"yaEstaDurmiendo", false}});
  else if (word == "bathtub")
    simple("Bathtub");
  else if (word == "car" || word == "piano") {
    Json trigger = word == "car" ? Json{{"type", "Car"}, {"enabled", false}}
                                 : Json{{"type", "Piano"}, {"enabled", false}, {"AlturaSalto", -0.5}};
    children.push_back(Node("Trigger", Json::array({Collider(0.6, 0.6, true), trigger})));
    add(Animator({"Idle", word == "car" ? "Drive" : "Play"}));
  } else if (word == "shelf") {
    simple("ShelfScript");
    children.push_back(Node("Collider", Json::array({Collider(0.9, 0.15)}), Json::array(), 0, 0.1));
  } else if (word == "welcome")
    simple("WelcomeMat");
  else if (word == "door")
    simple("Door");
  else if (word == "doortreehouse")
    simple("DoorTreeHouse");
  else if (word == "doorigloo")
    simple("DoorIgloo");
  else if (word == "doorlava")
    simple("DoorLava");
  else if (word == "doorrainbow")
    simple("DoorRainbow");
  else if (word == "doorrainbowgarden")
    simple("DoorRainbowGarden");
  else if (word == "lightswitch")
    simple("LightSwitch");
  else if (word == "light" || word == "lightonoff") {
    add(Json{{"type", "ItemAnimationLightOnOff"},
             {"animacionmodificado", "LightOn"},
             {"animacionnormal", "LightOff"}});
    add(Animator({"LightOn", "LightOff"}));
  } else if (word == "plushlight") {
    add(Json{{"type", "PelucheAnimationLightOnOff"},
             {"animacionmodificado", "GlowOn"},
             {"animacionnormal", "GlowOff"}});
    add(Animator({"GlowOn", "GlowOff"}));
  } else if (word == "glow") {
    Json glow = Node("Glow", Json::array({Sprite(sprite, 12),
                                          Json{{"type", "GlowInTheDark"},
                                               {"animacionmodificado", "GlowOn"},
                                               {"animacionnormal", "GlowOff"}},
                                          Animator({"GlowOn", "GlowOff"})}));
    children.push_back(Node("Frame"));
    children.push_back(Node("Glowing", Json::array(), Json::array({glow})));
  } else if (word == "daynight") {
    add(Json{{"type", "ItemDayNight"}, {"animaciondia", "Day"}, {"animacionnoche", "Night"}});
    add(Animator({"Day", "Night"}));
  } else if (word == "hourly") {
    add(Json{{"type", "ItemStateHourly"}, {"hourNow", 0}});
    add(Animator({"StateNormal", "StateModified"}));
  } else if (word == "advent") {
    Json c{{"type", "CalendarAdvent"}};
    std::vector<std::string> states;
    auto days = Days(25, "12");
    for (int d = 1; d <= 25; ++d) {
      c["animacion" + std::to_string(d)] = "Day" + std::to_string(d);
      states.push_back("Day" + std::to_string(d));
    }
    c["animacionFinal"] = "Final", c["animoriginal"] = "Closed";
    for (int d = 1; d <= 25; ++d) c["dia" + std::to_string(d)] = days[d - 1];
    c["diaFinal"] = "12/26/2026";
    states.push_back("Final"), states.push_back("Closed");
    add(c), add(Animator(states));
  } else if (word == "clicktoanimate") {
    add(Json{{"type", "ClickToAnimate"}, {"AnimacionPrincipal", "Idle"}, {"Animacion2", "Play"}});
    add(Animator({"Idle", "Play"}));
  } else if (word == "caida")
    add(Json{{"type", "CaidaObjeto"}, {"velocidadAceleracion", {0, 0}}});
  else if (word == "petling") {
    // It walks a room's width, a unit a second.
    add(Json{{"type", "Petling"},
             {"salud", 0},
             {"limiteXizquierdo", -6},
             {"limiteXderecho", 6},
             {"velocidad", 1}});
    children.push_back(Node("Collider", Json::array({Collider(0.7, 0.7, true)})));
  } else if (word == "poop")
    simple("Poop");
  else if (word == "lootbox")
    add(Json{{"type", "LootBox"}, {"contenido", Json::array()}});
  else if (word == "globe") {
    add(Json{{"type", "SphereData"}, {"idE", "na"}, {"cn", "na"}});
    children.push_back(Node("Esfera", Json::array({Collider(0.6, 0.6, true)}), Json::array(), 0, 0.12));
  } else if (word == "fishtank") {
    add(Json{{"type", "FishTank"}, {"maxFish", 5}});
    children.push_back(Node("SwimArea", Json::array({Collider(0.8, 0.5, true)})));
  } else if (word == "wigdye") {
    add(Json{{"type", "WigDye"},
             {"coloresHex",
              {"#F28AA5", "#FFB56B", "#FFE78A", "#8FD18B", "#7FD1C7", "#7FB3F5", "#A98BE0", "#B98A62",
               "#FDFDFD"}}});
  } else if (word == "custommachine")
    add(Json{
        {"type", "CustomMachine"}, {"contained", "|type:customShirt|t:Tobble"}, {"itemName", item.name}});
  else if (word == "mysterybox")
    simple("MysteryBox");
  else if (word == "coinbag")
    add(Json{{"type", "CoinBag"}, {"enabled", false}, {"cantidad", 100}});
  else if (word == "premiumbag")
    add(Json{{"type", "PremiumBag"}, {"enabled", false}, {"cantidad", 10}});
  else if (word == "bundle")
    add(Json{{"type", "Bundle"}, {"enabled", false}, {"items", Json::array({300, 200, 400})}});
  else if (word == "companion")
    add(Json{{"type", "CompanionAnimal"}, {"Creatura", "Creatura" + item.reference}});
  else if (word == "glowclothes") {
    add(Json{{"type", "GlowClothes"}, {"animacionmodificado", "GlowOn"}, {"animacionnormal", "GlowOff"}});
    add(Animator({"GlowOn", "GlowOff"}));
  } else if (word == "evolving") {
    Json c{{"type", "EvolvingItemClothes"}};
    auto days = Days(10, "12");
    for (int d = 1; d <= 10; ++d) c["animacion" + std::to_string(d)] = "Stage" + std::to_string(d);
    c["animacionFinal"] = "Final", c["animoriginal"] = "Stage0";
    for (int d = 1; d <= 10; ++d) c["dia" + std::to_string(d)] = days[d - 1];
    c["diaFinal"] = "12/11/2026";
    add(c), add(Animator({"Stage0", "Final"}));
  } else if (word == "handremover")
    simple("HandAccessoryRemover");
  else if (word == "seed")
    add(Json{{"type", "TreeSeed"}, {"arbolID", item.look.value("plant", 0)}, {"tipo", plantKind}});
  else if (word == "fertilizer")
    root["tag"] = FertiliserTag(plantKind);
  else if (word == "tree") {
    add(Json{
        {"type", "BonsaiID"}, {"ID", item.id}, {"tipo", plantKind}, {"fruta", item.look.value("fruit", 0)}});
    children.push_back(Node("Tronco", Json::array({Sprite(sprite, 9)}), Json::array(), 0, -0.2));
    for (int f = 1; f <= 5; ++f)
      children.push_back(Node("Fruta" + std::to_string(f), Json::array({Collider(0.25, 0.25, true)}),
                              Json::array(), -0.4 + 0.2 * f, 0.3, "FrutaEnArbol", false));
  } else if (word == "biy")
    add(Json{{"type", "BIYCantidad"}, {"cantidad", 1}});
}

}  // namespace

std::string FertiliserTag(const std::string& plantKind) {
  if (plantKind == "flor") return "FertilizanteFlor";
  if (plantKind == "vegetal") return "FertilizanteVegetal";
  return "FertilizanteArbol";
}

std::vector<std::string> LimbPieces(const CatalogueEntry& item) {
  const std::string type = item.look.value("itemType", "");
  if (type == "topLongSleeve" || type == "topShortSleeve") return {"sleeve"};
  if (type == "longPants") return {"leg"};
  if (type == "shoes") return {"shoe"};
  return {};
}

Json BuildItemTemplate(const CatalogueEntry& item, const std::string& spritePrefix) {
  const std::string sprite = spritePrefix + item.reference;
  Json root = Node(item.reference);
  Json& components = root["components"];
  components.push_back(Sprite(sprite, 10));
  components.push_back(Collider(1.0, 1.0));
  components.push_back(ObjetoInfo(item, sprite));
  const std::string type = item.look.value("itemType", "");
  if (type == "food" || type == "fish") {
    components.push_back(
        Json{{"type", "Food"}, {"enabled", false}, {"tipoDeComida", item.look.value("tipoDeComida", "")}});
    if (type == "fish") components.push_back(Json{{"type", "Fish"}});
    root["children"].push_back(Node("Collider", Json::array({Collider(0.6, 0.6, true)})));
  }
  AddWearable(item, spritePrefix, components, root["children"]);
  AddBehaviour(item, sprite, root);
  return root;
}

}  // namespace content
