// The seasonal letter laid out for a portrait phone: eighteen prize buttons in three rows of six, the
// send button (usable once a prize is chosen), the close button, the sending overlay, and the letter's
// button in the house's left column.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/world/scene_utilities.h"
#include "game/shop/xray.h"

namespace game {
namespace {

using ui::Place;

// The first column's x of -375 below follows from this count: five gaps of 150 make 750, and half
// of that lies left of the middle. Another count needs another start.
constexpr int kColumns = 6;

engine::Button& PictureButton(engine::Transform& parent, std::string name, const Place& place,
                              std::string_view back, std::string_view icon, std::function<void()> call) {
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, back);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  // The Prize child is made even when `icon` is empty, which is how the prize buttons ask for it.
  // It takes 70 percent of the button, about 95 of 136, and ignores raycasts so that the button's
  // own image gets the touch.
  ui::MakeImage(image.transform(), "Prize", Place::At(0.5f, 0.5f, place.size.x * 0.7f, place.size.y * 0.7f),
                icon)
      .SetRaycastTarget(false);
  // An empty function adds no listener. The prize buttons pass one, because their listener needs
  // the SantaButton that is added after the button exists.
  if (call) button.onClick().AddListener(std::move(call));
  return button;
}

}  // namespace

void BuildSeasonLetter(engine::Transform& canvas, XRay& letter) {
  // The listeners capture this Ref, so a press after the XRay is gone does nothing.
  engine::Ref<XRay> owner = &letter;
  engine::GameObject& panel = ui::MakePanel(canvas, "SantaLetter", Place::At(0.5f, 0.5f, 980, 900));
  letter.santaLetter = &panel;
  ui::MakeImage(panel.transform(), "LetterPicture", Place::At(0.5f, 1, 150, 150, 0, -110), "Prefabs/Nota")
      .SetRaycastTarget(false);
  for (int i = 0; i < kLetterPrizes; ++i) {
    // Column from the remainder, row from the quotient: i = 8 is column 2 of row 1, so x is -75
    // and y is -440.
    const float x = -375.0f + 150.0f * static_cast<float>(i % kColumns);
    const float y = -290.0f - 150.0f * static_cast<float>(i / kColumns);
    engine::Button& button = PictureButton(panel.transform(), "b" + std::to_string(i + 1),
                                           Place::At(0.5f, 1, 136, 136, x, y), "UI/ButtonRound", {}, {});
    auto& prize = button.gameObject().AddComponent<SantaButton>();
    engine::Ref<SantaButton> chosen = &prize;
    button.onClick().AddListener([chosen] {
      if (SantaButton* p = chosen.Get()) p->SelectPrize();
    });
    // The array counts from 0 and the names from 1, so the object b1 is element 0.
    letter.b[static_cast<std::size_t>(i)] = &button.gameObject();
  }
  engine::Button& send = PictureButton(panel.transform(), "SendButton", Place::At(0.5f, 0, 260, 120, 0, 110),
                                       "UI/ButtonBlue", "Prefabs/Nota", [owner] {
                                         if (XRay* x = owner.Get()) x->SendLetter();
                                       });
  send.SetInteractable(false);  // until a prize is chosen: the server takes no letter without one
  letter.sendButton = &send;
  engine::Image& close =
      ui::MakeImage(panel.transform(), "CerrarCarta", Place::At(1, 1, 90, 90, -40, -40), "UI/ButtonClose");
  auto& closer = close.gameObject().AddComponent<engine::Button>();
  closer.SetTargetGraphic(&close);
  closer.onClick().AddListener([owner] {
    if (XRay* x = owner.Get()) x->DisableLetter();
  });

  // Made after the letter panel and filling the canvas, so it is drawn over the whole letter while
  // it is shown.
  engine::Image& sending =
      ui::MakeImage(canvas, "PanelSendingLetter", Place::Fill(), {}, engine::Color(0, 0, 0, 0.4f));
  sending.gameObject().AddComponent<ImagenBloqueadora>();
  ui::MakeImage(sending.transform(), "Sobre", Place::At(0.5f, 0.5f, 200, 200), "Prefabs/Nota")
      .SetRaycastTarget(false);
  sending.gameObject().SetActive(false);
  letter.panelSendingLetter = &sending.gameObject();

  // Being made last, this button would lie on top of the canvas; the sibling index set at the end
  // moves it down to just above CoinsPanel. If the canvas has no such child, the button stays on
  // top.
  engine::Image& open =
      ui::MakeImage(canvas, "LetterButton", Place::At(0.5f, 1, 100, 100, 120, -520), "UI/ButtonRound");
  auto& opener = open.gameObject().AddComponent<engine::Button>();
  opener.SetTargetGraphic(&open);
  ui::MakeImage(open.transform(), "Icon", Place::At(0.5f, 0.5f, 60, 60), "Prefabs/Nota")
      .SetRaycastTarget(false);
  opener.onClick().AddListener([owner] {
    if (XRay* x = owner.Get()) x->GetDataSanta();
  });
  // Just over the header, under every overlay and panel of the canvas.
  if (engine::Transform* header = canvas.Find("CoinsPanel"))
    open.transform().SetSiblingIndex(header->GetSiblingIndex() + 1);
}

}  // namespace game
