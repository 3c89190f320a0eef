/*
 * Fills and opens the popup for a received item or a changed balance, and a second panel with the
 * watch-ad texts. An announcement writes its text, puts pictures into the icon images, lays those
 * images out from the sizes and places stored in the medida and pos fields, and then opens the
 * panel. The layout step passes no pictures, so the images must be filled before it. Both panels
 * switch one shared overlay through GetGifts. BuildRewardPopup creates the component and sets the
 * references the methods work on.
 */
#include "game/shop/rewards.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/online/social/get_gifts.h"

namespace game {
namespace {

using engine::Vector2;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void Rewards::Register() {
  ScriptManager::RegisterManager<Rewards>("rewards", &ScriptManager::rewards);
}

void Rewards::Awake() {
  engine::OfferService<GiftReceivedPopup>(*this);
}

void Rewards::ShowItemReceived(const engine::GameObject* itemTemplate, std::shared_ptr<engine::Sprite> icon) {
  if (engine::Text* text = descriptionRP.Get()) {
    ui::InicializarTextoMultilinea(*text, false, false, true);
    text->SetText(CurrentLanguage::Table().getString("label_item_added_gift"));
  }
  if (itemTemplate) {
    InicializaPanelRewards(*itemTemplate);
  } else {
    // Without a template the caller's icon is drawn at whatever medidaIconoRegular holds now: 160
    // by 160 after building, or the size an earlier announcement stored.
    if (engine::Image* regular = imgiconoRP.Get()) regular->SetSprite(std::move(icon));
    ActivaItemRegularPanelVender();
  }
  EstadoPanelRewards(true);
}

void Rewards::ShowBalanceUpdated(std::shared_ptr<engine::Sprite> picture, const std::string* description) {
  if (engine::Text* text = descriptionRP.Get()) {
    ui::InicializarTextoMultilinea(*text, false, false, true);
    // A null description leaves the text as it was.
    if (description) text->SetText(*description);
  }
  if (engine::Image* icon = imgiconoRP.Get()) icon->SetSprite(std::move(picture));
  // Set before the layout call, which takes the regular size from this field. The value stays for
  // later announcements until another one is stored.
  medidaIconoRegular = {204, 231};
  ActivaItemRegularPanelVender();
  EstadoPanelRewards(true);
}

void Rewards::Start() {
  // Looked up once and kept; SwitchOverlay searches again when this is empty.
  if (engine::Runtime* world = runtime()) scriptManager = world->FindObjectOfType<ScriptManager>();
}

// Collects the image references by icon role, so pictures and layout parts can be matched by the
// same index. It is built anew on every call and therefore follows the fields as they stand.
GarmentIconImages Rewards::IconImages() const {
  GarmentIconImages images;
  images[kRegularIcon] = imgiconoRP;
  images[kLeftWing] = imgiconoAlaIzqRP;
  images[kRightWing] = imgiconoAlaDerRP;
  images[kLeftLeg] = imgiconoPantsIzqRP;
  images[kRightLeg] = imgiconoPantsDerRP;
  images[kLeftSleeve] = imgiconoMangaIzqRP;
  images[kRightSleeve] = imgiconoMangaDerRP;
  images[kTopBody] = imgiconoTopCamisaRP;
  images[kLeftShoe] = imgiconoZapatoIzqRP;
  images[kRightShoe] = imgiconoZapatoDerRP;
  return images;
}

void Rewards::InicializaPanelRewards(const engine::GameObject& _objeto) {
  const auto* info = _objeto.GetComponent<ObjetoInfo>();
  // A template without ObjetoInfo goes on with a null item, and the stored regular size is handed
  // along with it.
  const Item* item = info ? ItemDB::Catalogue().InitDatabaseItem(info->ID) : nullptr;
  const GarmentIcon icon = ReadGarmentIcon(_objeto, item, medidaIconoRegular);
  const GarmentIconImages images = IconImages();
  // Images that this kind does not show keep their old picture, and a role without an image is
  // skipped.
  for (int role = 0; role < kIconRoles; ++role)
    if (engine::Image* image = images[role].Get(); image && ShownFor(icon.kind, IconRole(role)))
      image->SetSprite(icon.parts[role].picture);
  // Has to come before the Activa calls: they lay out from the stored fields and never see `icon`.
  KeepLayout(icon);
  // Wings, trousers, top and shoes are tested in this order; the kinds exclude each other.
  switch (icon.kind) {
    case GarmentKind::kWings:
      return ActivaAlasPanelVender();
    case GarmentKind::kTrousers:
      return ActivaPantsPanelVender();
    case GarmentKind::kTop:
      return ActivaTopPanelVender();
    case GarmentKind::kShoes:
      return ActivaZapatosPanelVender();
    case GarmentKind::kRegular:
      break;
  }
  ActivaItemRegularPanelVender();
}

// Stores the measures of the icon's own kind and leaves the fields of the other kinds at their
// earlier values. StoredLayout reads the fields back.
void Rewards::KeepLayout(const GarmentIcon& icon) {
  const auto& p = icon.parts;
  // A part without a place is stored at (0, 0), since the pos fields cannot express an absent one.
  const auto at = [](const IconPart& part) { return part.position.value_or(Vector2{}); };
  switch (icon.kind) {
    case GarmentKind::kWings:
      medidaAlaDer = p[kRightWing].size, posAlaDer = at(p[kRightWing]);
      medidaAlaIzq = p[kLeftWing].size, posAlaIzq = at(p[kLeftWing]);
      break;
    case GarmentKind::kTrousers:
      medidasPantsDer = p[kRightLeg].size, posPantsDer = at(p[kRightLeg]);
      medidasPantsIzq = p[kLeftLeg].size, posPantsIzq = at(p[kLeftLeg]);
      break;
    case GarmentKind::kTop:
      medidasTop = p[kTopBody].size, posTopCamisa = at(p[kTopBody]);
      medidasMangaDer = p[kRightSleeve].size, posMangaDer = at(p[kRightSleeve]);
      medidasMangaIzq = p[kLeftSleeve].size, posMangaIzq = at(p[kLeftSleeve]);
      break;
    case GarmentKind::kShoes:
      medidaZapatoDer = p[kRightShoe].size, posZapatoDer = at(p[kRightShoe]);
      medidaZapatoIzq = p[kLeftShoe].size, posZapatoIzq = at(p[kLeftShoe]);
      break;
    case GarmentKind::kRegular:
      medidaIconoRegular = p[kRegularIcon].size;
      break;
  }
}

// Rebuilds an icon from the fields for the layout call. The parts of every kind are filled, so
// `kind` has to say which of them count. Garment pictures are null because the images already hold
// theirs, and the regular icon gets a size but no place.
GarmentIcon Rewards::StoredLayout(GarmentKind kind) const {
  GarmentIcon icon;
  icon.kind = kind;
  auto& p = icon.parts;
  p[kRegularIcon].size = medidaIconoRegular;
  p[kRightWing] = {nullptr, medidaAlaDer, posAlaDer};
  p[kLeftWing] = {nullptr, medidaAlaIzq, posAlaIzq};
  p[kRightLeg] = {nullptr, medidasPantsDer, posPantsDer};
  p[kLeftLeg] = {nullptr, medidasPantsIzq, posPantsIzq};
  p[kTopBody] = {nullptr, medidasTop, posTopCamisa};
  p[kRightSleeve] = {nullptr, medidasMangaDer, posMangaDer};
  p[kLeftSleeve] = {nullptr, medidasMangaIzq, posMangaIzq};
  p[kRightShoe] = {nullptr, medidaZapatoDer, posZapatoDer};
  p[kLeftShoe] = {nullptr, medidaZapatoIzq, posZapatoIzq};
  return icon;
}

// The pictures are the ones put into the images before: the caller's or InicializaPanelRewards'.
void Rewards::ActivaItemRegularPanelVender() {
  LayOutGarmentIcon(IconImages(), StoredLayout(GarmentKind::kRegular), false);
}
void Rewards::ActivaAlasPanelVender() {
  LayOutGarmentIcon(IconImages(), StoredLayout(GarmentKind::kWings), false);
}
void Rewards::ActivaPantsPanelVender() {
  LayOutGarmentIcon(IconImages(), StoredLayout(GarmentKind::kTrousers), false);
}
void Rewards::ActivaTopPanelVender() {
  LayOutGarmentIcon(IconImages(), StoredLayout(GarmentKind::kTop), false);
}
void Rewards::ActivaZapatosPanelVender() {
  LayOutGarmentIcon(IconImages(), StoredLayout(GarmentKind::kShoes), false);
}

void Rewards::SwitchOverlay(bool shown) {
  ScriptManager* registry = scriptManager.Get();
  // Needed when a panel is switched before Start has run or after Start found no registry. If
  // there is still no registry, or it has no GetGifts, the overlay stays as it is and the panel
  // switches alone.
  if (!registry) registry = SceneRegistry(*this);
  if (GetGifts* gifts = registry ? registry->getGifts.Get() : nullptr) gifts->SwitchImagenBloqueadora(shown);
}

void Rewards::EstadoPanelRewards(bool _estado) {
  SetShown(rewardPanel, _estado);
  SwitchOverlay(_estado);
}

void Rewards::EstadoPanelVerAnuncio(bool _estado) {
  SetShown(panelVerAnuncio, _estado);
  SwitchOverlay(_estado);
  // Hiding needs no texts. Fetching them at each opening makes them follow the language that is
  // current then.
  if (!_estado) return;
  const Lang& lang = CurrentLanguage::Table();
  if (engine::Text* text = anuncioText.Get()) text->SetText(lang.getString("label_rewards_description"));
  if (engine::Text* text = buttonVerAnuncioText.Get()) text->SetText(lang.getString("label_rewards_watch"));
}

namespace {

using ui::Place;

const engine::Color kInk = engine::Color::FromBytes(74, 58, 84);

// Makes one part of the icon and hands it to the popup through `field`. It starts disabled, so a
// part without a picture draws no blank square, and it takes no raycasts, so it does not catch
// touches.
engine::Image& IconImage(engine::Transform& area, std::string name, engine::Ref<engine::Image>& field) {
  engine::Image& image = ui::MakeImage(area, std::move(name), Place::At(0.5f, 0.5f, 100, 100));
  image.SetRaycastTarget(false);
  image.SetEnabled(false);
  field = &image;
  return image;
}

template <class Call>
void CloseWith(engine::Transform& panel, std::string name, Rewards& rewards, Call call) {
  engine::Image& image =
      ui::MakeImage(panel, std::move(name), Place::At(1, 1, 100, 100, -45, -45), "UI/ButtonClose");
  auto& button = image.gameObject().AddComponent<engine::Button>();
  // A Ref and not a bare reference is captured, so a press after the component is gone does
  // nothing.
  engine::Ref<Rewards> ref = &rewards;
  button.onClick().AddListener([ref, call] {
    if (Rewards* r = ref.Get()) call(*r);
  });
}

}  // namespace

Rewards& BuildRewardPopup(engine::Transform& canvas, engine::GameObject& managers) {
  auto& rewards = managers.AddComponent<Rewards>();
  engine::GameObject& panel =
      ui::MakePanel(canvas, "RewardPanel", Place::At(0.5f, 0.5f, 860, 1000), "UI/RewardFrame");
  rewards.rewardPanel = &panel;
  engine::Transform& p = panel.transform();
  // Made before the icon area so that it is drawn behind it; both hang 330 below the panel's top
  // edge.
  engine::Image& glow = ui::MakeImage(p, "RewardGlow", Place::At(0.5f, 1, 460, 460, 0, -330),
                                      "UI/TurningRays", engine::Color::FromBytes(255, 216, 107, 170));
  glow.SetRaycastTarget(false);
  // The garment measures are the sale panel's: the popup draws them twice as large, like the buy panel.
  engine::Transform& area =
      ui::MakeElement(p, "RewardIcon", Place::At(0.5f, 1, 210, 210, 0, -330)).transform();
  area.SetLocalScale({2, 2, 1});
  // The regular image starts enabled, unlike the garment parts, because it also serves
  // announcements that bring just a picture.
  IconImage(area, "IconoRegularRP", rewards.imgiconoRP).SetEnabled(true);
  IconImage(area, "IconoPantsIzqRP", rewards.imgiconoPantsIzqRP);
  IconImage(area, "IconoPantsDerRP", rewards.imgiconoPantsDerRP);
  IconImage(area, "IconoMangaIzqRP", rewards.imgiconoMangaIzqRP);
  IconImage(area, "IconoMangaDerRP", rewards.imgiconoMangaDerRP);
  IconImage(area, "IconoTopCamisaRP", rewards.imgiconoTopCamisaRP);
  IconImage(area, "IconoZapatoIzqRP", rewards.imgiconoZapatoIzqRP);
  IconImage(area, "IconoZapatoDerRP", rewards.imgiconoZapatoDerRP);
  IconImage(area, "IconoAlaIzqRP", rewards.imgiconoAlaIzqRP);
  IconImage(area, "IconoAlaDerRP", rewards.imgiconoAlaDerRP);
  // The starting size for a caller's own picture. With the area's scale of 2 it appears as 320 by
  // 320.
  rewards.medidaIconoRegular = {160, 160};
  engine::Text& text = ui::MakeText(p, "DescriptionRP", Place::At(0.5f, 0, 760, 300, 0, 230), "", 44);
  text.SetRaycastTarget(false);
  rewards.descriptionRP = &text;
  // Closing goes through the same method as opening, so the overlay is lifted with the panel; the
  // watch-ad panel's close control works the same way.
  CloseWith(p, "CloseRewards", rewards, [](Rewards& r) { r.EstadoPanelRewards(false); });

  engine::GameObject& ad =
      ui::MakePanel(canvas, "PanelVerAnuncio", Place::At(0.5f, 0.5f, 820, 760), "UI/RewardFrame");
  rewards.panelVerAnuncio = &ad;
  ui::MakeImage(ad.transform(), "AdIcon", Place::At(0.5f, 1, 220, 220, 0, -190), "UI/WatchAd")
      .SetRaycastTarget(false);
  engine::Text& description =
      ui::MakeText(ad.transform(), "AnuncioText", Place::At(0.5f, 0.5f, 680, 160, 0, -40), "", 44,
                   engine::TextAnchor::kMiddleCenter, kInk);
  description.SetRaycastTarget(false);
  rewards.anuncioText = &description;
  ui::ButtonParts watch = ui::MakeButton(ad.transform(), "BotonVerAnuncio",
                                         Place::At(0.5f, 0, 420, 130, 0, 120), "", "UI/ButtonGreen", 48);
  rewards.buttonVerAnuncioText = &watch.label;
  CloseWith(ad.transform(), "CloseVerAnuncio", rewards, [](Rewards& r) { r.EstadoPanelVerAnuncio(false); });
  return rewards;
}

}  // namespace game
