// The reward popup of the house scenes: the one panel that announces what the player just received,
// the item drawn as it looks (the garment icon layout on the popup's own images and stored layout), and
// the watch-ad panel's texts.
#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/online/social/gift_services.h"
#include "game/shop/garment_icon_layout.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ScriptManager;

class Rewards : public engine::Behaviour, public GiftReceivedPopup {
 public:
  static void Register();
  void Awake() override;
  // The gift card's announcements.
  void ShowItemReceived(const engine::GameObject* itemTemplate,
                        std::shared_ptr<engine::Sprite> icon) override;
  void ShowBalanceUpdated(std::shared_ptr<engine::Sprite> picture, const std::string* description) override;

  engine::Ref<engine::GameObject> rewardPanel;
  engine::Ref<engine::Text> descriptionRP;
  engine::Ref<engine::Image> imgiconoRP, imgiconoAlaIzqRP, imgiconoAlaDerRP, imgiconoPantsIzqRP,
      imgiconoPantsDerRP, imgiconoMangaIzqRP, imgiconoMangaDerRP, imgiconoTopCamisaRP, imgiconoZapatoIzqRP,
      imgiconoZapatoDerRP;
  engine::Ref<engine::GameObject> panelVerAnuncio;
  engine::Ref<engine::Text> anuncioText, buttonVerAnuncioText;
  engine::Ref<ScriptManager> scriptManager;

  // The last announcement's sizes (medida...) and places (pos...); medidaIconoRegular is also the size a
  // caller with its own picture asks for.
  engine::Vector2 medidasTop, posTopCamisa, medidasMangaDer, posMangaDer, medidasMangaIzq, posMangaIzq,
      posPantsDer, medidasPantsDer, posPantsIzq, medidasPantsIzq, medidaAlaDer, posAlaDer, medidaAlaIzq,
      posAlaIzq, medidaIconoRegular, medidaZapatoIzq, medidaZapatoDer, posZapatoIzq, posZapatoDer;

  void Start() override;

  // Shows or hides the popup, and the shared dimming overlay with it.
  void EstadoPanelRewards(bool _estado);
  // The icon of an item from its template, laid out by its garment kind; opens nothing, writes no text.
  // A template the catalogue lacks, or a garment without its measures, shows as the regular icon.
  void InicializaPanelRewards(const engine::GameObject& _objeto);
  void ActivaItemRegularPanelVender();
  void ActivaAlasPanelVender();
  void ActivaPantsPanelVender();
  void ActivaTopPanelVender();
  void ActivaZapatosPanelVender();
  // Shows or hides the watch-ad panel with the overlay; showing writes its two texts anew.
  void EstadoPanelVerAnuncio(bool _estado);

  GarmentIconImages IconImages() const;

 private:
  void KeepLayout(const GarmentIcon& icon);
  GarmentIcon StoredLayout(GarmentKind kind) const;
  void SwitchOverlay(bool shown);
};

// The popup and the watch-ad panel on a house canvas, hidden, with their close controls.
Rewards& BuildRewardPopup(engine::Transform& canvas, engine::GameObject& managers);

}  // namespace game
