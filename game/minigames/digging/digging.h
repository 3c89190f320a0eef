// The dig areas: the coin area (`Digging`), the volcano (`Volcano`, the coin area paid in star coins) and
// the three shovel areas (`AncientEgypt`, in shovel_areas.h). The player taps a plot, the pet walks there
// and digs it; each dig pays coins, experience or a treasure and is saved at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class DiggingPlot;
class ScriptManager;
struct Item;

// What the plot layout of the coin and volcano areas makes of one draw r (1 to 199).
enum class PlotPrize { kCoin, kNothing, kExperience };
PlotPrize PrizeOfLayoutDraw(int r);

// The shared road of every dig area: its scene references, the opening, taps, the walk, the dig task,
// the end of the visit, the owned check of the weekly set and the panels.
class DigArea : public engine::Behaviour {
 public:
  static constexpr int kWeeklySlots = 11;
  static constexpr int kTreasuresPerVisit = 4;

  void Start() override;
  void Update() override;

  // Panels and buttons.
  virtual void EstadoPanelExcabacion(bool _estado);
  void EstadoPanelMonedasInsuficientes(bool _estado);
  // Both panels' Exit. Does nothing while a dig has not reached its save, so no price or prize is lost.
  void SalirAlMapaTesoro();
  bool CheckExistentTreasure(int _tesoro) const;
  // The shared record reader; the area reads no record with it.
  static std::string GetDataValue(const std::string& data, const std::string& index);

  engine::Task ChecaTesoros();
  void ChecaTesorosEncontrados();
  engine::Task excaba(engine::Ref<DiggingPlot> plot);
  engine::Task FinalizaExcavacion();
  void AnalizaCaminado();

  // A dig task runs between its accepted tap and its save.
  bool DigRunning() const { return digsRunning_ > 0; }
  // The lists were usable when the area opened; otherwise the area is closed with a message.
  bool closedByLists = false;

  engine::Ref<ScriptManager> scriptManager;
  bool caminandoIzq = false, caminandoDer = false;
  engine::Vector3 target{0, 0, 0};
  std::shared_ptr<engine::Sprite> spriteYaExcavado;
  engine::Ref<DiggingPlot> plotAExcavar;
  bool puedeInteractuar = false;
  engine::Ref<engine::GameObject> coin, xp;
  engine::Vector2 tamanoSlot{0, 0};
  engine::Vector3 escalaIconoSlot{0, 0, 0};
  engine::Ref<engine::GameObject> imagenBloqueadoraPanelExcavacionFinal;
  engine::Ref<engine::GameObject> botonDig, botonSalir;
  engine::Ref<engine::Text> botonSalirText;
  engine::Color colorBlanco{0, 0, 0, 0};
  engine::Ref<engine::Text> textoLostForest, treasuresFoundText, weeklyTreasureText, botonExcavarText,
      tituloCanvasLostForest;
  engine::Ref<engine::GameObject> panelExcavacion;
  std::vector<engine::Ref<engine::GameObject>> tesorosLateralesUI;
  std::vector<engine::Ref<engine::GameObject>> tesorosEncontradosPanelExcavacion;
  std::vector<engine::Ref<engine::GameObject>> tierrasExcavacion;
  std::vector<engine::Ref<engine::GameObject>> plotsExcavacion;
  std::int32_t numeroRandom = 0;
  std::int32_t totalPlotsExcavados = 0;
  engine::Ref<engine::GameObject> panelMonedasInsuficientes;
  engine::Ref<engine::GameObject> imagenBloqueoExcabacion;
  engine::Ref<engine::Text> monedasInsuficientesExcavar, botonSalirMonedasEscavar;
  std::vector<std::string> tesorosTemp, tesorosToCheckTemp;
  std::vector<std::int32_t> tesoros;
  std::int32_t tesorosEncontrados = 0;
  std::vector<std::int32_t> tesorosToCheck;
  std::shared_ptr<engine::Sprite> diggingHintCorrect, diggingHintIncorrect;
  std::int32_t numeroRandomPlotATesorar = 0;
  // The panel that closes an area whose downloaded lists cannot be drawn from, and its message.
  engine::Ref<engine::GameObject> panelListasRotas;
  engine::Ref<engine::Text> listasRotasText;

 protected:
  // What the areas differ in.
  virtual void Opening();
  virtual bool PriceTest() const = 0;
  virtual void OpenPricePanel() { EstadoPanelMonedasInsuficientes(true); }
  virtual void TakePrice() = 0;
  // Step 6 of the dig after the plot shows dug: the payment (the coin area waits 3.3 s after experience).
  virtual engine::Task Pay(DiggingPlot& plot) = 0;
  virtual int PlotsPerVisit() const { return 23; }
  virtual std::string PlaceholderName() const { return "LFIcon_1"; }
  virtual std::string SidePlaceholderName() const { return PlaceholderName(); }
  // Whether an inventory occurrence of a weekly item marks its slot (rooms always do).
  virtual bool InventoryOccurrenceMarks(int item) const;
  virtual void BeforeEndPanel() {}
  virtual void AfterEndPanel() {}
  virtual void AfterOwnedCheck() {}
  virtual float OwnedCheckDelay() const { return 0.02f; }
  virtual void ShowDugPlot(DiggingPlot& plot);

  // Shared steps.
  void OpeningCommon(std::string_view treasureList, std::string_view weeklyList, std::string_view listName);
  void DeliverTreasure(int itemId);
  void ShowOnSideColumn(const Item& item);
  void ShowNotice(const engine::Ref<engine::GameObject>& notice);
  void ShowTreasureNear(bool shown);
  bool CloudLandXActive() const;
  void RefreshCounters();
  void ShowOverlay(bool shown);
  static std::string Label(std::string_view key);

 private:
  void ArrivalTest();
  void TapHandling();
  void AcceptTap(DiggingPlot& plot);
  void Hints();
  void ShowClods(std::initializer_list<int> clods, engine::Vector3 at);
  void MarkSlot(int slot, int item);
  void CloseForLists(const std::string& problem);

  int digsRunning_ = 0;
};

// The coin area ("LostForest"): 15 coins a dig over a laid-out set of plots.
class Digging : public DigArea {
 public:
  void InicializaPlotsExcabacion();
  void SpawneaCuatroTesoros();
  virtual bool AnalizaCoinsParaExcabar() const;
  void EstadoPanelExcabacion(bool _estado) override;

 protected:
  void Opening() override;
  bool PriceTest() const override { return AnalizaCoinsParaExcabar(); }
  void TakePrice() override;
  engine::Task Pay(DiggingPlot& plot) override;
  virtual std::string_view TitleKey() const { return "label_lost_forest_digging"; }
  virtual std::string_view TreasureList() const;
  virtual std::string_view WeeklyList() const;
  virtual std::string_view ListName() const { return "lostForest"; }
};

// The volcano ("Volcano"): the coin area paid with one star coin, with its own lists and placeholder.
class Volcano : public Digging {
 public:
  bool AnalizaCoinsParaExcabar() const override;

 protected:
  void TakePrice() override;
  std::string PlaceholderName() const override { return "LFIconV_1"; }
  bool InventoryOccurrenceMarks(int item) const override;
  std::string_view TitleKey() const override { return "label_volcano_digging"; }
  std::string_view TreasureList() const override;
  std::string_view WeeklyList() const override;
  std::string_view ListName() const override { return "volcano"; }
};

}  // namespace game
