// A friend's pet called into an own room: the call holder on the canvas's "callFriendButtonX" (the
// friend's look as the friend list copied it, and the call), the room's outfit marker, and the loader on
// the "PetFriend" figure that draws the friend's face and dresses it when the figure starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/pet/look/pet_look_reader.h"

namespace game {

// Which outfit the next called pet wears: "Free" (its own), "Bride" or "Groom"; any other word none.
class OutfitType : public engine::Behaviour {
 public:
  std::string type = "Free";
  void VisitFields(engine::FieldVisitor& visit) override;
};

// What the call needs of the friend panel it was made from; offered by the panel.
class CallFriendPanel {
 public:
  static constexpr std::string_view kServiceName = "call friend panel";
  virtual ~CallFriendPanel() = default;
  // Call-friend mode's panel: shown on its first page, the name input, alert, random-visit and reload
  // parts, the visit and add buttons and the gift parts hidden.
  virtual void OpenForCall() = 0;
  // A pet is already called: the panel's "PanelError".
  virtual void ShowCallRefused() = 0;
  // The tiles' and the outfit buttons' selection outlines off.
  virtual void ClearCallSelection() = 0;
  // The call is made: `delay` seconds later the panel, the overlay and the outfit and error parts close,
  // the canvas's called-pet action panel shows and the heads-up lottery, shop and missions buttons hide
  // (the panel keeps the time: the holder's button is mostly hidden).
  virtual void CloseAfterCall(float delay) = 0;
};

class ClickToCallFriend : public engine::Behaviour {
 public:
  static constexpr const char* kCanvasChild = "callFriendButtonX";
  static constexpr float kCloseDelay = 0.2f;

  // The look and the worn items of the friend last chosen, as the friend list copied them.
  std::int32_t color = 0, cabeza = 0, orejas = 0, cejas = 0, pestanas = 0, ojos = 0, nariz = 0, boca = 0,
               patron = 0;
  std::string nombre;
  std::int32_t colorCeja = 0, mascara = 0, top = 0, pants = 0, lentes = 0, sombrero = 0, tail = 0, alas = 0,
               zapatos = 0, peluca = 0, accesorio = 0;
  std::string configPetWig, configPetShirt, configPetHat;
  bool anatomy = false, makeup = false, makeupBoca = false, makeupNariz = false;
  engine::Ref<engine::GameObject> Humo;  // the puff of the last call
  engine::Ref<OutfitType> outfitType;

  static constexpr float kFreeBesideGroomX = 387, kFreeBesideGroomY = -15;

  void Start() override;

  // Call-friend mode with the three outfits: "Free" beside "Groom".
  void AbreVentanaAmigos();
  // Makes the friend's figure 2 units left of the player's pet, or shows the panel's error while one is
  // there.
  void LlamaAmigo();
  void Bride() { Choose("Bride"); }
  void Groom() { Choose("Groom"); }
  void Free() { Choose("Free"); }
  // The call's end 0.2 s later, on the panel's timer.
  void QuitaExplosion();

  // The holder of the scene's canvas; none outside an own room.
  static ClickToCallFriend* OfScene();

 private:
  void Choose(const char* word);
  OutfitType* Marker();
};

// The friend panel's own opener ("callFriendButton"): call-friend mode with the friend's own outfit only,
// "Free" where "Groom" was. Everything is found by name under the canvas's "PanelAmigos".
class CallFriend : public engine::Behaviour {
 public:
  void AbreVentanaAmigos();
};

// The loader on the "PetFriend" figure.
class LeerFriend : public engine::Behaviour {
 public:
  LeerFriend();
  LeerFriend(const LeerFriend& other);

  engine::Ref<ClickToCallFriend> clickToCallFriend;
  engine::Ref<OutfitType> outfitType;
  PetLookReader reader;
  // The face pictures the steps drew, which the meeting animations put back.
  std::shared_ptr<engine::Sprite> spriteOjoActual, spriteOjoActual2, spriteBocaActual;

  // The lookups, the copy of the upper lashes and brows, the read steps and the dressing.
  void Start() override;

  void LeeColor() { reader.LeeColor(); }
  void LeerOrejas() { reader.LeerOrejas(); }
  void LeeOjos() { reader.LeeOjos(); }
  void LeerBoca() { reader.LeerBoca(); }
  void LeeCabeza() { reader.LeeCabeza(); }
  void LeerCejas() { reader.LeerCejas(); }
  void LeePatron() { reader.LeePatron(); }
  void LeeNariz() { reader.LeeNariz(); }
  // Writes which face pictures are newer into the holder and lays the face out by them and `anatomy`.
  void ChecaAnatomia();
  void AsignarColorCuerpo(engine::Color colour) { reader.AsignarColorCuerpo(colour); }
  void AsignarColorCeja(engine::Color colour) { reader.AsignarColorCeja(colour); }

  void CargaRopa();
  void CargaRopaBride();
  void CargaRopaGroom();

 private:
  PetLookUse FriendUse();
};

}  // namespace game
