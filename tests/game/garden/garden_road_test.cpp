// The garden road against the reference server's network time: a seed from the bag onto plot 1 of the
// first garden, saved and restored as the hours pass, its tree and fruit, a fertiliser on plot 2, and
// the main room with the error when the time page fails.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/run_random.h"
#include "game/core/state/script_manager.h"
#include "game/garden/dirt_plot.h"
#include "game/online/social/get_gifts.h"
#include "tests/game/garden/garden_fixture.h"

namespace game {
namespace {

using namespace std::chrono;

using GardenRoad = GardenFixture;

std::vector<bool> ShownFruit(const DirtPlot& plot) {
  std::vector<bool> shown;
  engine::GameObject* tree = plot.Arbol();
  for (int k = 0; tree && k < tree->transform().childCount(); ++k)
    shown.push_back(tree->transform().GetChild(k)->gameObject().activeSelf());
  return shown;
}

TEST_F(GardenRoad, ASeedBecomesATreeWithFruitByTheNetworkTimeAndAFertiliserGrowsOneAtOnce) {
  GameManager::Current().getTimeFromServer = true;  // as the version record says
  SAVEDATA save = PetWith({kAppleSeed, kTreeFertiliser});
  save.miCantidadItems[0] = 2;
  StoreSave(save);
  OpenGarden("Room10");
  OpenBag();
  CarryOntoPlot(kAppleSeed, 1);
  ASSERT_TRUE(Plot(1)->isActive);
  EXPECT_EQ(Plot(1)->tiempoPlantaje, TimeText(Now()));
  ASSERT_TRUE(Data().GuardarJuego());

  const std::pair<hours, const char*> ages[] = {
      {0h, "Sprout"}, {6h, "PlantPhase2"}, {9h, "PlantPhase3"}, {13h, ""}};
  for (const auto& [age, look] : ages) {
    SCOPED_TRACE(age.count());
    NetworkAhead(age);
    OpenGarden("Room10");
    EXPECT_EQ(YoungLook(1), look);
    EXPECT_EQ(Plot(1)->tiempoPlantaje, TimeText(Now()));
  }
  ASSERT_TRUE(Plot(1)->yacrecio);
  EXPECT_EQ(ShownFruit(*Plot(1)), std::vector<bool>(5, false));

  // The first seeded run whose restore draws fruit for the first plot; it shows from the next restore.
  std::vector<bool> drawn;
  for (std::uint64_t seed = 1; seed < 200 && drawn.empty(); ++seed) {
    ResetRunRandom(seed);
    OpenGarden("Room10");
    if (std::find(Plot(1)->frutasStatus.begin(), Plot(1)->frutasStatus.end(), true) !=
        Plot(1)->frutasStatus.end())
      drawn = Plot(1)->frutasStatus;
    EXPECT_EQ(ShownFruit(*Plot(1)), std::vector<bool>(5, false));
  }
  ASSERT_FALSE(drawn.empty());
  ASSERT_TRUE(Data().GuardarJuego());
  OpenGarden("Room10");
  EXPECT_EQ(ShownFruit(*Plot(1)), drawn);

  OpenBag();
  CarryOntoPlot(kAppleSeed, 2);
  ASSERT_EQ(YoungLook(2), "Sprout");
  CarryOntoPlot(kTreeFertiliser, 2);
  EXPECT_TRUE(Plot(2)->yacrecio);
  EXPECT_TRUE(Plot(2)->Arbol());
  EXPECT_EQ(InBag(kTreeFertiliser), 0);
}

TEST_F(GardenRoad, WithTheTimePageFailingThePlayerLandsInTheMainRoomAndSeesTheError) {
  SAVEDATA save = PetWith();
  Planted(save, 1, kAppleTree, Now() - 20h);
  StoreSave(save);
  NetworkFailing(true);
  Open("Room10");
  ASSERT_TRUE(ReachScene("Room1"));
  GetGifts* gifts = SceneRegistry()->getGifts.Get();
  ASSERT_NE(gifts, nullptr);
  EXPECT_TRUE(gifts->panelError->activeSelf());
  EXPECT_TRUE(gifts->imagenBloqueadora->activeSelf());
  // It is shown once: the next room opens without it.
  NetworkFailing(false);
  Open("Room2");
  EXPECT_FALSE(SceneRegistry()->getGifts->panelError->activeSelf());
}

}  // namespace
}  // namespace game
