// The stylist scene headless as the player reaches it: a save stored on the device, the live coin
// balance, the catalogue and the English texts; then presses, typing and frames.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/state/save_data.h"
#include "game/pet/creator/color_picker.h"
#include "game/pet/creator/pet_customization_stylist.h"
#include "game/pet/loaders/leer_mascota_stylist.h"

namespace game::testing {

class StylistFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A save of a pet with a full face, as the stylist finds it on the device.
  static nlohmann::json BasicSave();
  // Stores the save text of that JSON under "SaveData" (as it is, so odd values stay odd).
  static void StoreSave(const nlohmann::json& save);
  static void StoreSaveText(const std::string& text);
  static SAVEDATA StoredRecord();
  // Opens "PetStylist" with that many live coins and lets the delayed steps run.
  void Open(int coins = 0, std::unique_ptr<engine::RenderBackend> backend = nullptr);

  // The named button (shown and usable; under the named panel when given) pressed, then one frame.
  void Press(std::string_view name, std::string_view panel = {});
  bool Shown(std::string_view name) const;
  engine::GameObject* Find(std::string_view name, std::string_view panel = {}) const;
  std::string TextOf(std::string_view name) const;
  // The picture shown by the figure's renderer at that path ("PetFace/PetNose"); "" for none.
  std::string Picture(std::string_view path) const;
  engine::Transform& FacePart(std::string_view name) const;
  engine::GameObject& Figure() const;

  LeerMascotaStylist& loader() const { return *runtime_->FindObjectOfType<LeerMascotaStylist>(); }
  PetCustomizationStylist& stylist() const { return *runtime_->FindObjectOfType<PetCustomizationStylist>(); }
  ColorPicker& picker() const;

  std::unique_ptr<engine::Runtime> runtime_;

 private:
  std::filesystem::path root_;
};

}  // namespace game::testing
