// Drives the title screen against the reference server the way a player does: presses and typing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "game/core/scenes/main_title_script.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/state/save_data.h"
#include "game/online/account/login.h"
#include "game/online/account/sign_up.h"
#include "tests/e2e/support/online_game.h"

namespace e2e {

class TitleDriver {
 public:
  explicit TitleDriver(const std::string& label, server::Clock serverClock = server::SystemSeconds);
  // A run on the app data folder `appData` against a server another process runs; its stores are
  // reached through the server's database file.
  TitleDriver(const ServerElsewhere& server, std::filesystem::path appData);
  // This run and every later one (a new device, a relaunch) repeatable from `seed` and the device clock
  // `clock`, as the app's --seed and --clock make a run.
  void MakeRunsRepeatable(std::uint64_t seed, const std::string& clock);
  ~TitleDriver();

  // The server this driver runs (none when it runs elsewhere).
  ReferenceServer& server() { return *server_; }
  // The reference server's data folder, for its admin command.
  const std::filesystem::path& serverDataDir() const { return serverDataDir_; }
  GameRun& game() { return *game_; }
  server::ServerContext& context() { return server_ ? server_->server().Context() : stores_->context(); }

  // Opens "MainTitle" with a next-scene holder kept beside it, as the set-up scene leaves one.
  void Open();
  // A second device: the run ends, and a new one with an empty app data folder opens the title against
  // the same server.
  void OpenOnNewDevice();
  // The same second device launched as a fresh install: the set-up scene, then the title (false when
  // it never came).
  bool LaunchOnNewDevice(float seconds = 60);
  // A fresh install from the set-up scene: packages, routing, then the title (false when it never came).
  bool Launch(float seconds = 60);
  // The game closed and opened again on this device: a new run on the same app data folder, from the
  // set-up scene until `scene` (false when it never came).
  bool Relaunch(const std::string& scene, float seconds = 60);
  // Taps the middle of the named element on the screen through the input system.
  void Tap(std::string_view element, engine::GameObject* root = nullptr);
  game::MainTitleScript& title();
  game::Login& login();
  game::SignUp& signUp();
  game::NextScene& holder() { return *holder_; }

  // Presses the named button under `root` (the whole canvas when none); fails when it is hidden or off.
  void Press(std::string_view button, engine::GameObject* root = nullptr);
  // Focuses the named entry field under `root`, types the text and ends the edit.
  void Type(engine::GameObject& root, std::string_view field, std::string_view text);
  // The text of the first label under `object`.
  static std::string TextOf(const engine::Ref<engine::GameObject>& object);
  static std::string Label(std::string_view key);

  // Server accounts: an account with its password and, when given, a stored save of that pet name.
  // Logs the device in over the game's own HTTP client, as the log-in screen would, so the session
  // cookie the server hands out lands in the device's cookie jar.
  void LogInOnDevice(const std::string& name, const std::string& password);
  void AddAccount(const std::string& name, const std::string& password,
                  std::optional<std::string> petName = std::nullopt,
                  const std::string& gameVersion = "102.0");
  std::string SaveText(const std::string& owner, const std::string& petName);
  // `save` made a returning player's: the account's name, the pet "Pip" with the first of every feature,
  // the help already seen.
  static game::SAVEDATA ReturningPlayerSave(const std::string& owner, game::SAVEDATA save = {});
  // The record stored on the server as the account's save, encrypted as the game uploads it.
  void StoreSave(const std::string& owner, const game::SAVEDATA& save,
                 const std::string& gameVersion = "102.0");
  // From the title: the continue button, the log-in panel filled in and sent.
  void LogInAtTitle(const std::string& name, const std::string& password);
  // The same, then standing in the first room past the greeting, with the saving tip closed.
  void LogInToTheHouse(const std::string& name, const std::string& password);
  // From the title: the new-game button and the sign-up panel filled in and sent, until the creator.
  void SignUp(const std::string& name, const std::string& password);
  // In the creator: head 7, eyes 12, green, female, the name, then the create and confirm buttons.
  void MakePet(const std::string& name);
  // In a new pet's first room: the guide tapped on to its skip step, continued, and tapped to its end.
  void WalkTheTour();
  // From a house scene: the settings window's log-out with the account's password; `onSettings` runs
  // while the settings window is open.
  void LogOut(const std::string& password, const std::function<void()>& onSettings = {});

  // Runs until the scene is the active one (false after `seconds`).
  bool WaitForScene(const std::string& scene, float seconds = 20);
  // Runs until no request is waiting and the loading screen is down.
  bool WaitForAnswer(float seconds = 20);

 private:
  void StartOnNewDevice();
  void NewRun(const std::filesystem::path& appData);
  std::unique_ptr<TempFolder> serverData_;
  std::unique_ptr<TempFolder> ownedAppData_;
  std::filesystem::path appData_;
  std::unique_ptr<TempFolder> otherAppData_;
  std::unique_ptr<ReferenceServer> server_;
  std::unique_ptr<ServerStores> stores_;  // of a server elsewhere
  std::string serverUrl_;
  std::filesystem::path serverDataDir_;
  std::unique_ptr<GameRun> game_;
  game::NextScene* holder_ = nullptr;
  std::optional<std::pair<std::uint64_t, std::string>> repeatable_;
};

engine::GameObject* FindChild(engine::GameObject& root, std::string_view name);

}  // namespace e2e
