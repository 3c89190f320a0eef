// Item templates: every root has a sprite renderer, a box collider and ObjetoInfo; the look's behaviour
// word adds the components and children that the item's behaviour looks up by name.
#include "content/tool/item_templates.h"

#include <map>
#include <set>

#include "content/tool/art/painter.h"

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

// A dynamic body that floats until the room lets it fall.
Json WeightlessBody() {
  return Json{
      {"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}, {"gravityScale", 0.0}, {"freezeRotation", true}};
}

Json Animator(std::vector<std::string> states) {
  return Json{{"type", "Animator"}, {"enabled", false}, {"states", states}};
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

// How each slot's garments sit on the pet figure: worn place and size in the slot, base drawing order.
struct WornPlace {
  double x, y, sx, sy;
  int order;
};
const std::map<std::string, WornPlace, std::less<>> kWornPlaces = {
    {"PetHat", {0, 0.15, 1.3, 1.3, 48}}, {"PetWig", {0, 0.05, 1.7, 1.7, 0}},
    {"PetMask", {0, 0.2, 2.0, 1.6, 12}}, {"PetGlasses", {0, 0, 1, 1, 64}},
    {"PetTop", {0, 0.08, 2.0, 1.6, 0}},  {"PetPants", {0, 0, 1, 1, 0}},
    {"PetShoes", {0, 0, 1, 1, 0}},       {"PetTail", {-0.25, 0, -0.9, 0.9, 9}},
    {"PetWings", {0, 0.15, 1, 1, 0}},    {"HandAccessory", {0.1, -0.1, 0.9, 0.9, 64}},
};

Json Placement(const std::string& slot) {
  const WornPlace& at = kWornPlaces.at(slot);
  if (slot == "PetWings") return Json{{"type", slot}, {"enabled", false}, {"posicionY", at.y}};
  if (slot == "PetShoes") return Json{{"type", slot}, {"enabled", false}};
  if (slot == "PetGlasses")
    return Json{{"type", slot}, {"enabled", false}, {"orderInLayerOverPet", at.order}};
  Json c{{"type", slot}, {"enabled", false}, {"posicionX", at.x}, {"posicionY", at.y}};
  c["escalaX"] = at.sx;
  c["escalaY"] = at.sy;
  c["tagMascota"] = "Mascota";
  c["bouncyMaterial"] = Json{{"friction", 0.4}, {"bounciness", 0.3}};
  if (slot == "PetHat" || slot == "PetTail" || slot == "HandAccessory") c["rotacion"] = 0.0;
  if (slot == "PetMask" || slot == "PetWig") c["posicionX2"] = at.x, c["posicionY2"] = at.y - 0.015;
  if (slot == "PetMask" || slot == "PetHat" || slot == "PetTail" || slot == "HandAccessory")
    c["orderInLayerOverPet"] = at.order;
  if (slot == "PetWig") c["Anatomy2"] = true, c["isCustomWig"] = false;
  return c;
}

// A limb piece: its picture and, on the limb, its place, size and turn.
struct PiecePose {
  double x, y, sx, sy;
};
const std::map<std::string, PiecePose, std::less<>> kPiecePoses = {
    {"sleeve", {0, 0.03, 1.8, 1.1}}, {"leg", {0, 0, 2.0, 1.0}}, {"shoe", {0, -0.1, 1.0, 0.8}}};

Json Limb(const std::string& name, const std::string& behaviour, const std::string& piece,
          const std::string& sprite, double x, double y) {
  Json components = Json::array({Sprite(sprite, 11)});
  if (!behaviour.empty()) {
    const PiecePose& pose = kPiecePoses.at(piece);
    Json fields{{"type", behaviour},   {"tagMascota", "Mascota"}, {"posicionX", pose.x},
                {"posicionY", pose.y}, {"escalaX", pose.sx},      {"escalaY", pose.sy}};
    if (piece != "shoe") fields["rotacionZ"] = 0.0;
    components.push_back(fields);
  }
  return Node(name, components, Json::array(), x, y);
}

// The solid box a garment lying in the room rests on (its own box is the trigger that finds the pet).
Json RestingBox(double w, double h) {
  return Node("Collider", Json::array({Collider(w, h)}));
}

// The wings flap while worn and hold still in the room.
Json WingsAnimator() {
  auto flap = [](const char* path, double angle) {
    return Json{
        {"path", path}, {"property", "localEulerAngles.z"}, {"keys", {{0, 0}, {0.3, angle}, {0.6, 0}}}};
  };
  Json clip{{"name", "PetWingsAnimation"},
            {"length", 0.6},
            {"loop", true},
            {"curves", {flap("AlaIzq", -14), flap("AlaDer", 14)}}};
  auto on = [](const char* from, const char* to, const char* trigger) {
    return Json{{"from", from}, {"to", to}, {"conditions", {{{"parameter", trigger}, {"mode", "If"}}}}};
  };
  Json controller{
      {"parameters",
       {{{"name", "PetWingsAnimation"}, {"type", "Trigger"}},
        {{"name", "PetWingsStatic"}, {"type", "Trigger"}}}},
      {"layers",
       {{{"name", "Wings"},
         {"defaultState", "PetWingsStatic"},
         {"states", {{{"name", "PetWingsStatic"}}, {{"name", "PetWingsAnimation"}, {"clip", clip}}}},
         {"transitions",
          {on("PetWingsStatic", "PetWingsAnimation", "PetWingsAnimation"),
           on("PetWingsAnimation", "PetWingsStatic", "PetWingsStatic")}}}}}};
  return Json{{"type", "Animator"}, {"enabled", false}, {"controller", controller}};
}

// The garment's own renderer draws nothing when its pieces carry the whole picture (shoes, wings).
void HideOwnPicture(Json& components) {
  for (Json& c : components)
    if (c["type"] == "SpriteRenderer") c["enabled"] = false;
}

// Its own box finds the pet: a trigger.
void MakeOwnBoxATrigger(Json& components) {
  for (Json& c : components)
    if (c["type"] == "BoxCollider2D") c["isTrigger"] = true;
}

// Components and children for the garment slot of an itemType.
void AddWearable(const CatalogueEntry& item, const std::string& prefix, Json& components, Json& children,
                 Json& transform) {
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
  MakeOwnBoxATrigger(components);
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
    // Child 0 holds a custom shirt's printed text.
    children.push_back(Node("Estampado"));
    const std::string left = longSleeves ? "LongArmLeft" : "", right = longSleeves ? "LongArmRight" : "";
    children.push_back(Limb("ArmLeft", left, "sleeve", limb + "sleeve", -0.45, 0.05));
    children.push_back(Limb("ArmRight", right, "sleeve", limb + "sleeve", 0.45, 0.05));
  } else if (slot->second == "PetPants") {
    components.push_back(Json{{"type", "MedidasPants"},
                              {"PantsWidth", 30.0},
                              {"PantsHeight", 60.0},
                              {"pantsIzqPosX", -18.0},
                              {"pantsIzqPosY", 0.0},
                              {"pantsDerPosX", 18.0},
                              {"pantsDerPosY", 0.0}});
    // Child 0 is the hanger the pants hang from in the room.
    children.push_back(Node("Gancho", Json::array({Sprite(limb + "hanger", 11)}), Json::array(), 0, 0.55));
    children.push_back(Limb("LegLeft", "LongLegLeft", "leg", limb + "leg", -0.2, -0.1));
    children.push_back(Limb("LegRight", "LongLegRight", "leg", limb + "leg", 0.2, -0.1));
  } else if (slot->second == "PetShoes") {
    components.push_back(Json{{"type", "MedidasZapatos"},
                              {"ZapatosWidth", 40.0},
                              {"ZapatosHeight", 26.0},
                              {"zapatoIzqPosX", -22.0},
                              {"zapatoIzqPosY", 0.0},
                              {"zapatoDerPosX", 22.0},
                              {"zapatoDerPosY", 0.0}});
    HideOwnPicture(components);
    children.push_back(Limb("ShoeLeft", "LeftShoe", "shoe", limb + "shoe", -0.22, 0));
    children.push_back(Limb("ShoeRight", "RightShoe", "shoe", limb + "shoe", 0.22, 0));
    children.push_back(RestingBox(0.8, 0.4));
  } else if (slot->second == "PetWings") {
    components.push_back(Json{{"type", "MedidasAlas"},
                              {"AlasWidth", 45.0},
                              {"AlasHeight", 60.0},
                              {"alaIzqPosX", -30.0},
                              {"alaIzqPosY", 0.0},
                              {"alaDerPosX", 30.0},
                              {"alasDerPosY", 0.0}});
    HideOwnPicture(components);
    components.push_back(WingsAnimator());
    children.push_back(Node("AlaIzq", Json::array({Sprite(limb + "wing", 11)}), Json::array(), -1.05, 0.2));
    children.push_back(Node("AlaDer", Json::array({Sprite(limb + "wing", 11)}), Json::array(), 1.05, 0.2));
    children[0]["transform"]["scale"] = {1.6, 1.6, 1};
    children[1]["transform"]["scale"] = {-1.6, 1.6, 1};
  } else if (slot->second == "PetGlasses") {
    transform["scale"] = {1.7, 1.7, 1};
    children.push_back(RestingBox(0.8, 0.3));
  } else {
    children.push_back(RestingBox(0.8, 0.6));
  }
}

std::vector<std::string> Days(int count, const std::string& month) {
  std::vector<std::string> days;
  for (int d = 1; d <= count; ++d)
    days.push_back(month + "/" + (d < 10 ? "0" : "") + std::to_string(d) + "/2026");
  return days;
}

// What a behaviour word adds to a template: components on the root and children under it.
struct TemplateParts {
  const CatalogueEntry& item;
  const std::string& sprite;
  const std::string& prefix;  // where the item's assets are named: "" in packages, "Objetos/" in resources
  Json& root;

  void Add(Json component) { root["components"].push_back(std::move(component)); }
  void Child(Json node) { root["children"].push_back(std::move(node)); }
  std::string Look(const char* key) const { return item.look.value(key, ""); }
};

Json Off(const char* type) {
  return Json{{"type", type}, {"enabled", false}};
}

// Behaviour words whose template needs only one component, switched off until the room turns it on.
const std::map<std::string, const char*, std::less<>> kSwitchedOffComponents = {
    {"toy", "Toy"},
    {"bathtub", "Bathtub"},
    {"welcome", "WelcomeMat"},
    {"door", "Door"},
    {"doortreehouse", "DoorTreeHouse"},
    {"doorigloo", "DoorIgloo"},
    {"doorlava", "DoorLava"},
    {"doorrainbow", "DoorRainbow"},
    {"doorrainbowgarden", "DoorRainbowGarden"},
    {"poop", "Poop"},
    {"handremover", "HandAccessoryRemover"},
};

// Behaviour words whose component is switched by two animation states, with an animator of those states.
struct TwoStates {
  const char* type;
  const char* modifiedKey;  // the component's key of the first state
  const char* modified;
  const char* normalKey;
  const char* normal;
};
const std::map<std::string, TwoStates, std::less<>> kTwoStateComponents = {
    {"light", {"ItemAnimationLightOnOff", "animacionmodificado", "LightOn", "animacionnormal", "LightOff"}},
    {"lightonoff",
     {"ItemAnimationLightOnOff", "animacionmodificado", "LightOn", "animacionnormal", "LightOff"}},
    {"plushlight",
     {"PelucheAnimationLightOnOff", "animacionmodificado", "GlowOn", "animacionnormal", "GlowOff"}},
    {"daynight", {"ItemDayNight", "animaciondia", "Day", "animacionnoche", "Night"}},
    {"clicktoanimate", {"ClickToAnimate", "AnimacionPrincipal", "Idle", "Animacion2", "Play"}},
    {"glowclothes", {"GlowClothes", "animacionmodificado", "GlowOn", "animacionnormal", "GlowOff"}},
};

// The body that meets a garden plot when the item is carried over it: a weightless trigger of its own, so
// that it reports while the item follows the finger.
Json TouchingBody(const std::string& name, const std::string& tag) {
  return Node(name, Json::array({WeightlessBody(), Collider(0.5, 0.5, true)}), Json::array(), 0, 0, tag);
}

// Where the five fruit of a grown plant hang, in world units from the foot of the plant.
constexpr std::size_t kFruitSlots = 5;
constexpr double kFruitSpots[kFruitSlots][2] = {
    {-0.36, 1.43}, {0.26, 1.64}, {0.41, 1.08}, {-0.15, 0.97}, {0.0, 1.84}};

// A grown plant stands on its plot: no furniture tag (the room capture must not take it), its box only a
// trigger, drawn inside its plot's group; its children are its five fruit, hidden until the restore shows
// the slots that hold one. Each fruit is the fruit item, nearer the camera so a tap finds it first.
void AddGrownPlant(TemplateParts& p) {
  p.root["tag"] = "Untagged";
  Json& components = p.root["components"];
  components[0]["sortingOrder"] = 2;
  components[1] =
      Json{{"type", "BoxCollider2D"}, {"offset", {0, 0.9}}, {"size", {1.6, 1.8}}, {"isTrigger", true}};
  p.Add(Json{{"type", "BonsaiID"},
             {"bonsaiID", p.item.look.value("bonsai", 0)},
             {"semillaID", p.item.look.value("seed", 0)}});
  const int fruit = p.item.look.value("fruit", 0);
  for (std::size_t k = 0; k < kFruitSlots; ++k) {
    Json node = Node("Fruta" + std::to_string(k + 1),
                     Json::array({Sprite(p.sprite + "_fruit", 3), Collider(0.34, 0.34, true),
                                  Json{{"type", "ObjetoInfo"}, {"ID", fruit}}}),
                     Json::array(), kFruitSpots[k][0], kFruitSpots[k][1], "FrutaEnArbol", false);
    node["transform"]["position"][2] = -0.5;
    p.Child(std::move(node));
  }
}

// A dated calendar: one animation per day, then a final one.
void AddCalendar(TemplateParts& parts, const char* type, int count, const char* stage, const char* original,
                 const char* finalDay, std::vector<std::string> states) {
  Json c{{"type", type}};
  const auto days = Days(count, "12");
  for (int d = 1; d <= count; ++d) c["animacion" + std::to_string(d)] = stage + std::to_string(d);
  c["animacionFinal"] = "Final", c["animoriginal"] = original;
  for (int d = 1; d <= count; ++d) c["dia" + std::to_string(d)] = days[d - 1];
  c["diaFinal"] = finalDay;
  parts.Add(c), parts.Add(Animator(std::move(states)));
}

std::vector<std::string> AdventStates() {
  std::vector<std::string> states;
  for (int d = 1; d <= 25; ++d) states.push_back("Day" + std::to_string(d));
  states.push_back("Final"), states.push_back("Closed");
  return states;
}

using PartsBuilder = void (*)(TemplateParts&);

// Child 0 of a seat: the surface the seated pet rests on, switched on by the seating.
Json SeatSurface() {
  Json surface = Collider(0.8, 0.1);
  surface["enabled"] = false;
  return Node("Seat", Json::array({surface}), Json::array(), 0, 0.1);
}

// A wallpaper or floor item: its box, small so that it meets the surface under the finger, waits switched
// off for the drop, and a body of its own lets it meet the room's surfaces, which stand still. The
// material it gives is the catalogue's for its number.
void AddSurfaceController(TemplateParts& p, const char* controller, const char* materialKey,
                          const char* numberKey) {
  for (Json& component : p.root["components"])
    if (component["type"] == "BoxCollider2D") component["enabled"] = false, component["size"] = {0.2, 0.2};
  p.Add(
      Json{{"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}, {"gravityScale", 0}, {"freezeRotation", true}});
  const std::string material = p.prefix.empty() ? p.item.material : p.prefix + "Material/" + p.item.material;
  p.Add(Json{{"type", controller}, {materialKey, material}, {numberKey, p.item.id}});
}

// The flying chair's ride: the part that carries the pet swings it to either side and back, once.
Json RideAnimator() {
  const Json swing = Json::array({Json::array({0, 0}), Json::array({0.75, 16}), Json::array({1.5, 0}),
                                  Json::array({2.25, -16}), Json::array({3, 0})});
  const Json lift = Json::array({Json::array({0, 1}), Json::array({1.5, 1.12}), Json::array({3, 1})});
  const Json clip{
      {"name", "Ride"},
      {"length", 3},
      {"loop", false},
      {"curves", Json::array({Json{{"path", ""}, {"property", "localEulerAngles.z"}, {"keys", swing}},
                              Json{{"path", ""}, {"property", "localScale.x"}, {"keys", lift}},
                              Json{{"path", ""}, {"property", "localScale.y"}, {"keys", lift}}})}};
  const Json layer{{"name", "Base"},
                   {"weight", 1},
                   {"defaultState", "Ride"},
                   {"states", Json::array({Json{{"name", "Ride"}, {"clip", clip}}})}};
  return Json{{"type", "Animator"},
              {"enabled", false},
              {"controller", Json{{"parameters", Json::array()}, {"layers", Json::array({layer})}}}};
}

// Every other behaviour word, with its own components and children.
const std::map<std::string, PartsBuilder, std::less<>> kBuiltBehaviours = {
    {"chair",
     [](TemplateParts& p) {
       p.Add(Json{{"type", "Chair"}, {"enabled", false}, {"AlturaSalto", -0.95}});
       p.Child(SeatSurface());
     }},
    {"flyingchair",
     [](TemplateParts& p) {
       p.Add(Json{{"type", "AnimatedChair"}, {"enabled", false}, {"AlturaSalto", -0.95}});
       p.Add(Json{{"type", "FlotacionItem"}, {"amplitud", 0.004}, {"velocidad", 2.0}});
       p.Child(SeatSurface());
       p.Child(Node("Cushion"));
       p.Child(Node("Ride", Json::array({RideAnimator()})));
     }},
    {"bed",
     [](TemplateParts& p) {
       p.Add(Json{{"type", "Bed"}, {"enabled", false}, {"yaEstaDurmiendo", false}});
     }},
    {"car",
     [](TemplateParts& p) {
       p.Child(SeatSurface());
       p.Child(Node("Trigger", Json::array({Collider(0.6, 0.6, true), Off("Car")})));
       p.Add(Animator({"Idle", "Drive"}));
     }},
    {"piano",
     [](TemplateParts& p) {
       p.Child(SeatSurface());
       p.Child(Node("Trigger",
                    Json::array({Collider(0.6, 0.6, true),
                                 Json{{"type", "Piano"}, {"enabled", false}, {"AlturaSalto", -0.5}}})));
       p.Add(Animator({"Idle", "Play"}));
     }},
    {"shelf",
     [](TemplateParts& p) {
       p.Add(Off("ShelfScript"));
       p.Child(Node("Collider", Json::array({Collider(0.9, 0.15)}), Json::array(), 0, 0.1));
     }},
    {"glow",
     [](TemplateParts& p) {
       // The glowing part (child 1's child 0) keeps its stars lit while the rest of the room greys.
       Json stars = Node("Stars", Json::array({Sprite(p.sprite + "_glow", 12)}));
       Json glow = Node("Glow",
                        Json::array({Json{{"type", "GlowInTheDark"},
                                          {"animacionmodificado", "GlowOn"},
                                          {"animacionnormal", "GlowOff"},
                                          {"tagMascota", "Mascota"}},
                                     Animator({"GlowOn", "GlowOff"})}),
                        Json::array({stars}));
       p.Child(Node("Frame"));
       p.Child(Node("Glowing", Json::array(), Json::array({glow})));
     }},
    {"hourly",
     [](TemplateParts& p) {
       p.Add(Json{{"type", "ItemStateHourly"}, {"hourNow", 0}});
       p.Add(Animator({"StateNormal", "StateModified"}));
     }},
    {"advent",
     [](TemplateParts& p) {
       AddCalendar(p, "CalendarAdvent", 25, "Day", "Closed", "12/26/2026", AdventStates());
     }},
    {"evolving",
     [](TemplateParts& p) {
       AddCalendar(p, "EvolvingItemClothes", 10, "Stage", "Stage0", "12/11/2026", {"Stage0", "Final"});
     }},
    {"caida",
     [](TemplateParts& p) {
       p.Add(Json{{"type", "CaidaObjeto"}, {"velocidadAceleracion", {0, 0}}});
     }},
    {"petling",
     [](TemplateParts& p) {
       // It walks a room's width, a unit a second.
       p.Add(Json{{"type", "Petling"},
                  {"salud", 0},
                  {"limiteXizquierdo", -6},
                  {"limiteXderecho", 6},
                  {"velocidad", 1}});
       p.Child(Node("Collider", Json::array({Collider(0.7, 0.7, true)})));
     }},
    {"lootbox",
     [](TemplateParts& p) {
       p.Add(Json{{"type", "LootBox"}});  // a custom chest's children come with its custom layout
     }},
    {"fishtank",
     [](TemplateParts& p) {
       p.Add(Json{{"type", "FishTank"}, {"maxFish", 4}});
     }},
    {"wigdye",
     [](TemplateParts& p) {
       // Its body lets it meet a wig's dye area while it is carried.
       p.Add(WeightlessBody());
       p.Add(Json{{"type", "WigDye"},
                  {"coloresHex",
                   {"#F28AA5", "#FFB56B", "#FFE78A", "#8FD18B", "#7FD1C7", "#7FB3F5", "#A98BE0", "#B98A62",
                    "#FDFDFD"}}});
     }},
    {"custommachine",
     [](TemplateParts& p) {
       p.Add(Json{{"type", "CustomMachine"},
                  {"contained", p.item.look.value("contained", Json::array())},
                  {"itemName", p.item.name}});
     }},
    // The prize objects pay when the pet walks into their box, which is their trigger area; the star-coin
    // bag drops that box when it pays.
    {"mysterybox",
     [](TemplateParts& p) {
       p.Add(Json{{"type", "MysteryBox"},
                  {"enabled", false},
                  {"itemsContenidos", p.item.look.value("itemsContenidos", Json::array())}});
     }},
    {"coinbag",
     [](TemplateParts& p) {
       p.Add(Json{{"type", "CoinBag"},
                  {"enabled", false},
                  {"cantidadDeCoins", p.item.look.value("cantidadDeCoins", 100)}});
     }},
    {"premiumbag",
     [](TemplateParts& p) {
       p.Add(Json{{"type", "PremiumBag"},
                  {"enabled", false},
                  {"cantidadDeCoins", p.item.look.value("cantidadDeCoins", 10)}});
     }},
    {"bundle",
     [](TemplateParts& p) {
       p.Add(Json{{"type", "Bundle"},
                  {"enabled", false},
                  {"inventoryItems", p.item.look.value("inventoryItems", Json::array())},
                  {"foodItems", p.item.look.value("foodItems", Json::array())},
                  {"clothesItems", p.item.look.value("clothesItems", Json::array())}});
     }},
    {"companion",
     [](TemplateParts& p) {
       p.Add(Json{{"type", "CompanionAnimal"}, {"Creatura", "Creatura" + p.item.reference}});
     }},
    {"seed",
     [](TemplateParts& p) {
       p.Add(Json{{"type", "TreeSeed"},
                  {"treeID", p.item.look.value("plant", 0)},
                  {"tipoDePlanta", p.Look("plantKind")}});
       p.Child(TouchingBody("Semilla", "Semilla"));
     }},
    {"fertilizer",
     [](TemplateParts& p) { p.Child(TouchingBody("Fertilizante", FertiliserTag(p.Look("plantKind")))); }},
    {"tree", [](TemplateParts& p) { AddGrownPlant(p); }},
    {"biy",
     [](TemplateParts& p) {
       p.Add(Json{{"type", "BIYCantidad"},
                  {"cantidad", p.item.look.value("target", 1)},
                  {"days", p.item.look.value("days", 0)}});
     }},
    {"wallpaper",
     [](TemplateParts& p) {
       AddSurfaceController(p, "WallpaperController", "wallpaperBaseMaterial", "wallpaperMaterialID");
     }},
    {"floor",
     [](TemplateParts& p) {
       AddSurfaceController(p, "FloorController", "floorBaseMaterial", "floorMaterialID");
     }},
    {"gardenwallpaper",
     [](TemplateParts& p) {
       AddSurfaceController(p, "GardenWallpaperController", "wallpaperBaseMaterial", "wallpaperMaterialID");
     }},
    {"gardenfloor",
     [](TemplateParts& p) {
       AddSurfaceController(p, "GardenFloorController", "floorBaseMaterial", "floorMaterialID");
     }},
};

// The furniture the pet walks to and the glowing items lie on the placeable layer, where the pet's taps
// and the light reactors look for them.
constexpr int kPlaceableLayer = 14;
const std::set<std::string, std::less<>> kPlaceableWords = {
    "toy",   "bathtub", "chair",      "flyingchair", "bed",        "car",
    "piano", "glow",    "mysterybox", "coinbag",     "premiumbag", "bundle"};
const std::set<std::string, std::less<>> kEnteredWords = {"bathtub",    "chair", "flyingchair", "bed",
                                                          "car",        "piano", "mysterybox",  "coinbag",
                                                          "premiumbag", "bundle"};

// The behaviour word of the look: room behaviours, containers, garden and prize objects.
void AddBehaviour(const CatalogueEntry& item, const std::string& sprite, const std::string& prefix,
                  Json& root) {
  TemplateParts parts{item, sprite, prefix, root};
  const std::string word = parts.Look("behaviour");
  if (kPlaceableWords.count(word)) root["layer"] = kPlaceableLayer;
  // The pet walks into the furniture it uses: its area only reports the pet, the seat surface holds it.
  if (kEnteredWords.count(word)) root["components"][1]["isTrigger"] = true;
  if (auto simple = kSwitchedOffComponents.find(word); simple != kSwitchedOffComponents.end()) {
    parts.Add(Off(simple->second));
  } else if (auto states = kTwoStateComponents.find(word); states != kTwoStateComponents.end()) {
    const TwoStates& s = states->second;
    Json reactor{{"type", s.type}, {s.modifiedKey, s.modified}, {s.normalKey, s.normal}};
    // A lamp is drawn over the darkness, which lies at 26 under the lamps.
    if (std::string_view(s.type) == "ItemAnimationLightOnOff") reactor["capamodificado"] = 30;
    parts.Add(reactor);
    parts.Add(Animator({s.modified, s.normal}));
  } else if (auto built = kBuiltBehaviours.find(word); built != kBuiltBehaviours.end()) {
    built->second(parts);
  }
}

// ---- Custom items: the child layouts the painter draws into ----

Json Scaled(Json node, double scale) {
  node["transform"]["scale"] = {scale, scale, 1};
  return node;
}

// A part without a picture of its own: the painter gives it one from the content text.
Json Part(const std::string& name, double x, double y, double scale, int order) {
  return Scaled(Node(name, Json::array({Json{{"type", "SpriteRenderer"}, {"sortingOrder", order}}}),
                     Json::array(), x, y),
                scale);
}

// A world-space canvas one unit to a hundred canvas units, holding text labels.
Json PrintCanvas(double width, double height, int order, Json labels) {
  Json canvas =
      Node("Canvas",
           Json::array({Json{{"type", "RectTransform"}, {"sizeDelta", {width, height}}},
                        Json{{"type", "Canvas"}, {"renderMode", "WorldSpace"}, {"sortingOrder", order}}}),
           std::move(labels));
  return Scaled(std::move(canvas), 0.01);
}

Json PrintLabel(const std::string& name, const std::string& text, int size, const std::string& colour,
                double dx = 0, double dy = 0) {
  const art::Rgb c = art::Hex(colour);
  return Node(name, Json::array({Json{{"type", "RectTransform"},
                                      {"anchorMin", {0, 0}},
                                      {"anchorMax", {1, 1}},
                                      {"sizeDelta", {0, 0}},
                                      {"anchoredPosition", {dx, dy}}},
                                 Json{{"type", "Text"},
                                      {"text", text},
                                      {"fontSize", size},
                                      {"alignment", "MiddleCenter"},
                                      {"richText", false},
                                      {"color", {c.r, c.g, c.b, 1}}}}));
}

Json GroupedParts(const std::string& name, int order, Json parts) {
  return Node(name, Json::array({Json{{"type", "SortingGroup"}, {"sortingOrder", order}}}), std::move(parts));
}

// Room figure parts under child 1 (tail, body, head, left hair, top hair, right hair, eyes, accessory,
// ears), placed over one another like the plush pictures of the bag.
Json PonyParts() {
  return GroupedParts("Objeto", 10,
                      Json::array({Part("Tail", -0.36, -0.14, 0.55, -3), Part("Body", 0, -0.2, 0.8, -1),
                                   Part("Head", 0.1, 0.16, 0.62, 1), Part("LeftHair", -0.08, 0.22, 0.5, 3),
                                   Part("TopHair", 0.1, 0.42, 0.42, 4), Part("RightHair", 0.3, 0.22, 0.42, 5),
                                   Part("Eyes", 0.12, 0.14, 0.4, 2), Part("Accessory", 0.3, 0.42, 0.28, 6),
                                   Part("Ears", 0.02, 0.44, 0.4, 0)}));
}

// Body, head accessory, middle-body accessory, hand accessory, eyes, mouth.
Json BunnyParts() {
  return GroupedParts(
      "Objeto", 10,
      Json::array({Part("Body", 0, -0.05, 0.95, 0), Part("HeadAccessory", 0.02, 0.42, 0.32, 4),
                   Part("MiddleAccessory", 0, -0.2, 0.3, 3), Part("HandAccessory", 0.3, -0.12, 0.24, 5),
                   Part("Eyes", 0, 0.12, 0.38, 1), Part("Mouth", 0, -0.02, 0.26, 2)}));
}

Json FishPlaces() {
  Json places = Json::array();
  const double spots[][2] = {{-0.22, 0.12}, {0.2, 0.2}, {-0.1, -0.12}, {0.24, -0.08}};
  for (int i = 0; i < 4; ++i)
    places.push_back(Scaled(
        Node("Lugar" + std::to_string(i + 1), Json::array(), Json::array(), spots[i][0], spots[i][1]), 0.45));
  // The group draws the fish over the tank's glass whatever their own order.
  return GroupedParts("Objeto", 11, std::move(places));
}

// The nine dyeable parts: four front locks (c1 to c4), four back layers (b1 to b4), the shine (c5).
Json WigParts(const std::string& sprite) {
  Json parts = Json::array();
  const int orders[] = {14, 15, 16, 17, 10, 11, 12, 13, 18};
  for (int k = 0; k < 9; ++k) {
    Json renderer = Sprite(sprite + "_wig" + std::to_string(k + 1), orders[k]);
    parts.push_back(Node("Parte" + std::to_string(k + 1), Json::array({renderer})));
  }
  return Node("Peluca",
              Json::array({Json{{"type", "SortingGroup"}, {"sortingOrder", 10}, {"enabled", true}}}),
              std::move(parts));
}

Json GlobeGlass(const std::string& sprite, bool hat) {
  Json area = Collider(0.6, 0.6, true);
  Json mask{{"type", "SpriteMask"}, {"sprite", sprite + "_mask"}, {"alphaCutoff", 0.5}};
  return Node("Esfera", Json::array({area, mask}), Json::array(), 0, hat ? 0.1 : 0.077, "snowglobeArea");
}

// An item's place and size inside a snow globe, when its look gives them ([sx, sy, px, py]).
void AddSphereData(const CatalogueEntry& item, Json& root) {
  const Json sphere = item.look.value("sphere", Json::array());
  if (!sphere.is_array() || sphere.size() != 4) return;
  root["components"].push_back(Json{
      {"type", "SphereData"}, {"sx", sphere[0]}, {"sy", sphere[1]}, {"px", sphere[2]}, {"py", sphere[3]}});
}

void AddCustomLayout(const CatalogueEntry& item, const std::string& sprite, Json& root) {
  AddSphereData(item, root);
  const std::string kind = item.look.value("custom", "");
  if (kind.empty()) return;
  Json& components = root["components"];
  Json& children = root["children"];
  components.push_back(Json{{"type", "ContainableCustomItem"}, {"contained", ""}, {"typeOf", kind}});
  auto hideOwnPicture = [&] { components[0]["color"] = {1, 1, 1, 0}; };
  if (kind == "pony" || kind == "bunny") {
    hideOwnPicture();
    children = Json::array({Node("Collider", Json::array({Collider(0.9, 0.9, true)})),
                            kind == "pony" ? PonyParts() : BunnyParts()});
  } else if (kind == "fishTank") {
    children = Json::array(
        {Node("Collider", Json::array({Collider(0.8, 0.5, true)}), Json::array(), 0, 0.05, "FishArea"),
         FishPlaces()});
  } else if (kind == "customWig") {
    hideOwnPicture();
    for (Json& c : components)
      if (c["type"] == "PetWig") c["isCustomWig"] = true;
    children.push_back(WigParts(sprite));
    children.push_back(
        Node("DyeArea", Json::array({Collider(0.9, 0.9, true)}), Json::array(), 0, 0, "wigArea"));
  } else if (kind == "customShirt") {
    // Child 0 (the collider) carries the print: its canvas, then the label.
    Json print = PrintCanvas(64, 22, 80, Json::array({PrintLabel("Texto", "Tobble", 16, "#d0506f")}));
    print["transform"]["position"] = {0, 0.2, 0};
    children[0]["children"].push_back(std::move(print));
  } else if (kind == "customDisplay") {
    children = Json::array(
        {Node("Collider", Json::array({Collider(0.9, 0.5, true)})),
         Node("Pantalla", Json::array(),
              Json::array({PrintCanvas(88, 36, 12, Json::array({PrintLabel("Texto", "", 13, "#fff6a8")}))}),
              0, 0.12)});
  } else if (kind == "customLootBox") {
    children = Json::array(
        {Node("Collider", Json::array({Collider(0.9, 0.7, true)}), Json::array(), 0, 0, "LootBoxArea"),
         Node("Tapa"),
         Node("Nombre", Json::array(),
              Json::array({PrintCanvas(90, 20, 12,
                                       Json::array({PrintLabel("Sombra", "CustomChest", 13, "#5a3d2b", 1, -1),
                                                    PrintLabel("Texto", "CustomChest", 13, "#fff3d6")}))}),
              0, -0.18)});
  } else if (kind == "customSnowglobe") {
    const bool hat = item.look.value("itemType", "") == "hat";
    if (hat) components[0]["sortingOrder"] = 5;  // under the inner item's order 6 while off the pet
    children.push_back(GlobeGlass(sprite, hat));
  }
}

}  // namespace

std::vector<std::string> CustomPieces(const CatalogueEntry& item) {
  const std::string kind = item.look.value("custom", "");
  if (kind == "customWig") {
    std::vector<std::string> parts;
    for (int k = 1; k <= 9; ++k) parts.push_back("wig" + std::to_string(k));
    return parts;
  }
  if (kind == "customSnowglobe") return {"mask"};
  return {};
}

std::vector<std::string> PlantPieces(const CatalogueEntry& item) {
  if (item.look.value("behaviour", "") == "tree") return {"fruit"};
  return {};
}

std::string FertiliserTag(const std::string& plantKind) {
  if (plantKind == "flor") return "FertilizanteFlor";
  if (plantKind == "vegetal") return "FertilizanteVegetal";
  return "FertilizanteArbol";
}

std::vector<std::string> LimbPieces(const CatalogueEntry& item) {
  const std::string type = item.look.value("itemType", "");
  if (type == "topLongSleeve" || type == "topShortSleeve") return {"sleeve"};
  if (type == "longPants") return {"leg", "hanger"};
  if (type == "shoes") return {"shoe"};
  if (type == "wings") return {"wing"};
  return {};
}

Json BuildItemTemplate(const CatalogueEntry& item, const std::string& spritePrefix) {
  const std::string sprite = spritePrefix + item.reference;
  Json root = Node(item.reference);
  // The room capture finds furniture by this tag; an untagged piece would vanish from the next save.
  if (item.inventory == "decoration" || item.inventory == "decoration2") root["tag"] = "ObjetoDeJuego";
  Json& components = root["components"];
  components.push_back(Sprite(sprite, 10));
  components.push_back(Collider(1.0, 1.0));
  components.push_back(ObjetoInfo(item, sprite));
  const std::string type = item.look.value("itemType", "");
  if (type == "food" || type == "fish") {
    components.push_back(
        Json{{"type", "Food"}, {"enabled", false}, {"tipoDeComida", item.look.value("tipoDeComida", "")}});
    // A carried fish needs a body of its own to meet a tank's swimming area.
    if (type == "fish") components.push_back(Json{{"type", "Fish"}}), components.push_back(WeightlessBody());
    // Food, fish too, lies in the room on the layer where the pet's taps and the care mode's finger look
    // for it, restored or pulled out.
    root["layer"] = 11;
    root["children"].push_back(Node("Collider", Json::array({Collider(0.6, 0.6, true)})));
  }
  AddWearable(item, spritePrefix, components, root["children"], root["transform"]);
  AddBehaviour(item, sprite, spritePrefix, root);
  AddCustomLayout(item, sprite, root);
  return root;
}

}  // namespace content
