#include "game/shop/selling.h"

#include <algorithm>

#include "engine/core/field_table.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/header_counters.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/script_manager.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/slot_handles.h"
#include "game/pet/life/pet_house.h"
#include "game/shop/buy_question.h"
#include "game/shop/load_shop.h"

namespace game {
namespace {

constexpr float kCountUpStep = 0.001f;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetPicture(const engine::Ref<engine::GameObject>& control,
                const std::shared_ptr<engine::Sprite>& picture) {
  engine::GameObject* object = control.Get();
  if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr) image->SetSprite(picture);
}

void SetLabel(engine::GameObject* object, const std::string& text) {
  if (auto* label = object ? object->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

// A view's amount and its "Stack Amount" label one unit lower.
void LowerAmount(SlotHandle& view) {
  --view.amount;
  if (engine::Transform* label = view.transform().Find("Stack Amount"))
    SetLabel(&label->gameObject(), std::to_string(view.amount));
}

bool IsCustomView(const engine::GameObject& view) {
  return view.GetComponent<ItemDataCustom>() || view.GetComponent<ItemDataClosetCustom>();
}

}  // namespace

void Selling::Register() {
  ScriptManager::RegisterManager<Selling>("selling", &ScriptManager::selling);
}

void Selling::Awake() {
  engine::OfferService<CoinsLabel>(*this);
}

void Selling::Start() {
  scriptManager = SceneRegistry(*this);
  colorAzul = {0.455f, 0.863f, 0.91f, 1};
  colorVerde = {0.537f, 0.922f, 0.325f, 1};
  if (sCTS) return;
  engine::Runtime* world = runtime();
  engine::GameObject* canvas = world ? world->FindWithTag("Canvas") : nullptr;
  if (engine::Transform* shadow = canvas ? canvas->transform().Find("SumaCoinsTextS") : nullptr)
    sCTS = &shadow->gameObject();
}

void Selling::Update() {
  engine::GameObject* panel = PanelVender.Get();
  if (!panel || !panel->activeInHierarchy()) return;
  if (vendiendo) {
    if (engine::Image* back = fondoGiratorio.Get()) back->SetColor(colorAzul);
    if (engine::Text* amount = cantidadAVenderText.Get()) amount->SetText(std::to_string(cantidadAVender));
    if (engine::Text* question = monedasARecibir.Get()) {
      const bool arabic = CurrentLanguage::Get() == "Arabic";
      ui::InicializarTextoMultilinea(*question, arabic, !arabic, false);
      const engine::Text* name = nombreDelItemAVender.Get();
      if (auto text = SellQuestion(Lenguajes::lenguaje(), cantidadAVender, name ? name->text() : "",
                                   cantidadASumar * cantidadAVender))
        question->SetText(*text);
    }
  }
  if (cantidadAVender == 1) SetPicture(botonResta, botonRestaGris);
  if (cantidadAVender == cantidadMaxima) SetPicture(botonSuma, botonSumaGris);
}

void Selling::ShowCoinsLabel(const std::string& text) {
  if (engine::Text* label = sumaCoinsText.Get()) label->SetText(text);
  SetLabel(sCTS.Get(), text);
  SetShown(sumaCoinsGO, true);
  SetShown(sCTS, true);
}

void Selling::ShowSellPanel() {
  cantidadAVender = 1;
  SetPicture(botonSuma, botonSumaAzul);
  SetPicture(botonResta, botonRestaGris);
  if (engine::Text* amount = cantidadAVenderText.Get()) amount->SetText("1");
  SetShown(PanelVender, true);
  SetShown(ImagenBloqueadora, true);
}

void Selling::ShowRefusal(std::string_view key, const std::shared_ptr<engine::Sprite>& picture) {
  SetShown(PanelNoPuedeVender, true);
  SetShown(ImagenBloqueadora, true);
  if (engine::Text* text = ProhibidoVenderText.Get()) text->SetText(CurrentLanguage::Table().getString(key));
  if (engine::Image* icon = IconoItemProhibido.Get()) icon->SetSprite(picture);
}

void Selling::SumaCantidadVender() {
  SetPicture(botonResta, botonRestaAzul);
  if (cantidadAVender < cantidadMaxima)
    ++cantidadAVender;
  else
    SetPicture(botonSuma, botonSumaGris);
}

void Selling::RestaCantidadVender() {
  SetPicture(botonSuma, botonSumaAzul);
  if (cantidadAVender >= 2)
    --cantidadAVender;
  else
    SetPicture(botonResta, botonRestaGris);
}

void Selling::EligeTipoDeInventario() {
  if (tipoInventarioAExtraer == "inventario") return VendeItemInventario();
  if (tipoInventarioAExtraer == "closet") return VendeItemCloset();
  if (tipoInventarioAExtraer == "food") return VendeItemFood();
}

void Selling::VendeItemInventario() {
  Sell(InventoryKind::kBag);
}
void Selling::VendeItemCloset() {
  Sell(InventoryKind::kCloset);
}
void Selling::VendeItemFood() {
  Sell(InventoryKind::kPantry);
}

void Selling::Sell(InventoryKind kind) {
  // Never more units than the slot holds, nor fewer than one.
  cantidadAVender = std::clamp(cantidadAVender, 1, std::max(1, cantidadMaxima));
  cantidadASumar *= cantidadAVender;
  TakeUnits(kind);
  ShowGains();
  GrantExperience(*this, cantidadAVender);
  DesactivaPanelVender();
  if (vendiendo) {
    DataInicialization::coins() += cantidadASumar;  // paid at once; the header only counts up
    StartCoroutine(SumaCoins(cantidadASumar));
  }
  if (DataInicialization* data = HouseData(*this)) data->ActualizaStatsUI();
}

// Plain views keep the filtered and full lists at the view's amount; custom views hold one unit and
// touch no list until their slot goes.
void Selling::TakeUnits(InventoryKind kind) {
  ScriptManager* registry = scriptManager.Get() ? scriptManager.Get() : SceneRegistry(*this);
  Inventario* inventario = registry ? registry->inventory.Get() : nullptr;
  for (int unit = 0; unit < cantidadAVender; ++unit) {
    engine::GameObject* object = GOObtenido.Get();
    auto* view = object ? object->GetComponent<SlotHandle>() : nullptr;
    if (!view || !inventario) return;
    LowerAmount(*view);
    if (!IsCustomView(*object)) {
      if (kind == InventoryKind::kBag) inventario->NotifyQtyChange(indexDelItem, view->amount);
      if (kind == InventoryKind::kCloset) inventario->NotifyQtyChangeClothes(indexDelItem, view->amount);
      if (kind == InventoryKind::kPantry) inventario->NotifyQtyChangeFood(indexDelItem, view->amount);
    }
    if (view->amount > 0) continue;
    // The delete rebuilds the page, which takes the emptied slot's object away.
    const int index = view->SlotIndex(*inventario);
    if (kind == InventoryKind::kBag) inventario->DeleteItemFromList(index);
    if (kind == InventoryKind::kCloset) inventario->DeleteClothesFromList(index);
    if (kind == InventoryKind::kPantry) inventario->DeleteFoodFromList(index);
    return;
  }
}

// Recycling pays no coins, so it shows no coin label either.
void Selling::ShowGains() {
  if (vendiendo) ShowCoinsLabel("+" + std::to_string(cantidadASumar));
  ShowPointsLabel(*this, "+" + std::to_string(cantidadAVender));
}

void Selling::DesactivaPanelVender() {
  SetShown(PanelVender, false);
  SetShown(ImagenBloqueadora, false);
}

void Selling::DesactivaPanelProhibidoVender() {
  SetShown(PanelNoPuedeVender, false);
  SetShown(ImagenBloqueadora, false);
}

void Selling::ShowHeaderCoins(int figure) {
  DataInicialization* data = HouseData(*this);
  engine::GameObject* canvas = data ? data->canvas.Get() : nullptr;
  if (!canvas) return;
  const HeaderTexts header = FindHeaderTexts(*canvas);
  const std::string text = GroupedFigure(figure);
  if (engine::Text* coins = header.coinsText.Get()) coins->SetText(text);
  if (engine::Text* shadow = header.shadowCoinsText.Get()) shadow->SetText(text);
}

engine::Task Selling::SumaCoins(int total) {
  if (total > 9) {
    const int steps = total < 50 ? 5 : 20;
    int counter = DataInicialization::coins() - steps;
    ShowHeaderCoins(counter);
    for (int step = 0; step < steps; ++step) {
      co_await engine::WaitForSeconds(kCountUpStep);
      ShowHeaderCoins(counter);
      ++counter;
    }
  }
  if (DataInicialization* data = HouseData(*this)) data->ActualizaStatsUI();
}

GarmentIconImages Selling::SaleImages() const {
  GarmentIconImages images;
  images[kRegularIcon] = iconoItemAVender;
  images[kLeftWing] = alaIzquierda;
  images[kRightWing] = alaDerecha;
  images[kLeftLeg] = pantsIzquierdo;
  images[kRightLeg] = pantsDerecho;
  images[kLeftSleeve] = mangaIzquierda;
  images[kRightSleeve] = mangaDerecha;
  images[kTopBody] = topCamisa;
  images[kLeftShoe] = zapatoIzquierdo;
  images[kRightShoe] = zapatoDerecho;
  return images;
}

void SumaCoinsGO::OnEnable() {
  CancelInvoke();  // an earlier showing's timer would cut this one short
  Invoke([this] { gameObject().SetActive(false); }, tiempoEspera);
}

void SumaCoinsGO::VisitFields(engine::FieldVisitor& visit) {
  visit("tiempoEspera", tiempoEspera);
}

void HoverZone(const engine::Ref<engine::GameObject>& zone, bool over) {
  const float scale = over ? 1.14f : 1.0f;
  if (engine::GameObject* object = zone.Get()) object->transform().SetLocalScale({scale, scale, 1});
}

namespace {

using ui::Place;

const engine::Color kInk = engine::Color::FromBytes(74, 58, 84);

template <class Call>
engine::Button& Control(engine::Transform& panel, std::string name, const Place& place,
                        std::string_view picture, Selling& selling, Call call) {
  engine::Image& image = ui::MakeImage(panel, std::move(name), place, picture);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  engine::Ref<Selling> ref = &selling;
  button.onClick().AddListener([ref, call] {
    if (Selling* s = ref.Get()) call(*s);
  });
  return button;
}

engine::Text& PanelText(engine::GameObject& panel, std::string name, float w, float h, float y, int size) {
  engine::Text& text = ui::MakeText(panel.transform(), std::move(name), Place::At(0.5f, 0.5f, w, h, 0, y), "",
                                    size, engine::TextAnchor::kMiddleCenter, kInk);
  text.SetRaycastTarget(false);
  return text;
}

void BuildGarmentSalePictures(engine::Transform& holder, Selling& selling) {
  const std::pair<engine::Ref<engine::Image>*, const char*> images[] = {
      {&selling.alaDerecha, "AlaDerecha"},
      {&selling.alaIzquierda, "AlaIzquierda"},
      {&selling.pantsDerecho, "PantsDerecho"},
      {&selling.pantsIzquierdo, "PantsIzquierdo"},
      {&selling.mangaDerecha, "MangaDerecha"},
      {&selling.mangaIzquierda, "MangaIzquierda"},
      {&selling.topCamisa, "TopCamisa"},
      {&selling.zapatoDerecho, "ZapatoDerecho"},
      {&selling.zapatoIzquierdo, "ZapatoIzquierdo"}};
  for (const auto& [image, name] : images) {
    engine::Image& made = ui::MakeImage(holder, name, Place::At(0.5f, 0.5f, 80, 80));
    made.SetRaycastTarget(false);
    made.SetEnabled(false);
    *image = &made;
  }
}

engine::GameObject& GainLabel(engine::Transform& canvas, std::string name, engine::Color color, float dx,
                              float dy) {
  engine::Text& text = ui::MakeText(canvas, std::move(name), Place::At(0, 1, 240, 80, 190 + dx, -150 + dy),
                                    "", 56, engine::TextAnchor::kMiddleCenter, color);
  text.SetRaycastTarget(false);
  text.gameObject().AddComponent<SumaCoinsGO>();
  text.gameObject().SetActive(false);
  return text.gameObject();
}

}  // namespace

void BuildSellPanels(engine::Transform& canvas, Selling& selling,
                     const engine::Ref<engine::GameObject>& overlay) {
  selling.ImagenBloqueadora = overlay;
  engine::GameObject& sell = ui::MakePanel(canvas, "PanelVender", Place::At(0.5f, 0.5f, 760, 620));
  selling.PanelVender = &sell;
  engine::Transform& p = sell.transform();
  Control(p, "CloseButton", Place::At(1, 1, 80, 80, -40, -40), "UI/ButtonClose", selling,
          [](Selling& s) { s.DesactivaPanelVender(); });
  selling.nombreDelItemAVender = &PanelText(sell, "NombreItem", 640, 70, 255, 40);
  engine::Image& rays =
      ui::MakeImage(p, "FondoGiratorio", Place::At(0.5f, 0.5f, 200, 200, 0, 120), "UI/TurningRays");
  rays.SetRaycastTarget(false);
  selling.fondoGiratorio = &rays;
  selling.iconoItemAVender = &ui::MakeImage(p, "IconoItem", Place::At(0.5f, 0.5f, 160, 160, 0, 120));
  selling.iconoItemAVender->SetRaycastTarget(false);
  BuildGarmentSalePictures(
      ui::MakeElement(p, "PrendaVender", Place::At(0.5f, 0.5f, 160, 160, 0, 120)).transform(), selling);
  selling.monedasARecibir = &PanelText(sell, "MonedasARecibir", 680, 110, -30, 34);
  selling.monedasARecibir->SetSupportRichText(true);
  selling.botonRestaGris = engine::Pictures::SpriteOrPlaceholder("UI/MinusOff");
  selling.botonRestaAzul = engine::Pictures::SpriteOrPlaceholder("UI/Minus");
  selling.botonSumaGris = engine::Pictures::SpriteOrPlaceholder("UI/PlusOff");
  selling.botonSumaAzul = engine::Pictures::SpriteOrPlaceholder("UI/Plus");
  selling.botonResta = &Control(p, "BotonRestaVender", Place::At(0.5f, 0.5f, 90, 90, -130, -145),
                                "UI/MinusOff", selling, [](Selling& s) { s.RestaCantidadVender(); })
                            .gameObject();
  selling.botonSuma = &Control(p, "BotonSumaVender", Place::At(0.5f, 0.5f, 90, 90, 130, -145), "UI/Plus",
                               selling, [](Selling& s) { s.SumaCantidadVender(); })
                           .gameObject();
  selling.cantidadAVenderText = &PanelText(sell, "Cantidad", 140, 90, -145, 48);
  ui::ButtonParts confirm =
      ui::MakeButton(p, "BotonVender", Place::At(0.5f, 0, 300, 90, 0, 60),
                     CurrentLanguage::Table().getString("label_sell_item"), "UI/ButtonGreen");
  engine::Ref<Selling> ref = &selling;
  confirm.button.onClick().AddListener([ref] {
    if (Selling* s = ref.Get()) s->EligeTipoDeInventario();
  });

  engine::GameObject& refusal = ui::MakePanel(canvas, "PanelNoPuedeVender", Place::At(0.5f, 0.5f, 760, 420));
  selling.PanelNoPuedeVender = &refusal;
  Control(refusal.transform(), "CloseButton", Place::At(1, 1, 80, 80, -40, -40), "UI/ButtonClose", selling,
          [](Selling& s) { s.DesactivaPanelProhibidoVender(); });
  selling.ProhibidoVenderText = &PanelText(refusal, "ProhibidoVenderText", 640, 120, 110, 40);
  selling.IconoItemProhibido =
      &ui::MakeImage(refusal.transform(), "IconoItemProhibido", Place::At(0.5f, 0.5f, 160, 160, 0, -60));

  // The coin gain label over its shadow, beside the header's coins.
  selling.sCTS = &GainLabel(canvas, "SumaCoinsTextS", engine::Color::FromBytes(120, 84, 20), 3, -3);
  engine::GameObject& label =
      GainLabel(canvas, "SumaCoinsText", engine::Color::FromBytes(255, 214, 90), 0, 0);
  selling.sumaCoinsGO = &label;
  selling.sumaCoinsText = label.GetComponent<engine::Text>();
}

}  // namespace game
