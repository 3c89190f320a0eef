// The three shovel dig areas ("AncientEgypt", "DeepOcean", "CloudLand"), one component chosen by its area
// flag: a dig costs one normal or premium shovel and draws its outcome when the pet has dug; shovels are
// bought in packs in the area's shop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/minigames/digging/digging.h"

namespace game {

// A dig's outcome by its draw r (0 to 29) and the shovel.
enum class ShovelPrize { kNothing, kCoins, kExperience, kTreasure };
ShovelPrize PrizeOfShovelDraw(int r, bool premium);

// One shovel pack: its price, whether star coins pay it, and the shovels it adds of its kind.
struct ShovelPack {
  int id = 0;
  std::int32_t price = 0;
  bool starCoins = false;
  std::int32_t shovels = 0;
};
// Packs 1 to 10; none for any other id.
const ShovelPack* FindShovelPack(int id);

class AncientEgypt : public DigArea {
 public:
  bool tipoDePala = false;
  engine::Ref<engine::Image> ShovelSelection;
  std::shared_ptr<engine::Sprite> ShovelPremiumSel, ShovelNormalSel;
  engine::Ref<engine::Text> coinSh, coinShs, cashSh, cashShs;
  engine::Ref<engine::GameObject> panelPalasInsuf;
  engine::Ref<engine::Text> comprarPalas, salirExcavacion, descripcionPalasInsuf;
  engine::Ref<engine::GameObject> panelComprarPalas;
  engine::Ref<engine::GameObject> palaNormalSelected, palaPremiumSelected;
  engine::Ref<engine::GameObject> selectionNormalButton, selectionPremiumButton;
  std::string nombreSpriteLateral, nombreSpriteTesoroCentral;
  std::int32_t numeroMaxSlotsEnEscena = 23;
  bool desierto = false, oceano = false, nubes = false;
  engine::Ref<engine::GameObject> sonidoDesierto, sonidoOceano, sonidoNubes;
  engine::Ref<engine::Text> comprarText, comprarText2;
  engine::Ref<engine::GameObject> infoPanel;
  engine::Ref<engine::Text> infoPremium, infoNormal;

  void ExcavaGratis();
  void ExcavaPremium();
  bool AnalizaPalasParaExcabar() const;
  void EstadoPanelPalasInsuficientes(bool estado);
  void EstadoPanelComprarPalas(bool valor);
  void CompraShovels(int id);
  void ActualizaPalas();
  void InfoPanel(bool estado);
  void EstadoPanelExcabacion(bool estado) override;

 protected:
  void Opening() override;
  bool PriceTest() const override { return AnalizaPalasParaExcabar(); }
  void OpenPricePanel() override { EstadoPanelPalasInsuficientes(true); }
  void TakePrice() override;
  engine::Task Pay(DiggingPlot& plot) override;
  int PlotsPerVisit() const override { return numeroMaxSlotsEnEscena; }
  std::string PlaceholderName() const override { return nombreSpriteTesoroCentral; }
  std::string SidePlaceholderName() const override { return nombreSpriteLateral; }
  void BeforeEndPanel() override;
  void AfterEndPanel() override;
  void AfterOwnedCheck() override { ActualizaPalas(); }
  float OwnedCheckDelay() const override { return 1; }
  void ShowDugPlot(DiggingPlot& plot) override;

 private:
  void ChooseShovel(bool premium);
  void AmbienceForMusicSwitch();
};

}  // namespace game
