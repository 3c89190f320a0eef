/*
 * Assembles the screen parts the inventory modes open and close, and wires their presses.
 * BuildInventoryModes adds the managers first, because each later builder stores its new objects
 * in their fields or binds a button to their methods. The mode frame holds the close and camera
 * buttons, so switching the frame switches them together. Listeners hold weak-style references
 * that are checked at each press, so a press after a manager is gone does nothing.
 * LinkNeedDisplays runs later, on the modes object returned here, once the need bars and icons
 * exist.
 */
#include "game/house/inventory/inventory_modes_canvas.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/time/time_state.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/house/inventory/inventory_modes.h"
#include "game/house/inventory/inventory_pet_services.h"
#include "game/house/inventory/room_emptying.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/inventory_panels.h"
#include "game/online/social/get_gifts.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using ui::Place;

// A smaller orthographic size shows less of the room, so it is the nearer view. From 5.7, presses
// of 0.4 give 5.3, 4.9, 4.5, 4.1 and 3.7, and the sixth stops at 3.4 instead of 3.3.
constexpr float kCameraStep = 0.4f, kNearestView = 3.4f, kFarthestView = 5.7f;
// Five presses take the camera from height 0 to either limit, since 2.5 / 0.5 = 5.
constexpr float kPanStep = 0.5f, kPanLimit = 2.5f;

// The background image is what the button reacts with, and the icon is a separate picture at 62%
// of its size, so a 100 by 100 button gets a 62 by 62 icon. The icon ignores raycasts, otherwise
// it would catch the press meant for the button. With an empty `icon` the background alone is the
// whole picture, as the close buttons use it.
engine::Button& IconButton(Transform& parent, std::string name, const Place& place, std::string_view icon,
                           std::function<void()> onClick, std::string_view back = "UI/ButtonRound") {
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, back);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  if (!icon.empty())
    ui::MakeImage(image.transform(), "Icon",
                  Place::At(0.5f, 0.5f, place.size.x * 0.62f, place.size.y * 0.62f), icon)
        .SetRaycastTarget(false);
  button.onClick().AddListener(std::move(onClick));
  return button;
}

// Starts blank and ignores raycasts, so a text lying over a button does not swallow its press. The
// caller keeps the reference and the words are set later.
engine::Text& Label(Transform& parent, std::string name, const Place& place, int size) {
  engine::Text& text = ui::MakeText(parent, std::move(name), place, "", size);
  text.SetRaycastTarget(false);
  return text;
}

// Turns a method and its arguments into a click listener. The arguments are copied into it, so
// they outlive the builder that passed them. `std::decay_t` keeps them out of template deduction:
// their types come from the method alone, and the values passed convert to those types.
template <class T, class... Args>
std::function<void()> Call(T& target, void (T::*method)(Args...), std::decay_t<Args>... args) {
  // Held as a Ref and looked up on each press, because the button can outlive the object it calls.
  engine::Ref<T> ref = &target;
  return [ref, method, args...] {
    if (T* live = ref.Get()) (live->*method)(args...);
  };
}

// A negative `by` moves nearer. The main camera is looked up at each press, and without one
// nothing happens.
void Zoom(float by) {
  if (engine::Camera* camera = engine::Camera::main())
    camera->SetOrthographicSize(std::clamp(camera->orthographicSize() + by, kNearestView, kFarthestView));
}

void Pan(float by) {
  if (engine::Camera* camera = engine::Camera::main()) {
    engine::Vector3 at = camera->transform().position();
    // Only the height changes; x and z are written back as read, so the camera keeps its place
    // across the room. At 2.3 a step up gives 2.5, not 2.8.
    at.y = std::clamp(at.y + by, -kPanLimit, kPanLimit);
    camera->transform().SetPosition(at);
  }
}

// Gives null for a path that is not there, so callers can skip controls that a scene lacks.
GameObject* Found(Transform& canvas, std::string_view path) {
  Transform* found = canvas.Find(path);
  return found ? &found->gameObject() : nullptr;
}

// The camera buttons of every mode.
void BuildCameraButtons(Transform& frame, InventoryModes& modes) {
  // The last column is the address of the mode's own field, which lets one loop build the button
  // and store it where the modes look for it.
  const std::tuple<const char*, const char*, std::function<void()>, engine::Ref<GameObject>*> buttons[] = {
      {"ZoomInButton", "UI/ZoomIn", [] { Zoom(-kCameraStep); }, &modes.ZoomInButton},
      {"ZoomOutButton", "UI/ZoomOut", [] { Zoom(kCameraStep); }, &modes.ZoomOutButton},
      {"UpButton", "UI/ArrowUp", [] { Pan(kPanStep); }, &modes.UpButton},
      {"DownButton", "UI/ArrowDown", [] { Pan(-kPanStep); }, &modes.DownButton}};
  // Two by two under the weather button, clear of the side arrows that pan the room.
  int index = 0;
  for (const auto& [name, icon, action, field] : buttons) {
    // The remainder picks the column and the integer division picks the row: index 0 lands at (75,
    // -840), 1 at (190, -840), 2 at (75, -955) and 3 at (190, -955).
    const float x = 75 + 115 * static_cast<float>(index % 2), y = -840 - 115 * static_cast<float>(index / 2);
    engine::Button& button = IconButton(frame, name, Place::At(0, 1, 100, 100, x, y), icon, action);
    button.gameObject().SetActive(false);
    *field = &button.gameObject();
    ++index;
  }
  // Filled after the loop, because the lists copy the references and would hold empty ones if they
  // were made earlier.
  modes.botonesZoomInventario = {modes.ZoomInButton, modes.ZoomOutButton};
  modes.botonesUpDownInventario = {modes.UpButton, modes.DownButton};
}

// The three empty buttons share one position in the bottom right corner, so two shown together
// would lie on top of each other. They start hidden, and `word` is bound to the press to tell the
// emptying which inventory is meant.
engine::Ref<GameObject> EmptyButton(Transform& canvas, const char* name, RoomEmptying& emptying,
                                    const char* word) {
  engine::Button& button = IconButton(canvas, name, Place::At(1, 0, 100, 100, -75, 560), "UI/Trash",
                                      Call(emptying, &RoomEmptying::SetInventarioVaciar, std::string(word)));
  button.gameObject().SetActive(false);
  return &button.gameObject();
}

// One confirmation panel serves all three inventories. Its picture and question are therefore
// created without content, and the three possible sprites are handed to the emptying along with
// them.
void BuildEmptying(Transform& canvas, RoomEmptying& emptying, InventoryModes& modes) {
  modes.inventoryEmptyBtn = EmptyButton(canvas, "inventoryEmptyBtn", emptying, "decoration");
  modes.clothesEmptyBtn = EmptyButton(canvas, "clothesEmptyBtn", emptying, "clothes");
  modes.foodEmptyBtn = EmptyButton(canvas, "foodEmptyBtn", emptying, "food");
  GameObject& panel = ui::MakePanel(canvas, "PanelVaciarInventario", Place::At(0.5f, 0.5f, 820, 640));
  emptying.panelVaciarInventario = &panel;
  emptying.iconoAVaciar = &ui::MakeImage(panel.transform(), "Icono", Place::At(0.5f, 1, 160, 160, 0, -130));
  engine::Text& question =
      Label(panel.transform(), "Descripcion", Place::At(0.5f, 0.5f, 720, 200, 0, 10), 40);
  question.SetWrap(true);
  emptying.textoDescripcionVaciar = &question;
  IconButton(panel.transform(), "AceptarVaciarButton", Place::At(0.5f, 0, 130, 130, 120, 110), "UI/Tick",
             Call(emptying, &RoomEmptying::AceptarVaciarInventario), "UI/ButtonGreen");
  // Cancelling only passes false to the panel switch, while the green button runs the emptying
  // itself.
  IconButton(panel.transform(), "CancelarVaciarButton", Place::At(0.5f, 0, 130, 130, -120, 110), "",
             Call(emptying, &RoomEmptying::EstadoPanelVaciar, false), "UI/ButtonClose");
  emptying.vaciarDecoracionSprite = engine::Pictures::SpriteOrPlaceholder("UI/Bag");
  emptying.vaciarClothesSprite = engine::Pictures::SpriteOrPlaceholder("UI/Closet");
  emptying.vaciarFoodSprite = engine::Pictures::SpriteOrPlaceholder("UI/Bowl");
}

// The room search panel (opened by the room-lock button): a word typed over the "Escribir" hint, the
// "Bloquear" button that leaves only the matches movable and "Desbloquear" that frees every item.
void BuildRoomSearch(Transform& canvas, RoomEmptying& emptying, GetGifts& gifts, GameObject* lockButton) {
  GameObject* panel = Found(canvas, "PanelBlockRoom");
  GameObject* hint = panel ? Found(panel->transform(), "Escribir") : nullptr;
  // Without the panel or its hint nothing of the search is built, and the lock button gets no
  // listener either.
  if (!panel || !hint) return;
  auto* hintRect = hint->GetComponent<engine::RectTransform>();
  engine::Image& strip =
      ui::MakeImage(panel->transform(), "InputBusquedaRoom", Place::At(0.5f, 1, 700, 90), "UI/ButtonGrey");
  // The strip takes over the hint's anchors and position so that the existing hint text falls
  // inside the new input field.
  if (auto* stripRect = strip.gameObject().GetComponent<engine::RectTransform>(); stripRect && hintRect) {
    stripRect->SetAnchors(hintRect->anchorMin(), hintRect->anchorMax());
    stripRect->SetAnchoredPosition(hintRect->anchoredPosition());
  }
  strip.transform().SetSiblingIndex(hint->transform().GetSiblingIndex());  // the hint draws over it
  auto& field = strip.gameObject().AddComponent<engine::InputField>();
  field.SetTextComponent(&ui::MakeText(strip.transform(), "Text", Place::Fill(), "", 36));
  // The scene's own hint becomes the placeholder, so no second hint text is made.
  if (auto* hintText = hint->GetComponent<engine::Text>()) field.SetPlaceholder(hintText);
  emptying.inputBusquedaRoom = &field;

  // The listeners below outlive this function, so they capture these references by value rather
  // than the function's parameters.
  engine::Ref<RoomEmptying> ref = &emptying;
  engine::Ref<GetGifts> overlay = &gifts;
  engine::Ref<GameObject> shown = panel;
  // One switch for opening and closing keeps the panel and the blocking overlay in step. The
  // descriptions are refreshed on opening only, before the panel appears. A missing object skips
  // just its own step.
  auto show = [ref, overlay, shown](bool open) {
    if (RoomEmptying* live = open ? ref.Get() : nullptr) live->SetDescripcionesBR();
    if (GameObject* p = shown.Get()) p->SetActive(open);
    if (GetGifts* g = overlay.Get()) g->SwitchImagenBloqueadora(open);
  };
  const std::pair<const char*, std::function<void(RoomEmptying&)>> actions[] = {
      {"Bloquear",
       [](RoomEmptying& e) {
         // The typed word is read at the moment of the press. If the field is gone, an empty word
         // is searched instead.
         e.BusquedaRoom(e.inputBusquedaRoom ? e.inputBusquedaRoom->text() : std::string());
       }},
      {"Desbloquear", [](RoomEmptying& e) { e.ActivaCollidersBR(); }}};
  for (const auto& [name, action] : actions)
    if (GameObject* button = Found(panel->transform(), name)) {
      // The panel already has these two objects, and here they become pressable. One that is
      // missing is skipped without affecting the other.
      auto& pressed = button->AddComponent<engine::Button>();
      pressed.SetTargetGraphic(button->GetComponent<engine::Image>());
      // The action is copied into the listener, because `action` refers to the local table, which
      // is gone once this function returns. The panel closes after either action, even when the
      // emptying no longer exists.
      pressed.onClick().AddListener([ref, show, act = action] {
        if (RoomEmptying* live = ref.Get()) act(*live);
        show(false);
      });
    }
  IconButton(
      panel->transform(), "CloseButton", Place::At(1, 1, 90, 90, -40, -40), "", [show] { show(false); },
      "UI/ButtonClose");
  // The lock button is optional. Its press goes through the same `show` as the closing paths, so
  // the overlay raised here is lowered by them.
  if (auto* pressed = lockButton ? lockButton->GetComponent<engine::Button>() : nullptr)
    pressed->onClick().AddListener([show] { show(true); });
}

// Both texts start blank because the services write them from the language table each time the
// panel is switched. The close button uses that same switch with false, which also lowers the
// blocking overlay.
void BuildNotAllowed(Transform& canvas, InventoryPetServices& services) {
  GameObject& panel = ui::MakePanel(canvas, "PanelProhibidoEnJardin", Place::At(0.5f, 0.5f, 820, 560));
  services.panelProhibidoEnJardin = &panel;
  services.tituloErrorProhibidoEnJardin =
      &Label(panel.transform(), "Titulo", Place::At(0.5f, 1, 720, 100, 0, -90), 52);
  engine::Text& text = Label(panel.transform(), "Descripcion", Place::At(0.5f, 0.5f, 720, 200, 0, 0), 40);
  text.SetWrap(true);
  services.descErrorProhibidoEnJardin = &text;
  IconButton(panel.transform(), "CerrarProhibidoButton", Place::At(1, 1, 90, 90, -40, -40), "",
             Call(services, &InventoryPetServices::EstadoPanelProhibidoEnJardin, false), "UI/ButtonClose");
}

// The paths start at the canvas. A dock button that is absent or has no Button component is passed
// over, so its mode just has no opener in that scene.
void WireDock(Transform& canvas, InventoryModes& modes) {
  const std::pair<const char*, void (InventoryModes::*)()> buttons[] = {
      {"DockPanel/DockButtons/BagButton", &InventoryModes::ActivaInventario},
      {"DockPanel/DockButtons/ClosetButton", &InventoryModes::ActivaCloset},
      {"DockPanel/DockButtons/FoodButton", &InventoryModes::ActivaPetCareInventario}};
  for (const auto& [path, open] : buttons)
    if (GameObject* button = Found(canvas, path))
      if (auto* pressed = button->GetComponent<engine::Button>())
        pressed->onClick().AddListener(Call(modes, open));
}

}  // namespace

// Requires a finished canvas: the dock, close, pet and lock buttons are looked up in it, not
// created. The returned reference belongs to a component of `managers`.
InventoryModes& BuildInventoryModes(GameObject& managers, Transform& canvas, Inventario& inventario,
                                    const InventoryPanels& panels, GetGifts& gifts) {
  auto& modes = managers.AddComponent<InventoryModes>();
  auto& services = managers.AddComponent<InventoryPetServices>();
  auto& emptying = managers.AddComponent<RoomEmptying>();
  modes.inventario = &inventario;
  modes.petServices = &services;
  services.getGifts = &gifts;
  emptying.getGifts = &gifts;
  emptying.inventario = &inventario;

  GameObject& frame = ui::MakeElement(canvas, "EditionMode", Place::Fill());
  modes.EditionMode = &frame;
  if (GameObject* close = Found(canvas, "CancelInvButton")) {
    // Moved under the frame so that it comes and goes with the open mode. It is then made active
    // itself, since an inactive child would stay hidden even with the frame shown.
    close->transform().SetParent(&frame.transform(), false);
    close->SetActive(true);
    if (auto* pressed = close->GetComponent<engine::Button>())
      pressed->onClick().AddListener(Call(modes, &InventoryModes::DesctivaInventario));
  }
  BuildCameraButtons(frame.transform(), modes);
  // Hidden at the end, after its children are in place; the scene starts with no mode open.
  frame.SetActive(false);

  modes.RoomPanel = &ui::MakeElement(canvas, "RoomPanel", Place::Fill());
  modes.RoomPanel->SetActive(false);
  modes.DockPanel = Found(canvas, "DockPanel");
  modes.InventoryPanel = &panels.bag;
  // Two fields refer to the same bag panel, so switching either one switches both.
  modes.inventoryPanel = &panels.bag;
  modes.ClosetPanel = &panels.closet;
  // The pantry's panel is the care panel: the care mode shows it and closing hides it.
  modes.PetCarePanel = &panels.pantry;
  // Both fields refer to the pantry panel, so a change to one is seen through the other.
  modes.FoodPanel = &panels.pantry;
  modes.RoomIndexButton = Found(canvas, "DockPanel/DockButtons/RoomListButton");
  modes.HidePetButton = Found(canvas, "HidePet");
  modes.LockRoomButton = Found(canvas, "LockRoomButton");
  // The references are taken before hiding, and these two start hidden. In a scene without one of
  // them its field stays empty and the loop skips it.
  for (const engine::Ref<GameObject>* shownInModes : {&modes.HidePetButton, &modes.LockRoomButton})
    if (GameObject* button = shownInModes->Get()) button->SetActive(false);
  // The note sits inside the bag panel, so it can be seen only while the panel is open. It starts
  // blank and hidden, like the closet's note below.
  engine::Text& bagNote =
      Label(panels.bag.transform(), "InventarioVacio", Place::At(0.5f, 0.5f, 800, 90, 0, -40), 40);
  bagNote.gameObject().SetActive(false);
  modes.inventarioVacioTexto = &bagNote;
  engine::Text& closetNote =
      Label(panels.closet.transform(), "ClosetVacio", Place::At(0.5f, 0.5f, 800, 90, 0, -40), 40);
  closetNote.gameObject().SetActive(false);
  modes.closetVacioTexto = &closetNote;

  BuildEmptying(canvas, emptying, modes);
  BuildNotAllowed(canvas, services);
  // Must come after LockRoomButton is looked up above, because the search attaches its opening
  // press to that button. An empty reference passes null, which the search accepts.
  BuildRoomSearch(canvas, emptying, gifts, modes.LockRoomButton.Get());
  WireDock(canvas, modes);
  return modes;
}

// The need bars stand for the status panel the modes show and hide; the rising icons are the care's.
void LinkNeedDisplays(Transform& canvas, InventoryModes& modes) {
  // Set before the services check, so the status panel is linked even when there are no pet
  // services.
  modes.EstatusPanel = Found(canvas, "StatusNeeds");
  InventoryPetServices* services = modes.petServices.Get();
  if (!services) return;
  // Gives null when the object is missing or carries no Image. The services accept that and show
  // no icon for that need.
  const auto icon = [&canvas](std::string_view name) -> engine::Image* {
    GameObject* found = Found(canvas, name);
    return found ? found->GetComponent<engine::Image>() : nullptr;
  };
  services->iconoHambreMas = icon("IconoSubiendoHambre");
  services->iconoHigieneMas = icon("IconoSubiendoHigiene");
  services->iconoSaludMas = icon("IconoSubiendoSalud");
}

}  // namespace game
