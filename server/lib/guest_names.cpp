// Guest names are random rather than counted, so they reveal nothing about how many players there are.
#include "server/lib/guest_names.h"

#include <stdexcept>

#include "server/lib/random_text.h"

namespace server {

// Draws random names, checks them against accounts and live reservations, and keeps each in
// guest_reservations until its time runs out. Reserve drops lapsed rows first so their names are
// free again, and puts the check and the insert in one transaction so no other writer comes
// between them.
std::string GuestNames::Reserve(std::int64_t now) {
  db_.Execute("DELETE FROM guest_reservations WHERE reserved_until <= ?", {now});
  for (int attempt = 0; attempt < 20; ++attempt) {
    std::string name = "guest" + RandomText(kDigits, 8);
    bool reserved = false;
    db_.Transaction([&] {
      if (db_.QueryOne("SELECT 1 FROM accounts WHERE name = ?", {name}) ||
          db_.QueryOne("SELECT 1 FROM guest_reservations WHERE name = ?", {name})) {
        return;
      }
      db_.Execute("INSERT INTO guest_reservations(name, reserved_until) VALUES(?, ?)",
                  {name, now + kGuestReservationSeconds});
      reserved = true;
    });
    if (reserved) return name;
  }
  throw std::runtime_error("no free guest name");
}

bool GuestNames::IsReserved(std::string_view name, std::int64_t now) const {
  // Strictly later than now, to match the purge: a name reserved at 1000 counts until 1599 and is
  // free at 1600.
  return db_
      .QueryOne("SELECT 1 FROM guest_reservations WHERE name = ? AND reserved_until > ?",
                {std::string(name), now})
      .has_value();
}

void GuestNames::Release(std::string_view name) {
  db_.Execute("DELETE FROM guest_reservations WHERE name = ?", {std::string(name)});
}

}  // namespace server
