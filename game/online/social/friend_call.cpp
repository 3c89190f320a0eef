/*
 * Moves a friend's look from its text entry into the holder that the call uses. The entry is
 * parsed into a temporary CalledFriendLook and then copied field by field, with the flags turned
 * from text into booleans.
 */
#include "game/online/social/friend_call.h"

#include "game/online/social/friend_entry.h"
#include "game/pet/loaders/called_friend.h"
#include "game/pet/loaders/called_friend_outfit.h"

namespace game {
namespace {

// The flags are written "True" or "False"; anything else reads as off.
bool IsTrue(std::string_view flag) {
  // With the length fixed at four, containing "true" means being equal to it in any letter case.
  return flag.size() == 4 && friends::ContainsIgnoringCase(flag, "true");
}

}  // namespace

bool CopyFriendToCall(std::string_view entry, ClickToCallFriend& holder) {
  if (!friends::IsComplete(entry)) return false;
  // Starts empty, so a custom text is present below only if this entry holds it.
  friends::CalledFriendLook look;
  friends::ReadCalledFriend(entry, look);
  holder.color = look.color, holder.cabeza = look.cabeza, holder.orejas = look.orejas;
  holder.cejas = look.cejas, holder.pestanas = look.pestanas, holder.ojos = look.ojos;
  holder.nariz = look.nariz, holder.boca = look.boca, holder.patron = look.patron;
  holder.nombre = look.nombre;
  holder.colorCeja = look.colorCeja, holder.mascara = look.mascara, holder.top = look.top;
  holder.pants = look.pants, holder.lentes = look.lentes, holder.sombrero = look.sombrero;
  holder.tail = look.tail, holder.alas = look.alas, holder.zapatos = look.zapatos;
  holder.peluca = look.peluca, holder.accesorio = look.accesorio;
  // An entry without a wig text leaves the holder's wig alone; one whose text fails IsWigContent
  // clears it.
  if (look.configPetWig) holder.configPetWig = IsWigContent(*look.configPetWig) ? *look.configPetWig : "";
  if (look.configPetShirt) holder.configPetShirt = *look.configPetShirt;
  if (look.configPetHat) holder.configPetHat = *look.configPetHat;
  holder.anatomy = IsTrue(look.anatomy);
  holder.makeup = IsTrue(look.makeup);
  holder.makeupBoca = IsTrue(look.makeupBoca);
  holder.makeupNariz = IsTrue(look.makeupNariz);
  return true;
}

}  // namespace game
