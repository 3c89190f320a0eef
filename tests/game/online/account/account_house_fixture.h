// A house scene whose account panels talk to a fake web server: the player opens the settings window,
// types a password and presses the buttons; the test reads what was sent and what shows.
#pragma once

#include <functional>
#include <string>

#include "tests/game/house/house_fixture.h"
#include "tests/game/online/account/fake_pets_server.h"

namespace game {

class AccountLogOut;

class AccountHouseTest : public HouseFixture {
 protected:
  void SetUp() override;

  // Room1 with the player "ann" logged in.
  void OpenRoom();
  // Steps frames (letting replies arrive) until the condition holds; false after about ten seconds.
  bool WaitFor(const std::function<bool()>& condition);
  // Steps exactly `frames` frames, pausing between them while the condition does not hold yet: a picture
  // taken after it shows the same moment of the room's animations however slowly the reply came.
  bool WaitForWithin(const std::function<bool()>& condition, int frames);
  // Lets the requests already sent come back and be read.
  void Settle();
  // Settings window, log-out entry, the password typed (none: left empty), the log-out button.
  void LogOutWith(const std::string* password);
  void TypeInto(std::string_view panel, const std::string& text);

  bool IsShownNamed(std::string_view name) const;
  std::string StoredSave() const;
  AccountLogOut& Steps() const;

  testing::FakePetsServer pets{ConfiguredPassPhrase()};

 private:
  static std::string ConfiguredPassPhrase();
};

}  // namespace game
